// Resident memory: the program after its first load beside a bare Qt window, each a fresh
// process of its own, side by side; then, in this process, after start, after the first load,
// and over a thousand refreshes of a thousand items each, to show the high-water mark and that
// nothing piles up.

#include "app/application.h"
#include "app/program.h"
#include "desktop/sessionbus.h"
#include "desktop/singleinstance.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "benchsupport.h"
#include "feedserver.h"
#include "testdata.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <cstdio>
#include <cstring>

using namespace Bench;

namespace {

constexpr int sideBySideRuns = 5;
constexpr double sideBySideGoal = 1.2;
constexpr int loads = 1000;
constexpr int settledAfter = 100;
constexpr double goalMiB = 40;
constexpr double growthAllowanceMiB = 1;

void settle(int ms)
{
    const double until = monotonicMs() + ms;
    while (monotonicMs() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool load(App::Program &program, void (App::Program::*handler)())
{
    const bool finished = runUntil(
        &program.window(), &Ui::ScoreWindow::loadFinished, [&] { (program.*handler)(); }, 20'000);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return finished;
}

void reportMemory(const QString &when, const Memory &m)
{
    report(when + QStringLiteral(": VmRSS"), m.rssMiB, "MiB");
    report(when + QStringLiteral(": VmHWM"), m.hwmMiB, "MiB");
}

// What a child process measured, on its standard output.
void tell(const Memory &m)
{
    std::printf("memory %.3f %.3f\n", m.rssMiB, m.hwmMiB);
}

// A child: the bare Qt window, the program's size, shown and settled.
int bareWindow(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(548, 193);
    window.show();
    settle(600);
    tell(memory());
    return 0;
}

// A child: the program as its main() starts it, after its first load and as long again.
int programWindow(int argc, char *argv[], const QUrl &feed)
{
    Desktop::settleSessionBus();
    QApplication application(argc, argv);
    App::configure(application);
    Desktop::SingleInstance instance(
        Desktop::SingleInstance::sessionBus(), Desktop::applicationId() + QStringLiteral(".bench"));
    if (instance.start(std::nullopt, {}) == Desktop::SingleInstance::Start::HandedOver)
        qFatal("another bench owns the name: let it finish before measuring");
    App::Program program(feed, QUrl(QStringLiteral("http://127.0.0.1:1/")));
    program.window().loadAndShow();
    settle(300);
    if (!load(program, &App::Program::onStartupTimer)
        || program.window().controls().matchList->listCount() != 30)
        qFatal("the first load failed");
    settle(300);
    tell(memory());
    return 0;
}

Memory childMemory(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        qFatal("a child run did not finish");
    }
    const QList<QByteArray> line = process.readAllStandardOutput().trimmed().split(' ');
    if (line.size() != 3 || line.first() != "memory")
        qFatal("a child run reported nothing");
    return { line.at(1).toDouble(), line.at(2).toDouble() };
}

// The program after its first load beside the bare Qt window, in turns, each run a fresh
// process: what the program weighs over what any Qt window does.
void sideBySide(const QUrl &feed)
{
    heading(QStringLiteral("Resident memory beside a bare Qt window, on the %1 platform (fresh "
                           "processes, %2 runs each, in turns; medians)")
                .arg(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")))
                .arg(sideBySideRuns));
    std::vector<double> bare;
    std::vector<double> program;
    std::vector<double> bareHwm;
    std::vector<double> programHwm;
    for (int run = 0; run < sideBySideRuns; ++run) {
        const Memory b = childMemory({ QStringLiteral("--bare-window") });
        const Memory p = childMemory({ QStringLiteral("--window"), feed.toString() });
        bare.push_back(b.rssMiB);
        bareHwm.push_back(b.hwmMiB);
        program.push_back(p.rssMiB);
        programHwm.push_back(p.hwmMiB);
    }
    report(QStringLiteral("bare Qt window, shown: VmRSS"), median(bare), "MiB");
    report(QStringLiteral("the program after its first load (30 items): VmRSS"), median(program),
        "MiB");
    report(QStringLiteral("bare Qt window, shown: VmHWM"), median(bareHwm), "MiB");
    report(QStringLiteral("the program after its first load (30 items): VmHWM"), median(programHwm),
        "MiB");
    const double ratio = median(program) / median(bare);
    report(QStringLiteral("the program over the bare window, VmRSS"), ratio, "x",
        QStringLiteral("<= %1").arg(sideBySideGoal), verdict(ratio <= sideBySideGoal));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--bare-window") == 0)
        return bareWindow(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--window") == 0)
        return programWindow(argc, argv, QUrl(QString::fromLocal8Bit(argv[2])));
    // The side-by-side figures alone, as scripts/bench takes them under X as well.
    if (argc >= 2 && std::strcmp(argv[1], "--side-by-side") == 0) {
        QCoreApplication application(argc, argv);
        FeedServer server;
        server.setBody(feedWithItems(30));
        sideBySide(server.url());
        return 0;
    }

    QApplication application(argc, argv);
    {
        // Before this process claims its name on the session bus, which the children would
        // find and hand over to.
        FeedServer server;
        server.setBody(feedWithItems(30));
        sideBySide(server.url());
    }
    App::configure(application);
    // As the program does at start, on whatever session bus the bench runs with.
    // A name of the bench's own, so that a Stumpticker open on the desktop takes nothing over.
    Desktop::SingleInstance instance(
        Desktop::SingleInstance::sessionBus(), Desktop::applicationId() + QStringLiteral(".bench"));
    if (instance.start(std::nullopt, {}) == Desktop::SingleInstance::Start::HandedOver)
        qFatal("another bench owns the name: let it finish before measuring");
    FeedServer server;
    server.setBody(feedWithItems(30));
    App::Program program(server.url(), QUrl(QStringLiteral("http://127.0.0.1:1/")));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    settle(300);
    heading(
        QStringLiteral("Resident memory (whole process, the bench's own feed server included)"));
    reportMemory(QStringLiteral("after start"), memory());

    if (!load(program, &App::Program::onStartupTimer)
        || form.controls().matchList->listCount() != 30)
        qFatal("the first load failed");
    reportMemory(QStringLiteral("after the first load (30 items)"), memory());

    server.setBody(feedWithItems(1000));
    Memory settled;
    std::vector<double> rss;
    std::vector<double> heap;
    for (int run = 1; run <= loads; ++run) {
        if (!load(program, &App::Program::onRefreshTimer)
            || form.controls().matchList->listCount() != 1000)
            qFatal("load %d failed", run);
        if (run == settledAfter)
            settled = memory();
        if (run % 100 == 0) {
            rss.push_back(memory().rssMiB);
            heap.push_back(heapInUseMiB());
        }
    }
    std::printf("  VmRSS after every 100 loads of 1,000 items, MiB:");
    for (const double value : rss)
        std::printf(" %.2f", value);
    std::printf("\n  heap in use (mallinfo2) after every 100 loads, MiB:");
    for (const double value : heap)
        std::printf(" %.2f", value);
    std::printf("\n");
    const Memory last = memory();
    reportMemory(QStringLiteral("after %1 loads of 1,000 items").arg(loads), last);
    report(QStringLiteral("peak (VmHWM) after %1 loads").arg(loads), last.hwmMiB, "MiB",
        QStringLiteral("< %1 MiB").arg(goalMiB), verdict(last.hwmMiB < goalMiB));
    const double growth = last.rssMiB - settled.rssMiB;
    report(QStringLiteral("VmRSS growth from load %1 to load %2").arg(settledAfter).arg(loads),
        growth, "MiB", QStringLiteral("< %1 MiB").arg(growthAllowanceMiB),
        verdict(growth < growthAllowanceMiB));
    report(
        QStringLiteral("heap in use growth from load %1 to load %2").arg(settledAfter).arg(loads),
        heap.back() - heap.front(), "MiB");
    const double hwmGrowth = last.hwmMiB - settled.hwmMiB;
    report(QStringLiteral("VmHWM growth from load %1 to load %2").arg(settledAfter).arg(loads),
        hwmGrowth, "MiB", QStringLiteral("< %1 MiB").arg(growthAllowanceMiB),
        verdict(hwmGrowth < growthAllowanceMiB));
    return 0;
}
