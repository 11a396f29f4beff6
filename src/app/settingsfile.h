#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace App {

// The settings file, read and written line by line: "key=value" lines, whole-line comments
// starting with '#' or ';', and an optional "[General]" heading. A value is taken as written
// (only the spaces around it are trimmed), so an address holding ';' or '\' stays whole.
// Keys under any other heading are not ours and are left alone. LF, CRLF and CR all end a
// line, and each line keeps its own end when the file is written back.
class SettingsFile
{
public:
    // Usually $XDG_CONFIG_HOME/stumpticker/stumpticker.conf.
    explicit SettingsFile(QString path);

    // Reads the file now; nullopt when the file or the key is missing. Of a key given twice,
    // the later line counts.
    std::optional<QString> value(QStringView key) const;

    // Replaces the key's line in place, or adds one, keeping every other line as it was
    // written. The file is replaced whole or not at all (QSaveFile), and its folder is made
    // when missing. Saves by any process wait for each other (a lock file beside the settings
    // file), for a second or two at most. False, with errorString() saying why, when nothing
    // was written.
    bool setValue(const QString &key, const QString &value);

    // Why the last setValue() failed.
    QString errorString() const { return m_errorString; }

private:
    bool fail(const QString &reason);

    QString m_path;
    QString m_errorString;
};

} // namespace App
