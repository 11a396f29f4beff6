/*
 * Drives Feed::Moments through sequences of feed loads and checks which notable moments it reports
 * after each one. Each load is a list of watched matches passed to loaded() together with a notify
 * level, and loaded() compares them with what earlier loads left remembered. reset() makes the
 * next load silent, and remembered() exposes how many matches are kept. The table in loads_data
 * covers wickets, fifties, innings changes, results, stale or repeated readings and duplicate or
 * vanishing matches. The last three tests check the returned Moment fields, state kept while
 * notifications are off, and that memory stays bounded.
 */
#include "feed/moments.h"

#include <QTest>

namespace {

// A marker load, never parsed as a match: loads() calls reset() instead of loaded() when it sees
// it.
const QString reset = QStringLiteral("<reset>");

// A load as the table writes it: one "key|text" a watched match.
std::vector<Feed::WatchedMatch> watched(const QStringList &load)
{
    std::vector<Feed::WatchedMatch> matches;
    for (const QString &entry : load) {
        // The split is at the first '|', so the key keeps the text before it. With the prefixes
        // below, that includes a trailing space, as in "India v Australia ".
        const qsizetype bar = entry.indexOf(u'|');
        // The third member is value-initialised: these tests never set it.
        matches.push_back({ entry.left(bar), entry.mid(bar + 1), {} });
    }
    return matches;
}

// The moments of a load in one line: "key|summary", separated by " ; ".
QString told(const std::vector<Feed::Moment> &moments)
{
    // No moments join to an empty string, which is what the "" expectations stand for.
    QStringList all;
    for (const Feed::Moment &moment : moments)
        all.append(moment.key + u'|' + moment.summary);
    return all.join(QStringLiteral(" ; "));
}

} // namespace

class TestMoments : public QObject
{
    Q_OBJECT

private slots:
    void loads_data();
    void loads();
    void bodyIsTheScoreLine();
    void levelChosenLaterTellsNothingPast();
    void nothingGrowsForTheRun();
};

void TestMoments::loads_data()
{
    QTest::addColumn<int>("level");
    // Each load: "key|text" a match; reset alone: the address changed.
    QTest::addColumn<QList<QStringList>>("loads");
    // Each load's moments.
    QTest::addColumn<QStringList>("expected");

    // Levels are stored as int in the table, and loads() converts them back to Feed::NotifyLevel.
    const int off = int(Feed::NotifyLevel::Off);
    const int every = int(Feed::NotifyLevel::EveryChange);
    const int moments = int(Feed::NotifyLevel::WicketsFiftiesResults);
    const int results = int(Feed::NotifyLevel::ResultsOnly);
    // Each prefix ends in '|', so prefix + text makes one "key|text" entry for watched().
    const QString a = QStringLiteral("India v Australia |");
    const QString b = QStringLiteral("Mumbai Indians v Northern Capitals |");
    const QString c = QStringLiteral("Sixers v Thunder |");
    const QString e = QStringLiteral("England v Ireland |");
    const QString p = QStringLiteral("Pakistan v India |");

    // A first load has nothing to compare with, so even a finished result is not told.
    QTest::newRow("first load silent")
        << moments << QList<QStringList> { { a + "India 241/6 (66 ov) - India won by 4 wickets" } }
        << QStringList { "" };
    // Runs and overs move, but no wicket falls and no multiple of 50 is crossed.
    QTest::newRow("every over tells nothing")
        << moments
        << QList<QStringList> { { a + "India 241/5 (66 ov)" }, { a + "India 243/5 (66.1 ov)" },
               { a + "India 244/5 (66.2 ov)" }, { a + "India 249/5 (67 ov)" } }
        << QStringList { "", "", "", "" };
    QTest::newRow("wicket") << moments
                            << QList<QStringList> { { a + "India 241/5 (66 ov)" },
                                   { a + "India 241/6 (66.1 ov)" } }
                            << QStringList { "", "India v Australia |Wicket: India 241/6" };
    // 248 to 251 crosses 250; 251 to 299 crosses none; 299 to 312 crosses 300. The summary drops
    // the overs.
    QTest::newRow("multiple of fifty")
        << moments
        << QList<QStringList> { { a + "India 248/5 (66 ov)" }, { a + "India 251/5 (66.3 ov)" },
               { a + "India 299/5 (74 ov)" }, { a + "India 312/5 (76 ov)" } }
        << QStringList { "", "India v Australia |250 up: India 251/5", "",
               "India v Australia |300 up: India 312/5" };
    // 248/5 to 252/6 both loses a wicket and crosses 250, but only one moment is told: the wicket.
    QTest::newRow("wicket and fifty at once: the wicket")
        << moments
        << QList<QStringList> { { a + "India 248/5 (66 ov)" }, { a + "India 252/6 (66.4 ov)" } }
        << QStringList { "", "India v Australia |Wicket: India 252/6" };
    // The next three rows show the three ways an innings ends: a declaration ("d"), "all out" and
    // a tenth wicket.
    QTest::newRow("declared") << moments
                              << QList<QStringList> { { a + "India 400/7 (120 ov)" },
                                     { a + "India 412/7d (123 ov)" } }
                              << QStringList { "",
                                     "India v Australia |Innings over: India 412/7d" };
    QTest::newRow("all out") << moments
                             << QList<QStringList> { { a + "India 245/9 (80 ov)" },
                                    { a + "India 251 all out (81.2 ov)" } }
                             << QStringList { "",
                                    "India v Australia |Innings over: India 251 all out" };
    QTest::newRow("ten down") << moments
                              << QList<QStringList> { { a + "India 245/9 (80 ov)" },
                                     { a + "India 245/10 (80.1 ov)" } }
                              << QStringList { "",
                                     "India v Australia |Innings over: India 245/10" };
    // An "&" opens the team's next innings, so the first innings (312) is told as over.
    QTest::newRow("the team's next innings")
        << moments
        << QList<QStringList> { { a + "England 312/9 (101 ov)" },
               { a + "England 312 & 0/0 (0.1 ov)" } }
        << QStringList { "", "India v Australia |Innings over: England 312" };
    // The batting side changes from India to Australia: told as a new innings, not as India's
    // innings ending.
    QTest::newRow("the other team's innings, the ended one not shown")
        << moments
        << QList<QStringList> { { a + "India 312/9 (88 ov)" }, { a + "Australia 4/0 (1 ov)" },
               { a + "Australia 4/1 (1.2 ov)" } }
        << QStringList { "", "India v Australia |New innings: Australia 4/0",
               "India v Australia |Wicket: Australia 4/1" };
    // The first load has no score for the match, so India 0/0 is compared with nothing. The
    // unchanged second match stays silent throughout.
    QTest::newRow("the first score of a match is no new innings")
        << moments
        << QList<QStringList> { { a + "Toss at 09:30", b + "Mumbai Indians 95/2 (11 ov)" },
               { a + "India 0/0 (0.1 ov)", b + "Mumbai Indians 95/2 (11 ov)" },
               { a + "India 0/1 (0.2 ov)", b + "Mumbai Indians 95/2 (11 ov)" } }
        << QStringList { "", "", "India v Australia |Wicket: India 0/1" };
    // Nothing in the feed says whether "0/1" is no run for a wicket or a run for none.
    QTest::newRow("either order, the feed showing none: nothing told")
        << moments
        << QList<QStringList> { { a + "India 0/0 (0.1 ov)" }, { a + "India 0/1 (0.2 ov)" },
               { a + "India 1/2 (0.3 ov)" } }
        << QStringList { "", "", "" };
    // Nothing is told while the score reads 0/4, 0/8, 0/10 or 1/12. From 1/12, 2/15 is told as a
    // wicket, and 2/50 as 50 up.
    QTest::newRow("wickets first, read for sure only")
        << moments
        << QList<QStringList> { { c + "Sixers 0/4 (0.5 ov)" }, { c + "Sixers 0/8 (1.1 ov)" },
               { c + "Sixers 0/10 (1.3 ov)" }, { c + "Sixers 1/12 (2 ov)" },
               { c + "Sixers 2/15 (2.4 ov)" }, { c + "Sixers 2/50 (7 ov)" } }
        << QStringList { "", "", "", "", "Sixers v Thunder |Wicket: Sixers 2/15",
               "Sixers v Thunder |50 up: Sixers 2/50" };
    // The batters' names and figures after the score are not taken for a team or an innings.
    QTest::newRow("batters are no team")
        << moments
        << QList<QStringList> { { p + "Pakistan 245/6 (45.1 ov) Khalid 48 (40), Noman 10 (12)" },
               { p + "Pakistan 246/7 (45.4 ov) Noman 10 (13), Tariq 1 (1)" } }
        << QStringList { "", "Pakistan v India |Wicket: Pakistan 246/7" };
    // Batters' marks: 48 to 50 is a fifty, and 99 to 101 a hundred. The team's 199 to 252 also
    // crosses 250, yet only the hundred is told, one moment as in the wicket-and-fifty row.
    QTest::newRow("a batter's fifty and hundred")
        << moments
        << QList<QStringList> { { a + "India 180/3 (40 ov) Arjun 48* (60)" },
               { a + "India 186/3 (41 ov) Arjun 50* (62)" },
               { a + "India 199/3 (48 ov) Arjun 99* (100)" },
               { a + "India 252/3 (49 ov) Arjun 101* (104)" } }
        << QStringList { "", "India v Australia |Fifty: Arjun 50* (62)", "",
               "India v Australia |Hundred: Arjun 101* (104)" };
    // The part after " v " is the other side's finished innings. Only the current innings before
    // it is compared, through to the result.
    QTest::newRow("current innings only: a Test to its result")
        << moments
        << QList<QStringList> { { e + "England 312/9 (101 ov)" },
               { e + "Ireland 4/0 (1 ov) v England 312" },
               { e + "Ireland 280 all out (80 ov) v England 312" },
               { e + "England 0/0 (0.1 ov) v England 312" },
               { e + "England 45/1 (12 ov) v England 312" },
               { e + "England 180/3d (45 ov) v England 312" },
               { e + "Ireland 100 all out (40 ov) v England 312 - England won by 112 runs" } }
        << QStringList { "", "England v Ireland |New innings: Ireland 4/0",
               "England v Ireland |Innings over: Ireland 280 all out",
               "England v Ireland |New innings: England 0/0",
               "England v Ireland |Wicket: England 45/1",
               "England v Ireland |Innings over: England 180/3d",
               "England v Ireland |Result: England won by 112 runs" };
    // India 310/9 is older than the earlier 312 all out, so it tells nothing. Australia's wicket
    // and the result are still told.
    QTest::newRow("a stale innings hides neither the other team's nor the result")
        << moments
        << QList<QStringList> { { a + "India 312 all out (90 ov) v Australia 100/2 (30 ov)" },
               { a + "India 310/9 (89.4 ov) v Australia 100/3 (30.2 ov)" },
               { a
                   + "India 310/9 (89.4 ov) v Australia 313/5 (60 ov) - Australia won by 5 "
                     "wickets" } }
        << QStringList { "", "India v Australia |Wicket: Australia 100/3",
               "India v Australia |Result: Australia won by 5 wickets" };
    // By the last load, a's old 241/5 no longer counts: 12/1 is told as a wicket though it shows
    // fewer wickets than 241/5, and 12/0 is silent.
    QTest::newRow("a row used again for a later match")
        << moments
        << QList<QStringList> { { a + "India 241/5 (66 ov)" }, { b + "Mumbai Indians 1/0 (1 ov)" },
               { b + "Mumbai Indians 1/0 (1 ov)" }, { b + "Mumbai Indians 1/0 (1 ov)" },
               { b + "Mumbai Indians 1/0 (1 ov)" }, { a + "India 12/0 (3 ov)" },
               { a + "India 12/1 (3.1 ov)" } }
        << QStringList { "", "", "", "", "", "", "India v Australia |Wicket: India 12/1" };
    // A wicket in the innings after "&" is told with that innings' score alone.
    QTest::newRow("a wicket of the second innings")
        << moments
        << QList<QStringList> { { a + "England 312 & 45/2 (12 ov)" },
               { a + "England 312 & 45/3 (12.1 ov)" } }
        << QStringList { "", "India v Australia |Wicket: England 45/3" };
    // 245 to 251 crosses 250 in the same load as the result, and only the result is told. The
    // identical third load tells nothing.
    QTest::newRow("result beats the fifty")
        << moments
        << QList<QStringList> { { a + "India 245/6 (48 ov)" },
               { a + "India 251/6 (49.2 ov) - India won by 4 wickets" },
               { a + "India 251/6 (49.2 ov) - India won by 4 wickets" } }
        << QStringList { "", "India v Australia |Result: India won by 4 wickets", "" };
    // 240/5 is an older reading and is silent. The repeat of 243/6 is not told again, and 244/7
    // is.
    QTest::newRow("stale wicket back and forward")
        << moments
        << QList<QStringList> { { a + "India 241/5 (66 ov)" }, { a + "India 243/6 (66.3 ov)" },
               { a + "India 240/5 (65.5 ov)" }, { a + "India 243/6 (66.3 ov)" },
               { a + "India 244/7 (66.5 ov)" } }
        << QStringList { "", "India v Australia |Wicket: India 243/6", "", "",
               "India v Australia |Wicket: India 244/7" };
    // The 250 told at 252 is not told again when an older 249 is followed by 253.
    QTest::newRow("stale runs: the fifty told once")
        << moments
        << QList<QStringList> { { a + "India 248/6 (66 ov)" }, { a + "India 252/6 (66.4 ov)" },
               { a + "India 249/6 (66.2 ov)" }, { a + "India 253/6 (66.5 ov)" } }
        << QStringList { "", "India v Australia |250 up: India 252/6", "", "" };
    // The load that reads fewer wickets is not remembered, so the 250 it passed is still to tell.
    QTest::newRow("stale, fewer wickets with more runs")
        << moments
        << QList<QStringList> { { a + "India 241/6 (66 ov)" }, { a + "India 260/5 (70 ov)" },
               { a + "India 262/6 (70.2 ov)" }, { a + "India 262/7 (70.3 ov)" } }
        << QStringList { "", "", "India v Australia |250 up: India 262/6",
               "India v Australia |Wicket: India 262/7" };
    // A declaration undone by an older reading and then seen again is told only once.
    QTest::newRow("stale: an innings open again")
        << moments
        << QList<QStringList> { { a + "India 412/7 (122 ov)" }, { a + "India 412/7d (123 ov)" },
               { a + "India 412/7 (122 ov)" }, { a + "India 412/7d (123 ov)" } }
        << QStringList { "", "India v Australia |Innings over: India 412/7d", "", "" };
    // A result hidden by an older reading and then seen again is told only once.
    QTest::newRow("stale: the result gone and back")
        << moments
        << QList<QStringList> { { a + "India 245/6 (48 ov)" },
               { a + "India 251/6 (49.2 ov) - India won by 4 wickets" },
               { a + "India 249/6 (49 ov)" },
               { a + "India 251/6 (49.2 ov) - India won by 4 wickets" } }
        << QStringList { "", "India v Australia |Result: India won by 4 wickets", "", "" };
    // Each match is compared with its own previous load. Moments of one load are joined in the
    // order the matches are listed.
    QTest::newRow("two matches, each its own")
        << moments
        << QList<QStringList> {
               { a + "India 241/5 (66 ov)", b + "Mumbai Indians 95/2 (11 ov)" },
               { a + "India 241/6 (66.1 ov)", b + "Mumbai Indians 101/2 (12 ov)" },
               { a + "India 243/6 (66.3 ov)", b + "Mumbai Indians 101/3 (12.1 ov)" },
           }
        << QStringList { "",
               "India v Australia |Wicket: India 241/6 ; Mumbai Indians v Northern Capitals |100 "
               "up: Mumbai Indians 101/2",
               "Mumbai Indians v Northern Capitals |Wicket: Mumbai Indians 101/3" };
    // Match b is first seen at the second load, so that load is silent for it, like any first
    // load.
    QTest::newRow("a match new to the feed is silent")
        << moments
        << QList<QStringList> { { a + "India 241/5 (66 ov)" },
               { a + "India 241/5 (66 ov)", b + "Mumbai Indians 98/3 (11 ov)" },
               { a + "India 241/5 (66 ov)", b + "Mumbai Indians 98/4 (11.1 ov)" } }
        << QStringList { "", "",
               "Mumbai Indians v Northern Capitals |Wicket: Mumbai Indians 98/4" };
    // A's 241/6 is kept while a is missing. 240/5 and the repeated 241/6 compared with it tell
    // nothing, and 241/7 does.
    QTest::newRow("a match gone for a load is compared with what it was")
        << moments
        << QList<QStringList> { { a + "India 241/6 (66 ov)" },
               { b + "Mumbai Indians 98/3 (11 ov)" }, { a + "India 240/5 (65.4 ov)" },
               { a + "India 241/6 (66 ov)" }, { a + "India 241/7 (66.1 ov)" } }
        << QStringList { "", "", "", "", "India v Australia |Wicket: India 241/7" };
    // After reset, 241/6 is silent like a first load, even though 241/5 came before the reset.
    QTest::newRow("the load after a reset is silent")
        << moments
        << QList<QStringList> { { a + "India 241/5 (66 ov)" }, { reset },
               { a + "India 241/6 (66.1 ov)" }, { a + "India 241/7 (66.2 ov)" } }
        << QStringList { "", "", "", "India v Australia |Wicket: India 241/7" };
    // Two identical entries for the same key yield one moment, not two.
    QTest::newRow("a match listed twice is told once")
        << moments
        << QList<QStringList> { { a + "India 241/5 (66 ov)", a + "India 241/5 (66 ov)" },
               { a + "India 241/6 (66.1 ov)", a + "India 241/6 (66.1 ov)" } }
        << QStringList { "", "India v Australia |Wicket: India 241/6" };
    // With no team before the score, no innings is recognised, so even the wicket is not told.
    QTest::newRow("no team named: its innings compared with nothing")
        << moments << QList<QStringList> { { a + " 241/5 (66 ov)" }, { a + " 241/6 (66.1 ov)" } }
        << QStringList { "", "" };

    // At every-change level, the summary is the key without its trailing space. An identical load
    // is silent, and an overs-only change is told.
    QTest::newRow("every change: each over")
        << every
        << QList<QStringList> { { a + "India 241/5 (66 ov)" }, { a + "India 243/5 (66.1 ov)" },
               { a + "India 243/5 (66.1 ov)" }, { a + "India 243/5 (66.2 ov)" } }
        << QStringList { "", "India v Australia |India v Australia", "",
               "India v Australia |India v Australia" };
    // Older readings are silent at this level too, as is the repeat of an earlier reading.
    QTest::newRow("every change: stale back and forward")
        << every
        << QList<QStringList> { { a + "India 241/5 (66 ov)" }, { a + "India 243/6 (66.3 ov)" },
               { a + "India 240/5 (65.5 ov)" }, { a + "India 243/6 (66.3 ov)" },
               { a + "India 244/6 (66.4 ov)" } }
        << QStringList { "", "India v Australia |India v Australia", "", "",
               "India v Australia |India v Australia" };
    QTest::newRow("every change: each match its own")
        << every
        << QList<QStringList> {
               { a + "India 241/5 (66 ov)", b + "Mumbai Indians 95/2 (11 ov)" },
               { a + "India 243/5 (66.1 ov)", b + "Mumbai Indians 95/2 (11 ov)" },
               { a + "India 243/5 (66.1 ov)", b + "Mumbai Indians 96/2 (11.1 ov)" },
           }
        << QStringList { "", "India v Australia |India v Australia",
               "Mumbai Indians v Northern Capitals |Mumbai Indians v Northern Capitals" };
    // A text change without any score counts as a change.
    QTest::newRow("every change: words without a score")
        << every << QList<QStringList> { { a + "Toss at 09:30" }, { a + "India chose to bat" } }
        << QStringList { "", "India v Australia |India v Australia" };

    // At results-only level, wickets and passed marks are not told, only the result.
    QTest::newRow("results only") << results
                                  << QList<QStringList> { { a + "India 245/5 (48 ov)" },
                                         { a + "India 251/6 (49 ov)" },
                                         { a + "India 251/6 (49.2 ov) - India won by 4 wickets" } }
                                  << QStringList { "", "",
                                         "India v Australia |Result: India won by 4 wickets" };
    // An abandonment counts as a result even without a score.
    QTest::newRow("results only: abandoned")
        << results
        << QList<QStringList> { { a + "Rain delay" }, { a + "Match abandoned due to rain" } }
        << QStringList { "", "India v Australia |Result: Match abandoned due to rain" };

    // At the off level, nothing is told, not even the result.
    QTest::newRow("off") << off
                         << QList<QStringList> { { a + "India 245/5 (48 ov)" },
                                { a + "India 251/6 (49 ov)" },
                                { a + "India 251/6 (49.2 ov) - India won by 4 wickets" } }
                         << QStringList { "", "", "" };
}

void TestMoments::loads()
{
    QFETCH(int, level);
    QFETCH(QList<QStringList>, loads);
    QFETCH(QStringList, expected);
    // Guards the indexing below: each load needs one expected line, reset loads included.
    QCOMPARE(loads.size(), expected.size());
    Feed::Moments moments;
    for (qsizetype i = 0; i < loads.size(); ++i) {
        // The expected entry of a reset load is never compared.
        if (loads.at(i) == QStringList { reset }) {
            moments.reset();
            continue;
        }
        QCOMPARE(
            told(moments.loaded(watched(loads.at(i)), Feed::NotifyLevel(level))), expected.at(i));
    }
}

void TestMoments::bodyIsTheScoreLine()
{
    Feed::Moments moments;
    const QString key = QStringLiteral("India v Australia ");
    // The text has a leading space and a trailing CRLF, and the first load is silent.
    QVERIFY(moments
                .loaded({ { key, QStringLiteral(" India 241/5 (66 ov) v Australia\r\n"), {} } },
                    Feed::NotifyLevel::WicketsFiftiesResults)
                .empty());
    const std::vector<Feed::Moment> told
        = moments.loaded({ { key, QStringLiteral(" India 241/6 (66.1 ov) v Australia\r\n"), {} } },
            Feed::NotifyLevel::WicketsFiftiesResults);
    QCOMPARE(told.size(), 1u);
    // The fields are key, kind, summary and the load's text with its surrounding whitespace
    // trimmed.
    QCOMPARE(told.front(),
        (Feed::Moment { key, Feed::MomentKind::Wicket, QStringLiteral("Wicket: India 241/6"),
            QStringLiteral("India 241/6 (66.1 ov) v Australia") }));
    // Every change is told as the window shows the match: its row, then its details.
    const std::vector<Feed::Moment> changed
        = moments.loaded({ { key, QStringLiteral(" India 243/6 (66.2 ov) v Australia\r\n"), {} } },
            Feed::NotifyLevel::EveryChange);
    QCOMPARE(changed.size(), 1u);
    // Change moments use the key without its trailing space as the summary and the trimmed text as
    // the body.
    QCOMPARE(changed.front(),
        (Feed::Moment { key, Feed::MomentKind::Change, QStringLiteral("India v Australia"),
            QStringLiteral("India 243/6 (66.2 ov) v Australia") }));
}

void TestMoments::levelChosenLaterTellsNothingPast()
{
    // Loads followed while off are what a level chosen later compares with.
    Feed::Moments moments;
    const QString key = QStringLiteral("India v Australia ");
    // Loads one entry under the fixed key and returns its moments joined as in the table.
    const auto load = [&](const char *text, Feed::NotifyLevel level) {
        return told(moments.loaded({ { key, QString::fromUtf8(text), {} } }, level));
    };
    QCOMPARE(load("India 241/5 (66 ov)", Feed::NotifyLevel::Off), QString());
    QCOMPARE(load("India 241/6 (66.1 ov)", Feed::NotifyLevel::Off), QString());
    // Compared with 241/6 from the off-level load: no wicket and no 50 crossed, so nothing is
    // told.
    QCOMPARE(load("India 243/6 (66.3 ov)", Feed::NotifyLevel::WicketsFiftiesResults), QString());
    QCOMPARE(load("India 243/7 (66.4 ov)", Feed::NotifyLevel::WicketsFiftiesResults),
        QStringLiteral("India v Australia |Wicket: India 243/7"));
}

void TestMoments::nothingGrowsForTheRun()
{
    // A feed whose matches come and go: only the matches listed lately are remembered.
    Feed::Moments moments;
    // Each of the 100 loads has a key never seen before. The bound of 4 shows that matches no
    // longer listed are dropped.
    for (int load = 0; load < 100; ++load) {
        moments.loaded(
            { { QStringLiteral("Match %1 ").arg(load), QStringLiteral("India 241/5"), {} } },
            Feed::NotifyLevel::WicketsFiftiesResults);
        // The message prints the count when the bound is exceeded.
        QVERIFY2(moments.remembered() <= 4, qPrintable(QString::number(moments.remembered())));
    }
}

QTEST_APPLESS_MAIN(TestMoments)
#include "tst_moments.moc"
