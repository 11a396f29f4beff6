#pragma once

#include <QString>

// How a live-scores RSS document becomes list rows, a count and a detail text.
namespace Feed {

// Where the matches are: one item per match, items of every channel in document order.
inline constexpr char16_t itemsPath[] = u"rss/channel/item";
inline constexpr char16_t titlePath[] = u"title";
inline constexpr char16_t descriptionPath[] = u"description";
inline constexpr char16_t rootElement[] = u"rss";

// The most rows the list keeps; a longer feed lists its first ones.
inline constexpr int maxRows = 32767;

// The row of a match: its title up to the first "-", untrimmed; the whole title without one.
QString rowText(const QString &title);

// "0 Matches", "1 Match", "N Matches".
QString countText(int rows);

// "MATCH : " and the upper-cased row, an empty line, then the description after its first
// "-" (the whole description when it has none).
QString detailText(const QString &row, const QString &description);

inline const QString loadingBanner = QStringLiteral("Please Wait. Loading Game Info...");
inline const QString doneBanner = QStringLiteral("Done. ");
inline const QString unavailableBanner
    = QStringLiteral("Live scores unavailable. Retrying every 30 seconds.");

} // namespace Feed
