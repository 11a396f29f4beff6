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

// The same, and the line under the details, for another refresh period the user chose.
QString unavailableBannerEvery(int seconds);
QString creditLineEvery(int seconds);
// The refresh periods the user may choose from, the first the design's; the window menu's
// entry that chooses, and each period as it names it ("30 Seconds", "2 Minutes").
inline constexpr int refreshChoices[] = { 30, 60, 120, 300, 600 };
inline const QString menuRefreshEvery = QStringLiteral("Refresh Every");
QString refreshChoiceText(int seconds);

// The progress line when there is no address to load from.
inline const QString noFeedText
    = QStringLiteral("No live-scores feed set. Right-click here and choose Feed Address.");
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

// When the feed's server has asked us to wait (429 or 503 with Retry-After) until a time,
// given in the user's local time; and when it has said the feed is gone for good (410).
QString feedBusyBanner(const QString &nextTry);
inline const QString feedGoneBanner
    = QStringLiteral("This feed is gone. Right-click here and choose Feed Address.");
// The same, as the reason one feed of several gives after its address.
QString feedWaitReason(const QString &nextTry);
inline const QString feedGoneReason = QStringLiteral("gone for good (HTTP 410)");
// The progress line after loads of several feeds of which some failed: how many of how many,
// then each failed feed's address and why, in the feeds' order.
QString feedsFailedBanner(int failed, int feeds, const QString &why);
// The window's menu, the feed address dialog, the about box and dropped links.
inline const QString menuFeedAddress = QStringLiteral("Feed Address\u2026");
inline const QString menuRefreshNow = QStringLiteral("Refresh Now");
inline const QString menuPublisherSite = QStringLiteral("Open Publisher's Site");
inline const QString menuAbout = QStringLiteral("About Stumpticker");
inline const QString menuClose = QStringLiteral("Close");
inline const QString feedDialogTitle = QStringLiteral("Feed Address");
inline const QString feedDialogPrompt
    = QStringLiteral("Address of the live-scores feed (http, https or feed: link):");
inline const QString feedDialogEmpty = QStringLiteral("Type or paste the feed's address.");
inline const QString feedDialogNotWeb
    = QStringLiteral("Not an http, https or feed: address; the window reads only those.");
// The dialog of the feeds the window reads; "&" marks each control's key.
inline const QString menuFeeds = QStringLiteral("Feeds\u2026");
inline const QString feedsDialogTitle = QStringLiteral("Feeds");
inline const QString feedsDialogList = QStringLiteral("&Feeds, listed in this order:");
inline const QString feedsDialogPrompt
    = QStringLiteral("&New or changed address (http, https or feed: link):");
inline const QString feedsDialogAdd = QStringLiteral("&Add");
inline const QString feedsDialogChange = QStringLiteral("C&hange");
inline const QString feedsDialogRemove = QStringLiteral("&Remove");
inline const QString feedsDialogUp = QStringLiteral("Move &Up");
inline const QString feedsDialogDown = QStringLiteral("Move &Down");
inline const QString feedsDialogListed = QStringLiteral("This feed is in the list already.");
// A feed dropped or handed over that the list holds already.
inline QString feedListedAlready(const QString &feed)
{
    return QStringLiteral("Already in your feeds: %1").arg(feed);
}
// A row's tooltip: the feed whose match it is.
inline QString rowFeedToolTip(const QString &feed)
{
    return QStringLiteral("From %1").arg(feed);
}
inline const QString aboutTitle = QStringLiteral("About Stumpticker");
inline const QString aboutNoFeed = QStringLiteral("none set");
QString aboutText(const QString &version, const QString &feedAddress);
QString settingsNotSavedText(const QString &reason);
inline const QString droppedNotWebText
    = QStringLiteral("Dropped text is not an http, https or feed: address.");

// The settings file's failures to save, as the program says them (path, reason).
inline const QString settingsNotReadText = QStringLiteral("Cannot read %1: %2");
inline const QString settingsNotWrittenText = QStringLiteral("Cannot write %1: %2");
inline const QString settingsFolderNotMadeText = QStringLiteral("Cannot create the folder %1: %2");
inline const QString settingsLineBreakReason
    = QStringLiteral("a setting may not hold a line break");
inline const QString settingsLockHeldReason
    = QStringLiteral("another save is still under way (its lock file %1 is held)");
inline const QString settingsLockNotMadeReason
    = QStringLiteral("cannot create the lock file %1: %2");
inline const QString settingsLockPermissionReason = QStringLiteral("permission denied");
inline const QString settingsLockUnknownReason = QStringLiteral("unknown error");
inline const QString settingsTooLargeReason
    = QStringLiteral("larger than 1 MiB, which no settings file is");
// The settings file could not be read at start: the program runs on its defaults.
inline const QString settingsNotUsedText = QStringLiteral("Settings not read, defaults used: %1");

// The teams the user follows: the menu entry and its dialog; the field holds the teams
// separated by commas.
inline const QString menuFollowTeams = QStringLiteral("Follow Teams\u2026");
inline const QString teamsDialogTitle = QStringLiteral("Follow Teams");
inline const QString teamsDialogPrompt = QStringLiteral("Teams you follow, separated by commas:");
inline const QString teamsDialogHint
    = QStringLiteral("For example: India, Mumbai Indians, IND. Until you choose a match, the first "
                     "match of a team you follow is selected. Empty: none.");
QString teamsNotSavedText(const QString &reason);

// Desktop notifications of the watched matches: the choice of what to hear of and its
// entries, the notification's one action, and why there are none.
inline const QString notifyMenuText = QStringLiteral("Notify on Score Changes");
inline const QString notifyOffText = QStringLiteral("Off");
inline const QString notifyEveryChangeText = QStringLiteral("Every Score Change");
inline const QString notifyMomentsText = QStringLiteral("Wickets, Fifties and Results");
inline const QString notifyResultsText = QStringLiteral("Results Only");
inline const QString notificationActionText = QStringLiteral("Show");
inline const QString noSessionBusText
    = QStringLiteral("No D-Bus session bus: desktop notifications are not available.");
inline const QString notificationsUnavailableText
    = QStringLiteral("Desktop notifications are not available: %1");
inline const QString notifySettingNotSavedText
    = QStringLiteral("Notifications switched for this run only: %1");

// The panel icon and the window's entries that go with it: keeping the window above others,
// starting at login, and what could not be done.
inline const QString menuShowWindow = QStringLiteral("Show Window");
inline const QString menuHideWindow = QStringLiteral("Hide Window");
inline const QString menuShowInPanel = QStringLiteral("Show in Panel");
inline const QString menuKeepAbove = QStringLiteral("Keep Above Other Windows");
inline const QString menuStartAtLogin = QStringLiteral("Start at Login");
inline const QString keepAboveOnWaylandText = QStringLiteral(
    "On Wayland the compositor keeps windows above others: use its own window menu "
    "(\u201cAlways on Top\u201d or \u201cKeep Above\u201d).");
inline const QString settingNotSavedText = QStringLiteral("Changed for this run only: %1");
inline const QString startAtLoginFailedText = QStringLiteral("Start at Login not changed: %1");
// The progress line is one short line: it says the reason first, and its tooltip the whole
// message above.
inline const QString settingNotSavedShort = QStringLiteral("%1: changed for this run only");
inline const QString startAtLoginFailedShort = QStringLiteral("%1: Start at Login not changed");
inline const QString notifySettingNotSavedShort
    = QStringLiteral("%1: notifications switched for this run only");
inline const QString settingsNotUsedShort = QStringLiteral("%1: settings not read, defaults used");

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
// A page on https that announces a feed on plain http: the feed is not followed, as a
// redirect from https to http is not; the progress line and the log say why.
inline QString clearTextFeedBanner(const QString &feed)
{
    return QStringLiteral("Not following the feed %1: this https page announces it over plain "
                          "http.")
        .arg(feed);
}
inline QString clearTextFeedReason(const QString &feed)
{
    return QStringLiteral("an https page that announces its feed over plain http, %1: not "
                          "followed")
        .arg(feed);
}

// The summaries of the notifications that tell of a moment of a match: a team's score
// ("India 245/6") after a wicket, after passing a multiple of 50 runs, at an innings' end or
// a new innings' start, and the result as the feed writes it.
QString wicketMoment(const QString &score);
QString milestoneMoment(int runs, const QString &score);
QString inningsOverMoment(const QString &score);
QString newInningsMoment(const QString &score);
QString resultMoment(const QString &result);

} // namespace Texts
