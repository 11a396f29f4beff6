#pragma once

#include <QCoreApplication>
#include <QString>

class QTestData;

// Everything the program says to its user, in one place, and the timings those words name.
// The English texts are the sources of the translations in translations/; lines starting with
// "//:" are what a translator reads beside a text.
namespace Texts {

// The refresh period, and the delay before the first load.
inline constexpr int refreshSeconds = 30;
inline constexpr int refreshIntervalMs = refreshSeconds * 1000;
inline constexpr int startDelayMs = 1000;

// A text in English, said in the user's language when it is used: so it reads the translation
// installed at start-up, which a text made before main() runs could not.
struct Text
{
    const char *source;
    // A number the text always says, put in for its %1; negative: none.
    int number = -1;

    QString toString() const
    {
        const QString text = QCoreApplication::translate("Texts", source);
        return number < 0 ? text : text.arg(number);
    }
    operator QString() const { return toString(); }

    // The translated text with its placeholders filled in, as QString::arg does.
    template <typename... Values> QString arg(const Values &...values) const
    {
        return toString().arg(filled(values)...);
    }

private:
    static QString filled(const Text &text) { return text.toString(); }
    template <typename Value> static const Value &filled(const Value &value) { return value; }
};

// For the tests, which define them: a text in a data table is the string it makes, which
// the table's column holds, and a failed comparison with a text prints that string.
QTestData &operator<<(QTestData &data, const Text &text);
char *toString(const Text &text);

// The progress line while a load runs, after one that listed the feed, and after one that
// could not fetch or read it.
//: The line along the window's bottom while the feed loads.
inline constexpr Text loadingBanner { QT_TRANSLATE_NOOP(
    "Texts", "Please Wait. Loading Game Info...") };
//: The line along the window's bottom after the feed was read; the space after it is kept.
inline constexpr Text doneBanner { QT_TRANSLATE_NOOP("Texts", "Done. ") };
//: %1 is the refresh period in seconds.
inline constexpr Text unavailableBanner {
    QT_TRANSLATE_NOOP("Texts", "Live scores unavailable. Retrying every %1 seconds."),
    refreshSeconds
};

// The same, and the line under the details, for another refresh period the user chose.
QString unavailableBannerEvery(int seconds);
QString creditLineEvery(int seconds);
// The refresh periods the user may choose from, the first the design's; the window menu's
// entry that chooses, and each period as it names it ("30 Seconds", "2 Minutes").
inline constexpr int refreshChoices[] = { 30, 60, 120, 300, 600 };
//: The submenu that chooses how often the feeds are read.
inline constexpr Text menuRefreshEvery { QT_TRANSLATE_NOOP("Texts", "Refresh Every") };
QString refreshChoiceText(int seconds);

// The progress line when there is no address to load from.
//: "Feed Address" is the name of the window menu's entry.
inline constexpr Text noFeedText { QT_TRANSLATE_NOOP(
    "Texts", "No live-scores feed set. Right-click here and choose Feed Address.") };
//: stumpticker.conf is the settings file's name, which stays as it is.
inline constexpr Text badSettingsFeedText { QT_TRANSLATE_NOOP(
    "Texts", "The feed address in stumpticker.conf is not a web address.") };
inline constexpr Text badBuiltInFeedText { QT_TRANSLATE_NOOP(
    "Texts", "The built-in feed address is not a web address.") };

// The line under the details.
//: %1 is the refresh period in seconds.
inline constexpr Text creditLine { QT_TRANSLATE_NOOP("Texts",
                                       "Scores from the live feed, refreshed every %1 seconds"),
    refreshSeconds };

// The window's fixed words: the heading of the list, the caption over the details, the
// tagline, and the hints the pointer and screen readers give. The window's title and the
// title strip show the program's name, which stays as it is.
//: The heading left of the list of matches.
inline constexpr Text listHeading { QT_TRANSLATE_NOOP("Texts", "Today's Live Matches") };
//: The caption over the box with the chosen match's score, in capitals where the script has them.
inline constexpr Text detailsCaption { QT_TRANSLATE_NOOP("Texts", "LIVE SCORE CARD") };
//: The line under the title; the space before it is kept.
inline constexpr Text tagline { QT_TRANSLATE_NOOP(
    "Texts", " Your Front Row Seat to Major Cricket Matches Around The Globe") };
//: The hint over the list of matches.
inline constexpr Text listHint { QT_TRANSLATE_NOOP(
    "Texts", "Watch Live Score of a Selected Match") };
//: The hint over the count of matches.
inline constexpr Text countHint { QT_TRANSLATE_NOOP(
    "Texts", "Total Number of Matches available Today") };
//: The hint over the close spot in the window's top corner.
inline constexpr Text closeSpotHint { QT_TRANSLATE_NOOP("Texts", "Terminate Stumpticker") };
//: The hint over the publisher's logo, which opens the publisher's site.
inline constexpr Text logoHint { QT_TRANSLATE_NOOP("Texts", "Visit Delvelopers Website") };
//: What a screen reader calls the publisher's logo.
inline constexpr Text logoName { QT_TRANSLATE_NOOP("Texts", "Publisher's Logo") };

// The count of the matches listed: "0 Matches", "1 Match", "N Matches".
QString matchCount(int matches);
// The first line of the chosen match's details, before the row's text in capitals.
//: Before the chosen match's name, in the box with its score.
inline constexpr Text detailsMatchLabel { QT_TRANSLATE_NOOP("Texts", "MATCH : ") };

// The command line's answers, in English as the manual page is.
QString helpText();
QString versionText(const QString &version);
QString usageErrorText(const QString &problem);

// When the feed's server has asked us to wait (429 or 503 with Retry-After) until a time,
// given in the user's local time; and when it has said the feed is gone for good (410).
QString feedBusyBanner(const QString &nextTry);
inline constexpr Text feedGoneBanner { QT_TRANSLATE_NOOP(
    "Texts", "This feed is gone. Right-click here and choose Feed Address.") };
//: The reason one feed of several gives after its address, when its server said it is gone.
inline constexpr Text feedGoneReason { QT_TRANSLATE_NOOP("Texts", "gone for good (HTTP 410)") };
// The same as feedBusyBanner, as the reason one feed of several gives after its address.
QString feedWaitReason(const QString &nextTry);
// The progress line after loads of several feeds of which some failed: how many of how many,
// then each failed feed's address and why, in the feeds' order.
QString feedsFailedBanner(int failed, int feeds, const QString &why);
// The window's menu, the feed address dialog, the about box and dropped links.
inline constexpr Text menuFeedAddress { QT_TRANSLATE_NOOP("Texts", "Feed Address…") };
inline constexpr Text menuRefreshNow { QT_TRANSLATE_NOOP("Texts", "Refresh Now") };
inline constexpr Text menuPublisherSite { QT_TRANSLATE_NOOP("Texts", "Open Publisher's Site") };
inline constexpr Text menuAbout { QT_TRANSLATE_NOOP("Texts", "About Stumpticker") };
//: The menu entry that ends the program; also what a screen reader calls the close spot in
//: the window's top corner.
inline constexpr Text menuClose { QT_TRANSLATE_NOOP("Texts", "Close") };
// What a screen reader calls the close spot: the menu entry's word, as it does the same.
inline constexpr Text closeSpotName = menuClose;
inline constexpr Text feedDialogTitle { QT_TRANSLATE_NOOP("Texts", "Feed Address") };
//: "http", "https" and "feed:" are written as they are typed.
inline constexpr Text feedDialogPrompt { QT_TRANSLATE_NOOP(
    "Texts", "Address of the live-scores feed (http, https or feed: link):") };
inline constexpr Text feedDialogEmpty { QT_TRANSLATE_NOOP(
    "Texts", "Type or paste the feed's address.") };
inline constexpr Text feedDialogNotWeb { QT_TRANSLATE_NOOP(
    "Texts", "Not an http, https or feed: address; the window reads only those.") };
inline constexpr Text aboutTitle { QT_TRANSLATE_NOOP("Texts", "About Stumpticker") };
//: In the About box, where the feed's address would be.
inline constexpr Text aboutNoFeed { QT_TRANSLATE_NOOP("Texts", "none set") };
// The dialog of the feeds the window reads; "&" marks each control's key.
//: The menu entry that opens the list of feeds the window reads.
inline constexpr Text menuFeeds { QT_TRANSLATE_NOOP("Texts", "Feeds…") };
inline constexpr Text feedsDialogTitle { QT_TRANSLATE_NOOP("Texts", "Feeds") };
//: "&" marks the key that reaches the list with Alt; keep one "&" in the translation.
inline constexpr Text feedsDialogList { QT_TRANSLATE_NOOP(
    "Texts", "&Feeds, listed in this order:") };
//: "&" marks the control's key; "http", "https" and "feed:" are written as they are typed.
inline constexpr Text feedsDialogPrompt { QT_TRANSLATE_NOOP(
    "Texts", "&New or changed address (http, https or feed: link):") };
inline constexpr Text feedsDialogAdd { QT_TRANSLATE_NOOP("Texts", "&Add") };
inline constexpr Text feedsDialogChange { QT_TRANSLATE_NOOP("Texts", "C&hange") };
inline constexpr Text feedsDialogRemove { QT_TRANSLATE_NOOP("Texts", "&Remove") };
inline constexpr Text feedsDialogUp { QT_TRANSLATE_NOOP("Texts", "Move &Up") };
inline constexpr Text feedsDialogDown { QT_TRANSLATE_NOOP("Texts", "Move &Down") };
inline constexpr Text feedsDialogListed { QT_TRANSLATE_NOOP(
    "Texts", "This feed is in the list already.") };
// A feed dropped or handed over that the list holds already.
QString feedListedAlready(const QString &feed);
// A row's tooltip: the feed whose match it is.
QString rowFeedToolTip(const QString &feed);
QString aboutText(const QString &version, const QString &feedAddress);
QString settingsNotSavedText(const QString &reason);
inline constexpr Text droppedNotWebText { QT_TRANSLATE_NOOP(
    "Texts", "Dropped text is not an http, https or feed: address.") };

// The settings file's failures to save, as the program says them (path, reason).
//: %1 is a file's path, %2 the system's reason.
inline constexpr Text settingsNotReadText { QT_TRANSLATE_NOOP("Texts", "Cannot read %1: %2") };
//: %1 is a file's path, %2 the reason.
inline constexpr Text settingsNotWrittenText { QT_TRANSLATE_NOOP("Texts", "Cannot write %1: %2") };
//: %1 is a folder's path, %2 the system's reason.
inline constexpr Text settingsFolderNotMadeText { QT_TRANSLATE_NOOP(
    "Texts", "Cannot create the folder %1: %2") };
inline constexpr Text settingsLineBreakReason { QT_TRANSLATE_NOOP(
    "Texts", "a setting may not hold a line break") };
//: %1 is the lock file's path.
inline constexpr Text settingsLockHeldReason { QT_TRANSLATE_NOOP(
    "Texts", "another save is still under way (its lock file %1 is held)") };
//: %1 is the lock file's path, %2 the reason.
inline constexpr Text settingsLockNotMadeReason { QT_TRANSLATE_NOOP(
    "Texts", "cannot create the lock file %1: %2") };
inline constexpr Text settingsLockPermissionReason { QT_TRANSLATE_NOOP(
    "Texts", "permission denied") };
inline constexpr Text settingsLockUnknownReason { QT_TRANSLATE_NOOP("Texts", "unknown error") };
//: Why the settings file was not read: it is too large to be one.
inline constexpr Text settingsTooLargeReason { QT_TRANSLATE_NOOP(
    "Texts", "larger than 1 MiB, which no settings file is") };
// The settings file could not be read at start: the program runs on its defaults.
//: %1 is why the settings file could not be read.
inline constexpr Text settingsNotUsedText { QT_TRANSLATE_NOOP(
    "Texts", "Settings not read, defaults used: %1") };

// The teams the user follows: the menu entry and its dialog; the field holds the teams
// separated by commas.
inline constexpr Text menuFollowTeams { QT_TRANSLATE_NOOP("Texts", "Follow Teams…") };
inline constexpr Text teamsDialogTitle { QT_TRANSLATE_NOOP("Texts", "Follow Teams") };
//: The user types the names as the feed writes them, separated by commas (",").
inline constexpr Text teamsDialogPrompt { QT_TRANSLATE_NOOP(
    "Texts", "Teams you follow, separated by commas:") };
//: The examples are names as a feed writes them, so they stay in English.
inline constexpr Text teamsDialogHint { QT_TRANSLATE_NOOP("Texts",
    "For example: India, Mumbai Indians, IND. Until you choose a match, the first match of a "
    "team you follow is selected. Empty: none.") };
QString teamsNotSavedText(const QString &reason);

// Desktop notifications of the watched matches: the choice of what to hear of and its
// entries, the notification's one action, and why there are none.
inline constexpr Text notifyMenuText { QT_TRANSLATE_NOOP("Texts", "Notify on Score Changes") };
//: Notifications switched off.
inline constexpr Text notifyOffText { QT_TRANSLATE_NOOP("Texts", "Off") };
inline constexpr Text notifyEveryChangeText { QT_TRANSLATE_NOOP("Texts", "Every Score Change") };
//: A fifty is 50 runs, a half-century.
inline constexpr Text notifyMomentsText { QT_TRANSLATE_NOOP(
    "Texts", "Wickets, Fifties and Results") };
inline constexpr Text notifyResultsText { QT_TRANSLATE_NOOP("Texts", "Results Only") };
//: The button on a notification that shows the window.
inline constexpr Text notificationActionText { QT_TRANSLATE_NOOP("Texts", "Show") };
inline constexpr Text noSessionBusText { QT_TRANSLATE_NOOP(
    "Texts", "No D-Bus session bus: desktop notifications are not available.") };
//: %1 is the reason.
inline constexpr Text notificationsUnavailableText { QT_TRANSLATE_NOOP(
    "Texts", "Desktop notifications are not available: %1") };
//: %1 is why the choice could not be saved.
inline constexpr Text notifySettingNotSavedText { QT_TRANSLATE_NOOP(
    "Texts", "Notifications switched for this run only: %1") };

// The panel icon and the window's entries that go with it: keeping the window above others,
// starting at login, and what could not be done.
inline constexpr Text menuShowWindow { QT_TRANSLATE_NOOP("Texts", "Show Window") };
inline constexpr Text menuHideWindow { QT_TRANSLATE_NOOP("Texts", "Hide Window") };
//: The panel is the desktop's bar that holds status icons.
inline constexpr Text menuShowInPanel { QT_TRANSLATE_NOOP("Texts", "Show in Panel") };
inline constexpr Text menuKeepAbove { QT_TRANSLATE_NOOP("Texts", "Keep Above Other Windows") };
inline constexpr Text menuStartAtLogin { QT_TRANSLATE_NOOP("Texts", "Start at Login") };
//: The quoted names are those of the compositor's own window menu entries, which it may say in
//: the user's language.
inline constexpr Text keepAboveOnWaylandText { QT_TRANSLATE_NOOP("Texts",
    "On Wayland the compositor keeps windows above others: use its own window menu "
    "(“Always on Top” or “Keep Above”).") };
//: %1 is why the choice could not be saved.
inline constexpr Text settingNotSavedText { QT_TRANSLATE_NOOP(
    "Texts", "Changed for this run only: %1") };
//: %1 is the reason.
inline constexpr Text startAtLoginFailedText { QT_TRANSLATE_NOOP(
    "Texts", "Start at Login not changed: %1") };
// The progress line is one short line: it says the reason first, and its tooltip the whole
// message above.
//: The progress line's short form: %1 is why the choice could not be saved.
inline constexpr Text settingNotSavedShort { QT_TRANSLATE_NOOP(
    "Texts", "%1: changed for this run only") };
//: The progress line's short form: %1 is the reason.
inline constexpr Text startAtLoginFailedShort { QT_TRANSLATE_NOOP(
    "Texts", "%1: Start at Login not changed") };
//: The progress line's short form: %1 is why the choice could not be saved.
inline constexpr Text notifySettingNotSavedShort { QT_TRANSLATE_NOOP(
    "Texts", "%1: notifications switched for this run only") };
//: The progress line's short form: %1 is why the settings file could not be read.
inline constexpr Text settingsNotUsedShort { QT_TRANSLATE_NOOP(
    "Texts", "%1: settings not read, defaults used") };

// The ticker strip along the screen's edge: its window's title and its menu entries.
//: The strip's window title, which window lists and screen readers show.
inline constexpr Text tickerStripTitle { QT_TRANSLATE_NOOP("Texts", "Stumpticker Ticker") };
//: The submenu that places a line of every match's score along the screen's edge.
inline constexpr Text menuTickerStrip { QT_TRANSLATE_NOOP("Texts", "Ticker Strip") };
//: The ticker strip is not shown.
inline constexpr Text menuTickerOff { QT_TRANSLATE_NOOP("Texts", "Off") };
inline constexpr Text menuTickerTop { QT_TRANSLATE_NOOP("Texts", "Top of Screen") };
inline constexpr Text menuTickerBottom { QT_TRANSLATE_NOOP("Texts", "Bottom of Screen") };
//: The strip's text moves along smoothly.
inline constexpr Text menuTickerScroll { QT_TRANSLATE_NOOP("Texts", "Scroll") };
//: The strip shows one match at a time, changing every few seconds, without motion.
inline constexpr Text menuTickerStep { QT_TRANSLATE_NOOP("Texts", "Step") };

// A web page that announces its feed: the progress line while the feed it names loads, and
// after that load; the About box's line on the feed in use.
QString feedFoundBanner(const QString &feed);
QString feedFoundDoneBanner(const QString &feed);
QString foundFeedAboutText(const QString &feed, const QString &page);
// A page on https that announces a feed on plain http: the feed is not followed, as a
// redirect from https to http is not; the progress line and the log say why. The log stays
// in English.
QString clearTextFeedBanner(const QString &feed);
QString clearTextFeedReason(const QString &feed);

// The summaries of the notifications that tell of a moment of a match: a team's score
// ("India 245/6") after a wicket, after passing a multiple of 50 runs, at an innings' end or
// a new innings' start, and the result as the feed writes it.
QString wicketMoment(const QString &score);
QString milestoneMoment(int runs, const QString &score);
QString inningsOverMoment(const QString &score);
QString newInningsMoment(const QString &score);
QString resultMoment(const QString &result);
// A batter's score ("Khalid 50* (38)") on reaching 50, 100 or a later multiple of 50.
QString batterMilestoneMoment(int runs, const QString &batter);

} // namespace Texts
