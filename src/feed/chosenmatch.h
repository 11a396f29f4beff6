#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Feed {

// The match the user follows from load to load: the row it was in and, once a row has been
// chosen, that row's text. A load finds the match by its text first, since feeds reorder
// their items, and by its place only when the text is gone.
struct ChosenMatch
{
    qsizetype row = 0;
    // None until a row has been chosen. A load that cannot find it keeps it, so the match is
    // selected again when the feed lists it again.
    std::optional<QString> text;
    // The user chose it in this run, by a click on its row, rather than a load by its place
    // or by a followed team: the user's choice is never overruled.
    bool byUser = false;

    // The row of rows (not empty) that shows this match after a load: of the rows that read
    // as its text, the one nearest its place, the earlier of two as near; else its place while
    // rows has it; else the first row.
    qsizetype placeIn(const QStringList &rows) const;
    // Follows a load that listed rows (not empty): the match now stands in the row that
    // placeIn() gives, and a row taken in place of a lost text does not replace that text.
    ChosenMatch afterLoad(const QStringList &rows) const;
    // The user chose this row of rows; -1: none, which is no choice of the user's.
    static ChosenMatch userChose(qsizetype row, const QStringList &rows);

    bool operator==(const ChosenMatch &) const = default;
};

// A match as the details showed it: its row text, which names it, and the detail tail.
struct ShownMatch
{
    QString row;
    QString tail;
    // Its feed item's own id, else its link; empty where the item has neither.
    QString item = {};

    bool operator==(const ShownMatch &) const = default;
};

// What one load showed, for whoever follows the loads.
struct LoadOutcome
{
    // The chosen match as the load listed and showed it; none when the load failed, listed no
    // match, or could not find the chosen match and fell back to another row.
    std::optional<ShownMatch> chosen;
    // The load fetched and read a feed; false when it failed (the progress line says why).
    bool listed = false;
};

} // namespace Feed
