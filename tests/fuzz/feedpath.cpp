#include "feedpath.h"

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
    std::abort();
}

// The C1 controls that the texts the window shows read as windows-1252 characters.
bool isRepairedControl(QChar c)
{
    const char16_t code = c.unicode();
    return code >= 0x80 && code <= 0x9F && code != 0x81 && code != 0x8D && code != 0x8F
        && code != 0x90 && code != 0x9D;
}

} // namespace

void runFeedPath(QByteArrayView input)
{
    // A first line "Content-Type: ..." is the header the body was served with.
    QByteArrayView body = input;
    QByteArrayView contentType;
    if (const QByteArrayView header = "Content-Type:"; input.startsWith(header)) {
        const qsizetype end = input.indexOf('\n');
        contentType = input.sliced(header.size(), (end < 0 ? input.size() : end) - header.size());
        body = end < 0 ? QByteArrayView() : input.sliced(end + 1);
    }
    Xml::Document document;
    const bool loaded = document.loadXml(body, contentType);
    const Feed::FeedReader feed(document);
    const Xml::NodeList items = feed.items();
    if (!loaded) {
        // A refused body must leave nothing behind that a load could list.
        require(!document.hasElements(), "a refused body left elements");
        require(items.length() == 0, "a refused body left items");
        return;
    }
    require(document.hasElements(), "a loaded body has no root");
    if (!feed.isFeed()) {
        require(document.rootName() != QStringLiteral("rss")
                || document.selectNodes(QStringLiteral("rss/channel")).length() == 0,
            "a feed with a channel was not taken for one");
        return;
    }

    const qsizetype rows = std::min<qsizetype>(items.length(), Feed::maxRows);
    for (qsizetype k = 0; k < rows; ++k) {
        const Xml::Node item = items.item(k);
        require(item.name() == QStringLiteral("item"), "the path selected a non-item");
        require(item.namespaceUri() == document.rootNamespaceUri(),
            "an item outside the namespace of rss");
        const QString title = Feed::titleOf(item);
        const QString description = Feed::descriptionOf(item);
        require(title.isValidUtf16() && description.isValidUtf16(), "text is not valid UTF-16");
        require(std::none_of(title.cbegin(), title.cend(), isRepairedControl)
                && std::none_of(description.cbegin(), description.cend(), isRepairedControl),
            "a C1 control that windows-1252 assigns is shown");

        const QString row = Feed::rowText(title);
        require(!row.contains(u'-'), "a row holds a hyphen");
        require(title.startsWith(row), "a row is not the start of its title");

        const QString detail = Feed::detailText(row, description);
        const QString head
            = QStringLiteral("MATCH : ") + row.toUpper() + QStringLiteral("\r\n\r\n");
        require(detail.startsWith(head), "the detail text lost its header");
        require(detail.size() <= head.size() + description.size(), "the detail text grew");
    }
    require(!Feed::countText(static_cast<int>(rows)).isEmpty(), "no count text");
}

} // namespace FuzzFeed
