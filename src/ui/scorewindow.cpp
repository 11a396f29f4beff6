#include "ui/scorewindow.h"

#include "feed/followedteams.h"
#include "texts/texts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/timer.h"
#include "ui/feeddialog.h"
#include "ui/panelicon.h"
#include "ui/teamsdialog.h"
#include "ui/windowmenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QWindow>

namespace Ui {

ScoreWindow::ScoreWindow(const Feed::FeedAddress &feedAddress, const QUrl &publisherAddress,
    Net::FetchLimits limits, QWidget *parent)
    : Toolkit::Form(parent)
    , m_controls(buildWindowLayout(*this))
    , m_feed(feedAddress, this, limits)
    , m_scoreNotices(m_feed, *this)
    , m_publisherAddress(publisherAddress)
    , m_windowMenu(new WindowMenu(*this))
    , m_panelIcon(new PanelIcon(*this, m_feed, *m_windowMenu))
{
    bindFeed();
    wireControls();
    wireMenu();
    wirePanelIcon();
    setAcceptDrops(true);
}

void ScoreWindow::bindFeed()
{
    const WindowControls &c = m_controls;
    connect(&m_feed, &Feed::FeedModel::rowsChanged, c.matchList,
        [list = c.matchList](const QStringList &rows) {
            list->clearRows();
            list->addRows(rows);
        });
    connect(&m_feed, &Feed::FeedModel::selectedRowChanged, c.matchList,
        [list = c.matchList](qsizetype row) { list->setListIndex(int(row)); });
    connect(
        &m_feed, &Feed::FeedModel::progressChanged, c.progressLine, &Toolkit::Label::setCaption);
    connect(&m_feed, &Feed::FeedModel::countChanged, c.matchCount, &Toolkit::Label::setCaption);
    connect(&m_feed, &Feed::FeedModel::detailsChanged, c.scoreDetails, &Toolkit::Label::setCaption);
    connect(&m_feed, &Feed::FeedModel::busyChanged, this, &ScoreWindow::showBusy);
    connect(&m_feed, &Feed::FeedModel::loaded, this, [this] {
        // A load that lists rows counts as the start-up load, should it come first.
        if (!m_feed.rows().isEmpty())
            m_hasLoaded = true;
        emit loadFinished();
    });
    if (!m_feed.progressText().isEmpty())
        c.progressLine->setCaption(m_feed.progressText());
}

void ScoreWindow::showBusy(bool busy)
{
    Toolkit::ListBox &list = *m_controls.matchList;
    if (busy) {
        m_listHadFocus = list.isActiveControl();
        list.setEnabled(false);
        return;
    }
    list.setEnabled(true);
    if (std::exchange(m_listHadFocus, false))
        list.setFocus();
}

void ScoreWindow::wireControls()
{
    const WindowControls &c = m_controls;
    connect(c.startupTimer, &Toolkit::Timer::tick, this, &ScoreWindow::onStartupTimer);
    connect(c.refreshTimer, &Toolkit::Timer::tick, this, &ScoreWindow::onRefreshTimer);
    connect(c.matchList, &Toolkit::ListBox::click, this, &ScoreWindow::onMatchClicked);
    // A click on the row already selected chooses it too: after a load fell back to another
    // row, that row becomes the choice that the next load follows.
    connect(c.matchList, &Toolkit::ListBox::selectedRowClicked, this, &ScoreWindow::rememberChoice);
    connect(c.titleStrip, &Toolkit::Control::mouseDown, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position) {
            onTitlePressed(button, m_controls.titleStrip->mapToGlobal(position));
        });
    connect(c.titleStrip, &Toolkit::Control::mouseMove, this,
        [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint position) {
            onTitleMoved(buttons, m_controls.titleStrip->mapToGlobal(position));
        });
    connect(this, &Toolkit::Form::mouseMove, this, &ScoreWindow::onWindowPointerMoved);
    connect(c.closeSpot, &Toolkit::Control::mouseMove, this, &ScoreWindow::onCloseSpotHovered);
    connect(c.closeSpot, &Toolkit::Control::click, this, &ScoreWindow::onCloseClicked);
    connect(c.publisherLogo, &Toolkit::Control::click, this, &ScoreWindow::onLogoClicked);
    connect(&m_sleepWatcher, &Desktop::SleepWatcher::woke, this, &ScoreWindow::wokeFromSleep);
    // Once the window is gone nothing may run against it: no tick, no rest of a load.
    connect(this, &Toolkit::Form::unloaded, this, [this] {
        m_controls.refreshTimer->setEnabled(false);
        m_controls.startupTimer->setEnabled(false);
        m_feed.abort();
    });
}

void ScoreWindow::wireMenu()
{
    Ui::WindowMenu *menu = m_windowMenu;
    connect(menu, &Ui::WindowMenu::feedAddressChosen, this, &ScoreWindow::openFeedDialog);
    connect(menu, &Ui::WindowMenu::refreshNowChosen, this, &ScoreWindow::refresh);
    connect(menu, &Ui::WindowMenu::publisherSiteChosen, this, &ScoreWindow::onLogoClicked);
    connect(menu, &Ui::WindowMenu::aboutChosen, this, &ScoreWindow::openAbout);
    connect(menu, &Ui::WindowMenu::closeChosen, this, &ScoreWindow::onCloseClicked);
    connect(menu, &Ui::WindowMenu::followTeamsChosen, this, &ScoreWindow::openTeamsDialog);
    connect(menu, &Ui::WindowMenu::notifyLevelChosen, this, &ScoreWindow::chooseNotifyLevel);
    connect(&m_scoreNotices, &Desktop::ScoreNotices::availabilityChanged, this,
        &ScoreWindow::showNotifyOnScoreChanges);
    showNotifyOnScoreChanges();

    // The keys that open a context menu wherever the focus is in the window, and F5.
    for (const QKeySequence &keys :
        { QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10) }) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
            &ScoreWindow::openWindowMenuAtFocus);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
        &ScoreWindow::refresh);
}

void ScoreWindow::wirePanelIcon()
{
    Ui::WindowMenu *menu = m_windowMenu;
    connect(menu, &Ui::WindowMenu::showWindowChosen, this, &ScoreWindow::showFromPanel);
    connect(menu, &Ui::WindowMenu::hideWindowChosen, this, &ScoreWindow::hideToPanel);
    connect(menu, &Ui::WindowMenu::showInPanelChosen, this, &ScoreWindow::chooseShowInPanel);
    connect(menu, &Ui::WindowMenu::keepAboveChosen, this, &ScoreWindow::chooseKeepAbove);
    connect(menu, &Ui::WindowMenu::startAtLoginChosen, this, &ScoreWindow::chooseStartAtLogin);
    connect(m_panelIcon, &PanelIcon::activated, this, &ScoreWindow::onPanelIconActivated);
    connect(m_panelIcon, &PanelIcon::shownChanged, this, &ScoreWindow::panelIconShownChanged);
    menu->showKeepAbove(m_keepAbove, whyKeepAboveUnavailable());
}

void ScoreWindow::setShowInPanel(bool on)
{
    m_panelIcon->setWanted(on);
}

void ScoreWindow::chooseShowInPanel(bool on)
{
    setShowInPanel(on);
    saveSwitch(QStringLiteral("panel"), on);
}

void ScoreWindow::panelIconShownChanged(bool shown)
{
    if (!shown) {
        // Without the icon nothing could bring a hidden window back.
        if (isHidden() && !isUnloaded())
            show();
        return;
    }
    // A start that the user left hidden hides again once the panel is there, unless the
    // panel came too late for the user to have seen the window appear and stay.
    if (std::exchange(m_startHidden, false) && m_sinceLoad.isValid()
        && m_sinceLoad.elapsed() < 1000)
        hide();
}

void ScoreWindow::onPanelIconActivated()
{
    if (isVisible() && isActiveWindow())
        hideToPanel();
    else
        showFromPanel();
}

bool ScoreWindow::hideToPanel()
{
    if (!m_panelIcon->isShown())
        return false;
    hide();
    saveSwitch(QStringLiteral("hidden"), true);
    return true;
}

void ScoreWindow::showFromPanel()
{
    const bool wasHidden = isHidden();
    show();
    raise();
    activateWindow();
    if (wasHidden)
        saveSwitch(QStringLiteral("hidden"), false);
}

QString ScoreWindow::whyKeepAboveUnavailable()
{
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return Texts::keepAboveOnWaylandText;
    return {};
}

void ScoreWindow::setKeepAbove(bool on)
{
    m_keepAbove = on;
    m_windowMenu->showKeepAbove(on, whyKeepAboveUnavailable());
    if (!whyKeepAboveUnavailable().isEmpty()
        || on == windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    // New flags make a new native window, hidden: it shows again where it was.
    const bool wasVisible = isVisible();
    const QPoint place = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible) {
        move(place);
        show();
    }
}

void ScoreWindow::chooseKeepAbove(bool on)
{
    setKeepAbove(on);
    saveSwitch(QStringLiteral("above"), on);
}

void ScoreWindow::setLoginStart(LoginStart loginStart)
{
    m_loginStart = std::move(loginStart);
    m_windowMenu->setStartAtLoginReader(m_loginStart.isEnabled);
}

void ScoreWindow::chooseStartAtLogin(bool on)
{
    if (!m_loginStart.setEnabled)
        return;
    if (const QString notDone = m_loginStart.setEnabled(on); !notDone.isEmpty())
        m_controls.progressLine->setCaption(Texts::startAtLoginFailedText.arg(notDone));
}

void ScoreWindow::saveSwitch(const QString &key, bool on)
{
    if (!m_saveSetting)
        return;
    if (const QString notSaved
        = m_saveSetting(key, on ? QStringLiteral("true") : QStringLiteral("false"));
        !notSaved.isEmpty())
        m_controls.progressLine->setCaption(Texts::settingNotSavedText.arg(notSaved));
}

void ScoreWindow::setNotifyOnScoreChanges(bool on)
{
    setNotifyLevel(on ? Feed::NotifyLevel::EveryChange : Feed::NotifyLevel::Off);
}

void ScoreWindow::setNotifyLevel(Feed::NotifyLevel level)
{
    m_scoreNotices.setLevel(level);
    showNotifyOnScoreChanges();
}

void ScoreWindow::chooseNotifyLevel(Feed::NotifyLevel level)
{
    setNotifyLevel(level);
    if (!m_saveSetting)
        return;
    if (const QString notSaved
        = m_saveSetting(QStringLiteral("notify"), Feed::notifyLevelName(level));
        !notSaved.isEmpty())
        m_controls.progressLine->setCaption(Texts::notifySettingNotSavedText.arg(notSaved));
}

void ScoreWindow::showNotifyOnScoreChanges()
{
    m_windowMenu->showNotifyLevel(m_scoreNotices.level(), m_scoreNotices.whyUnavailable());
}

void ScoreWindow::openWindowMenu(QPoint globalPosition)
{
    m_windowMenu->popup(globalPosition);
}

void ScoreWindow::openWindowMenuAtFocus()
{
    const QWidget *focus = focusWidget() ? focusWidget() : this;
    openWindowMenu(focus->mapToGlobal(focus->rect().center()));
}

void ScoreWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // Every control hands the request to the window, the list's rows too, so the menu opens
    // wherever the user asks for it; the list never takes a right click as a choice.
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse)
        openWindowMenu(event->globalPos());
    else
        openWindowMenuAtFocus();
}

Ui::FeedDialog &ScoreWindow::ensureFeedDialog()
{
    if (!m_feedDialog) {
        m_feedDialog
            = new Ui::FeedDialog([this](const QUrl &address) { return useAndSave(address); }, this);
    }
    return *m_feedDialog;
}

void ScoreWindow::openFeedDialog()
{
    ensureFeedDialog().start(feedAddress().url);
}

void ScoreWindow::openAbout()
{
    if (!m_aboutBox) {
        m_aboutBox = new QMessageBox(
            QMessageBox::Information, Texts::aboutTitle, QString(), QMessageBox::Ok, this);
        m_aboutBox->setObjectName(QStringLiteral("aboutBox"));
        m_aboutBox->setTextFormat(Qt::PlainText);
        m_aboutBox->setIconPixmap(windowIcon().pixmap(32, 32));
    }
    QString text
        = Texts::aboutText(QApplication::applicationVersion(), feedAddress().url.toDisplayString());
    // A page at the address in use that led to its feed: the feed is what the window reads.
    if (const QUrl polled = m_feed.polledAddress();
        !polled.isEmpty() && polled != feedAddress().url)
        text += u'\n'
            + Texts::foundFeedAboutText(
                polled.toDisplayString(), feedAddress().url.toDisplayString());
    m_aboutBox->setText(text);
    m_aboutBox->open();
}

Ui::FeedDialog *ScoreWindow::feedDialog() const
{
    return m_feedDialog;
}

void ScoreWindow::openTeamsDialog()
{
    if (!m_teamsDialog) {
        m_teamsDialog = new Ui::TeamsDialog(
            [this](const QStringList &teams) { return followAndSave(teams); }, this);
    }
    m_teamsDialog->start(m_feed.followedTeams());
}

Ui::TeamsDialog *ScoreWindow::teamsDialog() const
{
    return m_teamsDialog;
}

QString ScoreWindow::followAndSave(const QStringList &teams)
{
    m_feed.setFollowedTeams(teams);
    if (!m_saveSetting)
        return {};
    return m_saveSetting(QStringLiteral("teams"), Feed::followedTeamsText(teams));
}

QMessageBox *ScoreWindow::aboutBox() const
{
    return m_aboutBox;
}

QString ScoreWindow::useAndSave(const QUrl &address)
{
    useFeedAddress(Feed::FeedAddress(address));
    if (!m_saveSetting)
        return {};
    // Written encoded, as the program reads it back: the address the server is asked for.
    return m_saveSetting(QStringLiteral("feed"), QString::fromUtf8(address.toEncoded()));
}

void ScoreWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Whatever is dropped is read as an address, and what is not one is said so.
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void ScoreWindow::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // A browser drags a link as a URI list with its text beside; a file manager only the
    // list; an editor only text, of which the first line counts. The list's address is read
    // as it came, encoded.
    QString text;
    if (data->hasUrls() && !data->urls().isEmpty())
        text = data->urls().constFirst().toString(QUrl::FullyEncoded);
    else if (data->hasText())
        text = data->text().trimmed().section(u'\n', 0, 0);
    event->acceptProposedAction();
    const QUrl address = Feed::webAddressFrom(text);
    if (!Feed::isWebAddress(address)) {
        m_controls.progressLine->setCaption(Texts::droppedNotWebText);
        return;
    }
    activateWindow();
    // As if typed into the dialog and confirmed: the dialog says what could not be saved.
    if (const QString notSaved = useAndSave(address); !notSaved.isEmpty())
        ensureFeedDialog().reportNotSaved(address, notSaved);
}

void ScoreWindow::onLoad()
{
    m_controls.titleIcon->setPicture(windowIcon().pixmap(32, 32));
    Toolkit::processPendingEvents();
    m_sinceLoad.start();
    m_hasLoaded = false;
    m_controls.startupTimer->setEnabled(true);
}

void ScoreWindow::onStartupTimer()
{
    refresh();
    m_controls.startupTimer->setEnabled(false);
    // The refresh goes on whatever became of the first load: a feed that was down at start
    // shows up at the next tick.
    m_hasLoaded = true;
}

void ScoreWindow::onRefreshTimer()
{
    if (m_hasLoaded)
        refresh();
}

void ScoreWindow::wokeFromSleep()
{
    refresh();
}

void ScoreWindow::onMatchClicked()
{
    rememberChoice();
    showChosenMatch();
}

bool ScoreWindow::showChosenMatch()
{
    return m_feed.showMatch(m_controls.matchList->listIndex());
}

void ScoreWindow::rememberChoice()
{
    m_feed.choose(m_controls.matchList->listIndex());
}

void ScoreWindow::onTitlePressed(Qt::MouseButton button, QPoint pointer)
{
    if (button != Qt::LeftButton)
        return;
    // The window manager moves the window as it would by a title bar; without one, the
    // window follows the pointer by our own hand until the button is released.
    if (QWindow *window = windowHandle(); window && window->startSystemMove())
        return;
    m_dragOffset = pointer - pos();
}

void ScoreWindow::onTitleMoved(Qt::MouseButtons buttons, QPoint pointer)
{
    if (m_dragOffset) {
        if (buttons & Qt::LeftButton)
            move(pointer - *m_dragOffset);
        else
            m_dragOffset.reset();
    }
    m_controls.closeSpot->setBorderStyle(Toolkit::Label::NoBorder);
}

void ScoreWindow::onWindowPointerMoved()
{
    m_controls.closeSpot->setBorderStyle(Toolkit::Label::NoBorder);
}

void ScoreWindow::onCloseSpotHovered()
{
    m_controls.closeSpot->setBorderStyle(Toolkit::Label::FixedSingle);
}

void ScoreWindow::onCloseClicked()
{
    const bool hidden = isHidden();
    Toolkit::unload(*this);
    // Closing a hidden window is not the last window closing: the program ends all the same.
    if (hidden)
        QCoreApplication::quit();
}

void ScoreWindow::onLogoClicked()
{
    openPublisherSite();
}

bool ScoreWindow::openPublisherSite()
{
    // Read strictly: an address that had to be mended is not the one that was built in.
    const QUrl address(m_publisherAddress.toString(), QUrl::StrictMode);
    if (!address.isValid() || address.isRelative())
        return false;
    return QDesktopServices::openUrl(address);
}

} // namespace Ui
