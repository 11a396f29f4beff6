#include "feed/followedteams.h"

#include "feed/matchsides.h"

#include <QRegularExpression>
#include <QStringMatcher>

#include <algorithm>

namespace Feed {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A followed team as rows are compared with it.
struct Followed
{
    explicit Followed(const QString &team)
        : name(comparableName(team))
    {
        // Its longest run of letters and digits: a row in ASCII, whose comparable form is
        // its own lower case with only full stops, spaces and apostrophes changed, names the
        // team only where it holds that run, in any case.
        qsizetype start = 0;
        for (qsizetype at = 0; at <= name.size(); ++at) {
            if (at < name.size() && name.at(at).isLetterOrNumber())
                continue;
            if (at - start > word.size())
                word = name.sliced(start, at - start);
            start = at + 1;
        }
        wordMatcher.setPattern(word);
        wordMatcher.setCaseSensitivity(Qt::CaseInsensitive);
    }

    // The row, ASCII or not, may name the team: most rows are found not to without being
    // read further.
    bool mayBeIn(QStringView row, bool ascii) const
    {
        return word.isEmpty() || !ascii || wordMatcher.indexIn(row) >= 0;
    }

    QString name;
    QString word;
    QStringMatcher wordMatcher;
};

std::vector<Followed> followed(const QStringList &teams)
{
    std::vector<Followed> all;
    all.reserve(std::size_t(teams.size()));
    for (const QString &team : teams)
        all.emplace_back(team);
    return all;
}

// A row as the followed teams are looked for in it: its two sides, or where it names none,
// its words.
class ComparableRow
{
public:
    explicit ComparableRow(QStringView row)
    {
        if (const std::optional<std::array<QString, 2>> sides = sidesOf(row)) {
            m_sides = { comparableName(sides->at(0)), comparableName(sides->at(1)),
                comparableName(withoutTrailingNumbers(sides->at(0))),
                comparableName(withoutTrailingNumbers(sides->at(1))) };
        } else {
            m_words = comparableName(row);
        }
    }

    // The team is one of the sides, whole (a bare number after it aside); or, where the row
    // names no sides, whole words of it.
    bool names(const QString &team) const
    {
        if (team.isEmpty())
            return false;
        if (m_sides)
            return std::find(m_sides->begin(), m_sides->end(), team) != m_sides->end();
        for (qsizetype at = m_words.indexOf(team); at >= 0; at = m_words.indexOf(team, at + 1)) {
            const qsizetype end = at + team.size();
            if ((at == 0 || !isWordCharacter(m_words.at(at - 1)))
                && (end == m_words.size() || !isWordCharacter(m_words.at(end))))
                return true;
        }
        return false;
    }

private:
    // Each side, then each without a total written bare after it ("India 312").
    std::optional<std::array<QString, 4>> m_sides;
    QString m_words;
};

} // namespace

QStringList followedTeams(const QString &field)
{
    static const QRegularExpression separator(QStringLiteral("[,;]"));
    QStringList teams;
    for (const QString &team : field.split(separator)) {
        if (const QString trimmed = team.trimmed(); !trimmed.isEmpty())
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
    const Followed followed(team);
    return followed.mayBeIn(row, isAscii(row)) && ComparableRow(row).names(followed.name);
}

std::optional<qsizetype> firstFollowedRow(const QStringList &rows, const QStringList &teams)
{
    // Each row is read once at most, and only where a followed team may be in it.
    const std::vector<Followed> all = followed(teams);
    if (all.empty())
        return std::nullopt;
    std::vector<std::optional<ComparableRow>> read(std::size_t(rows.size()));
    std::vector<bool> ascii(std::size_t(rows.size()));
    for (qsizetype row = 0; row < rows.size(); ++row)
        ascii[std::size_t(row)] = isAscii(rows.at(row));
    for (const Followed &team : all) {
        for (qsizetype row = 0; row < rows.size(); ++row) {
            if (!team.mayBeIn(rows.at(row), ascii[std::size_t(row)]))
                continue;
            std::optional<ComparableRow> &comparable = read[std::size_t(row)];
            if (!comparable)
                comparable.emplace(rows.at(row));
            if (comparable->names(team.name))
                return row;
        }
    }
    return std::nullopt;
}

std::vector<qsizetype> followedRows(const QStringList &rows, const QStringList &teams)
{
    std::vector<qsizetype> found;
    const std::vector<Followed> all = followed(teams);
    if (all.empty())
        return found;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        std::optional<ComparableRow> comparable;
        const bool ascii = isAscii(rows.at(row));
        for (const Followed &team : all) {
            if (!team.mayBeIn(rows.at(row), ascii))
                continue;
            if (!comparable)
                comparable.emplace(rows.at(row));
            if (comparable->names(team.name)) {
                found.push_back(row);
                break;
            }
        }
    }
    return found;
}

} // namespace Feed
