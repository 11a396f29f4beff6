// Every format the program reads, through the one function that the window's load uses:
// bytes and their Content-Type in, whether they are a feed and each match's row and detail
// tail out.

#include "feed/feedreading.h"
#include "feed/feedshape.h"

#include "testdata.h"

#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// What readFeed gave, in a form that QCOMPARE shows whole.
struct Read
{
    bool isFeed = false;
    QStringList rows;
    QStringList tails;

    static Read of(const Feed::FeedContent &content)
    {
        Read read;
        read.isFeed = content.isFeed;
        for (const Feed::Match &match : content.matches) {
            read.rows << match.row();
            read.tails << match.tail();
        }
        return read;
    }
    bool operator==(const Read &) const = default;
};

char *toString(const Read &read)
{
    return QTest::toString(
        QStringLiteral("%1, rows [%2], tails [%3]")
            .arg(read.isFeed ? "feed" : "no feed", read.rows.join(u'|'), read.tails.join(u'|')));
}

Read feed(const QStringList &rows, const QStringList &tails)
{
    return { true, rows, tails };
}

const Read noFeed;

QByteArray rssItem(const QByteArray &title, const QByteArray &description)
{
    return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><item><title>" + title
        + "</title><description>" + description + "</description></item></channel></rss>";
}

// The tail of a description read as one RSS 2.0 item's.
QString tailOf(const QByteArray &description)
{
    const Feed::FeedContent content = Feed::readFeed(rssItem("A v B - x", description));
    return content.matches.empty() ? QStringLiteral("(no match)") : content.matches.front().tail();
}

// Runs work with the process's stderr going to a file, and gives back what reached it.
template <typename Work> QByteArray stderrDuring(Work work)
{
    QTemporaryFile file;
    if (!file.open())
        qFatal("cannot open a temporary file");
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    work();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace

Q_DECLARE_METATYPE(Read)

class TestFeedReading : public QObject
{
    Q_OBJECT

private slots:
    void rss20_data();
    void rss20();
    void rss10_data();
    void rss10();
    void atom_data();
    void atom();
    void jsonFeed_data();
    void jsonFeed();
    void markup_data();
    void markup();
    void otherBodies_data();
    void otherBodies();
    void reasons_data();
    void reasons();
    void pageAnnouncesItsFeed_data();
    void pageAnnouncesItsFeed();
    void pageFeedResolved_data();
    void pageFeedResolved();
    void badEncodingPrintsNothing_data();
    void badEncodingPrintsNothing();
    void longFeedGivesTheFirst32767();
    void itemsTheirOwn_data();
    void itemsTheirOwn();

private:
    void addReadColumns();
    void checkRead();
};

void TestFeedReading::addReadColumns()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<Read>("read");
}

void TestFeedReading::checkRead()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(Read, read);
    QCOMPARE(Read::of(Feed::readFeed(body, contentType)), read);
}

void TestFeedReading::rss20_data()
{
    addReadColumns();
    const QByteArray rss = "application/rss+xml";
    QTest::newRow("three matches")
        << testData("three.xml") << rss
        << feed({ "Australia v India ", "england v Pakistan ", "South Africa v New Zealand" },
               { " Australia 245/6 (67.2 ov)", " England 201/4 (38.2 ov) v Pakistan 287/9",
                   " Stumps - Day 1" });
    QTest::newRow("odd items, CDATA markup read as text")
        << testData("odd-items.xml") << rss
        << feed({ "", "", "", "No v Description ", "Spaced v Out ", "Cdata v Markup ",
                    "Two v Titles " },
               { " starts with a hyphen", " listed as an empty row", " listed as an empty row", "",
                   " 12/0", " bold link", " first description" });
    // Publishers write a description's HTML escaped or in CDATA sections, or both at once.
    QTest::newRow("HTML in CDATA, with SVG and MathML")
        << testData("formats/rss20-cdata.xml") << rss
        << feed({ "India v England ", "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa ",
                    "Team A v Team B " },
               { QStringLiteral(" India 245/3\nStumps"), " Kenya 141/6", " Oman 212/8",
                   " Fiji need 7/6 an over", " 5 < 6" });
    QTest::newRow("two channels") << testData("two-channels.xml") << rss
                                  << feed(
                                         { "First v Second ", "Third v Fourth ", "Fifth v Sixth " },
                                         { " 1/0", " 2/0", " 3/0" });
    QTest::newRow("no items") << testData("no-items.xml") << rss << feed({}, {});
    QTest::newRow("default namespace")
        << testData("served/default-namespace.xml") << rss
        << feed({ "Kenya v Nepal ", "Oman v Qatar " }, { " Kenya 141/6 (20 ov)", " Oman 77/1" });
    QTest::newRow("rss without a channel")
        << testData("hostile/rss-without-channel.xml") << rss << noFeed;
    QTest::newRow("items outside a channel") << testData("no-channel.xml") << rss << noFeed;
    // The ends of a text: XML white space goes, a windows-1252 ellipsis and a no-break space
    // stay.
    QTest::newRow("windows-1252 ellipsis at the end of a title")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<rss><channel><item>"
                      "<title>Rain stops play\x85</title><description>x - Rain\x85 "
                      "</description></item></channel></rss>")
        << rss
        << feed({ QStringLiteral("Rain stops play\u2026") }, { QStringLiteral(" Rain\u2026") });
    QTest::newRow("C1 ellipsis read as windows-1252 at either end")
        << rssItem("&#x85;Rain stops play&#x85;", "&#x85;x - y&#x85;") << rss
        << feed({ QStringLiteral("\u2026Rain stops play\u2026") }, { QStringLiteral(" y\u2026") });
    QTest::newRow("markup after a description nested too deep is read")
        << QByteArray("<rss><channel><item><title>A - x</title><description>A - ")
            + QByteArray("&lt;span&gt;").repeated(300)
            + "</description></item><item><title>B - x</title><description>B - &lt;p&gt;one"
              "&lt;/p&gt;&lt;p&gt;two&lt;/p&gt;</description></item></channel></rss>"
        << rss
        << feed({ "A ", "B " },
               { " " + QString("<span>").repeated(300), QStringLiteral("\none\ntwo") });
    QTest::newRow("no-break spaces stay, XML white space goes")
        << rssItem(" \t&#xA0;A v B&#xA0;\r\n", "\n x - y&#xA0; \t") << rss
        << feed({ QStringLiteral("\u00A0A v B\u00A0") }, { QStringLiteral(" y\u00A0") });
}

void TestFeedReading::rss20()
{
    checkRead();
}

void TestFeedReading::rss10_data()
{
    addReadColumns();
    const QByteArray rdf = "application/rdf+xml";
    QTest::newRow("RSS 1.0: items beside the channel, dc:title ignored, HTML description")
        << testData("formats/rss10.rdf") << rdf
        << feed({ "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa " },
               { " Kenya 141/6 (20 ov)", QStringLiteral("\nOman 212/8\n(50 ov)"), "" });
    QTest::newRow("RSS 0.90") << testData("formats/rss090.rdf") << rdf
                              << feed({ "Kenya v Nepal ", "Oman v Qatar " },
                                     { " Kenya 141/6 (20 ov)", " Oman 212/8 (50 ov)" });
    QTest::newRow("RDF with a channel in no RSS namespace")
        << QByteArray("<r:RDF xmlns:r=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                      "<channel/><item><title>A - x</title></item></r:RDF>")
        << rdf << noFeed;
    QTest::newRow("RDF root in another namespace") << QByteArray(
        "<RDF xmlns=\"http://example.org/rdf\"><channel xmlns=\"http://purl.org/rss/1.0/\"/>"
        "</RDF>") << rdf << noFeed;
    QTest::newRow("RSS 1.0 items inside the channel are not the feed's")
        << QByteArray("<r:RDF xmlns:r=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                      "xmlns=\"http://purl.org/rss/1.0/\"><channel><item><title>In - x</title>"
                      "</item></channel><item><title>Out - y</title></item></r:RDF>")
        << rdf << feed({ "Out " }, { "" });
    QTest::newRow("RSS 1.0 without items")
        << QByteArray("<r:RDF xmlns:r=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                      "xmlns=\"http://my.netscape.com/rdf/simple/0.9/\"><channel/></r:RDF>")
        << rdf << feed({}, {});
}

void TestFeedReading::rss10()
{
    checkRead();
}

void TestFeedReading::atom_data()
{
    addReadColumns();
    const QByteArray atom = "application/atom+xml";
    QTest::newRow("Atom 1.0")
        << testData("formats/atom10.xml") << atom
        << feed({ "Kenya v Nepal ", "Oman v Qatar ", "Fiji & Samoa <b> ", "", "", "No v Summary " },
               { " Kenya 141/6 (20 ov)", QStringLiteral(" Oman 212/8\n(50 ov)"),
                   QStringLiteral(" Fiji 99/2\nRain stops play\nCovers on"),
                   " listed as an empty row", " listed as an empty row", "" });
    QTest::newRow("Atom 0.3") << testData("formats/atom03.xml") << atom
                              << feed({ "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa " },
                                     { " Kenya 141/6 (20 ov)",
                                         QStringLiteral(" Oman 212/8\n(50 ov)"),
                                         QStringLiteral(" Fiji 99/2\nCovers on") });
    QTest::newRow("Atom title with markup lines is one row")
        << QByteArray(
               "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title type=\"xhtml\">"
               "<div xmlns=\"http://www.w3.org/1999/xhtml\"><p>A v B</p><p>C - x</p></div>"
               "</title><summary type=\"html\">&amp;lt;p&amp;gt; - kept</summary></entry></feed>")
        << atom << feed({ "A v B C " }, { " kept" });
    QTest::newRow("Atom 0.3 base64, read by its type")
        << testData("formats/atom03-base64.xml") << atom
        << feed({ "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa ", "Example " },
               { QStringLiteral(" Kenya 141/6\n(20 ov)"), " Oman <b>212/8</b>", "",
                   " Example Atom" });
    QTest::newRow("Atom 1.0 content by its type, after an empty summary")
        << testData("formats/atom10-content.xml") << atom
        << feed({ "Kenya v Nepal ", "Oman v Qatar ", "Example ", "Fiji v Samoa " },
               { " Kenya 141/6 (20 ov)", " Oman 212/8", "", " Fiji 99/2" });
    QTest::newRow("Atom 1.0 base64 of a text type with a charset") << QByteArray(
        "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>A - x</title>"
        "<summary type=\"application/octet-stream\">QSAtIGI=</summary>"
        "<content type=\"application/x-scores; charset=utf-8\">QSAtIGI=</content>"
        "</entry><entry><title>B - x</title><content type=\"application/octet-stream\">"
        "not base64!</content></entry></feed>") << atom << feed({ "A ", "B " }, { "", "" });
    QTest::newRow("Atom without entries")
        << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>x</title></feed>") << atom
        << feed({}, {});
    QTest::newRow("entries of another namespace do not count") << QByteArray(
        "<feed xmlns=\"http://www.w3.org/2005/Atom\" xmlns:o=\"http://example.org/o\">"
        "<o:entry><o:title>No - x</o:title></o:entry><entry><o:title>No</o:title>"
        "<title>Yes - y</title></entry></feed>") << atom << feed({ "Yes " }, { "" });
    QTest::newRow("feed in no namespace")
        << QByteArray("<feed><entry><title>A - x</title></entry></feed>") << atom << noFeed;
    QTest::newRow("Atom served as text/xml with a charset")
        << testData("formats/atom03.xml").replace("utf-8", "windows-1252")
        << QByteArray("text/xml; charset=utf-8")
        << feed({ "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa " },
               { " Kenya 141/6 (20 ov)", QStringLiteral(" Oman 212/8\n(50 ov)"),
                   QStringLiteral(" Fiji 99/2\nCovers on") });
}

void TestFeedReading::atom()
{
    checkRead();
}

void TestFeedReading::jsonFeed_data()
{
    addReadColumns();
    const QByteArray json = "application/feed+json";
    QTest::newRow("JSON Feed 1.0")
        << testData("formats/jsonfeed10.json") << json
        << feed({ "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa ", "", "No v Details " },
               { " Kenya 141/6 (20 ov)", " Oman 212/8 (50 ov)",
                   QStringLiteral(" Fiji 99/2\nRain & bad light"), " listed as an empty row", "" });
    QTest::newRow("JSON Feed 1.1")
        << testData("formats/jsonfeed11.json") << json
        << feed({ "Kenya v Nepal ", "Oman v Qatar " },
               { " Kenya 141/6 (20 ov)", QStringLiteral(" Oman 212/8\n(50 ov)") });
    QTest::newRow("served as application/json")
        << testData("formats/jsonfeed11.json") << QByteArray("application/json")
        << Read::of(Feed::readFeed(testData("formats/jsonfeed11.json")));
    QTest::newRow("served as text/plain, after a byte-order mark")
        << "\xEF\xBB\xBF" + testData("formats/jsonfeed11.json") << QByteArray("text/plain")
        << Read::of(Feed::readFeed(testData("formats/jsonfeed11.json")));
    QTest::newRow("an item that is not an object, a title that is not a string")
        << QByteArray("{\"version\":\"https://jsonfeed.org/version/1.1\",\"items\":[7,"
                      "{\"title\":5,\"summary\":\"x - y\"},{\"title\":\" A - x \"}]}")
        << json << feed({ "", "", "A " }, { "", " y", "" });
    QTest::newRow("an empty summary or content_text counts as none")
        << QByteArray("{\"version\":\"https://jsonfeed.org/version/1.1\",\"items\":["
                      "{\"title\":\"A - x\",\"summary\":\"\",\"content_text\":\"A - text\"},"
                      "{\"title\":\"B - x\",\"summary\":\" \",\"content_text\":\"\","
                      "\"content_html\":\"<p>B - html</p>\"},"
                      "{\"title\":\"C - x\",\"summary\":\"\",\"content_html\":\"<p></p>\"}]}")
        << json << feed({ "A ", "B ", "C " }, { " text", " html", "" });
    QTest::newRow("no items") << QByteArray("{\"version\":\"https://jsonfeed.org/version/1\","
                                            "\"items\":[]}")
                              << json << feed({}, {});
    QTest::newRow("another version") << QByteArray(
        "{\"version\":\"https://jsonfeed.org/version/2\",\"items\":[{\"title\":\"A\"}]}")
                                     << json << noFeed;
    QTest::newRow("no version") << QByteArray("{\"items\":[{\"title\":\"A\"}]}") << json << noFeed;
    QTest::newRow("items not an array") << QByteArray(
        "{\"version\":\"https://jsonfeed.org/version/1\",\"items\":{\"title\":\"A\"}}")
                                        << json << noFeed;
    QTest::newRow("an array") << QByteArray("[{\"title\":\"A\"}]") << QByteArray("application/json")
                              << noFeed;
    QTest::newRow("broken JSON") << testData("formats/jsonfeed10.json").chopped(3) << json
                                 << noFeed;
}

void TestFeedReading::jsonFeed()
{
    checkRead();
}

void TestFeedReading::markup_data()
{
    QTest::addColumn<QByteArray>("description"); // as written inside <description>
    QTest::addColumn<QString>("tail");

    QTest::newRow("paragraph and br end lines")
        << QByteArray("&lt;p&gt;Team A - 120/2&lt;br/&gt;18 ov&lt;/p&gt;")
        << QStringLiteral(" 120/2\n18 ov");
    QTest::newRow("div, li, tr and headings end lines")
        << QByteArray("x - &lt;h3&gt;Head&lt;/h3&gt;&lt;div&gt;one&lt;/div&gt;&lt;ul&gt;&lt;li&gt;"
                      "two&lt;/li&gt;&lt;li&gt;three&lt;/li&gt;&lt;/ul&gt;&lt;table&gt;&lt;tr&gt;"
                      "&lt;td&gt;4&lt;/td&gt;&lt;td&gt;5&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;")
        << QStringLiteral("\nHead\none\ntwo\nthree\n4 5");
    QTest::newRow("script, style and comments give nothing") << QByteArray(
        "x - &lt;b&gt;a&lt;/b&gt;&lt;script&gt;var s = '- no';&lt;/script&gt;&lt;style&gt;"
        "p{}&lt;/style&gt;&lt;!-- - no --&gt;b") << QStringLiteral(" ab");
    QTest::newRow("character references decoded")
        << QByteArray("x - &lt;i&gt;&amp;amp; &amp;eacute; &amp;#8364; &amp;nbsp;.&lt;/i&gt;")
        << QStringLiteral(" & é € \u00A0.");
    QTest::newRow("runs of white space are one space")
        << QByteArray("x - &lt;b&gt;a \t\n  b&lt;/b&gt;   c  ") << QStringLiteral(" a b c");
    QTest::newRow("the hyphen rule after the markup")
        << QByteArray("&lt;b&gt;-&lt;/b&gt;y") << QStringLiteral("y");
    QTest::newRow("hyphen inside a tag's attribute is no hyphen of the text")
        << QByteArray("&lt;a href=\"/a-b\"&gt;link&lt;/a&gt; v - 1/0") << QStringLiteral(" 1/0");
    QTest::newRow("no element: a heart, unchanged")
        << QByteArray("Team A &lt;3 Team B - 5 &lt; 6") << QStringLiteral(" 5 < 6");
    QTest::newRow("no element: an unknown tag, unchanged") << QByteArray(
        "x - &lt;team&gt;A&lt;/team&gt; &amp;amp;") << QStringLiteral(" <team>A</team> &amp;");
    QTest::newRow("no element: entity text, unchanged")
        << QByteArray("x - A &amp;amp; B &amp;lt;") << QStringLiteral(" A &amp; B &lt;");
    QTest::newRow("CDATA: HTML read as text")
        << QByteArray("<![CDATA[x - <b>b</b>]]>") << QStringLiteral(" b");
    QTest::newRow("CDATA without an element: unchanged") << QByteArray(
        "<![CDATA[x - <team>A</team> &amp; <3]]>") << QStringLiteral(" <team>A</team> &amp; <3");
    QTest::newRow("inline SVG alone is markup, a picture without text") << QByteArray(
        "x - &lt;svg viewBox=\"0 0 9 9\"&gt;&lt;desc&gt;a ball&lt;/desc&gt;&lt;text&gt;4"
        "&lt;/text&gt;&lt;/svg&gt;1/0") << QStringLiteral(" 1/0");
    QTest::newRow("MathML alone is markup, its formula the text")
        << QByteArray("<![CDATA[x - <math><msup><mi>r</mi><mn>2</mn></msup></math>]]>")
        << QStringLiteral(" r2");
    QTest::newRow("an HTML section alone is markup")
        << QByteArray("<![CDATA[x - <section>one</section><section>two</section>]]>")
        << QStringLiteral("\none\ntwo");
    const QByteArray deep = QByteArray("&lt;span&gt;").repeated(300) + "x - deep";
    QTest::newRow("nested deeper than a page nests: as written")
        << deep << QString::fromLatin1(" deep");
}

void TestFeedReading::markup()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, tail);
    QCOMPARE(tailOf(description), tail);
}

void TestFeedReading::otherBodies_data()
{
    addReadColumns();
    QTest::newRow("another root") << testData("not-rss.xml") << QByteArray("application/xml")
                                  << noFeed;
    QTest::newRow("HTML error page")
        << testData("error-page.html") << QByteArray("text/html") << noFeed;
    QTest::newRow("not well-formed") << testData("not-well-formed.xml") << QByteArray() << noFeed;
    QTest::newRow("empty") << QByteArray() << QByteArray() << noFeed;
    QTest::newRow("text") << QByteArray("just text") << QByteArray("text/plain") << noFeed;
}

void TestFeedReading::otherBodies()
{
    checkRead();
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    const Feed::FeedContent content = Feed::readFeed(body, contentType);
    QVERIFY(!content.reason.isEmpty());
    QVERIFY(!content.reason.contains(u'\n'));
    QVERIFY(content.announcedFeed.isEmpty());
}

void TestFeedReading::reasons_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason");
    QTest::newRow("tag mismatch, with its line")
        << QByteArray("<rss><channel>\n<item><title>x</title>\n</chanel></rss>")
        << "line 3: Opening and ending tag mismatch: item line 2 and chanel";
    QTest::newRow("another root") << testData("not-rss.xml")
                                  << "not a feed: root element <feed> in namespace "
                                     "http://example.org/ns/not-a-feed-format";
    QTest::newRow("rss without channel")
        << testData("hostile/rss-without-channel.xml") << "not a feed: <rss> without a <channel>";
    QTest::newRow("entity loop, found by the parser")
        << testData("billion-laughs.xml") << "line 1: Detected an entity reference loop";
    QTest::newRow("entity expansion, measured")
        << testData("served/html-entity-quadratic.xml") << "entity references expand past 16 MiB";
    QTest::newRow("a page that announces none")
        << testData("error-page.html") << "not a feed: a web page that announces no feed";
    QTest::newRow("JSON of another shape")
        << QByteArray("{\"items\":[]}") << "not a feed: a JSON object without a JSON Feed version";
}

void TestFeedReading::reasons()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    QCOMPARE(Feed::readFeed(body).reason, reason);
}

void TestFeedReading::pageAnnouncesItsFeed_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("announced");
    const QByteArray page = testData("formats/page-atom.html");
    QTest::newRow("by Content-Type, first feed of the head")
        << page << QByteArray("text/html; charset=utf-8") << "feeds/scores.atom";
    QTest::newRow("by content, served as XML")
        << page << QByteArray("application/xml") << "feeds/scores.atom";
    QTest::newRow("by content, no Content-Type") << page << QByteArray() << "feeds/scores.atom";
    QTest::newRow("XHTML page") << QByteArray(
        "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><link "
        "rel=\"alternate feed\" type=\"application/feed+json; charset=utf-8\" "
        "href=\"/f.json\"/></head><body/></html>")
                                << QByteArray("application/xhtml+xml") << "/f.json";
    QTest::newRow("line breaks and tabs in the address do not count")
        << QByteArray("<html><head><link rel=\"alternate\" type=\"application/rss+xml\" "
                      "href=\" /feeds/\n\tscores.rss\r\n\"></head></html>")
        << QByteArray("text/html") << "/feeds/scores.rss";
    // A browser reads such a page to its end, the stray byte as a character of its own.
    const QByteArray strayByte = testData("formats/page-stray-byte.html");
    QTest::newRow("stray byte before the link, charset in the header")
        << strayByte << QByteArray("text/html; charset=windows-1252") << "feeds/scores.atom";
    QTest::newRow("stray byte before the link, charset in the page")
        << strayByte << QByteArray("text/html") << "feeds/scores.atom";
    QTest::newRow("stray byte before the link, UTF-8 in the header")
        << strayByte << QByteArray("text/html; charset=utf-8") << "feeds/scores.atom";
    QTest::newRow("a link in the body announces nothing") << QByteArray(
        "<!DOCTYPE html><html><head><title>x</title></head><body><link "
        "rel=\"alternate\" type=\"application/rss+xml\" href=\"/r.xml\"></body></html>")
                                                          << QByteArray("text/html") << QString();
    QTest::newRow("other types and rels announce nothing")
        << QByteArray("<html><head><link rel=\"alternate\" type=\"text/html\" href=\"/a\">"
                      "<link rel=\"stylesheet\" type=\"application/rss+xml\" href=\"/b\">"
                      "<link rel=\"alternate\" type=\"application/rss+xml\"></head></html>")
        << QByteArray("text/html") << QString();
}

void TestFeedReading::pageAnnouncesItsFeed()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, announced);
    const Feed::FeedContent content = Feed::readFeed(page, contentType);
    QVERIFY(!content.isFeed);
    QVERIFY(content.matches.empty());
    QCOMPARE(content.announcedFeed, announced);
}

void TestFeedReading::pageFeedResolved_data()
{
    QTest::addColumn<QByteArray>("head"); // inside the page's <head>
    QTest::addColumn<QUrl>("address"); // where the page came from, after its redirects
    QTest::addColumn<QUrl>("follow");
    QTest::addColumn<QUrl>("clearText");
    const QByteArray atom = "<link rel=\"alternate\" type=\"application/atom+xml\" href=";
    const QUrl live("http://scores.example/live/");
    QTest::newRow("relative to the address after the redirects")
        << atom + "\"feed.xml\">" << live << QUrl("http://scores.example/live/feed.xml") << QUrl();
    QTest::newRow("relative to the site's root")
        << atom + "\"/feed.xml\">" << live << QUrl("http://scores.example/feed.xml") << QUrl();
    QTest::newRow("absolute, elsewhere") << atom + "\"https://feeds.example/a.xml\">" << live
                                         << QUrl("https://feeds.example/a.xml") << QUrl();
    QTest::newRow("relative to a <base> path")
        << "<base href=\"/feeds/today/\">" + atom + "\"feed.xml\">" << live
        << QUrl("http://scores.example/feeds/today/feed.xml") << QUrl();
    QTest::newRow("relative to a relative <base>")
        << "<base href=\"today/\">" + atom + "\"feed.xml\">" << live
        << QUrl("http://scores.example/live/today/feed.xml") << QUrl();
    QTest::newRow("relative to a <base> on another host")
        << "<base href=\"https://cdn.example/s/\">" + atom + "\"feed.xml\">" << live
        << QUrl("https://cdn.example/s/feed.xml") << QUrl();
    QTest::newRow("the first <base> with an href counts")
        << "<base target=\"_top\"><base href=\"/one/\"><base href=\"/two/\">" + atom
            + "\"feed.xml\">"
        << live << QUrl("http://scores.example/one/feed.xml") << QUrl();
    QTest::newRow("a <base> that is no address leaves the page's")
        << "<base href=\"http://[bad\">" + atom + "\"feed.xml\">" << live
        << QUrl("http://scores.example/live/feed.xml") << QUrl();
    const QUrl secure("https://scores.example/live/");
    QTest::newRow("https page, https feed")
        << atom + "\"feed.xml\">" << secure << QUrl("https://scores.example/live/feed.xml")
        << QUrl();
    QTest::newRow("https page, http feed: not followed")
        << atom + "\"http://scores.example/feed.xml\">" << secure << QUrl()
        << QUrl("http://scores.example/feed.xml");
    QTest::newRow("https page, http <base>: not followed")
        << "<base href=\"http://scores.example/\">" + atom + "\"feed.xml\">" << secure << QUrl()
        << QUrl("http://scores.example/feed.xml");
    QTest::newRow("http page, https feed") << atom + "\"https://scores.example/feed.xml\">" << live
                                           << QUrl("https://scores.example/feed.xml") << QUrl();
    QTest::newRow("not a web address")
        << atom + "\"javascript:feed()\">" << live << QUrl() << QUrl();
}

void TestFeedReading::pageFeedResolved()
{
    QFETCH(QByteArray, head);
    QFETCH(QUrl, address);
    QFETCH(QUrl, follow);
    QFETCH(QUrl, clearText);
    const Feed::FeedContent content = Feed::readFeed(
        "<!DOCTYPE html><html><head>" + head + "</head><body></body></html>", "text/html", address);
    QVERIFY(!content.isFeed);
    QCOMPARE(content.feedToFollow, follow);
    QCOMPARE(content.clearTextFeed, clearText);
    if (!clearText.isEmpty()) {
        QVERIFY2(content.reason.contains(clearText.toString()), qPrintable(content.reason));
        QVERIFY2(content.reason.contains("not followed"), qPrintable(content.reason));
    }
}

void TestFeedReading::badEncodingPrintsNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("reasonStart");
    const QByteArray items
        = "<rss version=\"2.0\"><channel>\n<item><title>A v B - x</title>\n"
          "<description>A \x81\x8D v B - y</description></item>\n</channel></rss>";
    QTest::newRow("windows-1252 converter fails")
        << "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n" + items << QByteArray()
        << "line 4: input conversion failed";
    QTest::newRow("windows-1252 charset in the header")
        << "<?xml version=\"1.0\"?>\n" + items << QByteArray("text/xml; charset=windows-1252")
        << "line 4: input conversion failed";
    QTest::newRow("not UTF-8") << QByteArray(
        "<rss><channel>\n\n<item>\xFF\xFE</item></channel></rss>")
                               << QByteArray() << "line 3: Input is not proper UTF-8";
    QTest::newRow("unknown encoding")
        << testData("unknown-encoding.xml") << QByteArray() << "line 1: ";
    QTest::newRow("broken page announcing a feed")
        << QByteArray("<html><head><link rel=alternate type=application/rss+xml href=\xFF>"
                      "</head><body><p><b></i>&bogus;</body>")
        << QByteArray("text/html; charset=utf-8") << "a web page that announces the feed";
}

void TestFeedReading::badEncodingPrintsNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, reasonStart);
    Feed::FeedContent content;
    const QByteArray printed = stderrDuring([&] { content = Feed::readFeed(body, contentType); });
    QCOMPARE(printed, QByteArray());
    QVERIFY(!content.isFeed);
    QVERIFY2(content.reason.startsWith(reasonStart), qPrintable(content.reason));
    QVERIFY(!content.reason.contains(u'\n'));
}

void TestFeedReading::longFeedGivesTheFirst32767()
{
    QByteArray atom = "<feed xmlns=\"http://www.w3.org/2005/Atom\">";
    for (int k = 0; k < Feed::maxRows + 5; ++k)
        atom += "<entry><title>Team " + QByteArray::number(k) + " v Rest - x</title></entry>";
    atom += "</feed>";
    const Feed::FeedContent content = Feed::readFeed(atom);
    QCOMPARE(qsizetype(content.matches.size()), qsizetype(Feed::maxRows));
    QCOMPARE(content.matches.back().row(), QStringLiteral("Team 32766 v Rest "));
}

void TestFeedReading::itemsTheirOwn_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("items");
    // The id, else the link; nothing where there is neither.
    QTest::newRow("RSS: guid, link") << testData(
        "items/rss.xml") << QStringList { "scores-test-1", "https://example.org/scores/odi-2", "" };
    QTest::newRow("Atom: id, link")
        << testData("items/atom.xml")
        << QStringList { "tag:example.org,2026:test-1", "https://example.org/scores/odi-2", "" };
    QTest::newRow("JSON Feed: id, a number as id, url") << testData(
        "items/feed.json") << QStringList { "test-1", "42", "https://example.org/scores/t20-3" };
}

void TestFeedReading::itemsTheirOwn()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, items);
    QStringList read;
    for (const Feed::Match &match : Feed::readFeed(body).matches)
        read.append(match.item());
    QCOMPARE(read, items);
}

QTEST_GUILESS_MAIN(TestFeedReading)
#include "tst_feedreading.moc"
