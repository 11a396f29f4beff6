/*
 * Tests the helpers that pick out a user's followed teams from feed rows. `followedTeams` splits
 * the settings field into names, and `followedTeamsText` writes them back. `firstFollowedRow`
 * finds the row to choose, `followedRows` lists every followed row, `namesTeam` decides whether a
 * row names a team as a whole side, and `matchIdentity` tells whether two rows from different
 * loads are one match. Each `_data` slot feeds a table to its partner slot, which calls one
 * function and compares.
 */
#include "feed/followedteams.h"
#include "feed/matchsides.h"

#include <QTest>

class TestFollowedTeams : public QObject
{
    Q_OBJECT

private slots:
    void followedTeams_data();
    void followedTeams();
    void writtenBack();
    void firstFollowedRow_data();
    void firstFollowedRow();
    void followedRows_data();
    void followedRows();
    void namesTeam_data();
    void namesTeam();
    void sameMatch_data();
    void sameMatch();
};

void TestFollowedTeams::followedTeams_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("teams");
    // Names come out in the order typed, each kept exactly as written, short codes included.
    QTest::newRow("as the user writes them")
        << "India, Mumbai Indians, IND" << QStringList { "India", "Mumbai Indians", "IND" };
    // Pieces are trimmed of spaces and tabs. Pieces left empty, from ",," or " ," or a trailing
    // separator, are dropped.
    QTest::newRow("spaces around, empty ones dropped")
        << "  India ,, ,Mumbai Indians,\t" << QStringList { "India", "Mumbai Indians" };
    QTest::newRow("one team") << "Australia" << QStringList { "Australia" };
    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("commas only") << " , ," << QStringList {};
    // Spacing inside a name is kept here; only matching treats runs of spaces alike.
    QTest::newRow("spaces inside kept") << "New  Zealand" << QStringList { "New  Zealand" };
    // Commas and semicolons both separate, in any mix, and ";;" gives no empty name.
    QTest::newRow("semicolons separate too")
        << "India; Australia,England ;; " << QStringList { "India", "Australia", "England" };
}

void TestFollowedTeams::followedTeams()
{
    QFETCH(QString, field);
    QFETCH(QStringList, teams);
    QCOMPARE(Feed::followedTeams(field), teams);
}

void TestFollowedTeams::writtenBack()
{
    // The field is parsed first, so the written text comes from trimmed names.
    const QStringList teams = Feed::followedTeams(QStringLiteral(" India,Mumbai Indians ,IND"));
    // Names are joined with a comma and one space.
    QCOMPARE(Feed::followedTeamsText(teams), QStringLiteral("India, Mumbai Indians, IND"));
    // Parsing the written text gives back the same list, so saving and reloading the field leaves
    // it unchanged.
    QCOMPARE(Feed::followedTeams(Feed::followedTeamsText(teams)), teams);
}

void TestFollowedTeams::firstFollowedRow_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("teams");
    // -1 stands for no row; the test maps std::nullopt to it with `value_or`.
    QTest::addColumn<int>("row"); // -1: none

    const QStringList day { "England v Pakistan ", "Australia v India ",
        "Mumbai Indians v Northern Capitals ", "India Women v Sri Lanka Women ",
        "Harbour Super Kings v Riverside Kings " };
    QTest::newRow("first row naming the team") << day << QStringList { "India" } << 1;
    QTest::newRow("case does not matter") << day << QStringList { "INDIA" } << 1;
    QTest::newRow("several words") << day << QStringList { "mumbai indians" } << 2;
    QTest::newRow("spaces between the words") << day << QStringList { "Mumbai   Indians" } << 2;
    // Teams are tried in the user's order: "Riverside Kings" is listed first and is in row 4, so
    // row 4 wins over Pakistan's row 0.
    QTest::newRow("the user's order wins over the rows' order")
        << day << QStringList { "Riverside Kings", "Pakistan" } << 4;
    // New Zealand is in no row, so the next team is tried. "Northern Capitals" finds row 2 before
    // "England" (row 0) is looked at.
    QTest::newRow("a team in no row gives way to the next")
        << day << QStringList { "New Zealand", "Northern Capitals", "England" } << 2;
    // Names match whole words only: "IND" does not match inside "INDIA", so only row 1 names it.
    QTest::newRow("whole words: IND is not in INDIA")
        << QStringList { "INDIA v AUSTRALIA", "IND v AUS" } << QStringList { "IND" } << 1;
    QTest::newRow("whole words: India is not in Indians")
        << QStringList { "Mumbai Indians v Northern Capitals", "India v Australia" }
        << QStringList { "India" } << 1;
    QTest::newRow("whole words: Kings is not in Kingston")
        << QStringList { "Kingston v Bridgetown", "Kings v Northern Capitals" }
        << QStringList { "Kings" } << 1;
    // Brackets around a name do not stop it being found.
    QTest::newRow("punctuation around the name")
        << QStringList { "England v Pakistan", "(India) v Australia - 1st Test" }
        << QStringList { "India" } << 1;
    // The dot is not a wildcard: "Sty" in row 0 does not stand in for "St.".
    QTest::newRow("dots in the name are no wildcards")
        << QStringList { "Sty Clement Kings v Barbados", "St. Clement Kings v Barbados" }
        << QStringList { "St. Clement Kings" } << 1;
    // Case is ignored beyond ASCII too: "CURAÇAO" finds "Curaçao".
    QTest::newRow("letters beyond ASCII")
        << QStringList { "Curaçao v Aruba" } << QStringList { "CURAÇAO" } << 0;
    QTest::newRow("no followed team in the feed") << day << QStringList { "New Zealand" } << -1;
    QTest::newRow("no followed team at all") << day << QStringList {} << -1;
    QTest::newRow("no rows") << QStringList {} << QStringList { "India" } << -1;
}

void TestFollowedTeams::firstFollowedRow()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, teams);
    QFETCH(int, row);
    const std::optional<qsizetype> found = Feed::firstFollowedRow(rows, teams);
    // The expected int is cast to qsizetype so QCOMPARE sees matching types.
    QCOMPARE(found.value_or(-1), qsizetype(row));
}

void TestFollowedTeams::followedRows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("teams");
    QTest::addColumn<QList<qsizetype>>("followed");

    const QStringList day { "England v Pakistan ", "Australia v India ",
        "Mumbai Indians v Northern Capitals ", "India Women v Sri Lanka Women ",
        "Harbour Super Kings v Riverside Kings " };
    // Following both "india" and "india women" collects rows 1 and 3, in row order.
    QTest::newRow("every row of one team")
        << day << QStringList { "india", "india women" } << QList<qsizetype> { 1, 3 };
    // "india" alone skips row 3, whose side is "India Women".
    QTest::newRow("a team, not its women")
        << day << QStringList { "india" } << QList<qsizetype> { 1 };
    // In the rows' order, whatever the teams' order, and a row naming two teams once.
    QTest::newRow("rows of several teams")
        << day << QStringList { "Riverside Kings", "Pakistan", "Harbour Super Kings" }
        << QList<qsizetype> { 0, 4 };
    // "Indian" is not a whole word in "Mumbai Indians" and "IND" is not one in "INDIA", so only
    // row 1 qualifies.
    QTest::newRow("whole words only")
        << QStringList { "INDIA v AUSTRALIA", "IND v AUS", "Mumbai Indians v Northern Capitals" }
        << QStringList { "IND", "Indian" } << QList<qsizetype> { 1 };
    QTest::newRow("none in the feed")
        << day << QStringList { "New Zealand" } << QList<qsizetype> {};
    QTest::newRow("no team followed") << day << QStringList {} << QList<qsizetype> {};
    QTest::newRow("no rows") << QStringList {} << QStringList { "India" } << QList<qsizetype> {};
}

void TestFollowedTeams::followedRows()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, teams);
    QFETCH(QList<qsizetype>, followed);
    const std::vector<qsizetype> found = Feed::followedRows(rows, teams);
    // The returned std::vector is copied into a QList so QCOMPARE can print both sides.
    QCOMPARE(QList<qsizetype>(found.begin(), found.end()), followed);
}

void TestFollowedTeams::namesTeam_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("team");
    QTest::addColumn<bool>("names");

    // A whole side, and no other.
    QTest::newRow("the team") << "India v Australia"
                              << "India" << true;
    // "vs" separates sides as "v" does, and the team may be either side, in any case.
    QTest::newRow("the second side") << "Australia vs India"
                                     << "india" << true;
    // "vs." with a full stop works too, and the " - 3rd ODI" tail does not spoil the second side.
    QTest::newRow("vs with a full stop") << "Australia vs. India - 3rd ODI"
                                         << "India" << true;
    // A side must equal the team: "India A" is a different side from "India".
    QTest::newRow("not its A side") << "India A v England Lions"
                                    << "India" << false;
    QTest::newRow("its A side followed") << "India A v England Lions"
                                         << "India A" << true;
    QTest::newRow("not its women") << "India Women v Sri Lanka Women"
                                   << "India" << false;
    QTest::newRow("its women followed") << "India Women v Sri Lanka Women"
                                        << "india women" << true;
    QTest::newRow("not its under 19s") << "India U19 v Nepal U19"
                                       << "India" << false;
    // Scores, overs and a state-of-play prefix or suffix around a side still let the side match.
    QTest::newRow("scores and state of play around")
        << "Stumps: India 245/6 (67 ov) v Australia 312, 2nd Test"
        << "Australia" << true;
    QTest::newRow("scores and state of play, the other side") << "Live India 245/6 v Australia"
                                                              << "India" << true;
    // A number that belongs to the side's name, as in "Under 19", is part of the side.
    QTest::newRow("a number in the name") << "India Under 19 v Nepal Under 19"
                                          << "india under 19" << true;
    // So "India" alone does not name the side "India Under 19".
    QTest::newRow("a number in the name, not the team's") << "India Under 19 v Nepal Under 19"
                                                          << "India" << false;
    // A score with no wicket count, like "312", still leaves the side "India".
    QTest::newRow("a total written bare") << "India 312 v Australia 20/0"
                                          << "India" << true;
    // With no "v" or "vs", the team is found as whole words anywhere in the row.
    QTest::newRow("no sides: whole words") << "India tour of Australia, day 3"
                                           << "India" << true;
    QTest::newRow("no sides: not part of a word") << "Indian Premier League final"
                                                  << "India" << false;

    // The forms a name is written in.
    QTest::newRow("full stops ignored") << "St. Kitts v Nevis"
                                        << "St Kitts" << true;
    QTest::newRow("full stops ignored, the other way") << "St Kitts v Nevis"
                                                       << "st. kitts" << true;
    // The typographic apostrophe U+2019 and the ASCII apostrophe compare equal.
    QTest::newRow("apostrophes alike") << "Côte d’Ivoire v Ghana"
                                       << "CÔTE D'IVOIRE" << true;
    QTest::newRow("apostrophes alike, the other way") << "Côte d'Ivoire v Ghana"
                                                      << "côte d’ivoire" << true;
    // Full case folding applies, so "ß" matches "SS".
    QTest::newRow("full case folding") << "Straße XI v Dorf XI"
                                       << "STRASSE XI" << true;
    // Fullwidth letters match their plain counterparts.
    QTest::newRow("compatibility forms") << "Ｉｎｄｉａ v Australia"
                                         << "India" << true;
    // A c followed by combining cedilla U+0327 matches the precomposed ç.
    QTest::newRow("composed and decomposed") << "Curac\u0327ao v Aruba"
                                             << "Curaçao" << true;
}

void TestFollowedTeams::namesTeam()
{
    QFETCH(QString, row);
    QFETCH(QString, team);
    QFETCH(bool, names);
    QCOMPARE(Feed::namesTeam(row, team), names);
}

void TestFollowedTeams::sameMatch_data()
{
    // A row and its feed item's id or link in one load, then in a later one.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("laterRow");
    QTest::addColumn<QString>("laterItem");
    QTest::addColumn<bool>("same");

    // Without an item id, a changed score alone does not make it another match.
    QTest::newRow("a score in the row") << "India 245/6 v Australia"
                                        << ""
                                        << "India 250/7 v Australia"
                                        << "" << true;
    // A state-of-play prefix, "all out", both scores and a "- Lunch" tail are all set aside.
    QTest::newRow("the state of play and both scores")
        << "Stumps: India 245/6 v Australia"
        << ""
        << "India 312 all out v Australia 20/0 - Lunch"
        << "" << true;
    // An equal item id or link marks one match, whatever the row says.
    QTest::newRow("the same item") << "India 245/6 v Australia"
                                   << "https://example.org/m/1"
                                   << "India 250/7 v Australia"
                                   << "https://example.org/m/1" << true;
    // Different item ids mark different matches even when the sides agree.
    QTest::newRow("the same sides, another item") << "India v Australia - 1st Test"
                                                  << "match-1"
                                                  << "India v Australia - 2nd Test"
                                                  << "match-2" << false;
    // Side order counts: swapping the sides gives another identity.
    QTest::newRow("the sides the other way round") << "India v Australia"
                                                   << ""
                                                   << "Australia v India"
                                                   << "" << false;
    // A bare total against a later "312 & 45/2" is still one match.
    QTest::newRow("a total written bare") << "India 312 v Australia"
                                          << ""
                                          << "India 312 & 45/2 v Australia 280"
                                          << "" << true;
    // Without sides, scores are set aside and the remaining words compared.
    QTest::newRow("no sides, another score") << "India tour match 245/6"
                                             << ""
                                             << "India tour match 250/7"
                                             << "" << true;
    // Without sides, different words mean different matches.
    QTest::newRow("no sides, other words") << "India tour match"
                                           << ""
                                           << "England tour match"
                                           << "" << false;
}

void TestFollowedTeams::sameMatch()
{
    QFETCH(QString, row);
    QFETCH(QString, item);
    QFETCH(QString, laterRow);
    QFETCH(QString, laterItem);
    QFETCH(bool, same);
    // Identities are compared with ==, one built from the first row and item and one from the
    // later pair.
    QCOMPARE(Feed::matchIdentity(row, item) == Feed::matchIdentity(laterRow, laterItem), same);
}

// No QApplication is created: every function tested is plain text work.
QTEST_APPLESS_MAIN(TestFollowedTeams)
#include "tst_followedteams.moc"
