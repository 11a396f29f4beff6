// Idle: what a shown window costs over a minute of waiting between loads, after its first
// load. Only the refresh timer should wake it; the refreshes it starts are counted apart.

#include "app/application.h"
#include "app/program.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "benchsupport.h"
#include "feedserver.h"
#include "testdata.h"

#include <QApplication>
#include <QMetaEnum>

#include <cstdio>
#include <unistd.h>

using namespace Bench;

namespace {

constexpr int idleMs = 60'000;
constexpr double goalMs = 10;
constexpr int refreshIntervalMs = 30'000; // refreshTimer's interval
constexpr int repaintAllowanceMs = 100;

// Notes the processor time that each refresh takes, from its tick to its end, and what
// kinds of events the window's thread handled.
class RefreshMeter : public QObject
{
public:
    RefreshMeter(Ui::ScoreWindow &form, const FeedServer &server)
        : m_server(server)
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&form, &Ui::ScoreWindow::loadFinished, this, [this] {
            ++m_refreshes;
            // The repaint that the load asks for comes a few milliseconds later; it belongs
            // to the refresh too.
            QTimer::singleShot(repaintAllowanceMs, this, [this] {
                if (m_tickCpu >= 0)
                    m_refreshCpu += ownCpuMs() - m_tickCpu;
                m_tickCpu = -1;
            });
        });
    }

    double ownCpuMs() const { return processCpuMs() - m_server.cpuMs(); }
    double refreshCpuMs() const { return m_refreshCpu; }
    int refreshes() const { return m_refreshes; }
    const std::map<int, int> &events() const { return m_events; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++m_events[event->type()];
        if (event->type() == QEvent::Timer) {
            if (const auto *timer = qobject_cast<QTimer *>(watched);
                timer && timer->interval() == refreshIntervalMs)
                m_tickCpu = ownCpuMs();
        }
        return false;
    }

private:
    const FeedServer &m_server;
    double m_tickCpu = -1;
    double m_refreshCpu = 0;
    int m_refreshes = 0;
    std::map<int, int> m_events;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    App::configure(application);
    FeedServer server;
    server.setBody(feedWithItems(30));
    App::Program program(server.url(), QUrl(QStringLiteral("http://127.0.0.1:1/")));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    if (!runUntil(
            &form, &Ui::ScoreWindow::loadFinished, [&] { program.onStartupTimer(); }, 20'000)
        || form.controls().matchList->listCount() != 30)
        qFatal("the first load failed");
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // The loaded window as the user leaves it, then a minute of the program's own loop.
    RefreshMeter meter(form, server);
    const auto threadsBefore = threadUse();
    const long mainThread = gettid();
    const double cpuBefore = meter.ownCpuMs();
    const double wallBefore = monotonicMs();
    double cpu = 0;
    double wall = 0;
    std::map<long, ThreadUse> threadsAfter;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &application, [&] {
        cpu = meter.ownCpuMs() - cpuBefore;
        wall = monotonicMs() - wallBefore;
        threadsAfter = threadUse();
        QCoreApplication::instance()->removeEventFilter(&meter);
        // exit(), not quit(): the window stays as it is, nothing of closing it is counted.
        QCoreApplication::exit(0);
    });
    end.start(idleMs);
    application.exec();

    heading(QStringLiteral("Idle for %1 s with the window shown, after its first load")
                .arg(wall / 1000, 0, 'f', 1));
    report(QStringLiteral("process cpu, all of it (feed server left out)"), cpu, "ms");
    report(QStringLiteral("  refreshes by the 30 s timer in the minute"), meter.refreshes(), "");
    report(QStringLiteral("  cpu of those refreshes (tick to their repaint)"), meter.refreshCpuMs(),
        "ms");
    const double idle = cpu - meter.refreshCpuMs();
    report(QStringLiteral("cpu while waiting between loads"), idle, "ms",
        QStringLiteral("< %1 ms").arg(goalMs), verdict(idle < goalMs));

    std::printf("  threads (cpu ms, wake-ups) over the minute, reading /proc included:\n");
    for (const auto &[tid, after] : threadsAfter) {
        const auto before = threadsBefore.find(tid);
        const double cpuUsed
            = after.cpuMs - (before == threadsBefore.end() ? 0 : before->second.cpuMs);
        const long runs = after.runs - (before == threadsBefore.end() ? 0 : before->second.runs);
        std::printf("    %-20s %8.3f ms %6ld wake-ups%s\n", qPrintable(after.name), cpuUsed, runs,
            tid == mainThread ? "  (window thread)" : "");
    }
    std::printf("  events the window thread handled:");
    const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
    for (const auto &[type, count] : meter.events()) {
        const char *name = types.valueToKey(type);
        std::printf(" %s %d,", name ? name : qPrintable(QString::number(type)), count);
    }
    std::printf("\n");
    return 0;
}
