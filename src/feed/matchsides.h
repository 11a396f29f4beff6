#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Who plays a match, as its row names them, and what makes a match the same match from one
// load to the next.
namespace Feed {

// A name as names are compared: in Unicode compatibility form and case folded, full stops
// taken for spaces, every apostrophe alike, spaces collapsed: "St. Kitts" and "ST KITTS",
// "Côte d’Ivoire" and "CÔTE D'IVOIRE", "straße" and "STRASSE" read the same.
QString comparableName(QStringView name);

// The two sides a row names, "X v Y", "X vs Y", "X vs. Y" or "X versus Y", without the
// scores, the state of play and the words around them: "Stumps: India 245/6 v Australia,
// 2nd Test" names India and Australia. A number alone after a name stays ("Under 19"). None
// where the row names no two sides.
std::optional<std::array<QString, 2>> sidesOf(QStringView row);

// The side without the numbers alone at its end: "India Under", "India" of "India 312".
QString withoutTrailingNumbers(const QString &side);

// The same for the same match from load to load: who plays, in the order the row names them
// (its words without its numbers where it names no two sides), with the feed item's id or
// link (empty where it has none). A score in the row makes no new match; a feed item of its
// own tells apart two matches of the same sides.
QString matchIdentity(QStringView row, const QString &item);

} // namespace Feed
