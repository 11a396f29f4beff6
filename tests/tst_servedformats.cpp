// The feed formats as a person sees them: each served by a loopback server, fetched and read
// by the window, down to the rows, the count, the progress line, the selection and the
// details. And a page that announces its feed, which the window follows and then polls.

#include "app/program.h"
#include "feed/feedmodel.h"
#include "feed/feedshape.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"
#include "tlstestserver.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a minimal HTML page with the given markup inside head, where a page's feed links and base
// href are looked for; the body holds no links.
QByteArray pageWithHead(const QByteArray &head)
{
    return "<!DOCTYPE html><html><head><title>Live</title>" + head
        + "</head><body><p>Scores</p></body></html>";
}

// The href is put in verbatim, without escaping, so callers can pass a relative path, a site-root
// path or a full URL.
QByteArray atomLink(const QByteArray &href)
{
    return "<link rel=\"alternate\" type=\"application/atom+xml\" href=\"" + href + "\">";
}

// The rows atom10.xml lists, in order, as the match list shows them: each title ends in a space,
// and two rows are empty strings; markup in a title stays as text.
const QStringList atom10Rows { "Kenya v Nepal ", "Oman v Qatar ", "Fiji & Samoa <b> ", "", "",
    "No v Summary " };

} // namespace

// Each slot serves feeds or pages from a loopback HTTP server, either the one FeedWindow brings or
// its own, and checks what the window or model shows; each _data slot gives one row per case to
// the test of the same name.
class TestServedFormats : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void pageLeadsToItsFeed();
    void pageThatAnnouncesAnotherPageIsNotFollowedTwice();
    void pageFeedAddress_data();
    void pageFeedAddress();
    void httpsPageDoesNotLeadToAnHttpFeed();
    void scoreFeedNamesTheFeedItPolls();
};

// Each row names a fixture, the Content-Type it is served with, the window state expected after
// the first load, and a row to select together with the details it must then show.
void TestServedFormats::format_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<int>("otherRow"); // a row the user then selects
    QTest::addColumn<QString>("otherDetails");

    // The first match of three fixtures has these details. Every expected caption has the same
    // shape: "MATCH : ", the title in capitals, a blank line, then the summary lines.
    const QString kenya = QStringLiteral("MATCH : KENYA V NEPAL \r\n\r\n Kenya 141/6 (20 ov)");
    // The chosen row's title carries "&" and "<b>", and its details run over three lines, so
    // selection is checked against text holding markup and line breaks.
    QTest::newRow("Atom 1.0")
        << "formats/atom10.xml" << QByteArray("application/atom+xml")
        << listed(
               { "Kenya v Nepal ", "Oman v Qatar ", "Fiji & Samoa <b> ", "", "", "No v Summary " },
               kenya)
        << 2
        << QStringLiteral(
               "MATCH : FIJI & SAMOA <B> \r\n\r\n Fiji 99/2\nRain stops play\nCovers on");
    QTest::newRow("RSS 1.0") << "formats/rss10.rdf" << QByteArray("application/rdf+xml")
                             << listed(
                                    { "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa " }, kenya)
                             << 1
                             << QStringLiteral(
                                    "MATCH : OMAN V QATAR \r\n\r\n\nOman 212/8\n(50 ov)");
    QTest::newRow("JSON Feed")
        << "formats/jsonfeed10.json" << QByteArray("application/feed+json")
        << listed(
               { "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa ", "", "No v Details " }, kenya)
        << 2 << QStringLiteral("MATCH : FIJI V SAMOA \r\n\r\n Fiji 99/2\nRain & bad light");
    QTest::newRow("RSS 2.0 with HTML descriptions")
        << "formats/rss20-html.xml" << QByteArray("application/rss+xml")
        << listed({ "Team A v Team B ", "Team C v Team D ", "Team A <3 Team B " },
               QStringLiteral("MATCH : TEAM A V TEAM B \r\n\r\n 120/2\n18 ov"))
        << 2 << QStringLiteral("MATCH : TEAM A <3 TEAM B \r\n\r\n 5 < 6");
    QTest::newRow("RSS 2.0 with HTML in CDATA, SVG and MathML")
        << "formats/rss20-cdata.xml" << QByteArray("application/rss+xml")
        << listed({ "India v England ", "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa ",
                      "Team A v Team B " },
               QStringLiteral("MATCH : INDIA V ENGLAND \r\n\r\n India 245/3\nStumps"))
        << 1 << QStringLiteral("MATCH : KENYA V NEPAL \r\n\r\n Kenya 141/6");
    QTest::newRow("Atom 0.3 base64")
        << "formats/atom03-base64.xml" << QByteArray("application/atom+xml")
        << listed({ "Kenya v Nepal ", "Oman v Qatar ", "Fiji v Samoa ", "Example " },
               QStringLiteral("MATCH : KENYA V NEPAL \r\n\r\n Kenya 141/6\n(20 ov)"))
        << 3 << QStringLiteral("MATCH : EXAMPLE \r\n\r\n Example Atom");
    // The third entry has an empty summary, so its details are only the heading and the blank
    // line.
    QTest::newRow("Atom 1.0 octet-stream content, empty summaries")
        << "formats/atom10-content.xml" << QByteArray("application/atom+xml")
        << listed({ "Kenya v Nepal ", "Oman v Qatar ", "Example ", "Fiji v Samoa " },
               QStringLiteral("MATCH : KENYA V NEPAL \r\n\r\n Kenya 141/6 (20 ov)"))
        << 2 << QStringLiteral("MATCH : EXAMPLE \r\n\r\n");
}

// Serves one fixture at feedPath, loads it as at startup, and compares the whole window; then
// checks that a selection and a refresh leave the rows, the index and the details alone.
void TestServedFormats::format()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, contentType);
    QFETCH(Shown, shown);
    QFETCH(int, otherRow);
    QFETCH(QString, otherDetails);

    FeedWindow w;
    // Arguments: path, body, HTTP status, and the Content-Type that tells the window which format
    // it gets.
    w.server.serve(feedPath, testData(fixture), 200, contentType);
    QVERIFY(w.startupLoad());
    QCOMPARE(Shown::of(w.form), shown);

    w.userSelects(otherRow);
    QCOMPARE(w.c.matchList->listIndex(), otherRow);
    QCOMPARE(w.c.scoreDetails->caption(), otherDetails);

    // A refresh lists the same and keeps the chosen match.
    QVERIFY(runLoad(w.program, &App::Program::onRefreshTimer));
    // Rows, index and details are checked one by one here, so the progress line after the refresh
    // is left out of the comparison.
    QCOMPARE(rowsOf(*w.c.matchList), shown.rows);
    QCOMPARE(w.c.matchList->listIndex(), otherRow);
    QCOMPARE(w.c.scoreDetails->caption(), otherDetails);
}

// feedPath serves an HTML page that announces more than one feed; its Atom feed at atomPath is the
// only other path served.
void TestServedFormats::pageLeadsToItsFeed()
{
    FeedWindow w;
    const QString atomPath = QStringLiteral("/rss/feeds/scores.atom");
    w.server.serve(feedPath, testData("formats/page-atom.html"), 200, "text/html; charset=utf-8");
    w.server.serve(atomPath, testData("formats/atom10.xml"), 200, "application/atom+xml");
    // The display form of the feed's URL, the text the found-feed banner carries.
    const QString found = w.server.url(atomPath).toDisplayString();

    // The page's load follows it to its first announced feed at once, and says so.
    QVERIFY(w.startupLoad());
    const QStringList rows { "Kenya v Nepal ", "Oman v Qatar ", "Fiji & Samoa <b> ", "", "",
        "No v Summary " };
    QCOMPARE(Shown::of(w.form),
        listed(rows, QStringLiteral("MATCH : KENYA V NEPAL \r\n\r\n Kenya 141/6 (20 ov)"),
            Texts::feedFoundDoneBanner(found)));
    // One request each for the page and the feed, and none for the page's other announced feed.
    QCOMPARE(w.server.requestCount(feedPath), 1);
    QCOMPARE(w.server.requestCount(atomPath), 1);
    QCOMPARE(w.server.requestCount("/rss/feeds/scores.rss"), 0);

    // The polls that follow go to the feed, not the page.
    w.userSelects(1);
    QVERIFY(w.refresh());
    QVERIFY(w.refresh());
    // Two refreshes bring the feed's count from 1 to 3, while the page stays at its single startup
    // request.
    QCOMPARE(w.server.requestCount(feedPath), 1);
    QCOMPARE(w.server.requestCount(atomPath), 3);
    // After a plain poll the banner is doneBanner, not the found-feed banner of the load that
    // followed the page.
    QCOMPARE(Shown::of(w.form),
        (Shown { rows, Texts::doneBanner, "6 Matches", 1,
            QStringLiteral("MATCH : OMAN V QATAR \r\n\r\n Oman 212/8\n(50 ov)") }));
}

// The page's first feed link leads to a second HTML page, which itself announces "/third": the
// load stops there, showing unavailable with no rows, and never asks for "/third".
void TestServedFormats::pageThatAnnouncesAnotherPageIsNotFollowedTwice()
{
    FeedWindow w;
    const QString secondPage = QStringLiteral("/rss/feeds/scores.atom");
    w.server.serve(feedPath, testData("formats/page-atom.html"), 200, "text/html");
    w.server.serve(secondPage,
        "<html><head><link rel=\"alternate\" type=\"application/atom+xml\" href=\"/third\">"
        "</head></html>",
        200, "text/html");
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.progressLine->caption(), Texts::unavailableBanner);
    QCOMPARE(w.c.matchList->listCount(), 0);
    QCOMPARE(w.server.requestCount(secondPage), 1);
    QCOMPARE(w.server.requestCount("/third"), 0);

    // The feed it found is where the next poll goes; once it is a feed, it lists.
    w.server.serve(secondPage, testData("formats/atom03.xml"), 200, "application/atom+xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.server.requestCount(feedPath), 1);
    QCOMPARE(w.c.progressLine->caption(), Texts::doneBanner);
    QCOMPARE(w.c.matchList->listCount(), 3);
}

// Each row checks that a page's relative feed link is resolved against the page's final address,
// after any permanent redirect and any base href, and not against the address first given.
void TestServedFormats::pageFeedAddress_data()
{
    QTest::addColumn<QString>("start"); // the address the window is given
    QTest::addColumn<QString>("redirect"); // where start redirects to for good; empty: none
    QTest::addColumn<QString>("pagePath"); // where the page is
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("feedAt"); // where the window then polls the feed

    const QByteArray html = "text/html";
    // "/live" moves to "/live/", so "feed.xml" resolves to "/live/feed.xml"; resolved against
    // "/live" it would have been "/feed.xml".
    QTest::newRow("moved to a trailing slash, a relative link")
        << "/live"
        << "/live/"
        << "/live/" << pageWithHead(atomLink("feed.xml")) << html << "/live/feed.xml";
    // Against "/cricket/today/", "../feeds/all.atom" goes up one folder to
    // "/cricket/feeds/all.atom".
    QTest::newRow("moved to another folder, a link up a folder")
        << "/scores"
        << "/cricket/today/"
        << "/cricket/today/" << pageWithHead(atomLink("../feeds/all.atom")) << html
        << "/cricket/feeds/all.atom";
    // A base href with a site-root path replaces the page's folder: "feed.xml" becomes
    // "/feeds/today/feed.xml".
    QTest::newRow("<base href> elsewhere on the site")
        << "/live/" << QString() << "/live/"
        << pageWithHead("<base href=\"/feeds/today/\">" + atomLink("feed.xml")) << html
        << "/feeds/today/feed.xml";
    // A relative base href is itself resolved against the moved page: "/live/" plus "today/" gives
    // "/live/today/", then "feed.xml".
    QTest::newRow("<base href> after a move")
        << "/live"
        << "/live/"
        << "/live/" << pageWithHead("<base href=\"today/\">" + atomLink("feed.xml")) << html
        << "/live/today/feed.xml";
    // A page served as windows-1252 with a stray byte before its link; the link must still be
    // found.
    QTest::newRow("stray byte before the link")
        << "/page" << QString() << "/page" << testData("formats/page-stray-byte.html")
        << QByteArray("text/html; charset=windows-1252") << "/feeds/scores.atom";
}

// Uses its own server and App::Program, not FeedWindow, so the redirect and paths are in place
// before the program gets its start address.
void TestServedFormats::pageFeedAddress()
{
    QFETCH(QString, start);
    QFETCH(QString, redirect);
    QFETCH(QString, pagePath);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, feedAt);

    HttpTestServer server;
    // 301 is a permanent redirect; rows with an empty redirect serve the page at start itself.
    if (!redirect.isEmpty())
        server.redirect(start, server.url(redirect), 301);
    server.serve(pagePath, page, 200, contentType);
    server.serve(feedAt, testData("formats/atom10.xml"), 200, "application/atom+xml");
    App::Program program(server.url(start), QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();

    QVERIFY(runLoad(program, &App::Program::onStartupTimer));
    QCOMPARE(Shown::of(form),
        listed(atom10Rows, QStringLiteral("MATCH : KENYA V NEPAL \r\n\r\n Kenya 141/6 (20 ov)"),
            Texts::feedFoundDoneBanner(server.url(feedAt).toDisplayString())));
    QCOMPARE(server.requestCount(pagePath), 1);
    QCOMPARE(server.requestCount(feedAt), 1);
    // Nothing else was asked: not the link resolved against the address given.
    QCOMPARE(server.totalRequests(), redirect.isEmpty() ? 2 : 3);

    // The polls that follow go to the feed.
    QVERIFY(runLoad(program, &App::Program::onRefreshTimer));
    // A refresh adds exactly one request, to the feed: neither start nor the page is asked again.
    QCOMPARE(server.requestCount(feedAt), 2);
    QCOMPARE(server.totalRequests(), redirect.isEmpty() ? 3 : 4);
    QCOMPARE(form.controls().progressLine->caption(), Texts::doneBanner);
}

// An HTTPS page that announces a plain HTTP feed: the feed is never fetched, and the window says
// why instead of listing.
void TestServedFormats::httpsPageDoesNotLeadToAnHttpFeed()
{
    TlsTestServer tls;
    // Skipped where the TLS server cannot run, with the reason it gives.
    if (!tls.unavailableReason().isEmpty())
        QSKIP(qPrintable(tls.unavailableReason()));
    // Makes this process's client accept the test server's certificate.
    tls.trustInThisProcess();
    HttpTestServer plain;
    plain.serve("/feed.xml", testData("three.xml"));
    const QString feed = plain.url("/feed.xml").toDisplayString();
    tls.serve("/live", pageWithHead(atomLink(plain.url("/feed.xml").toEncoded())));
    App::Program program(tls.url("/live"), QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();

    // The log says why, once; the progress line says it after every load.
    const QByteArray logged
        = (tls.url("/live").toString() + QStringLiteral(": ") + Texts::clearTextFeedReason(feed))
              .toUtf8();
    // QTest fails the test if this exact warning is not emitted, and keeps it out of the output
    // when it is.
    QTest::ignoreMessage(QtWarningMsg, logged.constData());
    QVERIFY(runLoad(program, &App::Program::onStartupTimer));
    QCOMPARE(form.controls().progressLine->caption(), Texts::clearTextFeedBanner(feed));
    QCOMPARE(form.controls().matchList->listCount(), 0);
    QVERIFY(runLoad(program, &App::Program::onRefreshTimer));
    QCOMPARE(form.controls().progressLine->caption(), Texts::clearTextFeedBanner(feed));
    // Two TLS requests: the page at startup and again at the refresh, because no feed was taken in
    // its place; the plain server is never contacted.
    QCOMPARE(tls.totalRequests(), 2);
    QCOMPARE(plain.totalRequests(), 0);
}

// Drives Feed::FeedModel directly, without a window: polledAddress starts as the given address
// and, after a load of a page, names the feed the page led to.
void TestServedFormats::scoreFeedNamesTheFeedItPolls()
{
    HttpTestServer server;
    server.serve(feedPath, testData("formats/page-atom.html"), 200, "text/html");
    server.serve("/feeds/scores.rss", testData("three.xml"));
    // The page names its RSS feed from the site's root; its Atom link is elsewhere.
    server.serve("/rss/feeds/scores.atom", "gone", 404, "text/plain");

    Feed::FeedModel feed(Feed::FeedAddress(server.url(feedPath)), nullptr);
    QCOMPARE(feed.polledAddress(), server.url(feedPath));
    QSignalSpy finished(&feed, &Feed::FeedModel::loaded);
    feed.refresh();
    // Waits up to ten seconds for the loaded signal of the single refresh.
    QVERIFY(finished.wait(10'000));
    // The first announced feed is the one taken, even when it fails.
    QCOMPARE(feed.polledAddress(), server.url("/rss/feeds/scores.atom"));
    QCOMPARE(feed.progressText(), Texts::unavailableBanner);
    // The RSS feed the page also announces is not tried after the Atom one fails.
    QCOMPARE(server.requestCount("/feeds/scores.rss"), 0);
}

STUMPTICKER_TEST_MAIN(TestServedFormats)
#include "tst_servedformats.moc"
