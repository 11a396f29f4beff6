/*
 * Implements the bench helpers with Linux clocks and /proc files. Every clock reader goes through
 * clock_gettime, and each /proc reader parses one text file per call. Most of them return -1, or
 * an empty field, when the file cannot be opened or lacks the field, so a missing reading stays
 * apart from a zero one. waitUntil polls its predicate between bursts of events, and report and
 * heading print to stdout and flush after every line.
 */
#include "benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Bench {

namespace {

double clockMs(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    // Seconds and nanoseconds become one millisecond figure: tv_sec 2 and tv_nsec 500000 give
    // 2000.5.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The value of a "Name:   value kB" line of a /proc status file, or -1.
long statusField(const char *file, const QByteArray &name)
{
    QFile status(QString::fromLatin1(file));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The name must be followed by its colon, so a longer name that starts the same does not
        // match; for "VmRSS:   2048 kB" the first word after the colon, 2048, is returned.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An odd count takes the middle value; an even count averages the two middle ones, so {1, 3,
    // 5, 7} gives (3 + 5) / 2 = 4. The vector is taken by value, so sorting leaves the caller's
    // order alone.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double monotonicMs()
{
    return clockMs(CLOCK_MONOTONIC);
}

double bootTimeMs()
{
    return clockMs(CLOCK_BOOTTIME);
}

double threadCpuMs()
{
    return clockMs(CLOCK_THREAD_CPUTIME_ID);
}

double processCpuMs()
{
    return clockMs(CLOCK_PROCESS_CPUTIME_ID);
}

namespace {

// Field number n (counted from 1, as proc(5) counts them) of /proc/self/stat; empty when
// there is none.
QByteArray selfStatField(int n)
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // The command name (field 2) may hold spaces; the fields after its parenthesis do not.
    const QByteArray line = stat.readAll();
    // lastIndexOf(')') + 2 skips the closing parenthesis and the space after it, so afterName
    // starts at field 3.
    const QList<QByteArray> afterName = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Field 22 is therefore at index 19.
    const int index = n - 3;
    return index >= 0 && index < afterName.size() ? afterName.at(index) : QByteArray();
}

} // namespace

double processStartBootMs()
{
    // starttime, in clock ticks since boot.
    const QByteArray ticks = selfStatField(22);
    // Ticks become milliseconds: at 100 ticks per second, 250 ticks is 2500 ms.
    return ticks.isEmpty() ? -1 : ticks.toDouble() * 1e3 / double(sysconf(_SC_CLK_TCK));
}

Memory memory()
{
    // kB become MiB; a missing field gives -1 / 1024, a negative figure.
    return { double(statusField("/proc/self/status", "VmRSS")) / 1024,
        double(statusField("/proc/self/status", "VmHWM")) / 1024 };
}

double runQueueWaitOfThisThreadMs()
{
    QFile schedstat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!schedstat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = schedstat.readAll().trimmed().split(' ');
    // The second schedstat field is nanoseconds spent waiting on the run queue.
    return fields.size() < 2 ? -1 : fields.at(1).toDouble() / 1e6;
}

long majorPageFaults()
{
    const QByteArray faults = selfStatField(12); // majflt
    return faults.isEmpty() ? -1 : faults.toLong();
}

double heapInUseMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

long voluntarySwitchesOfThisThread()
{
    return statusField("/proc/thread-self/status", "voluntary_ctxt_switches");
}

std::map<long, ThreadUse> threadUse()
{
    std::map<long, ThreadUse> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // A thread that ends between the listing and the opening of its files is skipped.
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly))
            continue;
        // schedstat: nanoseconds on the processor, nanoseconds waiting for it, time slices.
        const QList<QByteArray> fields = schedstat.readAll().trimmed().split(' ');
        if (fields.size() < 3)
            continue;
        threads[tid.toLong()] = { QString::fromUtf8(comm.readAll().trimmed()),
            fields.at(0).toDouble() / 1e6, fields.at(2).toLong() };
    }
    return threads;
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // Waits at most 50 ms per pass, so done() is checked again that often; the timeout is only
        // checked between passes and can be overrun by one pass.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

Verdict verdict(bool met)
{
    return met ? Verdict::Met : Verdict::Missed;
}

void report(
    const QString &name, double value, const QString &unit, const QString &goal, Verdict met)
{
    // Verdict::None prints no word.
    const char *word = met == Verdict::Met ? "met" : met == Verdict::Missed ? "MISSED" : "";
    std::printf("  %-52s %10.3f %-4s  %-18s %s\n", qPrintable(name), value, qPrintable(unit),
        goal.isEmpty() ? "" : qPrintable(QStringLiteral("goal ") + goal), word);
    std::fflush(stdout);
}

void heading(const QString &title)
{
    std::printf("\n%s\n", qPrintable(title));
    std::fflush(stdout);
}

double timedCpuMs(const std::function<void()> &work)
{
    // Frees left by earlier code are tidied before the clock starts, so this run is not billed for
    // them.
    malloc_trim(0);
    const double t0 = threadCpuMs();
    work();
    // This trim falls inside the timed span, so the run pays for tidying what it freed.
    malloc_trim(0);
    return threadCpuMs() - t0;
}

} // namespace Bench
