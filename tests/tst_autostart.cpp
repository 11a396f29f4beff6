#include "app/autostart.h"
#include "desktop/singleinstance.h"

#include "testdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Sets an environment variable (or unsets it, for nullopt) while it lives.
class EnvironmentValue
{
public:
    EnvironmentValue(const char *name, const std::optional<QByteArray> &value)
        : m_name(name)
        , m_saved(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~EnvironmentValue() { set(m_saved); }
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    void set(const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    const char *m_name;
    std::optional<QByteArray> m_saved;
};

// A desktop entry's keys in its [Desktop Entry] group.
QString entryKey(const QString &path, const QString &key)
{
    QSettings entry(path, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    return entry.value(key).toString();
}

// The Exec line of an entry as written, before any reader's unescaping.
QByteArray execLine(const QString &path)
{
    const QList<QByteArray> lines = fileContents(path).split('\n');
    const auto exec = std::find_if(lines.cbegin(), lines.cend(),
        [](const QByteArray &line) { return line.startsWith("Exec="); });
    return exec == lines.cend() ? QByteArray() : exec->mid(5);
}

// A program file that, started, writes the path it was started as to $STARTED_AS.
void writeProgram(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeFile(path, "#!/bin/sh\nprintf '%s' \"$0\" > \"$STARTED_AS\"\n");
    QVERIFY(QFile::setPermissions(
        path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup));
}

} // namespace

class TestAutostart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void switching_data();
    void switching();
    void entryIsValid();
    void entryStartsWhatTheMenuEntryStarts();
    void location_data();
    void location();
    void failureIsReported();
    void startsTheRunningProgram_data();
    void startsTheRunningProgram();

private:
    std::optional<QTemporaryDir> m_dir;
    QString path() const { return m_dir->filePath(QStringLiteral("autostart/entry.desktop")); }
    // An entry for this test program, which is on no PATH.
    App::Autostart entry() const
    {
        return App::Autostart(path(), QCoreApplication::applicationFilePath());
    }
};

void TestAutostart::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TestAutostart::switching_data()
{
    // What the program, or the user by hand, does to the entry, in order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");

    const QString on = QStringLiteral("on");
    const QString off = QStringLiteral("off");
    const QString removedByHand = QStringLiteral("removed by hand");
    const QString writtenByHand = QStringLiteral("written by hand");
    QTest::newRow("none yet") << QStringList() << false;
    QTest::newRow("written") << QStringList { on } << true;
    QTest::newRow("written twice") << QStringList { on, on } << true;
    QTest::newRow("removed") << QStringList { on, off } << false;
    QTest::newRow("removed when there is none") << QStringList { off } << false;
    QTest::newRow("removed by hand") << QStringList { on, removedByHand } << false;
    QTest::newRow("written again after removal by hand")
        << QStringList { on, removedByHand, on } << true;
    // An entry the user made, or an older version wrote, is ours to replace or remove.
    QTest::newRow("user's own entry is on") << QStringList { writtenByHand } << true;
    QTest::newRow("user's own entry replaced") << QStringList { writtenByHand, on } << true;
    QTest::newRow("user's own entry removed") << QStringList { writtenByHand, off } << false;
}

void TestAutostart::switching()
{
    QFETCH(const QStringList, steps);
    QFETCH(const bool, enabled);

    App::Autostart autostart = entry();
    for (const QString &step : steps) {
        if (step == u"on" || step == u"off") {
            QVERIFY2(autostart.setEnabled(step == u"on"), qPrintable(autostart.errorString()));
            QVERIFY(autostart.errorString().isEmpty());
        } else if (step == u"removed by hand") {
            QVERIFY(QFile::remove(path()));
        } else {
            QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("autostart"))));
            writeFile(path(), "[Desktop Entry]\nType=Application\nName=Old\nExec=old\n");
        }
    }
    QCOMPARE(autostart.isEnabled(), enabled);
    // A fresh look at the same file reads the same: the state is the file's.
    QCOMPARE(entry().isEnabled(), enabled);
    QCOMPARE(QFile::exists(path()), enabled);
    if (enabled && steps.last() == u"on")
        QCOMPARE(fileContents(path()), autostart.entryText());
}

void TestAutostart::entryIsValid()
{
    const QString validator
        = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (desktop-file-utils)");
    App::Autostart autostart = entry();
    QVERIFY(autostart.setEnabled(true));
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, { path() });
    QVERIFY(validate.waitForFinished(30'000));
    const QByteArray said = validate.readAll();
    QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0,
        said.constData());
    // Not even a hint or a warning.
    QVERIFY2(said.isEmpty(), said.constData());
}

void TestAutostart::entryStartsWhatTheMenuEntryStarts()
{
    // The program installed where the PATH finds it.
    const QString installed = m_dir->filePath(QStringLiteral("bin/stumpticker"));
    writeProgram(installed);
    const EnvironmentValue searchPath("PATH", QFile::encodeName(m_dir->filePath("bin")));
    App::Autostart autostart(path(), installed);
    QVERIFY(autostart.setEnabled(true));
    const QString menuEntry = QStringLiteral(STUMPTICKER_DESKTOP_ENTRY);
    // The same installed program, named the same; no link to open, which only a launch from
    // a browser or xdg-open gives.
    const QString menuExec = entryKey(menuEntry, QStringLiteral("Exec"));
    QCOMPARE(entryKey(path(), QStringLiteral("Exec")), menuExec.section(u' ', 0, 0));
    for (const QString key : { "Type", "Name", "Icon", "Terminal", "StartupWMClass" })
        QCOMPARE(entryKey(path(), key), entryKey(menuEntry, key));
}

void TestAutostart::location_data()
{
    QTest::addColumn<std::optional<QByteArray>>("configHome"); // nullopt: unset
    QTest::addColumn<QString>("folder"); // under the scratch folder, which is $HOME

    QTest::newRow("XDG_CONFIG_HOME")
        << std::optional<QByteArray>("config-home") << QStringLiteral("config-home/autostart");
    QTest::newRow("unset") << std::optional<QByteArray>() << QStringLiteral(".config/autostart");
    QTest::newRow("empty") << std::optional<QByteArray>("") << QStringLiteral(".config/autostart");
    // Not a place at all by the XDG rules: not a folder under wherever the program started.
    QTest::newRow("relative") << std::optional<QByteArray>("./config-home")
                              << QStringLiteral(".config/autostart");
    QTest::newRow("relative, a bare name")
        << std::optional<QByteArray>("relcfg") << QStringLiteral(".config/autostart");
}

void TestAutostart::location()
{
    QFETCH(const std::optional<QByteArray>, configHome);
    QFETCH(const QString, folder);

    const QByteArray home = QFile::encodeName(m_dir->path());
    const EnvironmentValue homeValue("HOME", home);
    std::optional<QByteArray> configValue = configHome;
    if (configValue && configValue->startsWith("config-home"))
        configValue = home + '/' + *configValue;
    const EnvironmentValue configHomeValue("XDG_CONFIG_HOME", configValue);

    const QString expected
        = m_dir->filePath(folder) + u'/' + Desktop::applicationId() + QStringLiteral(".desktop");
    QCOMPARE(App::Autostart::defaultFilePath(), expected);
    App::Autostart autostart;
    QCOMPARE(autostart.filePath(), expected);
    QVERIFY(!autostart.isEnabled());
    // The folder is made when missing.
    QVERIFY(autostart.setEnabled(true));
    QVERIFY(QFile::exists(expected));
    QVERIFY(autostart.isEnabled());
    QVERIFY(autostart.setEnabled(false));
    QVERIFY(!QFile::exists(expected));
}

void TestAutostart::failureIsReported()
{
    // A file where the autostart folder should be: nothing can be written under it.
    writeFile(m_dir->filePath(QStringLiteral("autostart")), "not a folder");
    App::Autostart autostart = entry();
    QVERIFY(!autostart.setEnabled(true));
    QVERIFY(autostart.errorString().startsWith(path() + QStringLiteral(": ")));
    QVERIFY(!autostart.isEnabled());
    // The entry was never there, so taking it away succeeds.
    QVERIFY(autostart.setEnabled(false));
    QVERIFY(autostart.errorString().isEmpty());
}

void TestAutostart::startsTheRunningProgram_data()
{
    // Folders under the scratch folder (HERE in the expected line); every one named holds a
    // program called stumpticker.
    QTest::addColumn<QString>("running"); // the program that writes the entry
    QTest::addColumn<QStringList>("searchPath"); // PATH, in order
    QTest::addColumn<QByteArray>("exec"); // the Exec line as written

    const QString bin = QStringLiteral("bin");
    QTest::newRow("installed, on the PATH")
        << QStringLiteral("bin") << QStringList { bin, "other" } << QByteArray("stumpticker");
    QTest::newRow("installed, the PATH reaching it through a link")
        << QStringLiteral("opt") << QStringList { "linked" } << QByteArray("stumpticker");
    QTest::newRow("from a build tree")
        << QStringLiteral("build") << QStringList { bin } << QByteArray("HERE/build/stumpticker");
    QTest::newRow("nothing on the PATH")
        << QStringLiteral("build") << QStringList {} << QByteArray("HERE/build/stumpticker");
    QTest::newRow("installed, another found first on the PATH") << QStringLiteral(
        "bin") << QStringList { "build", bin } << QByteArray("HERE/bin/stumpticker");
    QTest::newRow("a space") << QStringLiteral("my build") << QStringList { bin }
                             << QByteArray("\"HERE/my build/stumpticker\"");
    QTest::newRow("a single quote") << QStringLiteral("it's mine") << QStringList { bin }
                                    << QByteArray("\"HERE/it's mine/stumpticker\"");
    QTest::newRow("a percent sign")
        << QStringLiteral("100%") << QStringList { bin } << QByteArray("HERE/100%%/stumpticker");
    // Escaped for the quotes, then once more as any string value of an entry is.
    QTest::newRow("a double quote, a dollar, a backquote and a backslash")
        << QStringLiteral("a\"b$c`d\\e") << QStringList { bin }
        << QByteArray("\"HERE/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/stumpticker\"");
}

void TestAutostart::startsTheRunningProgram()
{
    QFETCH(const QString, running);
    QFETCH(const QStringList, searchPath);
    QFETCH(const QByteArray, exec);

    // Looked for on the test's own PATH, before the row sets its own.
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("gio"));
    const QDir here(m_dir->path());
    for (const QString &folder : QStringList { "other", "bin", "build", running })
        writeProgram(here.filePath(folder + QStringLiteral("/stumpticker")));
    QVERIFY(QFile::link(here.filePath("opt"), here.filePath("linked")));
    QStringList folders;
    for (const QString &folder : searchPath)
        folders << here.filePath(folder);
    const EnvironmentValue pathValue("PATH", QFile::encodeName(folders.join(u':')));

    const QString program = here.filePath(running + QStringLiteral("/stumpticker"));
    App::Autostart autostart(path(), program);
    QVERIFY2(autostart.setEnabled(true), qPrintable(autostart.errorString()));
    QCOMPARE(execLine(path()), QByteArray(exec).replace("HERE", QFile::encodeName(here.path())));

    // A launcher that reads desktop entries as the desktop does starts that same program.
    // GLib's looks for the program before it reads a doubled % as one, and so finds none.
    if (exec.contains("%%"))
        return;
    if (launcher.isEmpty())
        QSKIP("gio is not installed (libglib2.0-bin)");
    const QString startedAs = here.filePath(QStringLiteral("started-as"));
    QProcess launch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), folders.join(u':'));
    environment.insert(QStringLiteral("STARTED_AS"), startedAs);
    // No session bus for the launcher to announce the start on, and none to launch.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    launch.setProcessEnvironment(environment);
    launch.setProcessChannelMode(QProcess::ForwardedChannels);
    launch.start(launcher, { QStringLiteral("launch"), path() });
    QVERIFY(launch.waitForFinished(30'000));
    QCOMPARE(launch.exitCode(), 0);
    QTRY_VERIFY(QFile::exists(startedAs));
    QTRY_COMPARE(QFileInfo(QString::fromUtf8(fileContents(startedAs))).canonicalFilePath(),
        QFileInfo(program).canonicalFilePath());
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
