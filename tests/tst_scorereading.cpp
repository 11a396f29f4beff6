/*
 * Tests of Feed::readScore, which reads team scores, batters at the crease, a target and a match
 * result out of free feed text. The table in readScore_data gives each text with two expected
 * strings, and scoresOf and resultOf flatten a reading into that same shape so that each row is
 * just two string comparisons. inningsInDetail checks one reading field by field, to pin down what
 * the flattened table form stands for. The orderFromTheFeed table passes a score order for the
 * whole feed as a second argument and checks how runs and wickets are assigned when the text alone
 * cannot tell them apart.
 */
#include "feed/scorereading.h"

#include <QTest>

namespace {

// A reading in one line: each team's score as "Team=245/6d@67.2 & 45/2" ("?" for a team not
// named; "0/8?" for an order not known, "f/o" for a follow-on), then each batter as
// "bat Khalid 48* (40)", then "target 246", separated by "; ".
QString scoresOf(const Feed::ScoreReading &reading)
{
    // Teams come first in the order they were read, then batters, then the target, so every
    // expected string in the table follows that same order.
    QStringList scores;
    for (const Feed::TeamScore &score : reading.scores) {
        QStringList innings;
        for (const Feed::Innings &one : score.innings) {
            // The "?" goes right after the innings text, before " f/o" and the overs. So the
            // follow-on row comes out as "45/2 f/o@12", and "Sixers 0/8 (1.2 ov)" comes out as
            // "0/8?@1.2". Overs are optional and are left out when not read.
            innings.append(one.text() + (one.orderUnknown ? "?" : "") + (one.followOn ? " f/o" : "")
                + (one.overs ? u'@' + one.overs->text() : QString()));
        }
        scores.append(score.team.value_or(QStringLiteral("?")) + u'=' + innings.join(" & "));
    }
    // Batter text keeps runs, the not-out star and balls faced only; the "balls, fours and sixes"
    // row drops "9x4 2x6".
    for (const Feed::BatterScore &batter : reading.batters)
        scores.append(QStringLiteral("bat ") + batter.text());
    if (reading.target)
        scores.append(QStringLiteral("target %1").arg(*reading.target));
    // A reading with nothing in it joins to an empty string, which is what every row with nothing
    // to read expects.
    return scores.join(QStringLiteral("; "));
}

QString resultOf(const Feed::ScoreReading &reading)
{
    // No result read gives an empty string, matching the rows whose result column is "".
    if (!reading.result)
        return {};
    // The result kind is used as an index into this array, so the names must stay in the same
    // order as the result kinds are numbered.
    const QString kinds[] = { "Won", "Drawn", "Tied", "NoResult", "Abandoned" };
    // The rows show that result text loses trailing notes such as "(with 20 overs to spare)" and
    // "(DLS method)", and a leading "RESULT:" label.
    return kinds[int(reading.result->kind)] + QStringLiteral(": ") + reading.result->text;
}

} // namespace

// Each slot ending in _data fills a table, and its partner slot runs once for each row of that
// table.
class TestScoreReading : public QObject
{
    Q_OBJECT

private slots:
    void readScore_data();
    void readScore();
    void inningsInDetail();
    void orderFromTheFeed_data();
    void orderFromTheFeed();
};

// Columns: the feed text, the expected scores summary, and the expected result summary. An empty
// string in a column means nothing of that kind was read.
void TestScoreReading::readScore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("scores");
    QTest::addColumn<QString>("result");

    // The forms of a score.
    QTest::newRow("runs, wickets and overs, team before") << "India 245/6 (67.2 ov) v Australia"
                                                          << "India=245/6@67.2"
                                                          << "";
    // "d", "dec" and "declared" all read as a declaration and are written back as "d".
    QTest::newRow("declared, d") << "India 245/6d v Australia"
                                 << "India=245/6d"
                                 << "";
    QTest::newRow("declared, dec") << "India 245/6 dec v Australia"
                                   << "India=245/6d"
                                   << "";
    QTest::newRow("declared, word") << "Pakistan 501/7 declared"
                                    << "Pakistan=501/7d"
                                    << "";
    // An all-out innings carries no wicket count, so the summary shows "all out" instead of a
    // slash.
    QTest::newRow("all out") << "Australia 198 all out"
                             << "Australia=198 all out"
                             << "";
    QTest::newRow("all out with overs") << "Australia 198 all out (54.3 ov)"
                                        << "Australia=198 all out@54.3"
                                        << "";
    // Ten wickets stay "/10" and are not turned into "all out".
    QTest::newRow("ten down") << "IND 245/10 (49.5 ov)"
                              << "IND=245/10@49.5"
                              << "";
    // A bracketed decimal marks overs even without "ov". Compare the row "Australia 198 (40)"
    // further down, where a whole number in brackets reads as balls faced by a batter.
    QTest::newRow("bare runs with overs") << "Australia 198 (42.1)"
                                          << "Australia=198@42.1"
                                          << "";
    // "&" and "and" both join two innings of one team, and either one is written back as " & ".
    QTest::newRow("two innings") << "England 312 & 45/2"
                                 << "England=312 & 45/2"
                                 << "";
    QTest::newRow("two innings with and") << "England 312 and 45/2 (12 ov)"
                                          << "England=312 & 45/2@12"
                                          << "";
    // The result follows " - " and is read beside the scores of both teams.
    QTest::newRow("two declared innings, two teams, result")
        << "Australia 312/8d & 98/2d v England 198 & 150 - Australia won by 62 runs"
        << "Australia=312/8d & 98/2d; England=198 & 150"
        << "Won: Australia won by 62 runs";
    QTest::newRow("T20 row and details, both sides")
        << "Mumbai Indians 187/5 (20 ov) v Harbour Super Kings 142/9 (20 ov) - Mumbai Indians "
           "won by 45 runs"
        << "Mumbai Indians=187/5@20; Harbour Super Kings=142/9@20"
        << "Won: Mumbai Indians won by 45 runs";
    // The team name is taken from just before the score. "England v Pakistan" has no score, so
    // only "Eng" gets one.
    QTest::newRow("short team name in the details") << "England v Pakistan - Eng 201/4 (38.2 ov)"
                                                    << "Eng=201/4@38.2"
                                                    << "";
    // From "20.4/50" only the overs bowled are kept, not the limit.
    QTest::newRow("overs of a limited innings") << "New Zealand 98/3 (20.4/50 ov)"
                                                << "New Zealand=98/3@20.4"
                                                << "";
    // A run rate after the overs inside the brackets is ignored.
    QTest::newRow("overs with the run rate") << "Sri Lanka 0/0 (0.1 ov, RR 0.00)"
                                             << "Sri Lanka=0/0@0.1"
                                             << "";
    QTest::newRow("overs written after in") << "India 245/6 in 67.2 overs"
                                            << "India=245/6@67.2"
                                            << "";
    // Words about the state of play before the team, as here and in the next rows, are not taken
    // into the team name.
    QTest::newRow("state of play before the team") << "Stumps India 245/6"
                                                   << "India=245/6"
                                                   << "";
    QTest::newRow("day and session before a colon") << "Day 2, Stumps: India 245/6 (90 ov)"
                                                    << "India=245/6@90"
                                                    << "";
    QTest::newRow("test match in the details")
        << "Day 4 - India 312 & 45/2 (12.3 ov) v Australia 280 all out"
        << "India=312 & 45/2@12.3; Australia=280 all out"
        << "";
    QTest::newRow("age group team") << "India Under 19 245/6 (50 ov)"
                                    << "India Under 19=245/6@50"
                                    << "";
    QTest::newRow("women's team, capitals") << "INDIA WOMEN 156/8 (20 OV)"
                                            << "INDIA WOMEN=156/8@20"
                                            << "";
    // "&" inside a team name does not split the name into innings, because no score stands before
    // it.
    QTest::newRow("ampersand in a team's name") << "Trinidad & Tobago 245/6 (45 ov)"
                                                << "Trinidad & Tobago=245/6@45"
                                                << "";
    // With no team, a score still counts when overs mark it.
    QTest::newRow("no team, overs mark it") << " 245/6 (67.2 ov)"
                                            << "?=245/6@67.2"
                                            << "";
    QTest::newRow("over number before the team") << "Over 42.3: India 245/6"
                                                 << "India=245/6"
                                                 << "";
    // The header line before the CRLF pair names teams but gives no score; the score comes from
    // the details.
    QTest::newRow("the details, header and all")
        << "MATCH : INDIA V AUSTRALIA \r\n\r\n India 245/6 (67.2 ov)"
        << "India=245/6@67.2"
        << "";

    // Hyphenated "245-6" reads like "245/6", with declarations too.
    QTest::newRow("hyphenated runs and wickets") << "India 245-6"
                                                 << "India=245/6"
                                                 << "";
    QTest::newRow("hyphenated, declared") << "India 400-6 dec v Australia"
                                          << "India=400/6d"
                                          << "";
    // "251 for 7" reads as 251 runs for 7 wickets.
    QTest::newRow("runs for wickets") << "Pakistan 251 for 7 (48 ov)"
                                      << "Pakistan=251/7@48"
                                      << "";
    QTest::newRow("runs for wickets, the wickets no score") << "Pakistan 251 for 7 v India"
                                                            << "Pakistan=251/7"
                                                            << "";
    QTest::newRow("overs without ov") << "India 245/6 (45.1)"
                                      << "India=245/6@45.1"
                                      << "";
    QTest::newRow("follow-on") << "England 198 & 45/2 (f/o) (12 ov)"
                               << "England=198 & 45/2 f/o@12"
                               << "";
    QTest::newRow("target") << "Australia 120/3 (25 ov) - Target 246"
                            << "Australia=120/3@25; target 246"
                            << "";
    // The same score in the row and in the details is read twice; readings are not merged.
    QTest::newRow("scores in the row and the details")
        << "India 245/6 v Australia \r\n\r\n India 245/6 (45 ov)"
        << "India=245/6; India=245/6@45"
        << "";

    // Wickets first, as some feeds write them.
    QTest::newRow("wickets first for sure") << "Sixers 4/120 (15 ov)"
                                            << "Sixers=4/120@15"
                                            << "";
    // 0/8 fits both orders, 0 runs for 8 wickets and 8 runs for 0 wickets, so the innings is
    // marked "?".
    QTest::newRow("either order: not known") << "Sixers 0/8 (1.2 ov)"
                                             << "Sixers=0/8?@1.2"
                                             << "";
    // Thunder's 4/156 can only be wickets first, and that settles Sixers too. The summary still
    // prints 0/8 as written but drops the "?".
    QTest::newRow("either order, the other side's wickets first")
        << "Sixers 0/8 (1.2 ov) v Thunder 4/156 (20 ov)"
        << "Sixers=0/8@1.2; Thunder=4/156@20"
        << "";
    // 245/6 can only be runs first, so Australia's 8/1 is read the same way with no "?".
    QTest::newRow("either order, the other side's runs first")
        << "India 245/6 (50 ov) v Australia 8/1 (2 ov)"
        << "India=245/6@50; Australia=8/1@2"
        << "";
    // 5/5 reads the same either way, so it is never marked unknown.
    QTest::newRow("the same number twice reads alike") << "India 5/5 (2 ov)"
                                                       << "India=5/5@2"
                                                       << "";
    // The text shows both orders at once, 245/6 and 4/120, so Thunder's 0/8 stays unknown.
    QTest::newRow("orders at odds: not known")
        << "India 245/6 (50 ov) v Sixers 4/120 (15 ov) v Thunder 0/8 (1 ov)"
        << "India=245/6@50; Sixers=4/120@15; Thunder=0/8?@1"
        << "";

    // Batters at the crease.
    QTest::newRow("batters after the total")
        << "Pakistan 245/6 (45.1 ov) Khalid 48 (40), Noman 10 (12)"
        << "Pakistan=245/6@45.1; bat Khalid 48 (40); bat Noman 10 (12)"
        << "";
    // The not-out star is kept in the batter's text.
    QTest::newRow("not out") << "Pakistan 246/7 (45.4 ov) Noman 10* (13), Tariq 1* (1)"
                             << "Pakistan=246/7@45.4; bat Noman 10* (13); bat Tariq 1* (1)"
                             << "";
    // A batter line with no team before it is read without any team score.
    QTest::newRow("balls, fours and sixes") << "Khalid 102 (88b 9x4 2x6)"
                                            << "bat Khalid 102 (88)"
                                            << "";
    // A batter's score after " - " needs neither balls nor brackets.
    QTest::newRow("not out, no balls") << "India 250/3 - Arjun 50*"
                                       << "India=250/3; bat Arjun 50*"
                                       << "";

    // Results.
    QTest::newRow("won by wickets") << "Australia 280 & 190 v India 312 & 160/4 - India won by "
                                       "6 wickets (with 20 overs to spare)"
                                    << "Australia=280 & 190; India=312 & 160/4"
                                    << "Won: India won by 6 wickets";
    // Result words are matched in any case, and "WKTS" counts as wickets.
    QTest::newRow("won by, capitals") << "RESULT: IND WON BY 6 WKTS"
                                      << ""
                                      << "Won: IND WON BY 6 WKTS";
    QTest::newRow("won by wkts") << "India won by 5 wkts"
                                 << ""
                                 << "Won: India won by 5 wkts";
    QTest::newRow("won by a method") << "India won by 6 wickets (DLS method)"
                                     << ""
                                     << "Won: India won by 6 wickets";
    // A super over win counts as Won.
    QTest::newRow("won the super over") << "India v Australia - India won the Super Over"
                                        << ""
                                        << "Won: India won the Super Over";
    // "Tied" standing alone is the whole result text, and so is "Drawn" below.
    QTest::newRow("tied alone") << "India v Australia - Tied"
                                << ""
                                << "Tied: Tied";
    QTest::newRow("won by an innings") << "Pakistan won by an innings and 12 runs"
                                       << ""
                                       << "Won: Pakistan won by an innings and 12 runs";
    QTest::newRow("match drawn") << "India 410 & 178/3 v Pakistan 389/9d - Match drawn"
                                 << "India=410 & 178/3; Pakistan=389/9d"
                                 << "Drawn: Match drawn";
    QTest::newRow("drawn alone") << "India v Australia - Drawn"
                                 << ""
                                 << "Drawn: Drawn";
    // The super over note is dropped even though it names a winner, and the kind stays Tied.
    QTest::newRow("match tied, super over after") << "Match tied (Super Over: India won)"
                                                  << ""
                                                  << "Tied: Match tied";
    QTest::newRow("no result") << "Australia v England - No result"
                               << ""
                               << "NoResult: No result";
    // Text after "abandoned" is kept in the result text, as the next rows show too.
    QTest::newRow("match abandoned") << "Match abandoned due to rain"
                                     << ""
                                     << "Abandoned: Match abandoned due to rain";
    QTest::newRow("abandoned alone") << "India v Australia - Abandoned"
                                     << ""
                                     << "Abandoned: Abandoned";
    QTest::newRow("abandoned without a ball")
        << "India v Australia - Abandoned without a ball bowled"
        << ""
        << "Abandoned: Abandoned without a ball bowled";

    // Numbers that are not scores, and words that are no result.
    QTest::newRow("date and time") << "1st Test, Day 2 - starts 14/12/2026 at 10:00"
                                   << ""
                                   << "";
    // None of these dates, times, ranks, counts or series numbers is read as a score.
    QTest::newRow("ISO date and time") << "Match starts 2026-12-14 14:30 local time"
                                       << ""
                                       << "";
    QTest::newRow("dotted date") << "India v Australia - 14.12.2026"
                                 << ""
                                 << "";
    QTest::newRow("ranks") << "India v Australia, 2nd ODI - No. 1 v No. 2"
                           << ""
                           << "";
    QTest::newRow("ranks with a hash") << "India (#1) v Australia (#2)"
                                       << ""
                                       << "";
    QTest::newRow("match of a series") << "Australia v India - 2 of 5"
                                       << ""
                                       << "";
    QTest::newRow("format and year") << "T20 World Cup 2026"
                                     << ""
                                     << "";
    QTest::newRow("overs a side") << "India v Pakistan - 50 overs a side"
                                  << ""
                                  << "";
    QTest::newRow("numbered test and day") << "India v England - 5th Test, Day 3"
                                           << ""
                                           << "";
    // "2/5" has no team and nothing else to mark it as a score.
    QTest::newRow("day of a match") << "Day 2/5"
                                    << ""
                                    << "";
    QTest::newRow("day and month after a weekday") << "Sat 12/10 - India v Australia"
                                                   << ""
                                                   << "";
    QTest::newRow("date with a leading zero") << "Starts 05/06"
                                              << ""
                                              << "";
    // Both 14 and 12 are over ten, so neither order gives a possible wicket count, and the pair is
    // read as a date.
    QTest::newRow("more than ten wickets is a date") << "India 14/12"
                                                     << ""
                                                     << "";
    QTest::newRow("runs still needed") << "India need 45 runs from 30 balls"
                                       << ""
                                       << "";
    QTest::newRow("toss time") << "India v Australia - Toss at 09:30"
                               << ""
                               << "";
    QTest::newRow("days ago") << "Updated 2d ago"
                              << ""
                              << "";
    QTest::newRow("day and month") << "Starts 14 Dec, India v Australia"
                                   << ""
                                   << "";
    // Numbers in words before the team do not stop the score after it from being read.
    QTest::newRow("match numbers around a score") << "Match 14 of 70 - India 245/6"
                                                  << "India=245/6"
                                                  << "";
    QTest::newRow("thousands") << "Tickets: 1,245 sold"
                               << ""
                               << "";
    // A bare number next to a team is not marked as a score by a slash, "all out" or overs, so
    // nothing is read.
    QTest::newRow("bare number after a team") << "India 198"
                                              << ""
                                              << "";
    // The same holds for a second team even when the first team's score is read.
    QTest::newRow("bare number after the other team")
        << "England 312 & 45/2 (12 ov) v New Zealand 280"
        << "England=312 & 45/2@12"
        << "";
    // "10/1" with no team and no overs is not taken as a score.
    QTest::newRow("no team and nothing marking a score")
        << "Australia v India - Day 1 - 10/1 - lunch"
        << ""
        << "";
    QTest::newRow("group and match numbers") << "Group 2 (Match 14)"
                                             << ""
                                             << "";
    // Winning the toss is no match result, and neither is play abandoned for the day.
    QTest::newRow("toss won") << "India won the toss and chose to bat"
                              << ""
                              << "";
    QTest::newRow("toss won by") << "Toss won by India, who chose to field"
                                 << ""
                                 << "";
    QTest::newRow("day's play abandoned") << "Play abandoned for the day"
                                          << ""
                                          << "";
    QTest::newRow("abandoned for the day") << "India v Australia - Abandoned for the day"
                                           << ""
                                           << "";
    QTest::newRow("no result yet") << "Rain delay, no result yet"
                                   << ""
                                   << "";
    // A series drawn or tied is no match result, and its "1-1" is not read as runs and wickets.
    QTest::newRow("series drawn") << "Series drawn 1-1"
                                  << ""
                                  << "";
    QTest::newRow("series tied") << "Series tied 1-1"
                                 << ""
                                 << "";
    QTest::newRow("numbered test") << "India v England, 2nd Test"
                                   << ""
                                   << "";
    QTest::newRow("a season") << "Sheffield Shield 2026/27"
                              << ""
                              << "";
    QTest::newRow("day and month after starts") << "Starts 5/12 - India v Australia"
                                                << ""
                                                << "";
    QTest::newRow("series score") << "India lead Series 2-1"
                                  << ""
                                  << "";
    // With no overs mark, "(40)" is read as balls faced, so the team name becomes a batter name.
    QTest::newRow("runs and balls are a batter's, never overs") << "Australia 198 (40)"
                                                                << "bat Australia 198 (40)"
                                                                << "";
    // The text repeats score-like "10/1" two hundred times with no team, and still nothing may be
    // read.
    QTest::newRow("score-like numbers with no team")
        << "A v B - " + QString("x 10/1 ").repeated(200) << ""
        << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

// Called with one argument, so the default score order for the feed is used.
void TestScoreReading::readScore()
{
    QFETCH(QString, text);
    QFETCH(QString, scores);
    QFETCH(QString, result);
    const Feed::ScoreReading reading = Feed::readScore(text);
    QCOMPARE(scoresOf(reading), scores);
    QCOMPARE(resultOf(reading), result);
}

// "198 all out" has no wickets but counts as closed, while "312/8d" counts as declared and has
// overs in full.
void TestScoreReading::inningsInDetail()
{
    // What the table's lines stand for, field by field.
    const Feed::ScoreReading reading
        = Feed::readScore(QStringLiteral("Australia 198 all out & 312/8d (101.4 ov)"));
    QCOMPARE(reading.scores.size(), 1u);
    const Feed::TeamScore &score = reading.scores.front();
    QCOMPARE(score.team, QStringLiteral("Australia"));
    QCOMPARE(score.innings.size(), 2u);
    const Feed::Innings &first = score.innings.front();
    QCOMPARE(first.runs, 198);
    QCOMPARE(first.wickets, std::nullopt);
    QVERIFY(first.allOut);
    QVERIFY(!first.declared);
    QVERIFY(!first.overs);
    QVERIFY(first.isClosed());
    const Feed::Innings &second = score.innings.back();
    QCOMPARE(second.runs, 312);
    QCOMPARE(second.wickets, 8);
    QVERIFY(second.declared);
    // Overs are given as whole overs, then balls: 101.4 is {101, 4}.
    QCOMPARE(second.overs, (Feed::Overs { 101, 4 }));
    // The team's text leaves out the overs that the summary form in scoresOf adds.
    QCOMPARE(score.text(), QStringLiteral("Australia 198 all out & 312/8d"));
}

void TestScoreReading::orderFromTheFeed_data()
{
    QTest::addColumn<QString>("text");
    // The feed's order goes in as a column, and the innings fields expected come out.
    QTest::addColumn<Feed::ScoreOrder>("feedOrder");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("wickets");
    QTest::addColumn<bool>("orderUnknown");

    using Order = Feed::ScoreOrder;
    // With no order known from the feed, 0/8 is kept as written and marked unknown.
    QTest::newRow("either order, none known")
        << "Sixers 0/8 (1.2 ov)" << Order::Unknown << 0 << 8 << true;
    // A wickets-first feed turns 0/8 into 8 runs for 0 wickets.
    QTest::newRow("either order, the feed's wickets first")
        << "Sixers 0/8 (1.2 ov)" << Order::WicketsFirst << 8 << 0 << false;
    QTest::newRow("either order, the feed's runs first")
        << "Sixers 0/8 (1.2 ov)" << Order::RunsFirst << 0 << 8 << false;
    // Thunder's 4/156 shows wickets first in the text itself, and that outweighs the runs-first
    // order passed in.
    QTest::newRow("the text's own order wins")
        << "Sixers 0/8 (1.2 ov) v Thunder 4/156" << Order::RunsFirst << 8 << 0 << false;
    // 245/3 can only be runs first, so a wickets-first order from the feed changes nothing.
    QTest::newRow("for sure, whatever the feed's order")
        << "Sixers 245/3 (40 ov)" << Order::WicketsFirst << 245 << 3 << false;
}

void TestScoreReading::orderFromTheFeed()
{
    QFETCH(QString, text);
    QFETCH(Feed::ScoreOrder, feedOrder);
    QFETCH(int, runs);
    QFETCH(int, wickets);
    QFETCH(bool, orderUnknown);
    const Feed::ScoreReading reading = Feed::readScore(text, feedOrder);
    QVERIFY(!reading.scores.empty());
    // Only the first team's first innings is checked, and the guard above makes sure there is one.
    const Feed::Innings &innings = reading.scores.front().innings.front();
    QCOMPARE(innings.runs, runs);
    QCOMPARE(innings.wickets, wickets);
    QCOMPARE(innings.orderUnknown, orderUnknown);
}

// No application object is made, so reading a score must not need one.
QTEST_APPLESS_MAIN(TestScoreReading)
#include "tst_scorereading.moc"
