#pragma once

#include "app/scorewatch.h"
#include "desktop/notifier.h"

#include <QObject>

#include <optional>

class QWidget;
namespace Feed {
class ScoreFeed;
struct FeedFields;
} // namespace Feed

namespace App {

// The settings file's "notify" key: notifications are on when it says "true".
bool notifySetting(const QString &settingsFile);

// Tells the desktop when the chosen match's score changes while the window is out of view,
// once switched on: follows the feed's loads and the user's choices, and sends a desktop
// notification whose action brings the window back. Off, the session bus is never touched.
class ScoreNotices : public QObject
{
    Q_OBJECT

public:
    ScoreNotices(Feed::ScoreFeed &feed, const Feed::FeedFields &fields, QWidget &window);

    void setEnabled(bool on);
    bool isEnabled() const { return m_watch.isEnabled(); }
    // Why the switch cannot work here (no session bus); empty when it may.
    QString whyUnavailable() const { return m_notifier.whyNoBus(); }
    // The feed is read from another address now: its first load is a first load again.
    void feedAddressChanged() { m_watch.feedAddressChanged(); }

    const Desktop::Notifier &notifier() const { return m_notifier; }

signals:
    // whyUnavailable() has changed.
    void availabilityChanged();

private:
    void gameShown(const QString &row, const QString &tail, bool byLoad);
    void loadFinished();
    void bringBackWindow();

    const Feed::FeedFields &m_fields;
    QWidget &m_window;
    ScoreWatch m_watch;
    Desktop::Notifier m_notifier;
    // The match that the running load's ShowGame showed.
    std::optional<ShownMatch> m_listed;
    bool m_loadedOnce = false;
};

} // namespace App
