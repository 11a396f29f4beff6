// Why a load failed, as the window says it on stderr: one line a reason, the address first,
// when the reason first appears and again only when it changes; and every load with
// --verbose's rules. The loads are the window's own, through the real fetch, against servers
// on 127.0.0.1; the lines are caught on their way to stderr.

#include "app/program.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "ui/scorewindow.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"
#include "tlstestserver.h"

#include <QLoggingCategory>
#include <QTcpServer>
#include <QTest>

namespace {

// Well-formed, and no kind of feed.
const QByteArray catalog = "<?xml version=\"1.0\"?><catalog><book>A v B - x</book></catalog>";

struct LogLine
{
    QString category;
    QtMsgType type;
    QString message;
};

QList<LogLine> &logged()
{
    static QList<LogLine> lines;
    return lines;
}

QtMessageHandler &passedOn()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Keeps the program's own lines; the rest go on to stderr as usual.
void catchOurs(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArrayView(context.category).startsWith("stumpticker."))
        logged().append({ QString::fromLatin1(context.category), type, message });
    else
        passedOn()(type, context, message);
}

QList<LogLine> warnings()
{
    QList<LogLine> found;
    for (const LogLine &line : logged()) {
        if (line.type == QtWarningMsg)
            found.append(line);
    }
    return found;
}

// The lines that one load of the window said.
QList<LogLine> linesOf(App::Program &program, void (App::Program::*handler)())
{
    logged().clear();
    if (!runLoad(program, handler, 20'000))
        qFatal("a load did not end");
    return warnings();
}

} // namespace

class TestFailureLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachReasonOnce_data();
    void eachReasonOnce();
    void aChangedReasonIsSaidAgain();
    void verboseRulesShowEveryLoad();
    void noPasswordIsLogged_data();
    void noPasswordIsLogged();
};

void TestFailureLog::initTestCase()
{
    passedOn() = qInstallMessageHandler(catchOurs);
}

void TestFailureLog::cleanupTestCase()
{
    qInstallMessageHandler(passedOn());
}

void TestFailureLog::eachReasonOnce_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("reason"); // a part of the line after the address

    QTest::newRow("connection refused") << "refused"
                                        << "stumpticker.net"
                                        << "Connection refused";
    QTest::newRow("404") << "404"
                         << "stumpticker.net"
                         << "HTTP 404 Not Found";
    QTest::newRow("500") << "500"
                         << "stumpticker.net"
                         << "HTTP 500 Internal Server Error";
    QTest::newRow("TLS: self-signed certificate") << "tls"
                                                  << "stumpticker.net"
                                                  << "self-signed";
    QTest::newRow("size cap") << "size"
                              << "stumpticker.net"
                              << "body larger than the size cap of 4096 bytes";
    QTest::newRow("time bound") << "time"
                                << "stumpticker.net"
                                << "no complete answer within 400 ms";
    // The parser's own words, whatever they are, follow the address.
    QTest::newRow("parse error") << "not-well-formed.xml"
                                 << "stumpticker.feed"
                                 << "";
    QTest::newRow("another root") << "catalog"
                                  << "stumpticker.feed"
                                  << "not a feed: root element <catalog>";
    QTest::newRow("body its declared encoding cannot decode") << "undecodable"
                                                              << "stumpticker.feed"
                                                              << "";
}

void TestFailureLog::eachReasonOnce()
{
    QFETCH(QString, failure);
    QFETCH(QString, category);
    QFETCH(QString, reason);

    HttpTestServer server;
    TlsTestServer tls;
    QTcpServer closed;
    QUrl address = server.url(feedPath);
    Net::FetchLimits limits;
    if (failure == "refused") {
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        address.setPort(closed.serverPort());
        closed.close();
    } else if (failure == "404") {
        server.serve("/elsewhere", testData("three.xml"));
    } else if (failure == "500") {
        server.serve(feedPath, "oops", 500, "text/plain");
    } else if (failure == "tls") {
        if (!tls.unavailableReason().isEmpty())
            QSKIP(qPrintable(tls.unavailableReason()));
        tls.serve(feedPath, testData("three.xml"));
        address = tls.url(feedPath);
    } else if (failure == "size") {
        limits.maxBodyBytes = 4096;
        server.serve(feedPath, feedWithItems(100));
    } else if (failure == "time") {
        limits.timeoutMs = 400;
        server.setResponse(feedPath, TestResponse::trickling(testData("three.xml"), 100));
    } else if (failure == "undecodable") {
        server.serve(feedPath,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><item><title>Caf\xE0 -\xE0-"
            "</title></item></channel></rss>");
    } else if (failure == "catalog") {
        server.serve(feedPath, catalog);
    } else {
        server.serve(feedPath, testData(failure));
    }

    App::Program program(address, QUrl("http://127.0.0.1:1/publisher"), limits);
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    const QList<LogLine> first = linesOf(program, &App::Program::onStartupTimer);
    QCOMPARE(form.controls().progressLine->caption(), Texts::unavailableBanner);
    QCOMPARE(first.size(), 1);
    const LogLine &line = first.front();
    QCOMPARE(line.category, category);
    QVERIFY2(line.message.startsWith(address.toString() + ": "), qPrintable(line.message));
    QVERIFY2(line.message.contains(reason), qPrintable(line.message));
    QVERIFY(!line.message.contains(u'\n'));

    // The same failure again says nothing.
    QCOMPARE(linesOf(program, &App::Program::onRefreshTimer).size(), 0);
    QCOMPARE(linesOf(program, &App::Program::onRefreshTimer).size(), 0);
}

void TestFailureLog::aChangedReasonIsSaidAgain()
{
    HttpTestServer server;
    App::Program program(server.url(feedPath), QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    const auto said = [&](void (App::Program::*handler)()) {
        QStringList messages;
        for (const LogLine &line : linesOf(program, handler))
            messages.append(line.message.section(QStringLiteral(": "), 1));
        return messages;
    };

    QCOMPARE(said(&App::Program::onStartupTimer), QStringList { "HTTP 404 Not Found" });
    server.serve(feedPath, "oops", 500, "text/plain");
    QCOMPARE(said(&App::Program::onRefreshTimer), QStringList { "HTTP 500 Internal Server Error" });
    QCOMPARE(said(&App::Program::onRefreshTimer), QStringList());
    server.serve(feedPath, catalog);
    QCOMPARE(said(&App::Program::onRefreshTimer).size(), 1);
    // A load that lists the feed ends the reason: the next failure is said again.
    server.serve(feedPath, testData("three.xml"));
    QCOMPARE(said(&App::Program::onRefreshTimer), QStringList());
    server.serve(feedPath, "oops", 500, "text/plain");
    QCOMPARE(said(&App::Program::onRefreshTimer), QStringList { "HTTP 500 Internal Server Error" });
}

void TestFailureLog::verboseRulesShowEveryLoad()
{
    // What --verbose sets, and what QT_LOGGING_RULES can set as well.
    QLoggingCategory::setFilterRules(QStringLiteral("stumpticker.*.info=true"));
    HttpTestServer server;
    TestResponse tagged;
    tagged.body = testData("three.xml");
    tagged.headers = { { "Content-Type", "application/rss+xml" }, { "ETag", "\"v1\"" } };
    tagged.answersConditions = true;
    server.setResponse(feedPath, tagged);
    App::Program program(server.url(feedPath), QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    const auto infoOf = [&](void (App::Program::*handler)()) {
        linesOf(program, handler);
        QStringList messages;
        for (const LogLine &line : logged()) {
            if (line.type == QtInfoMsg && line.category == "stumpticker.net")
                messages.append(line.message);
        }
        return messages;
    };
    const QString address = server.url(feedPath).toString();
    const qsizetype size = testData("three.xml").size();

    const QStringList full = infoOf(&App::Program::onStartupTimer);
    QCOMPARE(full.size(), 1);
    QVERIFY2(
        full.front().startsWith(address + QStringLiteral(": HTTP 200, %1 bytes in ").arg(size)),
        qPrintable(full.front()));
    QVERIFY(full.front().endsWith(" ms"));

    const QStringList notModified = infoOf(&App::Program::onRefreshTimer);
    QCOMPARE(notModified.size(), 1);
    QVERIFY2(notModified.front().startsWith(address + ": HTTP 304 Not Modified in "),
        qPrintable(notModified.front()));
    QVERIFY(notModified.front().endsWith(
        QStringLiteral("the kept body of %1 bytes is read again").arg(size)));

    server.serve(feedPath, "oops", 500, "text/plain");
    const QStringList failed = infoOf(&App::Program::onRefreshTimer);
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.front().contains(": failed after ")
            && failed.front().endsWith("ms: HTTP 500 Internal Server Error"),
        qPrintable(failed.front()));
    QLoggingCategory::setFilterRules(QString());
}

void TestFailureLog::noPasswordIsLogged_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("said"); // a part of one of the lines

    QTest::newRow("404") << "404"
                         << "HTTP 404 Not Found";
    QTest::newRow("not a feed") << "catalog"
                                << "not a feed: root element <catalog>";
    QTest::newRow("moved for good, then 500") << "moved"
                                              << "moved permanently to";
    QTest::newRow("redirect refused") << "refused redirect"
                                      << "refused";
    QTest::newRow("server asked to wait") << "429"
                                          << ": not asked: ";
}

void TestFailureLog::noPasswordIsLogged()
{
    QFETCH(QString, failure);
    QFETCH(QString, said);

    const QString password = QStringLiteral("s3cret-pw");
    const auto withCredentials = [&](QUrl url) {
        url.setUserName(QStringLiteral("scorer"));
        url.setPassword(password);
        return url;
    };
    HttpTestServer server;
    if (failure == "catalog") {
        server.serve(feedPath, catalog);
    } else if (failure == "moved") {
        server.redirect(feedPath, withCredentials(server.url("/moved.xml")), 301);
        server.serve("/moved.xml", "oops", 500, "text/plain");
    } else if (failure == "refused redirect") {
        server.redirect(feedPath, withCredentials(QUrl("ftp://127.0.0.1/feed.xml")));
    } else if (failure == "429") {
        TestResponse busy = TestResponse::whole("busy", 429);
        busy.headers = { { "Retry-After", "120" } };
        server.setResponse(feedPath, busy);
    }
    // Every line the program can say, --verbose's too.
    QLoggingCategory::setFilterRules(QStringLiteral("stumpticker.*.info=true"));
    App::Program program(
        withCredentials(server.url(feedPath)), QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    logged().clear();
    QVERIFY(runLoad(program, &App::Program::onStartupTimer, 20'000));
    // A refresh while the server asked to wait asks nothing, and says so.
    if (failure == "429")
        program.onRefreshTimer();
    QLoggingCategory::setFilterRules(QString());

    QStringList lines;
    for (const LogLine &line : logged())
        lines.append(line.message);
    const QString all = lines.join(u'\n');
    QVERIFY2(!all.contains(password), qPrintable(all));
    QVERIFY2(all.contains(said), qPrintable(all));
    QVERIFY2(all.contains(u"scorer@127.0.0.1"), qPrintable(all));
}

STUMPTICKER_TEST_MAIN(TestFailureLog)
#include "tst_failurelog.moc"
