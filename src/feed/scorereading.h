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

// The order in which a feed writes an innings' runs and wickets: "245/6" or "6/245".
enum class ScoreOrder
{
    Unknown,
    RunsFirst,
    WicketsFirst,
};

// One innings of one team: "245/6", "245-6", "245 for 6", "245/6d", "198 all out", "198", and
// wickets first, "6/245".
struct Innings
{
    int runs = 0;
    // Unknown where the text writes none ("198", "198 all out").
    std::optional<int> wickets;
    bool declared = false;
    bool allOut = false;
    // The team follows on: "(f/o)".
    bool followOn = false;
    std::optional<Overs> overs;
    // Written wickets first, "6/245".
    bool wicketsFirst = false;
    // Written with two numbers that either order reads ("0/8", "8/1"), in a text and a
    // feed that show no order: runs and wickets are a guess, read as runs first.
    bool orderUnknown = false;

    // Ended for sure: declared, all out or ten down.
    bool isClosed() const { return declared || allOut || wickets == 10; }
    // As the program writes it again, in the order the feed writes it: "245/6", "6/245",
    // "245/6d", "198 all out", "198".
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

// A batter at the crease, as a scorecard writes one: "Khalid 48 (40)", "Khalid 48* (40)",
// "Khalid 102 (88b 9x4 2x6)".
struct BatterScore
{
    QString name;
    int runs = 0;
    std::optional<int> balls;
    bool notOut = false;

    // "Khalid 48* (40)".
    QString text() const;
    bool operator==(const BatterScore &) const = default;
};

struct ScoreReading
{
    // In the order the text writes them.
    std::vector<TeamScore> scores;
    std::vector<BatterScore> batters;
    std::optional<Result> result;
    // The runs the side batting last needs: "Target 246".
    std::optional<int> target;
    // The order that the text's scores show for sure, when they all show the same one.
    ScoreOrder order = ScoreOrder::Unknown;

    bool operator==(const ScoreReading &) const = default;
};

// Reads a match's text (its row, its details, or both). A number counts as a score only where
// nothing else could be meant: dates, times, ranks, match numbers, years, "50 overs" and "T20"
// read as nothing, and so does a bare number that nothing marks as a score. Two numbers that
// either order reads are read in the order that the text's other scores show, else in
// feedOrder (what the feed's other texts showed), else left as orderUnknown. The time it takes
// grows with the text's length and no faster.
ScoreReading readScore(const QString &text, ScoreOrder feedOrder = ScoreOrder::Unknown);

} // namespace Feed
