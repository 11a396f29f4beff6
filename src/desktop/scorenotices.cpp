#include "desktop/scorenotices.h"

#include "feed/feedmodel.h"
#include "texts/texts.h"

#include <QGuiApplication>
#include <QWidget>

#include <utility>

namespace Desktop {

namespace {

Desktop::NotificationSource ourSource()
{
    // The program's icon and desktop entry go by the one name under which it is installed.
    const QString name = QStringLiteral("stumpticker");
    return { QGuiApplication::applicationDisplayName(), name, name,
        QStringLiteral("x-stumpticker.score"), Texts::notificationActionText };
}

} // namespace

ScoreNotices::ScoreNotices(Feed::FeedModel &feed, QWidget &window)
    : m_window(window)
    , m_notifier(ourSource())
{
    // The user's own choice starts the comparison afresh.
    connect(&feed, &Feed::FeedModel::chosenMatchShown, this,
        [this](const Feed::ShownMatch &match) { m_watch.userChose(match); });
    connect(&feed, &Feed::FeedModel::loaded, this, &ScoreNotices::loaded);
    connect(&m_notifier, &Notifier::activated, this, &ScoreNotices::bringBackWindow);
    connect(&m_notifier, &Notifier::whyNoBusChanged, this, &ScoreNotices::availabilityChanged);
}

void ScoreNotices::setEnabled(bool on)
{
    m_watch.setEnabled(on);
    // The bus is reached after the first load, long after the first paint.
    if (on && m_loadedOnce)
        m_notifier.connectToBus();
}

void ScoreNotices::loaded(const Feed::LoadOutcome &outcome)
{
    if (const auto changed = m_watch.loadEnded(outcome.chosen, m_window.isActiveWindow()))
        // The spaces around a row's text or a score mean nothing in a notification.
        m_notifier.notify(changed->row.trimmed(), changed->tail.trimmed());
    m_loadedOnce = true;
    if (m_watch.isEnabled())
        m_notifier.connectToBus();
}

void ScoreNotices::bringBackWindow()
{
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

} // namespace Desktop
