/*
 * Checks App::SettingsFile, which reads and writes one key=value settings file: what value()
 * returns across line ends, comments and headings, how setValue() edits a single line in place and
 * keeps each line's end, how failures are reported with a reason, and how saves interact with a
 * lock file. The same test binary doubles as two helper processes, chosen in main by their
 * arguments: one that saves keys in a loop and one that holds the lock. FileSizeLimit lowers the
 * process's file size limit to stand in for a full disk. m_dir is one temporary folder shared by
 * value() and failureIsReported_data().
 */
#include "app/settings.h"
#include "app/settingsfile.h"
#include "texts/texts.h"

#include "testdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Optional = std::optional<QString>;

// Limits the size of any file this process writes, as a full disk would, while it lives.
class FileSizeLimit
{
public:
    // Only the soft limit is lowered; the hard limit stays as it was, so the destructor can raise
    // the soft limit back without privileges.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Past the limit a write fails with EFBIG instead of ending the process.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is raised back before the old SIGXFSZ handler returns, so at no point is a write
    // past the limit met by the default action, which ends the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // Copies are barred so only one object restores the saved limit and handler.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    // The file size limits in force before construction.
    rlimit m_saved {};
    // The SIGXFSZ handler in force before construction.
    void (*m_savedHandler)(int) = nullptr;
};

// This program run again as a second process, by the first argument: one that saves keys
// <prefix>1 to <prefix><count> in turn, starting when a line comes on its standard input;
// and one that holds the settings file's lock, saying so on its standard output, until it
// is ended.
const QString saveInALoop = QStringLiteral("--save-in-a-loop");
const QString holdTheLock = QStringLiteral("--hold-the-lock");

// Waits for one line on standard input, so two savers start together; end of input gives exit code
// 2. Every key is a separate save through the same SettingsFile, and the first failure prints
// errorString() to standard error and exits with 1, which the parent shows from
// readAllStandardError().
int saveInTurn(const QString &path, const QString &prefix, int count)
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly) || input.readLine().isEmpty())
        return 2;
    App::SettingsFile settings(path);
    for (int i = 1; i <= count; ++i) {
        if (!settings.setValue(prefix + QString::number(i), QString::number(i))) {
            qCritical().noquote() << settings.errorString();
            return 1;
        }
    }
    return 0;
}

// Locks path plus ".lock", the lock file name settingsLockHeldReason reports; tryLock(0) gives up
// at once, exiting with 1, when another holds it.
int holdLock(const QString &path)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(0))
        return 1;
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly) || output.write("locked\n") < 0)
        return 1;
    // Flushed so the parent reads "locked" only once the lock is held.
    output.flush();
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    // The parent never writes, so this blocks until the process is killed, which leaves the lock
    // file behind, as a process that dies mid-save would.
    input.readLine();
    return 0;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void setValue_data();
    void setValue();
    void folderIsCreated();
    void failureIsReported_data();
    void failureIsReported();
    void oldFileKeptWhenTheDiskIsFull();
    void feedReadWithAnyLineEnds_data();
    void feedReadWithAnyLineEnds();
    void savesOfTwoProcessesAreAllKept();
    void lockHeldByAnotherProcess();

private:
    // One folder for the whole run; value() reuses one file name in it, so each row removes that
    // file first.
    QTemporaryDir m_dir;
};

// A null QByteArray means no file is written, while an empty one writes an empty file; Optional()
// means value() finds no value.
void TestSettingsFile::value_data()
{
    QTest::addColumn<QByteArray>("text"); // null: no file
    QTest::addColumn<Optional>("feed");

    const QString address = QStringLiteral("http://127.0.0.1:8080/live.xml?a=1;b=2");
    QTest::newRow("no file") << QByteArray() << Optional();
    QTest::newRow("empty file") << QByteArray("") << Optional();
    QTest::newRow("';' kept") << QByteArray("feed=http://127.0.0.1:8080/live.xml?a=1;b=2\n")
                              << Optional(address);
    QTest::newRow("'\\' kept") << QByteArray("feed=http://127.0.0.1/a\\b\n")
                               << Optional("http://127.0.0.1/a\\b");
    QTest::newRow("'=' and quotes kept")
        << QByteArray("feed=\"http://127.0.0.1/?x=y\"\n") << Optional("\"http://127.0.0.1/?x=y\"");
    QTest::newRow("comma kept") << QByteArray("feed=http://127.0.0.1/a,b\n")
                                << Optional("http://127.0.0.1/a,b");
    // Spaces and tabs around the key and around the value are dropped.
    QTest::newRow("spaces around trimmed")
        << QByteArray("  feed \t=  http://127.0.0.1:8080/live.xml?a=1;b=2  \n")
        << Optional(address);
    QTest::newRow("CRLF lines") << QByteArray("# mine\r\nfeed=http://127.0.0.1/\r\n")
                                << Optional("http://127.0.0.1/");
    QTest::newRow("CR lines") << QByteArray("# mine\rfeed=http://127.0.0.1/\r")
                              << Optional("http://127.0.0.1/");
    QTest::newRow("CR lines, no final line end")
        << QByteArray("# mine\rother=1\rfeed=http://127.0.0.1/") << Optional("http://127.0.0.1/");
    // With CR line ends, headings still apply: the feed under [Other] is ignored, the one under
    // [General] read.
    QTest::newRow("CR lines under headings")
        << QByteArray("[Other]\rfeed=x\r[General]\rfeed=http://127.0.0.1/\r")
        << Optional("http://127.0.0.1/");
    QTest::newRow("mixed line ends, later line counts")
        << QByteArray("# mine\rfeed=http://127.0.0.1/a\r\nfeed=http://127.0.0.1/b\n# end\r")
        << Optional("http://127.0.0.1/b");
    // "\r\r\n" is a CR end followed by a CRLF end, that is, an empty line between; the key after
    // it is still found.
    QTest::newRow("CR, then CRLF")
        << QByteArray("# mine\r\r\nfeed=http://127.0.0.1/\r\r\n") << Optional("http://127.0.0.1/");
    QTest::newRow("no final newline")
        << QByteArray("feed=http://127.0.0.1/") << Optional("http://127.0.0.1/");
    // An empty value is present and empty, unlike a missing key.
    QTest::newRow("empty value") << QByteArray("feed=\n") << Optional("");
    QTest::newRow("comments") << QByteArray(
        "#feed=http://127.0.0.1/a\n ; feed=http://127.0.0.1/b\n")
                              << Optional();
    QTest::newRow("under [General]") << QByteArray("; mine\n[General]\nfeed=http://127.0.0.1/\n")
                                     << Optional("http://127.0.0.1/");
    QTest::newRow("under another heading")
        << QByteArray("[Other]\nfeed=http://127.0.0.1/\n") << Optional();
    QTest::newRow("back under [General]")
        << QByteArray("[Other]\nfeed=http://127.0.0.1/a\n[General]\nfeed=http://127.0.0.1/b\n")
        << Optional("http://127.0.0.1/b");
    QTest::newRow("later line counts")
        << QByteArray("feed=http://127.0.0.1/a\nfeed=http://127.0.0.1/b\n")
        << Optional("http://127.0.0.1/b");
    // None of these is the key: "feeds" is another key, "Feed" differs in case, "=y" has an empty
    // key and "feed" has no "=".
    QTest::newRow("other keys only")
        << QByteArray("feeds=http://127.0.0.1/\nFeed=x\n=y\nfeed\n") << Optional();
    QTest::newRow("UTF-8") << QByteArray("feed=http://127.0.0.1/\xc3\xa9t\xc3\xa9\n")
                           << Optional(QString::fromUtf8("http://127.0.0.1/\xc3\xa9t\xc3\xa9"));
}

void TestSettingsFile::value()
{
    QFETCH(QByteArray, text);
    QFETCH(Optional, feed);

    const QString path = m_dir.filePath(QStringLiteral("value.conf"));
    QFile::remove(path);
    if (!text.isNull())
        writeFile(path, text);
    // value_or puts "(none)" on both sides so a missing value and an empty one stay apart and show
    // as text on failure.
    QCOMPARE(App::SettingsFile(path).value(u"feed").value_or("(none)"), feed.value_or("(none)"));
    // Reading leaves the file as it was.
    QCOMPARE(fileContents(path), text.isNull() ? QByteArray() : text);
}

// Expected bytes after one save: a key that exists is replaced on the line value() reads; a new
// key goes right under the last key line of the top or [General] part, before blank lines,
// trailing comments or another heading, ending as the line above it does.
void TestSettingsFile::setValue_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // The value holds ';' and '\', written as they are, without quotes or escapes.
    const QString feed = QStringLiteral("http://127.0.0.1:8080/live.xml?a=1;b=2\\c");
    const QByteArray line = "feed=" + feed.toUtf8();
    QTest::newRow("no file") << QByteArray() << "feed" << feed << line + "\n";
    QTest::newRow("empty file") << QByteArray("") << "feed" << feed << line + "\n";
    QTest::newRow("replaced in place")
        << QByteArray("# my feed\nfeed = http://127.0.0.1/old\n; the place\nposition=1,2\n")
        << "feed" << feed << "# my feed\n" + line + "\n; the place\nposition=1,2\n";
    // "feed" goes right after "position=1,2", ahead of the blank line and the closing comment.
    QTest::newRow("added under the last key")
        << QByteArray("# mine\nposition=1,2\n\n# the end\n") << "feed" << feed
        << "# mine\nposition=1,2\n" + line + "\n\n# the end\n";
    QTest::newRow("added under [General]")
        << QByteArray("# mine\n[General]\n\n# the end\n") << "feed" << feed
        << "# mine\n[General]\n" + line + "\n\n# the end\n";
    QTest::newRow("added before another heading")
        << QByteArray("# mine\n[Other]\nfeed=x\n") << "feed" << feed
        << "# mine\n" + line + "\n[Other]\nfeed=x\n";
    QTest::newRow("commented-out key left alone")
        << QByteArray(";feed=http://127.0.0.1/old\n") << "feed" << feed
        << ";feed=http://127.0.0.1/old\n" + line + "\n";
    // Only the second "feed" line, the one value() reads, is replaced; the first stays as it was.
    QTest::newRow("the line that counts") << QByteArray("feed=a\nfeed=b\nother=c\n") << "feed"
                                          << feed << "feed=a\n" + line + "\nother=c\n";
    // The last line, which had no end, gets "\n" before the new line is added after it.
    QTest::newRow("no final newline")
        << QByteArray("position=1,2") << "feed" << feed << "position=1,2\n" + line + "\n";
    QTest::newRow("CRLF kept") << QByteArray("# mine\r\nfeed=old\r\nother=1\r\n") << "feed" << feed
                               << "# mine\r\n" + line + "\r\nother=1\r\n";
    QTest::newRow("CRLF, key added")
        << QByteArray("# mine\r\nposition=1,2\r\n\r\n# the end\r\n") << "feed" << feed
        << "# mine\r\nposition=1,2\r\n" + line + "\r\n\r\n# the end\r\n";
    QTest::newRow("CR kept") << QByteArray("# mine\rfeed=old\rother=1\r") << "feed" << feed
                             << "# mine\r" + line + "\rother=1\r";
    QTest::newRow("CR, key added") << QByteArray("# mine\rposition=1,2\r\r# the end\r") << "feed"
                                   << feed << "# mine\rposition=1,2\r" + line + "\r\r# the end\r";
    // CR file with no final end: a CR is added to the last line and the new line ends in CR too.
    QTest::newRow("CR, key added after the last line") << QByteArray(
        "# mine\rposition=1,2") << "feed" << feed << "# mine\rposition=1,2\r" + line + "\r";
    QTest::newRow("CR, key added under [General]")
        << QByteArray("[General]\r[Other]\rfeed=x\r") << "feed" << feed
        << "[General]\r" + line + "\r[Other]\rfeed=x\r";
    QTest::newRow("each line's own end kept")
        << QByteArray("a=1\r\nfeed=old\rb=2\n") << "feed" << feed << "a=1\r\n" + line + "\rb=2\n";
    // The added line ends in CRLF like "position=1,2" above it, though the file's other lines end
    // in LF.
    QTest::newRow("added line ends as the line above")
        << QByteArray("# mine\nposition=1,2\r\n# the end\n") << "feed" << feed
        << "# mine\nposition=1,2\r\n" + line + "\r\n# the end\n";
    // Saving another key leaves the feed line byte for byte and adds the new key under it.
    QTest::newRow("another key") << QByteArray("# mine\nfeed=" + feed.toUtf8() + "\n") << "position"
                                 << "-20,40"
                                 << "# mine\n" + line + "\nposition=-20,40\n";
    QTest::newRow("empty value") << QByteArray("feed=x\n") << "feed"
                                 << "" << QByteArray("feed=\n");
}

// Each row gets a fresh folder, so the entry list check sees only this save's traces; the result
// is checked as bytes, then read back through a new SettingsFile.
void TestSettingsFile::setValue()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stumpticker.conf"));
    if (!before.isNull())
        writeFile(path, before);
    App::SettingsFile settings(path);
    QVERIFY2(settings.setValue(key, value), qPrintable(settings.errorString()));
    QCOMPARE(settings.errorString(), QString());
    QCOMPARE(fileContents(path), after);
    QCOMPARE(App::SettingsFile(path).value(key), Optional(value));
    // Written whole in the file's place: nothing else is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { "stumpticker.conf" });
}

// Missing folders on the way to the file are created by the save.
void TestSettingsFile::folderIsCreated()
{
    const QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("config/stumpticker/stumpticker.conf"));
    App::SettingsFile settings(path);
    QVERIFY2(settings.setValue(QStringLiteral("feed"), QStringLiteral("http://127.0.0.1/")),
        qPrintable(settings.errorString()));
    QCOMPARE(fileContents(path), "feed=http://127.0.0.1/\n");
}

// Each expected error is the message text with an empty reason, so the reason must follow it;
// failureIsReported() requires it to be longer.
void TestSettingsFile::failureIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error"); // what errorString() starts with

    // A folder that cannot be made, whoever runs the test: its parent is a file.
    const QString file = m_dir.filePath(QStringLiteral("a-file"));
    writeFile(file, "not a folder\n");
    QTest::newRow("parent is a file")
        << file + "/stumpticker/stumpticker.conf"
        << Texts::settingsFolderNotMadeText.arg(file + "/stumpticker", "");
    // A folder nobody may create files in, not even the superuser.
    QTest::newRow("read-only file system")
        << "/proc/stumpticker.conf"
        << Texts::settingsNotWrittenText.arg("/proc/stumpticker.conf", "");
    // File permissions bind everyone else.
    if (geteuid() != 0) {
        const QString readOnly = m_dir.filePath(QStringLiteral("read-only"));
        QDir().mkpath(readOnly);
        // Owner may read and enter the folder but not write, so no file can be created in it.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QTest::newRow("read-only folder")
            << readOnly + "/stumpticker.conf"
            << Texts::settingsNotWrittenText.arg(readOnly + "/stumpticker.conf", "");
    }
}

// A failed save creates no file, and value() then finds nothing.
void TestSettingsFile::failureIsReported()
{
    QFETCH(QString, path);
    QFETCH(QString, error);

    App::SettingsFile settings(path);
    QVERIFY(!settings.setValue(QStringLiteral("feed"), QStringLiteral("http://127.0.0.1/")));
    QVERIFY2(settings.errorString().startsWith(error), qPrintable(settings.errorString()));
    QVERIFY2(settings.errorString().size() > error.size(), "no reason given");
    QVERIFY(!QFile::exists(path));
    QCOMPARE(settings.value(u"feed"), Optional());
}

void TestSettingsFile::oldFileKeptWhenTheDiskIsFull()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stumpticker.conf"));
    const QByteArray before = "# mine\nfeed=http://127.0.0.1/old\n";
    writeFile(path, before);

    App::SettingsFile settings(path);
    const QString longAddress = "http://127.0.0.1/" + QString(4000, u'a');
    {
        const FileSizeLimit limit(1024);
        QVERIFY(!settings.setValue(QStringLiteral("feed"), longAddress));
    }
    QVERIFY2(settings.errorString().startsWith(Texts::settingsNotWrittenText.arg(path, "")),
        qPrintable(settings.errorString()));
    QCOMPARE(fileContents(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { "stumpticker.conf" });

    // With room again, the same value goes in.
    QVERIFY2(
        settings.setValue(QStringLiteral("feed"), longAddress), qPrintable(settings.errorString()));
    // The same SettingsFile succeeds once there is room: the earlier failure does not stick.
    QCOMPARE(settings.value(u"feed"), Optional(longAddress));
}

void TestSettingsFile::feedReadWithAnyLineEnds_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

// Every "\n" of the text becomes the row's line end, so the whole file uses one kind of end.
void TestSettingsFile::feedReadWithAnyLineEnds()
{
    QFETCH(QByteArray, lineEnd);

    // As an editor of any system writes the file: the window reads the feed it names.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stumpticker.conf"));
    const QByteArray text
        = QByteArray("# my feed\n[General]\nfeed=https://set.example.org/live.xml\n"
                     "notify=true\n")
              .replace("\n", lineEnd);
    writeFile(path, text);
    // No value is passed as the first argument, so the feed comes from the file; whyNone is empty
    // when one is found.
    const Feed::FeedAddress chosen = App::chooseFeed(std::nullopt, path, QString());
    QCOMPARE(chosen.url.toString(), "https://set.example.org/live.xml");
    QCOMPARE(chosen.whyNone, QString());

    // A save keeps the file's line ends.
    App::SettingsFile settings(path);
    QVERIFY2(settings.setValue(QStringLiteral("position"), QStringLiteral("10,20")),
        qPrintable(settings.errorString()));
    // The new key is appended at the end with the file's own line end.
    QCOMPARE(fileContents(path), text + "position=10,20" + lineEnd);
    QCOMPARE(App::chooseFeed(std::nullopt, path, QString()).url, chosen.url);
}

// Runs this binary twice as savers of 100 keys each; afterwards all 200 keys must be present, so
// neither process's save may overwrite the other's.
void TestSettingsFile::savesOfTwoProcessesAreAllKept()
{
    // Two windows saving at once, each its own keys: every save of each is in the file.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stumpticker.conf"));
    const QByteArray before = "# mine\nfeed=http://127.0.0.1/\n";
    writeFile(path, before);
    constexpr int saves = 100;
    const QStringList prefixes { QStringLiteral("first"), QStringLiteral("second") };
    std::array<QProcess, 2> savers;
    for (std::size_t k = 0; k < savers.size(); ++k) {
        // applicationFilePath() is this test binary; main() sends these arguments to saveInTurn().
        savers.at(k).start(QCoreApplication::applicationFilePath(),
            { saveInALoop, path, prefixes.at(k), QString::number(saves) });
        QVERIFY(savers.at(k).waitForStarted());
    }
    // Both running, they start together.
    for (QProcess &saver : savers) {
        // Both processes are running before either gets its start line.
        saver.write("go\n");
        QVERIFY(saver.waitForBytesWritten());
    }
    for (QProcess &saver : savers) {
        // Each saver gets up to 60 seconds to finish its saves.
        QVERIFY(saver.waitForFinished(60'000));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
        QVERIFY2(saver.exitCode() == 0, saver.readAllStandardError().constData());
    }

    const App::SettingsFile settings(path);
    QStringList lost;
    for (const QString &prefix : prefixes) {
        for (int i = 1; i <= saves; ++i) {
            // A missing key compares unequal too, so lost names every key not saved as written.
            if (settings.value(prefix + QString::number(i)) != QString::number(i))
                lost.append(prefix + QString::number(i));
        }
    }
    QCOMPARE(lost, QStringList());
    QCOMPARE(settings.value(u"feed"), Optional("http://127.0.0.1/"));
    // The original lines still come first, with the saved keys after them.
    QVERIFY(fileContents(path).startsWith(before));
    // The lock is gone with the last save.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { "stumpticker.conf" });
}

// Another process holds the lock for the whole of a save, then is killed without releasing it,
// leaving a lock file behind.
void TestSettingsFile::lockHeldByAnotherProcess()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stumpticker.conf"));
    const QByteArray before = "# mine\nfeed=http://127.0.0.1/old\n";
    writeFile(path, before);
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), { holdTheLock, path });
    QVERIFY(holder.waitForStarted());
    // Polls for up to ten seconds until the holder reports the lock held, so the save below
    // certainly meets it.
    QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 10'000);
    QCOMPARE(holder.readLine(), "locked\n");

    // A process stuck mid-save: the save gives up after its wait, and says why.
    App::SettingsFile settings(path);
    QVERIFY(!settings.setValue(QStringLiteral("feed"), QStringLiteral("http://127.0.0.1/new")));
    // The reason names the lock file path, inside the not-written message for the settings file.
    QCOMPARE(settings.errorString(),
        Texts::settingsNotWrittenText.arg(
            path, Texts::settingsLockHeldReason.arg(path + QStringLiteral(".lock"))));
    QCOMPARE(fileContents(path), before);

    // One that ended without letting go of the lock holds back no save.
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(QFile::exists(path + QStringLiteral(".lock")));
    // The save goes ahead despite the lock file left behind, and removes it afterwards.
    QVERIFY2(settings.setValue(QStringLiteral("feed"), QStringLiteral("http://127.0.0.1/new")),
        qPrintable(settings.errorString()));
    QCOMPARE(fileContents(path), "# mine\nfeed=http://127.0.0.1/new\n");
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

// QCoreApplication is created first so arguments() and applicationFilePath() work, both for the
// helper modes and for the tests.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Five arguments are the program itself, the flag, the file's path, the key prefix and the
    // count; a count that does not parse as a number gives 0, so no key is saved.
    if (arguments.size() == 5 && arguments.at(1) == saveInALoop)
        return saveInTurn(arguments.at(2), arguments.at(3), arguments.at(4).toInt());
    // Three arguments are the program itself, the flag and the file's path.
    if (arguments.size() == 3 && arguments.at(1) == holdTheLock)
        return holdLock(arguments.at(2));
    // Any other argument list runs the tests, with QTest reading the same arguments.
    TestSettingsFile test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsfile.moc"
