#include "texts/texts.h"

namespace Texts {

QString helpText()
{
    return QStringLiteral(
        "Usage: stumpticker [-f URL | --feed URL | URL]\n"
        "Shows the day's live cricket scores from a web feed in a small window,\n"
        "read again every %1 seconds.\n"
        "\n"
        "Options:\n"
        "  -f, --feed URL   read the live-scores feed at URL for this run; given more\n"
        "                   than once, read each feed, in that order\n"
        "  -h, --help       show this help and exit\n"
        "  -v, --version    show the version and exit\n"
        "      --verbose    log every load on standard error, not only failed ones\n"
        "\n"
        "URL is an http or https address, or a feed: link (feed://host/path reads\n"
        "http://host/path; feed:https://host/path reads https://host/path), given\n"
        "with --feed or on its own.\n"
        "\n"
        "Choosing the feed from the window: right-click it (or press the Menu key or\n"
        "Shift+F10) and choose Feed Address..., or drop a link on it. The address is\n"
        "then used at once and saved as the \"feed\" key of the settings file\n"
        "$XDG_CONFIG_HOME/stumpticker/stumpticker.conf (by default\n"
        "~/.config/stumpticker/stumpticker.conf). A feed: link opened in a browser\n"
        "starts the program on that feed. Without an address on the command line,\n"
        "the settings file's is read, else the one the program was built with, if\n"
        "any.\n"
        "\n"
        "The same menu has Follow Teams... (the teams whose match is chosen for you),\n"
        "Notify on Score Changes (off, every change, wickets, fifties and results, or\n"
        "results only), Show in Panel (an icon in the desktop's panel, when it hosts\n"
        "status icons; GNOME needs Debian's gnome-shell-extension-appindicator),\n"
        "Keep Above Other Windows (X11; on Wayland use the compositor's window menu)\n"
        "and Start at Login. See stumpticker(1).\n")
        .arg(refreshSeconds);
}

QString versionText(const QString &version)
{
    return QStringLiteral("Stumpticker %1\n").arg(version);
}

QString matchCount(int matches)
{
    //: The count of matches beside the list; %n is the number, in digits.
    const QString counted = QCoreApplication::translate("Texts", "%n Matches", nullptr, matches);
    // Without a translation Qt only puts the number in; English says one in the singular.
    if (matches == 1 && counted == u"1 Matches")
        return QStringLiteral("1 Match");
    return counted;
}

QString aboutText(const QString &version, const QString &feedAddress)
{
    //: The About box. %1 is the version, %2 the refresh period in seconds, %3 the feed's
    //: address. RSS, Atom and JSON Feed are the formats' names and stay as they are.
    return QCoreApplication::translate("Texts",
        "Stumpticker %1\n"
        "Live cricket scores from a web feed (RSS, Atom or JSON Feed), read again every %2 "
        "seconds.\n"
        "Released under the MIT License.\n"
        "\n"
        "Feed address: %3")
        .arg(version)
        .arg(refreshSeconds)
        .arg(feedAddress.isEmpty() ? aboutNoFeed.toString() : feedAddress);
}

QString settingsNotSavedText(const QString &reason)
{
    //: %1 is why the address could not be saved.
    return QCoreApplication::translate(
        "Texts", "The address is in use, but it could not be saved for next time:\n%1")
        .arg(reason);
}

QString teamsNotSavedText(const QString &reason)
{
    //: %1 is why the teams could not be saved.
    return QCoreApplication::translate(
        "Texts", "The teams are followed, but they could not be saved for next time:\n%1")
        .arg(reason);
}

QString usageErrorText(const QString &problem)
{
    return QStringLiteral("stumpticker: %1\nTry 'stumpticker --help' for more information.\n")
        .arg(problem);
}

QString feedBusyBanner(const QString &nextTry)
{
    //: %1 is a time of day, as the user's locale writes it.
    return QCoreApplication::translate(
        "Texts", "Feed busy: its server asked to wait. Next try at %1.")
        .arg(nextTry);
}

QString feedFoundBanner(const QString &feed)
{
    //: A web page named the feed at %1, which is loading now.
    return QCoreApplication::translate("Texts", "Found the feed %1. Loading...").arg(feed);
}

QString feedFoundDoneBanner(const QString &feed)
{
    //: %1 is the feed's address, which a web page named.
    return QCoreApplication::translate("Texts", "Done. Reading the feed %1").arg(feed);
}

QString foundFeedAboutText(const QString &feed, const QString &page)
{
    //: In the About box: %1 is the feed's address, %2 the address of the page that names it.
    return QCoreApplication::translate("Texts", "Feed: %1, which the page %2 announces.")
        .arg(feed, page);
}

QString clearTextFeedBanner(const QString &feed)
{
    //: %1 is the feed's address; the page was loaded over https.
    return QCoreApplication::translate(
        "Texts", "Not following the feed %1: this https page announces it over plain http.")
        .arg(feed);
}

QString clearTextFeedReason(const QString &feed)
{
    return QStringLiteral("an https page that announces its feed over plain http, %1: not "
                          "followed")
        .arg(feed);
}

QString unavailableBannerEvery(int seconds)
{
    return QCoreApplication::translate("Texts", unavailableBanner.source).arg(seconds);
}

QString creditLineEvery(int seconds)
{
    return QCoreApplication::translate("Texts", creditLine.source).arg(seconds);
}

QString refreshChoiceText(int seconds)
{
    //: A choice of "Refresh Every": %1 is a number of seconds (30).
    if (seconds % 60 != 0)
        return QCoreApplication::translate("Texts", "%1 Seconds").arg(seconds);
    const int minutes = seconds / 60;
    //: A choice of "Refresh Every".
    if (minutes == 1)
        return QCoreApplication::translate("Texts", "1 Minute");
    //: A choice of "Refresh Every": %1 is a number of minutes (2, 5 or 10).
    return QCoreApplication::translate("Texts", "%1 Minutes").arg(minutes);
}

QString feedWaitReason(const QString &nextTry)
{
    //: Why one feed of several was not read: %1 is a time of day in the user's own form.
    return QCoreApplication::translate("Texts", "its server asked to wait until %1").arg(nextTry);
}

QString feedsFailedBanner(int failed, int feeds, const QString &why)
{
    //: The progress line: %1 feeds of %2 could not be read; %3 names each and says why.
    return QCoreApplication::translate("Texts", "%1 of %2 feeds failed: %3")
        .arg(failed)
        .arg(feeds)
        .arg(why);
}

QString feedListedAlready(const QString &feed)
{
    //: A dropped or handed-over feed that the list holds already; %1 is its address.
    return QCoreApplication::translate("Texts", "Already in your feeds: %1").arg(feed);
}

QString rowFeedToolTip(const QString &feed)
{
    //: A match's tooltip in the list: %1 is the address of the feed that lists it.
    return QCoreApplication::translate("Texts", "From %1").arg(feed);
}

QString wicketMoment(const QString &score)
{
    //: A notification's summary: %1 is a team's score as the feed writes it ("India 245/6").
    return QCoreApplication::translate("Texts", "Wicket: %1").arg(score);
}

QString milestoneMoment(int runs, const QString &score)
{
    //: A notification's summary: %1 is a multiple of 50 runs, %2 the team's score as the feed
    //: writes it ("100 up: India 100/2").
    return QCoreApplication::translate("Texts", "%1 up: %2").arg(runs).arg(score);
}

QString inningsOverMoment(const QString &score)
{
    //: A notification's summary: %1 is the team's score as the feed writes it.
    return QCoreApplication::translate("Texts", "Innings over: %1").arg(score);
}

QString newInningsMoment(const QString &score)
{
    //: A notification's summary: %1 is the team's score as the feed writes it.
    return QCoreApplication::translate("Texts", "New innings: %1").arg(score);
}

QString resultMoment(const QString &result)
{
    //: A notification's summary: %1 is the result as the feed writes it, in its language.
    return QCoreApplication::translate("Texts", "Result: %1").arg(result);
}

QString batterMilestoneMoment(int runs, const QString &batter)
{
    //: A notification's summary: a batter reached 50 runs; %1 is the batter's score as the
    //: feed writes it.
    if (runs == 50)
        return QCoreApplication::translate("Texts", "Fifty: %1").arg(batter);
    //: A batter reached 100 runs; %1 is the batter's score as the feed writes it.
    if (runs == 100)
        return QCoreApplication::translate("Texts", "Hundred: %1").arg(batter);
    //: A batter reached %1 runs (150, 200, ...); %2 is the batter's score as the feed writes it.
    return QCoreApplication::translate("Texts", "%1 runs: %2").arg(runs).arg(batter);
}

} // namespace Texts
