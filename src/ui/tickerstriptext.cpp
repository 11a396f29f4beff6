/*
 * Builds the ticker strip's text from the feed. A match's score line comes from the score reader's
 * reading of its details. The entries come in a fixed order: the chosen match, then the followed
 * teams' matches, then the rest. The same entries give the one text a screen reader reads.
 */
#include "ui/tickerstriptext.h"

#include "feed/feedmodel.h"
#include "feed/followedteams.h"
#include "feed/scorereading.h"

#include <algorithm>

namespace Ui {

namespace {

// Returns the first line that is not blank, trimmed; empty when every line is blank.
QString firstLine(const QString &text)
{
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (const QStringView trimmed = line.trimmed(); !trimmed.isEmpty())
            return trimmed.toString();
    }
    return {};
}

QString teamScoreLine(const Feed::TeamScore &score)
{
    QString line = score.text();
    // Only the last innings' overs are shown, and only when the reader found them.
    if (!score.innings.empty() && score.innings.back().overs)
        line += QStringLiteral(" (%1 ov)").arg(score.innings.back().overs->text());
    return line;
}

} // namespace

QString tickerScoreLine(const QString &details)
{
    const Feed::ScoreReading reading = Feed::readScore(details);
    QStringList parts;
    for (const Feed::TeamScore &score : reading.scores)
        parts.append(teamScoreLine(score));
    QString line = parts.join(QStringLiteral(", "));
    // The dash joins the result to the scores only when there are scores before it.
    if (reading.result)
        line += (line.isEmpty() ? QString() : QStringLiteral(" \u2013 ")) + reading.result->text;
    return line.isEmpty() ? firstLine(details) : line;
}

std::vector<TickerEntry> tickerEntries(const Feed::FeedModel &feed)
{
    const QStringList &rows = feed.rows();
    // A feed with nothing listed gives the progress line as the single entry, with row -1, or no
    // entry when that text is blank.
    if (!feed.hasListed() || rows.isEmpty()) {
        if (const QString progress = feed.progressText().simplified(); !progress.isEmpty())
            return { TickerEntry { -1, QString(), progress, false } };
        return {};
    }
    const qsizetype chosen = feed.chosenMatch().row;
    const std::vector<qsizetype> followed = Feed::followedRows(rows, feed.followedTeams());
    const auto isFollowed = [&followed](qsizetype row) {
        return std::find(followed.begin(), followed.end(), row) != followed.end();
    };
    const auto entryOf = [&](qsizetype row) {
        const QString name = rows.at(row).simplified();
        const std::optional<Feed::ShownMatch> match = feed.matchAt(row);
        // A row with no shown match gets its name alone.
        QString score = match ? tickerScoreLine(match->tail).simplified() : QString();
        // A row that already says all its details say needs them once.
        if (score == name)
            score.clear();
        // name keeps the row exactly as the feed writes it, while the text uses the simplified
        // one.
        return TickerEntry { row, rows.at(row),
            score.isEmpty() ? name : name + QStringLiteral(": ") + score,
            row == chosen || isFollowed(row) };
    };

    std::vector<TickerEntry> entries;
    entries.reserve(static_cast<std::size_t>(rows.size()));
    // With rows 0 to 3, chosen 2 and followed {1, 2}, the order is 2, 1, 0, 3.
    if (chosen >= 0 && chosen < rows.size())
        entries.push_back(entryOf(chosen));
    for (const qsizetype row : followed) {
        // The chosen match is already first, so it is skipped here.
        if (row != chosen)
            entries.push_back(entryOf(row));
    }
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (row != chosen && !isFollowed(row))
            entries.push_back(entryOf(row));
    }
    return entries;
}

QString tickerSpokenText(const std::vector<TickerEntry> &entries)
{
    QStringList texts;
    for (const TickerEntry &entry : entries)
        texts.append(entry.text);
    // No entries give an empty text.
    return texts.join(QStringLiteral("; "));
}

} // namespace Ui
