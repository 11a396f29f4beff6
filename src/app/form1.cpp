#include "app/form1.h"

#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/statements.h"
#include "toolkit/timer.h"

#include <QDesktopServices>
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
    , m_publisherAddress(publisherAddress)
{
    wireControls();
}

void Form1::wireControls()
{
    const Ui::Form1Controls &c = m_controls;
    connect(c.Timer2, &Toolkit::Timer::tick, this, &Form1::Timer2_Timer);
    connect(c.Timer1, &Toolkit::Timer::tick, this, &Form1::Timer1_Timer);
    connect(c.lstGames, &Toolkit::ListBox::click, this, &Form1::lstGames_Click);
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
    resumeNext([&] {
        m_fields.intSelGame = m_controls.lstGames->listIndex();
        m_fields.strSelGame = m_fields.intSelGame < 0
            ? std::nullopt
            : std::optional<QString>(m_controls.lstGames->currentText());
    });
    resumeNext([&] { ShowGame(); });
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
