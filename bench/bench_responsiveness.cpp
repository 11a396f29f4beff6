// Responsiveness: how late a 10 ms repeating timer on the window's thread comes while a
// download trickles in for ten seconds and the load then completes or fails.

#include "app/application.h"
#include "app/program.h"
#include "feed/feedshape.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "benchsupport.h"
#include "feedserver.h"
#include "httptestserver.h"
#include "testdata.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

using namespace Bench;

namespace {

constexpr int probeIntervalMs = 10;
constexpr double goalMs = 20;

// A 10 ms timer that notes how much later than due each of its ticks comes.
class LatenessProbe : public QObject
{
public:
    LatenessProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(probeIntervalMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double now = monotonicMs();
            const double waited = runQueueWaitOfThisThreadMs();
            const double ran = threadCpuMs();
            if (m_last >= 0) {
                m_lateness.push_back(now - m_last - probeIntervalMs);
                // Other programs on the machine can hold the processor; what is left once
                // that wait is taken out is the delay that our own thread caused.
                m_ownLateness.push_back(std::max(0.0, m_lateness.back() - (waited - m_lastWaited)));
                if (m_lateness.back() > m_worst) {
                    m_worst = m_lateness.back();
                    m_worstAt = m_last - m_started;
                    m_worstRan = ran - m_lastRan;
                }
            }
            m_last = now;
            m_lastWaited = waited;
            m_lastRan = ran;
        });
    }
    void start()
    {
        m_lateness.clear();
        m_ownLateness.clear();
        m_last = -1;
        m_worst = -1;
        m_started = monotonicMs();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    const std::vector<double> &lateness() const { return m_lateness; }
    const std::vector<double> &ownLateness() const { return m_ownLateness; }
    // When the latest tick began its wait, in ms from the start.
    double worstAt() const { return m_worstAt; }
    // How long the thread ran on a processor during the longest delay.
    double worstRan() const { return m_worstRan; }

private:
    QTimer m_timer;
    double m_started = 0;
    double m_last = -1;
    double m_lastWaited = 0;
    double m_lastRan = 0;
    double m_worstRan = 0;
    double m_worst = -1;
    double m_worstAt = 0;
    std::vector<double> m_lateness;
    std::vector<double> m_ownLateness;
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

struct Outcome
{
    double seconds = 0;
    double worst = 0;
    double worstAt = 0;
    double worstRan = 0;
    double worstOwn = 0;
    double p99 = 0;
    QString banner;
    int rows = 0;
};

// Runs loads of the window against the server, with the probe ticking throughout; the first
// load is the start-up one, the rest are refreshes.
Outcome run(const QUrl &feed, const Net::FetchLimits &limits, int loads)
{
    App::Program program(feed, QUrl(QStringLiteral("http://127.0.0.1:1/")), limits);
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    QCoreApplication::processEvents();
    LatenessProbe probe;
    const double t0 = monotonicMs();
    probe.start();
    for (int load = 0; load < loads; ++load) {
        const auto handler
            = load == 0 ? &App::Program::onStartupTimer : &App::Program::onRefreshTimer;
        if (!runUntil(
                &form, &Ui::ScoreWindow::loadFinished, [&] { (program.*handler)(); }, 60'000))
            qFatal("a load did not end");
    }
    // The paint and layout that the load left behind fall due here.
    const double settleUntil = monotonicMs() + 200;
    waitUntil([&] { return monotonicMs() > settleUntil; }, 1000);
    probe.stop();
    return { (monotonicMs() - t0) / 1000, maximum(probe.lateness()), probe.worstAt() / 1000,
        probe.worstRan(), maximum(probe.ownLateness()), percentile(probe.lateness(), 0.99),
        form.controls().progressLine->caption(), form.controls().matchList->listCount() };
}

void print(const QString &name, const Outcome &outcome, bool judged, bool shouldSucceed)
{
    const bool succeeded = outcome.banner == Texts::doneBanner;
    heading(QStringLiteral("%1: %2 s, banner \"%3\", %4 rows")
                .arg(name)
                .arg(outcome.seconds, 0, 'f', 1)
                .arg(outcome.banner.trimmed())
                .arg(outcome.rows));
    report(QStringLiteral("longest delay of the 10 ms timer"), outcome.worst, "ms",
        judged ? QStringLiteral("< %1 ms").arg(goalMs) : QString(),
        judged ? verdict(outcome.worst < goalMs) : Verdict::None);
    report(
        QStringLiteral("  ...which began at (s from the download's start)"), outcome.worstAt, "s");
    report(QStringLiteral("  ...during which the thread ran for"), outcome.worstRan, "ms");
    report(QStringLiteral("longest delay, less waits for a processor"), outcome.worstOwn, "ms",
        judged ? QStringLiteral("< %1 ms").arg(goalMs) : QString(),
        judged ? verdict(outcome.worstOwn < goalMs) : Verdict::None);
    report(QStringLiteral("99th percentile delay"), outcome.p99, "ms");
    if (succeeded != shouldSucceed)
        std::printf("  (this load was meant to %s but did not: the case is void)\n",
            shouldSucceed ? "succeed" : "fail");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    App::configure(application);
    HttpTestServer server;

    // Twenty-four matches, a byte every 2 ms: about ten seconds.
    TestResponse trickle;
    trickle.body = feedWithItems(24);
    trickle.headers = { { "Content-Type", "application/rss+xml" } };
    trickle.delivery = TestResponse::Delivery::Trickle;
    trickle.trickleIntervalMs = 2;
    server.setResponse(feedPath, trickle);
    print(QStringLiteral("Trickled download that completes (24 items)"),
        run(server.url(feedPath), {}, 1), true, true);

    // A longer one, given ten seconds: the load fails at its time limit.
    trickle.body = feedWithItems(40);
    server.setResponse(feedPath, trickle);
    Net::FetchLimits tenSeconds;
    tenSeconds.timeoutMs = 10'000;
    print(QStringLiteral("Trickled download (40 items) that times out after 10 s"),
        run(server.url(feedPath), tenSeconds, 1), true, false);

    // Whole feeds at once, for comparison, from a server on a thread of its own so that
    // only the window's side of the work falls on its thread.
    FeedServer wholeFeeds;
    wholeFeeds.setBody(feedWithItems(1000));
    print(QStringLiteral("Ten loads of 1,000 items"), run(wholeFeeds.url(), {}, 10), true, true);
    wholeFeeds.setBody(feedWithItems(Feed::maxRows));
    print(QStringLiteral("Three loads of 32,767 items (no goal: the longest list)"),
        run(wholeFeeds.url(), {}, 3), false, true);
    return 0;
}
