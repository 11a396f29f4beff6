#include "feed/moments.h"

#include "feed/scorereading.h"
#include "texts/texts.h"

#include <set>

namespace Feed {

namespace {

constexpr int milestoneRuns = 50;

// An innings as a load reads it, with what the comparison needs.
struct Reading
{
    std::pair<QString, int> key;
    Innings innings;
    // Ended: declared, all out, or followed by the team's next innings.
    bool closed = false;
    // The team and this innings: "India 245/6".
    QString score;
};

// The innings whose team is named, each once, in the order written.
std::vector<Reading> comparable(const ScoreReading &reading)
{
    std::vector<Reading> all;
    std::set<std::pair<QString, int>> keys;
    for (const TeamScore &score : reading.scores) {
        if (!score.team)
            continue;
        const QString team = score.team->toCaseFolded();
        for (std::size_t i = 0; i < score.innings.size(); ++i) {
            const Innings &innings = score.innings[i];
            std::pair<QString, int> key { team, int(i) };
            if (!keys.insert(key).second)
                continue;
            all.push_back(Reading { std::move(key), innings,
                innings.isClosed() || i + 1 < score.innings.size(),
                *score.team + u' ' + innings.text() });
        }
    }
    return all;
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
    std::vector<Moment> moments;
    std::set<QString> keys;
    for (const WatchedMatch &match : matches) {
        if (!keys.insert(match.key).second)
            continue;
        const auto [place, isNew] = m_seen.try_emplace(match.key);
        Seen &seen = place->second;
        // What a match is at first sight is only noted: there is nothing to compare it with.
        const NotifyLevel heard = isNew ? NotifyLevel::Off : level;
        if (std::optional<Moment> found = moment(match, seen, heard))
            moments.push_back(std::move(*found));
    }
    return moments;
}

void Moments::reset()
{
    m_seen.clear();
}

std::optional<Moment> Moments::moment(const WatchedMatch &match, Seen &seen, NotifyLevel level)
{
    const ScoreReading reading = readScore(match.text);
    const std::vector<Reading> innings = comparable(reading);
    // A stale copy of the match: fewer runs or wickets, an innings open again, a result gone.
    for (const Reading &now : innings) {
        const auto most = seen.innings.find(now.key);
        if (most == seen.innings.end())
            continue;
        const Most &before = most->second;
        if (now.innings.runs < before.runs
            || (now.innings.wickets && before.wickets && *now.innings.wickets < *before.wickets)
            || (before.closed && !now.closed))
            return std::nullopt;
    }
    if (seen.resulted && !reading.result)
        return std::nullopt;

    std::optional<Moment> result;
    std::optional<Moment> inningsOver;
    std::optional<Moment> newInnings;
    std::optional<Moment> wicket;
    std::optional<Moment> milestone;
    const QString body = match.text.trimmed();
    const auto note = [&](std::optional<Moment> &slot, MomentKind kind, const QString &summary) {
        if (!slot)
            slot = Moment { match.key, kind, summary, body };
    };
    if (reading.result && !seen.resulted)
        note(result, MomentKind::Result, Texts::resultMoment(reading.result->text));
    for (const Reading &now : innings) {
        const auto most = seen.innings.find(now.key);
        if (most == seen.innings.end()) {
            // Another innings than those seen began, so one of them ended; the first look at a
            // match's scores is no new innings.
            if (!seen.innings.empty())
                note(newInnings, MomentKind::NewInnings, Texts::newInningsMoment(now.score));
            continue;
        }
        const Most &before = most->second;
        if (now.closed && !before.closed)
            note(inningsOver, MomentKind::InningsOver, Texts::inningsOverMoment(now.score));
        if (now.innings.wickets && before.wickets && *now.innings.wickets > *before.wickets)
            note(wicket, MomentKind::Wicket, Texts::wicketMoment(now.score));
        if (now.innings.runs / milestoneRuns > before.runs / milestoneRuns)
            note(milestone, MomentKind::Milestone,
                Texts::milestoneMoment(
                    now.innings.runs / milestoneRuns * milestoneRuns, now.score));
    }
    const bool changed = match.text != seen.text;

    // What is seen now is the most seen.
    seen.text = match.text;
    seen.resulted = seen.resulted || reading.result.has_value();
    for (const Reading &now : innings) {
        Most &most = seen.innings[now.key];
        most.runs = std::max(most.runs, now.innings.runs);
        if (now.innings.wickets)
            most.wickets = std::max(most.wickets.value_or(0), *now.innings.wickets);
        most.closed = most.closed || now.closed;
    }

    switch (level) {
    case NotifyLevel::Off:
        return std::nullopt;
    case NotifyLevel::EveryChange:
        if (!changed)
            return std::nullopt;
        // As the window names the match and shows its details.
        return Moment { match.key, MomentKind::Change, match.key.trimmed(), body };
    case NotifyLevel::WicketsFiftiesResults:
        for (std::optional<Moment> *slot :
            { &result, &inningsOver, &newInnings, &wicket, &milestone }) {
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
