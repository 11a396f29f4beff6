#pragma once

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
    // The same for the same match from one load to the next: its row text, say.
    QString key;
    // What the load shows of it, read for its score.
    QString text;
};

enum class MomentKind
{
    Change,
    Wicket,
    // A team's total passed a multiple of 50.
    Milestone,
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
// after reset(), nor of a match seen for the first time. A score never goes backwards: a load
// that reads fewer runs or wickets in an innings than seen before, or no result after one (a
// provider's stale cache), is neither told of nor remembered, and the loads after it are
// compared with the most seen, so that no wicket is told of twice. Innings are told apart by
// their team's name: an innings whose team the text does not name is compared with nothing.
// Every load is followed whatever the level, so that a level chosen later never tells of
// something long past.
class Moments
{
public:
    // A load has listed these matches; the moments to tell of, at most one a match, the most
    // telling one (a result, an innings' end, a new innings, a wicket, a milestone).
    std::vector<Moment> loaded(const std::vector<WatchedMatch> &matches, NotifyLevel level);
    // The feed is read from another address: its next load is a first load again.
    void reset();

private:
    // An innings: its team's name in folded case and its place among the team's innings.
    using InningsKey = std::pair<QString, int>;
    struct Most
    {
        int runs = 0;
        std::optional<int> wickets;
        bool closed = false;
    };
    struct Seen
    {
        QString text;
        std::map<InningsKey, Most> innings;
        bool resulted = false;
    };

    static std::optional<Moment> moment(const WatchedMatch &match, Seen &seen, NotifyLevel level);

    // Every match seen since the start or the latest reset, by key: a match that leaves the
    // feed for a load and comes back is compared with what it was.
    std::map<QString, Seen> m_seen;
};

} // namespace Feed
