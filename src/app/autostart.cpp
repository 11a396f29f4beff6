#include "app/autostart.h"

#include "app/confighome.h"
#include "desktop/singleinstance.h"
#include "ui/windowmenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace App {

namespace {

const QString programName = QStringLiteral("stumpticker");

// One argument of an Exec line, as the desktop entry rules want it: in double quotes when
// it holds a reserved character, with ", `, $ and \ escaped inside them, and % doubled.
QString quotedArgument(const QString &argument)
{
    static constexpr QStringView reserved = u" \t\n\"'\\><~|&;$*?#()`";
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    if (std::any_of(
            argument.cbegin(), argument.cend(), [](const QChar c) { return reserved.contains(c); }))
        quoted = u'"' + quoted + u'"';
    return quoted.replace(u'%', QStringLiteral("%%"));
}

// A value of the string type in a desktop entry: the escapes every such value reads first.
QString escapedString(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

Autostart::Autostart()
    : Autostart(defaultFilePath(), QCoreApplication::applicationFilePath())
{ }

Autostart::Autostart(QString filePath, QString programPath)
    : m_filePath(std::move(filePath))
    , m_programPath(std::move(programPath))
{ }

QString Autostart::defaultFilePath()
{
    // Named after the application id, the program's name on the session bus too: a second
    // start from another entry of the user's hands over to the first.
    return configHome() + QStringLiteral("/autostart/") + Desktop::applicationId()
        + QStringLiteral(".desktop");
}

bool Autostart::isEnabled() const
{
    return QFileInfo(m_filePath).isFile();
}

QString Autostart::execValue(const QString &programPath, const QString &searchPath)
{
    // Only absolute folders of the search path: a relative one names a folder under
    // wherever the session starts the entry, not under where this program runs.
    QStringList folders = searchPath.split(u':', Qt::SkipEmptyParts);
    folders.removeIf([](const QString &folder) { return QDir::isRelativePath(folder); });
    const QString onPath = QStandardPaths::findExecutable(programName, folders);
    const QFileInfo program(programPath);
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == program.canonicalFilePath())
        return programName;
    return escapedString(quotedArgument(program.absoluteFilePath()));
}

QByteArray Autostart::entryText() const
{
    // The program by name where the session's PATH finds this same program, as the
    // installed menu entry starts it; else by its path, so that a program run from a build
    // tree or an unpacked folder is the one that starts. No address: the saved feed is the
    // one to show.
    const QString exec = execValue(m_programPath, qEnvironmentVariable("PATH"));
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Version=1.4\n"
                             "Name=Stumpticker\n"
                             "GenericName=Cricket Scores\n"
                             "Comment=A live cricket score viewer, started at login\n"
                             "Exec=")
        + exec.toUtf8()
        + QByteArrayLiteral("\n"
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
