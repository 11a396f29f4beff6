#include "feed/chosenmatch.h"

#include <cstdlib>

namespace Feed {

namespace {

// Rows may read alike (two fixtures between the same sides, items without a title), so the
// text alone does not tell the match: its row while that still reads the same, else the
// nearest row that does.
std::optional<qsizetype> rowOfText(const QStringList &rows, const QList<QUrl> &feeds,
    const QString &text, const QUrl &feed, qsizetype near)
{
    const bool byFeed = !feeds.isEmpty();
    std::optional<qsizetype> nearest;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (rows.at(row) != text || (byFeed && feeds.at(row) != feed))
            continue;
        if (!nearest || std::abs(row - near) < std::abs(*nearest - near))
            nearest = row;
    }
    return nearest;
}

} // namespace

qsizetype ChosenMatch::placeIn(const QStringList &rows, const QList<QUrl> &feeds) const
{
    if (text) {
        if (const std::optional<qsizetype> found = rowOfText(rows, feeds, *text, feed, row))
            return *found;
    }
    return row >= 0 && row < rows.size() ? row : 0;
}

ChosenMatch ChosenMatch::afterLoad(const QStringList &rows, const QList<QUrl> &feeds) const
{
    const qsizetype placed = placeIn(rows, feeds);
    const QUrl placedFeed = feeds.isEmpty() ? QUrl() : feeds.at(placed);
    const bool textLost = text && (rows.at(placed) != *text || placedFeed != feed);
    if (textLost)
        return { placed, text, byUser, feed };
    return { placed, rows.at(placed), byUser, placedFeed };
}

ChosenMatch ChosenMatch::userChose(qsizetype row, const QStringList &rows, const QList<QUrl> &feeds)
{
    if (row < 0 || row >= rows.size())
        return { row, std::nullopt };
    return { row, rows.at(row), true, feeds.isEmpty() ? QUrl() : feeds.at(row) };
}

} // namespace Feed
