#pragma once

#include "feed/feedaddress.h"
#include "feed/moments.h"
#include "feed/tickerchoices.h"

#include <QList>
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
    // Every feed read, in the order the list shows them; the first is feed().
    const QList<QUrl> &feeds() const { return m_feeds; }
    // How often the feeds are read, in seconds: one of Texts::refreshChoices.
    int refreshSeconds() const { return m_refreshSeconds; }
    const QStringList &followedTeams() const { return m_teams; }
    NotifyLevel notifyLevel() const { return m_notifyLevel; }
    bool showInPanel() const { return m_showInPanel; }
    bool keepAbove() const { return m_keepAbove; }
    bool hidden() const { return m_hidden; }
    const std::optional<QPoint> &place() const { return m_place; }
    TickerPlace tickerPlace() const { return m_tickerPlace; }
    TickerMotion tickerMotion() const { return m_tickerMotion; }

    void setFeed(const FeedAddress &feed);
    // Several feeds, in order; none: whyNone says why.
    void setFeeds(const QList<QUrl> &feeds, const QString &whyNone = {});
    // Feeds given for this run only (on the command line): feeds added later are not saved.
    void setFeedsForThisRun(bool thisRunOnly) { m_feedsForThisRun = thisRunOnly; }
    void setRefreshSeconds(int seconds);
    void setFollowedTeams(const QStringList &teams);
    void setNotifyLevel(NotifyLevel level);
    void setShowInPanel(bool on);
    void setKeepAbove(bool on);
    void setHidden(bool hidden);
    void setPlace(QPoint place);
    void setTickerPlace(TickerPlace place);
    void setTickerMotion(TickerMotion motion);

    std::optional<SaveProblem> chooseFeed(const QUrl &address);
    std::optional<SaveProblem> chooseFeeds(const QList<QUrl> &feeds);
    // A feed dropped or handed over by a later start: added at the end of the list and read at
    // once, saved unless the feeds are this run's only. False when it is listed already.
    bool addFeed(const QUrl &address, std::optional<SaveProblem> *problem = nullptr);
    std::optional<SaveProblem> chooseRefreshSeconds(int seconds);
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
    // The list of feeds changed (by the Feeds dialog, a dropped link, a later start): the feeds
    // read already go on as they were, new ones are read at once.
    void feedsChanged(const QList<QUrl> &feeds, const QString &whyNone);
    void refreshSecondsChanged(int seconds);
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
    std::optional<SaveProblem> saveFeeds() const;

    FeedAddress m_feed;
    QList<QUrl> m_feeds;
    bool m_feedsForThisRun = false;
    int m_refreshSeconds = 30;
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
