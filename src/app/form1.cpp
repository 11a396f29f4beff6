#include "app/form1.h"

#include "app/feedchoice.h"
#include "app/feeddialog.h"
#include "app/settingsfile.h"
#include "app/windowmenu.h"
#include "texts/texts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/statements.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QWindow>

using Toolkit::resumeNext;

Form1::Form1(const Feed::FeedAddress &feedAddress, const QUrl &publisherAddress,
    Net::FetchLimits limits, QWidget *parent)
    : Toolkit::Form(parent)
    , m_controls(Ui::setupForm1(*this))
    , m_feed(m_fields,
          { *m_controls.lstGames, *m_controls.lblBr, *m_controls.lblTotGame,
              *m_controls.lblStatus },
          feedAddress, this, limits)
    , m_scoreNotices(m_feed, m_fields, *this)
    , m_publisherAddress(publisherAddress)
    , m_windowMenu(new App::WindowMenu(*this))
{
    wireControls();
    wireMenu();
    setAcceptDrops(true);
}

void Form1::wireControls()
{
    const Ui::Form1Controls &c = m_controls;
    connect(c.Timer2, &Toolkit::Timer::tick, this, &Form1::Timer2_Timer);
    connect(c.Timer1, &Toolkit::Timer::tick, this, &Form1::Timer1_Timer);
    connect(c.lstGames, &Toolkit::ListBox::click, this, &Form1::lstGames_Click);
    // A click on the row already selected chooses it too: after a load fell back to another
    // row, that row becomes the choice that the next load follows.
    connect(c.lstGames, &Toolkit::ListBox::selectedRowClicked, this,
        [this] { resumeNext([&] { rememberChoice(); }); });
    connect(c.Label1, &Toolkit::Control::mouseDown, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) {
            Label1_MouseDown(button, shift, m_controls.Label1->mapToGlobal(position));
        });
    connect(c.Label1, &Toolkit::Control::mouseMove, this,
        [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint position) {
            Label1_MouseMove(buttons, m_controls.Label1->mapToGlobal(position));
        });
    connect(this, &Toolkit::Form::mouseMove, this, &Form1::Form_MouseMove);
    connect(c.Label2, &Toolkit::Control::mouseMove, this, &Form1::Label2_MouseMove);
    connect(c.Label2, &Toolkit::Control::click, this, &Form1::Label2_Click);
    connect(c.Image2, &Toolkit::Control::click, this, &Form1::Image2_Click);
    connect(&m_feed, &Feed::ScoreFeed::loadFinished, this, &Form1::loadFinished);
    connect(&m_sleepWatcher, &App::SleepWatcher::woke, this, &Form1::wokeFromSleep);
    // Once the window is gone nothing may run against it: no tick, no rest of a load.
    connect(this, &Toolkit::Form::unloaded, this, [this] {
        m_controls.Timer1->setEnabled(false);
        m_controls.Timer2->setEnabled(false);
        m_feed.abort();
    });
}

void Form1::wireMenu()
{
    App::WindowMenu *menu = m_windowMenu;
    connect(menu, &App::WindowMenu::feedAddressChosen, this, &Form1::openFeedDialog);
    connect(menu, &App::WindowMenu::refreshNowChosen, this, &Form1::refreshNow);
    connect(menu, &App::WindowMenu::publisherSiteChosen, this, &Form1::Image2_Click);
    connect(menu, &App::WindowMenu::aboutChosen, this, &Form1::openAbout);
    connect(menu, &App::WindowMenu::closeChosen, this, &Form1::Label2_Click);
    connect(menu, &App::WindowMenu::notifyOnScoreChangesChosen, this,
        &Form1::chooseNotifyOnScoreChanges);
    connect(&m_scoreNotices, &App::ScoreNotices::availabilityChanged, this,
        &Form1::showNotifyOnScoreChanges);
    showNotifyOnScoreChanges();

    // The keys that open a context menu wherever the focus is in the window, and F5.
    for (const QKeySequence &keys :
        { QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10) }) {
        connect(
            new QShortcut(keys, this), &QShortcut::activated, this, &Form1::openWindowMenuAtFocus);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
        &Form1::refreshNow);
}

void Form1::setNotifyOnScoreChanges(bool on)
{
    m_scoreNotices.setEnabled(on);
    showNotifyOnScoreChanges();
}

void Form1::chooseNotifyOnScoreChanges(bool on)
{
    setNotifyOnScoreChanges(on);
    if (m_settingsFile.isEmpty())
        return;
    App::SettingsFile settings(m_settingsFile);
    if (!settings.setValue(
            QStringLiteral("notify"), on ? QStringLiteral("true") : QStringLiteral("false")))
        m_controls.lblBr->setCaption(Texts::notifySettingNotSavedText.arg(settings.errorString()));
}

void Form1::showNotifyOnScoreChanges()
{
    m_windowMenu->showNotifyOnScoreChanges(
        m_scoreNotices.isEnabled(), m_scoreNotices.whyUnavailable());
}

void Form1::openWindowMenu(QPoint globalPosition)
{
    m_windowMenu->popup(globalPosition);
}

void Form1::openWindowMenuAtFocus()
{
    const QWidget *focus = focusWidget() ? focusWidget() : this;
    openWindowMenu(focus->mapToGlobal(focus->rect().center()));
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    // Every control hands the request to the window, the list's rows too, so the menu opens
    // wherever the user asks for it; the list never takes a right click as a choice.
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse)
        openWindowMenu(event->globalPos());
    else
        openWindowMenuAtFocus();
}

App::FeedDialog &Form1::ensureFeedDialog()
{
    if (!m_feedDialog) {
        m_feedDialog = new App::FeedDialog(
            [this](const QUrl &address) { return useAndSave(address); }, this);
    }
    return *m_feedDialog;
}

void Form1::openFeedDialog()
{
    ensureFeedDialog().start(feedAddress().url);
}

void Form1::openAbout()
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

App::FeedDialog *Form1::feedDialog() const
{
    return m_feedDialog;
}

QMessageBox *Form1::aboutBox() const
{
    return m_aboutBox;
}

QString Form1::useAndSave(const QUrl &address)
{
    useFeedAddress(Feed::FeedAddress(address));
    if (m_settingsFile.isEmpty())
        return {};
    App::SettingsFile settings(m_settingsFile);
    // Written encoded, as the program reads it back: the address the server is asked for.
    if (settings.setValue(QStringLiteral("feed"), QString::fromUtf8(address.toEncoded())))
        return {};
    return settings.errorString();
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    // Whatever is dropped is read as an address, and what is not one is said so.
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // A browser drags a link as a URI list with its text beside; a file manager only the
    // list; an editor only text, of which the first line counts.
    QString text;
    if (data->hasUrls() && !data->urls().isEmpty())
        text = data->urls().constFirst().toString();
    else if (data->hasText())
        text = data->text().trimmed().section(u'\n', 0, 0);
    event->acceptProposedAction();
    const QUrl address = App::webAddressFrom(text);
    if (!App::isWebAddress(address)) {
        m_controls.lblBr->setCaption(Texts::droppedNotWebText);
        return;
    }
    activateWindow();
    // As if typed into the dialog and confirmed: the dialog says what could not be saved.
    if (const QString notSaved = useAndSave(address); !notSaved.isEmpty())
        ensureFeedDialog().reportNotSaved(address, notSaved);
}

void Form1::Form_Load()
{
    resumeNext([&] { m_controls.Image1->setPicture(windowIcon().pixmap(32, 32)); });
    resumeNext([&] { Toolkit::processPendingEvents(); });
    resumeNext([&] { m_fields.blnLoaded = false; });
    resumeNext([&] { m_controls.Timer2->setEnabled(true); });
    resumeNext([&] { m_fields.intSelGame = 0; });
}

void Form1::Timer2_Timer()
{
    resumeNext([&] { LoadGames(); });
    resumeNext([&] { m_controls.Timer2->setEnabled(false); });
    // The refresh goes on whatever became of the first load: a feed that was down at start
    // shows up at the next tick.
    resumeNext([&] { m_fields.blnLoaded = true; });
}

void Form1::Timer1_Timer()
{
    resumeNext([&] {
        if (m_fields.blnLoaded)
            LoadGames();
    });
}

void Form1::wokeFromSleep()
{
    resumeNext([&] { LoadGames(); });
}

void Form1::lstGames_Click()
{
    resumeNext([&] { rememberChoice(); });
    resumeNext([&] { ShowGame(); });
}

void Form1::rememberChoice()
{
    m_fields.intSelGame = m_controls.lstGames->listIndex();
    m_fields.strSelGame = m_fields.intSelGame < 0
        ? std::nullopt
        : std::optional<QString>(m_controls.lstGames->currentText());
}

void Form1::Label1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pointer)
{
    if (button != Qt::LeftButton)
        return;
    // The window manager moves the window as it would by a title bar; without one, the
    // window follows the pointer by our own hand until the button is released.
    if (QWindow *window = windowHandle(); window && window->startSystemMove())
        return;
    m_dragOffset = pointer - pos();
}

void Form1::Label1_MouseMove(Qt::MouseButtons buttons, QPoint pointer)
{
    if (m_dragOffset) {
        if (buttons & Qt::LeftButton)
            move(pointer - *m_dragOffset);
        else
            m_dragOffset.reset();
    }
    m_controls.Label2->setBorderStyle(Toolkit::Label::NoBorder);
}

void Form1::Form_MouseMove()
{
    m_controls.Label2->setBorderStyle(Toolkit::Label::NoBorder);
}

void Form1::Label2_MouseMove()
{
    m_controls.Label2->setBorderStyle(Toolkit::Label::FixedSingle);
}

void Form1::Label2_Click()
{
    Toolkit::unload(*this);
}

void Form1::Image2_Click()
{
    ShellOpen(m_publisherAddress.toString(), QString(), SW_SHOWMAXIMIZED);
}

bool Form1::ShellOpen(const QString &file, const QString &parameters, int)
{
    // No command line is ever built from text: the desktop gets the address as an address.
    if (!parameters.isNull())
        return false;
    const QUrl address(file, QUrl::StrictMode);
    if (!address.isValid() || address.isRelative())
        return false;
    return QDesktopServices::openUrl(address);
}
