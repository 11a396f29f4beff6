#pragma once

#include <QString>

#include <optional>
#include <vector>

// What a match's text says of its score, read only where it says it for sure.
namespace Feed {

// Overs bowled in an innings, as "67.2" writes them: 67 overs and 2 balls.
struct Overs
{
    int completed = 0;
    int balls = 0;

    QString text() const;
    bool operator==(const Overs &) const = default;
};

// One innings of one team: "245/6", "245/6d", "198 all out", "198".
struct Innings
{
    int runs = 0;
    // Unknown where the text writes none ("198", "198 all out").
    std::optional<int> wickets;
    bool declared = false;
    bool allOut = false;
    std::optional<Overs> overs;

    // Ended for sure: declared, all out or ten down.
    bool isClosed() const { return declared || allOut || wickets == 10; }
    // As the program writes it again: "245/6", "245/6d", "198 all out", "198".
    QString text() const;
    bool operator==(const Innings &) const = default;
};

// A team's innings as one score writes them, "312 & 45/2", with the team named before it.
struct TeamScore
{
    // Unknown where no team's name stands before the score.
    std::optional<QString> team;
    // In the order written, the first innings first.
    std::vector<Innings> innings;

    // "India 312 & 45/2"; without a team, the innings alone.
    QString text() const;
    bool operator==(const TeamScore &) const = default;
};

enum class ResultKind
{
    Won,
    Drawn,
    Tied,
    NoResult,
    Abandoned,
};

struct Result
{
    ResultKind kind = ResultKind::Won;
    // The words that give it, as written: "India won by 6 wickets", "Match drawn".
    QString text;

    bool operator==(const Result &) const = default;
};

struct ScoreReading
{
    // In the order the text writes them.
    std::vector<TeamScore> scores;
    std::optional<Result> result;

    bool operator==(const ScoreReading &) const = default;
};

// Reads a match's text (its row, its details, or both). A number counts as a score only where
// nothing else could be meant: dates, times, ranks, match numbers, years, "50 overs" and "T20"
// read as nothing, and so does a bare number that nothing marks as a score.
ScoreReading readScore(const QString &text);

} // namespace Feed
