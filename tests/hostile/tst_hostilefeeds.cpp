/*
 * Drives the real program window against feeds served on loopback that fail, lie or try to use up
 * time and memory. It checks that each load ends with the right texts, within its bounds, and
 * without fetching anything beyond the feed. hostileFeed_data builds one HostileCase per row
 * through small helpers. hostileFeed serves that case through HttpTestServer, runs the startup
 * load under a Heartbeat, samples resident memory around the load, then checks the window and a
 * refresh that must recover. Further tests close the window during a download, serve an HTML page
 * whose announced feed is hostile, and follow HTTPS redirects through TlsTestServer.
 */
#include "app/program.h"
#include "feed/feedshape.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/timer.h"
#include "ui/scorewindow.h"
#include "xml/document.h"

#include "feedtesting.h"
#include "heartbeat.h"
#include "httptestserver.h"
#include "processmemory.h"
#include "testdata.h"
#include "testmain.h"
#include "tlstestserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using ProcessMemory::MiB;
using ProcessMemory::slowdown;

namespace {

// Redirect chains end at this well-formed three-item feed. Any request to it in a row without
// redirects means the window went beyond its feed.
const QString goodPath = QStringLiteral("/good.xml");
// Details expected for the first item of three.xml, in rows that end on that feed and after every
// recovery refresh.
const QString threeDetails
    = QStringLiteral("MATCH : AUSTRALIA V INDIA \r\n\r\n Australia 245/6 (67.2 ov)");

// A file that an external entity names; its text must never reach the window.
QString secretFile()
{
    // Rewritten on each call next to the test binary, so it holds exactly these ten bytes. Any
    // failure aborts the run, because the external entity rows rely on the file.
    const QString path = QCoreApplication::applicationDirPath() + "/hostile-secret.txt";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("TOP-SECRET") != 10)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray oneItem(const QByteArray &title, const QByteArray &description)
{
    // Title and description go in without escaping, so callers pass plain text or markup that is
    // already escaped.
    return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><item><title>" + title
        + "</title><description>" + description + "</description></item></channel></rss>";
}

// Everything the window shows as text: captions and rows.
QString windowText(const Ui::ScoreWindow &form)
{
    QStringList texts;
    // Both the caption and the text of each label are taken, so the leak check covers every
    // visible string.
    for (const Toolkit::Label *label : form.findChildren<Toolkit::Label *>())
        texts << label->caption() << label->text();
    const Toolkit::ListBox &list = *form.controls().matchList;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts.join(u'\n');
}

qint64 parseMs(const QByteArray &body)
{
    QElapsedTimer clock;
    clock.start();
    Xml::Document().loadXml(body);
    return clock.elapsed();
}

// One hostile feed: how the loopback server serves it, and what the window must show.
struct HostileCase
{
    TestResponse response; // at the feed's address; @SERVER@ and @SECRET@ are filled in
    QList<QPair<QString, QString>> redirects; // path to path, on the same server
    // Which address the first load uses; the recovery refresh in hostileFeed treats each choice
    // differently.
    enum class Address
    {
        Server,
        Refused, // the server's port, closed for the first load
        Unresolvable, // a name under .invalid, which never resolves
    } address
        = Address::Server;

    bool listed = false; // "Done. " and a list; otherwise the load failed and says so
    // count, firstRow and details are compared exactly; rows that fail leave all three empty.
    QString count;
    QString firstRow;
    QString details;
    int requests = 1; // requests the load makes, all paths together, not counting Qt's resends
    // Limit in ms given to runLoad for the first load.
    int loadBoundMs = 10'000;
    qint64 parseBoundMs = 0; // the body's parse on its own; 0 for no bound
    qint64 stallBoundMs = 1000; // longest the window may stop painting, beyond the parse
    qint64 extraMemoryBound = 40 * MiB; // peak resident growth during the load
    qint64 peakBound = 0; // peak resident set of the whole process; 0 for no bound
    qint64 sentBound = 0; // bytes the server may send; 0 for no bound
    // Text that no label or list row may contain; empty skips the check.
    QString mustNotShow;
};

// The row must end unlisted, with an empty count, row and details. Rows that reach no server pass
// 0 requests.
HostileCase failing(TestResponse response, int requests = 1)
{
    HostileCase hostile;
    hostile.response = std::move(response);
    hostile.requests = requests;
    return hostile;
}

HostileCase failingBody(const QByteArray &body, int status = 200)
{
    return failing(TestResponse::whole(body, status));
}

// Sets only the body and leaves the other response fields at their defaults. Callers then change
// the delivery, redirects or bounds.
HostileCase listing(
    const QByteArray &body, const QString &count, const QString &firstRow, const QString &details)
{
    HostileCase hostile;
    hostile.response.body = body;
    hostile.listed = true;
    hostile.count = count;
    hostile.firstRow = firstRow;
    hostile.details = details;
    return hostile;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry these structs by value through the data table.
Q_DECLARE_METATYPE(HostileCase)
Q_DECLARE_METATYPE(TestResponse)

class TestHostileFeeds : public QObject
{
    Q_OBJECT

private slots:
    void hostileFeed_data();
    void hostileFeed();
    void closingWhileTheServerTrickles();
    void pageLeadingToAHostileFeed_data();
    void pageLeadingToAHostileFeed();
    void httpsRedirects_data();
    void httpsRedirects();
};

void TestHostileFeeds::hostileFeed_data()
{
    QTest::addColumn<HostileCase>("hostile");
    const QByteArray three = testData("three.xml");

    // Transport.
    HostileCase refused = failing({}, 0);
    // Neither this row nor the unresolvable one reaches the server, so both expect zero requests.
    refused.address = HostileCase::Address::Refused;
    QTest::newRow("connection refused") << refused;
    HostileCase unresolvable = failing({}, 0);
    unresolvable.address = HostileCase::Address::Unresolvable;
    QTest::newRow("host does not resolve") << unresolvable;
    HostileCase notFound = failingBody("no such feed", 404);
    QTest::newRow("404") << notFound;
    QTest::newRow("500") << failingBody("oops", 500);
    QTest::newRow("503 with an HTML page") << failingBody(testData("error-page.html"), 503);

    // A path that redirects to itself makes four requests (the first and three followed) before
    // the load gives up, which shows the limit is three redirects.
    HostileCase loop = failing({}, 4);
    loop.redirects = { { feedPath, feedPath } };
    QTest::newRow("redirect loop") << loop;
    // With the same limit, feedPath, /r3, /r2 and /r1 are requested and /r1's redirect is refused,
    // so goodPath must see no request.
    HostileCase fourRedirects = failing({}, 4);
    fourRedirects.redirects
        = { { feedPath, "/r3" }, { "/r3", "/r2" }, { "/r2", "/r1" }, { "/r1", goodPath } };
    QTest::newRow("four redirects to a good feed") << fourRedirects;
    // Three hops stay within the limit: feedPath, /r2, /r1 and goodPath make four requests, and
    // goodPath's three items are listed.
    HostileCase threeRedirects = listing({}, "3 Matches", "Australia v India ", threeDetails);
    threeRedirects.redirects = { { feedPath, "/r2" }, { "/r2", "/r1" }, { "/r1", goodPath } };
    threeRedirects.requests = 4;
    QTest::newRow("three redirects to a good feed") << threeRedirects;

    QTest::newRow("body cut off half-way")
        << failing(TestResponse::whole(three, 200, TestResponse::Delivery::CutOff));
    QTest::newRow("empty 200") << failingBody({});

    TestResponse trickle;
    trickle.body = three;
    trickle.delivery = TestResponse::Delivery::Trickle;
    // Bytes come 3 s apart, so only a handful arrive before the deadline and the load must end by
    // time. The 100 ms stall bound shows that waiting on the socket never stops painting.
    trickle.trickleIntervalMs = 3000;
    HostileCase trickling = failing(trickle);
    trickling.loadBoundMs = 16'500; // the 15 s deadline, and room to see it pass
    trickling.stallBoundMs = 100;
    QTest::newRow("one byte every 3 seconds") << trickling;

    // Runs with and without a Content-Length. Fewer than 20 MiB of the 50 MiB may be sent, and the
    // whole process must stay under 100 MiB at its peak.
    for (const bool contentLength : { true, false }) {
        TestResponse huge;
        huge.generatedBodySize = 50 * MiB;
        huge.sendContentLength = contentLength;
        HostileCase hugeBody = failing(huge);
        hugeBody.peakBound = 100 * MiB;
        hugeBody.sentBound = 20 * MiB;
        QTest::newRow(
            contentLength ? "50 MiB with Content-Length" : "50 MiB without Content-Length")
            << hugeBody;
    }
    // Half a feed: Qt may take the early close for the end of the body, so the parse must be
    // what refuses it.
    TestResponse lyingLength;
    lyingLength.body = testData("three.xml").left(300);
    // With the server's own header turned off, the forged value is the only Content-Length. The 10
    // MiB growth bound shows that no memory is set aside for the claimed size.
    lyingLength.sendContentLength = false;
    lyingLength.headers = { { "Content-Length", "4611686018427387904" } };
    HostileCase hugeClaim = failing(lyingLength);
    hugeClaim.extraMemoryBound = 10 * MiB;
    QTest::newRow("Content-Length of 2^62 on a small body") << hugeClaim;
    TestResponse gzipBomb;
    gzipBomb.body = testData("gzip-bomb.xml.gz");
    // The compressed body is small, and the row name says its decoded size passes the cap; the 100
    // MiB process peak is what the row bounds.
    gzipBomb.headers = { { "Content-Encoding", "gzip" } };
    HostileCase bomb = failing(gzipBomb);
    bomb.peakBound = 100 * MiB;
    QTest::newRow("gzip body expanding past the cap") << bomb;

    HostileCase chunked = listing(three, "3 Matches", "Australia v India ", threeDetails);
    // The same three items in chunked transfer encoding must list exactly as a plain body does.
    chunked.response.delivery = TestResponse::Delivery::Chunked;
    QTest::newRow("chunked transfer") << chunked;

    // Documents.
    QTest::newRow("HTML error page served as 200") << failingBody(testData("error-page.html"));
    QTest::newRow("not well-formed") << failingBody(testData("not-well-formed.xml"));
    QTest::newRow("rss without a channel")
        << failingBody(testData("hostile/rss-without-channel.xml"));
    QTest::newRow("items outside a channel") << failingBody(testData("no-channel.xml"));
    // Two channels are not refused: three matches are listed, starting with the first channel's
    // first item.
    QTest::newRow("two channels") << listing(testData("two-channels.xml"), "3 Matches",
        "First v Second ", "MATCH : FIRST V SECOND \r\n\r\n 1/0");

    for (const char *bombFile : { "billion-laughs.xml", "quadratic-blowup.xml",
             "served/html-entity-bomb.xml", "served/html-entity-quadratic.xml" }) {
        // Each entity bomb must fail, with its parse under 100 ms, no stall of 100 ms beyond that
        // parse, and memory growth under 10 MiB.
        HostileCase entityBomb = failingBody(testData(bombFile));
        entityBomb.parseBoundMs = 100;
        entityBomb.stallBoundMs = 100;
        entityBomb.extraMemoryBound = 10 * MiB;
        QTest::newRow(bombFile) << entityBomb;
    }

    // hostileFeed replaces @SECRET@ in the body with secretFile()'s path. The feed still lists,
    // but its details end after the heading, with nothing from the file.
    HostileCase localFile = listing(testData("hostile/external-entity-file.xml"), "1 Match",
        "Local v File ", "MATCH : LOCAL V FILE \r\n\r\n");
    localFile.mustNotShow = "TOP-SECRET";
    QTest::newRow("external entity naming a local file") << localFile;
    HostileCase externalDtd = listing(testData("hostile/external-dtd.xml"), "1 Match",
        "Remote v Dtd ", "MATCH : REMOTE V DTD \r\n\r\n");
    // /evil.dtd defines FROM-THE-DTD. The item still lists, but that text must not appear, and the
    // bait check requires zero requests for the DTD.
    externalDtd.mustNotShow = "FROM-THE-DTD";
    QTest::newRow("external DTD") << externalDtd;
    HostileCase parameterEntity = failingBody(testData("hostile/external-parameter-entity.xml"));
    parameterEntity.mustNotShow = "FROM-THE-DTD";
    QTest::newRow("external parameter entity") << parameterEntity;

    // Every encoding row must decode to the same text. ISO-8859-1 has no curly quotes and no euro
    // sign, so only the latin1 row expects plain quotes and no euro.
    const QString curacao = QString::fromUtf8("Curaçao v Réunion ");
    const QString curacaoHead = QString::fromUtf8("MATCH : CURAÇAO V RÉUNION \r\n\r\n ");
    QTest::newRow("ISO-8859-1") << listing(testData("latin1.xml"), "1 Match", curacao,
        curacaoHead + QString::fromUtf8("'Curaçao' 120/4"));
    const QString fullDetails = curacaoHead + QString::fromUtf8("“Curaçao” 120/4 €");
    QTest::newRow("windows-1252") << listing(
        testData("windows-1252.xml"), "1 Match", curacao, fullDetails);
    QTest::newRow("UTF-16LE with BOM")
        << listing(testData("utf16le-bom.xml"), "1 Match", curacao, fullDetails);
    QTest::newRow("UTF-8 with BOM")
        << listing(testData("utf8-bom.xml"), "1 Match", curacao, fullDetails);
    QTest::newRow("unknown encoding") << failingBody(testData("unknown-encoding.xml"));

    // Out-of-range character references, references to a surrogate or NUL, and raw control
    // characters must each make the whole feed fail.
    QTest::newRow("character reference past U+10FFFF")
        << failingBody(testData("char-ref-out-of-range.xml"));
    QTest::newRow("character references to a surrogate and NUL")
        << failingBody(testData("hostile/char-ref-surrogate.xml"));
    QTest::newRow("control characters") << failingBody(testData("control-characters.xml"));

    // Markup inside CDATA shows as its text alone: the tags are gone and "bold link" stays.
    HostileCase markup = listing(testData("hostile/cdata-markup.xml"), "1 Match", "Markup v Plain ",
        "MATCH : MARKUP V PLAIN \r\n\r\n bold link");
    QTest::newRow("CDATA holding markup") << markup;

    // A title of 1 MiB of one letter. The row expects the text before "- x" in full and the
    // details heading in capitals, so nothing is cut, and painting it must not stall for 100 ms.
    const QByteArray longTitle(1024 * 1024, 'W');
    HostileCase titleRow = listing(oneItem(longTitle + " v Long - x", "Long v Title - 1/0"),
        "1 Match", QString::fromLatin1(longTitle + " v Long "),
        "MATCH : " + QString::fromLatin1(longTitle) + " V LONG \r\n\r\n 1/0");
    titleRow.stallBoundMs = 100;
    QTest::newRow("1 MB title") << titleRow;
    // 262144 copies of "run " without the last space gives 1048575 bytes, all expected in the
    // details.
    const QByteArray longWords = QByteArray("run ").repeated(256 * 1024).trimmed();
    HostileCase descriptionRow
        = listing(oneItem("Long v Detail - x", "Long v Detail - " + longWords), "1 Match",
            "Long v Detail ", "MATCH : LONG V DETAIL \r\n\r\n " + QString::fromLatin1(longWords));
    descriptionRow.stallBoundMs = 100;
    QTest::newRow("1 MB description") << descriptionRow;

    // 32768 items are listed as 32767 Matches, the same count as for the 40000-item JSON Feed
    // below, so the count stops at 32767.
    HostileCase manyItems = listing(feedWithItems(32768, FeedItems::Short), "32767 Matches",
        "Team 0 v Rest ", "MATCH : TEAM 0 V REST \r\n\r\n 0/0");
    manyItems.stallBoundMs = 2000;
    QTest::newRow("32768 items") << manyItems;

    // The other formats keep the same bounds.
    for (const char *bombFile :
        { "hostile/atom-billion-laughs.xml", "hostile/rss10-quadratic-blowup.xml" }) {
        HostileCase entityBomb = failingBody(testData(bombFile));
        entityBomb.parseBoundMs = 100;
        entityBomb.stallBoundMs = 100;
        entityBomb.extraMemoryBound = 10 * MiB;
        QTest::newRow(bombFile) << entityBomb;
    }
    // 40000 JSON Feed items, Team 0 to Team 39999, with a comma before every item but the first.
    QByteArray manyEntries = "{\"version\":\"https://jsonfeed.org/version/1.1\",\"items\":[";
    for (int k = 0; k < 40'000; ++k)
        manyEntries += (k > 0 ? "," : "") + QByteArray("{\"title\":\"Team ") + QByteArray::number(k)
            + " v Rest - x\",\"content_text\":\"Team v Rest - " + QByteArray::number(k) + "/0\"}";
    manyEntries += "]}";
    HostileCase manyJsonItems = listing(
        manyEntries, "32767 Matches", "Team 0 v Rest ", "MATCH : TEAM 0 V REST \r\n\r\n 0/0");
    manyJsonItems.stallBoundMs = 2000;
    QTest::newRow("JSON Feed of 40000 items") << manyJsonItems;
    // 4194304 opening brackets and a single closing one. The body must be refused without blocking
    // painting for 100 ms beyond its parse.
    HostileCase deepJson = failingBody(QByteArray(4 * 1024 * 1024, '[') + "]");
    deepJson.stallBoundMs = 100;
    QTest::newRow("JSON nested 4 Mi deep") << deepJson;
    HostileCase deepJsonObject
        = failingBody("{\"version\":\"https://jsonfeed.org/version/1\",\"items\":"
            + QByteArray("[").repeated(1024 * 1024));
    deepJsonObject.stallBoundMs = 100;
    QTest::newRow("JSON Feed whose items nest 1 Mi deep") << deepJsonObject;
    // Markup that a description nests as deep as the body allows: its text is shown as
    // written, at once, not after the square of its length.
    const QByteArray nested
        = QByteArray("&lt;span&gt;").repeated(150'000) + QByteArray("&lt;/b&gt;").repeated(150'000);
    // The expected details turn each &lt; and &gt; into < and >. That leaves 150000 opening span
    // tags and then 150000 closing b tags, all kept as characters, with 300 ms of stall allowed.
    HostileCase deepMarkup = listing(oneItem("Deep v Markup - x", "Deep v Markup - " + nested),
        "1 Match", "Deep v Markup ",
        "MATCH : DEEP V MARKUP \r\n\r\n "
            + QString::fromLatin1(QByteArray(nested).replace("&lt;", "<").replace("&gt;", ">")));
    deepMarkup.stallBoundMs = 300;
    QTest::newRow("description of markup nested 150000 deep") << deepMarkup;
    const QByteArray paragraphs
        = QByteArray("&lt;p&gt;run &lt;b&gt;out&lt;/b&gt;&lt;/p&gt;").repeated(10'000);
    // Unlike the nested row, these paragraphs are rendered: each becomes a newline followed by
    // "run out", and the tags themselves are dropped.
    HostileCase longMarkup = listing(oneItem("Long v Markup - x", "Long v Markup - " + paragraphs),
        "1 Match", "Long v Markup ",
        "MATCH : LONG V MARKUP \r\n\r\n" + QStringLiteral("\nrun out").repeated(10'000));
    longMarkup.stallBoundMs = 300;
    QTest::newRow("250 KB of markup in a description") << longMarkup;
}

void TestHostileFeeds::hostileFeed()
{
    QFETCH(HostileCase, hostile);

    // A new server for each row, so the request counts start at zero.
    HttpTestServer server;
    const QByteArray serverBase = server.url({}).toEncoded();
    // @SERVER@ becomes the server's base URL, both in the served body and, through fillIn, in the
    // expected details.
    const auto fillIn
        = [&](QString text) { return text.replace("@SERVER@", QString::fromLatin1(serverBase)); };
    hostile.response.body.replace("@SERVER@", serverBase);
    hostile.response.body.replace("@SECRET@", QFile::encodeName(secretFile()));
    server.setResponse(feedPath, hostile.response);
    // Each redirect target becomes a full URL on this same server.
    for (const auto &[from, to] : std::as_const(hostile.redirects))
        server.redirect(from, server.url(to));
    const QByteArray three = testData("three.xml");
    server.serve(goodPath, three);
    // Whatever a feed might make the window reach for is there to be counted.
    server.serve("/evil.dtd", "<!ENTITY fromdtd \"FROM-THE-DTD\">", 200, "application/xml-dtd");
    // These paths stand for things a feed could make the window load or open; each must see zero
    // requests.
    for (const char *bait : { "/pixel.png", "/link", "/run.js" })
        server.serve(bait, "bait", 200, "text/plain");

    QUrl address = server.url(feedPath);
    // Refused keeps the real port in the address but stops the server. Unresolvable uses a name
    // under .invalid, which DNS never resolves.
    if (hostile.address == HostileCase::Address::Refused)
        server.stopListening();
    else if (hostile.address == HostileCase::Address::Unresolvable)
        address = QUrl("http://stumpticker-feed.invalid" + feedPath);

    // The second address, port 1 on loopback, is not served in this test.
    App::Program program(address, QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    const Ui::WindowControls &c = form.controls();
    // Taken before any load, so the checks below can show that no feed text moved or resized the
    // boxes.
    const QRect statusBox = c.scoreDetails->geometry();
    const QRect listBox = c.matchList->geometry();
    // Measured on the body with its placeholders filled, so the stall bound can allow for a parse
    // that is slow by nature.
    const qint64 parse = parseMs(hostile.response.body);
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Sampling the resident size and resetting the peak just before the load makes peak - before
    // the growth during the load. When the reset fails, the memory bounds are skipped.
    const qint64 before = ProcessMemory::residentBytes();
    const bool peakReset = ProcessMemory::resetPeak();
    QElapsedTimer clock;
    clock.start();
    // Copied out of the heartbeat because it is destroyed at the end of the block.
    qint64 longestGap = 0;
    int paints = 0;
    {
        Heartbeat heartbeat(form);
        QVERIFY(runLoad(program, &App::Program::onStartupTimer, hostile.loadBoundMs));
        const qint64 loaded = clock.elapsed();
        // The window paints what the load wrote before the stall is measured: proves no stall
        // beyond the bound follows the load in that time, the beats counted over it too.
        QTest::qWait(100);
        longestGap = heartbeat.longestGapMs();
        paints = heartbeat.paints();
        // One beat per 10 ms would give loaded / 10 beats; a quarter of that is required. For
        // example, a 2000 ms load needs 50 beats, which shows the event loop kept running.
        QVERIFY2(
            heartbeat.beats() >= loaded / 10 / 4, qPrintable(QString::number(heartbeat.beats())));
    }
    // The 100 ms wait is taken off, so loadMs covers the load itself.
    const qint64 loadMs = clock.elapsed() - 100;
    // Read after the wait, so the peak also covers painting the loaded text.
    const qint64 peak = ProcessMemory::peakResidentBytes();
    qInfo("load %lld ms, parse %lld ms, longest stall %lld ms, %d paints, peak +%.1f MiB "
          "(%.1f MiB), %lld bytes sent",
        loadMs, parse, longestGap, paints, double(peak - before) / MiB, double(peak) / MiB,
        server.bytesSent());

    // The window tells the truth about the load.
    QCOMPARE(
        c.progressLine->caption(), hostile.listed ? Texts::doneBanner : Texts::unavailableBanner);
    QCOMPARE(c.matchCount->caption(), hostile.count);
    // An empty list compares as an empty first row, which is what failing rows expect.
    QCOMPARE(c.matchList->count() > 0 ? c.matchList->item(0)->text() : QString(), hostile.firstRow);
    QCOMPARE(c.scoreDetails->caption(), fillIn(hostile.details));
    QVERIFY(c.matchList->isEnabled());
    QVERIFY(!form.isLoading());
    QVERIFY(form.isVisible());

    // Nothing of the feed ran or reached further: no request beyond the load's own (Qt may
    // send one again, three times at most, when a connection closes before the answer is
    // read), plain text everywhere, the boxes as they were.
    QVERIFY2(server.totalRequests() >= hostile.requests
            && server.totalRequests() <= 4 * hostile.requests,
        qPrintable(QString::number(server.totalRequests())));
    for (const char *bait : { "/evil.dtd", "/pixel.png", "/link", "/run.js" })
        QCOMPARE(server.requestCount(bait), 0);
    // Only a listed redirect chain may reach goodPath. For the four-redirect row it must stay at
    // zero, which shows the fourth redirect was not followed.
    if (hostile.listed && !hostile.redirects.isEmpty())
        QVERIFY(server.requestCount(goodPath) >= 1);
    else
        QCOMPARE(server.requestCount(goodPath), 0);
    // Every label must be plain text, so no feed text is ever shown as rich text.
    for (const Toolkit::Label *label : form.findChildren<Toolkit::Label *>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    if (!hostile.mustNotShow.isEmpty())
        QVERIFY(!windowText(form).contains(hostile.mustNotShow));
    // Neither the window nor the two boxes may change size or position, however long the feed's
    // texts are.
    QCOMPARE(form.size(), QSize(548, 193));
    QCOMPARE(c.scoreDetails->geometry(), statusBox);
    QCOMPARE(c.matchList->geometry(), listBox);

    // Bounded in time and memory.
    QVERIFY2(paints > 0, "the window must keep painting during the load");
    if (hostile.parseBoundMs > 0)
        QVERIFY2(parse < hostile.parseBoundMs * slowdown, qPrintable(QString::number(parse)));
    // The parse time is added as it is, and the row bound is scaled. For example, a 40 ms parse
    // with the default 1000 ms allows 1040 ms, or 5040 ms in a sanitizer build.
    QVERIFY2(longestGap <= parse + hostile.stallBoundMs * slowdown,
        qPrintable(QStringLiteral("stalled %1 ms").arg(longestGap)));
    if (hostile.sentBound > 0)
        QVERIFY2(server.bytesSent() < hostile.sentBound,
            qPrintable(QString::number(server.bytesSent())));
    // Skipped in sanitizer builds, and when the peak could not be reset, because the peak would
    // then include memory from before the load.
    if (!ProcessMemory::sanitized && peakReset) {
        QVERIFY2(peak - before < hostile.extraMemoryBound,
            qPrintable(QStringLiteral("peak grew by %1 bytes").arg(peak - before)));
        if (hostile.peakBound > 0)
            QVERIFY2(
                peak < hostile.peakBound, qPrintable(QStringLiteral("peak %1 bytes").arg(peak)));
    }

    // The next good feed shows at the next refresh.
    server.serve(feedPath, three);
    if (hostile.address == HostileCase::Address::Refused)
        QVERIFY(server.resumeListening());
    const int requestsBefore = server.totalRequests();
    QVERIFY(runLoad(program, &App::Program::onRefreshTimer, 10'000 * slowdown));
    if (hostile.address == HostileCase::Address::Unresolvable) {
        // Nothing makes the name resolve: the refresh fails again, and says so again.
        QCOMPARE(c.progressLine->caption(), Texts::unavailableBanner);
        // The address names another host, so no request reaches the local server.
        QCOMPARE(server.totalRequests(), requestsBefore);
        return;
    }
    QCOMPARE(c.progressLine->caption(), Texts::doneBanner);
    QCOMPARE(c.matchCount->caption(), "3 Matches");
    QCOMPARE(c.matchList->item(0)->text(), "Australia v India ");
    QCOMPARE(c.scoreDetails->caption(), threeDetails);
    // Exactly one more request: the recovering refresh makes no resend and fetches nothing else.
    QCOMPARE(server.totalRequests(), requestsBefore + 1);
}

// Closing the window during a slow download must unload it at once, hang up on the server and
// never report a finished load.
void TestHostileFeeds::closingWhileTheServerTrickles()
{
    HttpTestServer server;
    server.setResponse(feedPath, TestResponse::trickling(testData("three.xml"), 3000));
    App::Program program(server.url(feedPath), QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    // Attached before the load starts, so any finished signal is counted.
    QSignalSpy finished(&form, &Ui::ScoreWindow::loadFinished);
    Heartbeat heartbeat(form);
    program.onStartupTimer();
    // Waits until the request reaches the server and the window has painted, so the click lands
    // during an active load.
    QTRY_COMPARE(server.requestCount(feedPath), 1);
    QTRY_VERIFY(heartbeat.paints() > 0);
    QVERIFY(form.isLoading());
    QVERIFY(heartbeat.paints() > 0);

    // The close button works mid-download and hangs up on the server.
    QTest::mouseClick(form.controls().closeSpot, Qt::LeftButton);
    QVERIFY(form.isUnloaded());
    QVERIFY(!form.isVisible());
    QVERIFY(!form.isLoading());
    // QTRY keeps polling until the server sees the hang-up.
    QTRY_COMPARE(server.openConnections(), 0);
    QTest::qWait(200); // proves no late finished() comes
    QCOMPARE(finished.count(), 0);
    // Neither the click nor the unload may block painting for 100 ms or more, scaled for sanitizer
    // builds.
    QVERIFY(heartbeat.longestGapMs() < 100 * slowdown);
}

void TestHostileFeeds::pageLeadingToAHostileFeed_data()
{
    // Each row is what the feed announced by the HTML page answers: an entity bomb, a huge body, a
    // trickle, or yet another page.
    QTest::addColumn<TestResponse>("feed"); // what the page's announced feed answers
    QTest::addColumn<int>("loadBoundMs");
    TestResponse bomb;
    bomb.body = testData("hostile/atom-billion-laughs.xml");
    QTest::newRow("an entity bomb") << bomb << 10'000;
    TestResponse huge;
    huge.generatedBodySize = 50 * MiB;
    QTest::newRow("a 50 MiB body") << huge << 10'000;
    QTest::newRow("one byte every 3 seconds")
        << TestResponse::trickling(testData("formats/atom10.xml"), 3000) << 16'500;
    TestResponse page;
    page.body = testData("formats/page-atom.html");
    page.headers = { { "Content-Type", "text/html" } };
    QTest::newRow("another page") << page << 10'000;
}

void TestHostileFeeds::pageLeadingToAHostileFeed()
{
    QFETCH(TestResponse, feed);
    QFETCH(int, loadBoundMs);
    HttpTestServer server;
    // feedPath serves an HTML page, and feedAt, the path its announced feed is expected at, gives
    // the row's hostile answer.
    const QString feedAt = QStringLiteral("/rss/feeds/scores.atom");
    server.serve(feedPath, testData("formats/page-atom.html"), 200, "text/html");
    server.setResponse(feedAt, feed);
    App::Program program(server.url(feedPath), QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    QElapsedTimer clock;
    clock.start();
    {
        Heartbeat heartbeat(form);
        QVERIFY(runLoad(program, &App::Program::onStartupTimer, loadBoundMs * slowdown));
        QVERIFY(heartbeat.paints() > 0);
        // Whatever the announced feed does, the window may not stop painting for more than 1000
        // ms, scaled.
        QVERIFY2(heartbeat.longestGapMs() <= 1000 * slowdown,
            qPrintable(QString::number(heartbeat.longestGapMs())));
    }
    // The whole load, timed from before runLoad, must also fit within the row's bound.
    QVERIFY(clock.elapsed() < loadBoundMs * slowdown);
    const Ui::WindowControls &c = form.controls();
    // Every row ends unlisted: the hostile feed is refused, and a second page is not read as a
    // feed.
    QCOMPARE(c.progressLine->caption(), Texts::unavailableBanner);
    QCOMPARE(c.matchList->count(), 0);
    QVERIFY(c.matchList->isEnabled());
    QCOMPARE(server.requestCount(feedPath), 1);
    // Between 1 and 4 requests for the feed leave room for Qt to resend up to three times.
    QVERIFY(server.requestCount(feedAt) >= 1 && server.requestCount(feedAt) <= 4);
    // Another page is not followed: nothing beyond the one feed is asked for.
    QCOMPARE(server.totalRequests(), 1 + server.requestCount(feedAt));
}

void TestHostileFeeds::httpsRedirects_data()
{
    QTest::addColumn<bool>("toHttps");
    QTest::newRow("https to https is followed") << true;
    QTest::newRow("https to http is refused") << false;
}

// The TLS server redirects /moved either to its own copy of the feed or to the plain server's
// copy. Only the HTTPS target may be followed.
void TestHostileFeeds::httpsRedirects()
{
    QFETCH(bool, toHttps);
    TlsTestServer tls;
    // Skipped rather than failed where there is no TLS backend or no openssl command.
    if (!tls.unavailableReason().isEmpty())
        QSKIP(qPrintable(tls.unavailableReason()));
    // Called before any request, so the program's connections start from a default configuration
    // that trusts the certificate.
    tls.trustInThisProcess();
    HttpTestServer plain;
    const QByteArray three = testData("three.xml");
    plain.serve(feedPath, three);
    tls.serve(feedPath, three);
    tls.redirect("/moved", toHttps ? tls.url(feedPath) : plain.url(feedPath));

    App::Program program(tls.url("/moved"), QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    QVERIFY(runLoad(program, &App::Program::onStartupTimer, 10'000 * slowdown));
    const Ui::WindowControls &c = form.controls();
    if (toHttps) {
        QCOMPARE(c.progressLine->caption(), Texts::doneBanner);
        QCOMPARE(c.matchCount->caption(), "3 Matches");
        // Two TLS requests: /moved and the feed it points to.
        QCOMPARE(tls.totalRequests(), 2);
    } else {
        QCOMPARE(c.progressLine->caption(), Texts::unavailableBanner);
        QCOMPARE(c.matchList->count(), 0);
        // Only /moved reaches the TLS server.
        QCOMPARE(tls.totalRequests(), 1);
    }
    // In neither case may the plain server see a request; in the refused row, the move to http is
    // never attempted.
    QCOMPARE(plain.totalRequests(), 0);
}

STUMPTICKER_TEST_MAIN(TestHostileFeeds)
#include "tst_hostilefeeds.moc"
