#pragma once

#include "feed/scorereading.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// Which moments of the watched matches are worth a notification.
namespace Feed {

// How much the user wants to hear of.
enum class NotifyLevel
{
    Off,
    // Any change of the match's text.
    EveryChange,
    // A wicket falls, a team's total passes a multiple of 50, an innings ends, a result is
    // given.
    WicketsFiftiesResults,
    ResultsOnly,
};

// The level as the settings file writes it: "off", "every", "moments", "results".
QString notifyLevelName(NotifyLevel level);
// The level a settings file's value names, in any case; "true" and "false", as the switch
// that came before the levels wrote them, are every change and off. Off for anything else.
NotifyLevel notifyLevelNamed(QStringView name);

// A match a load lists that the user watches.
struct WatchedMatch
{
    // The same for the same match from one load to the next: matchIdentity() of its row and
    // its feed item, say.
    QString key;
    // What the load shows of it, read for its score.
    QString text;
    // The match as the window names it, its row; the key where empty.
    QString title = {};
};

enum class MomentKind
{
    Change,
    Wicket,
    // A team's total passed a multiple of 50.
    Milestone,
    // A batter reached 50, 100, or a later multiple of 50.
    BatterMilestone,
    InningsOver,
    NewInnings,
    Result,
};

// One notification: which match, what happened and the score line.
struct Moment
{
    QString key;
    MomentKind kind = MomentKind::Change;
    QString summary;
    QString body;

    bool operator==(const Moment &) const = default;
};

// Follows the watched matches from load to load and decides what to tell of them. A moment is
// only a moment against something seen: nothing is told of the first load after the start or
// after reset(), nor of a match seen for the first time.
//
// Each team's innings is compared with that team's own innings as last seen, innings by
// innings, and each batter with that batter. A score never goes backwards: an innings that
// reads fewer runs or wickets than seen before, or open again after it ended (a provider's
// stale cache), is neither told of nor remembered, and the loads after it are compared with
// the most seen, so that no wicket is told of twice; the other innings and the result are
// told all the same. A feed that writes only each team's current innings is followed too: a
// team's score that reads lower after its innings ended (closed, or another team batted
// since) is that team's next innings. An innings whose team the text does not name, or whose
// runs and wickets could be read either way, is compared with nothing. Every load is followed
// whatever the level, so that a level chosen later never tells of something long past. A
// match no load has listed for a few loads is forgotten.
class Moments
{
public:
    // A load has listed these matches; the moments to tell of, at most one a match, the most
    // telling one (a result, an innings' end, a new innings, a wicket, a batter's fifty, a
    // team's fifty).
    std::vector<Moment> loaded(const std::vector<WatchedMatch> &matches, NotifyLevel level);
    // The match is shown as it is now: what is told of it later is compared with this.
    void noted(const WatchedMatch &match);
    // The feed is read from another address: its next load is a first load again.
    void reset();
    // How many matches are remembered.
    std::size_t remembered() const { return m_seen.size(); }

private:
    struct InningsSeen
    {
        int runs = 0;
        std::optional<int> wickets;
        bool closed = false;
        // When it was first seen, counted in the match's innings; 0: at the match's first
        // sight, when no order between them is known.
        int began = 0;
    };
    struct Seen
    {
        QString text;
        // Each team's innings by their place, by the team's name as comparableName() writes it.
        std::map<QString, std::vector<InningsSeen>> teams;
        std::map<QString, int> batters;
        bool resulted = false;
        int inningsBegun = 0;
        // The latest load that listed it.
        int listed = 0;
    };

    std::optional<Moment> moment(
        const WatchedMatch &match, Seen &seen, bool isNew, NotifyLevel level);

    // Every match seen lately, by key: a match that leaves the feed for a load or two and
    // comes back is compared with what it was.
    std::map<QString, Seen> m_seen;
    // The order in which the feed writes runs and wickets, as its scores last showed it.
    ScoreOrder m_order = ScoreOrder::Unknown;
    int m_loads = 0;
};

} // namespace Feed
