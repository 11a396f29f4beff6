#include "feed/chosenmatch.h"

#include <cstdlib>

namespace Feed {

namespace {

// Rows may read alike (two fixtures between the same sides, items without a title), so the
// text alone does not tell the match: its row while that still reads the same, else the
// nearest row that does.
std::optional<qsizetype> rowOfText(const QStringList &rows, const QString &text, qsizetype near)
{
    std::optional<qsizetype> nearest;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (rows.at(row) != text)
            continue;
        if (!nearest || std::abs(row - near) < std::abs(*nearest - near))
            nearest = row;
    }
    return nearest;
}

} // namespace

qsizetype ChosenMatch::placeIn(const QStringList &rows) const
{
    if (text) {
        if (const std::optional<qsizetype> found = rowOfText(rows, *text, row))
            return *found;
    }
    return row >= 0 && row < rows.size() ? row : 0;
}

ChosenMatch ChosenMatch::afterLoad(const QStringList &rows) const
{
    const qsizetype placed = placeIn(rows);
    const bool textLost = text && rows.at(placed) != *text;
    return { placed, textLost ? text : std::optional<QString>(rows.at(placed)), byUser };
}

ChosenMatch ChosenMatch::userChose(qsizetype row, const QStringList &rows)
{
    if (row < 0 || row >= rows.size())
        return { row, std::nullopt };
    return { row, rows.at(row), true };
}

} // namespace Feed
