#include "app/autostart.h"
#include "app/settings.h"
#include "desktop/singleinstance.h"
#include "ui/panelicon.h"
#include "ui/panelpicture.h"
#include "ui/scorewindow.h"
#include "ui/windowmenu.h"

#include "feedtesting.h"
#include "panelhost.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

// The window's panel icon as a real panel (xfce4-panel) reads it, on Qt's X11 platform under
// an X server and a private session bus of the test's own. Qt decides once for the process,
// at its first tray icon, whether there is a tray: noHost runs first, before any panel.

using Ui::PanelState;

namespace {

QList<QImage> picturesOf(PanelState state)
{
    QList<QImage> pictures;
    for (const int pixels : Ui::panelPixelSizes) {
        if (pixels <= 64)
            pictures.append(Ui::panelPicture(state, pixels).convertToFormat(QImage::Format_ARGB32));
    }
    return pictures;
}

QAction *entry(Ui::ScoreWindow &form, const QString &text)
{
    for (QAction *action : form.windowMenu().menu().actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A window over the loopback feed whose settings go to a scratch file.
struct PanelWindow : FeedWindow
{
    QTemporaryDir scratch;
    QString settings = scratch.filePath(QStringLiteral("stumpticker.conf"));

    PanelWindow() { program.choices().setWriter(App::settingWriter(settings)); }
    bool setting(QStringView key, bool byDefault) const
    {
        return App::switchSetting(settings, key, byDefault);
    }
};

} // namespace

class TestPanelIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void noHost();
    void itemFollowsTheFeed();
    void activateShowsAndHides();
    void clickAfterThePanelCameBack();
    void toolTipAsWritten();
    void secondStartSavesShown();
    void trayWithoutAHost();
    void hostStartedAfterTheProgram();
    void showInPanelOff();
    void hiddenStartWithAPanel();
    void menuSwitchesKeptAcrossRestart();
    void startAtLogin();

private:
    QString itemOfThisProcess()
    {
        return m_reader->itemOfProcess(QCoreApplication::applicationPid());
    }
    // Another window takes the focus, as the user turns to other work.
    void lookAway()
    {
        m_other.show();
        m_other.activateWindow();
        QTRY_VERIFY(m_other.isActiveWindow());
    }

    std::unique_ptr<PanelHost> m_panel;
    std::unique_ptr<StatusItemReader> m_reader;
    QWidget m_other;
};

void TestPanelIcon::initTestCase()
{
    if (const QString why = PanelHost::whyUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCoreApplication::setApplicationName(QStringLiteral("Stumpticker"));
    m_reader = std::make_unique<StatusItemReader>();
    QVERIFY(m_reader->isConnected());
    m_panel = std::make_unique<PanelHost>();
}

void TestPanelIcon::cleanup()
{
    m_other.hide();
    if (m_panel)
        QVERIFY(m_panel->stop());
}

void TestPanelIcon::noHost()
{
    PanelWindow w;
    w.program.setStartHidden(true);
    w.serve(QStringLiteral("three-australia-251.xml"));
    QVERIFY(w.startupLoad());
    QTRY_VERIFY(w.program.panelIcon().hostWatch().isIdle());
    QVERIFY(!w.program.panelIcon().trayIcon());
    QVERIFY(!w.program.panelIcon().isShown());
    // Nothing hides the window: not a saved hidden start, not the menu, not a call.
    QVERIFY(w.form.isVisible());
    QVERIFY(!entry(w.form, Texts::menuHideWindow)->isVisible());
    QVERIFY(!w.program.hideToPanel());
    QVERIFY(w.form.isVisible());
    QVERIFY(!w.setting(u"hidden", false));
}

void TestPanelIcon::itemFollowsTheFeed()
{
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    PanelWindow w;
    w.serve(QStringLiteral("three-australia-251.xml"));
    QVERIFY(w.startupLoad());
    QString item;
    QTRY_VERIFY((item = itemOfThisProcess()) != QString());
    QCOMPARE(
        m_reader->stringProperty(item, QStringLiteral("Title")), QStringLiteral("Stumpticker"));
    QCOMPARE(m_reader->stringProperty(item, QStringLiteral("Status")), QStringLiteral("Active"));
    QTRY_COMPARE(m_reader->toolTip(item).value_or(StatusItemToolTip()).title,
        QStringLiteral("Australia v India\nAustralia 251/6 (69 ov)"));
    QCOMPARE(m_reader->iconPixmaps(item), picturesOf(PanelState::Normal));

    // The score changes while the user looks elsewhere.
    lookAway();
    w.serve(QStringLiteral("three-australia-260.xml"));
    QVERIFY(w.refresh());
    QTRY_COMPARE(m_reader->iconPixmaps(item), picturesOf(PanelState::ScoreChanged));
    QVERIFY(m_reader->toolTip(item).value_or(StatusItemToolTip()).title.contains(u"260"));
    // Looking at the window again clears it.
    w.form.activateWindow();
    QTRY_VERIFY(w.form.isActiveWindow());
    QTRY_COMPARE(m_reader->iconPixmaps(item), picturesOf(PanelState::Normal));

    // The feed fails: the icon says so, the tooltip says what the progress line says.
    w.server.serve(feedPath, "down", 500, "text/plain");
    QVERIFY(w.refresh());
    QTRY_COMPARE(m_reader->iconPixmaps(item), picturesOf(PanelState::FeedFailing));
    QTRY_COMPARE(
        m_reader->toolTip(item).value_or(StatusItemToolTip()).title, Texts::unavailableBanner);
}

void TestPanelIcon::activateShowsAndHides()
{
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    PanelWindow w;
    QString item;
    QTRY_VERIFY((item = itemOfThisProcess()) != QString());
    w.form.activateWindow();
    QTRY_VERIFY(w.form.isActiveWindow());

    // On top: the click hides it; the program goes on loading.
    QVERIFY(m_reader->activate(item, 10, 10));
    QTRY_VERIFY(w.form.isHidden());
    QVERIFY(w.setting(u"hidden", false));
    QVERIFY(entry(w.form, Texts::menuShowWindow));
    w.serve(QStringLiteral("three-australia-251.xml"));
    QVERIFY(w.startupLoad());

    // Hidden: the click brings it back. (Whether a window mapped again takes the focus is the
    // window manager's call, and there is none here: the X server keeps the focus elsewhere.)
    QVERIFY(m_reader->activate(item, 10, 10));
    QTRY_VERIFY(w.form.isVisible());
    QVERIFY(!w.setting(u"hidden", true));

    // Behind another window: the click brings it to the front rather than hiding it.
    lookAway();
    QVERIFY(m_reader->activate(item, 10, 10));
    QTRY_VERIFY(w.form.isActiveWindow());
    QVERIFY(w.form.isVisible());

    // Hidden when the panel goes: the window comes back, as nothing else could bring it.
    QVERIFY(w.program.hideToPanel());
    QVERIFY(w.form.isHidden());
    QVERIFY(m_panel->stop());
    QTRY_VERIFY(w.form.isVisible());
}

void TestPanelIcon::clickAfterThePanelCameBack()
{
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    PanelWindow w;
    QTRY_VERIFY(itemOfThisProcess() != QString());
    QTRY_VERIFY(w.program.panelIcon().isShown());
    QVERIFY(w.program.hideToPanel());
    QVERIFY(w.setting(u"hidden", false));
    // The panel restarts, as after a crash or an update: the window comes back meanwhile, and
    // says so in the settings.
    QVERIFY(m_panel->stop());
    QTRY_VERIFY(w.form.isVisible());
    QVERIFY(!w.setting(u"hidden", true));
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    QString item;
    QTRY_VERIFY((item = itemOfThisProcess()) != QString());
    QTRY_VERIFY(w.program.panelIcon().isShown());

    // The window the program brought back is the one in front: the click hides it.
    QVERIFY(m_reader->activate(item, 10, 10));
    QTRY_VERIFY(w.form.isHidden());
    QVERIFY(w.setting(u"hidden", false));
    QVERIFY(m_reader->activate(item, 10, 10));
    QTRY_VERIFY(w.form.isVisible());
    QVERIFY(!w.setting(u"hidden", true));
}

void TestPanelIcon::secondStartSavesShown()
{
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    PanelWindow w;
    QTRY_VERIFY(w.program.panelIcon().isShown());
    QVERIFY(w.program.hideToPanel());
    QVERIFY(w.setting(u"hidden", false));
    // What a second start's request does to the running window.
    Desktop::bringToFront(w.form, QString());
    QTRY_VERIFY(w.form.isVisible());
    QVERIFY(!w.setting(u"hidden", true));
}

void TestPanelIcon::toolTipAsWritten()
{
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    PanelWindow w;
    w.serve(QStringLiteral("ampersand.xml"));
    QVERIFY(w.startupLoad());
    QString item;
    QTRY_VERIFY((item = itemOfThisProcess()) != QString());
    // The host takes the title as plain text: nothing in it is escaped.
    QTRY_COMPARE(m_reader->toolTip(item).value_or(StatusItemToolTip()).title,
        QStringLiteral("Trinidad & Tobago v Barbados\nTrinidad & Tobago 187/3 (20 ov) <3"));
    QVERIFY(w.program.panelIcon().isOverBus());
}

// In a process of its own: Qt takes the older protocol for the whole process when the first
// icon comes with no host on the bus.
void TestPanelIcon::trayWithoutAHost()
{
    if (!qEnvironmentVariableIsSet("TST_PANELICON_XEMBED"))
        QSKIP("the process with an XEmbed tray alone");
    if (const QString why = XEmbedTray::whyUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    XEmbedTray tray;
    QVERIFY(tray.start());
    PanelWindow w;
    w.serve(QStringLiteral("ampersand.xml"));
    QVERIFY(w.startupLoad());
    QTRY_VERIFY_WITH_TIMEOUT(w.program.panelIcon().isShown(), 20'000);
    QVERIFY(!w.program.panelIcon().isOverBus());
    QVERIFY(w.program.panelIcon().trayIcon());
    QCOMPARE(itemOfThisProcess(), QString());

    // The icon is docked in the tray: its window's parent is the tray's, not the root.
    const auto iconWindow = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0)
                return quint64(widget->winId());
        }
        return quint64(0);
    };
    QTRY_VERIFY(iconWindow() != 0);
    const quint64 root = XEmbedTray::parentWindow(quint64(w.form.winId()));
    QVERIFY(root != 0);
    QTRY_VERIFY_WITH_TIMEOUT(XEmbedTray::parentWindow(iconWindow()) != root, 20'000);

    // Qt shows this tooltip itself, reading markup where it sees some: it is given markup
    // that says the text as written.
    QTextDocument shown;
    shown.setHtml(w.program.panelIcon().trayIcon()->toolTip());
    QCOMPARE(shown.toPlainText(),
        QStringLiteral("Trinidad & Tobago v Barbados\nTrinidad & Tobago 187/3 (20 ov) <3"));

    // The tray goes, the hidden window comes back; the tray comes back, and so does the icon.
    QVERIFY(w.program.hideToPanel());
    QVERIFY(tray.stop());
    QTRY_VERIFY(!w.program.panelIcon().isShown());
    QTRY_VERIFY(w.form.isVisible());
    QVERIFY(tray.start());
    QTRY_VERIFY_WITH_TIMEOUT(w.program.panelIcon().isShown(), 20'000);
    QVERIFY(w.program.hideToPanel());
}

void TestPanelIcon::hostStartedAfterTheProgram()
{
    PanelWindow w;
    QTRY_VERIFY(w.program.panelIcon().hostWatch().isIdle());
    QVERIFY(!w.program.panelIcon().isShown());
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    QTRY_VERIFY(itemOfThisProcess() != QString());
    QVERIFY(w.program.panelIcon().isShown());
    QVERIFY(entry(w.form, Texts::menuHideWindow)->isVisible());
}

void TestPanelIcon::showInPanelOff()
{
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    PanelWindow w;
    QTRY_VERIFY(itemOfThisProcess() != QString());
    QAction *showInPanel = entry(w.form, Texts::menuShowInPanel);
    QVERIFY(showInPanel && showInPanel->isChecked());
    showInPanel->trigger();
    QTRY_COMPARE(itemOfThisProcess(), QString());
    QVERIFY(!w.program.panelIcon().isShown());
    QVERIFY(!w.setting(u"panel", true));
    QVERIFY(!entry(w.form, Texts::menuHideWindow)->isVisible());
    QVERIFY(!w.program.hideToPanel());

    showInPanel->trigger();
    QTRY_VERIFY(itemOfThisProcess() != QString());
    QVERIFY(w.setting(u"panel", false));
}

void TestPanelIcon::hiddenStartWithAPanel()
{
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    PanelWindow w;
    w.program.setStartHidden(true);
    QTRY_VERIFY(itemOfThisProcess() != QString());
    QTRY_VERIFY(w.form.isHidden());
}

void TestPanelIcon::menuSwitchesKeptAcrossRestart()
{
    QTemporaryDir scratch;
    const QString settings = scratch.filePath(QStringLiteral("stumpticker.conf"));
    {
        FeedWindow w;
        w.program.choices().setWriter(App::settingWriter(settings));
        QMenu &menu = w.form.windowMenu().menu();
        w.form.activateWindow();
        QTRY_VERIFY(w.form.isActiveWindow());
        // By the keyboard: the menu key, then the entry's place, then Return.
        QTest::keyClick(&w.form, Qt::Key_Menu);
        QTRY_VERIFY(menu.isVisible());
        QAction *keepAbove = entry(w.form, Texts::menuKeepAbove);
        menu.setActiveAction(keepAbove);
        QTest::keyClick(&menu, Qt::Key_Return);
        QTRY_VERIFY(!menu.isVisible());
        QVERIFY(w.form.keepsAbove());
        QVERIFY(w.form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QTRY_VERIFY(w.form.isVisible());
        // By the mouse.
        w.form.openWindowMenu(w.form.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu.isVisible());
        QAction *showInPanel = entry(w.form, Texts::menuShowInPanel);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(showInPanel).center());
        QTRY_VERIFY(!showInPanel->isChecked());
    }
    QVERIFY(App::switchSetting(settings, u"above", false));
    QVERIFY(!App::switchSetting(settings, u"panel", true));

    // The next start reads them back, as the program's start does.
    FeedWindow next;
    next.program.choices().setKeepAbove(App::switchSetting(settings, u"above", false));
    next.program.choices().setShowInPanel(App::switchSetting(settings, u"panel", true));
    QVERIFY(next.form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(entry(next.form, Texts::menuKeepAbove)->isChecked());
    QVERIFY(!entry(next.form, Texts::menuShowInPanel)->isChecked());
}

void TestPanelIcon::startAtLogin()
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("autostart/stumpticker.desktop"));
    FeedWindow w;
    w.program.setLoginStart({ [path] { return App::Autostart(path, "stumpticker").isEnabled(); },
        [path](bool on) {
            App::Autostart entry(path, "stumpticker");
            return entry.setEnabled(on)
                ? std::nullopt
                : std::optional(Feed::SaveProblem { entry.reason(), entry.errorString() });
        } });
    QMenu &menu = w.form.windowMenu().menu();
    QAction *startAtLogin = entry(w.form, Texts::menuStartAtLogin);
    QVERIFY(startAtLogin && startAtLogin->isVisible());

    w.form.openWindowMenu(w.form.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(!startAtLogin->isChecked());
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(startAtLogin).center());
    QTRY_VERIFY(QFile::exists(path));
    if (const QString validate
        = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        !validate.isEmpty()) {
        QProcess check;
        check.start(validate, { path });
        QVERIFY(check.waitForFinished());
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
    }

    // Removed by hand: the menu reads it as off as it opens.
    QVERIFY(QFile::remove(path));
    w.form.openWindowMenu(w.form.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(!startAtLogin->isChecked());
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(startAtLogin).center());
    QTRY_VERIFY(QFile::exists(path));
    w.form.openWindowMenu(w.form.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(startAtLogin->isChecked());
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(startAtLogin).center());
    QTRY_VERIFY(!QFile::exists(path));
}

STUMPTICKER_TEST_MAIN(TestPanelIcon)
#include "tst_panelicon.moc"
