#include "ui/scorewindow.h"

#include "texts/texts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/timer.h"
#include "ui/feeddialog.h"
#include "ui/feedsdialog.h"
#include "ui/teamsdialog.h"
#include "ui/windowmenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QToolTip>
#include <QWindow>

namespace Ui {

ScoreWindow::ScoreWindow(Feed::FeedModel &feed, Feed::UserChoices &choices,
    const QUrl &publisherAddress, QWidget *parent)
    : Toolkit::Form(parent)
    , m_controls(buildWindowLayout(*this))
    , m_feed(feed)
    , m_choices(choices)
    , m_publisherAddress(publisherAddress)
    , m_windowMenu(new WindowMenu(*this))
{
    bindFeed();
    wireControls();
    m_controls.matchList->viewport()->installEventFilter(this);
    wireMenu();
    setAcceptDrops(true);
    connect(&m_choices, &Feed::UserChoices::keepAboveChanged, this, &ScoreWindow::applyKeepAbove);
    applyKeepAbove(m_choices.keepAbove());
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
    connect(&m_feed, &Feed::FeedModel::progressChanged, this, &ScoreWindow::showProgress);
    connect(&m_feed, &Feed::FeedModel::countChanged, c.matchCount, &Toolkit::Label::setCaption);
    connect(&m_feed, &Feed::FeedModel::detailsChanged, c.scoreDetails, &Toolkit::Label::setCaption);
    connect(&m_feed, &Feed::FeedModel::busyChanged, this, &ScoreWindow::showBusy);
    connect(&m_feed, &Feed::FeedModel::loaded, this, &ScoreWindow::loadFinished);
    if (!m_feed.progressText().isEmpty())
        showProgress(m_feed.progressText());
}

void ScoreWindow::showProgress(const QString &text)
{
    m_controls.progressLine->setCaption(text);
    m_controls.progressLine->setToolTip(QString());
}

void ScoreWindow::showProblem(const QString &shortText, const QString &wholeText)
{
    m_controls.progressLine->setCaption(shortText);
    m_controls.progressLine->setToolTip(wholeText);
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
    // Once the window is gone nothing may run against it: no tick, no rest of a load.
    connect(this, &Toolkit::Form::unloaded, this, [this] {
        m_controls.refreshTimer->setEnabled(false);
        m_controls.startupTimer->setEnabled(false);
        m_feed.abort();
    });
}

void ScoreWindow::wireMenu()
{
    WindowMenu *menu = m_windowMenu;
    connect(menu, &WindowMenu::feedAddressChosen, this, &ScoreWindow::openFeedDialog);
    connect(menu, &WindowMenu::feedsChosen, this, &ScoreWindow::openFeedsDialog);
    // The user's Refresh Now asks every feed at once, whatever they said of freshness.
    connect(menu, &WindowMenu::refreshNowChosen, &m_feed, &Feed::FeedModel::refreshNow);
    connect(menu, &WindowMenu::publisherSiteChosen, this, &ScoreWindow::onLogoClicked);
    connect(menu, &WindowMenu::aboutChosen, this, &ScoreWindow::openAbout);
    connect(menu, &WindowMenu::closeChosen, this, &ScoreWindow::onCloseClicked);
    connect(menu, &WindowMenu::followTeamsChosen, this, &ScoreWindow::openTeamsDialog);

    // The keys that open a context menu wherever the focus is in the window, and F5.
    for (const QKeySequence &keys :
        { QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10) }) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
            &ScoreWindow::openWindowMenuAtFocus);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, &m_feed,
        &Feed::FeedModel::refreshNow);
}

QString ScoreWindow::whyKeepAboveUnavailable()
{
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return Texts::keepAboveOnWaylandText;
    return {};
}

void ScoreWindow::applyKeepAbove(bool on)
{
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

FeedDialog &ScoreWindow::ensureFeedDialog()
{
    if (!m_feedDialog) {
        m_feedDialog
            = new FeedDialog([this](const QUrl &address) { return useAndSave(address); }, this);
    }
    return *m_feedDialog;
}

void ScoreWindow::openFeedDialog()
{
    ensureFeedDialog().start(m_feed.feedAddress().url);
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
    const QUrl inUse = m_feed.feedAddress().url;
    QString text = Texts::aboutText(QApplication::applicationVersion(), inUse.toDisplayString());
    // A page at the address in use that led to its feed: the feed is what the window reads.
    if (const QUrl polled = m_feed.polledAddress(); !polled.isEmpty() && polled != inUse)
        text
            += u'\n' + Texts::foundFeedAboutText(polled.toDisplayString(), inUse.toDisplayString());
    m_aboutBox->setText(text);
    m_aboutBox->open();
}

FeedDialog *ScoreWindow::feedDialog() const
{
    return m_feedDialog;
}

void ScoreWindow::openFeedsDialog()
{
    if (!m_feedsDialog) {
        m_feedsDialog = new FeedsDialog(
            [this](const QList<QUrl> &feeds) {
                const auto problem = m_choices.chooseFeeds(feeds);
                return problem ? problem->message : QString();
            },
            this);
    }
    m_feedsDialog->start(m_feed.feedAddresses());
}

FeedsDialog *ScoreWindow::feedsDialog() const
{
    return m_feedsDialog;
}

bool ScoreWindow::eventFilter(QObject *watched, QEvent *event)
{
    Toolkit::ListBox &list = *m_controls.matchList;
    if (watched != list.viewport() || event->type() != QEvent::ToolTip)
        return Toolkit::Form::eventFilter(watched, event);
    // With one feed, and away from the rows, the list's own tooltip stands.
    const auto *help = static_cast<QHelpEvent *>(event);
    const QUrl feed = m_feed.rowFeed(list.indexAt(help->pos()).row());
    if (feed.isEmpty() || m_feed.feedAddresses().size() < 2)
        return Toolkit::Form::eventFilter(watched, event);
    QToolTip::showText(
        help->globalPos(), Texts::rowFeedToolTip(feed.toDisplayString()), list.viewport());
    return true;
}

void ScoreWindow::openTeamsDialog()
{
    if (!m_teamsDialog) {
        m_teamsDialog = new TeamsDialog(
            [this](const QStringList &teams) {
                const auto problem = m_choices.chooseFollowedTeams(teams);
                return problem ? problem->message : QString();
            },
            this);
    }
    m_teamsDialog->start(m_choices.followedTeams());
}

TeamsDialog *ScoreWindow::teamsDialog() const
{
    return m_teamsDialog;
}

QMessageBox *ScoreWindow::aboutBox() const
{
    return m_aboutBox;
}

QString ScoreWindow::useAndSave(const QUrl &address)
{
    const auto problem = m_choices.chooseFeed(address);
    return problem ? problem->message : QString();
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
        showProgress(Texts::droppedNotWebText);
        return;
    }
    activateWindow();
    // No question asked: the feed joins the list, and says so if it is there already.
    emit feedDropped(address);
}

void ScoreWindow::onLoad()
{
    m_controls.titleIcon->setPicture(windowIcon().pixmap(32, 32));
    Toolkit::processPendingEvents();
    m_controls.startupTimer->setEnabled(true);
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
