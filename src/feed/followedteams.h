#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The teams the user follows, and the match of theirs that a load chooses.
namespace Feed {

// The teams as the user writes them, "India, Mumbai Indians, IND": separated by commas, each
// without the spaces around it, none empty, in the user's order.
QStringList followedTeams(const QString &field);

// The teams written back as the user's field shows them: "India, Mumbai Indians, IND".
QString followedTeamsText(const QStringList &teams);

// The first row that names a followed team as whole words, in any case. The user's order
// decides between teams: the first team that any row names wins, and of its rows the first.
// None when no row names one.
std::optional<qsizetype> firstFollowedRow(const QStringList &rows, const QStringList &teams);

// Every row that names a followed team as whole words, in any case, in the rows' order.
std::vector<qsizetype> followedRows(const QStringList &rows, const QStringList &teams);

} // namespace Feed
