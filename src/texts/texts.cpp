#include "texts/texts.h"

namespace Texts {

QString helpText()
{
    return QStringLiteral(
        "Usage: stumpticker [-f URL | --feed URL]\n"
        "Shows the day's live cricket scores from an RSS feed in a small window,\n"
        "read again every %1 seconds.\n"
        "\n"
        "Options:\n"
        "  -f, --feed URL   read the live-scores feed at URL, an http or https address\n"
        "  -h, --help       show this help and exit\n"
        "  -v, --version    show the version and exit\n"
        "      --verbose    log every load on standard error, not only failed ones\n"
        "\n"
        "Without --feed, the address is the \"feed\" key of the settings file\n"
        "$XDG_CONFIG_HOME/stumpticker/stumpticker.conf (by default\n"
        "~/.config/stumpticker/stumpticker.conf), else the one the program was built\n"
        "with, if any. See stumpticker(1).\n")
        .arg(refreshSeconds);
}

QString versionText(const QString &version)
{
    return QStringLiteral("Stumpticker %1\n").arg(version);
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

} // namespace Texts
