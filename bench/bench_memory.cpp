// Resident memory: after start, after the first load, and over a thousand refreshes of a
// thousand items each, to show the high-water mark and that nothing piles up.

#include "app/application.h"
#include "app/program.h"
#include "desktop/singleinstance.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "benchsupport.h"
#include "feedserver.h"
#include "testdata.h"

#include <QApplication>

#include <cstdio>

using namespace Bench;

namespace {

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

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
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
