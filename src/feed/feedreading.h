#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// Reading a served body into what the window shows, whatever format the feed is in.
namespace Feed {

// One match as the window lists it.
struct Match
{
    QString row; // the list row: the title up to its first "-"
    QString tail; // the details after the header: the description after its first "-"
};

// What a served body holds for the window.
struct FeedContent
{
    // A feed of a format the program reads: RSS 2.0 and 0.9x, RSS 1.0 and 0.90, Atom 1.0 and
    // 0.3, JSON Feed 1.0 and 1.1. A feed may hold no match at all.
    bool isFeed = false;
    // The matches in document order, at most maxRows of them.
    std::vector<Match> matches;
    // A body that is not a feed: why, in one line ("line 3: ...", "not a feed: root element
    // <html>").
    QString reason;
    // A web page that announces a feed: the first announced feed's address as the page wrote
    // it (relative to the page's address when relative); empty otherwise.
    QString announcedFeed;
};

// Reads a body that a server answered with; contentType is the Content-Type header it came
// with, empty when there was none. Nothing outside the body is read and nothing printed.
FeedContent readFeed(QByteArrayView body, QByteArrayView contentType = {});

} // namespace Feed
