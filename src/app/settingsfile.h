#pragma once

#include <QHash>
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

    // No settings file is this large: a larger one is neither read nor written over.
    static constexpr qint64 largestSize = 1024 * 1024;

    // Every key of the general part, read now in one pass: none for a missing file. Of a key
    // given twice, the later line counts. Nullopt, with errorString() saying why, when the
    // file is there but could not be read or is larger than largestSize.
    std::optional<QHash<QString, QString>> readAll();

    // Reads the file now; nullopt when the file or the key is missing.
    std::optional<QString> value(QStringView key) const;

    // Replaces the key's line in place, or adds one, keeping every other line as it was
    // written. The file is replaced whole or not at all (QSaveFile), and its folder is made
    // when missing. Saves by any process wait for each other (a lock file beside the settings
    // file), for a second or two at most. False, with errorString() saying why, when nothing
    // was written.
    bool setValue(const QString &key, const QString &value);

    // Why the last readAll() or setValue() failed, naming the file; and the reason alone.
    QString errorString() const { return m_errorString; }
    QString reason() const { return m_reason; }

private:
    // Fails with a message built of the file's (or folder's) name and the reason.
    bool fail(const QString &message, const QString &name, const QString &reason);

    QString m_path;
    QString m_errorString;
    QString m_reason;
};

} // namespace App
