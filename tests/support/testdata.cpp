/*
 * Supplies test fixture bytes: files from the shared data folder, generated RSS live-score feeds
 * of any length, whole-file reads and writes, and the default platform for test mains. Reading a
 * fixture or writing a file that fails stops the run with qFatal; fileContents instead returns
 * empty.
 */
#include "testdata.h"

#include <QDir>
#include <QFile>

QByteArray testData(const QString &name)
{
    // The build names the one data folder that every suite shares; a path worked out from
    // this file's name would depend on where and how the compiler was run.
    QFile file(QDir(QStringLiteral(STUMPTICKER_TEST_DATA)).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(file.fileName()));
    return file.readAll();
}

namespace {

QByteArray fullItem(int i)
{
    const QByteArray n = QByteArray::number(i);
    // Runs range from 100 to 399, wickets from 0 to 9, overs from 0 to 49; for i = 305 the title
    // ends "- 105/5" and the description holds "(5.2 ov)".
    const QByteArray runs = QByteArray::number(100 + i % 300);
    const QByteArray wickets = QByteArray::number(i % 10);
    return "<item><title>Home " + n + " v Away " + n + " - " + runs + "/" + wickets
        + "</title><link>http://127.0.0.1/match/" + n + ".html</link><description>Home " + n
        + " v Away " + n + " - Home " + runs + "/" + wickets + " (" + QByteArray::number(i % 50)
        + ".2 ov) v Away " + runs + "</description></item>\n";
}

QByteArray shortItem(int i)
{
    const QByteArray n = QByteArray::number(i);
    return "<item><title>Team " + n + " v Rest - x</title><description>d - " + n
        + "/0</description></item>";
}

} // namespace

QByteArray feedWithItems(int count, FeedItems items)
{
    // Short feeds drop the XML declaration and the channel's title, link and description.
    const bool full = items == FeedItems::Full;
    QByteArray body = full
        ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
          "<title>Live Scores</title><link>http://127.0.0.1/</link>"
          "<description>Live scores</description>\n"
        : "<rss version=\"2.0\"><channel>";
    // Reserves the estimated item sizes plus room for the closing tags; a count of zero still
    // gives a well-formed empty channel.
    body.reserve(body.size() + qsizetype(count) * (full ? 180 : 80) + 32);
    for (int i = 0; i < count; ++i)
        body += full ? fullItem(i) : shortItem(i);
    return body + (full ? "</channel></rss>\n" : "</channel></rss>");
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

void useOffscreenPlatformUnlessSet()
{
    // An empty value counts as unset; this must run before the application object reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
