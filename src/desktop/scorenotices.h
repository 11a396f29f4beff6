#pragma once

#include "desktop/notifier.h"
#include "desktop/scorewatch.h"
#include "feed/chosenmatch.h"
#include "feed/moments.h"

#include <QObject>

#include <optional>

class QWidget;
namespace Feed {
class FeedModel;
} // namespace Feed

namespace Desktop {

// Tells the desktop of the watched matches while the window is out of view, at the level the
// user chose: every change, or the moments (wickets, fifties, innings' ends, results, or
// results only), of the chosen match and of every followed team's match, each match with a
// bubble of its own. A match is known from load to load by who plays and its feed item. Follows the
// feed's loads and the user's choices, and sends desktop notifications whose action brings the
// window back. Off, the session bus is never touched.
class ScoreNotices : public QObject
{
    Q_OBJECT

public:
    ScoreNotices(Feed::FeedModel &feed, QWidget &window);

    void setLevel(Feed::NotifyLevel level);
    Feed::NotifyLevel level() const { return m_level; }
    // On: every change of the chosen match's score, as the switch before the levels was.
    void setEnabled(bool on)
    {
        setLevel(on ? Feed::NotifyLevel::EveryChange : Feed::NotifyLevel::Off);
    }
    bool isEnabled() const { return m_level != Feed::NotifyLevel::Off; }
    // Why the switch cannot work here (no session bus); empty when it may.
    QString whyUnavailable() const { return m_notifier.whyNoBus(); }
    // The feed is read from another address now: its first load is a first load again.
    void feedAddressChanged();

    const Notifier &notifier() const { return m_notifier; }

signals:
    // whyUnavailable() has changed.
    void availabilityChanged();

private:
    // The level tells of something: the watched matches are followed.
    bool tellsMoments() const;
    void loaded(const Feed::LoadOutcome &outcome);
    void userChose(const Feed::ShownMatch &match);
    void bringBackWindow();

    Feed::FeedModel &m_feed;
    QWidget &m_window;
    Feed::NotifyLevel m_level = Feed::NotifyLevel::Off;
    // Every change of the chosen match.
    ScoreWatch m_watch;
    // The chosen match and the followed teams' matches, followed only while the level tells
    // of them; every change of the chosen match is m_watch's.
    Feed::Moments m_moments;
    Notifier m_notifier;
    bool m_loadedOnce = false;
};

} // namespace Desktop
