/*
 * Holds every user choice in one object. set...() takes a value in for this run, and choose...()
 * calls the matching set...() and then writes the value as text under one settings key through the
 * installed writer. Most setters emit their signal only when the value really changes; setFeed and
 * setFeeds emit every time, and setPlace never emits. The feed address and the feed list are kept
 * in step: setFeed() makes the list that one address (or empty), and setFeeds() makes feed() the
 * list's first entry.
 */
#include "feed/userchoices.h"

#include "feed/feedlist.h"
#include "feed/followedteams.h"
#include "texts/texts.h"

namespace Feed {

// Splitting on the comma and trimming each part, "12, 34" gives QPoint(12, 34); "12" or "1,2,3"
// fail the two-part check and give nothing.
std::optional<QPoint> placeFrom(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    // toInt reports failure only through these flags: for "a,5" it returns 0, but xOk stays false,
    // so no point at 0 is made.
    bool xOk = false;
    bool yOk = false;
    const int x = parts.at(0).trimmed().toInt(&xOk);
    const int y = parts.at(1).trimmed().toInt(&yOk);
    if (!xOk || !yOk)
        return std::nullopt;
    return QPoint(x, y);
}

QString placeText(QPoint place)
{
    // Written without spaces: QPoint(-20, 140) becomes "-20,140", which placeFrom() reads back as
    // the same point.
    return QStringLiteral("%1,%2").arg(place.x()).arg(place.y());
}

UserChoices::UserChoices(QObject *parent)
    : QObject(parent)
{ }

void UserChoices::setFeed(const FeedAddress &feed)
{
    m_feed = feed;
    // An empty url gives an empty list, so this path never puts an empty address into feeds().
    m_feeds = feed.url.isEmpty() ? QList<QUrl>() : QList<QUrl> { feed.url };
    emit feedChanged(m_feed);
}

void UserChoices::setFeeds(const QList<QUrl> &feeds, const QString &whyNone)
{
    m_feeds.clear();
    // Duplicates are dropped and each address keeps its first position: {a, b, a} becomes {a, b}.
    for (const QUrl &feed : feeds) {
        if (!m_feeds.contains(feed))
            m_feeds.append(feed);
    }
    // With nothing left, feed() is built from an empty address and whyNone; otherwise it is the
    // first listed feed.
    m_feed = m_feeds.isEmpty() ? FeedAddress({}, whyNone) : FeedAddress(m_feeds.constFirst());
    emit feedsChanged(m_feeds, whyNone);
}

void UserChoices::setRefreshSeconds(int seconds)
{
    // std::exchange stores the new value and returns the old one, so the signal fires only for a
    // real change; the setters below use the same pattern.
    if (std::exchange(m_refreshSeconds, seconds) != seconds)
        emit refreshSecondsChanged(seconds);
}

void UserChoices::setFollowedTeams(const QStringList &teams)
{
    if (std::exchange(m_teams, teams) != teams)
        emit followedTeamsChanged(m_teams);
}

void UserChoices::setNotifyLevel(NotifyLevel level)
{
    if (std::exchange(m_notifyLevel, level) != level)
        emit notifyLevelChanged(level);
}

void UserChoices::setShowInPanel(bool on)
{
    if (std::exchange(m_showInPanel, on) != on)
        emit showInPanelChanged(on);
}

void UserChoices::setKeepAbove(bool on)
{
    if (std::exchange(m_keepAbove, on) != on)
        emit keepAboveChanged(on);
}

void UserChoices::setHidden(bool hidden)
{
    if (std::exchange(m_hidden, hidden) != hidden)
        emit hiddenChanged(hidden);
}

void UserChoices::setPlace(QPoint place)
{
    // Only stored, with no signal; after this call place() holds a value even if none was read
    // from the settings.
    m_place = place;
}

void UserChoices::setTickerPlace(TickerPlace place)
{
    if (std::exchange(m_tickerPlace, place) != place)
        emit tickerPlaceChanged(place);
}

void UserChoices::setTickerMotion(TickerMotion motion)
{
    if (std::exchange(m_tickerMotion, motion) != motion)
        emit tickerMotionChanged(motion);
}

std::optional<SaveProblem> UserChoices::chooseFeed(const QUrl &address)
{
    // Counted before setFeed(), which replaces the list with this single address.
    const bool listed = m_feeds.size() > 1;
    setFeed(FeedAddress(address));
    // A list of several saved before is a list of this one now.
    if (listed)
        return saveFeeds();
    // Written encoded, as the program reads it back: the address the server is asked for.
    return save(QStringLiteral("feed"), QString::fromUtf8(address.toEncoded()));
}

std::optional<SaveProblem> UserChoices::chooseFeeds(const QList<QUrl> &feeds)
{
    // If the chosen list is empty, Texts::noFeedText becomes the reason carried by feed().
    setFeeds(feeds, Texts::noFeedText);
    // Chosen in the dialog: saved, even in a run whose feeds the command line gave.
    return saveFeeds();
}

bool UserChoices::addFeed(const QUrl &address, std::optional<SaveProblem> *problem)
{
    // Already listed: nothing changes, no signal is emitted, nothing is saved and *problem is left
    // untouched.
    if (m_feeds.contains(address))
        return false;
    setFeeds(m_feeds + QList<QUrl> { address });
    // With feeds given for this run only, the addition stays in memory and *problem is left as it
    // was.
    if (!m_feedsForThisRun) {
        const std::optional<SaveProblem> notSaved = saveFeeds();
        if (problem)
            *problem = notSaved;
    }
    return true;
}

std::optional<SaveProblem> UserChoices::saveFeeds() const
{
    // The list under a key of its own; "feed" keeps the first, which earlier versions read.
    const FeedListSetting setting = feedListSetting(m_feeds);
    // A problem with "feeds" returns at once, so "feed" is not written either.
    if (auto problem = save(QStringLiteral("feeds"), setting.feeds))
        return problem;
    return save(QStringLiteral("feed"), setting.feed);
}

std::optional<SaveProblem> UserChoices::chooseRefreshSeconds(int seconds)
{
    setRefreshSeconds(seconds);
    // Saved as the plain number, e.g. 30 as "30".
    return save(QStringLiteral("interval"), QString::number(seconds));
}

std::optional<SaveProblem> UserChoices::chooseFollowedTeams(const QStringList &teams)
{
    setFollowedTeams(teams);
    return save(QStringLiteral("teams"), followedTeamsText(teams));
}

std::optional<SaveProblem> UserChoices::chooseNotifyLevel(NotifyLevel level)
{
    setNotifyLevel(level);
    return save(QStringLiteral("notify"), notifyLevelName(level));
}

std::optional<SaveProblem> UserChoices::chooseShowInPanel(bool on)
{
    setShowInPanel(on);
    return saveSwitch(QStringLiteral("panel"), on);
}

std::optional<SaveProblem> UserChoices::chooseKeepAbove(bool on)
{
    setKeepAbove(on);
    return saveSwitch(QStringLiteral("above"), on);
}

std::optional<SaveProblem> UserChoices::chooseHidden(bool hidden)
{
    setHidden(hidden);
    return saveSwitch(QStringLiteral("hidden"), hidden);
}

std::optional<SaveProblem> UserChoices::choosePlace(QPoint place)
{
    setPlace(place);
    return save(QStringLiteral("position"), placeText(place));
}

std::optional<SaveProblem> UserChoices::chooseTickerPlace(TickerPlace place)
{
    setTickerPlace(place);
    return save(QStringLiteral("ticker"), tickerPlaceText(place));
}

std::optional<SaveProblem> UserChoices::chooseTickerMotion(TickerMotion motion)
{
    setTickerMotion(motion);
    return save(QStringLiteral("tickermotion"), tickerMotionText(motion));
}

std::optional<SaveProblem> UserChoices::save(const QString &key, const QString &value) const
{
    // With no writer installed, every choose...() still takes the value into use and reports no
    // problem.
    if (!m_writer)
        return std::nullopt;
    return m_writer(key, value);
}

std::optional<SaveProblem> UserChoices::saveSwitch(const QString &key, bool on) const
{
    // Switches are stored as the words "true" and "false".
    return save(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace Feed
