#include "app/scorenotices.h"

#include "app/settingsfile.h"
#include "feed/feedfields.h"
#include "feed/scorefeed.h"
#include "texts/texts.h"

#include <QGuiApplication>
#include <QWidget>

#include <utility>

namespace App {

namespace {

Desktop::NotificationSource ourSource()
{
    // The program's icon and desktop entry go by the one name under which it is installed.
    const QString name = QStringLiteral("stumpticker");
    return { QGuiApplication::applicationDisplayName(), name, name,
        QStringLiteral("x-stumpticker.score"), Texts::notificationActionText };
}

} // namespace

bool notifySetting(const QString &settingsFile)
{
    const std::optional<QString> value = SettingsFile(settingsFile).value(u"notify");
    return value && value->compare(u"true", Qt::CaseInsensitive) == 0;
}

ScoreNotices::ScoreNotices(Feed::ScoreFeed &feed, const Feed::FeedFields &fields, QWidget &window)
    : m_fields(fields)
    , m_window(window)
    , m_notifier(ourSource())
{
    connect(&feed, &Feed::ScoreFeed::gameShown, this, &ScoreNotices::gameShown);
    connect(&feed, &Feed::ScoreFeed::loadFinished, this, &ScoreNotices::loadFinished);
    connect(&m_notifier, &Desktop::Notifier::activated, this, &ScoreNotices::bringBackWindow);
    connect(
        &m_notifier, &Desktop::Notifier::whyNoBusChanged, this, &ScoreNotices::availabilityChanged);
}

void ScoreNotices::setEnabled(bool on)
{
    m_watch.setEnabled(on);
    // The bus is reached after the first load, long after the first paint.
    if (on && m_loadedOnce)
        m_notifier.connectToBus();
}

void ScoreNotices::gameShown(const QString &row, const QString &tail, bool byLoad)
{
    // Shown by a load, it is what the load listed; else the user chose it.
    if (byLoad)
        m_listed = ShownMatch { row, tail };
    else
        m_watch.userChose(ShownMatch { row, tail });
}

void ScoreNotices::loadFinished()
{
    std::optional<ShownMatch> listed = std::exchange(m_listed, std::nullopt);
    // A selection that could not find the chosen match fell back to another row, which
    // keeps the chosen match's text to find it again: that row is not the chosen match.
    if (listed && m_fields.strSelGame != listed->row)
        listed.reset();
    if (const auto changed = m_watch.loadEnded(listed, m_window.isActiveWindow()))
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

} // namespace App
