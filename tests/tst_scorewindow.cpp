/*
 * Drives the score window through loads of a feed served by a local test HTTP server, then checks
 * what its controls show: list rows, banner, match count, selection and details. Each test builds
 * a Window, serves a fixture or an error, runs the start-up load or a refresh through the
 * FeedWindow helpers, and compares the controls. The selection tests chain several refreshes, some
 * of them failing, to check that the chosen match is kept by its text and place. Timer ticks are
 * made by calling the program's handlers directly. A few tests wait on the clock to show that no
 * request goes out and no late body lands.
 */
#include "feed/feedshape.h"
#include "texts/texts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/timer.h"
#include "ui/scorewindow.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// For Window::userSelects: a click below the list's last row rather than on a row.
constexpr int belowTheRows = -2;
// Marks a refresh in the "later" column after which the user clicks nothing. It is also the
// default that value() returns when that list is shorter than the number of refreshes.
constexpr int noClick = -1;

// The shared window, with what this suite does to it.
struct Window : FeedWindow
{
    // A fixture, or "500" for a feed that fails.
    void serveOrFail(const QString &feed)
    {
        // Only the exact text "500" fails, and it does so at feedPath so the next load sees a
        // server error. Any other string is passed to serve() as a fixture name.
        if (feed == "500")
            server.serve(feedPath, "oops", 500, "text/plain");
        else
            serve(feed);
    }

    // A click on a row, or with belowTheRows in the empty part of the list below the last.
    void userSelects(int row)
    {
        if (row == belowTheRows) {
            // The list needs at least one row, because the point is measured from the last row's
            // rectangle.
            const QListWidgetItem *last = c.matchList->item(c.matchList->count() - 1);
            // The point is 40 px right of and 6 px below the last row's bottom-left corner, so it
            // is inside the list but under every row.
            const QPoint below = c.matchList->visualItemRect(last).bottomLeft() + QPoint(40, 6);
            // These two checks make the test fail, rather than click a row or outside the list, if
            // the rows leave no empty space below them.
            QVERIFY(c.matchList->viewport()->rect().contains(below));
            QVERIFY(!c.matchList->indexAt(below).isValid());
            // The click goes to the viewport, where the list takes mouse input. Returning here
            // skips the base helper, so nothing chooses a row by code.
            QTest::mouseClick(c.matchList->viewport(), Qt::LeftButton, {}, below);
            return;
        }
        FeedWindow::userSelects(row);
    }
};

} // namespace

class TestScoreWindow : public QObject
{
    Q_OBJECT

private slots:
    void beforeTheFirstLoad();
    void loadOutcome_data();
    void loadOutcome();
    void startupLoadRunsOnceAndTheRefreshGoesOn();
    void failedReloadKeepsTheDetails();
    void selectionFollowsTheMatch();
    void selectionFallsBackToTheRowNumberThenTheFirstRow();
    void selectionFollowsTheMatchByTextAndPlace_data();
    void selectionFollowsTheMatchByTextAndPlace();
    void listKeepsTheFocusAcrossLoads_data();
    void listKeepsTheFocusAcrossLoads();
    void showGameWithNothingToShowKeepsTheDetails();
    void rowsAndSlotsReferToTheSameItems();
    void longFeedListsTheFirst32767();
    void ticksDuringALoadAreSkipped();
    void closingDuringALoadTouchesNothing();
};

// A fresh window has both timers running (1 s start-up, 30 s refresh), no loaded feed, an empty
// disabled list and empty captions. A refresh tick before the first load is ignored.
void TestScoreWindow::beforeTheFirstLoad()
{
    Window w;
    QVERIFY(w.c.startupTimer->enabled());
    QCOMPARE(w.c.startupTimer->interval(), 1000);
    QVERIFY(w.c.refreshTimer->enabled());
    QCOMPARE(w.c.refreshTimer->interval(), 30000);
    QVERIFY(!w.program.hasLoaded());
    QCOMPARE(w.form.feed().chosenMatch().row, 0);
    QVERIFY(!w.c.titleIcon->picture().isNull());
    QCOMPARE(w.c.matchList->listCount(), 0);
    QVERIFY(!w.c.matchList->isEnabled());
    QCOMPARE(w.c.progressLine->caption(), "");
    QCOMPARE(w.c.matchCount->caption(), "");
    QCOMPARE(w.c.scoreDetails->caption(), "");

    // The fixture is served so that a request, had one gone out, would succeed. The count of 0 and
    // isLoading() being false then show that the tick did nothing.
    w.serve("three.xml");
    w.program.onRefreshTimer();
    QTest::qWait(100); // proves no request goes out
    QCOMPARE(w.server.totalRequests(), 0);
    QVERIFY(!w.form.isLoading());
}

// Each row is what one start-up load leaves in the window. Good feeds end with "Done. " and a
// count that says "Match" for 1 and "Matches" otherwise. Every failure, whether parse or network,
// shows the unavailable banner, no count and no selection (-1).
void TestScoreWindow::loadOutcome_data()
{
    QTest::addColumn<QString>("feed"); // a fixture, or an HTTP status to answer with
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("details");

    const QString unavailable = Texts::unavailableBanner;
    // Details are "MATCH : ", the row's title in capitals, a blank line and then the description.
    // For example, "Australia v India " gives "MATCH : AUSTRALIA V INDIA \r\n\r\n Australia 245/6
    // (67.2 ov)".
    QTest::newRow("three matches")
        << "three.xml"
        << QStringList { "Australia v India ", "england v Pakistan ", "South Africa v New Zealand" }
        << "Done. "
        << "3 Matches" << 0 << "MATCH : AUSTRALIA V INDIA \r\n\r\n Australia 245/6 (67.2 ov)";
    QTest::newRow("one match") << "one.xml" << QStringList { "Sri Lanka v Bangladesh " } << "Done. "
                               << "1 Match" << 0
                               << "MATCH : SRI LANKA V BANGLADESH \r\n\r\n SL 150/3 (17 ov)";
    QTest::newRow("two channels, items elsewhere ignored")
        << "two-channels.xml"
        << QStringList { "First v Second ", "Third v Fourth ", "Fifth v Sixth " } << "Done. "
        << "3 Matches" << 0 << "MATCH : FIRST V SECOND \r\n\r\n 1/0";
    // Items without a title give empty rows. Since one of them is row 0, the first details have an
    // empty title after "MATCH : ".
    QTest::newRow("odd titles and descriptions")
        << "odd-items.xml"
        << QStringList { "", "", "", "No v Description ", "Spaced v Out ", "Cdata v Markup ",
               "Two v Titles " }
        << "Done. "
        << "7 Matches" << 0 << "MATCH : \r\n\r\n starts with a hyphen";
    // A channel with no items still counts as a success, but there is no row to select and the
    // details stay empty.
    QTest::newRow("no items") << "no-items.xml" << QStringList {} << "Done. "
                              << "0 Matches" << -1 << "";
    QTest::newRow("items outside a channel")
        << "no-channel.xml" << QStringList {} << unavailable << "" << -1 << "";
    QTest::newRow("not RSS") << "not-rss.xml" << QStringList {} << unavailable << "" << -1 << "";
    QTest::newRow("not well-formed")
        << "not-well-formed.xml" << QStringList {} << unavailable << "" << -1 << "";
    QTest::newRow("HTML error page")
        << "error-page.html" << QStringList {} << unavailable << "" << -1 << "";
    // "404" is made by serving only another path, so the feed path has nothing behind it.
    // "refused" stops the server from listening at all.
    QTest::newRow("404") << "404" << QStringList {} << unavailable << "" << -1 << "";
    QTest::newRow("feed unreachable")
        << "refused" << QStringList {} << unavailable << "" << -1 << "";
}

void TestScoreWindow::loadOutcome()
{
    QFETCH(QString, feed);
    QFETCH(QStringList, rows);
    QFETCH(QString, banner);
    QFETCH(QString, count);
    QFETCH(int, selected);
    QFETCH(QString, details);

    FeedWindow w;
    // This uses a plain FeedWindow because the error cases are set up by hand here rather than
    // through serveOrFail.
    if (feed == "refused")
        w.server.stopListening();
    else if (feed == "404")
        w.server.serve("/elsewhere", "");
    else
        w.serve(feed);
    QVERIFY(w.startupLoad());

    const Ui::WindowControls &c = w.c;
    QCOMPARE(rowsOf(*c.matchList), rows);
    QCOMPARE(c.progressLine->caption(), banner);
    QCOMPARE(c.matchCount->caption(), count);
    QCOMPARE(c.matchList->listIndex(), selected);
    // After every outcome the list is enabled again and the start-up timer is off, so the start-up
    // load runs only once.
    QVERIFY(c.matchList->isEnabled());
    QCOMPARE(c.scoreDetails->caption(), details);
    QVERIFY(!c.startupTimer->enabled());
    // The form's remembered row is compared only when a row is selected.
    if (selected >= 0)
        QCOMPARE(w.form.feed().chosenMatch().row, selected);
}

// A failed start-up load still stops the start-up timer, and recovery comes from the refresh path
// alone. The second request to feedPath is the refresh.
void TestScoreWindow::startupLoadRunsOnceAndTheRefreshGoesOn()
{
    Window w;
    w.server.serve(feedPath, "down for maintenance", 503, "text/plain");
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.progressLine->caption(), Texts::unavailableBanner);
    QVERIFY(!w.c.startupTimer->enabled());

    // The feed comes back: the next refresh shows it.
    w.serve("three.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.progressLine->caption(), "Done. ");
    QCOMPARE(w.c.matchCount->caption(), "3 Matches");
    QCOMPARE(w.c.matchList->listIndex(), 0);
    QCOMPARE(w.server.requestCount(feedPath), 2);
}

// A failed refresh empties the list and the count but keeps the previous details, and the list
// stays enabled. The next good load replaces the details.
void TestScoreWindow::failedReloadKeepsTheDetails()
{
    Window w;
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    const QString details = w.c.scoreDetails->caption();
    QVERIFY(details.startsWith("MATCH : AUSTRALIA"));

    w.server.serve(feedPath, "oops", 500, "text/plain");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.progressLine->caption(), Texts::unavailableBanner);
    QCOMPARE(w.c.matchCount->caption(), "");
    QCOMPARE(w.c.matchList->listCount(), 0);
    QVERIFY(w.c.matchList->isEnabled());
    QCOMPARE(w.c.scoreDetails->caption(), details);

    w.serve("one.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.matchCount->caption(), "1 Match");
    QVERIFY(w.c.scoreDetails->caption().startsWith("MATCH : SRI LANKA"));
}

// The selection follows the match, not the row. England v Pakistan is row 1 in three.xml and row 2
// in three-reordered.xml, and after the refresh the list, the form's chosen row and the details
// all move to row 2.
void TestScoreWindow::selectionFollowsTheMatch()
{
    Window w;
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    w.userSelects(1);
    QCOMPARE(w.form.feed().chosenMatch().row, 1);
    QCOMPARE(w.c.scoreDetails->caption(),
        "MATCH : ENGLAND V PAKISTAN \r\n\r\n England 201/4 (38.2 ov) v Pakistan 287/9");

    // The feed now lists that match third: the selection goes with it.
    w.serve("three-reordered.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.matchList->listIndex(), 2);
    QCOMPARE(w.form.feed().chosenMatch().row, 2);
    QCOMPARE(w.c.scoreDetails->caption(),
        "MATCH : ENGLAND V PAKISTAN \r\n\r\n England won by 3 wickets");
}

// When the chosen match is gone, the same row number is used if it exists, otherwise row 0. Row 2
// of two-channels.xml is Fifth v Sixth, and one.xml has a single row, so a remembered row 2 falls
// to 0.
void TestScoreWindow::selectionFallsBackToTheRowNumberThenTheFirstRow()
{
    Window w;
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    w.userSelects(2);
    QCOMPARE(w.form.feed().chosenMatch().row, 2);

    // The match is gone but the row number still exists.
    w.serve("two-channels.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.matchList->listIndex(), 2);
    QCOMPARE(w.c.scoreDetails->caption(), "MATCH : FIFTH V SIXTH \r\n\r\n 3/0");

    // Fewer rows than the remembered number: the first row.
    w.serve("one.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.matchList->listIndex(), 0);
    QCOMPARE(w.form.feed().chosenMatch().row, 0);
    QVERIFY(w.c.scoreDetails->caption().startsWith("MATCH : SRI LANKA"));
}

// Each row is a chain of loads. The user picks "chosen" after the start-up load, and "selected"
// and "later" are indexed by refresh.
void TestScoreWindow::selectionFollowsTheMatchByTextAndPlace_data()
{
    QTest::addColumn<QStringList>("feeds"); // the start-up load's, then one for each refresh
    QTest::addColumn<int>("chosen"); // by the user, after the start-up load
    QTest::addColumn<QList<int>>("selected"); // after each refresh
    QTest::addColumn<QString>("score"); // the end of the details after the last
    QTest::addColumn<QList<int>>("later"); // the user's click after each refresh, or noClick

    // Two fixtures between the same sides, listed alike.
    QTest::newRow("second of two alike, feed unchanged")
        << QStringList { "twins.xml", "twins.xml", "twins.xml" } << 1 << QList<int> { 1, 1 }
        << " Eastland 88/2 (10 ov)" << QList<int> {};
    // Row 3 of twins-apart.xml is the second twin. Once the match above it is gone, it sits at row
    // 1 of twins.xml, and the selection follows it there.
    QTest::newRow("second of two alike, a match above it gone")
        << QStringList { "twins-apart.xml", "twins.xml" } << 3 << QList<int> { 1 }
        << " Eastland 88/2 (10 ov)" << QList<int> {};
    QTest::newRow("first of two alike, moved away from its twin")
        << QStringList { "twins.xml", "twins-apart.xml" } << 0 << QList<int> { 0 }
        << " Westland 126/3 (15 ov)" << QList<int> {};
    // The failed refresh leaves no selection (-1), yet the next good load returns to row 1, so the
    // choice outlives an empty list.
    QTest::newRow("second of two alike, across a failed load")
        << QStringList { "twins.xml", "500", "twins.xml" } << 1 << QList<int> { -1, 1 }
        << " Eastland 88/2 (10 ov)" << QList<int> {};
    // Items without a title are all empty rows.
    QTest::newRow("third of three empty rows")
        << QStringList { "odd-items.xml", "odd-items.xml" } << 2 << QList<int> { 2 }
        << " listed as an empty row" << QList<int> {};
    // The match leaves the feed and the selection falls back meanwhile; its text is kept.
    QTest::newRow("gone, then back elsewhere")
        << QStringList { "three.xml", "one.xml", "three-reordered.xml" } << 1 << QList<int> { 0, 2 }
        << " England won by 3 wickets" << QList<int> {};

    // A click on the row the load fell back to makes that match the choice, not the one
    // that left the feed and is back.
    QTest::newRow("gone, the fallback row clicked, then back")
        << QStringList { "twins-apart.xml", "twins.xml", "twins-apart.xml" } << 2
        << QList<int> { 2, 1 } << " Southland 207/5 (39 ov)" << QList<int> { 2, noClick };
    // The empty part of the list below its only row chooses nothing and keeps the row.
    QTest::newRow("a click below the only row")
        << QStringList { "one.xml", "one.xml" } << belowTheRows << QList<int> { 0 }
        << " SL 150/3 (17 ov)" << QList<int> {};
}

// choice holds the text of the row the user last picked. Text alone cannot tell twins apart, so
// the ending of the details shows which of two rows listed alike was kept.
void TestScoreWindow::selectionFollowsTheMatchByTextAndPlace()
{
    QFETCH(QStringList, feeds);
    QFETCH(int, chosen);
    QFETCH(QList<int>, selected);
    QFETCH(QString, score);
    QFETCH(QList<int>, later);
    Window w;
    w.serve(feeds.first());
    QVERIFY(w.startupLoad());
    w.userSelects(chosen);
    // A click anywhere in the list leaves a row selected.
    QVERIFY(w.c.matchList->listIndex() >= 0);
    QString choice = w.c.matchList->currentText();
    for (qsizetype k = 1; k < feeds.size(); ++k) {
        w.serveOrFail(feeds.at(k));
        QVERIFY(w.refresh());
        QCOMPARE(w.c.matchList->listIndex(), selected.at(k - 1));
        // A click after a refresh replaces the choice, so later loads must follow the newly
        // clicked match instead.
        if (const int row = later.value(k - 1, noClick); row != noClick) {
            w.userSelects(row);
            QVERIFY(w.c.matchList->listIndex() >= 0);
            choice = w.c.matchList->currentText();
        }
    }
    QCOMPARE(w.c.matchList->currentText(), choice);
    QVERIFY2(w.c.scoreDetails->caption().endsWith(score), qPrintable(w.c.scoreDetails->caption()));
}

void TestScoreWindow::listKeepsTheFocusAcrossLoads_data()
{
    QTest::addColumn<bool>("focused"); // the list, when the refreshes begin
    QTest::addColumn<bool>("windowActive"); // while they run
    QTest::addColumn<QStringList>("feeds"); // one for each refresh

    QTest::newRow("focused") << true << true << QStringList { "twins.xml" };
    QTest::newRow("focused, a failed load, then a good one")
        << true << true << QStringList { "500", "twins.xml" };
    QTest::newRow("focused, window inactive") << true << false << QStringList { "twins.xml" };
    QTest::newRow("not focused") << false << true << QStringList { "twins.xml" };
}

// A refresh must neither take focus from the list nor give it focus. After each load,
// isActiveControl() matches whether the list had focus at the start, whether or not the window is
// active.
void TestScoreWindow::listKeepsTheFocusAcrossLoads()
{
    QFETCH(bool, focused);
    QFETCH(bool, windowActive);
    QFETCH(QStringList, feeds);
    Window w;
    // The form must be active so that the click in userSelects gives the list keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.serve("twins.xml");
    QVERIFY(w.startupLoad());
    w.userSelects(1);
    QVERIFY(w.c.matchList->hasFocus());
    if (!focused)
        w.c.matchList->clearFocus();
    // otherWork is a second top-level window that takes activation from the form while the
    // refreshes run.
    QWidget otherWork;
    if (!windowActive) {
        otherWork.show();
        otherWork.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherWork));
    }

    for (const QString &feed : feeds) {
        w.serveOrFail(feed);
        QVERIFY(w.refresh());
        QCOMPARE(w.c.matchList->isActiveControl(), focused);
    }
    QCOMPARE(w.c.matchList->listIndex(), 1);

    // The arrow keys, as the window system delivers them, move the selection again.
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QCOMPARE(w.c.matchList->hasFocus(), focused);
    // The key goes to the window handle, so it reaches whichever widget has focus. Only a focused
    // list moves from row 1 to row 2 and updates the chosen match.
    QTest::keyClick(w.form.windowHandle(), Qt::Key_Down);
    QCOMPARE(w.c.matchList->listIndex(), focused ? 2 : 1);
    QCOMPARE(w.form.feed().chosenMatch().row, focused ? 2 : 1);
}

// showChosenMatch returns false and leaves the details alone when no row is selected, both before
// any load and after the selection is cleared with -1. Calling it twice gives the same text as
// calling it once.
void TestScoreWindow::showGameWithNothingToShowKeepsTheDetails()
{
    Window w;
    // No load has listed anything yet.
    QVERIFY(!w.form.showChosenMatch());
    w.form.onMatchClicked();
    QCOMPARE(w.c.scoreDetails->caption(), "");

    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    const QString details = w.c.scoreDetails->caption();
    w.c.matchList->setListIndex(-1);
    QVERIFY(!w.form.showChosenMatch());
    QCOMPARE(w.c.scoreDetails->caption(), details);

    // Two calls give the same text as one.
    w.c.matchList->setListIndex(1);
    w.form.showChosenMatch();
    const QString once = w.c.scoreDetails->caption();
    w.form.showChosenMatch();
    QCOMPARE(w.c.scoreDetails->caption(), once);
}

// The form's rows() and the list's items are compared index by index, so a row number means the
// same item to both, empty titles included.
void TestScoreWindow::rowsAndSlotsReferToTheSameItems()
{
    Window w;
    w.serve("odd-items.xml");
    QVERIFY(w.startupLoad());
    const QStringList &rows = w.form.feed().rows();
    QCOMPARE(rows.size(), w.c.matchList->count());
    for (int row = 0; row < w.c.matchList->count(); ++row)
        QCOMPARE(rows.at(row), w.c.matchList->item(row)->text());
    // Past the last row there is no match to show.
    w.c.matchList->setListIndex(-1);
    QVERIFY(!w.form.showChosenMatch());
    // An item without a description shows its header and an empty tail.
    w.userSelects(3);
    // Row 3 is "No v Description ", so the details are the header and the blank line with nothing
    // after.
    QCOMPARE(w.c.scoreDetails->caption(), "MATCH : NO V DESCRIPTION \r\n\r\n");
}

// A feed of 32768 items lists only the first 32767, indices 0 to 32766. The count caption reports
// the listed number rather than the feed's, and the load still counts as done.
void TestScoreWindow::longFeedListsTheFirst32767()
{
    Window w;
    w.server.serve(feedPath, feedWithItems(32768, FeedItems::Short));
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.matchList->listCount(), 32767);
    QCOMPARE(w.c.matchCount->caption(), "32767 Matches");
    QCOMPARE(w.c.progressLine->caption(), "Done. ");
    QCOMPARE(w.c.matchList->item(32766)->text(), "Team 32766 v Rest ");
    QCOMPARE(w.c.scoreDetails->caption(), "MATCH : TEAM 0 V REST \r\n\r\n 0/0");
}

// A silent response keeps the first request open, so the form stays loading with the wait banner
// and a disabled list. Refresh ticks during that time must not start a second request.
void TestScoreWindow::ticksDuringALoadAreSkipped()
{
    Window w;
    TestResponse silent;
    silent.delivery = TestResponse::Delivery::Silent;
    w.server.setResponse(feedPath, silent);
    w.program.onStartupTimer();
    QTRY_COMPARE(w.server.requestCount(feedPath), 1);
    QVERIFY(w.form.isLoading());
    QCOMPARE(w.c.progressLine->caption(), "Please Wait. Loading Game Info...");
    QVERIFY(!w.c.matchList->isEnabled());

    w.program.onRefreshTimer();
    w.program.onRefreshTimer();
    QTest::qWait(200); // proves no second request goes out
    QCOMPARE(w.server.requestCount(feedPath), 1);
}

// Closing while a body trickles in must stop everything. The form unloads and hides, loading ends
// and the refresh timer stops. The body that arrives later neither emits loadFinished nor fills
// the list nor changes the banner.
void TestScoreWindow::closingDuringALoadTouchesNothing()
{
    Window w;
    w.server.setResponse(feedPath, TestResponse::trickling(testData("three.xml"), 1));
    // The spy is attached before the load starts, so any emission, even one caused by the late
    // body, is counted.
    QSignalSpy finished(&w.form, &Ui::ScoreWindow::loadFinished);
    w.program.onStartupTimer();
    QTRY_COMPARE(w.server.requestCount(feedPath), 1);

    w.form.onCloseClicked();
    QVERIFY(w.form.isUnloaded());
    QVERIFY(!w.form.isVisible());
    QVERIFY(!w.form.isLoading());
    QVERIFY(!w.c.refreshTimer->enabled());
    QTest::qWait(1500); // proves nothing lands while the trickle would have run to its end
    QCOMPARE(finished.count(), 0);
    QCOMPARE(w.c.matchList->listCount(), 0);
    QCOMPARE(w.c.progressLine->caption(), "Please Wait. Loading Game Info...");
}

// The generated moc file is included after this line because the Q_OBJECT class is declared in
// this source file, not in a header.
STUMPTICKER_TEST_MAIN(TestScoreWindow)
#include "tst_scorewindow.moc"
