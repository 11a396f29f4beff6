#include "desktop/scorenotices.h"

#include "feed/feedmodel.h"
#include "feed/matchsides.h"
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

Feed::WatchedMatch watched(const Feed::ShownMatch &match)
{
    return { Feed::matchIdentity(match.row, match.item), match.tail, match.row };
}

} // namespace

ScoreNotices::ScoreNotices(Feed::FeedModel &feed, QWidget &window)
    : m_feed(feed)
    , m_window(window)
    , m_notifier(ourSource())
{
    // The user's own choice starts the comparison afresh.
    connect(&feed, &Feed::FeedModel::chosenMatchShown, this, &ScoreNotices::userChose);
    connect(&feed, &Feed::FeedModel::loaded, this, &ScoreNotices::loaded);
    connect(&m_notifier, &Notifier::activated, this, &ScoreNotices::bringBackWindow);
    connect(&m_notifier, &Notifier::whyNoBusChanged, this, &ScoreNotices::availabilityChanged);
}

void ScoreNotices::setLevel(Feed::NotifyLevel level)
{
    const bool toldMoments = tellsMoments();
    m_level = level;
    m_watch.setEnabled(level == Feed::NotifyLevel::EveryChange);
    // What was seen before the moments were followed may be long past: the next load is
    // compared with nothing.
    if (tellsMoments() && !toldMoments)
        m_moments.reset();
    // The bus is reached after the first load, long after the first paint.
    if (isEnabled() && m_loadedOnce)
        m_notifier.connectToBus();
}

bool ScoreNotices::tellsMoments() const
{
    return m_level != Feed::NotifyLevel::Off;
}

void ScoreNotices::feedAddressChanged()
{
    m_watch.feedAddressChanged();
    m_moments.reset();
}

void ScoreNotices::userChose(const Feed::ShownMatch &match)
{
    m_watch.userChose(match);
    // Noted as it is now, to be compared with from the next load on, and not told.
    if (tellsMoments())
        m_moments.noted(watched(match));
}

void ScoreNotices::loaded(const Feed::LoadOutcome &outcome)
{
    const bool inView = m_window.isActiveWindow();
    if (const auto changed = m_watch.loadEnded(outcome.chosen, inView))
        // The spaces around a row's text or a score mean nothing in a notification.
        m_notifier.notify(changed->row.trimmed(), changed->tail.trimmed());
    if (tellsMoments()) {
        // The chosen match, when the load found it, and every followed team's: only these
        // matches' details are read.
        std::vector<Feed::WatchedMatch> matches;
        if (outcome.chosen)
            matches.push_back(watched(*outcome.chosen));
        for (const Feed::ShownMatch &match : m_feed.followedMatches())
            matches.push_back(watched(match));
        // Followed while the window is in front too, so that nothing in view is told later.
        const std::vector<Feed::Moment> moments = m_moments.loaded(matches, m_level);
        // Every change of the chosen match is told above, as the details show it.
        const auto toldAbove = [&](const Feed::Moment &moment) {
            return m_level == Feed::NotifyLevel::EveryChange && outcome.chosen
                && moment.key == matches.front().key;
        };
        if (!inView) {
            for (const Feed::Moment &moment : moments) {
                if (!toldAbove(moment))
                    m_notifier.notify(moment.summary, moment.body, moment.key);
            }
        }
    }
    m_loadedOnce = true;
    if (isEnabled())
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
