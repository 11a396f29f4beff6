#include "app/settingsfile.h"

#include "texts/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <filesystem>
#include <system_error>
#include <utility>

namespace App {

namespace {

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

// The file's text as lines, each kept byte for byte as the user wrote it, '\r' included.
class Lines
{
public:
    explicit Lines(const QByteArray &text)
        : m_lines(text.split('\n'))
    {
        // The newline that ends the last line opens no line of its own.
        if (m_lines.constLast().isEmpty())
            m_lines.removeLast();
        else
            m_endsWithNewline = false;
    }

    // The line setting the key where it counts (the last one, outside other headings' parts).
    std::optional<qsizetype> find(QStringView key) const
    {
        std::optional<qsizetype> found;
        bool general = true;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QString line = QString::fromUtf8(m_lines.at(i));
            if (const auto heading = headingOf(line))
                general = isGeneral(*heading);
            else if (const auto entry = entryOf(line); general && entry && entry->key == key)
                found = i;
        }
        return found;
    }

    QString valueAt(qsizetype index) const
    {
        return entryOf(QString::fromUtf8(m_lines.at(index)))->value;
    }

    void set(const QString &key, const QString &value)
    {
        const QByteArray line = (key + u'=' + value).toUtf8();
        if (const auto index = find(key)) {
            m_lines[*index] = line + lineEnd(*index);
            return;
        }
        const qsizetype at = insertionPoint();
        const QByteArray end = m_lines.isEmpty() ? QByteArray() : lineEnd(at > 0 ? at - 1 : 0);
        m_lines.insert(at, line + end);
        if (at == m_lines.size() - 1)
            m_endsWithNewline = true;
    }

    QByteArray text() const
    {
        QByteArray text = m_lines.join('\n');
        if (m_endsWithNewline && !m_lines.isEmpty())
            text += '\n';
        return text;
    }

private:
    // A line written anew ends as the line it stands for or after did: '\r' in a file
    // written on another system.
    QByteArray lineEnd(qsizetype index) const
    {
        return m_lines.at(index).endsWith('\r') ? QByteArrayLiteral("\r") : QByteArray();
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
            const QString line = QString::fromUtf8(m_lines.at(i));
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

    QList<QByteArray> m_lines;
    bool m_endsWithNewline = true;
};

} // namespace

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
{ }

std::optional<QString> SettingsFile::value(QStringView key) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const Lines lines(file.readAll());
    if (const auto index = lines.find(key))
        return lines.valueAt(*index);
    return std::nullopt;
}

bool SettingsFile::setValue(const QString &key, const QString &value)
{
    m_errorString.clear();
    const auto breaksLine
        = [](const QString &text) { return text.contains(u'\n') || text.contains(u'\r'); };
    if (breaksLine(key) || breaksLine(value))
        return fail(Texts::settingsNotWrittenText.arg(m_path, Texts::settingsLineBreakReason));

    // The other lines come from the file as it is now, so a missing file is an empty one,
    // but one that cannot be read is not overwritten.
    QByteArray text;
    if (QFile file(m_path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return fail(Texts::settingsNotReadText.arg(m_path, file.errorString()));
        text = file.readAll();
    }
    Lines lines(text);
    lines.set(key, value);

    const QString folder = QFileInfo(m_path).absolutePath();
    std::error_code madeFolder;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), madeFolder);
    if (madeFolder)
        return fail(Texts::settingsFolderNotMadeText.arg(
            folder, QString::fromStdString(madeFolder.message())));

    // Written beside the file and put in its place only when whole: a crash or a full disk
    // leaves the old file as it was.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(Texts::settingsNotWrittenText.arg(m_path, file.errorString()));
    const QByteArray newText = lines.text();
    // Flushed first: commit() does not see a failed flush of the last buffered bytes, and
    // would put a cut-off file in the old one's place.
    if (file.write(newText) != newText.size() || !file.flush() || !file.commit())
        return fail(Texts::settingsNotWrittenText.arg(m_path, file.errorString()));
    return true;
}

bool SettingsFile::fail(const QString &reason)
{
    m_errorString = reason;
    return false;
}

} // namespace App
