// Several feeds through the whole program: listed in order in the window and counted
// together, a failing one named in the progress line, each row's feed in its tooltip; the
// Feeds dialog saved and read back by a new start; dropped links and later starts' links
// added to the list; how often the feeds are read, saved and honoured; Refresh Now asking
// every feed. Loopback servers serve the feeds; the timers' handlers are called directly.

#include "app/program.h"
#include "app/settings.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/timer.h"
#include "ui/feedsdialog.h"
#include "ui/scorewindow.h"
#include "ui/windowmenu.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {

const QStringList threeRows { "Australia v India ", "england v Pakistan ",
    "South Africa v New Zealand" };
const QStringList oneRow { "Sri Lanka v Bangladesh " };
const QStringList twinRows { "Westland v Eastland ", "Westland v Eastland ",
    "Northland v Southland " };

// The program over feeds a loopback server serves, saving to a settings file of its own.
struct Run
{
    QTemporaryDir home;
    HttpTestServer server;
    App::Program program;
    Ui::ScoreWindow &form = program.window();
    const Ui::WindowControls &c = form.controls();

    explicit Run(const QList<QString> &paths, bool thisRunOnly = false)
        : program(server.url(paths.value(0)), QUrl("http://127.0.0.1:1/publisher"))
    {
        program.choices().setWriter(App::settingWriter(settingsPath()));
        QList<QUrl> feeds;
        for (const QString &path : paths)
            feeds.append(server.url(path));
        program.useFeeds(feeds, thisRunOnly);
        program.start();
    }
    QString settingsPath() const { return home.filePath("stumpticker/stumpticker.conf"); }
    bool startupLoad() { return runLoad(program, &App::Program::onStartupTimer); }
    bool refresh() { return runLoad(program, &App::Program::onRefreshTimer); }
    // Loads that something else asks for; true once they have all ended.
    template <typename Ask> bool loads(Ask ask)
    {
        QSignalSpy loaded(&form, &Ui::ScoreWindow::loadFinished);
        ask();
        return form.isLoading() ? loaded.wait(10'000) : !loaded.isEmpty();
    }
    // The tooltip the list shows over a row.
    QString toolTipOver(int row)
    {
        QListWidget &list = *c.matchList;
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &help);
        return QToolTip::text();
    }
};

} // namespace

class TestSeveralFeeds : public QObject
{
    Q_OBJECT

private slots:
    void listedInOrderAndCounted_data();
    void listedInOrderAndCounted();
    void feedsDialogSavedAndReadBack();
    void linksJoinTheList();
    void refreshEverySavedAndHonoured();
    void refreshNowAsksEveryFeed();
    void chosenMatchOfTheSecondFeed();
};

void TestSeveralFeeds::listedInOrderAndCounted_data()
{
    QTest::addColumn<TestResponse>("second"); // what the second of three feeds answers
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("failure"); // after the second feed's address; empty: none

    TestResponse feed = TestResponse::whole(testData("twins.xml"));
    feed.headers = { { "Content-Type", "application/rss+xml" } };
    QTest::newRow("three feeds") << feed << threeRows + twinRows + oneRow << "7 Matches"
                                 << "";
    QTest::newRow("the second answers 500")
        << TestResponse::whole("down", 500) << threeRows + oneRow << "4 Matches"
        << "HTTP 500 Internal Server Error";
    TestResponse page = TestResponse::whole("<html><body>Scores</body></html>");
    page.headers = { { "Content-Type", "text/html" } };
    QTest::newRow("the second is no feed") << page << threeRows + oneRow << "4 Matches"
                                           << "not a feed: a web page that announces no feed";
}

void TestSeveralFeeds::listedInOrderAndCounted()
{
    QFETCH(TestResponse, second);
    QFETCH(QStringList, rows);
    QFETCH(QString, count);
    QFETCH(QString, failure);

    Run r({ "/first", "/second", "/third" });
    r.server.serve("/first", testData("three.xml"));
    r.server.setResponse("/second", second);
    r.server.serve("/third", testData("one.xml"));
    QVERIFY(r.startupLoad());
    QCOMPARE(rowsOf(*r.c.matchList), rows);
    QCOMPARE(r.c.matchCount->caption(), count);
    const QString secondFeed = r.server.url("/second").toString().mid(7);
    QCOMPARE(r.c.progressLine->caption(),
        failure.isEmpty() ? Texts::doneBanner
                          : Texts::feedsFailedBanner(1, 3, secondFeed + ": " + failure));
    // Each row names its feed.
    QCOMPARE(r.toolTipOver(0), Texts::rowFeedToolTip(r.server.url("/first").toDisplayString()));
    QCOMPARE(r.toolTipOver(int(rows.size()) - 1),
        Texts::rowFeedToolTip(r.server.url("/third").toDisplayString()));
}

void TestSeveralFeeds::feedsDialogSavedAndReadBack()
{
    Run r({ "/first" });
    r.server.serve("/first", testData("three.xml"));
    r.server.serve("/second;a,b", testData("one.xml"));
    QVERIFY(r.startupLoad());

    QMenu *menu = openWindowMenu(r.form, MenuInput::Keyboard);
    QVERIFY(menu);
    QVERIFY(chooseMenuEntry(*menu, Texts::menuFeeds, MenuInput::Keyboard));
    QTRY_VERIFY(r.form.feedsDialog() && r.form.feedsDialog()->isVisible());
    Ui::FeedsDialog &dialog = *r.form.feedsDialog();
    // Added first, then moved up by keyboard, and taken with Return.
    const QUrl second = r.server.url("/second;a,b");
    dialog.field().setFocus();
    QTest::keyClicks(&dialog.field(), second.toString());
    dialog.addButton().click();
    dialog.upButton().click();
    QVERIFY(r.loads([&] { QTest::keyClick(&dialog.list(), Qt::Key_Return); }));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(rowsOf(*r.c.matchList), oneRow + threeRows);
    QCOMPARE(r.c.matchCount->caption(), "4 Matches");

    // A new start reads the list back, in the same order.
    const App::Settings settings(r.settingsPath());
    QCOMPARE(settings.feeds().addresses, QList<QUrl>({ second, r.server.url("/first") }));
    QCOMPARE(settings.value(u"feed").value_or(QString()), second.toString());
    Run again({ "/unused" });
    again.program.useFeeds(settings.feeds().addresses, false);
    QCOMPARE(again.form.feed().feedAddresses(), settings.feeds().addresses);
}

void TestSeveralFeeds::linksJoinTheList()
{
    for (const bool thisRunOnly : { false, true }) {
        Run r({ "/first" }, thisRunOnly);
        r.server.serve("/first", testData("three.xml"));
        r.server.serve("/link", testData("one.xml"));
        QVERIFY(r.startupLoad());
        // As a later start hands over a feed: link it was given.
        QVERIFY(r.loads([&] { r.program.addFeed(r.server.url("/link")); }));
        QCOMPARE(rowsOf(*r.c.matchList), threeRows + oneRow);
        QCOMPARE(r.server.requestCount("/first"), 1);
        // Saved, unless the feeds are the command line's.
        QCOMPARE(App::Settings(r.settingsPath()).feeds().addresses.size(), thisRunOnly ? 0 : 2);
        // Given again, it is said to be there already.
        QVERIFY(!r.loads([&] { r.program.addFeed(r.server.url("/link")); }));
        QCOMPARE(r.c.progressLine->caption(),
            Texts::feedListedAlready(r.server.url("/link").toDisplayString()));
        QCOMPARE(r.server.requestCount("/link"), 1);
    }
}

void TestSeveralFeeds::refreshEverySavedAndHonoured()
{
    Run r({ "/first" });
    r.server.serve("/first", "down", 500);
    QCOMPARE(r.c.refreshTimer->interval(), 30'000);
    QVERIFY(r.startupLoad());
    QCOMPARE(r.c.progressLine->caption(), Texts::unavailableBanner);

    QMenu *menu = openWindowMenu(r.form, MenuInput::Mouse);
    QVERIFY(menu);
    QVERIFY(chooseMenuEntry(*menu, Texts::menuRefreshEvery, MenuInput::Mouse));
    QMenu *periods = menu->findChild<QMenu *>("refreshMenu");
    QVERIFY(periods);
    QTRY_VERIFY(periods->isVisible());
    QVERIFY(chooseMenuEntry(*periods, Texts::refreshChoiceText(300), MenuInput::Mouse));
    QTRY_COMPARE(r.c.refreshTimer->interval(), 300'000);
    QCOMPARE(App::Settings(r.settingsPath()).value(u"interval").value_or(QString()), "300");
    QVERIFY(r.refresh());
    QCOMPARE(r.c.progressLine->caption(), Texts::unavailableBannerEvery(300));
    QCOMPARE(r.c.creditLine->caption(), "Scores from the live feed, refreshed every 300 seconds");

    // Read back at the next start, ticked in the menu.
    App::Program again(r.server.url("/first"), QUrl("http://127.0.0.1:1/publisher"));
    again.useSettings(App::Settings(r.settingsPath()));
    QCOMPARE(again.window().controls().refreshTimer->interval(), 300'000);
    QCOMPARE(again.choices().refreshSeconds(), 300);
}

void TestSeveralFeeds::refreshNowAsksEveryFeed()
{
    Run r({ "/fresh", "/plain" });
    TestResponse fresh = TestResponse::whole(testData("three.xml"));
    fresh.headers
        = { { "Content-Type", "application/rss+xml" }, { "Cache-Control", "max-age=600" } };
    r.server.setResponse("/fresh", fresh);
    r.server.serve("/plain", testData("one.xml"));
    QVERIFY(r.startupLoad());
    // A tick leaves the fresh feed be, and its matches listed.
    QVERIFY(r.refresh());
    QCOMPARE(r.server.requestCount("/fresh"), 1);
    QCOMPARE(r.server.requestCount("/plain"), 2);
    QCOMPARE(rowsOf(*r.c.matchList), threeRows + oneRow);
    // F5 asks both.
    QVERIFY(r.loads([&] { QTest::keyClick(&r.form, Qt::Key_F5); }));
    QCOMPARE(r.server.requestCount("/fresh"), 2);
    QCOMPARE(r.server.requestCount("/plain"), 3);
}

void TestSeveralFeeds::chosenMatchOfTheSecondFeed()
{
    Run r({ "/first", "/second" });
    r.server.serve("/first", testData("one.xml"));
    r.server.serve("/second", testData("one.xml"));
    QVERIFY(r.startupLoad());
    QCOMPARE(rowsOf(*r.c.matchList), oneRow + oneRow);
    // The same match in the second feed, chosen: it stays the second feed's.
    r.c.matchList->setFocus();
    QTest::keyClick(r.c.matchList, Qt::Key_Down);
    QCOMPARE(r.c.matchList->listIndex(), 1);
    QVERIFY(r.refresh());
    QCOMPARE(r.c.matchList->listIndex(), 1);
    QCOMPARE(r.form.feed().chosenMatch().feed, r.server.url("/second"));

    // A followed team's match is found in the second feed.
    Run teams({ "/first", "/second" });
    teams.server.serve("/first", testData("three.xml"));
    teams.server.serve("/second", testData("twins.xml"));
    teams.program.choices().setFollowedTeams({ "Northland" });
    QVERIFY(teams.startupLoad());
    QCOMPARE(teams.c.matchList->listIndex(), 5);
    QVERIFY(teams.c.scoreDetails->caption().contains("NORTHLAND"));
}

STUMPTICKER_TEST_MAIN(TestSeveralFeeds)
#include "tst_severalfeeds.moc"
