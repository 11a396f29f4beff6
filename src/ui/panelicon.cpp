#include "ui/panelicon.h"

#include "feed/feedmodel.h"
#include "ui/windowmenu.h"

#include <QEvent>
#include <QMenu>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace Ui {

PanelIcon::PanelIcon(QWidget &window, const Feed::FeedModel &feed, WindowMenu &menu)
    : QObject(&window)
    , m_window(window)
    , m_feed(feed)
    , m_menu(menu)
{
    connect(&m_watch, &Desktop::PanelHostWatch::hostAvailabilityChanged, this,
        &PanelIcon::hostAvailabilityChanged);
    m_trayGrace.setSingleShot(true);
    m_trayGrace.setInterval(trayGraceMs);
    connect(&m_trayGrace, &QTimer::timeout, this, &PanelIcon::follow);
    connect(
        &m_tray, &Desktop::XEmbedTrayWatch::trayAvailabilityChanged, this, [this](bool available) {
            if (available)
                m_trayGrace.start();
            else
                m_trayGrace.stop();
            follow();
        });
    connect(&feed, &Feed::FeedModel::loaded, this, &PanelIcon::loaded);
    connect(&feed, &Feed::FeedModel::chosenMatchShown, this,
        [this](const Feed::ShownMatch &match) { shown(match); });
    connect(&feed, &Feed::FeedModel::progressChanged, this, &PanelIcon::showState);
    // A new feed address empties the details: its matches are not yet shown.
    connect(&feed, &Feed::FeedModel::detailsChanged, this, [this](const QString &details) {
        if (details.isEmpty())
            shown(std::nullopt);
    });
    window.installEventFilter(this);
}

bool PanelIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        // The bus and the panel are asked once the window is on screen, not before.
        if (!m_started) {
            m_started = true;
            QTimer::singleShot(0, this, &PanelIcon::start);
        }
        break;
    case QEvent::WindowActivate:
        seen();
        showWindowEntry();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        showWindowEntry();
        break;
    default:
        break;
    }
    return false;
}

void PanelIcon::start()
{
    m_watch.start();
    m_tray.start();
}

void PanelIcon::setWanted(bool wanted)
{
    m_wanted = wanted;
    m_menu.showShowInPanel(wanted);
    follow();
}

bool PanelIcon::isShown() const
{
    return m_shown;
}

void PanelIcon::hostAvailabilityChanged(bool)
{
    follow();
}

void PanelIcon::follow()
{
    const bool busHost = m_watch.hostAvailable();
    const bool tray = m_tray.trayAvailable() && !m_trayGrace.isActive();
    // Asked only with a host there: the first question decides for the whole process.
    if (m_wanted && (busHost || tray) && !m_icon && QSystemTrayIcon::isSystemTrayAvailable()) {
        m_overBus = busHost;
        m_icon = new QSystemTrayIcon(this);
        m_icon->setObjectName(QStringLiteral("panelIcon"));
        m_icon->setContextMenu(&m_menu.panelMenu());
        connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    emit activated();
            });
        showState();
    }
    if (m_icon)
        m_icon->setVisible(m_wanted);
    // A panel that went away takes the icon with it; Qt gives a restarted one the icon again,
    // in the protocol it chose at first.
    const bool host = m_overBus ? busHost : m_tray.trayAvailable();
    const bool shownNow = m_icon && m_wanted && host;
    if (std::exchange(m_shown, shownNow) != shownNow) {
        showWindowEntry();
        emit shownChanged(shownNow);
    }
}

void PanelIcon::loaded(const Feed::LoadOutcome &outcome)
{
    m_failing = !outcome.listed;
    shown(outcome.chosen);
}

void PanelIcon::shown(const std::optional<Feed::ShownMatch> &match)
{
    m_match = match;
    if (m_match && (m_window.isActiveWindow() || !m_seen || m_seen->row != m_match->row))
        m_seen = m_match;
    showState();
}

void PanelIcon::seen()
{
    if (m_match)
        m_seen = m_match;
    showState();
}

QString PanelIcon::toolTip() const
{
    if (m_match) {
        QString text = m_match->row.trimmed() + u'\n' + m_match->tail.trimmed();
        // Of several feeds, one that failed while the chosen match's did not is named too.
        if (m_failing)
            text += u'\n' + m_feed.progressText().trimmed();
        return text;
    }
    return m_feed.progressText().trimmed();
}

PanelState PanelIcon::state() const
{
    if (m_failing)
        return PanelState::FeedFailing;
    if (m_match && m_seen && m_seen->row == m_match->row && m_seen->tail != m_match->tail)
        return PanelState::ScoreChanged;
    return PanelState::Normal;
}

void PanelIcon::showState()
{
    if (!m_icon)
        return;
    // A host on the bus takes the tooltip's title as plain text. Qt shows an X11 tray's
    // tooltip itself and reads it as markup where it looks like markup: it gets the text as
    // markup that says the text as written.
    const QString tip = m_overBus ? toolTip() : Qt::convertFromPlainText(toolTip());
    if (m_icon->toolTip() != tip)
        m_icon->setToolTip(tip);
    // Drawn afresh only when the state changes: each state's every size is drawn at once.
    const PanelState now = state();
    if (m_drawn != now) {
        m_icon->setIcon(panelIcon(now));
        m_drawn = now;
    }
}

void PanelIcon::showWindowEntry()
{
    m_menu.showWindowState(m_window.isVisible(), m_shown);
}

} // namespace Ui
