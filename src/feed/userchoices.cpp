#include "feed/userchoices.h"

#include "feed/followedteams.h"

namespace Feed {

std::optional<QPoint> placeFrom(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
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
    return QStringLiteral("%1,%2").arg(place.x()).arg(place.y());
}

UserChoices::UserChoices(QObject *parent)
    : QObject(parent)
{ }

void UserChoices::setFeed(const FeedAddress &feed)
{
    m_feed = feed;
    emit feedChanged(m_feed);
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
    setFeed(FeedAddress(address));
    // Written encoded, as the program reads it back: the address the server is asked for.
    return save(QStringLiteral("feed"), QString::fromUtf8(address.toEncoded()));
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
    if (!m_writer)
        return std::nullopt;
    return m_writer(key, value);
}

std::optional<SaveProblem> UserChoices::saveSwitch(const QString &key, bool on) const
{
    return save(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace Feed
