#include "feed/followedteams.h"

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
};

void TestFollowedTeams::followedTeams_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("teams");
    QTest::newRow("as the user writes them")
        << "India, Mumbai Indians, IND" << QStringList { "India", "Mumbai Indians", "IND" };
    QTest::newRow("spaces around, empty ones dropped")
        << "  India ,, ,Mumbai Indians,\t" << QStringList { "India", "Mumbai Indians" };
    QTest::newRow("one team") << "Australia" << QStringList { "Australia" };
    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("commas only") << " , ," << QStringList {};
    QTest::newRow("spaces inside kept") << "New  Zealand" << QStringList { "New  Zealand" };
}

void TestFollowedTeams::followedTeams()
{
    QFETCH(QString, field);
    QFETCH(QStringList, teams);
    QCOMPARE(Feed::followedTeams(field), teams);
}

void TestFollowedTeams::writtenBack()
{
    const QStringList teams = Feed::followedTeams(QStringLiteral(" India,Mumbai Indians ,IND"));
    QCOMPARE(Feed::followedTeamsText(teams), QStringLiteral("India, Mumbai Indians, IND"));
    QCOMPARE(Feed::followedTeams(Feed::followedTeamsText(teams)), teams);
}

void TestFollowedTeams::firstFollowedRow_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("teams");
    QTest::addColumn<int>("row"); // -1: none

    const QStringList day { "England v Pakistan ", "Australia v India ",
        "Mumbai Indians v Northern Capitals ", "India Women v Sri Lanka Women ",
        "Harbour Super Kings v Riverside Kings " };
    QTest::newRow("first row naming the team") << day << QStringList { "India" } << 1;
    QTest::newRow("case does not matter") << day << QStringList { "INDIA" } << 1;
    QTest::newRow("several words") << day << QStringList { "mumbai indians" } << 2;
    QTest::newRow("spaces between the words") << day << QStringList { "Mumbai   Indians" } << 2;
    QTest::newRow("the user's order wins over the rows' order")
        << day << QStringList { "Riverside Kings", "Pakistan" } << 4;
    QTest::newRow("a team in no row gives way to the next")
        << day << QStringList { "New Zealand", "Northern Capitals", "England" } << 2;
    QTest::newRow("whole words: IND is not in INDIA")
        << QStringList { "INDIA v AUSTRALIA", "IND v AUS" } << QStringList { "IND" } << 1;
    QTest::newRow("whole words: India is not in Indians")
        << QStringList { "Mumbai Indians v Northern Capitals", "India v Australia" }
        << QStringList { "India" } << 1;
    QTest::newRow("whole words: Kings is not in Kingston")
        << QStringList { "Kingston v Bridgetown", "Riverside Kings v Northern Capitals" }
        << QStringList { "Kings" } << 1;
    QTest::newRow("punctuation around the name")
        << QStringList { "England v Pakistan", "(India) v Australia - 1st Test" }
        << QStringList { "India" } << 1;
    QTest::newRow("dots in the name are no wildcards")
        << QStringList { "Sty Clement Kings v Barbados", "St. Clement Kings v Barbados" }
        << QStringList { "St. Clement Kings" } << 1;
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
    QTest::newRow("every row of one team")
        << day << QStringList { "india" } << QList<qsizetype> { 1, 3 };
    // In the rows' order, whatever the teams' order, and a row naming two teams once.
    QTest::newRow("rows of several teams")
        << day << QStringList { "Riverside Kings", "Pakistan", "Harbour Super Kings" }
        << QList<qsizetype> { 0, 4 };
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
    QCOMPARE(QList<qsizetype>(found.begin(), found.end()), followed);
}

QTEST_APPLESS_MAIN(TestFollowedTeams)
#include "tst_followedteams.moc"
