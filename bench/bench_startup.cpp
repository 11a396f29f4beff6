// Start-up: from process start to the window's first paint, and to the end of the first load
// from a feed that answers at once. Run without arguments it serves the feed and starts
// itself again and again as a fresh process; each child runs the program's own main(), with
// clocks around it, and reports its times on one line. Then the same to the first paint
// without a session bus, and on a session bus that takes connections and answers nothing.

#include "addresses.h"
#include "app/application.h"
#include "app/program.h"
#include "app/settings.h"
#include "desktop/scorenotices.h"
#include "desktop/sessionbus.h"
#include "desktop/singleinstance.h"
#include "ui/scorewindow.h"

#include "benchsupport.h"
#include "feedserver.h"
#include "testdata.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>

using namespace Bench;

namespace {

constexpr int childRuns = 9;
constexpr int startupDelayMs = 1000; // startupTimer's interval

// Times of a child's milestones on the boot-time clock.
struct Milestones
{
    double start = -1; // from /proc/self/stat
    double main = -1;
    double settled = -1;
    double application = -1;
    double configured = -1;
    double claimed = -1;
    double constructed = -1;
    double shown = -1;
    double paint = -1;
    double paintCpu = -1; // processor time of the whole process until the first paint
    double paintWait = -1; // time the window thread waited for a processor until then
    double paintFaults = -1; // page faults that read from disk until then
    double tick = -1;
    double loaded = -1;
};

// Sees the window's first paint and the start-up timer's first tick without touching how
// either is handled.
class StartupProbe : public QObject
{
public:
    StartupProbe(Ui::ScoreWindow &form, Milestones &times, bool exitAtPaint)
        : m_form(form)
        , m_times(times)
        , m_exitAtPaint(exitAtPaint)
    {
        form.installEventFilter(this);
        // Application-wide, so the tick is seen before Ui::ScoreWindow's handler runs.
        QCoreApplication::instance()->installEventFilter(this);
        connect(&form, &Ui::ScoreWindow::loadFinished, this, [this] {
            if (m_times.loaded < 0) {
                m_times.loaded = bootTimeMs();
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == &m_form && m_times.paint < 0) {
            m_times.paint = bootTimeMs();
            m_times.paintCpu = processCpuMs();
            m_times.paintWait = runQueueWaitOfThisThreadMs();
            m_times.paintFaults = double(majorPageFaults());
            if (m_exitAtPaint)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        // The only one-second timer in the program is the start-up timer.
        if (event->type() == QEvent::Timer && m_times.tick < 0) {
            if (const auto *timer = qobject_cast<QTimer *>(watched);
                timer && timer->interval() == startupDelayMs)
                m_times.tick = bootTimeMs();
        }
        return false;
    }

private:
    Ui::ScoreWindow &m_form;
    Milestones &m_times;
    bool m_exitAtPaint;
};

// The program's main() line by line, with the probe and the clocks added between the lines.
int child(int argc, char *argv[], double mainAt, const QUrl &feed, bool exitAtPaint)
{
    Milestones times;
    times.main = mainAt;
    times.start = processStartBootMs();

    Desktop::settleSessionBus();
    times.settled = bootTimeMs();
    QApplication application(argc, argv);
    times.application = bootTimeMs();
    App::configure(application);
    times.configured = bootTimeMs();
    // A name of the bench's own, so that a Stumpticker open on the desktop takes nothing over.
    Desktop::SingleInstance instance(
        Desktop::SingleInstance::sessionBus(), Desktop::applicationId() + QStringLiteral(".bench"));
    if (instance.start(std::nullopt, {}) == Desktop::SingleInstance::Start::HandedOver)
        qFatal("another bench owns the name: let it finish before measuring");
    times.claimed = bootTimeMs();
    App::Program program(feed, QUrl(QString::fromUtf8(Addresses::publisherUrl)));
    Ui::ScoreWindow &form = program.window();
    program.choices().setNotifyLevel(App::notifyLevelSetting(App::settingsFilePath()));
    program.choices().setFollowedTeams(App::followedTeamsSetting(App::settingsFilePath()));
    times.constructed = bootTimeMs();
    StartupProbe probe(form, times, exitAtPaint);
    form.loadAndShow();
    times.shown = bootTimeMs();
    const int status = application.exec();

    std::printf(
        "milestones %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.0f\n",
        times.start, times.main, times.settled, times.application, times.configured, times.claimed,
        times.constructed, times.shown, times.paint, times.tick, times.loaded, times.paintCpu,
        times.paintWait, times.paintFaults);
    return status;
}

// One child run in the environment given; its milestones, and when it was spawned.
std::pair<Milestones, double> runChild(
    const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double spawnAt = bootTimeMs();
    process.start(QCoreApplication::applicationFilePath(), QStringList { "--child" } + arguments);
    if (!process.waitForFinished(20'000)) {
        process.kill();
        process.waitForFinished();
        qFatal("a start-up run did not finish");
    }
    const QList<QByteArray> line = process.readAllStandardOutput().trimmed().split(' ');
    if (line.size() != 15 || line.first() != "milestones")
        qFatal("a start-up run reported nothing");
    Milestones t;
    double *fields[] = { &t.start, &t.main, &t.settled, &t.application, &t.configured, &t.claimed,
        &t.constructed, &t.shown, &t.paint, &t.tick, &t.loaded, &t.paintCpu, &t.paintWait,
        &t.paintFaults };
    for (int i = 0; i < 14; ++i)
        *fields[i] = line.at(i + 1).toDouble();
    if (t.paint < 0)
        qFatal("a start-up run saw no paint");
    return { t, spawnAt };
}

// A session bus daemon of the bench's own, stopped (SIGSTOP) while it lives: the kernel still
// queues connections to it, and nothing answers them, as on a hung desktop session.
class StoppedBus
{
public:
    StoppedBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--config-file=" STUMPTICKER_SESSION_BUS_CONF),
                QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        if (!m_daemon.waitForStarted())
            qFatal("cannot start dbus-daemon");
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10'000)) { }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (m_address.isEmpty())
            qFatal("the private session bus did not start");
        ::kill(pid_t(m_daemon.processId()), SIGSTOP);
    }
    ~StoppedBus()
    {
        ::kill(pid_t(m_daemon.processId()), SIGCONT);
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }
    StoppedBus(const StoppedBus &) = delete;
    StoppedBus &operator=(const StoppedBus &) = delete;

    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// The first paint, and the settling of the session bus before it, in the environment given:
// medians of fresh processes that end at their first paint.
std::pair<double, double> paintIn(const QProcessEnvironment &environment)
{
    // No feed is read before the first paint: one that refuses does.
    const QStringList arguments { QStringLiteral("http://127.0.0.1:9/"),
        QStringLiteral("--exit-at-paint") };
    std::vector<double> paint;
    std::vector<double> settled;
    for (int run = 0; run < childRuns; ++run) {
        const Milestones t = runChild(arguments, environment).first;
        paint.push_back(t.paint - t.start);
        settled.push_back(t.settled - t.main);
    }
    return { median(paint), median(settled) };
}

int drive(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    FeedServer server;
    server.setBody(feedWithItems(30));

    std::map<QString, std::vector<double>> figures;
    for (int run = 0; run < childRuns; ++run) {
        const auto [t, spawnAt]
            = runChild({ server.url().toString() }, QProcessEnvironment::systemEnvironment());
        if (t.loaded < 0)
            qFatal("a start-up run saw no load");
        figures["paint"].push_back(t.paint - t.start);
        figures["spawnPaint"].push_back(t.paint - spawnAt);
        figures["paintCpu"].push_back(t.paintCpu);
        figures["paintWait"].push_back(t.paintWait);
        figures["paintFaults"].push_back(t.paintFaults);
        figures["main"].push_back(t.main - t.start);
        figures["settled"].push_back(t.settled - t.main);
        figures["application"].push_back(t.application - t.settled);
        figures["configured"].push_back(t.configured - t.application);
        figures["claimed"].push_back(t.claimed - t.configured);
        figures["constructed"].push_back(t.constructed - t.claimed);
        figures["shown"].push_back(t.shown - t.constructed);
        figures["painted"].push_back(t.paint - t.shown);
        // The start-up timer is coarse: it may wait up to 5% more or less than its second.
        figures["waited"].push_back(t.tick - t.shown);
        figures["loaded"].push_back(t.loaded - t.start - (t.tick - t.shown));
        figures["tickToLoaded"].push_back(t.loaded - t.tick);
    }

    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"));
    heading(QStringLiteral("Start-up on the %1 platform, median of %2 fresh processes, ms")
                .arg(platform)
                .arg(childRuns));
    const double paint = median(figures["paint"]);
    report(QStringLiteral("process start to first paint"), paint, "ms", QStringLiteral("< 150 ms"),
        verdict(paint < 150));
    report(
        QStringLiteral("  (launcher's spawn to first paint)"), median(figures["spawnPaint"]), "ms");
    report(QStringLiteral("  processor time until then (all threads)"), median(figures["paintCpu"]),
        "ms");
    report(QStringLiteral("  window thread waiting for a processor"), median(figures["paintWait"]),
        "ms");
    report(QStringLiteral("  page faults that read the disk"), median(figures["paintFaults"]), "");
    report(QStringLiteral("  process start to main()"), median(figures["main"]), "ms");
    report(QStringLiteral("  session bus settled (does it answer?)"), median(figures["settled"]),
        "ms");
    report(QStringLiteral("  QApplication"), median(figures["application"]), "ms");
    report(QStringLiteral("  App::configure"), median(figures["configured"]), "ms");
    report(
        QStringLiteral("  one window per session (session bus)"), median(figures["claimed"]), "ms");
    report(QStringLiteral("  Ui::ScoreWindow constructed"), median(figures["constructed"]), "ms");
    report(QStringLiteral("  loadAndShow"), median(figures["shown"]), "ms");
    report(QStringLiteral("  shown to first paint"), median(figures["painted"]), "ms");
    report(QStringLiteral("process start to first load, less the start-up delay"),
        median(figures["loaded"]), "ms");
    report(QStringLiteral("  the start-up timer's delay (1 s, coarse)"), median(figures["waited"]),
        "ms");
    report(QStringLiteral("  tick to first load complete"), median(figures["tickToLoaded"]), "ms");
    std::printf("  (process start is read from /proc/self/stat, in steps of %ld ms)\n",
        1000 / sysconf(_SC_CLK_TCK));

    // No bus: neither an address nor a bus in the runtime folder.
    const QTemporaryDir emptyRuntime;
    QProcessEnvironment noBus = QProcessEnvironment::systemEnvironment();
    noBus.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    noBus.insert(QStringLiteral("XDG_RUNTIME_DIR"), emptyRuntime.path());
    const auto [noBusPaint, noBusSettled] = paintIn(noBus);
    const StoppedBus stoppedBus;
    QProcessEnvironment onStoppedBus = noBus;
    onStoppedBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), stoppedBus.address());
    const auto [stoppedPaint, stoppedSettled] = paintIn(onStoppedBus);
    heading(QStringLiteral("Start-up beside the session bus on the %1 platform, median of %2 "
                           "fresh processes, ms")
                .arg(platform)
                .arg(childRuns));
    report(QStringLiteral("process start to first paint, no session bus"), noBusPaint, "ms");
    report(QStringLiteral("  session bus settled (none there)"), noBusSettled, "ms");
    report(
        QStringLiteral("process start to first paint, a stopped session bus"), stoppedPaint, "ms");
    report(QStringLiteral("  session bus settled (no answer in time)"), stoppedSettled, "ms");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const double mainAt = bootTimeMs();
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        const bool exitAtPaint = argc >= 4 && std::strcmp(argv[3], "--exit-at-paint") == 0;
        return child(argc, argv, mainAt, QUrl(QString::fromLocal8Bit(argv[2])), exitAtPaint);
    }
    return drive(argc, argv);
}
