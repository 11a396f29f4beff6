#pragma once

#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

// Reading a served body into what the window shows, whatever format the feed is in.
namespace Feed {

// Where the details of one body's matches are read from: what was parsed of it, kept for as
// long as one of its matches is.
class MatchDetails
{
public:
    virtual ~MatchDetails() = default;
    // The details of the match at that index, as Match::tail gives them.
    virtual QString tail(qsizetype match) const = 0;
    // The item's own id, else its link, as Match::item gives them.
    virtual QString item(qsizetype match) const = 0;
};

// One match as the window lists it. Its details are read only when asked for: the window shows
// one match's at a time, and reading every description of a long feed up front, markup and
// all, would cost more than parsing the feed.
class Match
{
public:
    Match(QString row, std::shared_ptr<const MatchDetails> details, qsizetype index)
        : m_row(std::move(row))
        , m_details(std::move(details))
        , m_index(index)
    { }

    // The list row: the title up to its first "-".
    const QString &row() const { return m_row; }
    // The details after the header: the description after its first "-".
    QString tail() const { return m_details->tail(m_index); }
    // Its feed item's id (an RSS guid, an Atom or JSON Feed id), else its link, as written;
    // empty where it has neither. Read only when asked for, as the details are.
    QString item() const { return m_details->item(m_index); }

private:
    QString m_row;
    std::shared_ptr<const MatchDetails> m_details;
    qsizetype m_index = 0;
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
    // That feed's address as a browser takes it, to be loaded next: resolved against the
    // page's <base href> and the address the page came from. Empty when there is none to
    // follow: no feed announced, one that is not http or https, or a clear-text one.
    QUrl feedToFollow;
    // An http feed that a page served over https announced: not followed, as a redirect from
    // https to http is not; the reason says so. Empty otherwise.
    QUrl clearTextFeed;
};

// Reads a body that a server answered with; contentType is the Content-Type header it came
// with, empty when there was none, and address where it came from after the redirects (what
// a page's addresses are relative to). Nothing outside the body is read and nothing printed.
FeedContent readFeed(
    QByteArrayView body, QByteArrayView contentType = {}, const QUrl &address = {});

} // namespace Feed
