#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The teams the user follows, and the match of theirs that a load chooses.
namespace Feed {

// The teams as the user writes them, "India, Mumbai Indians; IND": separated by commas or
// semicolons, each without the spaces around it, none empty, in the user's order.
QStringList followedTeams(const QString &field);

// The teams written back as the user's field shows them: "India, Mumbai Indians, IND".
QString followedTeamsText(const QStringList &teams);

// A row names a team where one of the sides it names ("X v Y") is that team, whole: "India"
// is not "India A" or "India Women". A row that names no two sides names it where the team's
// words stand whole in it. Names compare as comparableName() writes them, so case, full stops,
// apostrophes and compatibility forms make no difference.
bool namesTeam(QStringView row, const QString &team);

// The first row that names a followed team. The user's order decides between teams: the
// first team that any row names wins, and of its rows the first. None when no row names one.
std::optional<qsizetype> firstFollowedRow(const QStringList &rows, const QStringList &teams);

// Every row that names a followed team, in the rows' order.
std::vector<qsizetype> followedRows(const QStringList &rows, const QStringList &teams);

} // namespace Feed
