// What the window does when the feed's server asks something of it: wait (429 and 503 with
// Retry-After), go elsewhere for good (301, 308) or for now (302, 303, 307), stop (410); and
// that it loads at once when the machine wakes from suspend. The timers' handlers are called
// directly, on a clock of the test's own, so an hour of polling takes a moment.

#include "app/program.h"
#include "desktop/sleepwatcher.h"
#include "feed/loadgate.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 08:50 UTC, 14:20 in the suite's time zone (Asia/Kolkata, set by CMake), on a whole minute.
const QDateTime startTime(QDate(2026, 12, 13), QTime(8, 50), Qt::UTC);

// A shown window whose feed a loopback server serves, both on one clock that only the test
// moves.
struct Window
{
    QDateTime now = startTime;
    // How long after a refresh tick its answer reaches the window, by the window's clock; the
    // server's clock times the request at the tick.
    int answerLateMs = 0;
    bool answering = false;
    HttpTestServer server;
    App::Program program;
    Ui::ScoreWindow &form = program.window();
    const Ui::WindowControls &c = form.controls();

    explicit Window(const QString &path = feedPath)
        : program(server.url(path), QUrl("http://127.0.0.1:1/publisher"))
    {
        program.setClock([this] { return answering ? now.addMSecs(answerLateMs) : now; });
        server.setClock([this] { return now; });
        form.loadAndShow();
    }

    bool startupLoad() { return runLoad(program, &App::Program::onStartupTimer); }
    // A refresh tick seconds on; true when it started a load, which has ended then.
    bool tickAfter(int seconds)
    {
        now = now.addSecs(seconds);
        QSignalSpy finished(&form, &Ui::ScoreWindow::loadFinished);
        program.onRefreshTimer();
        if (!form.isLoading())
            return finished.count() > 0;
        answering = true;
        const bool ended = finished.wait(10'000);
        answering = false;
        return ended;
    }
};

TestResponse answer(int status, const QByteArray &retryAfter)
{
    TestResponse response;
    response.status = status;
    response.body = "busy";
    response.headers = { { "Content-Type", "text/plain" } };
    if (!retryAfter.isNull())
        response.headers.append({ "Retry-After", retryAfter });
    return response;
}

QByteArray imfDate(const QDateTime &when)
{
    return QLocale::c()
        .toString(when, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

} // namespace

class TestPolling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void retryAfter_data();
    void retryAfter();
    void waitIsKeptForTheServerAcrossAddresses();
    void permanentMovesHoldForTheRun_data();
    void permanentMovesHoldForTheRun();
    void temporaryRedirectsAreFollowedEachTime_data();
    void temporaryRedirectsAreFollowedEachTime();
    void goneFeedIsNotAskedUntilANewAddress();
    void progressLinesFitTheirLine();
    void wakingFromSleepLoadsAtOnce();

private:
    QTemporaryDir m_busFolder;
    QProcess m_systemBus;
    QString m_systemBusAddress;
};

void TestPolling::initTestCase()
{
    // A system bus of the suite's own, which the windows reach through
    // DBUS_SYSTEM_BUS_ADDRESS as they would the machine's, before any window is made.
    QVERIFY(m_busFolder.isValid());
    QFile configuration(m_busFolder.filePath(QStringLiteral("system-bus.conf")));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    configuration.write(testData(QStringLiteral("private-system-bus.conf")));
    configuration.close();
    m_systemBus.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--nofork"), QStringLiteral("--print-address"),
            QStringLiteral("--config-file=") + configuration.fileName() });
    if (!m_systemBus.waitForStarted(10'000))
        QSKIP("no dbus-daemon");
    QTRY_VERIFY_WITH_TIMEOUT(m_systemBus.canReadLine(), 10'000);
    m_systemBusAddress = QString::fromLatin1(m_systemBus.readLine().trimmed());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_systemBusAddress.toLatin1());
}

void TestPolling::cleanupTestCase()
{
    m_systemBus.terminate();
    m_systemBus.waitForFinished(5000);
}

void TestPolling::retryAfter_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("retryAfter"); // null: no header
    QTest::addColumn<int>("wait"); // seconds from the answer to the next request
    QTest::addColumn<QString>("nextTry"); // in the progress line; empty: the usual failure
    QTest::addColumn<int>("lateMs"); // the answers' arrival after their ticks

    const QDateTime in5Minutes = startTime.addSecs(300);
    QTest::newRow("429, seconds") << 429 << QByteArray("120") << 120 << "14:22" << 0;
    QTest::newRow("503, seconds") << 503 << QByteArray("120") << 120 << "14:22" << 0;
    QTest::newRow("429, date") << 429 << imfDate(in5Minutes) << 300 << "14:25" << 0;
    QTest::newRow("503, date") << 503 << imfDate(in5Minutes) << 300 << "14:25" << 0;
    QTest::newRow("503, RFC 850 date")
        << 503 << QByteArray("Sunday, 13-Dec-26 08:55:00 GMT") << 300 << "14:25" << 0;
    QTest::newRow("503, asctime date")
        << 503 << QByteArray("Sun Dec 13 08:55:00 2026") << 300 << "14:25" << 0;
    QTest::newRow("429, too small") << 429 << QByteArray("5") << 30 << "14:20" << 0;
    QTest::newRow("503, zero") << 503 << QByteArray("0") << 30 << "14:20" << 0;
    QTest::newRow("503, date gone by")
        << 503 << imfDate(startTime.addSecs(-600)) << 30 << "14:20" << 0;
    QTest::newRow("429, too large") << 429 << QByteArray("86400") << 3600 << "15:20" << 0;
    QTest::newRow("503, far too large")
        << 503 << QByteArray("99999999999999999999999") << 3600 << "15:20" << 0;
    QTest::newRow("503, date too far")
        << 503 << imfDate(startTime.addDays(2)) << 3600 << "15:20" << 0;
    QTest::newRow("503, malformed") << 503 << QByteArray("soon") << 30 << "" << 0;
    QTest::newRow("429, negative") << 429 << QByteArray("-60") << 30 << "" << 0;
    QTest::newRow("503, seconds and more") << 503 << QByteArray("120 s") << 30 << "" << 0;
    QTest::newRow("429, no header") << 429 << QByteArray() << 30 << "" << 0;
    QTest::newRow("503, no header") << 503 << QByteArray() << 30 << "" << 0;
    QTest::newRow("500 with Retry-After") << 500 << QByteArray("120") << 30 << "" << 0;
    // The refresh ticks keep their grid while a wait counts from the answer's arrival, a
    // moment after its tick: a wait that ends within a second after a tick lets that tick load.
    QTest::newRow("429, too small, answered late")
        << 429 << QByteArray("5") << 30 << "14:20" << 400;
    QTest::newRow("429, a tick's wait, answered late")
        << 429 << QByteArray("30") << 30 << "14:20" << 400;
    QTest::newRow("503, a tick's wait, answered just under a second late")
        << 503 << QByteArray("30") << 30 << "14:20" << 999;
    QTest::newRow("503, seconds, answered late")
        << 503 << QByteArray("120") << 120 << "14:22" << 700;
    QTest::newRow("429, a tick's wait, answered a second late")
        << 429 << QByteArray("30") << 60 << "14:20" << 1000;
    QTest::newRow("429, a second past a tick's wait")
        << 429 << QByteArray("31") << 60 << "14:20" << 0;
}

void TestPolling::retryAfter()
{
    QFETCH(int, status);
    QFETCH(QByteArray, retryAfter);
    QFETCH(int, wait);
    QFETCH(QString, nextTry);
    QFETCH(int, lateMs);
    const QString banner
        = nextTry.isEmpty() ? Texts::unavailableBanner : Texts::feedBusyBanner(nextTry);

    Window w;
    w.now = startTime.addSecs(-30);
    w.server.serve(feedPath, testData("three.xml"));
    QVERIFY(w.startupLoad());
    const QString details = w.c.scoreDetails->caption();

    w.server.setResponse(feedPath, answer(status, retryAfter));
    w.answerLateMs = lateMs;
    QVERIFY(w.tickAfter(30));
    QCOMPARE(w.c.progressLine->caption(), banner);
    // As after any failed load: the list emptied, the last details kept.
    QCOMPARE(w.c.matchList->listCount(), 0);
    QCOMPARE(w.c.matchCount->caption(), "");
    QCOMPARE(w.c.scoreDetails->caption(), details);
    QVERIFY(w.c.matchList->isEnabled());

    w.server.serve(feedPath, testData("one.xml"));
    int waited = 0;
    while (!w.tickAfter(30)) {
        waited += 30;
        QVERIFY2(waited < 2 * 3600, "no further request at all");
        // Meanwhile neither the refresh nor a load the user asks for asks the server.
        QCOMPARE(w.c.progressLine->caption(), banner);
        w.program.feed().refresh();
        QVERIFY(!w.form.isLoading());
        QCOMPARE(w.c.progressLine->caption(), banner);
        QCOMPARE(w.c.scoreDetails->caption(), details);
        QCOMPARE(w.server.requestCount(feedPath), 2);
    }
    const QList<QDateTime> times = w.server.requestTimes(feedPath);
    QCOMPARE(times.size(), 3);
    QCOMPARE(times.at(1), startTime);
    QCOMPARE(times.at(2), startTime.addSecs(wait));
    QCOMPARE(w.c.progressLine->caption(), Texts::doneBanner);
    QCOMPARE(w.c.matchCount->caption(), "1 Match");
}

void TestPolling::waitIsKeptForTheServerAcrossAddresses()
{
    // The wait is the server's: another address on it waits too, another server does not.
    Window w;
    w.server.setResponse(feedPath, answer(503, "600"));
    w.server.serve("/other", testData("one.xml"));
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.progressLine->caption(), Texts::feedBusyBanner("14:30"));

    w.program.choices().setFeed(w.server.url("/other"));
    QVERIFY(!w.form.isLoading());
    QCOMPARE(w.server.requestCount("/other"), 0);
    QCOMPARE(w.c.progressLine->caption(), Texts::feedBusyBanner("14:30"));

    HttpTestServer elsewhere;
    elsewhere.serve(feedPath, testData("one.xml"));
    QSignalSpy finished(&w.form, &Ui::ScoreWindow::loadFinished);
    w.program.choices().setFeed(elsewhere.url(feedPath));
    QVERIFY(finished.wait(10'000));
    QCOMPARE(elsewhere.requestCount(feedPath), 1);
    QCOMPARE(w.c.matchCount->caption(), "1 Match");
}

void TestPolling::permanentMovesHoldForTheRun_data()
{
    QTest::addColumn<QList<int>>("chain"); // the statuses from the feed's address on
    QTest::addColumn<QList<int>>("requests"); // at each address of the chain after 4 polls

    // /hop0 answers the first status towards /hop1, and so on; the last serves the feed.
    QTest::newRow("301") << QList<int> { 301 } << QList<int> { 1, 4 };
    QTest::newRow("308") << QList<int> { 308 } << QList<int> { 1, 4 };
    QTest::newRow("301 to a 301") << QList<int> { 301, 301 } << QList<int> { 1, 1, 4 };
    QTest::newRow("302 to a 301") << QList<int> { 302, 301 } << QList<int> { 4, 1, 4 };
    QTest::newRow("301 to a 307") << QList<int> { 301, 307 } << QList<int> { 1, 4, 4 };
}

void TestPolling::permanentMovesHoldForTheRun()
{
    QFETCH(QList<int>, chain);
    QFETCH(QList<int>, requests);
    const auto hop = [](qsizetype k) { return QStringLiteral("/hop%1").arg(k); };

    Window w(hop(0));
    for (qsizetype k = 0; k < chain.size(); ++k)
        w.server.redirect(hop(k), w.server.url(hop(k + 1)), chain.at(k));
    w.server.serve(hop(chain.size()), testData("three.xml"));
    QVERIFY(w.startupLoad());
    for (int poll = 1; poll < 4; ++poll) {
        QVERIFY(w.tickAfter(30));
        QCOMPARE(w.c.progressLine->caption(), Texts::doneBanner);
        QCOMPARE(w.c.matchCount->caption(), "3 Matches");
    }
    QList<int> counted;
    for (qsizetype k = 0; k <= chain.size(); ++k)
        counted.append(w.server.requestCount(hop(k)));
    QCOMPARE(counted, requests);
}

void TestPolling::temporaryRedirectsAreFollowedEachTime_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("302") << 302;
    QTest::newRow("303") << 303;
    QTest::newRow("307") << 307;
}

void TestPolling::temporaryRedirectsAreFollowedEachTime()
{
    QFETCH(int, status);
    Window w(QStringLiteral("/old"));
    w.server.redirect("/old", w.server.url("/new"), status);
    w.server.serve("/new", testData("three.xml"));
    QVERIFY(w.startupLoad());
    QVERIFY(w.tickAfter(30));
    QVERIFY(w.tickAfter(30));
    QCOMPARE(w.server.requestCount("/old"), 3);
    QCOMPARE(w.server.requestCount("/new"), 3);
    QCOMPARE(w.c.matchCount->caption(), "3 Matches");
}

void TestPolling::goneFeedIsNotAskedUntilANewAddress()
{
    Window w;
    w.server.serve(feedPath, testData("three.xml"));
    QVERIFY(w.startupLoad());
    const QString details = w.c.scoreDetails->caption();

    w.server.serve(feedPath, "gone", 410, "text/plain");
    QVERIFY(w.tickAfter(30));
    QCOMPARE(w.c.progressLine->caption(), Texts::feedGoneBanner);
    QCOMPARE(w.c.scoreDetails->caption(), details);
    QCOMPARE(w.c.matchList->listCount(), 0);

    // Hours of refresh ticks and loads asked for by hand ask nothing of it.
    w.server.serve(feedPath, testData("one.xml"));
    for (int tick = 0; tick < 240; ++tick) {
        QVERIFY(!w.tickAfter(30));
        w.program.feed().refresh();
        QVERIFY(!w.form.isLoading());
    }
    QCOMPARE(w.server.requestCount(feedPath), 2);
    QCOMPARE(w.c.progressLine->caption(), Texts::feedGoneBanner);
    QCOMPARE(w.c.scoreDetails->caption(), details);

    // A new address is asked at once and polled from then on.
    w.server.serve("/elsewhere", testData("twins.xml"));
    QSignalSpy finished(&w.form, &Ui::ScoreWindow::loadFinished);
    w.program.choices().setFeed(w.server.url("/elsewhere"));
    QVERIFY(finished.wait(10'000));
    QCOMPARE(w.c.progressLine->caption(), Texts::doneBanner);
    QVERIFY(w.tickAfter(30));
    QCOMPARE(w.server.requestCount("/elsewhere"), 2);

    // And so is the old one given again, now that it serves a feed.
    w.program.choices().setFeed(w.server.url(feedPath));
    QVERIFY(finished.wait(10'000));
    QCOMPARE(w.server.requestCount(feedPath), 3);
    QCOMPARE(w.c.matchCount->caption(), "1 Match");
}

void TestPolling::progressLinesFitTheirLine()
{
    Window w;
    const auto fits = [&](const QString &text) {
        return w.c.progressLine->fontMetrics().horizontalAdvance(text)
            <= w.c.progressLine->contentsRect().width();
    };
    QVERIFY(fits(Texts::feedGoneBanner));
    // The widest time the usual short forms give.
    QVERIFY(fits(Texts::feedBusyBanner(QStringLiteral("12:48 PM"))));
    QVERIFY(fits(Texts::feedBusyBanner(QStringLiteral("23:48"))));

    // The time as the user's locale writes it, to the minute.
    const QDateTime when(QDate(2026, 12, 13), QTime(17, 7, 42), Qt::UTC);
    QCOMPARE(Feed::localTimeText(when), "22:37");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString american = Feed::localTimeText(when);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(american, "10:37 PM");
}

void TestPolling::wakingFromSleepLoadsAtOnce()
{
    if (m_systemBusAddress.isEmpty())
        QSKIP("no private system bus");
    // This connection plays logind: it owns logind's name and sends from its object.
    QDBusConnection logind
        = QDBusConnection::connectToBus(m_systemBusAddress, QStringLiteral("logind"));
    QVERIFY(logind.isConnected());
    QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    const auto prepareForSleep = [&](bool sleeping) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        return logind.send(signal);
    };

    {
        Window w;
        w.server.serve(feedPath, testData("three.xml"));
        QVERIFY(w.startupLoad());
        QTRY_VERIFY(w.program.sleepWatcher().isWatching());

        // Going to sleep asks nothing.
        QVERIFY(prepareForSleep(true));
        QTest::qWait(300); // proves no request goes out
        QCOMPARE(w.server.requestCount(feedPath), 1);

        // Waking loads at once, with no tick of the refresh timer.
        w.server.serve(feedPath, testData("one.xml"));
        QSignalSpy finished(&w.form, &Ui::ScoreWindow::loadFinished);
        QVERIFY(prepareForSleep(false));
        QVERIFY(finished.wait(5000));
        QCOMPARE(w.server.requestCount(feedPath), 2);
        QCOMPARE(w.c.matchCount->caption(), "1 Match");
    }

    // The same signal from anyone but logind changes nothing.
    QDBusConnection stranger
        = QDBusConnection::connectToBus(m_systemBusAddress, QStringLiteral("stranger"));
    Window w;
    w.server.serve(feedPath, testData("three.xml"));
    QVERIFY(w.startupLoad());
    QTRY_VERIFY(w.program.sleepWatcher().isWatching());
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
    signal << false;
    QVERIFY(stranger.send(signal));
    QTest::qWait(300); // proves no request goes out
    QCOMPARE(w.server.requestCount(feedPath), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
}

STUMPTICKER_TEST_MAIN(TestPolling)
#include "tst_polling.moc"
