#include "app/autostart.h"

#include "desktop/singleinstance.h"
#include "ui/windowmenu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace App {

Autostart::Autostart()
    : Autostart(defaultFilePath())
{ }

Autostart::Autostart(QString filePath)
    : m_filePath(std::move(filePath))
{ }

QString Autostart::defaultFilePath()
{
    // Named after the application id, the program's name on the session bus too: a second
    // start from another entry of the user's hands over to the first.
    QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The desktop ignores a relative XDG_CONFIG_HOME when it looks for the entries, as the
    // XDG rules say; Qt 6.4 hands it over as it is.
    if (QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/autostart/") + Desktop::applicationId()
        + QStringLiteral(".desktop");
}

bool Autostart::isEnabled() const
{
    return QFileInfo(m_filePath).isFile();
}

QByteArray Autostart::entryText()
{
    // The program by name, as the installed menu entry starts it: the desktop finds it on
    // the PATH of the session it starts. No address: the saved feed is the one to show.
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Version=1.4\n"
                             "Name=Stumpticker\n"
                             "GenericName=Cricket Scores\n"
                             "Comment=A live cricket score viewer, started at login\n"
                             "Exec=stumpticker\n"
                             "Icon=stumpticker\n"
                             "Terminal=false\n"
                             "StartupWMClass=Stumpticker\n");
}

bool Autostart::setEnabled(bool enabled)
{
    m_errorString.clear();
    if (!enabled) {
        QFile entry(m_filePath);
        if (!entry.exists() || entry.remove())
            return true;
        return fail(entry.errorString());
    }
    const QFileInfo place(m_filePath);
    if (!QDir().mkpath(place.absolutePath()))
        return fail(QStringLiteral("cannot make its folder"),
            QStringLiteral("cannot make the folder %1").arg(place.absolutePath()));
    QSaveFile entry(m_filePath);
    if (!entry.open(QIODevice::WriteOnly))
        return fail(entry.errorString());
    if (entry.write(entryText()) < 0 || !entry.commit())
        return fail(entry.errorString());
    return true;
}

bool Autostart::fail(const QString &reason, const QString &detail)
{
    m_errorString = QStringLiteral("%1: %2").arg(m_filePath, detail.isEmpty() ? reason : detail);
    m_reason = reason;
    return false;
}

Ui::LoginStart loginStart()
{
    return { [] { return Autostart().isEnabled(); },
        [](bool on) {
            Autostart entry;
            if (entry.setEnabled(on))
                return std::optional<Feed::SaveProblem>();
            return std::optional(Feed::SaveProblem { entry.reason(), entry.errorString() });
        } };
}

} // namespace App
