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

QString aboutText(const QString &version, const QString &feedAddress)
{
    return QStringLiteral("Stumpticker %1\n"
                          "Live cricket scores from an RSS feed, read again every %2 seconds.\n"
                          "Released under the MIT License.\n"
                          "\n"
                          "Feed address: %3")
        .arg(version)
        .arg(refreshSeconds)
        .arg(feedAddress.isEmpty() ? aboutNoFeed : feedAddress);
}

QString settingsNotSavedText(const QString &reason)
{
    return QStringLiteral("The address is in use, but it could not be saved for next time:\n%1")
        .arg(reason);
}

QString teamsNotSavedText(const QString &reason)
{
    return QStringLiteral("The teams are followed, but they could not be saved for next time:\n%1")
        .arg(reason);
}

QString usageErrorText(const QString &problem)
{
    return QStringLiteral("stumpticker: %1\nTry 'stumpticker --help' for more information.\n")
        .arg(problem);
}

QString feedBusyBanner(const QString &nextTry)
{
    return QStringLiteral("Feed busy: its server asked to wait. Next try at %1.").arg(nextTry);
}

QString unavailableBannerEvery(int seconds)
{
    return QStringLiteral("Live scores unavailable. Retrying every %1 seconds.").arg(seconds);
}

QString creditLineEvery(int seconds)
{
    return QStringLiteral("Scores from the live feed, refreshed every %1 seconds").arg(seconds);
}

QString refreshChoiceText(int seconds)
{
    if (seconds % 60 != 0)
        return QStringLiteral("%1 Seconds").arg(seconds);
    const int minutes = seconds / 60;
    return minutes == 1 ? QStringLiteral("1 Minute") : QStringLiteral("%1 Minutes").arg(minutes);
}

QString feedWaitReason(const QString &nextTry)
{
    return QStringLiteral("its server asked to wait until %1").arg(nextTry);
}

QString feedsFailedBanner(int failed, int feeds, const QString &why)
{
    return QStringLiteral("%1 of %2 feeds failed: %3").arg(failed).arg(feeds).arg(why);
}

QString wicketMoment(const QString &score)
{
    return QStringLiteral("Wicket: %1").arg(score);
}

QString milestoneMoment(int runs, const QString &score)
{
    return QStringLiteral("%1 up: %2").arg(runs).arg(score);
}

QString inningsOverMoment(const QString &score)
{
    return QStringLiteral("Innings over: %1").arg(score);
}

QString newInningsMoment(const QString &score)
{
    return QStringLiteral("New innings: %1").arg(score);
}

QString resultMoment(const QString &result)
{
    return QStringLiteral("Result: %1").arg(result);
}

} // namespace Texts
