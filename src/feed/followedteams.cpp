#include "feed/followedteams.h"

#include <QRegularExpression>

#include <algorithm>

namespace Feed {

namespace {

// A team's name as whole words: not "IND" in "INDIA", and any spaces between its words.
QRegularExpression wholeWords(const QString &team)
{
    static const QRegularExpression space(QStringLiteral(R"(\s+)"));
    QStringList words = team.split(space, Qt::SkipEmptyParts);
    for (QString &word : words)
        word = QRegularExpression::escape(word);
    QRegularExpression pattern(QStringLiteral(R"((?<![\p{L}\p{M}\p{N}_])%1(?![\p{L}\p{M}\p{N}_]))")
                                   .arg(words.join(QStringLiteral(R"(\s+)"))),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    pattern.optimize();
    return pattern;
}

} // namespace

QStringList followedTeams(const QString &field)
{
    QStringList teams;
    for (const QStringView team : QStringView(field).split(u',')) {
        if (const QStringView trimmed = team.trimmed(); !trimmed.isEmpty())
            teams.append(trimmed.toString());
    }
    return teams;
}

QString followedTeamsText(const QStringList &teams)
{
    return teams.join(QStringLiteral(", "));
}

std::optional<qsizetype> firstFollowedRow(const QStringList &rows, const QStringList &teams)
{
    for (const QString &team : teams) {
        const QRegularExpression pattern = wholeWords(team);
        for (qsizetype row = 0; row < rows.size(); ++row) {
            if (pattern.match(rows.at(row)).hasMatch())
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
    std::vector<QRegularExpression> patterns;
    patterns.reserve(std::size_t(teams.size()));
    for (const QString &team : teams)
        patterns.push_back(wholeWords(team));
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression &pattern) {
                return pattern.match(rows.at(row)).hasMatch();
            }))
            followed.push_back(row);
    }
    return followed;
}

} // namespace Feed
