// What reading scores costs a load, beside the load's own reading of the feed: the score reader
// on every row and every match's details of the longest feed the window lists, the choice of a
// followed team's row, and the moments of the few matches a load watches. Then the reader's
// time over one text of 1 KiB to 1 MiB in shapes chosen to make it work hardest, which must
// grow in proportion to the text.

#include "feed/feedreading.h"
#include "feed/feedshape.h"
#include "feed/followedteams.h"
#include "feed/moments.h"
#include "feed/scorereading.h"

#include "benchsupport.h"
#include "testdata.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>

#include <malloc.h>

using namespace Bench;

namespace {

// Keeps the compiler from dropping a reading nobody looks at.
qsizetype scoresRead = 0;

void readAll(const QStringList &texts)
{
    for (const QString &text : texts)
        scoresRead += qsizetype(Feed::readScore(text).scores.size());
}

// A match's text of about size characters: a head, then unit again and again.
QString repeated(const QString &unit, qsizetype size)
{
    return QStringLiteral("A v B - ") + unit.repeated(std::max<qsizetype>(1, size / unit.size()));
}

// The reader's time over texts of each shape from 1 KiB to 1 MiB, ms a KiB: the same at every
// size when the time grows in proportion to the text.
void linearity()
{
    const std::vector<std::pair<QString, QString>> shapes {
        { QStringLiteral("score-like numbers, no team"), QStringLiteral("x 10/1 ") },
        { QStringLiteral("many &"), QStringLiteral("India 10/1 & ") },
        { QStringLiteral("many v"), QStringLiteral("India v 10/1 v ") },
        { QStringLiteral("digits and slashes"), QStringLiteral("1/2/3/4/5/6/7/8/9/") },
        { QStringLiteral("one run of digits"), QStringLiteral("1234567890") },
        { QStringLiteral("capitalised words, no separator"), QStringLiteral("Word ") },
        { QStringLiteral("batters"), QStringLiteral("Noman 10* (13), ") },
        { QStringLiteral("result words"), QStringLiteral("won toss won by ") },
    };
    heading(QStringLiteral("readScore over one text, ms of processor a KiB (median of 5)"));
    for (const auto &[name, unit] : shapes) {
        std::vector<double> perKiB;
        QStringList figures;
        for (const qsizetype kib : { 1, 16, 256, 1024 }) {
            const QString text = repeated(unit, kib * 1024);
            std::vector<double> runs;
            for (int run = 0; run < 5; ++run) {
                runs.push_back(timedCpuMs(
                    [&] { scoresRead += qsizetype(Feed::readScore(text).scores.size()) + 1; }));
            }
            perKiB.push_back(median(runs) / double(kib));
            figures.append(QStringLiteral("%1 KiB %2").arg(kib).arg(median(runs), 0, 'f', 2));
        }
        // Growing in proportion: a KiB of the longest text costs at most twice one of 16 KiB.
        const double growth = perKiB.back() / perKiB.at(1);
        report(name + QStringLiteral(" (") + figures.join(QStringLiteral(", ")) + u')', growth, "x",
            QStringLiteral("<= 2, ms a KiB at 1 MiB / at 16 KiB"), verdict(growth <= 2));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QByteArray body = feedWithItems(Feed::maxRows);
    const QByteArray contentType = "application/rss+xml; charset=utf-8";

    QStringList rows;
    QStringList details;
    {
        const Feed::FeedContent content = Feed::readFeed(body, contentType);
        for (const Feed::Match &match : content.matches) {
            rows.append(match.row());
            details.append(match.tail());
        }
    }
    if (rows.size() != Feed::maxRows || Feed::readScore(details.front()).scores.empty())
        qFatal("the feed does not read as the benchmark expects");

    // Two matches watched from load to load, a wicket falling in each now and then.
    const auto watched = [&](int load) {
        std::vector<Feed::WatchedMatch> matches;
        for (const int match : { 3, 1000 }) {
            matches.push_back({ rows.at(match),
                QStringLiteral("Home %1 %2/%3 (%4 ov) v Away %1")
                    .arg(match)
                    .arg(100 + load)
                    .arg(load / 6 % 10)
                    .arg(20 + load / 6),
                rows.at(match) });
        }
        return matches;
    };
    const QStringList absent { QStringLiteral("New Zealand"), QStringLiteral("Mumbai Indians"),
        QStringLiteral("IND") };
    const QStringList lastRow { QStringLiteral("New Zealand"),
        QStringLiteral("Away %1").arg(Feed::maxRows - 1) };

    constexpr int runs = 15;
    constexpr int loadsPerRun = 1000;
    std::vector<double> feed;
    std::vector<double> allRows;
    std::vector<double> allDetails;
    std::vector<double> followedNone;
    std::vector<double> followedLast;
    std::vector<double> moments;
    // Interleaved, so that whatever else the machine does falls on all alike.
    for (int run = 0; run < runs; ++run) {
        feed.push_back(timedCpuMs([&] {
            if (Feed::readFeed(body, contentType).matches.size() != std::size_t(Feed::maxRows))
                qFatal("the feed does not read");
        }));
        allRows.push_back(timedCpuMs([&] { readAll(rows); }));
        allDetails.push_back(timedCpuMs([&] { readAll(details); }));
        followedNone.push_back(timedCpuMs([&] {
            if (Feed::firstFollowedRow(rows, absent))
                qFatal("a followed team is found where there is none");
        }));
        followedLast.push_back(timedCpuMs([&] {
            if (Feed::firstFollowedRow(rows, lastRow) != Feed::maxRows - 1)
                qFatal("the followed team's row is not found");
        }));
        Feed::Moments watch;
        moments.push_back(timedCpuMs([&] {
            for (int load = 0; load < loadsPerRun; ++load)
                watch.loaded(watched(load), Feed::NotifyLevel::WicketsFiftiesResults);
        }) / loadsPerRun);
    }

    const double load = median(feed);
    heading(QStringLiteral("Score reading: %1 rows (%2 bytes of feed), median of %3 runs, ms of "
                           "processor")
                .arg(Feed::maxRows)
                .arg(body.size())
                .arg(runs));
    report(QStringLiteral("the load's own reading: readFeed and its release"), load, "ms");
    report(QStringLiteral("readScore on every row"), median(allRows), "ms");
    report(QStringLiteral("readScore on every match's details"), median(allDetails), "ms");
    const double perText = median(allDetails) / Feed::maxRows * 1000;
    report(QStringLiteral("readScore, one match's details"), perText, "us");
    report(QStringLiteral("firstFollowedRow, 3 teams in no row"), median(followedNone), "ms");
    report(
        QStringLiteral("firstFollowedRow, the team on the last row"), median(followedLast), "ms");
    const double perLoad = median(moments) * 1000;
    report(QStringLiteral("Moments::loaded, 2 watched matches, a load"), perLoad, "us");
    // A load reads the scores of the matches it watches only: their cost beside the load's.
    const double share = perLoad / 1000 / load;
    report(QStringLiteral("a load's moments / the load's reading"), share * 100, "%",
        QStringLiteral("<= 1"), verdict(share <= 0.01));
    const double followedShare = median(followedNone) / load;
    report(QStringLiteral("firstFollowedRow, none found / the load's reading"), followedShare * 100,
        "%", QStringLiteral("<= 10"), verdict(followedShare <= 0.1));
    linearity();
    return scoresRead > 0 ? 0 : 1;
}
