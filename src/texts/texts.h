#pragma once

#include <QString>

// Everything the program says to its user, in one place, and the timings those words name.
namespace Texts {

// The refresh period, and the delay before the first load.
inline constexpr int refreshSeconds = 30;
inline constexpr int refreshIntervalMs = refreshSeconds * 1000;
inline constexpr int startDelayMs = 1000;

// The progress line while a load runs, after one that listed the feed, and after one that
// could not fetch or read it.
inline const QString loadingBanner = QStringLiteral("Please Wait. Loading Game Info...");
inline const QString doneBanner = QStringLiteral("Done. ");
inline const QString unavailableBanner
    = QStringLiteral("Live scores unavailable. Retrying every %1 seconds.").arg(refreshSeconds);

// The progress line when there is no address to load from.
inline const QString noFeedText
    = QStringLiteral("No live-scores feed set. Start with --feed URL or see stumpticker --help.");
inline const QString badSettingsFeedText
    = QStringLiteral("The feed address in stumpticker.conf is not a web address.");
inline const QString badBuiltInFeedText
    = QStringLiteral("The built-in feed address is not a web address.");

// The line under the details.
inline const QString creditLine
    = QStringLiteral("Scores from the live feed, refreshed every %1 seconds").arg(refreshSeconds);

// The command line's answers.
QString helpText();
QString versionText(const QString &version);
QString usageErrorText(const QString &problem);

// A web page that announces its feed: the progress line while the feed it names loads, and
// after that load; the About box's line on the feed in use.
inline QString feedFoundBanner(const QString &feed)
{
    return QStringLiteral("Found the feed %1. Loading...").arg(feed);
}
inline QString feedFoundDoneBanner(const QString &feed)
{
    return QStringLiteral("Done. Reading the feed %1").arg(feed);
}
inline QString foundFeedAboutText(const QString &feed, const QString &page)
{
    return QStringLiteral("Feed: %1, which the page %2 announces.").arg(feed, page);
}

} // namespace Texts
