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

QString textOf(const Xml::Node &item, const char16_t *path)
{
    const Xml::Node node = item.selectSingleNode(QString::fromUtf16(path));
    return node.isNull() ? QString() : node.text();
}

} // namespace

void runFeedPath(QByteArrayView body)
{
    Xml::Document document;
    const bool loaded = document.loadXml(body);
    const Xml::NodeList items = document.selectNodes(QString::fromUtf16(Feed::itemsPath));
    if (!loaded) {
        // A refused body must leave nothing behind that a load could list.
        require(!document.hasElements(), "a refused body left elements");
        require(items.length() == 0, "a refused body left items");
        return;
    }
    require(document.hasElements(), "a loaded body has no root");

    const qsizetype rows = std::min<qsizetype>(items.length(), Feed::maxRows);
    for (qsizetype k = 0; k < rows; ++k) {
        const Xml::Node item = items.item(k);
        require(item.name() == QStringLiteral("item"), "the path selected a non-item");
        const QString title = textOf(item, Feed::titlePath);
        const QString description = textOf(item, Feed::descriptionPath);
        require(title.isValidUtf16() && description.isValidUtf16(), "text is not valid UTF-16");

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
