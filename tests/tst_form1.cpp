/*
 * Tests Form1 directly. The Window helper builds the form on a loopback HttpTestServer, and its
 * startupLoad and refresh run Timer2_Timer and Timer1_Timer through runLoad. The checks cover the
 * lblBr banner, the lblTotGame count, the lblStatus details, the lstGames rows and index, and the
 * fields blnLoaded, intSelGame and arrItems. Timer2 drives a single load and then stays disabled
 * whatever the outcome; Timer1 refreshes afterwards. A refresh tick sends no request before the
 * startup load or while a load is in progress, and Label2_Click during a load leaves the form
 * untouched.
 */
#include "app/form1.h"
#include "feed/feedshape.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/timer.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every fixture is served at this path, and Window builds its feed URL from it.
const QString feedPath = QStringLiteral("/rss/livescores.xml");

// A shown main window whose feed is served by a loopback server.
struct Window
{
    // server is declared before form, so it already exists when form's initializer calls
    // server.url; c is bound after form has been built.
    HttpTestServer server;
    Form1 form { server.url(feedPath), QUrl("http://127.0.0.1:1/publisher") };
    const Ui::Form1Controls &c = form.controls();

    // Every test starts with a shown form whose timers are enabled, as beforeTheFirstLoad checks.
    Window() { form.loadAndShow(); }

    void serve(const QString &fixtureName) { server.serve(feedPath, testData(fixtureName)); }

    // Calls the timer handlers directly, so the tests do not wait out the 1-second and 30-second
    // intervals.
    bool startupLoad() { return runLoad(form, &Form1::Timer2_Timer); }
    bool refresh() { return runLoad(form, &Form1::Timer1_Timer); }

    void userSelects(int row)
    {
        // Scrolls first so that the row's rectangle lies inside the viewport when the click lands
        // on its centre.
        c.lstGames->scrollToItem(c.lstGames->item(row));
        QTest::mouseClick(c.lstGames->viewport(), Qt::LeftButton, {},
            c.lstGames->visualItemRect(c.lstGames->item(row)).center());
    }
};

} // namespace

class TestForm1 : public QObject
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
    void showGameWithNothingToShowKeepsTheDetails();
    void rowsAndSlotsReferToTheSameItems();
    void longFeedListsTheFirst32767();
    void ticksDuringALoadAreSkipped();
    void closingDuringALoadTouchesNothing();
};

// The state of a shown form before any load: both timers on, nothing listed, the list disabled and
// all captions empty.
void TestForm1::beforeTheFirstLoad()
{
    Window w;
    QVERIFY(w.c.Timer2->enabled());
    QCOMPARE(w.c.Timer2->interval(), 1000);
    QVERIFY(w.c.Timer1->enabled());
    QCOMPARE(w.c.Timer1->interval(), 30000);
    QVERIFY(!w.form.fields().blnLoaded);
    QCOMPARE(w.form.fields().intSelGame, 0);
    QVERIFY(!w.c.Image1->picture().isNull());
    QCOMPARE(w.c.lstGames->listCount(), 0);
    QVERIFY(!w.c.lstGames->isEnabled());
    QCOMPARE(w.c.lblBr->caption(), "");
    QCOMPARE(w.c.lblTotGame->caption(), "");
    QCOMPARE(w.c.lblStatus->caption(), "");

    w.serve("three.xml");
    // A refresh tick before the startup load has run sends nothing: no request arrives within 100
    // ms and no load is in progress.
    w.form.Timer1_Timer();
    QTest::qWait(100);
    QCOMPARE(w.server.totalRequests(), 0);
    QVERIFY(!w.form.isLoading());
}

void TestForm1::loadOutcome_data()
{
    // "404" and "refused" are handled specially by loadOutcome.
    QTest::addColumn<QString>("feed"); // a fixture, or an HTTP status to answer with
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("details");

    const QString unavailable = Feed::unavailableBanner;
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
    // Three items give empty row texts. The first of them still gets a details caption, with an
    // empty name in the header.
    QTest::newRow("odd titles and descriptions")
        << "odd-items.xml"
        << QStringList { "", "", "", "No v Description ", "Spaced v Out ", "Cdata v Markup ",
               "Two v Titles " }
        << "Done. "
        << "7 Matches" << 0 << "MATCH : \r\n\r\n starts with a hyphen";
    // A valid feed with no items gives "Done. " and "0 Matches". The failures below give
    // Feed::unavailableBanner with an empty count and no selection.
    QTest::newRow("no items") << "no-items.xml" << QStringList {} << "Done. "
                              << "0 Matches" << -1 << "";
    QTest::newRow("items outside a channel")
        << "no-channel.xml" << QStringList {} << unavailable << "" << -1 << "";
    QTest::newRow("not RSS") << "not-rss.xml" << QStringList {} << unavailable << "" << -1 << "";
    QTest::newRow("not well-formed")
        << "not-well-formed.xml" << QStringList {} << unavailable << "" << -1 << "";
    QTest::newRow("HTML error page")
        << "error-page.html" << QStringList {} << unavailable << "" << -1 << "";
    QTest::newRow("404") << "404" << QStringList {} << unavailable << "" << -1 << "";
    QTest::newRow("feed unreachable")
        << "refused" << QStringList {} << unavailable << "" << -1 << "";
}

void TestForm1::loadOutcome()
{
    QFETCH(QString, feed);
    QFETCH(QStringList, rows);
    QFETCH(QString, banner);
    QFETCH(QString, count);
    QFETCH(int, selected);
    QFETCH(QString, details);

    std::unique_ptr<QTcpServer> closedPort;
    QUrl address;
    HttpTestServer server;
    // For "refused", the test listens on a free localhost port, records its number, then closes
    // the port, so the form connects to a port with nothing listening.
    if (feed == "refused") {
        closedPort = std::make_unique<QTcpServer>();
        QVERIFY(closedPort->listen(QHostAddress::LocalHost));
        address = QUrl(
            QStringLiteral("http://127.0.0.1:%1%2").arg(closedPort->serverPort()).arg(feedPath));
        closedPort->close();
    } else {
        address = server.url(feedPath);
        // Something is served only at another path, so nothing answers at feedPath.
        if (feed == "404")
            server.serve("/elsewhere", "");
        else
            server.serve(feedPath, testData(feed));
    }
    // A local Form1 is used instead of Window because the address depends on the data row.
    Form1 form(address, QUrl("http://127.0.0.1:1/"));
    form.loadAndShow();
    // The spy is created before Timer2_Timer so that a fast finish is still recorded.
    QSignalSpy finished(&form, &Form1::loadFinished);
    form.Timer2_Timer();
    QVERIFY(finished.wait(10'000));

    const Ui::Form1Controls &c = form.controls();
    QCOMPARE(rowsOf(*c.lstGames), rows);
    QCOMPARE(c.lblBr->caption(), banner);
    QCOMPARE(c.lblTotGame->caption(), count);
    QCOMPARE(c.lstGames->listIndex(), selected);
    // The list is enabled again after every outcome, failures included.
    QVERIFY(c.lstGames->isEnabled());
    QCOMPARE(c.lblStatus->caption(), details);
    QVERIFY(!c.Timer2->enabled());
    // intSelGame is only compared when a row is selected.
    if (selected >= 0)
        QCOMPARE(form.fields().intSelGame, selected);
}

// The startup load fails with 503 and Timer2 stays off, so only the refresh timer brings the feed
// back. The server sees exactly the two requests.
void TestForm1::startupLoadRunsOnceAndTheRefreshGoesOn()
{
    Window w;
    w.server.serve(feedPath, "down for maintenance", 503, "text/plain");
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.lblBr->caption(), Feed::unavailableBanner);
    QVERIFY(!w.c.Timer2->enabled());

    // The feed comes back: the next refresh shows it.
    w.serve("three.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.lblBr->caption(), "Done. ");
    QCOMPARE(w.c.lblTotGame->caption(), "3 Matches");
    QCOMPARE(w.c.lstGames->listIndex(), 0);
    QCOMPARE(w.server.requestCount(feedPath), 2);
}

// A failed refresh empties the rows and the count but keeps the last details caption. The next
// good load replaces it.
void TestForm1::failedReloadKeepsTheDetails()
{
    Window w;
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    const QString details = w.c.lblStatus->caption();
    QVERIFY(details.startsWith("MATCH : AUSTRALIA"));

    w.server.serve(feedPath, "oops", 500, "text/plain");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.lblBr->caption(), Feed::unavailableBanner);
    QCOMPARE(w.c.lblTotGame->caption(), "");
    QCOMPARE(w.c.lstGames->listCount(), 0);
    QVERIFY(w.c.lstGames->isEnabled());
    QCOMPARE(w.c.lblStatus->caption(), details);

    w.serve("one.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.lblTotGame->caption(), "1 Match");
    QVERIFY(w.c.lblStatus->caption().startsWith("MATCH : SRI LANKA"));
}

// Clicking row 1 selects England v Pakistan. three-reordered lists that match third, so both the
// list index and intSelGame become 2, and the details show the new description.
void TestForm1::selectionFollowsTheMatch()
{
    Window w;
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    w.userSelects(1);
    QCOMPARE(w.form.fields().intSelGame, 1);
    QCOMPARE(w.c.lblStatus->caption(),
        "MATCH : ENGLAND V PAKISTAN \r\n\r\n England 201/4 (38.2 ov) v Pakistan 287/9");

    // The feed now lists that match third: the selection goes with it.
    w.serve("three-reordered.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.lstGames->listIndex(), 2);
    QCOMPARE(w.form.fields().intSelGame, 2);
    QCOMPARE(
        w.c.lblStatus->caption(), "MATCH : ENGLAND V PAKISTAN \r\n\r\n England won by 3 wickets");
}

// Row 2 of three.xml (South Africa v New Zealand) is absent from two-channels.xml, which has a row
// 2, so index 2 is kept. one.xml has a single row, so the selection falls back to row 0.
void TestForm1::selectionFallsBackToTheRowNumberThenTheFirstRow()
{
    Window w;
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    w.userSelects(2);
    QCOMPARE(w.form.fields().intSelGame, 2);

    // The match is gone but the row number still exists.
    w.serve("two-channels.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.lstGames->listIndex(), 2);
    QCOMPARE(w.c.lblStatus->caption(), "MATCH : FIFTH V SIXTH \r\n\r\n 3/0");

    // Fewer rows than the remembered number: the first row.
    w.serve("one.xml");
    QVERIFY(w.refresh());
    QCOMPARE(w.c.lstGames->listIndex(), 0);
    QCOMPARE(w.form.fields().intSelGame, 0);
    QVERIFY(w.c.lblStatus->caption().startsWith("MATCH : SRI LANKA"));
}

// ShowGame throws std::exception when nothing is listed or no row is selected, and leaves the
// caption as it was. lstGames_Click with nothing listed does not throw. Calling ShowGame twice
// shows the caption is replaced each time, not appended to.
void TestForm1::showGameWithNothingToShowKeepsTheDetails()
{
    Window w;
    // No load has listed anything yet.
    QVERIFY_THROWS_EXCEPTION(std::exception, w.form.ShowGame());
    w.form.lstGames_Click();
    QCOMPARE(w.c.lblStatus->caption(), "");

    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    const QString details = w.c.lblStatus->caption();
    w.c.lstGames->setListIndex(-1);
    QVERIFY_THROWS_EXCEPTION(std::exception, w.form.ShowGame());
    QCOMPARE(w.c.lblStatus->caption(), details);

    // Two calls give the same text as one.
    w.c.lstGames->setListIndex(1);
    w.form.ShowGame();
    const QString once = w.c.lblStatus->caption();
    w.form.ShowGame();
    QCOMPARE(w.c.lblStatus->caption(), once);
}

// arrItems holds one slot per row plus a final null slot. Each row's text equals Feed::rowText
// applied to its slot's title, or to an empty string when the item has no title node.
void TestForm1::rowsAndSlotsReferToTheSameItems()
{
    Window w;
    w.serve("odd-items.xml");
    QVERIFY(w.startupLoad());
    const auto &slots_ = *w.form.fields().arrItems;
    QCOMPARE(qsizetype(slots_.size()), w.c.lstGames->count() + 1);
    QVERIFY(slots_.back().isNull());
    for (int row = 0; row < w.c.lstGames->count(); ++row) {
        const Xml::Node title = slots_[row].selectSingleNode("title");
        QCOMPARE(Feed::rowText(title.isNull() ? QString() : title.text()),
            w.c.lstGames->item(row)->text());
    }
    // An item without a description shows its header and an empty tail.
    w.userSelects(3);
    QCOMPARE(w.c.lblStatus->caption(), "MATCH : NO V DESCRIPTION \r\n\r\n");
}

// 32768 items are served, one more than the list keeps, so the last item is dropped; the count,
// the last row's text and the first row's details match the kept items.
void TestForm1::longFeedListsTheFirst32767()
{
    Window w;
    w.server.serve(feedPath, feedWithItems(32768));
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.lstGames->listCount(), 32767);
    QCOMPARE(w.c.lblTotGame->caption(), "32767 Matches");
    QCOMPARE(w.c.lblBr->caption(), "Done. ");
    QCOMPARE(w.c.lstGames->item(32766)->text(), "Team 32766 v Rest ");
    QCOMPARE(w.c.lblStatus->caption(), "MATCH : TEAM 0 V REST \r\n\r\n 0/0");
}

// A Silent response takes the request but never answers, so the load stays in progress. Two
// refresh ticks during it add no request within 200 ms.
void TestForm1::ticksDuringALoadAreSkipped()
{
    Window w;
    TestResponse silent;
    silent.delivery = TestResponse::Delivery::Silent;
    w.server.setResponse(feedPath, silent);
    w.form.Timer2_Timer();
    QTRY_COMPARE(w.server.requestCount(feedPath), 1);
    QVERIFY(w.form.isLoading());
    QCOMPARE(w.c.lblBr->caption(), "Please Wait. Loading Game Info...");
    QVERIFY(!w.c.lstGames->isEnabled());

    w.form.Timer1_Timer();
    w.form.Timer1_Timer();
    QTest::qWait(200);
    QCOMPARE(w.server.requestCount(feedPath), 1);
}

// The trickling response keeps the load in progress. Label2_Click during it unloads and hides the
// form, ends the load and stops Timer1. The late data then changes nothing: there is no
// loadFinished, no rows, and the loading banner stays.
void TestForm1::closingDuringALoadTouchesNothing()
{
    Window w;
    w.server.setResponse(feedPath, TestResponse::trickling(testData("three.xml"), 1));
    QSignalSpy finished(&w.form, &Form1::loadFinished);
    w.form.Timer2_Timer();
    QTRY_COMPARE(w.server.requestCount(feedPath), 1);

    w.form.Label2_Click();
    QVERIFY(w.form.isUnloaded());
    QVERIFY(!w.form.isVisible());
    QVERIFY(!w.form.isLoading());
    QVERIFY(!w.c.Timer1->enabled());
    QTest::qWait(1500);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(w.c.lstGames->listCount(), 0);
    QCOMPARE(w.c.lblBr->caption(), "Please Wait. Loading Game Info...");
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
