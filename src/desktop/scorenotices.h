#pragma once

#include "desktop/notifier.h"
#include "desktop/scorewatch.h"
#include "feed/chosenmatch.h"

#include <QObject>

#include <optional>

class QWidget;
namespace Feed {
class FeedModel;
} // namespace Feed

namespace Desktop {

// Tells the desktop when the chosen match's score changes while the window is out of view,
// once switched on: follows the feed's loads and the user's choices, and sends a desktop
// notification whose action brings the window back. Off, the session bus is never touched.
class ScoreNotices : public QObject
{
    Q_OBJECT

public:
    ScoreNotices(Feed::FeedModel &feed, QWidget &window);

    void setEnabled(bool on);
    bool isEnabled() const { return m_watch.isEnabled(); }
    // Why the switch cannot work here (no session bus); empty when it may.
    QString whyUnavailable() const { return m_notifier.whyNoBus(); }
    // The feed is read from another address now: its first load is a first load again.
    void feedAddressChanged() { m_watch.feedAddressChanged(); }

    const Notifier &notifier() const { return m_notifier; }

signals:
    // whyUnavailable() has changed.
    void availabilityChanged();

private:
    void loaded(const Feed::LoadOutcome &outcome);
    void bringBackWindow();

    QWidget &m_window;
    ScoreWatch m_watch;
    Notifier m_notifier;
    bool m_loadedOnce = false;
};

} // namespace Desktop
