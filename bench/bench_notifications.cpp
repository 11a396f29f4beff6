// Score notifications: what a load, a click and a paint cost the window when every load
// changes the chosen match's score, with notifications off, and on with no session bus, no
// notification service, a service that never answers, and a real one (dunst); then with the
// moments told of a followed match whose details are 14 KB of score-like numbers. Each case
// runs in a fresh process of its own (the session bus is one connection a process), on a
// private bus that starts no service by itself.

#include "app/application.h"
#include "app/program.h"
#include "desktop/notifier.h"
#include "desktop/scorenotices.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "benchsupport.h"
#include "feedserver.h"
#include "testdata.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <optional>

using namespace Bench;

namespace {

constexpr int loads = 60;
constexpr int probeIntervalMs = 10;
constexpr double latenessGoalMs = 20;
const QString notificationsName = QStringLiteral("org.freedesktop.Notifications");

// The chosen (first) match's score, in one of two states.
QByteArray feedBody(bool later)
{
    QByteArray body = feedWithItems(30);
    return later ? body.replace("(0.2 ov)", "(1.2 ov)") : body;
}

// A feed whose first match's details are 14 KB of score-like numbers with no team before
// them, in one of two states.
QByteArray longTextBody(bool later)
{
    QByteArray body = feedWithItems(30);
    const QByteArray details
        = "A v B - " + QByteArray(later ? "x 10/2 " : "x 10/1 ").repeated(2000);
    const qsizetype item = body.indexOf("<item>");
    return body.insert(item,
        "<item><title>A v B - 1st Test</title><description>" + details + "</description></item>");
}

enum class Case
{
    Off,
    On,
    // Moments told of a followed match whose details are long.
    LongText,
};

// A 10 ms timer on the window's thread that notes how much later than due it comes: a call
// that waits on the bus would hold it up. The time the thread waited for a processor, which
// other programs on the machine hold, is taken out.
class LatenessProbe : public QObject
{
public:
    LatenessProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double now = monotonicMs();
            const double waited = runQueueWaitOfThisThreadMs();
            if (m_last >= 0) {
                m_worst
                    = std::max(m_worst, now - m_last - probeIntervalMs - (waited - m_lastWaited));
            }
            m_last = now;
            m_lastWaited = waited;
        });
        m_timer.start(probeIntervalMs);
    }
    double worst() const { return m_worst; }

private:
    QTimer m_timer;
    double m_last = -1;
    double m_lastWaited = 0;
    double m_worst = 0;
};

// One case, in a process of its own: the window over a loopback feed, another window in
// front, and a score change at every load.
int child(int argc, char *argv[], Case which)
{
    QApplication application(argc, argv);
    App::configure(application);
    const auto body = [which](bool later) {
        return which == Case::LongText ? longTextBody(later) : feedBody(later);
    };
    FeedServer server;
    server.setBody(body(false));
    App::Program program(server.url(), QUrl(QStringLiteral("http://127.0.0.1:1/")));
    Ui::ScoreWindow &form = program.window();
    program.choices().setNotifyLevel(which == Case::On ? Feed::NotifyLevel::EveryChange
            : which == Case::LongText                  ? Feed::NotifyLevel::WicketsFiftiesResults
                                                       : Feed::NotifyLevel::Off);
    if (which == Case::LongText)
        program.choices().setFollowedTeams({ QStringLiteral("A") });
    form.loadAndShow();
    // A load's time from the tick to its end, and the window thread's processor time in it.
    const auto load = [&form, &program](void (App::Program::*handler)()) {
        const double start = monotonicMs();
        const double startCpu = threadCpuMs();
        if (!runUntil(
                &form, &Ui::ScoreWindow::loadFinished, [&] { (program.*handler)(); }, 20'000))
            qFatal("a load did not finish");
        return std::pair(monotonicMs() - start, threadCpuMs() - startCpu);
    };
    load(&App::Program::onStartupTimer);
    QWidget otherWork;
    otherWork.show();
    otherWork.activateWindow();
    waitUntil([&] { return QApplication::activeWindow() == &otherWork; }, 5000);

    LatenessProbe probe;
    std::vector<double> loadMs;
    std::vector<double> loadCpuMs;
    std::vector<double> clickMs;
    std::vector<double> paintMs;
    int shown = 0;
    QObject::connect(
        &program.scoreNotices().notifier(), &Desktop::Notifier::shown, [&shown] { ++shown; });
    for (int run = 1; run <= loads; ++run) {
        server.setBody(body(run % 2 == 1));
        const auto [wall, cpu] = load(&App::Program::onRefreshTimer);
        loadMs.push_back(wall);
        loadCpuMs.push_back(cpu);
        // A refresh comes every 30 s; a short pause lets the service answer meanwhile.
        waitUntil([] { return false; }, 30);
        // Processor time of the window's thread: what the click and the paint cost it.
        double start = threadCpuMs();
        form.onMatchClicked();
        clickMs.push_back(threadCpuMs() - start);
        start = threadCpuMs();
        form.repaint();
        paintMs.push_back(threadCpuMs() - start);
    }
    std::printf("figures %.3f %.3f %.3f %.3f %.3f %d %.2f\n", median(loadMs), median(loadCpuMs),
        median(clickMs), median(paintMs), probe.worst(), shown, memory().rssMiB);
    return 0;
}

// Owns the notifications' name on the bus and takes every call without ever answering.
class NeverAnswers : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return true; }
};

int neverAnsweringService(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    NeverAnswers silent;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &silent)
        || !bus.registerService(notificationsName))
        qFatal("cannot own the notifications' name");
    std::puts("ready");
    std::fflush(stdout);
    return application.exec();
}

// A process the driver starts and ends.
class Helper
{
public:
    Helper(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, arguments);
        if (!m_process.waitForStarted())
            qFatal("cannot start %s", qPrintable(program));
    }
    ~Helper()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }
    Helper(const Helper &) = delete;
    Helper &operator=(const Helper &) = delete;

    // Its first line of output.
    QByteArray firstLine()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10'000)) { }
        return m_process.readLine().trimmed();
    }

private:
    QProcess m_process;
};

struct Figures
{
    double loadMedian = 0;
    double loadCpu = 0;
    double click = 0;
    double paint = 0;
    double lateness = 0;
    int shown = 0;
    double rssMiB = 0;
};

std::optional<Figures> runCase(const QString &mode, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), { mode });
    if (!process.waitForFinished(120'000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    const QList<QByteArray> line = process.readAllStandardOutput().trimmed().split(' ');
    if (line.size() != 8 || line.first() != "figures")
        return std::nullopt;
    return Figures { line[1].toDouble(), line[2].toDouble(), line[3].toDouble(), line[4].toDouble(),
        line[5].toDouble(), line[6].toInt(), line[7].toDouble() };
}

void reportCase(const QString &name, const std::optional<Figures> &figures)
{
    if (!figures) {
        std::printf("  %s: the run failed\n", qPrintable(name));
        return;
    }
    std::printf("  %-34s %8.2f %8.2f %8.3f %8.3f %9.2f %6d %8.2f  %s\n", qPrintable(name),
        figures->loadMedian, figures->loadCpu, figures->click, figures->paint, figures->lateness,
        figures->shown, figures->rssMiB, figures->lateness < latenessGoalMs ? "met" : "MISSED");
    std::fflush(stdout);
}

bool waitForName(const QDBusConnection &bus, bool owned)
{
    return waitUntil(
        [&] { return bus.interface()->isServiceRegistered(notificationsName) == owned; }, 10'000);
}

int drive(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    Helper busDaemon(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=" STUMPTICKER_SESSION_BUS_CONF), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1") },
        environment);
    const QString address = QString::fromUtf8(busDaemon.firstLine());
    if (address.isEmpty())
        qFatal("the private session bus did not start");
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    const QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("driver"));

    heading(QStringLiteral("Score notifications: %1 loads, each changing the chosen match's "
                           "score; the window behind another")
                .arg(loads));
    std::printf("  %-34s %8s %8s %8s %8s %9s %6s %8s  %s\n", "", "load", "load", "click", "paint",
        "timer", "shown", "VmRSS", "timer lateness");
    std::printf("  %-34s %8s %8s %8s %8s %9s %6s %8s  %s\n", "", "ms", "cpu ms", "cpu ms", "cpu ms",
        "late, ms", "", "MiB",
        QStringLiteral("goal < %1 ms").arg(latenessGoalMs).toLatin1().data());

    reportCase(QStringLiteral("notifications off"), runCase(QStringLiteral("--off"), environment));

    QTemporaryDir emptyRuntime;
    QProcessEnvironment noBus = environment;
    noBus.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    noBus.insert(QStringLiteral("XDG_RUNTIME_DIR"), emptyRuntime.path());
    reportCase(QStringLiteral("on, no session bus"), runCase(QStringLiteral("--on"), noBus));

    reportCase(QStringLiteral("on, no notification service"),
        runCase(QStringLiteral("--on"), environment));

    {
        Helper silent(QCoreApplication::applicationFilePath(), { QStringLiteral("--never-answer") },
            environment);
        if (silent.firstLine() != "ready" || !waitForName(bus, true))
            qFatal("the service that never answers did not start");
        reportCase(QStringLiteral("on, a service that never answers"),
            runCase(QStringLiteral("--on"), environment));
    }
    if (!waitForName(bus, false))
        qFatal("the service that never answers did not end");

    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("dunst")).isEmpty()) {
        std::printf("  (Xvfb or dunst missing: not measured with dunst)\n");
        return 0;
    }
    Helper xserver(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp") },
        environment);
    QProcessEnvironment onDisplay = environment;
    onDisplay.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(xserver.firstLine()));
    onDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Helper dunst(QStringLiteral("dunst"),
        { QStringLiteral("-config"), QStringLiteral(STUMPTICKER_DUNSTRC) }, onDisplay);
    if (!waitForName(bus, true))
        qFatal("dunst did not start");
    reportCase(QStringLiteral("on, dunst"), runCase(QStringLiteral("--on"), environment));
    reportCase(QStringLiteral("moments, 14 KB details, dunst"),
        runCase(QStringLiteral("--long-text"), environment));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--never-answer") == 0)
        return neverAnsweringService(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--on") == 0)
        return child(argc, argv, Case::On);
    if (argc >= 2 && std::strcmp(argv[1], "--off") == 0)
        return child(argc, argv, Case::Off);
    if (argc >= 2 && std::strcmp(argv[1], "--long-text") == 0)
        return child(argc, argv, Case::LongText);
    return drive(argc, argv);
}
