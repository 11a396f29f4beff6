#include "feed/scorereading.h"

#include <QTest>

namespace {

// A reading in one line: each team's score as "Team=245/6d@67.2 & 45/2" ("?" for a team not
// named), separated by "; ".
QString scoresOf(const Feed::ScoreReading &reading)
{
    QStringList scores;
    for (const Feed::TeamScore &score : reading.scores) {
        QStringList innings;
        for (const Feed::Innings &one : score.innings)
            innings.append(one.text() + (one.overs ? u'@' + one.overs->text() : QString()));
        scores.append(score.team.value_or(QStringLiteral("?")) + u'=' + innings.join(" & "));
    }
    return scores.join(QStringLiteral("; "));
}

QString resultOf(const Feed::ScoreReading &reading)
{
    if (!reading.result)
        return {};
    const QString kinds[] = { "Won", "Drawn", "Tied", "NoResult", "Abandoned" };
    return kinds[int(reading.result->kind)] + QStringLiteral(": ") + reading.result->text;
}

} // namespace

class TestScoreReading : public QObject
{
    Q_OBJECT

private slots:
    void readScore_data();
    void readScore();
    void inningsInDetail();
};

void TestScoreReading::readScore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("scores");
    QTest::addColumn<QString>("result");

    // The forms of a score.
    QTest::newRow("runs, wickets and overs, team before") << "India 245/6 (67.2 ov) v Australia"
                                                          << "India=245/6@67.2"
                                                          << "";
    QTest::newRow("declared, d") << "India 245/6d v Australia"
                                 << "India=245/6d"
                                 << "";
    QTest::newRow("declared, dec") << "India 245/6 dec v Australia"
                                   << "India=245/6d"
                                   << "";
    QTest::newRow("declared, word") << "Pakistan 501/7 declared"
                                    << "Pakistan=501/7d"
                                    << "";
    QTest::newRow("all out") << "Australia 198 all out"
                             << "Australia=198 all out"
                             << "";
    QTest::newRow("all out with overs") << "Australia 198 all out (54.3 ov)"
                                        << "Australia=198 all out@54.3"
                                        << "";
    QTest::newRow("ten down") << "IND 245/10 (49.5 ov)"
                              << "IND=245/10@49.5"
                              << "";
    QTest::newRow("bare runs with overs") << "Australia 198 (42.1)"
                                          << "Australia=198@42.1"
                                          << "";
    QTest::newRow("two innings") << "England 312 & 45/2"
                                 << "England=312 & 45/2"
                                 << "";
    QTest::newRow("two innings with and") << "England 312 and 45/2 (12 ov)"
                                          << "England=312 & 45/2@12"
                                          << "";
    QTest::newRow("two declared innings, two teams, result")
        << "Australia 312/8d & 98/2d v England 198 & 150 - Australia won by 62 runs"
        << "Australia=312/8d & 98/2d; England=198 & 150"
        << "Won: Australia won by 62 runs";
    QTest::newRow("T20 row and details, both sides")
        << "Mumbai Indians 187/5 (20 ov) v Harbour Super Kings 142/9 (20 ov) - Mumbai Indians "
           "won by 45 runs"
        << "Mumbai Indians=187/5@20; Harbour Super Kings=142/9@20"
        << "Won: Mumbai Indians won by 45 runs";
    QTest::newRow("short team name in the details") << "England v Pakistan - Eng 201/4 (38.2 ov)"
                                                    << "Eng=201/4@38.2"
                                                    << "";
    QTest::newRow("overs of a limited innings") << "New Zealand 98/3 (20.4/50 ov)"
                                                << "New Zealand=98/3@20.4"
                                                << "";
    QTest::newRow("overs with the run rate") << "Sri Lanka 0/0 (0.1 ov, RR 0.00)"
                                             << "Sri Lanka=0/0@0.1"
                                             << "";
    QTest::newRow("overs written after in") << "India 245/6 in 67.2 overs"
                                            << "India=245/6@67.2"
                                            << "";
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
    QTest::newRow("ampersand in a team's name") << "Trinidad & Tobago 245/6 (45 ov)"
                                                << "Trinidad & Tobago=245/6@45"
                                                << "";
    QTest::newRow("no team, overs mark it") << " 245/6 (67.2 ov)"
                                            << "?=245/6@67.2"
                                            << "";
    QTest::newRow("over number before the team") << "Over 42.3: India 245/6"
                                                 << "India=245/6"
                                                 << "";
    QTest::newRow("the details, header and all")
        << "MATCH : INDIA V AUSTRALIA \r\n\r\n India 245/6 (67.2 ov)"
        << "India=245/6@67.2"
        << "";

    // Results.
    QTest::newRow("won by wickets") << "Australia 280 & 190 v India 312 & 160/4 - India won by "
                                       "6 wickets (with 20 overs to spare)"
                                    << "Australia=280 & 190; India=312 & 160/4"
                                    << "Won: India won by 6 wickets";
    QTest::newRow("won by, capitals") << "RESULT: IND WON BY 6 WKTS"
                                      << ""
                                      << "Won: IND WON BY 6 WKTS";
    QTest::newRow("won by an innings") << "Pakistan won by an innings and 12 runs"
                                       << ""
                                       << "Won: Pakistan won by an innings and 12 runs";
    QTest::newRow("match drawn") << "India 410 & 178/3 v Pakistan 389/9d - Match drawn"
                                 << "India=410 & 178/3; Pakistan=389/9d"
                                 << "Drawn: Match drawn";
    QTest::newRow("drawn alone") << "India v Australia - Drawn"
                                 << ""
                                 << "Drawn: Drawn";
    QTest::newRow("match tied, super over after") << "Match tied (Super Over: India won)"
                                                  << ""
                                                  << "Tied: Match tied";
    QTest::newRow("no result") << "Australia v England - No result"
                               << ""
                               << "NoResult: No result";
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
    QTest::newRow("day of a match") << "Day 2/5"
                                    << ""
                                    << "";
    QTest::newRow("day and month after a weekday") << "Sat 12/10 - India v Australia"
                                                   << ""
                                                   << "";
    QTest::newRow("date with a leading zero") << "Starts 05/06"
                                              << ""
                                              << "";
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
    QTest::newRow("match numbers around a score") << "Match 14 of 70 - India 245/6"
                                                  << "India=245/6"
                                                  << "";
    QTest::newRow("thousands") << "Tickets: 1,245 sold"
                               << ""
                               << "";
    QTest::newRow("bare number after a team") << "India 198"
                                              << ""
                                              << "";
    QTest::newRow("bare number after the other team")
        << "England 312 & 45/2 (12 ov) v New Zealand 280"
        << "England=312 & 45/2@12"
        << "";
    QTest::newRow("no team and nothing marking a score")
        << "Australia v India - Day 1 - 10/1 - lunch"
        << ""
        << "";
    QTest::newRow("hyphenated runs and wickets") << "India 245-6"
                                                 << ""
                                                 << "";
    QTest::newRow("group and match numbers") << "Group 2 (Match 14)"
                                             << ""
                                             << "";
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
    QTest::newRow("series drawn") << "Series drawn 1-1"
                                  << ""
                                  << "";
    QTest::newRow("series tied") << "Series tied 1-1"
                                 << ""
                                 << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestScoreReading::readScore()
{
    QFETCH(QString, text);
    QFETCH(QString, scores);
    QFETCH(QString, result);
    const Feed::ScoreReading reading = Feed::readScore(text);
    QCOMPARE(scoresOf(reading), scores);
    QCOMPARE(resultOf(reading), result);
}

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
    QCOMPARE(second.overs, (Feed::Overs { 101, 4 }));
    QCOMPARE(score.text(), QStringLiteral("Australia 198 all out & 312/8d"));
}

QTEST_APPLESS_MAIN(TestScoreReading)
#include "tst_scorereading.moc"
