#include "desktop/sessionbus.h"
#include "desktop/singleinstance.h"

#include "delayingproxy.h"
#include "httptestserver.h"
#include "testmain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <future>

using Start = Desktop::SingleInstance::Start;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(Start)

namespace {

const QString program = QStringLiteral(STUMPTICKER_PROGRAM);
const QString serviceName = QStringLiteral("org.example.stumpticker");
const QByteArray feed = "<rss><channel><item><title>One</title></item></channel></rss>";
// How long a slow bus takes to pass a message on, each way: 100 ms a round trip.
constexpr std::chrono::milliseconds slowBusDelay = 50ms;

// A session bus of the test's own: a dbus-daemon that lives as long as this object.
class PrivateBus
{
public:
    // Listens where the daemon chooses, or on the given socket.
    explicit PrivateBus(const QString &socket = {})
    {
        QStringList arguments { "--session", "--nofork", "--print-address=1" };
        if (!socket.isEmpty())
            arguments << "--address=unix:path=" + socket;
        m_daemon.start(QStringLiteral("dbus-daemon"), arguments);
        if (!m_daemon.waitForStarted(10'000))
            qFatal("cannot start dbus-daemon");
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10'000)) { }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (m_address.isEmpty())
            qFatal("dbus-daemon gave no address");
    }
    ~PrivateBus()
    {
        resume();
        m_daemon.terminate();
        m_daemon.waitForFinished(10'000);
    }
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    QString address() const { return m_address; }
    // Stops the daemon (SIGSTOP): it still accepts connections, as the kernel queues them,
    // and answers nothing, as a hung bus does.
    void stop() { ::kill(pid_t(m_daemon.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_daemon.processId()), SIGCONT); }
    // A connection of the test's own to this bus, named for this bus and use.
    QDBusConnection connect(const QString &name) const
    {
        return QDBusConnection::connectToBus(m_address, name + u'@' + m_address);
    }

private:
    QProcess m_daemon;
    QString m_address;
};

// A private bus that answers slowly: its daemon listens on a socket of its own, and its
// clients reach it through a proxy that holds every message on its way.
class SlowBus
{
public:
    SlowBus()
        : m_bus(m_folder.filePath("bus"))
        , m_proxy(m_folder.filePath("bus"), slowBusDelay)
    { }

    PrivateBus &bus() { return m_bus; }
    QString address() const { return QStringLiteral("unix:path=") + m_proxy.path(); }

private:
    QTemporaryDir m_folder;
    PrivateBus m_bus;
    DelayingProxy m_proxy;
};

// Sets an environment variable (or removes it, given a null value) while it lives.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_saved(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    QByteArray m_saved;
    bool m_wasSet;
};

// A later start, made on a thread of its own: the running one answers on this thread.
Start laterStart(const PrivateBus &bus, const QString &name, const std::optional<QUrl> &address,
    const QVariantMap &platformData)
{
    auto started = std::async(std::launch::async, [&] {
        Desktop::SingleInstance later(bus.connect(name), serviceName);
        return later.start(address, platformData);
    });
    const auto answered = [&] {
        return started.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    };
    // A hand-over left unanswered gives up after 5 s, so the later start has its answer first.
    if (!QTest::qWaitFor(answered, 10'000))
        qWarning("the later start had no answer within 10 s");
    return started.get();
}

// The real program, started with its settings, runtime and session bus of its own.
class ProgramRun
{
public:
    ProgramRun(const QProcessEnvironment &environment, const QStringList &arguments)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
    }
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10'000);
        }
    }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterStartHandsOver_data();
    void laterStartHandsOver();
    void nameFreedWhenTheFirstEnds();
    void aloneWithoutABus();
    void sessionBusFound_data();
    void sessionBusFound();
    void bringToFront();
    void programHandsOverToTheRunningOne_data();
    void programHandsOverToTheRunningOne();
    void programAloneWithoutABus_data();
    void programAloneWithoutABus();
    void sessionBusSettled_data();
    void sessionBusSettled();
    void programOpensAtOnceOnAStoppedBus();
    void browserGetsTheStartedBus_data();
    void browserGetsTheStartedBus();
    void programsBrowserGetsTheStartedBus();

private:
    QProcessEnvironment programEnvironment() const;
    // A browser first on the PATH, as xdg-open, that writes down in browserRecord() the
    // address it was asked to open and the session bus it was given.
    QString writeBrowser() const;
    QString browserRecord() const { return m_home.filePath("browser/record"); }

    QTemporaryDir m_home;
};

void TestSingleInstance::laterStartHandsOver_data()
{
    QTest::addColumn<std::optional<QUrl>>("address");
    QTest::addColumn<QVariantMap>("platformData");
    QTest::addColumn<QString>("token");

    const QUrl address(QStringLiteral("http://127.0.0.1:8080/live.xml?a=1;b=2"));
    QTest::newRow("address") << std::optional(address) << QVariantMap() << "";
    QTest::newRow("no address") << std::optional<QUrl>() << QVariantMap() << "";
    QTest::newRow("address with a space")
        << std::optional(QUrl(QStringLiteral("http://127.0.0.1:8080/a%20b.xml"))) << QVariantMap()
        << "";
    QTest::newRow("activation token")
        << std::optional(address)
        << QVariantMap { { "activation-token", "wayland-1" }, { "desktop-startup-id", "x11-1" } }
        << "wayland-1";
    QTest::newRow("startup id") << std::optional<QUrl>()
                                << QVariantMap { { "desktop-startup-id", "x11-1_TIME42" } }
                                << "x11-1_TIME42";
}

void TestSingleInstance::laterStartHandsOver()
{
    QFETCH(std::optional<QUrl>, address);
    QFETCH(QVariantMap, platformData);
    QFETCH(QString, token);

    const PrivateBus bus;
    Desktop::SingleInstance first(bus.connect("first"), serviceName);
    QSignalSpy handedOver(&first, &Desktop::SingleInstance::addressHandedOver);
    QSignalSpy raised(&first, &Desktop::SingleInstance::raiseRequested);
    QCOMPARE(first.start(std::nullopt, {}), Start::First);
    QCOMPARE(bus.connect("watcher").interface()->serviceOwner(serviceName).value(),
        bus.connect("first").baseService());

    QCOMPARE(laterStart(bus, "later", address, platformData), Start::HandedOver);
    QTRY_COMPARE(raised.size(), 1);
    QCOMPARE(raised.at(0).at(0).toString(), token);
    QCOMPARE(handedOver.size(), address ? 1 : 0);
    if (address)
        QCOMPARE(handedOver.at(0).at(0).toUrl(), *address);
    // The running start still owns the name.
    QCOMPARE(bus.connect("watcher").interface()->serviceOwner(serviceName).value(),
        bus.connect("first").baseService());
}

void TestSingleInstance::nameFreedWhenTheFirstEnds()
{
    const PrivateBus bus;
    {
        Desktop::SingleInstance first(bus.connect("first"), serviceName);
        QCOMPARE(first.start(std::nullopt, {}), Start::First);
        QDBusConnection::disconnectFromBus(bus.connect("first").name());
    }
    Desktop::SingleInstance next(bus.connect("next"), serviceName);
    QTRY_VERIFY(!bus.connect("watcher").interface()->isServiceRegistered(serviceName).value());
    QCOMPARE(next.start(std::nullopt, {}), Start::First);
}

void TestSingleInstance::aloneWithoutABus()
{
    Desktop::SingleInstance instance(QDBusConnection(QString()), serviceName);
    QCOMPARE(instance.start(QUrl("http://127.0.0.1/"), {}), Start::Alone);

    // A name's owner that does not answer the call keeps no later start from its window.
    const PrivateBus bus;
    QDBusConnection squatter = bus.connect("squatter");
    QVERIFY(squatter.registerService(serviceName));
    Desktop::SingleInstance later(bus.connect("later"), serviceName);
    QCOMPARE(later.start(QUrl("http://127.0.0.1/"), {}), Start::Alone);
}

void TestSingleInstance::sessionBusFound_data()
{
    QTest::addColumn<QByteArray>("address"); // null: DBUS_SESSION_BUS_ADDRESS unset
    QTest::addColumn<bool>("busInRuntimeDir");
    QTest::addColumn<bool>("connected");

    QTest::newRow("no bus at all") << QByteArray() << false << false;
    QTest::newRow("unreachable") << QByteArray("unix:path=/nonexistent/bus") << false << false;
    QTest::newRow("autolaunch only") << QByteArray("autolaunch:") << false << false;
    QTest::newRow("autolaunch, then the runtime dir's")
        << QByteArray("autolaunch:;unix:path=RUNTIME/bus") << true << true;
    QTest::newRow("runtime dir's bus") << QByteArray() << true << true;
    QTest::newRow("empty address, runtime dir's bus") << QByteArray("") << true << true;
}

void TestSingleInstance::sessionBusFound()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, busInRuntimeDir);
    QFETCH(bool, connected);

    const QTemporaryDir runtimeDir;
    std::optional<PrivateBus> bus;
    if (busInRuntimeDir)
        bus.emplace(runtimeDir.filePath("bus"));
    const ScopedVariable runtime("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    const ScopedVariable given("DBUS_SESSION_BUS_ADDRESS",
        QByteArray(address).replace("RUNTIME", runtimeDir.path().toUtf8()));
    QDBusConnection found = Desktop::SingleInstance::sessionBus();
    QCOMPARE(found.isConnected(), connected);
    QDBusConnection::disconnectFromBus(found.name());
}

void TestSingleInstance::bringToFront()
{
    QWidget window;
    QWidget other;
    window.show();
    other.show();
    window.showMinimized();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());

    Desktop::bringToFront(window, QString());
    QTRY_VERIFY(window.isActiveWindow());
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
}

QProcessEnvironment TestSingleInstance::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", m_home.path());
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    return environment;
}

void TestSingleInstance::programHandsOverToTheRunningOne_data()
{
    QTest::addColumn<QStringList>("laterArguments");
    QTest::addColumn<QString>("handedOver"); // empty: none
    QTest::addColumn<bool>("slow"); // the bus answers in 100 ms a round trip

    QTest::newRow("with --feed") << QStringList { "--feed", "/later" } << "/later" << false;
    QTest::newRow("without an address") << QStringList {} << "" << false;
    QTest::newRow("with --feed, on a slow bus")
        << QStringList { "--feed", "/later" } << "/later" << true;
    QTest::newRow("without an address, on a slow bus") << QStringList {} << "" << true;
}

void TestSingleInstance::programHandsOverToTheRunningOne()
{
    QFETCH(QStringList, laterArguments);
    QFETCH(QString, handedOver);
    QFETCH(bool, slow);

    HttpTestServer server;
    server.serve("/first", feed);
    server.serve("/later", feed);
    server.serve("/saved", feed);
    for (QString &argument : laterArguments) {
        if (argument.startsWith(u'/'))
            argument = server.url(argument).toString();
    }
    const QByteArray settings = "# mine\nfeed=" + server.url("/saved").toEncoded() + "\n";
    QDir().mkpath(m_home.filePath("config/stumpticker"));
    const QString settingsFile = m_home.filePath("config/stumpticker/stumpticker.conf");
    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    file.close();

    std::optional<PrivateBus> fastBus;
    std::optional<SlowBus> slowBus;
    if (slow)
        slowBus.emplace();
    else
        fastBus.emplace();
    QProcessEnvironment environment = programEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", slow ? slowBus->address() : fastBus->address());
    ProgramRun first(environment, { "--feed", server.url("/first").toString() });
    // The first load comes a second after start, the name well before.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/first"), 1, 15'000);

    ProgramRun later(environment, laterArguments);
    QTRY_VERIFY_WITH_TIMEOUT(later.process().state() == QProcess::NotRunning, 15'000);
    QCOMPARE(later.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.process().exitCode(), 0);
    QCOMPARE(later.process().readAllStandardOutput(), QByteArray());
    if (!handedOver.isEmpty()) {
        // The running window reads the handed address at once.
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(handedOver), 1, 5'000);
    }
    // Proves no further load comes in the time a window of the later start's would take.
    QTest::qWait(1500);
    QCOMPARE(server.requestCount("/later"), handedOver.isEmpty() ? 0 : 1);
    QCOMPARE(server.requestCount("/first"), 1);
    QCOMPARE(server.requestCount("/saved"), 0);
    QCOMPARE(first.process().state(), QProcess::Running);
    // For this run only: the settings file is as the user wrote it.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), settings);
}

void TestSingleInstance::programAloneWithoutABus_data()
{
    QTest::addColumn<QByteArray>("address"); // null: DBUS_SESSION_BUS_ADDRESS unset

    QTest::newRow("no session bus") << QByteArray();
    QTest::newRow("unreachable bus") << QByteArray("unix:path=/nonexistent/bus");
    QTest::newRow("autolaunch only") << QByteArray("autolaunch:");
}

void TestSingleInstance::programAloneWithoutABus()
{
    QFETCH(QByteArray, address);

    HttpTestServer server;
    server.serve("/first", feed);
    server.serve("/second", feed);
    QProcessEnvironment environment = programEnvironment();
    if (!address.isNull())
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(address));
    ProgramRun first(environment, { "--feed", server.url("/first").toString() });
    ProgramRun second(environment, { "--feed", server.url("/second").toString() });
    // Each reads its own feed a second after start, and goes on running.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/first"), 1, 15'000);
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/second"), 1, 15'000);
    QCOMPARE(first.process().state(), QProcess::Running);
    QCOMPARE(second.process().state(), QProcess::Running);
    // And says nothing of a bus.
    QCOMPARE(first.process().readAllStandardError(), QByteArray());
    QCOMPARE(second.process().readAllStandardError(), QByteArray());
}

void TestSingleInstance::sessionBusSettled_data()
{
    QTest::addColumn<QByteArray>("address"); // null: unset; BUS stands for a private bus's
    QTest::addColumn<bool>("busInRuntimeDir");
    QTest::addColumn<bool>("stopped"); // the private bus answers nothing
    QTest::addColumn<bool>("slow"); // the private bus answers in 100 ms a round trip
    QTest::addColumn<QString>("settled"); // BUS and RUNTIME as above

    QTest::newRow("no bus at all") << QByteArray() << false << false << false << "disabled:";
    QTest::newRow("autolaunch only")
        << QByteArray("autolaunch:") << false << false << false << "disabled:";
    QTest::newRow("unreachable") << QByteArray("unix:path=/nonexistent/bus") << false << false
                                 << false << "disabled:";
    QTest::newRow("settled before")
        << QByteArray("disabled:") << false << false << false << "disabled:";
    QTest::newRow("a bus that answers") << QByteArray("BUS") << false << false << false << "BUS";
    QTest::newRow("autolaunch, then a bus that answers")
        << QByteArray("autolaunch:;BUS") << false << false << false << "BUS";
    QTest::newRow("runtime dir's bus")
        << QByteArray() << true << false << false << "unix:path=RUNTIME/bus";
    QTest::newRow("a stopped bus") << QByteArray("BUS") << false << true << false << "disabled:";
    QTest::newRow("a stopped bus in the runtime dir")
        << QByteArray() << true << true << false << "disabled:";
    // Slow is not gone: the bus is kept, and everything on it works, only later.
    QTest::newRow("a slow bus") << QByteArray("BUS") << false << false << true << "BUS";
    QTest::newRow("a slow bus, stopped")
        << QByteArray("BUS") << false << true << true << "disabled:";
}

void TestSingleInstance::sessionBusSettled()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, busInRuntimeDir);
    QFETCH(bool, stopped);
    QFETCH(bool, slow);
    QFETCH(QString, settled);

    const QTemporaryDir runtimeDir;
    std::optional<PrivateBus> fastBus;
    std::optional<SlowBus> slowBus;
    if (slow)
        slowBus.emplace();
    else
        fastBus.emplace(busInRuntimeDir ? runtimeDir.filePath("bus") : QString());
    PrivateBus &bus = slow ? slowBus->bus() : *fastBus;
    const QString busAddress = slow ? slowBus->address() : bus.address();
    if (stopped)
        bus.stop();
    const ScopedVariable runtime("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    const ScopedVariable given(
        "DBUS_SESSION_BUS_ADDRESS", QByteArray(address).replace("BUS", busAddress.toUtf8()));
    Desktop::settleSessionBus();
    QCOMPARE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
        settled.replace("BUS", busAddress).replace("RUNTIME", runtimeDir.path()));
    // What is settled is what the program's own look for the bus finds.
    QDBusConnection found = Desktop::SingleInstance::sessionBus();
    QCOMPARE(found.isConnected(), settled != "disabled:");
    QDBusConnection::disconnectFromBus(found.name());
}

void TestSingleInstance::programOpensAtOnceOnAStoppedBus()
{
    HttpTestServer server;
    server.serve("/feed", feed);
    // The window starts its first load a second after it shows: the time to the load is the
    // time to the window and that second.
    const auto timeToFirstLoad = [&server](const QProcessEnvironment &environment) {
        const int before = server.requestCount("/feed");
        QElapsedTimer clock;
        clock.start();
        ProgramRun run(environment, { "--feed", server.url("/feed").toString() });
        const bool loaded
            = QTest::qWaitFor([&] { return server.requestCount("/feed") > before; }, 60'000);
        return loaded ? clock.elapsed() : -1;
    };
    const qint64 withoutABus = timeToFirstLoad(programEnvironment());

    // A bus that takes the connection and never answers it.
    PrivateBus bus;
    bus.stop();
    QProcessEnvironment environment = programEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    const qint64 onTheStoppedBus = timeToFirstLoad(environment);
    qInfo("first load %lld ms after start without a bus, %lld ms on a stopped bus", withoutABus,
        onTheStoppedBus);
    QVERIFY(withoutABus > 0);
    QVERIFY(onTheStoppedBus > 0);
    // The window opens within a second, as it does without a bus.
    QCOMPARE_LT(onTheStoppedBus, withoutABus + 1000);
}

QString TestSingleInstance::writeBrowser() const
{
    const QDir folder(m_home.filePath("browser"));
    if (!folder.mkpath("."))
        qFatal("cannot make the browser's folder");
    QFile::remove(browserRecord());
    QFile browser(folder.filePath("xdg-open"));
    if (!browser.open(QIODevice::WriteOnly))
        qFatal("cannot write the browser");
    browser.write("#!/bin/sh\n"
                  "{ printf '%s\\n' \"$1\"\n"
                  "  if [ -n \"${DBUS_SESSION_BUS_ADDRESS+set}\" ]; then\n"
                  "    printf 'bus %s\\n' \"$DBUS_SESSION_BUS_ADDRESS\"\n"
                  "  else\n"
                  "    echo 'no bus'\n"
                  "  fi; } > \"$0.part\" && mv \"$0.part\" \"$(dirname \"$0\")/record\"\n");
    browser.close();
    browser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.path();
}

void TestSingleInstance::browserGetsTheStartedBus_data()
{
    QTest::addColumn<QByteArray>("address"); // null: unset; BUS stands for a private bus's
    QTest::addColumn<bool>("stopped"); // the private bus answers nothing

    QTest::newRow("no bus at all") << QByteArray() << false;
    QTest::newRow("a bus that answers nothing") << QByteArray("BUS") << true;
    QTest::newRow("autolaunch only") << QByteArray("autolaunch:") << false;
    QTest::newRow("autolaunch, then a bus that answers") << QByteArray("autolaunch:;BUS") << false;
    QTest::newRow("a bus that answers") << QByteArray("BUS") << false;
}

void TestSingleInstance::browserGetsTheStartedBus()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, stopped);

    if (QGuiApplication::platformName() == u"offscreen")
        QSKIP("Qt's offscreen platform opens no addresses: tst_singleinstance_browser runs this "
              "on X11");
    PrivateBus bus;
    if (stopped)
        bus.stop();
    if (!address.isNull())
        address.replace("BUS", bus.address().toUtf8());
    // One browser for the whole run, as Qt keeps the browser it found for the process.
    const QString browserFolder = writeBrowser();
    const QString record = browserRecord();
    const ScopedVariable path("PATH", QFile::encodeName(browserFolder) + ':' + qgetenv("PATH"));
    const QTemporaryDir runtimeDir;
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    const ScopedVariable given("DBUS_SESSION_BUS_ADDRESS", address);

    const std::optional<QByteArray> started = Desktop::settleSessionBus();
    QCOMPARE(started.value_or(QByteArray()), address);
    const QByteArray settled = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    {
        const Desktop::LaunchEnvironment launches(started);
        // What the window's logo does.
        QVERIFY(QDesktopServices::openUrl(QUrl("https://example.org/scores")));
        QTRY_VERIFY(QFile::exists(record));
    }
    QFile written(record);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readLine(), "https://example.org/scores\n");
    QCOMPARE(written.readLine(), address.isNull() ? "no bus\n" : "bus " + address + "\n");
    // The program itself goes on with the bus it settled on.
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), settled);
}

void TestSingleInstance::programsBrowserGetsTheStartedBus()
{
    if (QGuiApplication::platformName() == u"offscreen")
        QSKIP("Qt's offscreen platform opens no addresses: tst_singleinstance_browser runs this "
              "on X11");
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty())
        QSKIP("xdotool is not installed");
    HttpTestServer server;
    server.serve("/feed", feed);
    // A bus that answers nothing: the program marks it dropped for itself.
    PrivateBus bus;
    bus.stop();
    QProcessEnvironment environment = programEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("PATH", writeBrowser() + u':' + environment.value("PATH"));
    ProgramRun run(environment, { "--feed", server.url("/feed").toString() });
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/feed"), 1, 15'000);

    // A click on the logo, as the user clicks it.
    QProcess click;
    click.start(xdotool,
        { "search", "--sync", "--onlyvisible", "--name", "^Stumpticker$", "mousemove", "--window",
            "%1", "--sync", "510", "166", "click", "1" });
    QVERIFY(click.waitForFinished(30'000));
    QCOMPARE(click.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(browserRecord()), 10'000);
    QFile written(browserRecord());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readLine(), QByteArray(STUMPTICKER_PUBLISHER_URL "\n"));
    QCOMPARE(written.readLine(), "bus " + bus.address().toUtf8() + "\n");
}

STUMPTICKER_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
