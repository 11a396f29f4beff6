// What one refresh costs the window's thread, whole and stage by stage, for short, long and
// the longest feeds the list takes; and what a match costs when twenty feeds list it.

#include "app/application.h"
#include "app/program.h"
#include "feed/feedmodel.h"
#include "feed/feedreading.h"
#include "feed/feedshape.h"
#include "net/httpfetch.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "benchsupport.h"
#include "feedserver.h"
#include "testdata.h"

#include <QApplication>
#include <QLoggingCategory>

#include <map>

using namespace Bench;

namespace {

constexpr int loadTimeoutMs = 20'000;

struct Sizes
{
    int items;
    int runs;
};

struct Figures
{
    double wall = 0; // onRefreshTimer to loadFinished
    double cpu = 0; // the window thread's processor time over the same span
    double settle = 0; // the events a load leaves behind (layout, paint)
    double first = 0; // the start-up load into a fresh window
    double download = 0;
    double downloadCpu = 0;
    double read = 0; // readFeed (the parse, the format, the rows) and the document's release
    double clear = 0;
    double fill = 0;
    double details = 0;
};

void drainEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The window's reading of a served feed, and the rows it lists.
QStringList rowsOf(const QByteArray &body)
{
    const Feed::FeedContent content = Feed::readFeed(body, "application/rss+xml");
    if (!content.isFeed)
        qFatal("the feed is not a feed");
    QStringList rows;
    rows.reserve(qsizetype(content.matches.size()));
    for (const Feed::Match &match : content.matches)
        rows.append(match.row());
    return rows;
}

Figures measure(FeedServer &server, const Sizes &size)
{
    const QByteArray body = feedWithItems(size.items);
    server.setBody(body);
    App::Program program(server.url(), QUrl(QStringLiteral("http://127.0.0.1:1/")));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    drainEvents();
    Toolkit::ListBox &list = *form.controls().matchList;

    // The first load into a fresh window also pays for memory that later loads reuse.
    const double first0 = monotonicMs();
    if (!runUntil(
            &form, &Ui::ScoreWindow::loadFinished, [&] { program.onStartupTimer(); }, loadTimeoutMs)
        || list.listCount() != std::min(size.items, Feed::maxRows))
        qFatal("the start-up load of %d items failed", size.items);
    const double firstLoad = monotonicMs() - first0;
    drainEvents();

    std::map<const char *, std::vector<double>> samples;
    for (int run = 0; run < size.runs; ++run) {
        const double wall0 = monotonicMs();
        const double cpu0 = threadCpuMs();
        if (!runUntil(
                &form, &Ui::ScoreWindow::loadFinished, [&] { program.onRefreshTimer(); },
                loadTimeoutMs))
            qFatal("a refresh did not finish");
        const double wall1 = monotonicMs();
        const double cpu1 = threadCpuMs();
        drainEvents();
        samples["wall"].push_back(wall1 - wall0);
        samples["cpu"].push_back(cpu1 - cpu0);
        samples["settle"].push_back(monotonicMs() - wall1);
    }

    // The same pieces the load is made of, one at a time.
    Net::HttpFetch fetch;
    for (int run = 0; run < size.runs; ++run) {
        const double t0 = monotonicMs();
        const double cpu0 = threadCpuMs();
        runUntil(
            &fetch, &Net::HttpFetch::finished, [&] { fetch.get(server.url()); }, loadTimeoutMs);
        samples["download"].push_back(monotonicMs() - t0);
        samples["downloadCpu"].push_back(threadCpuMs() - cpu0);

        // Processor time of this thread, so that other programs on the machine do not count.
        const double t1 = threadCpuMs();
        const QStringList rows = rowsOf(body);
        const double t2 = threadCpuMs();
        list.clearRows();
        const double t3 = threadCpuMs();
        list.addRows(rows);
        list.setListIndex(0);
        const double t4 = threadCpuMs();
        form.showChosenMatch();
        const double t5 = threadCpuMs();
        samples["read"].push_back(t2 - t1);
        samples["clear"].push_back(t3 - t2);
        samples["fill"].push_back(t4 - t3);
        samples["details"].push_back(t5 - t4);
        drainEvents();
    }

    return { median(samples["wall"]), median(samples["cpu"]), median(samples["settle"]), firstLoad,
        median(samples["download"]), median(samples["downloadCpu"]), median(samples["read"]),
        median(samples["clear"]), median(samples["fill"]), median(samples["details"]) };
}

// A refresh of the longest feed while the user follows teams and is told of moments: the
// followed teams' rows are found among every row, and only their details and scores read.
struct Following
{
    double wall = 0;
    double cpu = 0;
};

Following measureFollowing(FeedServer &server, const QStringList &teams, int runs)
{
    server.setBody(feedWithItems(Feed::maxRows));
    App::Program program(server.url(), QUrl(QStringLiteral("http://127.0.0.1:1/")));
    Ui::ScoreWindow &form = program.window();
    program.choices().setFollowedTeams(teams);
    program.choices().setNotifyLevel(Feed::NotifyLevel::WicketsFiftiesResults);
    form.loadAndShow();
    drainEvents();
    if (!runUntil(
            &form, &Ui::ScoreWindow::loadFinished, [&] { program.onStartupTimer(); },
            loadTimeoutMs))
        qFatal("the start-up load with followed teams failed");
    drainEvents();
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < runs; ++run) {
        const double wall0 = monotonicMs();
        const double cpu0 = threadCpuMs();
        if (!runUntil(
                &form, &Ui::ScoreWindow::loadFinished, [&] { program.onRefreshTimer(); },
                loadTimeoutMs))
            qFatal("a refresh with followed teams did not finish");
        wall.push_back(monotonicMs() - wall0);
        cpu.push_back(threadCpuMs() - cpu0);
        drainEvents();
    }
    return { median(wall), median(cpu) };
}

// Refreshes of feeds feeds of items items each, every feed asked at once, into a list bound
// to the feed model as the window binds its own: window thread processor time and wall time
// from the refresh to the end of the last feed's load, medians of runs.
struct Several
{
    double wall = 0;
    double cpu = 0;
};

Several measureSeveral(FeedServer &server, int feeds, int items, int runs)
{
    server.setBody(feedWithItems(items));
    QList<QUrl> addresses;
    for (int feed = 0; feed < feeds; ++feed) {
        QUrl address = server.url();
        address.setQuery(QStringLiteral("feed=%1").arg(feed));
        addresses.append(address);
    }
    QWidget window;
    Toolkit::ListBox list(&window);
    Feed::FeedModel model(Feed::FeedAddress(), &window);
    QObject::connect(
        &model, &Feed::FeedModel::rowsChanged, &list, [&list](const QStringList &rows) {
            list.clearRows();
            list.addRows(rows);
        });
    QObject::connect(&model, &Feed::FeedModel::selectedRowChanged, &list,
        [&list](qsizetype row) { list.setListIndex(int(row)); });
    window.show();
    drainEvents();
    model.refresh();
    if (!runUntil(
            &model, &Feed::FeedModel::loaded, [&] { model.setFeedAddresses(addresses); },
            loadTimeoutMs)
        || list.listCount() != feeds * items)
        qFatal("the first load of %d feeds failed", feeds);
    drainEvents();
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < runs; ++run) {
        const double wall0 = monotonicMs();
        const double cpu0 = threadCpuMs();
        if (!runUntil(
                &model, &Feed::FeedModel::loaded, [&] { model.refreshNow(); }, loadTimeoutMs)
            || list.listCount() != feeds * items)
            qFatal("a refresh of %d feeds failed", feeds);
        wall.push_back(monotonicMs() - wall0);
        cpu.push_back(threadCpuMs() - cpu0);
        drainEvents();
    }
    return { median(wall), median(cpu) };
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    App::configure(application);
    FeedServer server;

    const std::vector<Sizes> sizes { { 30, 201 }, { 1000, 61 }, { Feed::maxRows, 15 } };
    std::map<int, Figures> figures;
    for (const Sizes &size : sizes) {
        const Figures f = measure(server, size);
        figures[size.items] = f;
        heading(QStringLiteral("Refresh of %1 items (%2 bytes), median of %3 runs, ms")
                    .arg(size.items)
                    .arg(feedWithItems(size.items).size())
                    .arg(size.runs));
        const double goal = size.items <= 30 ? 2 : size.items >= Feed::maxRows ? 300 : 0;
        const QString goalText = goal > 0 ? QStringLiteral("< %1 ms").arg(goal) : QString();
        const Verdict met = goal > 0 ? verdict(f.wall < goal) : Verdict::None;
        report(QStringLiteral("LoadGames + showChosenMatch, end to end (wall)"), f.wall, "ms",
            goalText, met);
        report(QStringLiteral("  window thread processor time"), f.cpu, "ms");
        report(QStringLiteral("  events left behind (layout, paint)"), f.settle, "ms");
        report(QStringLiteral("  first load into a fresh window (once, wall)"), f.first, "ms");
        report(QStringLiteral("stage: download (HttpFetch, loopback, wall)"), f.download, "ms");
        report(QStringLiteral("stage: download, window thread cpu"), f.downloadCpu, "ms");
        report(QStringLiteral("stage: read (readFeed: parse, format, rows; its release, cpu)"),
            f.read, "ms");
        report(QStringLiteral("stage: list clear (cpu)"), f.clear, "ms");
        report(QStringLiteral("stage: list fill (addItems, select, cpu)"), f.fill, "ms");
        report(QStringLiteral("stage: details (showChosenMatch, cpu)"), f.details, "ms");
    }

    // No session bus here: the notifier's one line saying so would break into the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("stumpticker.desktop.warning=false"));
    constexpr int followingRuns = 15;
    heading(QStringLiteral("Refresh of %1 items, teams followed and moments told, median of %2 "
                           "runs, ms")
                .arg(Feed::maxRows)
                .arg(followingRuns));
    for (const auto &[what, teams] : {
             std::pair { "one followed team in the feed", QStringList { "Home 16000" } },
             std::pair { "three followed teams, none in the feed",
                 QStringList { "Nowhere", "Elsewhere", "Faraway" } },
         }) {
        const Following f = measureFollowing(server, teams, followingRuns);
        report(QStringLiteral("%1 (wall)").arg(QLatin1String(what)), f.wall, "ms");
        report(QStringLiteral("  window thread processor time"), f.cpu, "ms");
    }

    heading(QStringLiteral("Growth with the item count: cost of 1,000 more items, ms"));
    const auto perThousand = [&](double Figures::*figure, int items) {
        return (figures[items].*figure - figures[30].*figure) / (items - 30) * 1000;
    };
    report(QStringLiteral("wall, 30 to 1,000 items"), perThousand(&Figures::wall, 1000), "ms");
    report(QStringLiteral("wall, 30 to 32,767 items"), perThousand(&Figures::wall, Feed::maxRows),
        "ms");
    const double cpuShort = perThousand(&Figures::cpu, 1000);
    const double cpuLong = perThousand(&Figures::cpu, Feed::maxRows);
    report(QStringLiteral("window thread cpu, 30 to 1,000 items"), cpuShort, "ms");
    report(QStringLiteral("window thread cpu, 30 to 32,767 items"), cpuLong, "ms");
    // Quadratic work would make the long feed's thousand cost some thirty times more.
    const double ratio = cpuLong / cpuShort;
    report(QStringLiteral("cpu ratio long / short (1.0 is linear)"), ratio, "x",
        QStringLiteral("0.67 .. 1.5"), verdict(ratio > 0.67 && ratio < 1.5));

    constexpr int severalItems = 1000;
    constexpr int severalRuns = 15;
    heading(QStringLiteral("Several feeds of %1 items each, all asked at once, into a list bound "
                           "as the window binds it, median of %2 runs")
                .arg(severalItems)
                .arg(severalRuns));
    const Several one = measureSeveral(server, 1, severalItems, severalRuns);
    const Several twenty = measureSeveral(server, 20, severalItems, severalRuns);
    report(QStringLiteral("one feed: end to end (wall)"), one.wall, "ms");
    report(QStringLiteral("  window thread processor time"), one.cpu, "ms");
    report(QStringLiteral("20 feeds: end to end (wall)"), twenty.wall, "ms");
    report(QStringLiteral("  window thread processor time"), twenty.cpu, "ms");
    const double perMatchOne = one.cpu / severalItems * 1000;
    const double perMatchTwenty = twenty.cpu / (20 * severalItems) * 1000;
    report(QStringLiteral("window thread cpu a match, one feed"), perMatchOne, "us");
    report(QStringLiteral("window thread cpu a match, 20 feeds"), perMatchTwenty, "us");
    const double shareRatio = perMatchTwenty / perMatchOne;
    report(QStringLiteral("a match among 20 feeds over a match of one feed"), shareRatio, "x",
        QStringLiteral("<= 1.2"), verdict(shareRatio <= 1.2));
    return 0;
}
