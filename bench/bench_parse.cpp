// Our reading of a served body beside the floor under it: the bare parser of its format
// reading the same bodies and nothing else (no path, no list, no entity meter, no texts).
// libxml2's xmlReadMemory for the XML formats, Qt's QJsonDocument::fromJson for JSON Feed.

#include "feed/feedreading.h"
#include "feed/feedshape.h"
#include "xml/document.h"

#include "benchsupport.h"
#include "testdata.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>

#include <malloc.h>

using namespace Bench;

namespace {

void floorXml(const QByteArray &body)
{
    constexpr int options
        = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
    xmlDoc *doc = xmlReadMemory(body.constData(), int(body.size()), "feed.xml", nullptr, options);
    if (!doc)
        qFatal("libxml2 cannot read the feed");
    xmlFreeDoc(doc);
}

void floorJson(const QByteArray &body)
{
    if (!QJsonDocument::fromJson(body).isObject())
        qFatal("Qt cannot read the feed");
}

void ourDocument(const QByteArray &body, const QByteArray &contentType = {})
{
    Xml::Document document;
    if (!document.loadXml(body, contentType))
        qFatal("the feed does not load");
}

// As a load reads: the format, every match's row, and the details of the one match shown.
void ourReading(const QByteArray &body, const QByteArray &contentType, int items)
{
    const Feed::FeedContent content = Feed::readFeed(body, contentType);
    if (!content.isFeed || content.matches.size() != std::size_t(std::min(items, Feed::maxRows))
        || content.matches.front().tail().isEmpty())
        qFatal("the feed does not read");
}

// An Atom 1.0 feed of count entries, shaped as a site generator writes one.
QByteArray atomWithEntries(int count)
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>Live scores</title>"
                      "<id>urn:example:scores</id><updated>2026-12-13T10:00:00Z</updated>\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        body += "<entry><title>Team " + n + " v Rest - T20</title><id>urn:example:m" + n
            + "</id><link href=\"http://example.org/m/" + n
            + "\"/><updated>2026-12-13T10:00:00Z</updated><summary>Team " + n + " v Rest - " + n
            + "/0 (1 ov)</summary></entry>\n";
    }
    return body + "</feed>\n";
}

// A JSON Feed 1.1 of count items.
QByteArray jsonFeedWithItems(int count)
{
    QByteArray body = "{\"version\":\"https://jsonfeed.org/version/1.1\",\"title\":\"Live "
                      "scores\",\"items\":[\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        body += (i > 0 ? ",\n" : "") + QByteArray("{\"id\":\"m") + n
            + "\",\"url\":\"http://example.org/m/" + n + "\",\"title\":\"Team " + n
            + " v Rest - T20\",\"content_text\":\"Team " + n + " v Rest - " + n + "/0 (1 ov)\"}";
    }
    return body + "\n]}\n";
}

struct Format
{
    QString name;
    QByteArray (*generate)(int);
    QByteArray contentType;
    void (*floor)(const QByteArray &);
    QString floorName;
    bool xml;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    xmlInitParser();
    struct Size
    {
        int items;
        int runs;
    };
    const std::vector<Format> formats {
        { QStringLiteral("RSS 2.0"), [](int n) { return feedWithItems(n); },
            "application/rss+xml; charset=utf-8", floorXml,
            QStringLiteral("xmlReadMemory + xmlFreeDoc"), true },
        { QStringLiteral("Atom 1.0"), atomWithEntries, "application/atom+xml", floorXml,
            QStringLiteral("xmlReadMemory + xmlFreeDoc"), true },
        { QStringLiteral("JSON Feed 1.1"), jsonFeedWithItems, "application/feed+json", floorJson,
            QStringLiteral("QJsonDocument::fromJson"), false },
    };
    for (const Format &format : formats) {
        for (const Size size :
            { Size { 30, 501 }, Size { 1000, 101 }, Size { Feed::maxRows, 21 } }) {
            const QByteArray body = format.generate(size.items);
            std::vector<double> floor;
            std::vector<double> document;
            std::vector<double> served;
            std::vector<double> reading;
            // Interleaved, so that whatever else the machine does falls on all alike.
            for (int run = 0; run < size.runs; ++run) {
                floor.push_back(timedCpuMs([&] { format.floor(body); }));
                if (format.xml) {
                    document.push_back(timedCpuMs([&] { ourDocument(body); }));
                    served.push_back(timedCpuMs([&] { ourDocument(body, format.contentType); }));
                }
                reading.push_back(
                    timedCpuMs([&] { ourReading(body, format.contentType, size.items); }));
            }
            heading(QStringLiteral("%1: %2 entries (%3 bytes), median of %4 runs, ms of processor")
                        .arg(format.name)
                        .arg(size.items)
                        .arg(body.size())
                        .arg(size.runs));
            report(QStringLiteral("floor: ") + format.floorName, median(floor), "ms");
            if (format.xml) {
                const double ratio = median(document) / median(floor);
                report(QStringLiteral("ours: Document::loadXml (and its release)"),
                    median(document), "ms");
                report(QStringLiteral("ours / floor"), ratio, "x", QStringLiteral("<= 1.5"),
                    verdict(ratio <= 1.5));
                // As the window parses a feed whose server names its charset.
                const double servedRatio = median(served) / median(floor);
                report(QStringLiteral("ours, served with its Content-Type"), median(served), "ms");
                report(QStringLiteral("ours, served with its Content-Type / floor"), servedRatio,
                    "x", QStringLiteral("<= 1.5"), verdict(servedRatio <= 1.5));
            }
            // The whole reading a load does: format, matches, rows and the shown match's details.
            const double readingRatio = median(reading) / median(floor);
            report(QStringLiteral("ours: readFeed, rows and shown details"), median(reading), "ms");
            report(QStringLiteral("ours: readFeed / floor"), readingRatio, "x",
                QStringLiteral("<= 1.5"), verdict(readingRatio <= 1.5));
        }
    }
    return 0;
}
