#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Feed {

// The match the user follows from load to load: the row it was in and, once a row has been
// chosen, that row's text and the feed it came from. A load finds the match by its text
// among its feed's rows first, since feeds reorder their items and two feeds may list one
// match alike, and by its place only when the text is gone.
struct ChosenMatch
{
    qsizetype row = 0;
    // None until a row has been chosen. A load that cannot find it keeps it, so the match is
    // selected again when the feed lists it again.
    std::optional<QString> text;
    // The user chose it in this run, by a click on its row, rather than a load by its place
    // or by a followed team: the user's choice is never overruled.
    bool byUser = false;
    // The feed of the row it was in, as the rows' feeds name it; empty while the rows name
    // none, as with one feed.
    QUrl feed {};

    // The row of rows (not empty) that shows this match after a load: of the rows of its feed
    // that read as its text, the one nearest its place, the earlier of two as near; else its
    // place while rows has it; else the first row. feeds names each row's feed, or is empty
    // when the rows' feeds do not matter.
    qsizetype placeIn(const QStringList &rows, const QList<QUrl> &feeds = {}) const;
    // Follows a load that listed rows (not empty): the match now stands in the row that
    // placeIn() gives, and a row taken in place of a lost text does not replace that text.
    ChosenMatch afterLoad(const QStringList &rows, const QList<QUrl> &feeds = {}) const;
    // The user chose this row of rows; -1: none, which is no choice of the user's.
    static ChosenMatch userChose(
        qsizetype row, const QStringList &rows, const QList<QUrl> &feeds = {});

    bool operator==(const ChosenMatch &) const = default;
};

// A match as the details showed it: its row text, which names it with its feed, and the
// detail tail.
struct ShownMatch
{
    QString row;
    QString tail;
    // Its feed item's own id, else its link; empty where the item has neither.
    QString item = {};
    // The feed that listed it; empty where the rows name no feed.
    QUrl feed {};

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
