#include "app/settingsfile.h"

#include "texts/texts.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

namespace App {

namespace {

using namespace std::chrono_literals;

// How long a save waits for another one to end, and how often it looks meanwhile. A save
// takes milliseconds, so a lock held longer than this is another program stuck mid-save.
constexpr std::chrono::milliseconds lockWait = 2s;
constexpr std::chrono::milliseconds lockRetry = 5ms;

struct Entry
{
    QString key;
    QString value;
};

// The key and value of a "key=value" line; nothing for a comment, a heading, a blank line or
// a line without a key.
std::optional<Entry> entryOf(const QString &line)
{
    const QStringView text = QStringView(line).trimmed();
    if (text.isEmpty() || text.startsWith(u'#') || text.startsWith(u';') || text.startsWith(u'['))
        return std::nullopt;
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QStringView key = text.first(equals).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return Entry { key.toString(), text.sliced(equals + 1).trimmed().toString() };
}

// The name a "[Name]" line gives the lines under it.
std::optional<QString> headingOf(const QString &line)
{
    const QStringView text = QStringView(line).trimmed();
    if (text.size() < 2 || !text.startsWith(u'[') || !text.endsWith(u']'))
        return std::nullopt;
    return text.sliced(1, text.size() - 2).trimmed().toString();
}

bool isGeneral(const QString &heading)
{
    return heading == u"General";
}

// One line of the file: its text, and the line end that closes it as the file has it.
struct Line
{
    QByteArray text;
    QByteArray end; // "\n", "\r\n" or "\r"; empty for a last line without one
};

// The file's text as lines, each kept byte for byte as the user wrote it with its own line
// end: LF, CRLF and CR (as old Mac editors wrote) all end a line.
class Lines
{
public:
    explicit Lines(const QByteArray &text)
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) != '\n' && text.at(i) != '\r')
                continue;
            const qsizetype endSize = text.sliced(i).startsWith("\r\n") ? 2 : 1;
            m_lines.append({ text.sliced(start, i - start), text.sliced(i, endSize) });
            i += endSize - 1;
            start = i + 1;
        }
        if (start < text.size())
            m_lines.append({ text.sliced(start), QByteArray() });
    }

    // The line setting the key where it counts (the last one, outside other headings' parts).
    std::optional<qsizetype> find(QStringView key) const
    {
        std::optional<qsizetype> found;
        bool general = true;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QString line = QString::fromUtf8(m_lines.at(i).text);
            if (const auto heading = headingOf(line))
                general = isGeneral(*heading);
            else if (const auto entry = entryOf(line); general && entry && entry->key == key)
                found = i;
        }
        return found;
    }

    // Every key of the general part, the later line of a key given twice counting.
    QHash<QString, QString> values() const
    {
        QHash<QString, QString> values;
        bool general = true;
        for (const Line &line : m_lines) {
            const QString text = QString::fromUtf8(line.text);
            if (const auto heading = headingOf(text))
                general = isGeneral(*heading);
            else if (const auto entry = entryOf(text); general && entry)
                values.insert(entry->key, entry->value);
        }
        return values;
    }

    void set(const QString &key, const QString &value)
    {
        const QByteArray text = (key + u'=' + value).toUtf8();
        if (const auto index = find(key)) {
            m_lines[*index].text = text;
            return;
        }
        const qsizetype at = insertionPoint();
        // A line written anew ends as the line before it does, or as the file's lines do.
        const QByteArray before = at > 0 ? m_lines.at(at - 1).end : QByteArray();
        const QByteArray end = before.isEmpty() ? fileLineEnd() : before;
        if (at > 0 && before.isEmpty())
            m_lines[at - 1].end = end;
        m_lines.insert(at, { text, end });
    }

    QByteArray text() const
    {
        QByteArray text;
        for (const Line &line : m_lines)
            text += line.text + line.end;
        return text;
    }

private:
    // The first line end of the file, LF for a file that has none yet.
    QByteArray fileLineEnd() const
    {
        for (const Line &line : m_lines) {
            if (!line.end.isEmpty())
                return line.end;
        }
        return QByteArrayLiteral("\n");
    }

    // A new key goes under the general part's last key, else under its heading, else before
    // the first other heading (or at the end).
    qsizetype insertionPoint() const
    {
        std::optional<qsizetype> afterEntry;
        std::optional<qsizetype> afterHeading;
        std::optional<qsizetype> otherHeading;
        bool general = true;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QString line = QString::fromUtf8(m_lines.at(i).text);
            if (const auto heading = headingOf(line)) {
                general = isGeneral(*heading);
                if (general && !afterHeading)
                    afterHeading = i + 1;
                if (!general && !otherHeading)
                    otherHeading = i;
            } else if (general && entryOf(line)) {
                afterEntry = i + 1;
            }
        }
        return afterEntry.value_or(afterHeading.value_or(otherHeading.value_or(m_lines.size())));
    }

    QList<Line> m_lines;
};

// Why the lock beside the settings file could not be had.
QString lockFailure(const QLockFile &lock, const QString &lockPath)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return Texts::settingsLockHeldReason.arg(lockPath);
    case QLockFile::PermissionError:
        return Texts::settingsLockNotMadeReason.arg(lockPath, Texts::settingsLockPermissionReason);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return Texts::settingsLockNotMadeReason.arg(lockPath, Texts::settingsLockUnknownReason);
}

// Takes the lock, waiting for another save to end. QLockFile's own wait sleeps ever longer
// and tries only a few times: against a process that saves often it would give up while
// the lock had been free again and again.
bool takeLock(QLockFile &lock)
{
    const QDeadlineTimer deadline(lockWait);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(lockRetry.count());
    }
    return true;
}

} // namespace

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
{ }

std::optional<QHash<QString, QString>> SettingsFile::readAll()
{
    m_errorString.clear();
    m_reason.clear();
    QFile file(m_path);
    if (!file.exists())
        return QHash<QString, QString>();
    if (!file.open(QIODevice::ReadOnly)) {
        fail(Texts::settingsNotReadText, m_path, file.errorString());
        return std::nullopt;
    }
    // Read no further than the limit: a huge file says so at once, without being read whole.
    const QByteArray text = file.read(largestSize + 1);
    if (text.size() > largestSize) {
        fail(Texts::settingsNotReadText, m_path, Texts::settingsTooLargeReason);
        return std::nullopt;
    }
    return Lines(text).values();
}

std::optional<QString> SettingsFile::value(QStringView key) const
{
    SettingsFile file(m_path);
    const auto values = file.readAll();
    if (!values)
        return std::nullopt;
    if (const auto found = values->constFind(key.toString()); found != values->cend())
        return *found;
    return std::nullopt;
}

bool SettingsFile::setValue(const QString &key, const QString &value)
{
    m_errorString.clear();
    m_reason.clear();
    const auto breaksLine
        = [](const QString &text) { return text.contains(u'\n') || text.contains(u'\r'); };
    if (breaksLine(key) || breaksLine(value))
        return fail(Texts::settingsNotWrittenText, m_path, Texts::settingsLineBreakReason);

    const QString folder = QFileInfo(m_path).absolutePath();
    std::error_code madeFolder;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), madeFolder);
    if (madeFolder)
        return fail(
            Texts::settingsFolderNotMadeText, folder, QString::fromStdString(madeFolder.message()));

    // Read, change and write are held against every other save, in this process or another:
    // two saves of different keys would each write the file as they read it, and the later
    // one would undo the other.
    const QString lockPath = m_path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!takeLock(lock))
        return fail(Texts::settingsNotWrittenText, m_path, lockFailure(lock, lockPath));

    // The other lines come from the file as it is now, so a missing file is an empty one,
    // but one that cannot be read, or is too large to be a settings file, is not overwritten.
    QByteArray text;
    if (QFile file(m_path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return fail(Texts::settingsNotReadText, m_path, file.errorString());
        text = file.read(largestSize + 1);
        if (text.size() > largestSize)
            return fail(Texts::settingsNotReadText, m_path, Texts::settingsTooLargeReason);
    }
    Lines lines(text);
    lines.set(key, value);

    // Written beside the file and put in its place only when whole: a crash or a full disk
    // leaves the old file as it was.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(Texts::settingsNotWrittenText, m_path, file.errorString());
    const QByteArray newText = lines.text();
    // Flushed first: commit() does not see a failed flush of the last buffered bytes, and
    // would put a cut-off file in the old one's place.
    if (file.write(newText) != newText.size() || !file.flush() || !file.commit())
        return fail(Texts::settingsNotWrittenText, m_path, file.errorString());
    return true;
}

bool SettingsFile::fail(const QString &message, const QString &name, const QString &reason)
{
    m_errorString = message.arg(name, reason);
    m_reason = reason;
    return false;
}

} // namespace App
