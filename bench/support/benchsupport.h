#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// Small helpers the benchmark programs share: clocks, /proc readings and the one-line report
// of a figure beside its goal. The generated feeds and the feed's path are the tests' own
// (testdata.h).
namespace Bench {

double median(std::vector<double> values);
double maximum(const std::vector<double> &values);

// Milliseconds on the clocks the figures need.
double monotonicMs();
double bootTimeMs();
double threadCpuMs();
// Processor time of this thread for one run of work, in ms: on a machine that others share,
// the wall clock measures them as much as the work. glibc tidies freed memory up later, when
// some allocation asks for it: each run tidies up what it freed before the clock stops, so
// that no run is billed for another's.
double timedCpuMs(const std::function<void()> &work);
double processCpuMs();
// When this process started, on the boot-time clock (kernel clock ticks, so 10 ms steps).
double processStartBootMs();

struct Memory
{
    double rssMiB = 0;
    double hwmMiB = 0;
};
Memory memory();
// Bytes the allocator has handed out and not had back, over all its arenas.
double heapInUseMiB();
// How long the calling thread was ready to run but waited for a processor, in ms.
double runQueueWaitOfThisThreadMs();
// Page faults of this process that had to read from disk.
long majorPageFaults();
// Times the calling thread gave up the processor: each one is a wake-up later.
long voluntarySwitchesOfThisThread();

// One thread of this process as the scheduler counts it.
struct ThreadUse
{
    QString name;
    double cpuMs = 0;
    long runs = 0; // times it was given the processor: its wake-ups
};
// Every thread of this process, by thread id.
std::map<long, ThreadUse> threadUse();

// Runs the event loop until done() holds, or gives up after timeoutMs; true when it held.
bool waitUntil(const std::function<bool()> &done, int timeoutMs);
// Calls start, then runs the event loop until the sender's signal arrives or timeoutMs
// passed; true when it arrived. Listening begins before start, so nothing is missed.
template <typename Sender, typename Signal, typename Start>
bool runUntil(const Sender *sender, Signal signal, Start &&start, int timeoutMs)
{
    QEventLoop loop;
    bool arrived = false;
    const auto connection = QObject::connect(sender, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    start();
    if (!arrived) {
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
        loop.exec();
    }
    QObject::disconnect(connection);
    return arrived;
}

enum class Verdict
{
    None,
    Met,
    Missed,
};
Verdict verdict(bool met);
// One line: the figure, its unit, its goal and whether it is met.
void report(const QString &name, double value, const QString &unit, const QString &goal = {},
    Verdict met = Verdict::None);
void heading(const QString &title);

} // namespace Bench
