/*
 * Runs arbitrary input through Feed::readFeed and aborts as soon as a rule on the result breaks.
 * The input may begin with a Content-Type line. The checks cover the shape of a result that is not
 * a feed, an rss body read with Xml::Document, and each match's row, tail and detail header as the
 * window would show them.
 */
#include "feedpath.h"

#include "feed/feedreading.h"
#include "feed/feedshape.h"
#include "xml/document.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace FuzzFeed {

namespace {

void require(bool rule, const char *what)
{
    if (rule)
        return;
    std::fprintf(stderr, "feed path rule broken: %s\n", what);
    // Ends the process at once, after naming the broken rule on stderr.
    std::abort();
}

// The C1 controls that the texts the window shows read as windows-1252 characters.
bool isRepairedControl(QChar c)
{
    const char16_t code = c.unicode();
    // The five codes left out have no windows-1252 character, so they may still show.
    return code >= 0x80 && code <= 0x9F && code != 0x81 && code != 0x8D && code != 0x8F
        && code != 0x90 && code != 0x9D;
}

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

void requireShownText(const QString &text)
{
    require(text.isValidUtf16(), "text is not valid UTF-16");
    require(std::none_of(text.cbegin(), text.cend(), isRepairedControl),
        "a C1 control that windows-1252 assigns is shown");
}

} // namespace

void runFeedPath(QByteArrayView input)
{
    // A first line "Content-Type: ..." is the header the body was served with.
    QByteArrayView body = input;
    QByteArrayView contentType;
    if (const QByteArrayView header = "Content-Type:"; input.startsWith(header)) {
        const qsizetype end = input.indexOf('\n');
        // "Content-Type: text/xml\n<rss/>" gives the content type " text/xml" (its leading space
        // and any CR kept) and the body "<rss/>". Without a newline, everything after the header
        // is the content type and the body is empty.
        contentType = input.sliced(header.size(), (end < 0 ? input.size() : end) - header.size());
        body = end < 0 ? QByteArrayView() : input.sliced(end + 1);
    }

    // The window's own reading, whatever the format.
    const Feed::FeedContent content = Feed::readFeed(body, contentType);
    require(content.matches.size() <= std::size_t(Feed::maxRows), "more matches than rows");
    if (!content.isFeed) {
        require(content.matches.empty(), "a body that is no feed gave matches");
        require(!content.reason.isEmpty(), "a body that is no feed gave no reason");
        require(!content.reason.contains(u'\n'), "a reason of more than one line");
        require(content.announcedFeed.isEmpty() || !content.announcedFeed.trimmed().isEmpty(),
            "an announced feed of white space");
        return;
    }
    require(content.announcedFeed.isEmpty(), "a feed announced a feed");

    // An XML body with an rss root and a channel is always a feed.
    Xml::Document document;
    if (document.loadXml(body, contentType) && document.rootName() == QStringLiteral("rss")) {
        // The channel is looked up in the root's own namespace, which is empty for a plain rss
        // root.
        const bool hasChannel
            = !document.root().child("channel", document.rootNamespaceUri().toUtf8()).isNull();
        require(!hasChannel || content.isFeed, "a feed with a channel was not taken for one");
    }

    for (const Feed::Match &match : content.matches) {
        // The details are read when shown: read each one as the window would.
        const QString &row = match.row();
        const QString tail = match.tail();
        requireShownText(row);
        requireShownText(tail);
        require(!row.contains(u'-'), "a row holds a hyphen");
        // The row may not begin with XML white space, and the tail may not end with it.
        require(row.isEmpty() || !isXmlSpace(row.front()), "a row starts with white space");
        require(tail.isEmpty() || !isXmlSpace(tail.back()), "a tail ends with white space");

        const QString detail = Feed::detailHeader(row) + tail;
        // For the row "abc", the detail must begin with "MATCH : ABC\r\n\r\n".
        const QString head
            = QStringLiteral("MATCH : ") + row.toUpper() + QStringLiteral("\r\n\r\n");
        require(detail.startsWith(head), "the detail text lost its header");
    }
    // The count text must not be empty for any number of matches, zero included.
    require(!Feed::countText(int(content.matches.size())).isEmpty(), "no count text");
}

} // namespace FuzzFeed
