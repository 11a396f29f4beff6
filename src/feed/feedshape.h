#pragma once

#include "xml/document.h"

#include <QByteArray>
#include <QString>

// How a feed's titles and descriptions become list rows, a count and a detail text.
namespace Feed {

// Text with the C1 controls U+0080 to U+009F read as the windows-1252 characters of those
// bytes (U+0092 is a right single quote), as the WHATWG Encoding Standard does: feeds that
// mistook one encoding for the other write them, and shown as they are they are invisible.
// The five that windows-1252 leaves unassigned stay; nothing else changes.
QString shownText(QString text);

// Text without XML white space (space, tab, CR, LF) at either end; a no-break space or any
// other character stays.
using Xml::trimmedXmlSpace;

// The most rows the list keeps; a longer feed lists its first ones.
inline constexpr int maxRows = 32767;

// The row of a match: its title up to the first "-", untrimmed; the whole title without one.
QString rowText(QString title);

// "0 Matches", "1 Match", "N Matches".
QString countText(int rows);

// The description after its first "-"; the whole description when it has none.
QString detailTail(QString description);

// "MATCH : " and the upper-cased row, then an empty line.
QString detailHeader(const QString &row);

// The detail header, then the description's tail.
QString detailText(const QString &row, const QString &description);

} // namespace Feed
