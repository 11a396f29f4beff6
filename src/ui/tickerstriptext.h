#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Feed {
class FeedModel;
}

namespace Ui {

// One piece of the ticker strip: a match, or the progress line when there is none to show.
struct TickerEntry
{
    // The feed's row of the match; -1 for the progress line.
    qsizetype row = -1;
    // The match's row as the feed writes it, which names the match from load to load.
    QString name;
    QString text;
    // The chosen match and the followed teams' matches stand out.
    bool standsOut = false;

    bool operator==(const TickerEntry &) const = default;
};

// A match's score in one line: every team's innings as the score reader reads them in the
// match's details, then the result; the details' first line where it reads no score.
QString tickerScoreLine(const QString &details);

// What the strip shows of the feed now: the chosen match, then the followed teams' matches,
// then the others, each in the feed's order, as its row and its score line. With no match
// listed (a failing feed, an empty one, none read yet) the progress line alone.
std::vector<TickerEntry> tickerEntries(const Feed::FeedModel &feed);

// The entries as one text, in their order, as a screen reader reads the strip.
QString tickerSpokenText(const std::vector<TickerEntry> &entries);

} // namespace Ui
