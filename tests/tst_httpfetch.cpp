/*
 * Drives Net::HttpFetch against a local HttpTestServer and checks what its finished signal
 * carries: the served body as argument 0, a success flag as argument 1 and a FetchReport as
 * argument 2. Each test sets up the server's responses first, then calls get() and waits on a
 * QSignalSpy, so the fetch runs while the event loop spins. The cases cover transport outcomes,
 * the body size cap, the timeout, abort, conditional requests kept per address, and a per-server
 * wait after a 503 with Retry-After.
 */
#include "net/httpfetch.h"

#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// A binary mebibyte, used for the 50 MiB generated body and the 20 MiB ceiling on bytes sent.
constexpr qint64 MiB = 1024 * 1024;

} // namespace

class TestHttpFetch : public QObject
{
    Q_OBJECT

private slots:
    void transport_data();
    void transport();
    void oversizeBodyIsAbortedEarly_data();
    void oversizeBodyIsAbortedEarly();
    void tricklingServerTimesOutWhileTheLoopRuns();
    void abortedFetchReportsNothing();
    void keptAnswerPerAddress();
    void redirectToAWaitingServerAsksItNothing();
};

// Each row names a server path, or one of the words refused and unresolvable that transport()
// turns into an address; ok and body are what finished() must report. Every failing row expects an
// empty body, so a failure hands back no partial bytes.
void TestHttpFetch::transport_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("body");
    const QByteArray three = testData("three.xml");
    QTest::newRow("200") << "/feed" << true << three;
    QTest::newRow("empty 200") << "/empty" << true << QByteArray();
    QTest::newRow("chunked") << "/chunked" << true << three;
    QTest::newRow("gzip") << "/gzip" << true << three;
    QTest::newRow("three redirects") << "/r3" << true << three;
    // /r4 leads to /r3 and so needs four hops to reach /feed; with three hops passing and four
    // failing, at most three redirects are followed.
    QTest::newRow("four redirects") << "/r4" << false << QByteArray();
    QTest::newRow("redirect loop") << "/loop" << false << QByteArray();
    QTest::newRow("404") << "/missing" << false << QByteArray();
    QTest::newRow("500") << "/500" << false << QByteArray();
    QTest::newRow("503") << "/503" << false << QByteArray();
    QTest::newRow("cut off") << "/cut" << false << QByteArray();
    QTest::newRow("connection refused") << "refused" << false << QByteArray();
    QTest::newRow("host does not resolve") << "unresolvable" << false << QByteArray();
}

void TestHttpFetch::transport()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QByteArray, body);

    // Every route is registered on every row, whichever one the row fetches.
    HttpTestServer server;
    const QByteArray three = testData("three.xml");
    server.serve("/feed", three);
    server.serve("/empty", {});
    server.setResponse(
        "/chunked", TestResponse::whole(three, 200, TestResponse::Delivery::Chunked));
    TestResponse gzip;
    gzip.body = testData("three.xml.gz");
    gzip.headers = { { "Content-Encoding", "gzip" } };
    server.setResponse("/gzip", gzip);
    // The chain /r3 to /r2 to /r1 to /feed mixes the default redirect status with 301 and 307, so
    // each kind is followed.
    server.redirect("/r3", server.url("/r2"));
    server.redirect("/r2", server.url("/r1"), 301);
    server.redirect("/r1", server.url("/feed"), 307);
    server.redirect("/r4", server.url("/r3"));
    server.redirect("/loop", server.url("/loop"));
    server.serve("/500", "oops", 500, "text/plain");
    server.serve("/503", testData("error-page.html"), 503, "text/html");
    server.setResponse("/cut", TestResponse::whole(three, 200, TestResponse::Delivery::CutOff));

    QUrl address = server.url(path);
    // Refused keeps a real address on the server but stops it listening before the get, so the
    // connection itself fails; the .invalid top-level domain is reserved and never resolves.
    if (path == "refused") {
        address = server.url("/feed");
        server.stopListening();
    } else if (path == "unresolvable") {
        address = QUrl("http://no-such-host.invalid" + feedPath);
    }

    Net::HttpFetch fetch;
    QSignalSpy finished(&fetch, &Net::HttpFetch::finished);
    fetch.get(address);
    // isRunning() is true at once after get(), before any reply, and false again once finished()
    // has fired.
    QVERIFY(fetch.isRunning());
    QVERIFY(finished.wait(10'000));
    // Exactly one finished() per get, whether it succeeds or fails.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), ok);
    QCOMPARE(finished.at(0).at(0).value<Net::ServedBody>().bytes, body);
    QVERIFY(!fetch.isRunning());
}

void TestHttpFetch::oversizeBodyIsAbortedEarly_data()
{
    QTest::addColumn<bool>("contentLength");
    QTest::addColumn<bool>("gzip");
    QTest::newRow("50 MiB with Content-Length") << true << false;
    QTest::newRow("50 MiB without Content-Length") << false << false;
    QTest::newRow("gzip expanding past the cap") << true << true;
}

// The body is either 50 MiB generated by the server, sent with or without Content-Length, or a
// small gzip file that expands past the cap; in each row finished() must report failure with no
// bytes.
void TestHttpFetch::oversizeBodyIsAbortedEarly()
{
    QFETCH(bool, contentLength);
    QFETCH(bool, gzip);
    HttpTestServer server;
    TestResponse huge;
    huge.sendContentLength = contentLength;
    if (gzip) {
        huge.body = testData("gzip-bomb.xml.gz");
        huge.headers = { { "Content-Encoding", "gzip" } };
    } else {
        huge.generatedBodySize = 50 * MiB;
    }
    server.setResponse("/huge", huge);

    Net::HttpFetch fetch;
    QSignalSpy finished(&fetch, &Net::HttpFetch::finished);
    fetch.get(server.url("/huge"));
    QVERIFY(finished.wait(20'000));
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QVERIFY(finished.at(0).at(0).value<Net::ServedBody>().bytes.isEmpty());
    // The transfer stops near the cap rather than running to 50 MiB.
    QVERIFY2(server.bytesSent() < 20 * MiB, QByteArray::number(server.bytesSent()));
}

// With timeoutMs at 1500 and a server that trickles its body, the fetch must fail between 1.4 s
// and 5 s, while a 50 ms heartbeat keeps firing; 1.4 s alone gives about 28 beats, so more than 15
// leaves a margin and still shows the thread was never blocked.
void TestHttpFetch::tricklingServerTimesOutWhileTheLoopRuns()
{
    HttpTestServer server;
    server.setResponse("/slow", TestResponse::trickling(testData("three.xml"), 200));

    Net::FetchLimits limits;
    limits.timeoutMs = 1500;
    // A null parent; the limits are the second argument.
    Net::HttpFetch fetch(nullptr, limits);
    QSignalSpy finished(&fetch, &Net::HttpFetch::finished);
    int beats = 0;
    QTimer heartbeat;
    connect(&heartbeat, &QTimer::timeout, [&beats] { ++beats; });
    heartbeat.start(50);
    QElapsedTimer clock;
    clock.start();
    fetch.get(server.url("/slow"));
    QVERIFY(finished.wait(10'000));
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QVERIFY(clock.elapsed() >= 1400 && clock.elapsed() < 5000);
    QVERIFY2(beats > 15, "the event loop must keep running during the download");
}

void TestHttpFetch::abortedFetchReportsNothing()
{
    HttpTestServer server;
    TestResponse silent;
    // A silent response accepts the request and never answers, so the fetch is still pending when
    // abort() is called.
    silent.delivery = TestResponse::Delivery::Silent;
    server.setResponse("/silent", silent);
    Net::HttpFetch fetch;
    QSignalSpy finished(&fetch, &Net::HttpFetch::finished);
    fetch.get(server.url("/silent"));
    // Spins the loop until the server has seen the request, so abort() acts on a fetch that is
    // really in flight.
    QTRY_COMPARE(server.requestCount("/silent"), 1);
    fetch.abort();
    QVERIFY(!fetch.isRunning());
    QTest::qWait(200); // proves no late finished() comes
    QCOMPARE(finished.count(), 0);
}

// The fetcher keeps each address's last 200 together with its ETag; a later get to that address
// sends If-None-Match and, on a 304, reports the kept body and content type as if freshly served.
void TestHttpFetch::keptAnswerPerAddress()
{
    HttpTestServer server;
    TestResponse tagged;
    tagged.body = testData("three.xml");
    tagged.headers = { { "Content-Type", "text/xml; charset=windows-1252" }, { "ETag", "\"t\"" } };
    tagged.answersConditions = true;
    server.setResponse("/tagged", tagged);
    server.serve("/plain", testData("one.xml"));

    Net::HttpFetch fetch;
    // Each call uses a fresh spy and returns a ServedBody whose bytes read failed when the fetch
    // times out or reports failure, so the comparisons after it fail instead of reading a missing
    // argument.
    const auto fetched = [&](const QString &path) {
        QSignalSpy finished(&fetch, &Net::HttpFetch::finished);
        fetch.get(server.url(path));
        if (!finished.wait(10'000) || !finished.at(0).at(1).toBool())
            return Net::ServedBody { "failed", {} };
        return finished.at(0).at(0).value<Net::ServedBody>();
    };
    // The first fetch of /tagged is a plain 200 that stores its body, content type and ETag;
    // /plain has no ETag, so nothing conditional is sent there.
    QCOMPARE(fetched("/tagged").contentType, "text/xml; charset=windows-1252");
    QCOMPARE(fetched("/plain").bytes, testData("one.xml"));
    QCOMPARE(server.requestHeader("/plain", "If-None-Match"), QByteArray());

    // The 304 brings back the body and the header of the 200 at that address.
    const Net::ServedBody again = fetched("/tagged");
    QCOMPARE(server.requestHeader("/tagged", "If-None-Match"), "\"t\"");
    QCOMPARE(server.statuses("/tagged"), (QList<int> { 200, 304 }));
    QCOMPARE(again.bytes, testData("three.xml"));
    QCOMPARE(again.contentType, "text/xml; charset=windows-1252");

    // A 200 without validators leaves nothing to ask about next time.
    server.serve("/tagged", testData("one.xml"));
    QCOMPARE(fetched("/tagged").bytes, testData("one.xml"));
    // A third fetch, whose request must carry no If-None-Match since the validator-less 200 left
    // nothing to ask about.
    fetched("/tagged");
    QCOMPARE(server.requestHeader("/tagged", "If-None-Match"), QByteArray());
}

void TestHttpFetch::redirectToAWaitingServerAsksItNothing()
{
    // The wait is the busy server's own: the server that redirects there is asked as usual,
    // the busy one not until its time.
    HttpTestServer front;
    HttpTestServer busy;
    TestResponse wait;
    wait.status = 503;
    wait.headers = { { "Retry-After", "600" } };
    busy.setResponse("/feed", wait);
    front.redirect("/feed", busy.url("/feed"), 302);
    // A fixed instant fed to setClock, so retryAt and waitUntil compare exactly; the test advances
    // it by hand.
    QDateTime now(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);

    Net::HttpFetch fetch;
    fetch.setClock([&now] { return now; });
    // Returns a default FetchReport on timeout, otherwise the report in argument 2 of finished().
    const auto report = [&] {
        QSignalSpy finished(&fetch, &Net::HttpFetch::finished);
        fetch.get(front.url("/feed"));
        if (!finished.wait(10'000))
            return Net::FetchReport();
        return finished.at(0).at(2).value<Net::FetchReport>();
    };
    const Net::FetchReport first = report();
    QCOMPARE(first.status, 503);
    QCOMPARE(first.retryAt, now.addSecs(600));
    QVERIFY(first.failure.startsWith("HTTP 503"));
    // The wait is kept per server: the front server that redirected has none, while any path on
    // the busy server shares the 600-second wait.
    QVERIFY(!fetch.waitUntil(front.url("/feed")));
    QCOMPARE(fetch.waitUntil(busy.url("/other")), now.addSecs(600));

    // At 599 seconds the wait still holds: the front server is asked again (count 2) but the busy
    // one is not (still 1), and the report gives one second left.
    now = now.addSecs(599);
    const Net::FetchReport second = report();
    QCOMPARE(second.retryAt, now.addSecs(1));
    QCOMPARE(front.requestCount("/feed"), 2);
    QCOMPARE(busy.requestCount("/feed"), 1);

    // At exactly 600 seconds the wait has run out, so the busy server, now serving a 200, is asked
    // a second time.
    now = now.addSecs(1);
    busy.serve("/feed", testData("one.xml"));
    const Net::FetchReport third = report();
    QVERIFY(third.failure.isEmpty());
    QCOMPARE(third.status, 200);
    QCOMPARE(third.bytes, testData("one.xml").size());
    QCOMPARE(busy.requestCount("/feed"), 2);
}

STUMPTICKER_TEST_MAIN(TestHttpFetch)
#include "tst_httpfetch.moc"
