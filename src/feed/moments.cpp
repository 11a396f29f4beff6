#include "feed/moments.h"

#include "feed/matchsides.h"
#include "texts/texts.h"

#include <algorithm>
#include <set>

namespace Feed {

namespace {

constexpr int milestoneRuns = 50;
// Loads a match may go unlisted and still be compared with what it was when it comes back.
constexpr int forgetAfterLoads = 3;

// A team's innings as a load reads it.
struct Reading
{
    QString team;
    // Its place among the team's innings; none where the text writes only the team's current
    // innings, which is placed against what was seen.
    std::optional<std::size_t> place;
    Innings innings;
    // Ended: declared, all out, ten down, or followed by the team's next innings.
    bool closed = false;
    // The team and this innings: "India 245/6".
    QString score;
};

// The innings whose team is named, each team's first score only, in the order written. A
// team whose score could be read either way is left out.
std::vector<Reading> comparable(const ScoreReading &reading)
{
    std::vector<Reading> all;
    std::set<QString> teams;
    for (const TeamScore &score : reading.scores) {
        if (!score.team)
            continue;
        const QString team = comparableName(*score.team);
        if (!teams.insert(team).second)
            continue;
        if (std::any_of(score.innings.begin(), score.innings.end(),
                [](const Innings &innings) { return innings.orderUnknown; }))
            continue;
        const bool whole = score.innings.size() > 1;
        for (std::size_t i = 0; i < score.innings.size(); ++i) {
            const Innings &innings = score.innings[i];
            all.push_back(Reading { team, whole ? std::optional(i) : std::nullopt, innings,
                innings.isClosed() || i + 1 < score.innings.size(),
                *score.team + u' ' + innings.text() });
        }
    }
    return all;
}

bool isFewer(const Innings &now, int runs, const std::optional<int> &wickets)
{
    return now.runs < runs || (now.wickets && wickets && *now.wickets < *wickets);
}

const QString offName = QStringLiteral("off");
const QString everyName = QStringLiteral("every");
const QString momentsName = QStringLiteral("moments");
const QString resultsName = QStringLiteral("results");

} // namespace

QString notifyLevelName(NotifyLevel level)
{
    switch (level) {
    case NotifyLevel::Off:
        break;
    case NotifyLevel::EveryChange:
        return everyName;
    case NotifyLevel::WicketsFiftiesResults:
        return momentsName;
    case NotifyLevel::ResultsOnly:
        return resultsName;
    }
    return offName;
}

NotifyLevel notifyLevelNamed(QStringView name)
{
    const auto is
        = [name](QStringView value) { return name.compare(value, Qt::CaseInsensitive) == 0; };
    if (is(everyName) || is(u"true"))
        return NotifyLevel::EveryChange;
    if (is(momentsName))
        return NotifyLevel::WicketsFiftiesResults;
    if (is(resultsName))
        return NotifyLevel::ResultsOnly;
    return NotifyLevel::Off;
}

std::vector<Moment> Moments::loaded(const std::vector<WatchedMatch> &matches, NotifyLevel level)
{
    ++m_loads;
    std::vector<Moment> moments;
    std::set<QString> keys;
    for (const WatchedMatch &match : matches) {
        if (!keys.insert(match.key).second)
            continue;
        const auto [place, isNew] = m_seen.try_emplace(match.key);
        place->second.listed = m_loads;
        if (std::optional<Moment> found = moment(match, place->second, isNew, level))
            moments.push_back(std::move(*found));
    }
    std::erase_if(m_seen,
        [this](const auto &seen) { return m_loads - seen.second.listed > forgetAfterLoads; });
    return moments;
}

void Moments::noted(const WatchedMatch &match)
{
    const auto [place, isNew] = m_seen.try_emplace(match.key);
    place->second.listed = m_loads;
    moment(match, place->second, isNew, NotifyLevel::Off);
}

void Moments::reset()
{
    m_seen.clear();
    m_order = ScoreOrder::Unknown;
}

std::optional<Moment> Moments::moment(
    const WatchedMatch &match, Seen &seen, bool isNew, NotifyLevel level)
{
    ScoreReading reading = readScore(match.text, m_order);
    if (reading.order != ScoreOrder::Unknown)
        m_order = reading.order;

    std::optional<Moment> result;
    std::optional<Moment> inningsOver;
    std::optional<Moment> newInnings;
    std::optional<Moment> wicket;
    std::optional<Moment> batterMilestone;
    std::optional<Moment> milestone;
    const QString body = match.text.trimmed();
    const auto note = [&](std::optional<Moment> &slot, MomentKind kind, const QString &summary) {
        if (!slot && !isNew)
            slot = Moment { match.key, kind, summary, body };
    };
    if (reading.result && !seen.resulted)
        note(result, MomentKind::Result, Texts::resultMoment(reading.result->text));

    // Whether any innings read fewer than seen, or the result went: a stale copy, in part.
    bool stale = seen.resulted && !reading.result;
    const bool hadInnings = !seen.teams.empty();
    const std::vector<Reading> read = comparable(reading);
    for (const Reading &now : read) {
        std::vector<InningsSeen> &innings = seen.teams[now.team];
        std::size_t place = now.place.value_or(innings.empty() ? 0 : innings.size() - 1);
        if (!now.place && !innings.empty()) {
            const InningsSeen &latest = innings.back();
            const bool otherBattedSince
                = std::any_of(seen.teams.begin(), seen.teams.end(), [&](const auto &team) {
                      return team.first != now.team && !team.second.empty()
                          && team.second.back().began > latest.began;
                  });
            // While another team bats, as this load reads, this team starts no innings: its
            // lower score is a stale copy.
            const bool otherBatsNow = std::any_of(read.begin(), read.end(),
                [&](const Reading &other) { return other.team != now.team && !other.closed; });
            if (isFewer(now.innings, latest.runs, latest.wickets)
                && (latest.closed || otherBattedSince) && !otherBatsNow)
                place = innings.size();
        }
        if (place < innings.size()) {
            InningsSeen &before = innings[place];
            if (isFewer(now.innings, before.runs, before.wickets)
                || (before.closed && !now.closed)) {
                stale = true;
                continue;
            }
            if (now.closed && !before.closed)
                note(inningsOver, MomentKind::InningsOver, Texts::inningsOverMoment(now.score));
            if (now.innings.wickets && before.wickets && *now.innings.wickets > *before.wickets)
                note(wicket, MomentKind::Wicket, Texts::wicketMoment(now.score));
            if (now.innings.runs / milestoneRuns > before.runs / milestoneRuns)
                note(milestone, MomentKind::Milestone,
                    Texts::milestoneMoment(
                        now.innings.runs / milestoneRuns * milestoneRuns, now.score));
            before.runs = now.innings.runs;
            if (now.innings.wickets)
                before.wickets = now.innings.wickets;
            before.closed = before.closed || now.closed;
            continue;
        }
        // Another innings than those seen began, so one of them ended; the first look at a
        // match's scores is no new innings.
        if (hadInnings)
            note(newInnings, MomentKind::NewInnings, Texts::newInningsMoment(now.score));
        innings.resize(place + 1);
        innings[place] = InningsSeen { now.innings.runs, now.innings.wickets, now.closed,
            isNew || !hadInnings ? 0 : ++seen.inningsBegun };
    }
    std::set<QString> batters;
    for (const BatterScore &batter : reading.batters) {
        const QString name = comparableName(batter.name);
        if (!batters.insert(name).second)
            continue;
        const auto [before, first] = seen.batters.try_emplace(name, batter.runs);
        if (first)
            continue;
        if (batter.runs < before->second) {
            stale = true;
            continue;
        }
        if (batter.runs / milestoneRuns > before->second / milestoneRuns)
            note(batterMilestone, MomentKind::BatterMilestone,
                Texts::batterMilestoneMoment(
                    batter.runs / milestoneRuns * milestoneRuns, batter.text()));
        before->second = batter.runs;
    }
    seen.resulted = seen.resulted || reading.result.has_value();
    // A stale copy is no change: what was seen before is what the next load is compared with.
    const bool changed = !stale && match.text != seen.text;
    if (!stale)
        seen.text = match.text;

    switch (level) {
    case NotifyLevel::Off:
        return std::nullopt;
    case NotifyLevel::EveryChange:
        if (!changed || isNew)
            return std::nullopt;
        // As the window names the match and shows its details.
        return Moment { match.key, MomentKind::Change,
            (match.title.isEmpty() ? match.key : match.title).trimmed(), body };
    case NotifyLevel::WicketsFiftiesResults:
        for (std::optional<Moment> *slot :
            { &result, &inningsOver, &newInnings, &wicket, &batterMilestone, &milestone }) {
            if (*slot)
                return std::move(**slot);
        }
        return std::nullopt;
    case NotifyLevel::ResultsOnly:
        return result;
    }
    return std::nullopt;
}

} // namespace Feed
