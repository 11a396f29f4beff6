// Feeds as publishers serve them: the charset in the server's Content-Type, RSS in a
// namespace, HTML's named entities, windows-1252 bytes taken for C1 controls, and polling
// with conditional requests. Each case goes through the real fetch from a loopback server
// to what the window shows.

#include "app/program.h"
#include "buildconfig.h"
#include "feed/feedshape.h"
#include "testmain.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"

#include <QTest>

namespace {

// Every feed request must carry exactly this Accept value: RSS first, the plain XML types at
// q=0.9, and anything else at 0.5.
const QByteArray acceptHeader
    = "application/rss+xml, application/xml;q=0.9, text/xml;q=0.9, */*;q=0.5";

// What the window shows after a failed load: no rows, the unavailable banner, no count, no
// selection (-1) and no details, in the field order the brace initialisers in this file use.
Shown unavailable()
{
    return { {}, Texts::unavailableBanner, {}, -1, {} };
}

} // namespace

class TestServedFeeds : public QObject
{
    Q_OBJECT

private slots:
    void servedFeed_data();
    void servedFeed();
    void conditionalRequests_data();
    void conditionalRequests();
};

// Each row serves one body with the given Content-Type and status. "shown" is what the window must
// show after the start-up load, and listed() takes the expected rows and the details of the
// selected first row.
void TestServedFeeds::servedFeed_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<int>("status");
    QTest::addColumn<Shown>("shown");

    const QString curacao = QStringLiteral("Curaçao v Réunion ");
    const QString curacaoHead = QStringLiteral("MATCH : CURAÇAO V RÉUNION \r\n\r\n ");
    const Shown curacaoFull = listed({ curacao }, curacaoHead + "“Curaçao” 120/4 €");
    const Shown curacaoTwo = listed(
        { curacao, QStringLiteral("Curaçao v Aruba ") }, curacaoHead + "“Curaçao” 120/4 €");
    // This one body lists its two matches only when a charset in the header names windows-1252.
    const QByteArray undeclared1252 = testData("served/windows-1252-undeclared.xml");

    // The charset: byte-order mark, then the header, then the declaration, then UTF-8.
    QTest::newRow("windows-1252, no declaration, charset in text/xml")
        << undeclared1252 << QByteArray("text/xml; charset=windows-1252") << 200 << curacaoTwo;
    QTest::newRow("ISO-8859-1, no declaration, charset in application/rss+xml")
        << testData("served/latin1-undeclared.xml")
        << QByteArray("application/rss+xml; charset=ISO-8859-1") << 200
        << listed({ curacao }, curacaoHead + "'Curaçao' 120/4 ±0");
    // With no BOM, header charset or declaration, the bytes fall to the UTF-8 default and the load
    // fails.
    QTest::newRow("windows-1252, no declaration, no charset")
        << undeclared1252 << QByteArray("application/rss+xml") << 200 << unavailable();
    // The charset of a text/html type is still honoured, and the parameter is read with quotes and
    // mixed case.
    QTest::newRow("charset of text/html, a mislabel, quoted")
        << undeclared1252 << QByteArray("text/html;charset=\"Windows-1252\"") << 200 << curacaoTwo;
    // application/octet-stream is neither XML nor text, so its charset is ignored and the load
    // fails as if none were given.
    QTest::newRow("charset of a type that is not XML or text is not heard")
        << undeclared1252 << QByteArray("application/octet-stream; charset=windows-1252") << 200
        << unavailable();
    // These two rows show that the header charset wins over the declaration in both directions.
    QTest::newRow("header windows-1252 over a UTF-8 declaration")
        << testData("served/declared-utf8-bytes-windows-1252.xml")
        << QByteArray("application/xml; charset=windows-1252") << 200 << curacaoFull;
    QTest::newRow("header UTF-8 over a windows-1252 declaration")
        << testData("served/declared-windows-1252-bytes-utf8.xml")
        << QByteArray("application/atom+xml; charset=utf-8") << 200 << curacaoFull;
    // These two rows show that a byte-order mark wins over any header charset.
    QTest::newRow("UTF-8 BOM over a windows-1252 header")
        << testData("utf8-bom.xml") << QByteArray("text/xml; charset=windows-1252") << 200
        << curacaoFull;
    QTest::newRow("UTF-16LE BOM over a UTF-8 header")
        << testData("utf16le-bom.xml") << QByteArray("text/xml; charset=utf-8") << 200
        << curacaoFull;
    // A charset the header names but that cannot be found is skipped, and the declaration comes
    // next in the order.
    QTest::newRow("unknown charset in the header, the declaration decides")
        << testData("windows-1252.xml") << QByteArray("text/xml; charset=x-no-such-charset") << 200
        << curacaoFull;

    // RSS in a namespace; elements of other namespaces never count.
    const QString kenyaHead = QStringLiteral("MATCH : KENYA V NEPAL \r\n\r\n ");
    QTest::newRow("default namespace on rss, dc:title before title")
        << testData("served/default-namespace.xml") << QByteArray("application/rss+xml") << 200
        << listed({ "Kenya v Nepal ", "Oman v Qatar " }, kenyaHead + "Kenya 141/6 (20 ov)");
    QTest::newRow("prefixed x:rss, unprefixed title and description beside")
        << testData("served/prefixed-rss.xml") << QByteArray("application/rss+xml") << 200
        << listed({ "Kenya v Nepal " }, kenyaHead + "Kenya 141/6 (20 ov)");
    // The second item lists as an empty row, so titles from other namespaces are not used even
    // when no RSS title is there.
    QTest::newRow("dc:title and media:title before title, content:encoded")
        << testData("served/other-namespaces.xml") << QByteArray("application/rss+xml") << 200
        << listed({ "Kenya v Nepal ", "" }, kenyaHead + "Kenya 141/6 (20 ov)");

    // A feed that is not one.
    QTest::newRow("rss without a channel")
        << testData("hostile/rss-without-channel.xml") << QByteArray("application/rss+xml") << 200
        << unavailable();
    // A channel with no items is a success with "0 Matches", not a failure.
    QTest::newRow("a channel without items")
        << testData("no-items.xml") << QByteArray("application/rss+xml") << 200
        << Shown { {}, Texts::doneBanner, "0 Matches", -1, {} };

    // HTML's named entities.
    QTest::newRow("&nbsp; &eacute; &rsquo; in titles and descriptions")
        << testData("served/html-entities.xml") << QByteArray("application/rss+xml") << 200
        << listed({ QStringLiteral("São Tomé\u00a0XI v Réunion ") },
               QStringLiteral(
                   "MATCH : SÃO TOMÉ\u00a0XI V RÉUNION \r\n\r\n Réunion’s 120/4 – 16½ ov"));
    // When the document declares an entity itself, the expected text follows that declaration
    // rather than HTML's table.
    QTest::newRow("an entity the document declares itself is its own")
        << testData("served/html-entity-declared.xml") << QByteArray("application/rss+xml") << 200
        << listed({ QStringLiteral("Reunion\u00a0v Chad ") },
               QStringLiteral("MATCH : REUNION\u00a0V CHAD \r\n\r\n Reunion 1/0"));
    // One unknown entity fails the whole load.
    QTest::newRow("an undeclared name outside HTML's")
        << testData("served/undeclared-entity.xml") << QByteArray("application/rss+xml") << 200
        << unavailable();
    // Nested expansion built on HTML entities fails the load rather than expanding.
    QTest::newRow("a billion laughs built from &nbsp;")
        << testData("served/html-entity-bomb.xml") << QByteArray("application/rss+xml") << 200
        << unavailable();

    // windows-1252 bytes that arrived as C1 controls; U+0081 has no character there.
    QTest::newRow("&#146; and a raw U+0092")
        << testData("served/windows-1252-controls.xml") << QByteArray("application/rss+xml") << 200
        << listed({ QStringLiteral("Pakistan’s XI v India ") },
               QStringLiteral("MATCH : PAKISTAN’S XI V INDIA \r\n\r\n don’t miss it – 5€ \u0081"));

    // The first request sends no condition, so a 304 has no kept body to show and the load fails.
    QTest::newRow("304 to a request that asked for none")
        << QByteArray() << QByteArray("application/rss+xml") << 304 << unavailable();
}

// Whatever the outcome, exactly one request goes out. It carries the fixed Accept value, no
// conditional headers since no body is kept yet, and a User-Agent that ends with
// BuildConfig::version.
void TestServedFeeds::servedFeed()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(int, status);
    QFETCH(Shown, shown);

    FeedWindow w;
    w.server.serve(feedPath, body, status, contentType);
    QVERIFY(runLoad(w.program, &App::Program::onStartupTimer));
    QCOMPARE(Shown::of(w.form), shown);
    QCOMPARE(w.server.statuses(feedPath), QList<int> { status });
    QCOMPARE(w.server.requestHeader(feedPath, "Accept"), acceptHeader);
    QCOMPARE(w.server.requestHeader(feedPath, "If-None-Match"), QByteArray());
    QCOMPARE(w.server.requestHeader(feedPath, "If-Modified-Since"), QByteArray());
    QCOMPARE(w.server.requestHeader(feedPath, "User-Agent"),
        QByteArray("Stumpticker/") + BuildConfig::version);
}

// The same flow is checked for each validator. "first" comes with the first 200, "second" with the
// changed body, and "condition" is the request header that must echo them.
void TestServedFeeds::conditionalRequests_data()
{
    QTest::addColumn<QByteArray>("validator");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("condition");

    QTest::newRow("ETag") << QByteArray("ETag") << QByteArray("\"v1\"") << QByteArray("W/\"v2\"")
                          << QByteArray("If-None-Match");
    QTest::newRow("Last-Modified")
        << QByteArray("Last-Modified") << QByteArray("Sun, 13 Dec 2026 10:00:00 GMT")
        << QByteArray("Sun, 13 Dec 2026 10:05:00 GMT") << QByteArray("If-Modified-Since");
}

void TestServedFeeds::conditionalRequests()
{
    QFETCH(QByteArray, validator);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, condition);

    // The kept body is read in the charset that its 200 named.
    const auto serve = [&](FeedWindow &w, const QByteArray &body, const QByteArray &value) {
        TestResponse response;
        response.body = body;
        response.headers
            = { { "Content-Type", "text/xml; charset=windows-1252" }, { validator, value } };
        response.answersConditions = true;
        w.server.setResponse(feedPath, response);
    };
    FeedWindow w;
    serve(w, testData("served/windows-1252-undeclared.xml"), first);
    QVERIFY(runLoad(w.program, &App::Program::onStartupTimer));
    // The first load has no kept validator, so it sends no condition.
    QCOMPARE(w.server.requestHeader(feedPath, condition), QByteArray());
    // The user picks the second match.
    w.form.controls().matchList->setListIndex(1);
    w.form.onMatchClicked();
    const Shown before = Shown::of(w.form);
    QCOMPARE(before.rows.size(), 2);
    QCOMPARE(before.selected, 1);
    QVERIFY(before.details.startsWith(QStringLiteral("MATCH : CURAÇAO V ARUBA")));

    // Unchanged: a 304, and the window shows what the same body shows again.
    QVERIFY(runLoad(w.program, &App::Program::onRefreshTimer));
    QCOMPARE(w.server.requestHeader(feedPath, condition), first);
    QCOMPARE(w.server.requestHeader(feedPath, "Accept"), acceptHeader);
    QVERIFY(w.server.requestHeader(feedPath, "Accept-Encoding").contains("gzip"));
    QCOMPARE(w.server.statuses(feedPath), (QList<int> { 200, 304 }));
    QCOMPARE(Shown::of(w.form), before);

    // Changed: the condition no longer holds, and the new feed shows.
    serve(w, testData("three.xml"), second);
    QVERIFY(runLoad(w.program, &App::Program::onRefreshTimer));
    QCOMPARE(w.server.requestHeader(feedPath, condition), first);
    QVERIFY(runLoad(w.program, &App::Program::onRefreshTimer));
    QCOMPARE(w.server.requestHeader(feedPath, condition), second);
    QCOMPARE(w.server.statuses(feedPath), (QList<int> { 200, 304, 200, 304 }));
    const Shown after = Shown::of(w.form);
    QCOMPARE(after.count, "3 Matches");
    // Curaçao v Aruba is not in three.xml, so the selection falls back to row number 1, which
    // there is England v Pakistan.
    QCOMPARE(after.selected, 1);
    QCOMPARE(after.details,
        "MATCH : ENGLAND V PAKISTAN \r\n\r\n England 201/4 (38.2 ov) v Pakistan 287/9");
}

// As in the other suite, the moc include that follows is needed because the Q_OBJECT class is
// declared in this source file.
STUMPTICKER_TEST_MAIN(TestServedFeeds)
#include "tst_servedfeeds.moc"
