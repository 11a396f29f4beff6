/*
 * Drives the score window's context menu, its feed address dialog and drops onto the window as a
 * person would, with mouse clicks and keys sent through the window system. Each test gets a fresh
 * temporary home for the settings file, a loopback server serving two feeds, and a program that
 * reads the first of them; cleanup releases these in the reverse order. Most tests first load
 * three matches. They then check what a menu entry, a dialog or a drop changes: the address in
 * use, the list of feeds, the rows, the progress line, the settings file and the server's request
 * counts.
 */
#include "app/application.h"
#include "app/commandline.h"
#include "app/program.h"
#include "app/settings.h"
#include "texts/texts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/feeddialog.h"
#include "ui/feedsdialog.h"
#include "ui/scorewindow.h"
#include "ui/teamsdialog.h"
#include "ui/windowmenu.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// Path of the second feed on the test server. It serves one.xml, whose single row is oneRow.
const QString otherPath = QStringLiteral("/other/live.xml");
// The publisher's address given to the program. The tests only compare it with what the URL
// handler records and serve nothing there.
const QUrl publisher("http://127.0.0.1:9/publisher");
// Row captions, trailing spaces included, as the list shows the feed served at feedPath.
const QStringList threeRows { "Australia v India ", "england v Pakistan ",
    "South Africa v New Zealand" };
const QStringList oneRow { "Sri Lanka v Bangladesh " };

// How the user opens the menu or picks its entry.
enum class Way
{
    Mouse,
    Keyboard
};

} // namespace

class TestWindowMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { App::configure(*qApp); }
    void init();
    void cleanup();

    void menuOpensAndChangesNothing_data();
    void menuOpensAndChangesNothing();
    void menuIsMadeOnFirstUse();
    void aNewUserChoosesTheFeed();
    void menuEntries_data();
    void menuEntries();
    void f5RefreshesAtOnce();
    void dialogAddresses_data();
    void dialogAddresses();
    void dialogCancelChangesNothing_data();
    void dialogCancelChangesNothing();
    void dialogDropsTheRunningLoad();
    void unsavedAddressIsUsedAndSaidSo_data();
    void unsavedAddressIsUsedAndSaidSo();
    void drops_data();
    void drops();
    void dialogGivesTheAddressBack_data();
    void dialogGivesTheAddressBack();
    void dropsOfEncodedAddresses_data();
    void dropsOfEncodedAddresses();
    void progressLineMessagesFitOnOneLine();

private:
    // Loads the first feed and checks its three rows. Its QVERIFY and QCOMPARE return only from
    // this helper, so a caller goes on after a failed load, with the test already marked failed.
    void loadThreeMatches();
    // Where a point of a control lies in the window, for input that goes the whole way
    // through the window system as a person's does.
    QPoint inWindow(const QWidget *widget, QPoint at) const { return widget->mapTo(m_form, at); }
    // Returns the window's menu once it is exposed, or null when it never shows.
    QMenu *openMenu(Way way);
    void choose(QMenu &menu, const QString &entry, Way way);
    // Opens the feed address dialog by mouse through the menu. Returns null when the menu or the
    // dialog does not appear, so callers check the result.
    Ui::FeedDialog *openDialog();
    // Drags data over the details box and drops it there; true when the window took it.
    bool dropOnWindow(const QMimeData &data);
    // The same, the way the window system hands a drop over: to the window, which passes it
    // to the control under the pointer and on to the one that takes drops.
    bool dropThroughWindow(const QMimeData &data);
    // The loopback server's address, with no path.
    QString serverAddress() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port());
    }
    // The settings file's bytes, or an empty array when the file cannot be opened.
    QByteArray settingsText() const;

    // Temporary folder for the settings file; it is deleted with its contents after each test.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<HttpTestServer> m_server;
    // Owns the window that m_form points to, so m_form is cleared before the program is reset.
    std::unique_ptr<App::Program> m_program;
    Ui::ScoreWindow *m_form = nullptr;
    // The window's controls, borrowed from m_form. They are valid only while m_program lives and
    // are taken again when a test replaces the program.
    const Ui::WindowControls *c = nullptr;
};

void TestWindowMenu::init()
{
    // Each test gets its own folder, so the settings file starts absent and settingsText reads
    // only what this test wrote.
    m_home = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<HttpTestServer>();
    m_server->serve(feedPath, testData("three.xml"));
    m_server->serve(otherPath, testData("one.xml"));
    // Made after the server has its paths, so the feed address carries the server's port.
    m_program = std::make_unique<App::Program>(m_server->url(feedPath), publisher);
    m_form = &m_program->window();
    // The writer is set before the window is shown, so no setting can be written anywhere but the
    // temporary home.
    m_program->choices().setWriter(
        App::settingWriter(m_home->filePath("stumpticker/stumpticker.conf")));
    c = &m_form->controls();
    // Input is sent through windowHandle, so the window must be exposed before any test sends it.
    m_form->loadAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestWindowMenu::cleanup()
{
    // Released in the reverse order of creation, the program first, so the window never outlives
    // the server it reads or the folder it writes to.
    m_form = nullptr;
    m_program.reset();
    m_server.reset();
    m_home.reset();
}

void TestWindowMenu::loadThreeMatches()
{
    // Starts the startup load by calling the program's timer slot through runLoad, instead of
    // waiting for the timer to fire.
    QVERIFY(runLoad(*m_program, &App::Program::onStartupTimer));
    QCOMPARE(rowsOf(*c->matchList), threeRows);
}

QMenu *TestWindowMenu::openMenu(Way way)
{
    if (way == Way::Mouse) {
        // A right click at the centre of the details box, sent to the window handle so that it is
        // routed the way real input is.
        QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {},
            inWindow(c->scoreDetails, c->scoreDetails->rect().center()));
    } else {
        // The Menu key goes to the window widget itself. menuOpensAndChangesNothing sends the same
        // key to the window handle.
        QTest::keyClick(m_form, Qt::Key_Menu);
    }
    QMenu &menu = m_form->windowMenu().menu();
    // The window keeps a single menu, taken here whether or not it opened; null means it never got
    // exposed.
    return QTest::qWaitForWindowExposed(&menu) ? &menu : nullptr;
}

void TestWindowMenu::choose(QMenu &menu, const QString &entry, Way way)
{
    const QList<QAction *> entries = menu.actions();
    // Entries are matched by their exact text, so an entry's ellipsis character must be part of
    // the name passed in.
    const auto found = std::find_if(entries.begin(), entries.end(),
        [&](const QAction *action) { return action->text() == entry; });
    QVERIFY2(found != entries.end(), qPrintable(entry));
    if (way == Way::Mouse) {
        // Clicks the centre of the entry's own rectangle in the menu.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(*found).center());
        return;
    }
    // Down from no active entry to the first, then on to the one wanted (separators and
    // disabled or absent entries are passed over), and Return.
    for (QAction *action : entries) {
        if (action->isSeparator() || !action->isEnabled() || !action->isVisible())
            continue;
        QTest::keyClick(&menu, Qt::Key_Down);
        if (action == *found)
            break;
    }
    // Fails if the walk stopped on another entry, for example when the wanted entry is disabled or
    // hidden and so was passed over.
    QCOMPARE(menu.activeAction(), *found);
    QTest::keyClick(&menu, Qt::Key_Return);
}

Ui::FeedDialog *TestWindowMenu::openDialog()
{
    QMenu *menu = openMenu(Way::Mouse);
    if (!menu)
        return nullptr;
    choose(*menu, Texts::menuFeedAddress, Way::Mouse);
    Ui::FeedDialog *dialog = m_form->feedDialog();
    // The window keeps its dialog, so each opening gives back the same object, which later tests
    // compare by pointer.
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

bool TestWindowMenu::dropOnWindow(const QMimeData &data)
{
    const QPoint at = inWindow(c->scoreDetails, c->scoreDetails->rect().center());
    // Sent straight to the window widget, offering copy or link. A refused enter returns false
    // without sending the drop, as in a real drag.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(m_form, &enter);
    if (!enter.isAccepted())
        return false;
    // No move event comes between enter and drop here; dropThroughWindow sends one.
    QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(m_form, &drop);
    return drop.isAccepted();
}

bool TestWindowMenu::dropThroughWindow(const QMimeData &data)
{
    QWindow *window = m_form->windowHandle();
    const QPoint at = inWindow(c->scoreDetails, c->scoreDetails->rect().center());
    // Copy or link is offered at each step, as a drag from another program offers.
    constexpr Qt::DropActions offered = Qt::CopyAction | Qt::LinkAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    // The move is set to accepted before it is sent. The drop below is sent whatever the move's
    // outcome, and only the drop's acceptance is returned.
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, {});
    move.setAccepted(true);
    QApplication::sendEvent(window, &move);
    // The drop carries no button, as when the button has just been let go.
    QDropEvent drop(at, offered, &data, Qt::NoButton, {});
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

QByteArray TestWindowMenu::settingsText() const
{
    QFile file(m_home->filePath("stumpticker/stumpticker.conf"));
    // Unopenable means empty, which is the same result as a file that was never written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestWindowMenu::menuOpensAndChangesNothing_data()
{
    QTest::addColumn<QString>("where"); // a control to right-click, or the keys pressed
    QTest::addColumn<QString>("closedBy"); // "Escape" or "click elsewhere"
    // Rows right-click each part of the window, found by object name, or use either key that opens
    // the menu; two rows close it by a click outside instead of Escape.
    QTest::newRow("right click on a row, Escape") << "row"
                                                  << "Escape";
    QTest::newRow("right click on a row, click elsewhere") << "row"
                                                           << "click elsewhere";
    QTest::newRow("right click on the details") << "lblStatus"
                                                << "Escape";
    QTest::newRow("right click on the title bar label") << "Label1"
                                                        << "Escape";
    QTest::newRow("right click on the close hot-spot") << "Label2"
                                                       << "Escape";
    QTest::newRow("right click on the logo") << "Image2"
                                             << "Escape";
    QTest::newRow("right click on the progress line") << "lblBr"
                                                      << "click elsewhere";
    QTest::newRow("Menu key") << "Menu"
                              << "Escape";
    QTest::newRow("Shift+F10") << "Shift+F10"
                               << "Escape";
}

void TestWindowMenu::menuOpensAndChangesNothing()
{
    QFETCH(QString, where);
    QFETCH(QString, closedBy);
    // Three rows are loaded first, so there is a choice for the menu to leave unchanged.
    loadThreeMatches();
    // The user has chosen the second match.
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {},
        inWindow(c->matchList->viewport(),
            c->matchList->visualItemRect(c->matchList->item(1)).center()));
    // Index 1 is the second row, the one just clicked.
    QCOMPARE(c->matchList->listIndex(), 1);
    const QString details = c->scoreDetails->caption();
    const QString banner = c->progressLine->caption();
    const QPoint place = m_form->pos();
    // Neither spy may fire: opening and closing the menu must not count as a click on the list or
    // start a load.
    QSignalSpy clicks(c->matchList, &Toolkit::ListBox::click);
    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);

    if (where == "Menu") {
        // Unlike openMenu, the key goes to the window handle, so it passes through the window
        // system.
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Menu);
    } else if (where == "Shift+F10") {
        QTest::keyClick(m_form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // Rows other than "row" find their control by object name; an unknown name fails at the
        // QVERIFY below.
        const QWidget *control
            = where == "row" ? c->matchList->viewport() : m_form->findChild<QWidget *>(where);
        QVERIFY(control);
        // The right click lands on the first row while the second is chosen, so a right click that
        // changed the choice would show in the index checked later.
        const QPoint at = where == "row"
            ? c->matchList->visualItemRect(c->matchList->item(0)).center()
            : control->rect().center();
        QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, inWindow(control, at));
    }
    QMenu &menu = m_form->windowMenu().menu();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Fourteen entries (Hide Window and Start at Login absent here: no panel icon, no login
    // entry to switch) and four separators.
    QCOMPARE(menu.actions().size(), 18);
    // A second right click while it is open opens no second menu.
    m_form->openWindowMenu(QPoint(10, 10));
    // Only menus parented directly to the window are counted, so the notifications' submenu does
    // not add to the count.
    QCOMPARE(m_form->findChildren<QMenu *>(Qt::FindDirectChildrenOnly).size(), 1);

    // The click outside lands at a point above and to the left of the menu's own origin, which
    // closes it.
    if (closedBy == "Escape")
        QTest::keyClick(&menu, Qt::Key_Escape);
    else
        QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(-20, -20));
    // The menu may close only after events are processed, so the check is retried until it holds.
    QTRY_VERIFY(!menu.isVisible());

    // Everything read before the menu opened must be the same after it closed, and no dialog or
    // about box may have been made.
    QCOMPARE(c->matchList->listIndex(), 1);
    QCOMPARE(m_form->feed().chosenMatch().row, 1);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(c->scoreDetails->caption(), details);
    QCOMPARE(c->progressLine->caption(), banner);
    QCOMPARE(m_form->pos(), place);
    QVERIFY(!m_form->isUnloaded());
    QVERIFY(!m_form->isLoading());
    QCOMPARE(loads.count(), 0);
    QVERIFY(!m_form->feedDialog());
    QVERIFY(!m_form->aboutBox());
}

void TestWindowMenu::menuIsMadeOnFirstUse()
{
    loadThreeMatches();
    // Before the first opening, no menu, feed dialog or about box exists yet.
    QCOMPARE(m_form->findChildren<QMenu *>().size(), 0);
    QVERIFY(!m_form->feedDialog());
    QVERIFY(!m_form->aboutBox());
    QVERIFY(openMenu(Way::Mouse));
    // One menu of the window's own; the notifications' choice is the menu's.
    QCOMPARE(m_form->findChildren<QMenu *>(Qt::FindDirectChildrenOnly).size(), 1);
    QStringList entries;
    for (const QAction *action : m_form->windowMenu().menu().actions())
        entries << (action->isSeparator() ? "-" : action->text());
    QCOMPARE(entries,
        QStringList({ "Hide Window", "-", "Feed Address\u2026", "Refresh Now", "Refresh Every",
            "Feeds\u2026", "Open Publisher's Site", "-", "Follow Teams\u2026",
            "Notify on Score Changes", "-", "Show in Panel", "Keep Above Other Windows",
            "Start at Login", "Ticker Strip", "-", "About Stumpticker", "Close" }));
    // The notifications' entry opens a choice of what they tell of, one at a time.
    const QAction *notify = m_form->windowMenu().menu().actions().at(9);
    QVERIFY(notify->menu());
    QStringList levels;
    for (const QAction *action : notify->menu()->actions()) {
        QVERIFY(action->isCheckable());
        // With each test's fresh settings, exactly the Off level starts checked; every level is
        // checkable, as one choice among them.
        QCOMPARE(action->isChecked(), action->text() == "Off");
        levels << action->text();
    }
    QCOMPARE(levels,
        QStringList(
            { "Off", "Every Score Change", "Wickets, Fifties and Results", "Results Only" }));
}

void TestWindowMenu::aNewUserChoosesTheFeed()
{
    // The window as a new user first sees it: no feed, the list disabled and empty.
    m_program
        = std::make_unique<App::Program>(Feed::FeedAddress(QUrl(), Texts::noFeedText), publisher);
    // The window from init went with the old program, so m_form, the settings writer and c are set
    // again the way init sets them.
    m_form = &m_program->window();
    m_program->choices().setWriter(
        App::settingWriter(m_home->filePath("stumpticker/stumpticker.conf")));
    c = &m_form->controls();
    m_form->loadAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // The startup slot is called directly, without runLoad, since there is no feed to load.
    m_program->onStartupTimer();
    QVERIFY(!c->matchList->isEnabled());
    QCOMPARE(c->progressLine->caption(), Texts::noFeedText);

    // The progress line says to right-click: on the list, as anywhere else, that opens the menu.
    QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {},
        inWindow(c->matchList->viewport(), c->matchList->viewport()->rect().center()));
    QMenu &menu = m_form->windowMenu().menu();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Chosen by keyboard, so the keyboard walk over entries is also used on a menu opened from the
    // list.
    choose(menu, Texts::menuAbout, Way::Keyboard);
    QVERIFY(m_form->aboutBox());
    QVERIFY2(m_form->aboutBox()->text().endsWith("Feed address: none set"),
        qPrintable(m_form->aboutBox()->text()));
    // Return closes the about box; the closing may happen later, hence the retried check.
    QTest::keyClick(m_form->aboutBox(), Qt::Key_Return);
    QTRY_VERIFY(!m_form->aboutBox()->isVisible());

    Ui::FeedDialog *dialog = openDialog();
    QVERIFY(dialog);
    // An empty field leaves OK disabled, with the reason shown beside it.
    QCOMPARE(dialog->field().text(), "");
    QVERIFY(!dialog->okButton()->isEnabled());
    QCOMPARE(dialog->message().text(), Texts::feedDialogEmpty);
    // Typed key by key, so OK is enabled by the typing itself.
    QTest::keyClicks(&dialog->field(), m_server->url(feedPath).toString());
    QVERIFY(dialog->okButton()->isEnabled());
    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // OK closes the dialog and starts the load at once, before any timer.
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_form->isLoading());
    QVERIFY(loads.wait(10'000));
    QCOMPARE(rowsOf(*c->matchList), threeRows);
    QCOMPARE(c->progressLine->caption(), Texts::doneBanner);
    // The first address saved writes the feed key alone, in its encoded form.
    QCOMPARE(settingsText(), "feed=" + m_server->url(feedPath).toEncoded() + "\n");
    // And the refresh goes on with it.
    QVERIFY(runLoad(*m_program, &App::Program::onRefreshTimer));
    // Two requests: the load after OK and the refresh after it.
    QCOMPARE(m_server->requestCount(feedPath), 2);
}

void TestWindowMenu::menuEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Way>("way");
    // Each entry is tried by mouse and by keyboard, giving rows such as "Refresh Now by mouse".
    for (const QString &entry : QStringList { Texts::menuFeedAddress, Texts::menuFeeds,
             Texts::menuRefreshNow, Texts::menuPublisherSite, Texts::menuFollowTeams,
             Texts::menuAbout, Texts::menuClose }) {
        QTest::addRow("%s by mouse", qPrintable(entry)) << entry << Way::Mouse;
        QTest::addRow("%s by keyboard", qPrintable(entry)) << entry << Way::Keyboard;
    }
}

void TestWindowMenu::menuEntries()
{
    QFETCH(QString, entry);
    QFETCH(Way, way);
    loadThreeMatches();
    UrlRecorder recorder;
    // Opened addresses go to the recorder instead of a browser. The guard unsets the handler on
    // every way out of the test, failures included.
    QDesktopServices::setUrlHandler("http", &recorder, "openUrl");
    const auto unsetHandler = qScopeGuard([] { QDesktopServices::unsetUrlHandler("http"); });
    // The request count before the menu opens, so only the entry's own requests are counted later.
    const int requests = m_server->requestCount(feedPath);

    QMenu *menu = openMenu(way);
    QVERIFY(menu);
    // The spy is made after the menu opens, so it counts only a load that the entry starts.
    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);
    choose(*menu, entry, way);
    // Each entry closes the menu, and the close may come later than the choice.
    QTRY_VERIFY(!menu->isVisible());

    if (entry == Texts::menuFeedAddress) {
        Ui::FeedDialog *dialog = m_form->feedDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), "Feed Address");
        // The dialog opens filled with the address in use.
        QCOMPARE(dialog->field().text(), m_server->url(feedPath).toString());
        QVERIFY(dialog->okButton()->isEnabled());
    } else if (entry == Texts::menuFeeds) {
        Ui::FeedsDialog *dialog = m_form->feedsDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), "Feeds");
        QCOMPARE(dialog->addresses(), QList<QUrl> { m_server->url(feedPath) });
        QCOMPARE(dialog->list().count(), 1);
        // Escape closes the feeds dialog without changes, so the checks after the branches still
        // hold.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    } else if (entry == Texts::menuRefreshNow) {
        QVERIFY(m_form->isLoading());
        QVERIFY(loads.wait(10'000));
        QCOMPARE(m_server->requestCount(feedPath), requests + 1);
        QCOMPARE(rowsOf(*c->matchList), threeRows);
    } else if (entry == Texts::menuPublisherSite) {
        QCOMPARE(recorder.opened, QList<QUrl> { publisher });
    } else if (entry == Texts::menuFollowTeams) {
        Ui::TeamsDialog *dialog = m_form->teamsDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), "Follow Teams");
        QCOMPARE(dialog->field().text(), "");
        QVERIFY(dialog->okButton()->isEnabled());
        QTest::keyClick(&dialog->field(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    } else if (entry == Texts::menuAbout) {
        QMessageBox *about = m_form->aboutBox();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->windowTitle(), "About Stumpticker");
        const QString text = about->text();
        QVERIFY2(text.startsWith("Stumpticker " + QCoreApplication::applicationVersion()),
            qPrintable(text));
        QVERIFY2(text.contains("MIT License"), qPrintable(text));
        QVERIFY2(text.contains(m_server->url(feedPath).toString()), qPrintable(text));
        QTest::keyClick(about, Qt::Key_Escape);
        QTRY_VERIFY(!about->isVisible());
    } else if (entry == Texts::menuClose) {
        // Close unloads the window and hides it; later entries are not tried on it in this row.
        QVERIFY(m_form->isUnloaded());
        QVERIFY(!m_form->isVisible());
    }
    // Each entry may cause its own effect and none of the others': a request only for Refresh Now,
    // an opened address only for the publisher's site, and an unload only for Close.
    if (entry != Texts::menuRefreshNow)
        QCOMPARE(m_server->requestCount(feedPath), requests);
    if (entry != Texts::menuPublisherSite)
        QVERIFY(recorder.opened.isEmpty());
    if (entry != Texts::menuClose)
        QVERIFY(!m_form->isUnloaded());
}

void TestWindowMenu::f5RefreshesAtOnce()
{
    loadThreeMatches();
    c->matchList->setFocus();
    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);
    // F5 goes to the window while the list has focus; it must refresh without taking focus from
    // the list.
    QTest::keyClick(m_form->windowHandle(), Qt::Key_F5);
    QVERIFY(m_form->isLoading());
    // Another F5 while it runs is skipped, as every load asked for while one runs.
    QTest::keyClick(m_form->windowHandle(), Qt::Key_F5);
    // The load may have finished already, and then the wait is skipped.
    QVERIFY(loads.count() > 0 || loads.wait(10'000));
    QTest::qWait(50); // proves no second load follows
    QCOMPARE(loads.count(), 1);
    // Two requests: the startup load and the single refresh.
    QCOMPARE(m_server->requestCount(feedPath), 2);
    QVERIFY(c->matchList->hasFocus());
}

void TestWindowMenu::dialogAddresses_data()
{
    QTest::addColumn<QString>("typed"); // %1 stands for the server's host and port
    QTest::addColumn<QString>("used"); // the address read after OK; empty: OK is refused
    QTest::addColumn<QString>("message"); // said beside the field

    // The test fills %1 with the server's host and port, so the rows hold no port number.
    const QString other = "http://%1" + otherPath;
    QTest::newRow("http") << other << other << "";
    QTest::newRow("spaces around it") << "  " + other + " " << other << "";
    // A feed scheme is turned into http with the same host and path, in either letter case.
    QTest::newRow("feed://") << "feed://%1" + otherPath << other << "";
    QTest::newRow("FEED://") << "FEED://%1" + otherPath << other << "";
    QTest::newRow("feed:http://") << "feed:" + other << other << "";
    // An https address is used as given but never requested; the request checks below run only for
    // the loopback host.
    QTest::newRow("feed:https://") << "feed:https://scores.example.org/live.xml"
                                   << "https://scores.example.org/live.xml"
                                   << "";
    // The query, semicolons included, is kept as typed.
    QTest::newRow("query with ;") << other + "?a=1;b=2" << other + "?a=1;b=2"
                                  << "";
    // Refused rows leave OK disabled and name the reason, which also becomes the field's
    // accessible description.
    QTest::newRow("empty") << ""
                           << "" << Texts::feedDialogEmpty;
    QTest::newRow("no scheme") << "%1" + otherPath << "" << Texts::feedDialogNotWeb;
    QTest::newRow("file:") << "file:///home/me/live.xml"
                           << "" << Texts::feedDialogNotWeb;
    QTest::newRow("ftp:") << "ftp://%1/live.xml"
                          << "" << Texts::feedDialogNotWeb;
    QTest::newRow("feed:ftp:") << "feed:ftp://%1/live.xml"
                               << "" << Texts::feedDialogNotWeb;
    QTest::newRow("feed: alone") << "feed:"
                                 << "" << Texts::feedDialogNotWeb;
    QTest::newRow("no host") << "http://"
                             << "" << Texts::feedDialogNotWeb;
    QTest::newRow("space in the host") << "http://scores example.org/"
                                       << "" << Texts::feedDialogNotWeb;
}

void TestWindowMenu::dialogAddresses()
{
    QFETCH(QString, typed);
    QFETCH(QString, used);
    QFETCH(QString, message);
    const QString hostAndPort = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
    typed.replace("%1", hostAndPort);
    used.replace("%1", hostAndPort);
    // The server is asked for the path and query exactly as typed.
    const QString target = QUrl(used).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    if (!used.isEmpty())
        m_server->serve(target, testData("one.xml"));
    loadThreeMatches();
    const QUrl before = m_form->feed().feedAddress().url;

    Ui::FeedDialog *dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->field().hasFocus());
    // Selects and deletes the address the dialog shows, so the field holds only what is typed.
    dialog->field().selectAll();
    QTest::keyClick(&dialog->field(), Qt::Key_Backspace);
    QTest::keyClicks(&dialog->field(), typed);
    QCOMPARE(dialog->field().text(), typed);
    // The state is checked while the text is in the field, before Return is pressed.
    QCOMPARE(dialog->okButton()->isEnabled(), !used.isEmpty());
    QCOMPARE(dialog->message().isVisible(), !message.isEmpty());
    QCOMPARE(dialog->message().text(), message);
    QCOMPARE(dialog->field().accessibleDescription(), message);

    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);
    // Return in the field acts as OK when OK is enabled.
    QTest::keyClick(&dialog->field(), Qt::Key_Return);
    if (used.isEmpty()) {
        // Refused: the dialog stays open and the window goes on reading its feed.
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_form->feed().feedAddress().url, before);
        QVERIFY(!m_form->isLoading());
        QCOMPARE(rowsOf(*c->matchList), threeRows);
        // A refused address writes nothing: there is still no settings file.
        QCOMPARE(settingsText(), QByteArray());
        QTest::keyClick(&dialog->field(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        return;
    }
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_form->feed().feedAddress().url.toString(), used);
    // The address used is saved under the feed key, encoded.
    QCOMPARE(settingsText(), "feed=" + QUrl(used).toEncoded() + "\n");
    // The new feed's load starts at once, and the old feed's matches are gone.
    QVERIFY(m_form->isLoading());
    // Checked before the load finishes: the old feed's rows, count and details are cleared at
    // once.
    QCOMPARE(c->matchList->listCount(), 0);
    QCOMPARE(c->matchCount->caption(), "");
    QCOMPARE(c->scoreDetails->caption(), "");
    QVERIFY(loads.wait(10'000));
    // Only the loopback host is served, so the load of any other host is awaited but not checked.
    if (QUrl(used).host() == "127.0.0.1") {
        QCOMPARE(m_server->requestCount(target), 1);
        QCOMPARE(rowsOf(*c->matchList), oneRow);
        QCOMPARE(c->matchCount->caption(), "1 Match");
        QCOMPARE(c->matchList->listIndex(), 0);
        QVERIFY(c->scoreDetails->caption().startsWith("MATCH : SRI LANKA V BANGLADESH"));
        // And the refresh reads the new feed from then on.
        QVERIFY(runLoad(*m_program, &App::Program::onRefreshTimer));
        QCOMPARE(m_server->requestCount(target), 2);
    }
    // The first feed was read once, by loadThreeMatches, and not again after the change.
    QCOMPARE(m_server->requestCount(feedPath), 1);
}

void TestWindowMenu::dialogCancelChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("closed") << "closed";
}

void TestWindowMenu::dialogCancelChangesNothing()
{
    QFETCH(QString, how);
    loadThreeMatches();
    Ui::FeedDialog *dialog = openDialog();
    QVERIFY(dialog);
    // Typing replaces the selected address.
    dialog->field().selectAll();
    QTest::keyClicks(&dialog->field(), m_server->url(otherPath).toString());
    QVERIFY(dialog->okButton()->isEnabled());
    if (how == "Cancel") {
        // The Cancel button is taken from the dialog's button box, so a dialog without one would
        // fail on a null pointer here.
        auto *cancel = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else if (how == "Escape") {
        QTest::keyClick(&dialog->field(), Qt::Key_Escape);
    } else {
        // close() stands for the window being closed from its title bar.
        dialog->close();
    }
    QVERIFY(!dialog->isVisible());
    QTest::qWait(100); // proves no load starts
    QCOMPARE(m_form->feed().feedAddress().url, m_server->url(feedPath));
    QVERIFY(!m_form->isLoading());
    QCOMPARE(m_server->requestCount(otherPath), 0);
    QCOMPARE(rowsOf(*c->matchList), threeRows);
    QCOMPARE(settingsText(), QByteArray());

    // Opened again, it shows the address in use, not what was typed and cancelled.
    QVERIFY(openDialog() == dialog);
    QCOMPARE(dialog->field().text(), m_server->url(feedPath).toString());
}

void TestWindowMenu::dialogDropsTheRunningLoad()
{
    // The old feed never answers; the new one is read at once all the same.
    TestResponse silent;
    // The silent response leaves the startup load running, so the new address arrives during a
    // load.
    silent.delivery = TestResponse::Delivery::Silent;
    m_server->setResponse(feedPath, silent);
    m_program->onStartupTimer();
    QVERIFY(m_form->isLoading());

    Ui::FeedDialog *dialog = openDialog();
    QVERIFY(dialog);
    dialog->field().selectAll();
    QTest::keyClicks(&dialog->field(), m_server->url(otherPath).toString());
    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);
    QTest::keyClick(&dialog->field(), Qt::Key_Return);
    QVERIFY(m_form->isLoading());
    QVERIFY(loads.wait(10'000));
    // The first load to finish is the new feed's, with its single row.
    QCOMPARE(loads.count(), 1);
    QCOMPARE(rowsOf(*c->matchList), oneRow);
    QCOMPARE(c->progressLine->caption(), Texts::doneBanner);
}

void TestWindowMenu::unsavedAddressIsUsedAndSaidSo_data()
{
    QTest::addColumn<bool>("dropped"); // else typed into the dialog
    QTest::newRow("typed into the dialog") << false;
    QTest::newRow("dropped on the window") << true;
}

void TestWindowMenu::unsavedAddressIsUsedAndSaidSo()
{
    QFETCH(bool, dropped);
    // A file stands where the settings folder should be: no one, root included, can write
    // the settings file there.
    QFile blocker(m_home->filePath("stumpticker"));
    // An empty file is enough to block the folder. It is left in place, and the end of each branch
    // checks that it is still a file.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    loadThreeMatches();

    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);
    if (dropped) {
        QMimeData data;
        data.setUrls({ m_server->url(otherPath) });
        // Dropped on the window, with no dialog asked.
        QVERIFY(dropOnWindow(data));
        // Added to the list and read all the same; the progress line says it was not saved.
        QCOMPARE(m_form->feed().feedAddresses(),
            QList<QUrl>({ m_server->url(feedPath), m_server->url(otherPath) }));
        // mid(2) drops the first two characters of the short message, so only its rest must end
        // the caption.
        QVERIFY2(c->progressLine->caption().endsWith(Texts::settingNotSavedShort.toString().mid(2)),
            qPrintable(c->progressLine->caption()));
        QVERIFY(loads.wait(10'000));
        // Both feeds are read, the dropped feed's row after the three.
        QCOMPARE(rowsOf(*c->matchList), threeRows + oneRow);
        QVERIFY(!m_form->feedDialog());
        QVERIFY(QFileInfo(m_home->filePath("stumpticker")).isFile());
        return;
    } else {
        Ui::FeedDialog *dialog = openDialog();
        QVERIFY(dialog);
        dialog->field().selectAll();
        QTest::keyClicks(&dialog->field(), m_server->url(otherPath).toString());
        QTest::keyClick(&dialog->field(), Qt::Key_Return);
    }

    // Used for this run all the same, and the dialog stays, or opens, to say it was not saved.
    QCOMPARE(m_form->feed().feedAddress().url, m_server->url(otherPath));
    QVERIFY(loads.wait(10'000));
    QCOMPARE(rowsOf(*c->matchList), oneRow);
    Ui::FeedDialog *dialog = m_form->feedDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->field().text(), m_server->url(otherPath).toString());
    // Only the start of the message is compared, as the text gives it for an empty argument.
    QVERIFY2(dialog->message().isVisible()
            && dialog->message().text().startsWith(Texts::settingsNotSavedText(QString())),
        qPrintable(dialog->message().text()));
    // In this state the dialog has no OK button and its field cannot be edited, so it only
    // reports.
    QVERIFY(!dialog->okButton());
    QVERIFY(dialog->field().isReadOnly());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_form->feed().feedAddress().url, m_server->url(otherPath));
    QVERIFY(QFileInfo(m_home->filePath("stumpticker")).isFile());

    // Opened again, the dialog asks as before.
    QVERIFY(openDialog() == dialog);
    QVERIFY(dialog->okButton() && dialog->okButton()->isEnabled());
    QVERIFY(!dialog->field().isReadOnly());
    QVERIFY(!dialog->message().isVisible());
}

void TestWindowMenu::drops_data()
{
    QTest::addColumn<QString>("format"); // "uri-list", "text" or "both"
    QTest::addColumn<QString>("dropped"); // %1 stands for the server's host and port
    QTest::addColumn<QString>("used"); // empty: refused

    const QString other = "http://%1" + otherPath;
    QTest::newRow("uri-list") << "uri-list" << other << other;
    QTest::newRow("uri-list, feed://") << "uri-list"
                                       << "feed://%1" + otherPath << other;
    QTest::newRow("browser link: uri-list and text") << "both" << other << other;
    QTest::newRow("plain-text URL") << "text" << other << other;
    QTest::newRow("plain-text URL with spaces and a second line")
        << "text"
        << "  " + other + "  \nsecond line" << other;
    QTest::newRow("plain-text feed:http:") << "text"
                                           << "feed:" + other << other;
    QTest::newRow("file from a file manager") << "uri-list"
                                              << "file:///home/me/live.xml"
                                              << "";
    QTest::newRow("words") << "text"
                           << "Australia v India"
                           << "";
    QTest::newRow("ftp address") << "text"
                                 << "ftp://%1/live.xml"
                                 << "";
    QTest::newRow("empty text") << "text"
                                << ""
                                << "";
}

void TestWindowMenu::drops()
{
    QFETCH(QString, format);
    QFETCH(QString, dropped);
    QFETCH(QString, used);
    const QString hostAndPort = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
    dropped.replace("%1", hostAndPort);
    used.replace("%1", hostAndPort);
    loadThreeMatches();

    QMimeData data;
    // Uri-list rows set only the URL and text rows only the text, while "both" sets both. The URL
    // is trimmed, but the text keeps its spaces and any second line.
    if (format != "text")
        data.setUrls({ QUrl(dropped.trimmed()) });
    if (format != "uri-list")
        data.setText(dropped);
    // Dropped on the details, as a person lets go of a link over the window.
    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);
    QVERIFY(dropOnWindow(data));
    // Nothing asks anything: a drop needs no confirmation.
    QVERIFY(!m_form->feedDialog());

    if (used.isEmpty()) {
        // A refused drop only says so on the progress line and leaves the address, rows, choice
        // and settings as they were.
        QCOMPARE(c->progressLine->caption(), Texts::droppedNotWebText);
        QCOMPARE(m_form->feed().feedAddress().url, m_server->url(feedPath));
        QVERIFY(!m_form->isLoading());
        QCOMPARE(rowsOf(*c->matchList), threeRows);
        QCOMPARE(c->matchList->listIndex(), 0);
        QCOMPARE(settingsText(), QByteArray());
        return;
    }
    // The dropped feed joins the list after the one read already, and is saved with it.
    const QUrl first = m_server->url(feedPath);
    QCOMPARE(m_form->feed().feedAddress().url, first);
    QCOMPARE(m_form->feed().feedAddresses(), QList<QUrl>({ first, QUrl(used) }));
    // The settings list the feeds separated by a space, then the feed in use, each encoded; for
    // example "feeds=A B" and "feed=A" on two lines.
    QCOMPARE(settingsText(),
        "feeds=" + first.toEncoded() + " " + QUrl(used).toEncoded() + "\nfeed=" + first.toEncoded()
            + "\n");
    QVERIFY(m_form->isLoading());
    QVERIFY(loads.wait(10'000));
    QCOMPARE(rowsOf(*c->matchList), threeRows + oneRow);
    QCOMPARE(c->progressLine->caption(), Texts::doneBanner);

    // Dropped again, it is said to be there already, and nothing is asked.
    const int requests = m_server->totalRequests();
    QVERIFY(dropOnWindow(data));
    // The repeat is reported with the address's display form.
    QCOMPARE(c->progressLine->caption(), Texts::feedListedAlready(QUrl(used).toDisplayString()));
    QCOMPARE(m_form->feed().feedAddresses().size(), 2);
    QVERIFY(!m_form->isLoading());
    QCOMPARE(m_server->totalRequests(), requests);
}

void TestWindowMenu::dialogGivesTheAddressBack_data()
{
    QTest::addColumn<QString>("written"); // path and query, after the server's address
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("typed"); // else given with --feed, shown by the dialog and kept

    // Each written path gives two rows: one given on the command line and one typed into the
    // dialog.
    for (const WrittenPath &path : writtenPaths()) {
        QTest::addRow("%s, from the command line", path.name)
            << path.written << path.requested << false;
        QTest::addRow("%s, typed", path.name) << path.written << path.requested << true;
    }
}

void TestWindowMenu::dialogGivesTheAddressBack()
{
    QFETCH(QString, written);
    QFETCH(QString, requested);
    QFETCH(bool, typed);
    // The full address as written, with the server's scheme, host and port in front.
    const QString given = serverAddress() + written;
    m_server->serve(requested, testData("one.xml"));
    // The spy is made first, so the load started from the command line is the one waited for.
    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);
    if (typed) {
        loadThreeMatches();
    } else {
        App::CommandLine commandLine;
        QCOMPARE(
            commandLine.parse({ "stumpticker", "--feed", given }), App::CommandLine::Outcome::Run);
        // Setting the feed through the choices starts a load with no timer, and it is awaited
        // below.
        m_program->choices().setFeed(Feed::FeedAddress(commandLine.feed().value()));
        QVERIFY(loads.wait(10'000));
        QCOMPARE(m_server->requestCount(requested), 1);
    }

    Ui::FeedDialog *dialog = openDialog();
    QVERIFY(dialog);
    if (typed) {
        dialog->field().selectAll();
        QTest::keyClick(&dialog->field(), Qt::Key_Backspace);
        // Key by key; a letter beyond ASCII as a keyboard layout or compose key gives it.
        for (const QChar character : given) {
            // ASCII characters are sent as key presses. Any other character is sent as the text of
            // an unknown key, as a layout or compose key hands it over.
            if (character.unicode() < 0x80)
                QTest::keyClick(&dialog->field(), character.toLatin1());
            else
                QTest::sendKeyEvent(
                    QTest::Click, &dialog->field(), Qt::Key_unknown, QString(character), {});
        }
        QCOMPARE(dialog->field().text(), given);
    } else {
        // As the server is asked for it: what was encoded stays encoded.
        QCOMPARE(dialog->field().text(), serverAddress() + requested);
    }
    QVERIFY(dialog->okButton()->isEnabled());
    QVERIFY(!dialog->message().isVisible());
    // Earlier loads are cleared, so the wait below sees only the one started by Return.
    loads.clear();
    QTest::keyClick(&dialog->field(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(loads.wait(10'000));
    // When the address came from the command line it was requested once already, so that path
    // expects two requests.
    QCOMPARE(m_server->requestCount(requested), typed ? 1 : 2);
    QCOMPARE(rowsOf(*c->matchList), oneRow);
    // The address is saved in the form the server is asked for, whichever way it was given.
    QCOMPARE(settingsText(), "feed=" + (serverAddress() + requested).toUtf8() + "\n");

    // Opened again, it shows the address as it did before.
    QVERIFY(openDialog() == dialog);
    QCOMPARE(dialog->field().text(), serverAddress() + requested);
    QVERIFY(dialog->okButton()->isEnabled());
}

void TestWindowMenu::dropsOfEncodedAddresses_data()
{
    QTest::addColumn<QString>("written"); // path and query, after the server's address
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("fromBrowser"); // else text alone, as an editor drags a selection

    for (const WrittenPath &path : writtenPaths()) {
        QTest::addRow("%s, a browser's link", path.name) << path.written << path.requested << true;
        QTest::addRow("%s, text", path.name) << path.written << path.requested << false;
    }
}

void TestWindowMenu::dropsOfEncodedAddresses()
{
    QFETCH(QString, written);
    QFETCH(QString, requested);
    QFETCH(bool, fromBrowser);
    m_server->serve(requested, testData("one.xml"));
    loadThreeMatches();

    QMimeData data;
    if (fromBrowser) {
        // A link as browsers drag it: its address encoded, in the URI list (lines ending in
        // CR LF) and as the text beside it.
        const QByteArray link = (serverAddress() + requested).toUtf8();
        data.setData("text/uri-list", link + "\r\n");
        data.setData("text/plain;charset=utf-8", link);
        data.setData("text/plain", link);
    } else {
        // Text alone carries the address as written, which may not be encoded.
        data.setData("text/plain", (serverAddress() + written).toUtf8());
    }
    QSignalSpy loads(m_form, &Ui::ScoreWindow::loadFinished);
    // Sent to the window handle, so the drop is passed on the way the window system passes it.
    QVERIFY(dropThroughWindow(data));
    QVERIFY(loads.wait(10'000));
    QCOMPARE(m_server->requestCount(requested), 1);
    QCOMPARE(rowsOf(*c->matchList), threeRows + oneRow);
    QCOMPARE(c->progressLine->caption(), Texts::doneBanner);
    // The first feed in its encoded form, which begins both lines of the expected settings.
    const QByteArray first = m_server->url(feedPath).toEncoded();
    QCOMPARE(settingsText(),
        "feeds=" + first + " " + (serverAddress() + requested).toUtf8() + "\nfeed=" + first + "\n");
}

void TestWindowMenu::progressLineMessagesFitOnOneLine()
{
    // Each message is set on the progress line and measured in its font against the width it has;
    // no load is needed for this.
    for (const QString &text : QStringList { Texts::noFeedText, Texts::droppedNotWebText }) {
        c->progressLine->setCaption(text);
        QVERIFY2(c->progressLine->fontMetrics().horizontalAdvance(text)
                <= c->progressLine->contentsRect().width(),
            qPrintable(text));
    }
}

STUMPTICKER_TEST_MAIN(TestWindowMenu)
#include "tst_windowmenu.moc"
