/*
 * Drives a FeedWindow through a startup load and then timed refreshes, each served from a fixture
 * at feedPath, and checks which row of the match list ends up selected and whether the details
 * caption belongs to that row. Followed teams are set in one of two ways: directly through
 * program.choices(), or through the window menu's TeamsDialog. When the dialog is accepted, its
 * text goes through a settings writer into a file inside a QTemporaryDir, and
 * App::followedTeamsSetting reads it back. Each step serves its fixture before calling startupLoad
 * or refresh, and verifies that the load succeeded. A user's click outranks the followed teams
 * until the feed address changes.
 */
#include "app/application.h"
#include "app/settings.h"
#include "feed/feedshape.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"
#include "ui/teamsdialog.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The teams the user follows, in the real window over a feed on the loopback interface: the
// match the loads choose, and the menu entry and dialog that set the teams and save them.

namespace {

// A fixture, or "500" for a feed that fails.
void serveOrFail(FeedWindow &w, const QString &feed)
{
    // "500" is the only special value here; any other string is taken as a fixture name. A
    // plain-text body with status 500 makes the load fail, and loadsChoose then expects no
    // selection (-1) for that load.
    if (feed == "500")
        w.server.serve(feedPath, "oops", 500, "text/plain");
    else
        w.serve(feed);
}

// The details show the selected row's match.
bool detailsShowTheSelectedRow(const FeedWindow &w)
{
    // Only the start of the caption is compared. It begins with the header that Feed::detailHeader
    // builds from the current row's text, so the check ties the caption to the row without
    // depending on the match description that follows.
    return w.c.scoreDetails->caption().startsWith(Feed::detailHeader(w.c.matchList->currentText()));
}

} // namespace

// Each test slot builds its own FeedWindow, so no feed, selection or followed team carries over
// from one test to the next.
class TestFollowedTeamsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once on the application object before any window is built.
    void initTestCase() { App::configure(*qApp); }
    void loadsChoose_data();
    void loadsChoose();
    void theUsersClickWins();
    void givenWhileListedTheSelectionMovesAtOnce();
    void anotherAddressForgetsTheUsersChoice();
    void followedThroughTheMenu_data();
    void followedThroughTheMenu();
    void cancelChangesNothing();
    void notSavedIsUsedAndSaidSo();
    void semicolonsSeparateToo();
};

// In each row, feeds[0] is served for the startup load and each later feed for one refresh.
// selected[k] is the row expected after load k, so both lists have the same length in every row.
void TestFollowedTeamsWindow::loadsChoose_data()
{
    QTest::addColumn<QStringList>("teams");
    QTest::addColumn<QStringList>("feeds"); // the start-up load's, then one for each refresh
    // -1 means no row is selected, which is what a failed load leaves.
    QTest::addColumn<QList<int>>("selected"); // after each load

    const QString three = QStringLiteral("three.xml");
    // The same three matches, South Africa's first, Australia's second, England's third.
    const QString reordered = QStringLiteral("three-reordered.xml");
    // With nothing followed, the first row (Australia v India) is selected. three-reordered lists
    // that match second, so the selection follows it to row 1.
    QTest::newRow("no team followed: the first row, then its match")
        << QStringList {} << QStringList { three, reordered } << QList<int> { 0, 1 };
    QTest::newRow("chosen at the first load")
        << QStringList { "Pakistan" } << QStringList { three } << QList<int> { 1 };
    // Pakistan's match is row 1 in three.xml and row 2 in three-reordered, so the expected rows go
    // 1, 2, 1, 1 as the feeds alternate.
    QTest::newRow("held across refreshes, wherever the feed lists it")
        << QStringList { "Pakistan" } << QStringList { three, reordered, three, three }
        << QList<int> { 1, 2, 1, 1 };
    // In three.xml, India plays in row 0 and New Zealand in row 2. The user's first team wins, so
    // row 2 is expected, and the lower-case name still matches.
    QTest::newRow("the user's order decides, not the rows'")
        << QStringList { "new zealand", "India" } << QStringList { three } << QList<int> { 2 };
    // Bangladesh is not in three.xml, so the capitalised PAKISTAN is matched next and picks row 1.
    QTest::newRow("a team in no row gives way to the next")
        << QStringList { "Bangladesh", "PAKISTAN" } << QStringList { three } << QList<int> { 1 };
    QTest::newRow("whole words: IND is not India, and nothing changes")
        << QStringList { "IND" } << QStringList { three, reordered } << QList<int> { 0, 1 };
    QTest::newRow("none in the feed: nothing changes")
        << QStringList { "Sri Lanka" } << QStringList { three, reordered } << QList<int> { 0, 1 };
    // Sri Lanka is absent from the start fixture. Row 3 is picked once the team is listed and
    // stays selected on the following load.
    QTest::newRow("listed later: chosen then, and held")
        << QStringList { "Sri Lanka" }
        << QStringList { "moments/start.xml", "moments/wickets.xml", "moments/fifty.xml" }
        << QList<int> { 0, 3, 3 };
    // Sri Lanka is listed in wickets.xml (row 3 in the row above), yet here the selection stays at
    // row 0 on both loads, because India is also followed.
    QTest::newRow("a second followed team listed later does not take over")
        << QStringList { "Sri Lanka", "India" }
        << QStringList { "moments/start.xml", "moments/wickets.xml" } << QList<int> { 0, 0 };
    // one.xml lists only Sri Lanka v Bangladesh, so Pakistan is absent and row 0 is expected. When
    // three-reordered lists the match again, it is picked at row 2.
    QTest::newRow("gone from the feed, then back")
        << QStringList { "Pakistan" } << QStringList { three, "one.xml", reordered }
        << QList<int> { 1, 0, 2 };
    const QString sides = QStringLiteral("followed/sides.xml");
    // In sides.xml the full India side is row 3 and its women's side is row 1. The next row shows
    // that naming the women's side picks row 1 instead.
    QTest::newRow("a nation, not its A side, women or under 19s")
        << QStringList { "India" } << QStringList { sides } << QList<int> { 3 };
    QTest::newRow("its women, followed as such")
        << QStringList { "india women" } << QStringList { sides } << QList<int> { 1 };
    // Row 4 is also what semicolonsSeparateToo reaches by typing "St. Kitts", so full stops make
    // no difference either way.
    QTest::newRow("without the full stop")
        << QStringList { "St Kitts" } << QStringList { sides } << QList<int> { 4 };
    QTest::newRow("a straight apostrophe, in capitals")
        << QStringList { "CÔTE D'IVOIRE" } << QStringList { sides } << QList<int> { 5 };
    QTest::newRow("sharp s as double s, in capitals")
        << QStringList { "STRASSE XI" } << QStringList { sides } << QList<int> { 6 };
    // The failed load selects nothing, but the followed team survives it: the next load finds
    // Pakistan at row 2.
    QTest::newRow("across a failed load")
        << QStringList { "Pakistan" } << QStringList { three, "500", reordered }
        << QList<int> { 1, -1, 2 };
}

// The teams are set before the first fixture is served, so the startup load already chooses by
// them. Every later feed is served and then refreshed in turn.
void TestFollowedTeamsWindow::loadsChoose()
{
    QFETCH(QStringList, teams);
    QFETCH(QStringList, feeds);
    QFETCH(QList<int>, selected);
    FeedWindow w;
    w.program.choices().setFollowedTeams(teams);
    serveOrFail(w, feeds.first());
    QVERIFY(w.startupLoad());
    for (qsizetype k = 0; k < feeds.size(); ++k) {
        if (k > 0) {
            serveOrFail(w, feeds.at(k));
            QVERIFY(w.refresh());
        }
        QCOMPARE(w.c.matchList->listIndex(), selected.at(k));
        // After a failed load there is no current row text to compare, so the details check is
        // skipped.
        if (selected.at(k) >= 0)
            QVERIFY2(detailsShowTheSelectedRow(w), qPrintable(w.c.scoreDetails->caption()));
    }
}

// three.xml selects Pakistan at row 1, then a click picks row 0. The later fixtures put Australia
// v India at rows 1 and 0, and the selection follows that match, not Pakistan's.
void TestFollowedTeamsWindow::theUsersClickWins()
{
    FeedWindow w;
    w.program.choices().setFollowedTeams({ "Pakistan" });
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.matchList->listIndex(), 1);

    // The user's choice is followed as it is without teams, for the rest of the run.
    w.userSelects(0);
    QCOMPARE(w.c.matchList->currentText(), "Australia v India ");
    for (const auto &[feed, row] :
        { std::pair { "three-reordered.xml", 1 }, std::pair { "three.xml", 0 } }) {
        w.serve(feed);
        QVERIFY(w.refresh());
        QCOMPARE(w.c.matchList->listIndex(), row);
    }
    // Teams given later do not overrule it either.
    w.program.choices().setFollowedTeams({ "New Zealand" });
    // Setting the teams is checked right away and again after a refresh. Neither moves the
    // selection to New Zealand's row 2.
    QCOMPARE(w.c.matchList->listIndex(), 0);
    QVERIFY(w.refresh());
    QCOMPARE(w.c.matchList->currentText(), "Australia v India ");
    QVERIFY(detailsShowTheSelectedRow(w));
}

// With no teams the first row is selected. Following Pakistan then re-selects among the rows
// already loaded, so the server still has only the startup request.
void TestFollowedTeamsWindow::givenWhileListedTheSelectionMovesAtOnce()
{
    FeedWindow w;
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.matchList->listIndex(), 0);

    w.program.choices().setFollowedTeams({ "Pakistan" });
    QCOMPARE(w.c.matchList->listIndex(), 1);
    QVERIFY(w.c.scoreDetails->caption().endsWith("England 201/4 (38.2 ov) v Pakistan 287/9"));
    // Nothing is asked of the server for it.
    QVERIFY(!w.form.isLoading());
    QCOMPARE(w.server.requestCount(feedPath), 1);
    w.serve("three-reordered.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.matchList->listIndex(), 2);

    // Followed no more: the match stays selected, followed as any match is.
    w.program.choices().setFollowedTeams({});
    QCOMPARE(w.c.matchList->listIndex(), 2);
    w.serve("three.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.matchList->listIndex(), 1);
}

// After the user's click on row 0 has held across a refresh, switching to a feed at another path
// on the same server starts a load without any refresh call. That load picks Pakistan's row in
// three-reordered.
void TestFollowedTeamsWindow::anotherAddressForgetsTheUsersChoice()
{
    FeedWindow w;
    w.program.choices().setFollowedTeams({ "Pakistan" });
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    w.userSelects(0);
    QVERIFY(w.refresh());
    QCOMPARE(w.c.matchList->listIndex(), 0);

    // Everything of the old feed is forgotten, the user's choice included: the new feed's
    // first load chooses the followed team's match, not Australia's.
    const QString elsewhere = QStringLiteral("/elsewhere/live.xml");
    w.server.serve(elsewhere, testData("three-reordered.xml"));
    // The spy is created before setFeed so that a load finishing quickly is still recorded.
    QSignalSpy loads(&w.form, &Ui::ScoreWindow::loadFinished);
    w.program.choices().setFeed(Feed::FeedAddress(w.server.url(elsewhere)));
    // Waits up to 10 seconds for the new feed's load.
    QVERIFY(loads.wait(10'000));
    QCOMPARE(w.c.matchList->listIndex(), 2);
    QCOMPARE(w.c.matchList->currentText(), "england v Pakistan ");
}

// The whole menu scenario runs once by mouse and once by keyboard.
void TestFollowedTeamsWindow::followedThroughTheMenu_data()
{
    QTest::addColumn<MenuInput>("input");
    QTest::newRow("by mouse") << MenuInput::Mouse;
    QTest::newRow("by keyboard") << MenuInput::Keyboard;
}

// The settings file lives in a QTemporaryDir, which is removed together with its contents when
// home goes out of scope at the end of the test.
void TestFollowedTeamsWindow::followedThroughTheMenu()
{
    QFETCH(MenuInput, input);
    QTemporaryDir home;
    const QString settingsPath = home.filePath("stumpticker/stumpticker.conf");
    FeedWindow w;
    w.program.choices().setWriter(App::settingWriter(settingsPath));
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.matchList->listIndex(), 0);

    QMenu *menu = openWindowMenu(w.form, input);
    QVERIFY(menu);
    QVERIFY(chooseMenuEntry(*menu, Texts::menuFollowTeams, input));
    // Waits for the menu to close before the dialog is looked up.
    QTRY_VERIFY(!menu->isVisible());
    Ui::TeamsDialog *dialog = w.form.teamsDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), "Follow Teams");
    QVERIFY(dialog->field().hasFocus());
    QCOMPARE(dialog->field().text(), "");
    QVERIFY(!dialog->message().isVisible());

    // The typed text has surrounding spaces and an empty entry between two commas. The expected
    // results show each name trimmed, the empty entry dropped, the typed case kept, and the names
    // joined with ", ".
    QTest::keyClicks(&dialog->field(), " pakistan ,, New Zealand");
    if (input == MenuInput::Mouse)
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    else
        QTest::keyClick(&dialog->field(), Qt::Key_Return);
    // Clicking OK and pressing Return in the field must both accept the dialog.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Followed at once, and saved as the user's field would show them.
    QCOMPARE(w.c.matchList->listIndex(), 1);
    QCOMPARE(fileContents(settingsPath), "teams=pakistan, New Zealand\n");
    QCOMPARE(w.form.feed().followedTeams(), QStringList({ "pakistan", "New Zealand" }));
    w.serve("three-reordered.xml");
    QVERIFY(w.refresh());
    // Pakistan is followed, so three-reordered's row 2 is selected.
    QCOMPARE(w.c.matchList->listIndex(), 2);

    // Opened again, the dialog shows them.
    menu = openWindowMenu(w.form, input);
    QVERIFY(menu);
    QVERIFY(chooseMenuEntry(*menu, Texts::menuFollowTeams, input));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->field().text(), "pakistan, New Zealand");
    // Escape closes the dialog, and the next check finds the file still holding the saved teams.
    QTest::keyClick(&dialog->field(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());

    // Read back at the next start, whose first load chooses the followed team's match.
    QCOMPARE(App::followedTeamsSetting(settingsPath), QStringList({ "pakistan", "New Zealand" }));
    {
        // This second window lives only inside the braces, so it is destroyed before w's menu is
        // used again.
        FeedWindow next;
        next.program.choices().setFollowedTeams(App::followedTeamsSetting(settingsPath));
        next.serve("three.xml");
        QVERIFY(next.startupLoad());
        QCOMPARE(next.c.matchList->listIndex(), 1);
    }

    // An empty field follows none, and says so in the file.
    menu = openWindowMenu(w.form, input);
    QVERIFY(menu);
    QVERIFY(chooseMenuEntry(*menu, Texts::menuFollowTeams, input));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Clears the field so that an empty list is accepted.
    dialog->field().selectAll();
    QTest::keyClick(&dialog->field(), Qt::Key_Backspace);
    QTest::keyClick(&dialog->field(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    // An empty list is still written, as an empty value, and reads back as no teams.
    QCOMPARE(fileContents(settingsPath), "teams=\n");
    QCOMPARE(App::followedTeamsSetting(settingsPath), QStringList());
    // Following no teams leaves the selection where it was, as in
    // givenWhileListedTheSelectionMovesAtOnce.
    QCOMPARE(w.c.matchList->listIndex(), 2);
}

// India's match is row 0 in three.xml. The text is changed to Pakistan and then cancelled, so the
// teams, the selection and the settings file all stay as they were; the file is never created.
void TestFollowedTeamsWindow::cancelChangesNothing()
{
    QTemporaryDir home;
    const QString settingsPath = home.filePath("stumpticker/stumpticker.conf");
    FeedWindow w;
    w.program.choices().setWriter(App::settingWriter(settingsPath));
    w.program.choices().setFollowedTeams({ "India" });
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    w.form.openTeamsDialog();
    Ui::TeamsDialog *dialog = w.form.teamsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->field().text(), "India");
    dialog->field().setText("Pakistan");
    // The Cancel button is found through the dialog's QDialogButtonBox child.
    auto *cancel = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(w.form.feed().followedTeams(), QStringList { "India" });
    QCOMPARE(w.c.matchList->listIndex(), 0);
    QVERIFY(!QFile::exists(settingsPath));
}

void TestFollowedTeamsWindow::notSavedIsUsedAndSaidSo()
{
    // A file stands where the settings folder should be: no one can write the file there.
    QTemporaryDir home;
    // A plain file named stumpticker takes the settings folder's place, so the .conf path under it
    // cannot be created.
    writeFile(home.filePath("stumpticker"), "");
    FeedWindow w;
    w.program.choices().setWriter(
        App::settingWriter(home.filePath("stumpticker/stumpticker.conf")));
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    w.form.openTeamsDialog();
    Ui::TeamsDialog *dialog = w.form.teamsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClicks(&dialog->field(), "Pakistan");
    QTest::keyClick(&dialog->field(), Qt::Key_Return);

    // Followed for this run all the same, and the dialog stays to say it was not saved.
    QCOMPARE(w.c.matchList->listIndex(), 1);
    QVERIFY(dialog->isVisible());
    QVERIFY2(dialog->message().isVisible()
            && dialog->message().text().startsWith(Texts::teamsNotSavedText(QString())),
        qPrintable(dialog->message().text()));
    QCOMPARE(dialog->field().accessibleDescription(), dialog->message().text());
    // While the message shows, okButton returns null and the field is read-only; Escape is then
    // the way out.
    QVERIFY(!dialog->okButton());
    QVERIFY(dialog->field().isReadOnly());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());

    // Opened again, it asks as before.
    w.form.openTeamsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->field().text(), "Pakistan");
    QVERIFY(dialog->okButton() && dialog->okButton()->isEnabled());
    QVERIFY(!dialog->field().isReadOnly());
    QVERIFY(!dialog->message().isVisible());
}

// Semicolons, commas, doubled separators and extra spaces all split the typed text into three
// names: Nepal, St. Kitts and India. Nepal is in no row of sides.xml, so the next team, St. Kitts,
// picks row 4 ahead of India's row 3. The names are saved joined with ", ".
void TestFollowedTeamsWindow::semicolonsSeparateToo()
{
    QTemporaryDir home;
    const QString settingsPath = home.filePath("stumpticker/stumpticker.conf");
    FeedWindow w;
    w.program.choices().setWriter(App::settingWriter(settingsPath));
    w.serve("followed/sides.xml");
    QVERIFY(w.startupLoad());
    QMenu *menu = openWindowMenu(w.form, MenuInput::Keyboard);
    QVERIFY(menu);
    QVERIFY(chooseMenuEntry(*menu, Texts::menuFollowTeams, MenuInput::Keyboard));
    Ui::TeamsDialog *dialog = w.form.teamsDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClicks(&dialog->field(), "Nepal;  St. Kitts ;; ,India");
    QTest::keyClick(&dialog->field(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    // Three teams, the first in no row: the second's match, and saved as the dialog shows them.
    QCOMPARE(w.c.matchList->listIndex(), 4);
    QCOMPARE(fileContents(settingsPath), "teams=Nepal, St. Kitts, India\n");
    menu = openWindowMenu(w.form, MenuInput::Keyboard);
    QVERIFY(menu);
    QVERIFY(chooseMenuEntry(*menu, Texts::menuFollowTeams, MenuInput::Keyboard));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->field().text(), "Nepal, St. Kitts, India");
    QTest::keyClick(&dialog->field(), Qt::Key_Escape);
}

// QTEST_MAIN creates the application object that initTestCase configures through qApp.
QTEST_MAIN(TestFollowedTeamsWindow)
#include "tst_followedteams_window.moc"
