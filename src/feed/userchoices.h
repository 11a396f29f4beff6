#pragma once

#include "feed/feedaddress.h"
#include "feed/moments.h"
#include "feed/tickerchoices.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Feed {

// Why a choice could not be saved for the next start: the reason alone, short enough for one
// line, and the whole message, which names the file.
struct SaveProblem
{
    QString reason;
    QString message;
    bool operator==(const SaveProblem &) const = default;
};

// A window's place as the settings file writes it, "X,Y"; nothing for any other text.
std::optional<QPoint> placeFrom(const QString &text);
QString placeText(QPoint place);

// Saves one key of the user's settings; nothing when saved, else why not.
using ChoiceWriter
    = std::function<std::optional<SaveProblem>(const QString &key, const QString &value)>;

// What the user has chosen, in one place: the feed, the followed teams, what notifications tell
// of, the panel icon, keeping above, being hidden to the panel and where the window was left.
// Views read the choices here and ask for new ones through choose...(), which takes the choice
// into use (each change announced once) and saves it through the writer the program installs.
// The set...() calls take a value in for this run only, as read from the settings or given
// on the command line.
class UserChoices : public QObject
{
    Q_OBJECT

public:
    explicit UserChoices(QObject *parent = nullptr);

    // Where choose...() saves; none: choices last for this run only.
    void setWriter(ChoiceWriter writer) { m_writer = std::move(writer); }

    const FeedAddress &feed() const { return m_feed; }
    const QStringList &followedTeams() const { return m_teams; }
    NotifyLevel notifyLevel() const { return m_notifyLevel; }
    bool showInPanel() const { return m_showInPanel; }
    bool keepAbove() const { return m_keepAbove; }
    bool hidden() const { return m_hidden; }
    const std::optional<QPoint> &place() const { return m_place; }
    TickerPlace tickerPlace() const { return m_tickerPlace; }
    TickerMotion tickerMotion() const { return m_tickerMotion; }

    void setFeed(const FeedAddress &feed);
    void setFollowedTeams(const QStringList &teams);
    void setNotifyLevel(NotifyLevel level);
    void setShowInPanel(bool on);
    void setKeepAbove(bool on);
    void setHidden(bool hidden);
    void setPlace(QPoint place);
    void setTickerPlace(TickerPlace place);
    void setTickerMotion(TickerMotion motion);

    std::optional<SaveProblem> chooseFeed(const QUrl &address);
    std::optional<SaveProblem> chooseFollowedTeams(const QStringList &teams);
    std::optional<SaveProblem> chooseNotifyLevel(NotifyLevel level);
    std::optional<SaveProblem> chooseShowInPanel(bool on);
    std::optional<SaveProblem> chooseKeepAbove(bool on);
    // Saved whenever the window hides to the panel or shows again, so the next start opens as
    // the window was left.
    std::optional<SaveProblem> chooseHidden(bool hidden);
    std::optional<SaveProblem> choosePlace(QPoint place);
    std::optional<SaveProblem> chooseTickerPlace(TickerPlace place);
    std::optional<SaveProblem> chooseTickerMotion(TickerMotion motion);

signals:
    // A new address was taken into use, even the one in use: reading it starts afresh.
    void feedChanged(const Feed::FeedAddress &feed);
    void followedTeamsChanged(const QStringList &teams);
    void notifyLevelChanged(Feed::NotifyLevel level);
    void showInPanelChanged(bool on);
    void keepAboveChanged(bool on);
    void hiddenChanged(bool hidden);
    void tickerPlaceChanged(Feed::TickerPlace place);
    void tickerMotionChanged(Feed::TickerMotion motion);

private:
    std::optional<SaveProblem> save(const QString &key, const QString &value) const;
    std::optional<SaveProblem> saveSwitch(const QString &key, bool on) const;

    ChoiceWriter m_writer;
    FeedAddress m_feed;
    QStringList m_teams;
    NotifyLevel m_notifyLevel = NotifyLevel::Off;
    bool m_showInPanel = true;
    bool m_keepAbove = false;
    bool m_hidden = false;
    std::optional<QPoint> m_place;
    TickerPlace m_tickerPlace = TickerPlace::Off;
    TickerMotion m_tickerMotion = TickerMotion::Scroll;
};

} // namespace Feed
