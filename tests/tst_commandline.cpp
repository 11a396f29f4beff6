/*
 * Tests the command-line parser, the rules that choose a feed address, and the built program's
 * behaviour from start to first load. Each table-driven test pairs a _data slot that fills rows
 * with a body that fetches them. Some tests call App::CommandLine, App::chooseFeed,
 * App::settingsFilePath and App::Program directly in this process. Others start the binary under a
 * private environment from SettingsHome and judge it by an HttpTestServer's request counts or by
 * the program's stdout and stderr. Tests that need a load wait up to 15 seconds for the first
 * request, then kill the program and wait for it to end.
 */
#include "app/commandline.h"
#include "app/program.h"
#include "app/settings.h"
#include "feed/feedshape.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <signal.h>

using Outcome = App::CommandLine::Outcome;

// Lets QTest columns hold Outcome values; addColumn<Outcome> and QFETCH on it need the type
// registered.
Q_DECLARE_METATYPE(Outcome)

namespace {

// Path of the built program, given by the build as a macro; every test that runs the program
// starts it from here.
const QString program = QStringLiteral(STUMPTICKER_PROGRAM);

// A settings folder of the test's own, holding stumpticker/stumpticker.conf when given text.
struct SettingsHome
{
    // The temporary folder and everything written into it is removed when the struct is destroyed,
    // so no test sees another's settings or logs.
    QTemporaryDir home;

    // Null text, the default, leaves the folder empty so no settings file exists; empty but
    // non-null text still writes an empty file. A failed or short write stops the whole run with
    // qFatal rather than letting a test run against missing settings.
    explicit SettingsHome(const QByteArray &text = {})
    {
        if (text.isNull())
            return;
        QDir(home.path()).mkpath(QStringLiteral("stumpticker"));
        QFile file(settingsFile());
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write the settings file");
    }

    // The file the program should read once XDG_CONFIG_HOME points at the folder; it exists only
    // when text was given.
    QString settingsFile() const
    {
        return home.path() + QStringLiteral("/stumpticker/stumpticker.conf");
    }

    // The program's environment: these settings, no display, and no session bus, so that a
    // Stumpticker already open on the desktop does not take the run over.
    QProcessEnvironment programEnvironment() const
    {
        // Starts from this process's environment so that everything else, such as PATH, stays as
        // it is.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        // The runtime folder is the scratch folder as well, so nothing the program keeps there is
        // shared with other runs or with the user's session.
        environment.insert("XDG_RUNTIME_DIR", home.path());
        return environment;
    }
};

} // namespace

// QTest runs each private slot as a test, runs a _data slot before its partner, and runs the
// partner once for each row it added.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void everyFeedGiven_data();
    void everyFeedGiven();
    void programWithoutADisplay_data();
    void programWithoutADisplay();
    void chooseFeed_data();
    void chooseFeed();
    void settingsFileFollowsXdgConfigHome_data();
    void settingsFileFollowsXdgConfigHome();
    void settingsFileReadOnceAtStart();
    void windowWithoutAnAddress_data();
    void windowWithoutAnAddress();
    void programFetchesTheChosenFeed_data();
    void programFetchesTheChosenFeed();
    void programSaysWhatBecameOfItsLoads_data();
    void programSaysWhatBecameOfItsLoads();
    void programTakesTheAddressAsItsArgument_data();
    void programTakesTheAddressAsItsArgument();
    void programAsksForTheAddressEncoded_data();
    void programAsksForTheAddressEncoded();
    void manualPageSaysWhatTheProgramSays();
};

// Rows hold the arguments without the program name, which parse() adds. An empty feed means no
// address, and problem is checked only on UsageError rows.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("problem"); // the first line on stderr

    const QString url = QStringLiteral("https://scores.example.org/live.xml");
    // With no arguments at all the outcome is still Run, with no feed.
    QTest::newRow("nothing") << QStringList {} << Outcome::Run << ""
                             << "";
    QTest::newRow("--feed URL") << QStringList { "--feed", url } << Outcome::Run << url << "";
    QTest::newRow("--feed=URL") << QStringList { "--feed=" + url } << Outcome::Run << url << "";
    QTest::newRow("-f URL") << QStringList { "-f", url } << Outcome::Run << url << "";
    QTest::newRow("-fURL") << QStringList { "-f" + url } << Outcome::Run << url << "";
    QTest::newRow("plain http, port and query")
        << QStringList { "-f", "http://127.0.0.1:8080/rss?x=1" } << Outcome::Run
        << "http://127.0.0.1:8080/rss?x=1"
        << "";
    QTest::newRow("--verbose") << QStringList { "--verbose", "-f", url } << Outcome::Run << url
                               << "";
    QTest::newRow("--help") << QStringList { "--help" } << Outcome::ShowHelp << ""
                            << "";
    // -h wins even after a valid -f, and the feed then reads as empty.
    QTest::newRow("-h with a feed") << QStringList { "-f", url, "-h" } << Outcome::ShowHelp << ""
                                    << "";
    QTest::newRow("--version") << QStringList { "--version" } << Outcome::ShowVersion << ""
                               << "";
    QTest::newRow("-v") << QStringList { "-v" } << Outcome::ShowVersion << ""
                        << "";

    QTest::newRow("unknown long option")
        << QStringList { "--feeds", url } << Outcome::UsageError << ""
        << "stumpticker: unknown option '--feeds'";
    // A group of short options is reported whole, not split into its letters.
    QTest::newRow("unknown short option among known ones")
        << QStringList { "-vx" } << Outcome::UsageError << ""
        << "stumpticker: unknown option '-vx'";
    // Options a Qt application would normally take are reported as unknown like any other.
    QTest::newRow("toolkit option")
        << QStringList { "-platform", "xcb" } << Outcome::UsageError << ""
        << "stumpticker: unknown option '-platform'";
    QTest::newRow("--feed without a value") << QStringList { "--feed" } << Outcome::UsageError << ""
                                            << "stumpticker: missing value after '--feed'";
    QTest::newRow("-f without a value") << QStringList { "-f" } << Outcome::UsageError << ""
                                        << "stumpticker: missing value after '-f'";
    QTest::newRow("value given to --help")
        << QStringList { "--help=all" } << Outcome::UsageError << ""
        << "stumpticker: unexpected value after '--help'";
    // A bare address is taken as the feed, just as --feed would take it.
    QTest::newRow("address as the argument") << QStringList { url } << Outcome::Run << url << "";
    QTest::newRow("feed:// as the argument")
        << QStringList { "feed://scores.example.org/live.xml?a=1;b=2" } << Outcome::Run
        << "http://scores.example.org/live.xml?a=1;b=2"
        << "";
    QTest::newRow("feed:https: as the argument")
        << QStringList { "feed:" + url } << Outcome::Run << url << "";
    QTest::newRow("--feed feed:http:") << QStringList { "--feed", "feed:http://127.0.0.1:8080/rss" }
                                       << Outcome::Run << "http://127.0.0.1:8080/rss"
                                       << "";
    // When --feed comes twice, feed() gives the last one; everyFeedGiven checks that all of them
    // are kept.
    QTest::newRow("later --feed counts")
        << QStringList { "--feed", "http://first.example.org/", "--feed", url } << Outcome::Run
        << url << "";
    // Only one bare argument is allowed; the error names the second one.
    QTest::newRow("stray argument")
        << QStringList { url, "http://second.example.org/" } << Outcome::UsageError << ""
        << "stumpticker: unexpected argument 'http://second.example.org/'";
    QTest::newRow("--feed and an argument")
        << QStringList { "--feed", url, "http://second.example.org/" } << Outcome::UsageError << ""
        << "stumpticker: unexpected argument 'http://second.example.org/'";
    // One row per rejected address, named after it, the empty string included; the message quotes
    // the address exactly as given.
    for (const char *notWeb :
        { "scores.example.org/live.xml", "/home/me/live.xml", "file:///home/me/live.xml",
            "ftp://scores.example.org/live.xml", "http://", "http://scores example.org/", "" }) {
        QTest::addRow("--feed %s", notWeb)
            << QStringList { "--feed", notWeb } << Outcome::UsageError << ""
            << QStringLiteral("stumpticker: '%1' is not an http or https address").arg(notWeb);
    }
    // As a bare argument, feed: must be followed by a web address; nothing after it, another
    // scheme, or a host-less path is rejected.
    for (const char *notWeb : { "file:///home/me/live.xml", "feed:ftp://scores.example.org/",
             "feed:file:///home/me/live.xml", "feed:", "feed:scores.example.org/live.xml" }) {
        QTest::addRow("argument %s", notWeb)
            << QStringList { notWeb } << Outcome::UsageError << ""
            << QStringLiteral("stumpticker: '%1' is not an http or https address").arg(notWeb);
    }
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Outcome, outcome);
    QFETCH(QString, feed);
    QFETCH(QString, problem);

    App::CommandLine commandLine;
    // The parser expects the program name first, as in argv.
    QCOMPARE(commandLine.parse(QStringList { "stumpticker" } + arguments), outcome);
    // value_or turns a missing feed into an empty QUrl, whose text is empty and so matches the
    // rows that expect none.
    QCOMPARE(commandLine.feed().value_or(QUrl()).toString(), feed);
    if (outcome == Outcome::UsageError) {
        // The error is the row's first line plus a fixed hint line, each ending in a newline.
        QCOMPARE(commandLine.errorText(),
            problem + "\nTry 'stumpticker --help' for more information.\n");
    }
}

// Feeds are listed in the order given, with feed: links rewritten to http. An empty list means a
// usage error, except in the row with no arguments.
void TestCommandLine::everyFeedGiven_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("feeds"); // empty: a usage error
    const QString first = "https://first.example.org/live.xml";
    const QString second = "http://second.example.org/rss?a=1;b=2,3";
    QTest::newRow("none") << QStringList {} << QStringList {};
    QTest::newRow("the argument") << QStringList { first } << QStringList { first };
    QTest::newRow("--feed twice") << QStringList { "--feed", first, "-f", second }
                                  << QStringList { first, second };
    QTest::newRow("--feed three times, a feed: link among them")
        << QStringList { "--feed=" + second, "--feed", "feed://third.example.org/x", "-f" + first }
        << QStringList { second, "http://third.example.org/x", first };
    // One bad address among good ones fails the whole parse, and feeds() is then empty.
    QTest::newRow("--feed twice, the second not a web address")
        << QStringList { "--feed", first, "--feed", "file:///etc/passwd" } << QStringList {};
    QTest::newRow("--feed twice and an argument") << QStringList { "--feed", first, "--feed",
        second, "http://third.example.org/" } << QStringList {};
}

void TestCommandLine::everyFeedGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, feeds);

    App::CommandLine commandLine;
    const Outcome outcome = commandLine.parse(QStringList { "stumpticker" } + arguments);
    // The expected outcome comes from the row: no feeds but some arguments means UsageError; the
    // "none" row has neither, so Run.
    QCOMPARE(outcome, feeds.isEmpty() && !arguments.isEmpty() ? Outcome::UsageError : Outcome::Run);
    QStringList given;
    for (const QUrl &feed : commandLine.feeds())
        given.append(feed.toString());
    QCOMPARE(given, feeds);
}

// out is a prefix of stdout, and an empty out means stdout must be empty. Status is 0 for help and
// version and 2 for usage errors.
void TestCommandLine::programWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // what stdout starts with
    QTest::addColumn<QString>("err");

    const QString hint = QStringLiteral("Try 'stumpticker --help' for more information.\n");
    QTest::newRow("--help") << QStringList { "--help" } << 0
                            << "Usage: stumpticker [-f URL | --feed URL | URL]\n"
                            << "";
    QTest::newRow("-h") << QStringList { "-h" } << 0 << "Usage: stumpticker"
                        << "";
    QTest::newRow("--version") << QStringList { "--version" } << 0 << "Stumpticker 1."
                               << "";
    QTest::newRow("-v") << QStringList { "-v" } << 0 << "Stumpticker 1."
                        << "";
    QTest::newRow("unknown option") << QStringList { "--colour" } << 2 << ""
                                    << "stumpticker: unknown option '--colour'\n" + hint;
    QTest::newRow("missing value") << QStringList { "--feed" } << 2 << ""
                                   << "stumpticker: missing value after '--feed'\n" + hint;
    QTest::newRow("not a web address")
        << QStringList { "-f", "live.xml" } << 2 << ""
        << "stumpticker: 'live.xml' is not an http or https address\n" + hint;
}

void TestCommandLine::programWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // No display of any kind: a program that tried to open a window would fail to start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, so there is no offscreen fallback; help, version and usage errors
    // must be answered before anything needs a display.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program stuck waiting for a display fails here after 10 seconds instead of blocking the
    // run.
    QVERIFY(process.waitForFinished(10'000));
    // A crash would end the run abnormally; these answers must come from a normal exit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QString stdOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    // On failure the message shows what stdout held.
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
    // stderr must match exactly: the error line and hint for usage errors, nothing for help or
    // version.
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), err);
}

// The address comes from the command line first, then the settings file, then the built-in
// address. whyNone is empty whenever an address was chosen.
void TestCommandLine::chooseFeed_data()
{
    QTest::addColumn<QString>("commandLine"); // empty: no --feed
    QTest::addColumn<QByteArray>("settings"); // null: no settings file
    QTest::addColumn<QString>("builtIn");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("whyNone");

    const QString given = QStringLiteral("https://given.example.org/live.xml");
    const QString set = QStringLiteral("https://set.example.org/live.xml");
    const QString built = QStringLiteral("http://built.example.org/live.xml");
    const QByteArray settings = "feed=" + set.toUtf8() + "\n";
    QTest::newRow("no address anywhere") << "" << QByteArray() << ""
                                         << "" << Texts::noFeedText;
    // A comment line and other keys alone give no address.
    QTest::newRow("settings without the key")
        << "" << QByteArray("; nothing set\n[General]\nother=1\n") << ""
        << "" << Texts::noFeedText;
    QTest::newRow("built-in") << "" << QByteArray() << built << built << "";
    QTest::newRow("settings over built-in") << "" << settings << built << set << "";
    // The key is found under [General], and the spaces around '=' are dropped.
    QTest::newRow("settings under [General]")
        << "" << QByteArray("# mine\n[General]\nfeed = " + set.toUtf8() + "\n") << "" << set << "";
    // The whole value, comma included, is one address.
    QTest::newRow("comma in the address")
        << "" << QByteArray("feed=https://set.example.org/a,b\n") << ""
        << "https://set.example.org/a,b"
        << "";
    QTest::newRow("';' in the address")
        << "" << QByteArray("# mine\nfeed = https://set.example.org/live.xml?a=1;b=2\n") << ""
        << "https://set.example.org/live.xml?a=1;b=2"
        << "";
    // The backslash is kept but percent-encoded, so "a\b" comes out as "a%5Cb".
    QTest::newRow("'\\' in the address")
        << "" << QByteArray("feed=https://set.example.org/live.xml?path=a\\b;c\n") << ""
        << "https://set.example.org/live.xml?path=a%5Cb;c"
        << "";
    QTest::newRow("feed: link in the settings")
        << "" << QByteArray("feed=feed://set.example.org/live.xml\n") << built
        << "http://set.example.org/live.xml"
        << "";
    // An empty value falls through to the built-in address as if the key were absent.
    QTest::newRow("empty value counts as unset")
        << "" << QByteArray("feed=\n") << built << built << "";
    QTest::newRow("--feed over settings") << given << settings << built << given << "";
    // --feed is taken without looking at the settings, so a bad setting there is no problem.
    QTest::newRow("--feed over a bad setting")
        << given << QByteArray("feed=nonsense\n") << "" << given << "";
    // A bad setting does not fall through: even with a valid built-in address the result is no
    // address and the bad-setting reason.
    QTest::newRow("bad setting, not the built-in")
        << "" << QByteArray("feed=scores.example.org/live.xml\n") << built << ""
        << Texts::badSettingsFeedText;
    QTest::newRow("setting for another scheme")
        << "" << QByteArray("feed=file:///etc/passwd\n") << ""
        << "" << Texts::badSettingsFeedText;
    // A built-in value that is not a web address gives no address and its own reason.
    QTest::newRow("bad built-in") << "" << QByteArray() << "live.xml"
                                  << "" << Texts::badBuiltInFeedText;
}

void TestCommandLine::chooseFeed()
{
    QFETCH(QString, commandLine);
    QFETCH(QByteArray, settings);
    QFETCH(QString, builtIn);
    QFETCH(QString, url);
    QFETCH(QString, whyNone);

    const SettingsHome home(settings);
    // An empty commandLine column means no --feed was given.
    const std::optional<QUrl> given
        = commandLine.isEmpty() ? std::nullopt : std::optional<QUrl>(QUrl(commandLine));
    const Feed::FeedAddress chosen = App::chooseFeed(given, home.settingsFile(), builtIn);
    QCOMPARE(chosen.url.toString(), url);
    QCOMPARE(chosen.whyNone, whyNone);

    // The program only ever reads the file.
    QCOMPARE(QFile::exists(home.settingsFile()), !settings.isNull());
    if (!settings.isNull()) {
        QFile file(home.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), settings);
    }
}

// The value "HOME" is replaced with the scratch home folder, giving an absolute path. Expected
// paths are relative to that folder.
void TestCommandLine::settingsFileFollowsXdgConfigHome_data()
{
    QTest::addColumn<QByteArray>("configHome"); // null: unset; HOME: the scratch home folder
    QTest::addColumn<QString>("settingsFile"); // under the scratch home folder

    const QString fallback = QStringLiteral(".config/stumpticker/stumpticker.conf");
    QTest::newRow("set") << QByteArray("HOME/settings-home")
                         << "settings-home/stumpticker/stumpticker.conf";
    QTest::newRow("unset") << QByteArray() << fallback;
    // An empty value counts as unset, so the path falls back to .config under HOME.
    QTest::newRow("empty") << QByteArray("") << fallback;
    // A relative value is no place at all by the XDG rules, not a folder under wherever the
    // program started.
    QTest::newRow("relative") << QByteArray("relcfg") << fallback;
    // A relative value falls back to HOME as well, even with a leading "./".
    QTest::newRow("relative, from the current folder") << QByteArray("./relcfg") << fallback;
}

void TestCommandLine::settingsFileFollowsXdgConfigHome()
{
    // The values are const, so the replace below works on a copy.
    QFETCH(const QByteArray, configHome);
    QFETCH(const QString, settingsFile);

    const QTemporaryDir home;
    // qgetenv gives a null array for an unset variable, which lets the guard tell unset apart from
    // empty when restoring.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // The guard puts HOME and XDG_CONFIG_HOME back on any exit, including a failed QCOMPARE that
    // returns early, so later tests see the original environment.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        if (!saved.isNull())
            qputenv("XDG_CONFIG_HOME", saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
    });
    const QByteArray value = QByteArray(configHome).replace("HOME", home.path().toUtf8());
    qputenv("HOME", home.path().toUtf8());
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", value);
    // Read after the environment is changed, since the path is worked out from HOME and
    // XDG_CONFIG_HOME.
    const QString path = App::settingsFilePath();
    QCOMPARE(path, home.filePath(settingsFile));
    if (configHome.isNull())
        QCOMPARE(path, QDir::homePath() + "/.config/stumpticker/stumpticker.conf");

    // The program, started in a folder that holds relcfg/stumpticker/stumpticker.conf too,
    // reads the settings file found above and no other.
    HttpTestServer server;
    server.serve("/chosen", "<rss><channel/></rss>");
    server.serve("/elsewhere", "<rss><channel/></rss>");
    const QDir startFolder(home.filePath("start"));
    // Two settings files: the one found above names /chosen, and a decoy under start/relcfg names
    // /elsewhere. Resolving the relative XDG_CONFIG_HOME values against the working folder would
    // request /elsewhere.
    for (const auto &[file, feed] : { std::pair(path, "/chosen"),
             std::pair(
                 startFolder.filePath("relcfg/stumpticker/stumpticker.conf"), "/elsewhere") }) {
        // mkpath also creates the start folder that setWorkingDirectory needs.
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("feed=" + server.url(feed).toEncoded() + "\n");
    }
    // The program's environment matches the one settingsFilePath saw, so both should land on the
    // same file.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    if (configHome.isNull())
        environment.remove("XDG_CONFIG_HOME");
    else
        environment.insert("XDG_CONFIG_HOME", QString::fromUtf8(value));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    environment.insert("XDG_RUNTIME_DIR", home.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(startFolder.path());
    process.start(program, QStringList {});
    // The first load runs a second after start.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/chosen"), 1, 15'000);
    QCOMPARE(server.requestCount("/elsewhere"), 0);
    // The program keeps running until stopped, so the test kills it once the request is counted.
    process.kill();
    QVERIFY(process.waitForFinished(10'000));
}

// Counts how often the program opens its settings file, watched by strace; without strace the test
// is skipped.
void TestCommandLine::settingsFileReadOnceAtStart()
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace not installed");
    HttpTestServer server;
    server.serve("/live.xml", "<rss><channel/></rss>");
    // Several settings are given, not only the feed, so a program reading each setting from disk
    // on its own would open the file more than once.
    const SettingsHome home("feed=" + server.url("/live.xml").toEncoded()
        + "\nteams=India\nnotify=results\npanel=false\nabove=true\nposition=10,20\n");
    const QString trace = home.home.filePath(QStringLiteral("opens.log"));
    QProcess process;
    process.setProcessEnvironment(home.programEnvironment());
    // -f follows the program's threads and children, -qq keeps strace's own notices out, and only
    // open and openat calls are logged, to the file named by -o.
    process.start(strace, { "-f", "-qq", "-e", "trace=openat,open", "-o", trace, program });
    // Every setting is in use by the first load, a second after start.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/live.xml"), 1, 15'000);
    QFile log(trace);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> opens = log.readAll().split('\n');
    // The program ends, and strace with it; each line starts with the traced process's id.
    ::kill(opens.constFirst().split(' ').constFirst().toInt(), SIGTERM);
    QVERIFY(process.waitForFinished(10'000));
    // Each line naming the file with its closing quote is one open of the settings file; exactly
    // one means it was read once at start.
    const auto settingsOpens = std::count_if(opens.cbegin(), opens.cend(),
        [](const QByteArray &line) { return line.contains("stumpticker.conf\""); });
    QCOMPARE(settingsOpens, 1);
}

void TestCommandLine::windowWithoutAnAddress_data()
{
    QTest::addColumn<QString>("whyNone");
    QTest::newRow("no address") << Texts::noFeedText;
    QTest::newRow("bad settings value") << Texts::badSettingsFeedText;
    QTest::newRow("bad built-in address") << Texts::badBuiltInFeedText;
}

// Builds the program in this process with no address and a reason, then checks the window only
// shows that reason.
void TestCommandLine::windowWithoutAnAddress()
{
    QFETCH(QString, whyNone);

    App::Program program(Feed::FeedAddress(QUrl(), whyNone), QUrl("http://127.0.0.1:1/"));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    const Ui::WindowControls &c = form.controls();
    // The reason must be the progress line's caption and fit its width, so none of it is cut off.
    QCOMPARE(c.progressLine->caption(), whyNone);
    // The whole text shows on the progress line's one line.
    QVERIFY(c.progressLine->fontMetrics().horizontalAdvance(whyNone)
        <= c.progressLine->contentsRect().width());

    // The ticks change nothing: no load starts and the line keeps saying why.
    program.onStartupTimer();
    QVERIFY(!form.isLoading());
    program.onRefreshTimer();
    program.onRefreshTimer();
    QVERIFY(!form.isLoading());
    // A short pause lets any queued events run before the window is checked again.
    QTest::qWait(50); // proves nothing later changes the window
    QCOMPARE(c.progressLine->caption(), whyNone);
    // The list, count and details stay empty, since nothing was ever loaded.
    QCOMPARE(c.matchList->listCount(), 0);
    QCOMPARE(c.matchCount->caption(), "");
    QCOMPARE(c.scoreDetails->caption(), "");
}

// Both paths are served with the same body, and the settings file always names /from-settings;
// only the fetched path must be asked for.
void TestCommandLine::programFetchesTheChosenFeed_data()
{
    QTest::addColumn<bool>("withFeedOption");
    QTest::addColumn<QString>("fetched");
    QTest::addColumn<QString>("notFetched");
    QTest::newRow("settings file") << false << "/from-settings"
                                   << "/from-command-line";
    QTest::newRow("--feed over the settings file") << true << "/from-command-line"
                                                   << "/from-settings";
}

void TestCommandLine::programFetchesTheChosenFeed()
{
    QFETCH(bool, withFeedOption);
    QFETCH(QString, fetched);
    QFETCH(QString, notFetched);

    HttpTestServer server;
    const QByteArray feed = "<rss><channel/></rss>";
    server.serve("/from-settings", feed);
    server.serve("/from-command-line", feed);
    const SettingsHome home("feed=" + server.url("/from-settings").toEncoded() + "\n");

    QProcess process;
    process.setProcessEnvironment(home.programEnvironment());
    // The command-line address is passed in URL form, which the parser accepts.
    process.start(program,
        withFeedOption ? QStringList { "--feed", server.url("/from-command-line").toString() }
                       : QStringList {});
    // The first load runs a second after start.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(fetched), 1, 15'000);
    // Checked once the chosen feed was fetched, so the other had the same time to be asked for.
    QCOMPARE(server.requestCount(notFetched), 0);
    process.kill();
    QVERIFY(process.waitForFinished(10'000));
}

// By default only failed loads are logged; --verbose or a logging rule also logs successful ones.
// The 21 bytes are the body's length: 5 for "<rss>", 10 for "<channel/>", 6 for "</rss>".
void TestCommandLine::programSaysWhatBecameOfItsLoads_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("rules"); // QT_LOGGING_RULES; empty: unset
    QTest::addColumn<int>("status"); // what the feed answers
    QTest::addColumn<QString>("said"); // on stderr after the feed's address
    QTest::addColumn<QString>("userInfo"); // in the feed's address; empty: none

    // The failed-load line ends right after the status text.
    QTest::newRow("a failed load, by default")
        << QStringList {} << "" << 404 << ": HTTP 404 Not Found\n"
        << QString();
    // A successful load line goes on after "in", so only this prefix is checked.
    QTest::newRow("every load with --verbose")
        << QStringList { "--verbose" } << "" << 200 << ": HTTP 200, 21 bytes in " << QString();
    QTest::newRow("every load with QT_LOGGING_RULES")
        << QStringList {} << "stumpticker.*.info=true" << 200 << ": HTTP 200, 21 bytes in "
        << QString();
    // The user name stays, to tell the account; the password never reaches stderr.
    QTest::newRow("a failed load from an address with a password")
        << QStringList {} << "" << 404 << ": HTTP 404 Not Found\n"
        << "scorer:s3cret-pw";
    QTest::newRow("every load with --verbose, from an address with a password")
        << QStringList { "--verbose" } << "" << 200 << ": HTTP 200, 21 bytes in "
        << "scorer:s3cret-pw";
}

void TestCommandLine::programSaysWhatBecameOfItsLoads()
{
    QFETCH(QStringList, options);
    QFETCH(QString, rules);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(QString, userInfo);

    // The third argument of serve is the status every request for the path gets.
    HttpTestServer server;
    server.serve("/live.xml", "<rss><channel/></rss>", status);
    QUrl address = server.url("/live.xml");
    // An empty userInfo leaves the address without a user or password.
    address.setUserInfo(userInfo);
    const SettingsHome home;
    QProcessEnvironment environment = home.programEnvironment();
    // Any inherited logging rules are dropped so only the row decides what is logged.
    environment.remove("QT_LOGGING_RULES");
    if (!rules.isEmpty())
        environment.insert("QT_LOGGING_RULES", rules);
    QProcess process;
    process.setProcessEnvironment(environment);
    // The feed always comes last, after the row's options.
    process.start(program, options + QStringList { "--feed", address.toString() });
    QString err;
    // The line shows the address with the user name but without the password.
    const QString expected = "stumpticker.net: " + address.toString(QUrl::RemovePassword) + said;
    // readAllStandardError drains what it reads, so each poll appends to err, and the search
    // always sees everything written so far.
    QTRY_VERIFY2_WITH_TIMEOUT(
        (err += QString::fromLocal8Bit(process.readAllStandardError())).contains(expected),
        qPrintable(err), 15'000);
    process.kill();
    QVERIFY(process.waitForFinished(10'000));
    // Whatever came after the match is read too, so the password check covers all of stderr.
    err += QString::fromLocal8Bit(process.readAllStandardError());
    // Rows without a password have nothing to look for.
    if (!address.password().isEmpty())
        QVERIFY2(!err.contains(address.password()), qPrintable(err));
}

void TestCommandLine::programTakesTheAddressAsItsArgument_data()
{
    QTest::addColumn<QString>("scheme"); // how the address is written
    QTest::newRow("http") << "http:";
    QTest::newRow("feed:") << "feed:";
    QTest::newRow("feed:http:") << "feed:http:";
}

void TestCommandLine::programTakesTheAddressAsItsArgument()
{
    QFETCH(QString, scheme);

    // As a desktop entry's %u hands a link over, and over a feed in the settings file.
    HttpTestServer server;
    const QByteArray feed = "<rss><channel/></rss>";
    server.serve("/from-settings", feed);
    server.serve("/from-link", feed);
    const SettingsHome home("feed=" + server.url("/from-settings").toEncoded() + "\n");
    QProcess process;
    process.setProcessEnvironment(home.programEnvironment());
    process.start(program, { scheme + server.url("/from-link").toString(QUrl::RemoveScheme) });
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/from-link"), 1, 15'000);
    QCOMPARE(server.requestCount("/from-settings"), 0);
    process.kill();
    QVERIFY(process.waitForFinished(10'000));
    // Used for the run, not saved.
    QFile settings(home.settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), "feed=" + server.url("/from-settings").toEncoded() + "\n");
}

void TestCommandLine::programAsksForTheAddressEncoded_data()
{
    // Each row pairs the path and query as written on the command line with the encoded form the
    // server must be asked for.
    QTest::addColumn<QString>("written"); // path and query, as given after the server's address
    QTest::addColumn<QString>("requested");
    for (const WrittenPath &path : writtenPaths())
        QTest::newRow(path.name) << path.written << path.requested;
}

void TestCommandLine::programAsksForTheAddressEncoded()
{
    QFETCH(QString, written);
    QFETCH(QString, requested);

    HttpTestServer server;
    // Only the encoded form is served, so any other request does not count for it.
    server.serve(requested, "<rss><channel/></rss>");
    const SettingsHome home;
    QProcess process;
    process.setProcessEnvironment(home.programEnvironment());
    process.start(
        program, { "--feed", QStringLiteral("http://127.0.0.1:%1").arg(server.port()) + written });
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(requested), 1, 15'000);
    // Exactly one request in all: the program asked for nothing else, including other encodings of
    // the same path.
    QCOMPARE(server.totalRequests(), 1);
    process.kill();
    QVERIFY(process.waitForFinished(10'000));
    // A successful load is not logged by default, so stderr stays empty.
    QCOMPARE(process.readAllStandardError(), QByteArray());
}

// Every message the program can show must appear word for word in the manual page.
void TestCommandLine::manualPageSaysWhatTheProgramSays()
{
    QFile page(QStringLiteral(STUMPTICKER_MANUAL_PAGE));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // roff writes a hyphen that must stay one as "\-".
    const QString text = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), "-");
    // Messages with % placeholders are cut at the first % and trimmed, so only their fixed text is
    // searched; the formatted banners are built with sample values.
    for (const QString &message : QStringList { Texts::noFeedText, Texts::droppedNotWebText,
             Texts::badSettingsFeedText, Texts::badBuiltInFeedText, Texts::unavailableBanner,
             Texts::feedGoneBanner, Texts::feedBusyBanner(QStringLiteral("14:35")),
             QStringLiteral("Try 'stumpticker --help' for more information."),
             Texts::notifyMenuText, Texts::notifyEveryChangeText, Texts::notifyMomentsText,
             Texts::notifyResultsText, Texts::teamsDialogTitle, Texts::noSessionBusText,
             Texts::notificationsUnavailableText.toString().section(u'%', 0, 0).trimmed(),
             Texts::notifySettingNotSavedText.toString().section(u'%', 0, 0).trimmed(),
             Texts::feedsFailedBanner(1, 3,
                 QStringLiteral("scores.example.org/live.xml: HTTP 500 Internal Server Error")),
             Texts::feedListedAlready(QStringLiteral("https://scores.example.org/live.xml")) })
        QVERIFY2(text.contains(message), qPrintable(message));
}

// The test main macro runs the class; the .moc include is needed because a Q_OBJECT class is
// defined in this .cpp file.
STUMPTICKER_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
