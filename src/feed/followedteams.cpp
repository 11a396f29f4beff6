#include "feed/followedteams.h"

#include "feed/matchsides.h"

#include <QRegularExpression>

#include <algorithm>

namespace Feed {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// The followed teams as rows are compared with them.
QStringList comparableNames(const QStringList &teams)
{
    QStringList names;
    names.reserve(teams.size());
    for (const QString &team : teams)
        names.append(comparableName(team));
    return names;
}

// A row as the followed teams are looked for in it: its two sides, or where it names none,
// its words.
class ComparableRow
{
public:
    explicit ComparableRow(QStringView row)
    {
        if (const std::optional<std::array<QString, 2>> sides = sidesOf(row))
            m_sides = { comparableName(sides->at(0)), comparableName(sides->at(1)) };
        else
            m_words = comparableName(row);
    }

    // The team is one of the sides, whole; or, where the row names no sides, whole words of it.
    bool names(const QString &team) const
    {
        if (team.isEmpty())
            return false;
        if (m_sides)
            return m_sides->at(0) == team || m_sides->at(1) == team;
        for (qsizetype at = m_words.indexOf(team); at >= 0; at = m_words.indexOf(team, at + 1)) {
            const qsizetype end = at + team.size();
            if ((at == 0 || !isWordCharacter(m_words.at(at - 1)))
                && (end == m_words.size() || !isWordCharacter(m_words.at(end))))
                return true;
        }
        return false;
    }

private:
    std::optional<std::array<QString, 2>> m_sides;
    QString m_words;
};

} // namespace

QStringList followedTeams(const QString &field)
{
    static const QRegularExpression separator(QStringLiteral("[,;]"));
    QStringList teams;
    for (const QString &team : field.split(separator)) {
        if (const QString trimmed = team.simplified(); !trimmed.isEmpty())
            teams.append(trimmed);
    }
    return teams;
}

QString followedTeamsText(const QStringList &teams)
{
    return teams.join(QStringLiteral(", "));
}

bool namesTeam(QStringView row, const QString &team)
{
    return ComparableRow(row).names(comparableName(team));
}

std::optional<qsizetype> firstFollowedRow(const QStringList &rows, const QStringList &teams)
{
    if (teams.isEmpty())
        return std::nullopt;
    const QStringList names = comparableNames(teams);
    std::vector<ComparableRow> read;
    read.reserve(std::size_t(rows.size()));
    for (const QString &row : rows)
        read.emplace_back(row);
    for (const QString &team : names) {
        for (qsizetype row = 0; row < rows.size(); ++row) {
            if (read[std::size_t(row)].names(team))
                return row;
        }
    }
    return std::nullopt;
}

std::vector<qsizetype> followedRows(const QStringList &rows, const QStringList &teams)
{
    std::vector<qsizetype> followed;
    if (teams.isEmpty())
        return followed;
    const QStringList names = comparableNames(teams);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const ComparableRow read(rows.at(row));
        if (std::any_of(
                names.begin(), names.end(), [&](const QString &team) { return read.names(team); }))
            followed.push_back(row);
    }
    return followed;
}

} // namespace Feed
