/*
 * Soaks one score window with thousands of refreshes against a loopback server whose answer cycles
 * through good, failing and hostile feeds. Each refresh must end with the banner its turn calls
 * for. Resident memory is sampled once a tenth of the loads have run and again at the end, and the
 * growth between the two must stay under 2 MiB. Every load, the start-up one included, must reach
 * the server exactly once.
 */
#include "app/program.h"
#include "feed/feedshape.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "ui/scorewindow.h"

#include "httptestserver.h"
#include "processmemory.h"
#include "testdata.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using ProcessMemory::MiB;

namespace {

// One turn of the soak: what the server answers, and whether the window lists it.
struct Turn
{
    TestResponse response;
    bool listed;
};

// The cycle has 14 turns. The loop picks one by load % 14, so load 1 gets the 500 and turn 0 comes
// up at the start-up load and at every multiple of 14.
QList<Turn> turns()
{
    using Delivery = TestResponse::Delivery;
    const auto whole
        = [](const QByteArray &body, int status = 200, Delivery delivery = Delivery::Whole) {
              return TestResponse::whole(body, status, delivery);
          };
    // The server sends the status line and full Content-Length, then only the first half of the
    // body (rounded down) before closing.
    const TestResponse cutOff = whole(testData("three.xml"), 200, Delivery::CutOff);
    TestResponse gzip = whole(testData("three.xml.gz"));
    // The fixture is already compressed; this header, the response's only one, is what tells the
    // client to inflate it.
    gzip.headers = { { "Content-Encoding", "gzip" } };
    const TestResponse chunked = whole(testData("two-channels.xml"), 200, Delivery::Chunked);
    return {
        { whole(testData("three.xml")), true },
        { whole("oops", 500), false },
        { whole(testData("billion-laughs.xml")), false },
        { whole(testData("one.xml")), true },
        { cutOff, false },
        { whole(testData("hostile/external-entity-file.xml")), true },
        { whole(testData("not-well-formed.xml")), false },
        { gzip, true },
        { whole(testData("error-page.html"), 503), false },
        { whole(testData("odd-items.xml")), true },
        { whole(testData("quadratic-blowup.xml")), false },
        { chunked, true },
        { whole(testData("utf16le-bom.xml")), true },
        { whole({}, 404), false },
    };
}

} // namespace

// Thousands of loads in one window, good, failing and hostile in turn: resident memory must
// stay flat once the window has settled, and every load must tell the truth.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void manyLoadsKeepMemoryFlat();
};

void TestSoak::manyLoadsKeepMemoryFlat()
{
    // A non-numeric value reads as 0, which then fails the check below.
    const int loads = qEnvironmentVariableIsSet("STUMPTICKER_SOAK_LOADS")
        ? qEnvironmentVariableIntValue("STUMPTICKER_SOAK_LOADS")
        : 10'000;
    QVERIFY(loads >= 10);
    // With the default 10,000 loads, the baseline is taken after load 1,000 and the per-load time
    // averages the remaining 9,000. The minimum of 10 keeps settled at least 1 and the divisor in
    // the timing report above zero.
    const int settled = loads / 10;
    const QList<Turn> cycle = turns();

    HttpTestServer server;
    // Turn 0 must be in place before the program exists, because the start-up load asks for it.
    server.setResponse(feedPath, cycle.front().response);
    App::Program program(server.url(feedPath), QUrl("http://127.0.0.1:1/publisher"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    // The spy must exist before the start-up timer runs, or a load that finishes inside the
    // handler goes unseen.
    QSignalSpy finished(&form, &Ui::ScoreWindow::loadFinished);
    program.onStartupTimer();
    QVERIFY(finished.wait(10'000));

    QElapsedTimer clock;
    clock.start();
    qint64 settledBytes = 0;
    qint64 settledMs = 0;
    for (int load = 1; load <= loads; ++load) {
        const Turn &turn = cycle.at(load % cycle.size());
        server.setResponse(feedPath, turn.response);
        // Clearing first lets the check below tell a load that finished inside onRefreshTimer
        // (already recorded) from one still running; waiting on the first kind would block for a
        // second signal that never comes.
        finished.clear();
        program.onRefreshTimer();
        if (finished.isEmpty())
            QVERIFY2(finished.wait(10'000), qPrintable(QStringLiteral("load %1").arg(load)));
        const QString banner = form.controls().progressLine->caption();
        // Turns marked listed must say the done banner; every other turn, including hostile ones,
        // must say the unavailable banner.
        if (banner != (turn.listed ? Texts::doneBanner : Texts::unavailableBanner))
            QFAIL(qPrintable(QStringLiteral("load %1 says \"%2\"").arg(load).arg(banner)));
        if (load == settled) {
            settledBytes = ProcessMemory::residentBytes();
            settledMs = clock.elapsed();
        }
    }
    // Growth is measured only from the settled point, so caches and first-use allocations made
    // during the first tenth are not counted.
    const qint64 endBytes = ProcessMemory::residentBytes();
    const qint64 growth = endBytes - settledBytes;
    qInfo("%d loads in %lld ms (%.2f ms each); resident %.2f MiB at load %d, %.2f MiB at load %d: "
          "%+lld KiB",
        loads, clock.elapsed(), double(clock.elapsed() - settledMs) / (loads - settled),
        double(settledBytes) / MiB, settled, double(endBytes) / MiB, loads, growth / 1024);
    // The extra request is the start-up load; any retry or skipped request breaks the equality.
    QCOMPARE(server.requestCount(feedPath), loads + 1);
    // Sanitized builds are exempt from the memory bound; they still run every load and banner
    // check.
    if (!ProcessMemory::sanitized)
        QVERIFY2(growth < 2 * MiB, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
}

STUMPTICKER_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
