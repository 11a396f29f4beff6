#include "app/settingsfile.h"
#include "texts/texts.h"

#include "testdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Optional = std::optional<QString>;

// Limits the size of any file this process writes, as a full disk would, while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Past the limit a write fails with EFBIG instead of ending the process.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};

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

private:
    QTemporaryDir m_dir;
};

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
    QTest::newRow("spaces around trimmed")
        << QByteArray("  feed \t=  http://127.0.0.1:8080/live.xml?a=1;b=2  \n")
        << Optional(address);
    QTest::newRow("CRLF lines") << QByteArray("# mine\r\nfeed=http://127.0.0.1/\r\n")
                                << Optional("http://127.0.0.1/");
    QTest::newRow("no final newline")
        << QByteArray("feed=http://127.0.0.1/") << Optional("http://127.0.0.1/");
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
    QCOMPARE(App::SettingsFile(path).value(u"feed").value_or("(none)"), feed.value_or("(none)"));
    // Reading leaves the file as it was.
    QCOMPARE(fileContents(path), text.isNull() ? QByteArray() : text);
}

void TestSettingsFile::setValue_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    const QString feed = QStringLiteral("http://127.0.0.1:8080/live.xml?a=1;b=2\\c");
    const QByteArray line = "feed=" + feed.toUtf8();
    QTest::newRow("no file") << QByteArray() << "feed" << feed << line + "\n";
    QTest::newRow("empty file") << QByteArray("") << "feed" << feed << line + "\n";
    QTest::newRow("replaced in place")
        << QByteArray("# my feed\nfeed = http://127.0.0.1/old\n; the place\nposition=1,2\n")
        << "feed" << feed << "# my feed\n" + line + "\n; the place\nposition=1,2\n";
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
    QTest::newRow("the line that counts") << QByteArray("feed=a\nfeed=b\nother=c\n") << "feed"
                                          << feed << "feed=a\n" + line + "\nother=c\n";
    QTest::newRow("no final newline")
        << QByteArray("position=1,2") << "feed" << feed << "position=1,2\n" + line + "\n";
    QTest::newRow("CRLF kept") << QByteArray("# mine\r\nfeed=old\r\nother=1\r\n") << "feed" << feed
                               << "# mine\r\n" + line + "\r\nother=1\r\n";
    QTest::newRow("another key") << QByteArray("# mine\nfeed=" + feed.toUtf8() + "\n") << "position"
                                 << "-20,40"
                                 << "# mine\n" + line + "\nposition=-20,40\n";
    QTest::newRow("empty value") << QByteArray("feed=x\n") << "feed"
                                 << "" << QByteArray("feed=\n");
}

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

void TestSettingsFile::folderIsCreated()
{
    const QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("config/stumpticker/stumpticker.conf"));
    App::SettingsFile settings(path);
    QVERIFY2(settings.setValue(QStringLiteral("feed"), QStringLiteral("http://127.0.0.1/")),
        qPrintable(settings.errorString()));
    QCOMPARE(fileContents(path), "feed=http://127.0.0.1/\n");
}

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
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QTest::newRow("read-only folder")
            << readOnly + "/stumpticker.conf"
            << Texts::settingsNotWrittenText.arg(readOnly + "/stumpticker.conf", "");
    }
}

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
    QCOMPARE(settings.value(u"feed"), Optional(longAddress));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
