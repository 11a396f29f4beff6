#pragma once

#include <QString>

namespace Ui {
struct LoginStart;
}

namespace App {

// The user's autostart entry, which starts this program at login: a desktop entry in
// $XDG_CONFIG_HOME/autostart (~/.config/autostart when that is unset) named after the
// application id. Whether the program starts at login is whether the file is there, so an
// entry the user removed by hand, or with the desktop's own settings, reads as off.
class Autostart
{
public:
    // The entry the desktop reads at login, starting the program that is running.
    Autostart();
    // The entry at filePath, starting the program at programPath.
    Autostart(QString filePath, QString programPath);

    // Where the desktop looks for this program's entry now.
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

    bool isEnabled() const;
    // Writes the entry (its folder made when missing, the file replaced whole or not at all)
    // or removes it. False, with errorString() saying why, when that could not be done.
    bool setEnabled(bool enabled);
    QString errorString() const { return m_errorString; }
    // The reason alone, without the file's name.
    QString reason() const { return m_reason; }

    // The entry's text, starting the program at programPath.
    QByteArray entryText() const;

    // The Exec value that starts the program at programPath: its name when it is the
    // "stumpticker" found first on searchPath (a PATH value), as the installed menu entry
    // starts it; else its absolute path, quoted and escaped for a desktop entry.
    static QString execValue(const QString &programPath, const QString &searchPath);

private:
    // The reason, short; the detail, when given, says it in full in errorString().
    bool fail(const QString &reason, const QString &detail = {});

    QString m_filePath;
    QString m_programPath;
    QString m_errorString;
    QString m_reason;
};

// The window's "Start at Login", over the entry the desktop reads at login.
Ui::LoginStart loginStart();

} // namespace App
