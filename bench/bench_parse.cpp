// Our parse stage beside the floor under it: libxml2 reading the same bodies with the same
// options and nothing else (no XPath, no list, no entity meter).

#include "feed/feedshape.h"
#include "xml/document.h"

#include "benchsupport.h"
#include "testdata.h"

#include <QCoreApplication>

#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace Bench;

namespace {

double floorParse(const QByteArray &body)
{
    constexpr int options
        = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
    const double t0 = monotonicMs();
    xmlDoc *doc = xmlReadMemory(body.constData(), int(body.size()), "feed.xml", nullptr, options);
    if (!doc)
        qFatal("libxml2 cannot read the feed");
    xmlFreeDoc(doc);
    return monotonicMs() - t0;
}

double ourParse(const QByteArray &body, const QByteArray &contentType = {})
{
    const double t0 = monotonicMs();
    {
        Xml::Document document;
        if (!document.loadXml(body, contentType))
            qFatal("the feed does not load");
    }
    return monotonicMs() - t0;
}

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
    const QByteArray servedAs = "application/rss+xml; charset=utf-8";
    for (const Size size : { Size { 30, 501 }, Size { 1000, 101 }, Size { Feed::maxRows, 21 } }) {
        const QByteArray body = feedWithItems(size.items);
        std::vector<double> floor;
        std::vector<double> ours;
        std::vector<double> served;
        // Interleaved, so that whatever else the machine does falls on all alike.
        for (int run = 0; run < size.runs; ++run) {
            floor.push_back(floorParse(body));
            ours.push_back(ourParse(body));
            served.push_back(ourParse(body, servedAs));
        }
        heading(QStringLiteral("Parse of %1 items (%2 bytes), median of %3 runs, ms")
                    .arg(size.items)
                    .arg(body.size())
                    .arg(size.runs));
        const double ratio = median(ours) / median(floor);
        report(QStringLiteral("floor: xmlReadMemory + xmlFreeDoc"), median(floor), "ms");
        report(QStringLiteral("ours: Document::loadXml (and its release)"), median(ours), "ms");
        report(QStringLiteral("ours / floor"), ratio, "x", QStringLiteral("<= 1.5"),
            verdict(ratio <= 1.5));
        // As the window parses a feed whose server names its charset.
        const double servedRatio = median(served) / median(floor);
        report(QStringLiteral("ours, served with charset=utf-8"), median(served), "ms");
        report(QStringLiteral("ours, served with charset=utf-8 / floor"), servedRatio, "x",
            QStringLiteral("<= 1.5"), verdict(servedRatio <= 1.5));
    }
    return 0;
}
