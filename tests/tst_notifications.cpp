/*
 * Tests desktop score notifications end to end, against a real notification daemon on a private
 * session bus and a private X server. Each test starts dunst through the Dunst wrapper, builds a
 * Window over a loopback feed server, drives start-up and refresh loads, and compares what dunst
 * printed with the expected "summary: body" lines. CallMonitor counts the method calls
 * dbus-monitor sees, and shownText strips markup from the text dunst printed. initTestCase starts
 * one Xvfb for the whole run; m_dunst holds each test's daemon, and cleanup stops it and waits
 * until its bus name is free. A message handler installed in init collects "notifications
 * unavailable" warnings into a namespace list, which tests check after their loads.
 */
#include "app/application.h"
#include "app/program.h"
#include "app/settings.h"
#include "desktop/notifier.h"
#include "desktop/scorenotices.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"
#include "ui/windowmenu.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

// Runs under a private session bus (dbus-run-session), with a real notification daemon,
// dunst, drawing on an X server of the test's own.

namespace {

// The path the feed is first served on. Window::path starts here, and moveTo replaces it for the
// rest of that window's life.
const QString feedPath = QStringLiteral("/rss/livescores.xml");

// One notification as dunst reported it on its standard output (dunst -print).
using Received = QMap<QString, QString>;

// The notification daemon on the test's bus, and what it has been sent.
class Dunst
{
public:
    // The process gets the test's X display and no Wayland display. Standard error is dropped and
    // standard output is kept for received(). Starting returns at once; startDunst then polls
    // serving() until dunst owns the bus name.
    Dunst(const QString &display, const QString &config)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("dunst"),
            { QStringLiteral("-config"), config, QStringLiteral("-print") });
    }
    // Asks dunst to stop and allows 5 s before killing it. The last wait uses Qt's default limit
    // so the process is reaped before its name is checked in cleanup.
    ~Dunst()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }

    // It owns the notifications' name on the bus.
    static bool serving()
    {
        // Asks the bus daemon whether the well-known name has an owner. It is true once dunst
        // registers and false again after it exits.
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.Notifications"));
    }

    // Every notification it has been sent, in order, with the fields it printed. A quoted
    // value may go on over the lines after its own ("formatted": the summary's line, then the
    // body's).
    QList<Received> received()
    {
        // readAllStandardOutput returns only what arrived since the last read, so output is
        // accumulated and the whole of it is parsed again on every call. The returned list
        // therefore always starts from the first notification.
        m_output += m_process.readAllStandardOutput();
        QList<Received> all;
        // Matches a tab, a word key, ": ", an optional opening quote, the value, and an optional
        // closing quote. For "\tsummary: 'A v B'" it captures "summary", "'", "A v B" and "'". For
        // "\tid: 3" both quote groups are empty.
        static const QRegularExpression field(QStringLiteral("^\\t(\\w+): ('?)(.*?)('?)$"));
        // While this names a field, each following line is part of that field's value rather than
        // a new field.
        QString goesOn; // the field whose quoted value has not ended yet
        for (const QString &line : QString::fromUtf8(m_output).split(u'\n')) {
            // A continuation line is joined with the newline that split removed. The line ending
            // in a quote loses that quote and closes the value. For example, "\tformatted: 'A v B"
            // followed by "India 251/6'" gives "A v B\nIndia 251/6".
            if (!goesOn.isEmpty() && !all.isEmpty()) {
                const bool ends = line.endsWith(u'\'');
                all.last()[goesOn] += u'\n' + (ends ? line.chopped(1) : line);
                if (ends)
                    goesOn.clear();
            } else if (line == u'{') {
                all.append(Received());
            } else if (const auto match = field.match(line); match.hasMatch() && !all.isEmpty()) {
                all.last().insert(match.captured(1), match.captured(3));
                // A value with an opening quote but no closing one continues on the next lines.
                if (!match.captured(2).isEmpty() && match.captured(4).isEmpty())
                    goesOn = match.captured(1);
            } else if (line.startsWith(QStringLiteral("\t\t\"default\": ")) && !all.isEmpty())
                all.last().insert(QStringLiteral("default action"), line.section(u'"', 3, 3));
        }
        return all;
    }

    // dunstctl's answer, trimmed.
    static QString control(const QStringList &arguments)
    {
        // Runs dunstctl to completion, waiting up to 10 s. On a timeout or a non-zero exit it
        // returns a note naming the arguments, so a failing comparison shows what was asked
        // instead of an empty string.
        QProcess dunstctl;
        dunstctl.start(QStringLiteral("dunstctl"), arguments);
        if (!dunstctl.waitForFinished(10'000) || dunstctl.exitCode() != 0)
            return QStringLiteral("(dunstctl %1 failed)").arg(arguments.join(u' '));
        return QString::fromUtf8(dunstctl.readAllStandardOutput()).trimmed();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// The text a notification shows: dunst's markup of it ("formatted") read as Pango reads
// markup, which is XML's, without its tags; a note saying so when it is no markup at all.
QString shownText(const QString &markup)
{
    // The markup is wrapped in one root element because it may be bare text or several sibling
    // elements. Only character data is kept, so tags drop out and predefined entities come back as
    // characters: "<b>OUT</b> &amp; x" reads as "OUT & x".
    QXmlStreamReader reader(QStringLiteral("<markup>") + markup + QStringLiteral("</markup>"));
    QString text;
    // The reader stops at the first error, so text such as "<3" ends the loop early.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters)
            text += reader.text();
    }
    // On an error, the text read so far is discarded in favour of the note. The comparison then
    // shows why the text was not markup.
    if (reader.hasError())
        return QStringLiteral("(not markup: %1)").arg(reader.errorString());
    return text;
}

// The calls made to the notification service on the test's bus, as dbus-monitor sees them.
class CallMonitor
{
public:
    // The match rule limits the output to method calls on the notifications interface. Starting
    // does not wait; callers poll watching() before sending anything, so the first calls are not
    // missed.
    CallMonitor()
    {
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("dbus-monitor"),
            { QStringLiteral("--session"),
                QStringLiteral("type='method_call',interface='org.freedesktop.Notifications'") });
    }
    // Stops the process the same way Dunst does: terminate, 5 s to finish, then kill.
    ~CallMonitor()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }

    // Once the bus has made it a monitor, it sees every call; it then loses its own name.
    bool watching() { return read().contains("member=NameLost"); }
    // The calls of the method so far, in the order the bus passed them on.
    qsizetype calls(const QByteArray &method)
    {
        qsizetype count = 0;
        // dbus-monitor prints one header line per call, ending in "; member=NAME". Matching the
        // whole suffix counts "Notify" without counting other members whose names merely contain
        // it. Every call recounts from the start of the accumulated output.
        for (const QByteArray &line : read().split('\n')) {
            if (line.startsWith("method call ") && line.endsWith("; member=" + method))
                ++count;
        }
        return count;
    }

private:
    // Returns a reference to the member, so what it refers to grows with each later read.
    const QByteArray &read()
    {
        m_output += m_process.readAllStandardOutput();
        return m_output;
    }

    QProcess m_process;
    QByteArray m_output;
};

// The main window over a loopback feed, with notifications on and another window in front.
struct Window
{
    // Members are initialised in declaration order, so the server exists before program takes its
    // URL, and program exists before form and c are bound to it.
    HttpTestServer server;
    App::Program program { server.url(feedPath), QUrl("http://127.0.0.1:1/publisher") };
    Ui::ScoreWindow &form = program.window();
    const Ui::WindowControls &c = form.controls();
    // A plain top-level widget that can take activation from the form. The notifying tests put it
    // in front before their refreshes.
    QWidget otherWork;

    // Runs after every member, including path, has been initialised. No feed is served until a
    // test calls serveOrFail.
    Window() { form.loadAndShow(); }

    // Where serveOrFail serves the feed. It is the same path the program's current feed address
    // points at.
    QString path = feedPath;

    void serveOrFail(const QString &feed)
    {
        // "500" stands for a failed load: the path answers with a server error and a plain-text
        // body. Any other value names a fixture, which is served as it is.
        if (feed == "500")
            server.serve(path, "oops", 500, "text/plain");
        else
            server.serve(path, testData(feed));
    }
    // Both run one of the program's timer slots through runLoad. Tests require the result to be
    // true before checking anything about that load.
    bool startupLoad() { return runLoad(program, &App::Program::onStartupTimer); }
    bool refresh() { return runLoad(program, &App::Program::onRefreshTimer); }
    // The user gives another address, of a feed served there, which loads at once.
    bool moveTo(const QString &newPath, const QString &feed)
    {
        // The path is changed and served before the address is set, so the load that setFeed
        // triggers finds the feed already there. The spy is made before setFeed so that a
        // loadFinished emitted during the call is still counted.
        path = newPath;
        serveOrFail(feed);
        QSignalSpy finished(&form, &Ui::ScoreWindow::loadFinished);
        program.choices().setFeed(Feed::FeedAddress(server.url(path)));
        return finished.wait(10'000);
    }
    QAction *notifyEntry()
    {
        // Finds the entry by its text rather than its position, and gives nullptr when no entry
        // has that text.
        for (QAction *action : form.windowMenu().menu().actions()) {
            if (action->text() == Texts::notifyMenuText)
                return action;
        }
        return nullptr;
    }
    // A reference into the program's ScoreNotices, which stays valid as long as the Window does.
    const Desktop::Notifier &notifier() { return program.scoreNotices().notifier(); }
    // The entry of the "Notify on Score Changes" choice that reads text.
    QAction *levelEntry(const QString &text)
    {
        // Null when either the entry or its submenu is missing; callers must check before using
        // it.
        const QAction *choice = notifyEntry();
        if (!choice || !choice->menu())
            return nullptr;
        for (QAction *action : choice->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    void userSelects(int row)
    {
        // Clicks the centre of the row's rectangle in the list's viewport, as a user would. The
        // row must exist in the list.
        QTest::mouseClick(c.matchList->viewport(), Qt::LeftButton, {},
            c.matchList->visualItemRect(c.matchList->item(row)).center());
    }
    bool putOtherWorkInFront()
    {
        // Returns whether otherWork became the active window within QTest's default wait. The form
        // then no longer counts as active.
        otherWork.show();
        otherWork.activateWindow();
        return QTest::qWaitForWindowActive(&otherWork);
    }
};

// Counts the program's warnings that say notifications are not available.
QStringList unavailableWarnings;
// A warning counts when it starts with the unavailable text up to its first '%' placeholder, so
// any substituted reason still matches. Other messages are neither kept nor passed on, because no
// earlier handler is called.
void countUnavailable(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg
        && message.startsWith(Texts::notificationsUnavailableText.toString().section(u'%', 0, 0)))
        unavailableWarnings.append(message);
}

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void whenToNotify_data();
    void whenToNotify();
    void theActionBringsTheWindowBack();
    void withoutAServiceTheWindowGoesOn();
    void withoutASessionBus();
    void theMenuSwitchesAndSaves();
    void bodiesShowAsWritten_data();
    void bodiesShowAsWritten();
    void moments_data();
    void moments();
    void sequences_data();
    void sequences();
    void aLongMatchTextIsReadInStride();
    void theMenuChoosesTheLevel_data();
    void theMenuChoosesTheLevel();
    void theSettingReadsEveryLevel_data();
    void theSettingReadsEveryLevel();

private:
    std::unique_ptr<Dunst> startDunst();
    std::unique_ptr<Dunst> startDunst(const QString &config);
    // A fixture of tests/data as a file of the test's own.
    QString fileOf(const QString &fixture);

    // Holds fixture copies and settings files for the whole test case, and is removed with the
    // object.
    QTemporaryDir m_scratch;
    QProcess m_xserver;
    // ":" followed by the number Xvfb reports; every dunst started by the test is given it.
    QString m_display;
    QString m_dunstConfig;
    // Kept in a member rather than a local, so cleanup stops the daemon even when a test returns
    // early from a failed check.
    std::unique_ptr<Dunst> m_dunst;
};

void TestNotifications::initTestCase()
{
    // The program's name, as the notifications give it.
    App::configure(*qApp);
    // Without a private bus address, dunst would take the notifications name on whatever bus was
    // found, so the test skips instead.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("no private session bus: run under dbus-run-session");
    for (const QString program : { "Xvfb", "dunst", "dunstctl" }) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            QSKIP(qPrintable(program + " is not installed"));
    }
    // A daemon that already owns the name would receive the notifications meant for the test's
    // dunst.
    QVERIFY(!Dunst::serving());

    // The X server picks a free display and writes its number on the descriptor given.
    m_xserver.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-noreset") });
    QVERIFY(m_xserver.waitForStarted());
    // With -displayfd 1, Xvfb writes the chosen display number to standard output. The check polls
    // for up to 10 s until a full line has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(m_xserver.canReadLine(), 10'000);
    // A line "99\n" gives ":99"; the line is trimmed so the newline is dropped.
    m_display = u':' + QString::fromLatin1(m_xserver.readLine().trimmed());

    QVERIFY(m_scratch.isValid());
    // dunst takes its configuration as a file path, so the fixture is copied into the scratch
    // directory.
    m_dunstConfig = fileOf(QStringLiteral("dunstrc"));
}

QString TestNotifications::fileOf(const QString &fixture)
{
    const QString path = m_scratch.filePath(fixture);
    QFile file(path);
    // An existing file is left as it is, so repeated calls for one fixture return the same path
    // without writing again. If the file cannot be opened, the path is still returned.
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write(testData(fixture));
    return path;
}

void TestNotifications::cleanupTestCase()
{
    // The X server runs for the whole case and is stopped only here, after every test.
    m_xserver.terminate();
    m_xserver.waitForFinished();
}

void TestNotifications::init()
{
    unavailableWarnings.clear();
    // Installed for each test and removed in cleanup, so the list only ever holds the current
    // test's warnings.
    qInstallMessageHandler(countUnavailable);
}

void TestNotifications::cleanup()
{
    qInstallMessageHandler(nullptr);
    // Resetting destroys the Dunst object, which stops dunst. The check then waits until the bus
    // drops the name, so the next test starts with no notification service.
    m_dunst.reset();
    QTRY_VERIFY(!Dunst::serving());
}

std::unique_ptr<Dunst> TestNotifications::startDunst()
{
    return startDunst(m_dunstConfig);
}

std::unique_ptr<Dunst> TestNotifications::startDunst(const QString &config)
{
    // If the name is not taken within 10 s, the new Dunst is destroyed on return, stopping its
    // process. Callers get nullptr and fail their QVERIFY.
    auto dunst = std::make_unique<Dunst>(m_display, config);
    if (!QTest::qWaitFor(Dunst::serving, 10'000))
        return nullptr;
    return dunst;
}

void TestNotifications::whenToNotify_data()
{
    // The start-up load's, then one for each refresh; "moved:" a feed at another address
    // that the user gives.
    QTest::addColumn<QStringList>("feeds");
    QTest::addColumn<int>("chosen"); // by the user after the start-up load; -1: no choice
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<bool>("windowActive"); // during the refreshes
    QTest::addColumn<QStringList>("notified"); // "summary: body", in order

    const QString three = QStringLiteral("three.xml");
    const QString australia251 = QStringLiteral("three-australia-251.xml");
    const QString australia260 = QStringLiteral("three-australia-260.xml");
    const QString england215 = QStringLiteral("three-england-215.xml");
    const QString australia = QStringLiteral("Australia v India: ");
    const QString england = QStringLiteral("england v Pakistan: ");

    // Starting from three.xml, one refresh to the 251 feed notifies once, about the match chosen
    // when nothing else is chosen.
    QTest::newRow("the chosen match's score changes")
        << QStringList { three, australia251 } << -1 << true << false
        << QStringList { australia + "Australia 251/6 (69 ov)" };
    QTest::newRow("another match's score changes")
        << QStringList { three, england215 } << -1 << true << false << QStringList {};
    QTest::newRow("the first load")
        << QStringList { australia251 } << -1 << true << false << QStringList {};
    // The load after the failed one is not told even though its score differs from three.xml; only
    // the 251 to 260 change that follows is told.
    QTest::newRow("the load after a failed one, then a change")
        << QStringList { three, "500", australia251, australia260 } << -1 << true << false
        << QStringList { australia + "Australia 260/7 (72 ov)" };
    // With -1, no click is made; here row 1 is clicked after the start-up load.
    QTest::newRow("the user's own choice")
        << QStringList { three, three } << 1 << true << false << QStringList {};
    QTest::newRow("the user's choice, then its score changes")
        << QStringList { three, england215 } << 1 << true << false
        << QStringList { england + "England 215/4 (40 ov) v Pakistan 287/9" };
    QTest::newRow("the user's choice, then the former choice's score changes")
        << QStringList { three, australia251 } << 1 << true << false << QStringList {};
    QTest::newRow("the window is the active one")
        << QStringList { three, australia251 } << -1 << true << true << QStringList {};
    QTest::newRow("switched off") << QStringList { three, australia251 } << -1 << false << false
                                  << QStringList {};
    QTest::newRow("the feed address changes")
        << QStringList { three, "moved:" + australia251 } << -1 << true << false << QStringList {};
    QTest::newRow("the feed address changes, then the score")
        << QStringList { three, "moved:" + australia251, australia260 } << -1 << true << false
        << QStringList { australia + "Australia 260/7 (72 ov)" };
    // Both changes are told, but the second replaces the first: the id check and the displayed
    // count of "1" below confirm this.
    QTest::newRow("two changes, one replacing the other")
        << QStringList { three, australia251, australia260 } << -1 << true << false
        << QStringList { australia + "Australia 251/6 (69 ov)",
               australia + "Australia 260/7 (72 ov)" };
}

void TestNotifications::whenToNotify()
{
    QFETCH(QStringList, feeds);
    QFETCH(int, chosen);
    QFETCH(bool, switchedOn);
    QFETCH(bool, windowActive);
    QFETCH(QStringList, notified);
    m_dunst = startDunst();
    QVERIFY(m_dunst);

    Window w;
    // Set before the start-up load so the switch applies from the first load on.
    w.program.scoreNotices().setEnabled(switchedOn);
    QSignalSpy shown(&w.notifier(), &Desktop::Notifier::shown);
    w.serveOrFail(feeds.first());
    QVERIFY(w.startupLoad());
    if (chosen >= 0)
        w.userSelects(chosen);
    if (!windowActive)
        QVERIFY(w.putOtherWorkInFront());
    // Confirms the precondition: the form's activity during the refreshes is what the row asks
    // for.
    QCOMPARE(w.form.isActiveWindow(), windowActive);
    for (const QString &feed : feeds.sliced(1)) {
        if (feed.startsWith("moved:")) {
            // section(u':', 1) drops the "moved" marker: "moved:three-australia-251.xml" gives
            // "three-australia-251.xml".
            QVERIFY(w.moveTo("/elsewhere/live.xml", feed.section(u':', 1)));
        } else {
            w.serveOrFail(feed);
            QVERIFY(w.refresh());
        }
        // Each notification is answered before the next load, as a refresh later would be.
        QTRY_VERIFY(w.notifier().isIdle());
    }
    // The notifier's own count is exact once it is idle. dunst's record arrives through its
    // standard output, so it is polled below.
    QCOMPARE(shown.count(), notified.size());

    QStringList received;
    QTRY_COMPARE(m_dunst->received().size(), notified.size());
    for (const Received &notification : m_dunst->received()) {
        received.append(notification.value("summary") + ": " + notification.value("body"));
        QCOMPARE(notification.value("appname"), "Stumpticker");
        QCOMPARE(notification.value("icon"), "stumpticker");
        QCOMPARE(notification.value("desktop_entry"), "stumpticker");
        QCOMPARE(notification.value("category"), "x-stumpticker.score");
        QCOMPARE(notification.value("default action"), "Show");
        // Each one after the first replaces the one before.
        QCOMPARE(notification.value("id"), m_dunst->received().first().value("id"));
    }
    QCOMPARE(received, notified);
    // Because bubbles replace one another, at most one is displayed: "1" whenever anything was
    // told.
    QCOMPARE(Dunst::control({ "count", "displayed" }), notified.isEmpty() ? "0" : "1");
    // With a daemon serving, no load may report notifications as unavailable.
    QVERIFY(unavailableWarnings.isEmpty());
}

void TestNotifications::theActionBringsTheWindowBack()
{
    m_dunst = startDunst();
    QVERIFY(m_dunst);
    Window w;
    w.program.scoreNotices().setEnabled(true);
    QSignalSpy shown(&w.notifier(), &Desktop::Notifier::shown);
    w.serveOrFail("three.xml");
    QVERIFY(w.startupLoad());
    QVERIFY(w.putOtherWorkInFront());
    w.serveOrFail("three-australia-251.xml");
    QVERIFY(w.refresh());
    // Waits up to QSignalSpy's default of 5 s for the refresh's notification.
    QVERIFY(shown.wait());
    QVERIFY(!w.form.isActiveWindow());

    // The user clicks the bubble: dunst invokes its default action.
    QCOMPARE(Dunst::control({ "action", "0" }), "");
    // Invoking the default action must raise the form above otherWork and make it active.
    QTRY_VERIFY(w.form.isActiveWindow());
    QVERIFY(w.form.isVisible());
}

void TestNotifications::withoutAServiceTheWindowGoesOn()
{
    // No notification service on the bus: the calls fail, the loads and the window go on.
    Window w;
    w.program.scoreNotices().setEnabled(true);
    w.serveOrFail("three.xml");
    QVERIFY(w.startupLoad());
    QVERIFY(w.putOtherWorkInFront());
    // Two refreshes, each with a score change that a running service would show.
    for (const QString feed : { "three-australia-251.xml", "three-australia-260.xml" }) {
        w.serveOrFail(feed);
        QVERIFY(w.refresh());
        // Failing notifications do not turn the load into a failure.
        QCOMPARE(w.c.progressLine->caption(), Texts::doneBanner);
        QTRY_VERIFY(w.notifier().isIdle());
    }
    QVERIFY(w.c.scoreDetails->caption().endsWith("Australia 260/7 (72 ov)"));
    // Zero shows that no Notify call ever returned an id.
    QCOMPARE(w.notifier().lastId(), 0u);
    // Said once, however many notifications it could not show.
    QCOMPARE(unavailableWarnings.size(), 1);
    QVERIFY2(unavailableWarnings.first().contains("org.freedesktop.Notifications"),
        qPrintable(unavailableWarnings.first()));
    // The switch stays usable: a service may start later.
    QCOMPARE(w.program.scoreNotices().whyUnavailable(), QString());
}

void TestNotifications::withoutASessionBus()
{
    // Nothing names a session bus: none is connected to, or started.
    const QByteArray busAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Both values are kept so that the environment can be restored exactly once the window is
    // built.
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The scratch directory holds no bus, so the runtime directory offers none either.
    qputenv("XDG_RUNTIME_DIR", m_scratch.path().toLocal8Bit());
    // The optional lets the window be built inside the changed environment. That environment is
    // restored before any check can return early from the test.
    std::optional<Window> w;
    w.emplace();
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress);
    // qgetenv gives a null array for an unset variable, so an unset one is unset again rather than
    // set to empty.
    if (runtimeDir.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtimeDir);

    QCOMPARE(w->program.scoreNotices().whyUnavailable(), Texts::noSessionBusText);
    QAction *entry = w->notifyEntry();
    QVERIFY(entry);
    QVERIFY(!entry->isEnabled());
    QCOMPARE(entry->toolTip(), Texts::noSessionBusText);
    QSignalSpy availability(
        &w->program.scoreNotices(), &Desktop::ScoreNotices::availabilityChanged);
    w->program.scoreNotices().setEnabled(true);
    w->serveOrFail("three.xml");
    QVERIFY(w->startupLoad());
    QVERIFY(w->putOtherWorkInFront());
    w->serveOrFail("three-australia-251.xml");
    QVERIFY(w->refresh());
    QCOMPARE(w->c.progressLine->caption(), Texts::doneBanner);
    QVERIFY(w->notifier().isIdle());
    QCOMPARE(
        unavailableWarnings, { Texts::notificationsUnavailableText.arg(Texts::noSessionBusText) });
    // With no bus at all, availability stays as it was from construction to the end.
    QCOMPARE(availability.count(), 0);
}

void TestNotifications::theMenuSwitchesAndSaves()
{
    m_dunst = startDunst();
    QVERIFY(m_dunst);
    const QString settingsPath = m_scratch.filePath("config/stumpticker/stumpticker.conf");
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath).path()));
    const QByteArray before = "# my feed\n[General]\nfeed=http://scores.example.org/live.xml\n";
    QFile settings(settingsPath);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(before);
    settings.close();
    // The file has no notify key yet, so the setting reads as off.
    QVERIFY(!App::notifySetting(settingsPath));

    Window w;
    w.program.choices().setWriter(App::settingWriter(settingsPath));
    // Derived from the file, so here the level is Off and the Off entry starts ticked.
    w.program.choices().setNotifyLevel(
        App::notifySetting(settingsPath) ? Feed::NotifyLevel::EveryChange : Feed::NotifyLevel::Off);
    // The entry opens the choice, whose entries are ticked one at a time.
    QAction *entry = w.notifyEntry();
    QVERIFY(entry);
    QVERIFY(entry->menu());
    QAction *every = w.levelEntry(Texts::notifyEveryChangeText);
    QAction *off = w.levelEntry(Texts::notifyOffText);
    QVERIFY(every && off);
    QVERIFY(every->isCheckable());
    QVERIFY(!every->isChecked());
    QVERIFY(off->isChecked());
    QVERIFY(entry->isEnabled());
    // No tooltip of its own (the menu shows none): the action's text stands in.
    QCOMPARE(entry->toolTip(), Texts::notifyMenuText);

    every->trigger();
    QVERIFY(every->isChecked());
    QVERIFY(!off->isChecked());
    QVERIFY(w.program.scoreNotices().isEnabled());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // The writer adds the key after the existing content, keeping the comment and the feed line as
    // they were.
    QCOMPARE(settings.readAll(), before + "notify=every\n");
    settings.close();
    QVERIFY(App::notifySetting(settingsPath));

    // Switched on, a change is notified.
    w.serveOrFail("three.xml");
    QVERIFY(w.startupLoad());
    QVERIFY(w.putOtherWorkInFront());
    w.serveOrFail("three-australia-251.xml");
    QVERIFY(w.refresh());
    // The first change after switching on is told once.
    QTRY_COMPARE(m_dunst->received().size(), 1);

    // Switched off again: the next change is not.
    off->trigger();
    QVERIFY(!every->isChecked());
    QVERIFY(off->isChecked());
    QVERIFY(!w.program.scoreNotices().isEnabled());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), before + "notify=off\n");
    settings.close();
    QVERIFY(!App::notifySetting(settingsPath));
    w.serveOrFail("three-australia-260.xml");
    QVERIFY(w.refresh());
    // No QTRY here: nothing was sent, so the notifier is idle at once and dunst's count stays 1.
    QVERIFY(w.notifier().isIdle());
    QCOMPARE(m_dunst->received().size(), 1);

    // Started with the key on, the entry shows it.
    Window next;
    // A second window started at EveryChange must tick that entry from the start.
    next.program.choices().setNotifyLevel(
        true ? Feed::NotifyLevel::EveryChange : Feed::NotifyLevel::Off);
    QVERIFY(next.levelEntry(Texts::notifyEveryChangeText)->isChecked());
}

void TestNotifications::moments_data()
{
    // The start-up load's feed under tests/data/moments, then one for each refresh; "moved:"
    // a feed at another address that the user gives.
    QTest::addColumn<QStringList>("feeds");
    QTest::addColumn<QStringList>("teams"); // followed
    QTest::addColumn<Feed::NotifyLevel>("level");
    QTest::addColumn<bool>("windowActive"); // during the refreshes
    QTest::addColumn<QStringList>("notified"); // "summary: body", in order
    QTest::addColumn<int>("bubbles"); // shown at the end, each replacing its match's before

    using Level = Feed::NotifyLevel;
    // Short name for the level the rows call "moments".
    const Level moments = Level::WicketsFiftiesResults;
    const QStringList both { "India", "England" };
    const QString indiaWicket = QStringLiteral("Wicket: India 251/7: India 251/7 (69 ov)");
    const QString englandWicket
        = QStringLiteral("Wicket: England 212/5: England 212/5 (40.3 ov) v Pakistan 287/9");
    const QString englandFifty
        = QStringLiteral("250 up: England 250/5: England 250/5 (44 ov) v Pakistan 287/9");
    const QString result = QStringLiteral("Result: Pakistan won by 29 runs: England 258 all out "
                                          "(46.1 ov) v Pakistan 287/9 - Pakistan won by 29 runs");

    // With no followed teams, only the chosen match is told. Its two notifications share an id, so
    // one bubble remains.
    QTest::newRow("every change: each over of the chosen match, one bubble")
        << QStringList { "start", "an-over", "wickets" } << QStringList {} << Level::EveryChange
        << false
        << QStringList { "Australia v India: India 249/6 (68.2 ov)",
               "Australia v India: India 251/7 (69 ov)" }
        << 1;
    // Each followed match keeps its own bubble: four notifications, two ids.
    QTest::newRow("every change: the followed teams' matches too, a bubble each")
        << QStringList { "start", "an-over", "wickets" } << both << Level::EveryChange << false
        << QStringList { "Australia v India: India 249/6 (68.2 ov)",
               "England v Pakistan: England 206/4 (39.2 ov) v Pakistan 287/9",
               "Australia v India: India 251/7 (69 ov)",
               "England v Pakistan: England 212/5 (40.3 ov) v Pakistan 287/9" }
        << 2;
    // Under moments, a plain over's runs tell nothing.
    QTest::newRow("moments: every over is silent")
        << QStringList { "start", "an-over" } << both << moments << false << QStringList {} << 0;
    QTest::newRow("moments: the first load is silent")
        << QStringList { "wickets" } << both << moments << false << QStringList {} << 0;
    QTest::newRow("moments: the first load after another address is silent")
        << QStringList { "start", "moved:wickets" } << both << moments << false << QStringList {}
        << 0;
    // "fifty" tells nothing here, since 250 up is England's and no team is followed.
    QTest::newRow("moments: the chosen match's wicket, no team followed")
        << QStringList { "start", "an-over", "wickets", "fifty" } << QStringList {} << moments
        << false << QStringList { indiaWicket } << 1;
    // The Indian wicket, then England's wicket and 250 up; England's second notification replaces
    // its first, so two bubbles remain.
    QTest::newRow("moments: two followed matches, each with its own bubble")
        << QStringList { "start", "an-over", "wickets", "fifty" } << both << moments << false
        << QStringList { indiaWicket, englandWicket, englandFifty } << 2;
    // India's stale score is neither told nor kept; forward again, it is compared with the
    // most seen, so its wicket is not told again.
    QTest::newRow("moments: a stale score going back and forward")
        << QStringList { "start", "wickets", "stale", "wickets", "fifty" }
        << QStringList { "India" } << moments << false << QStringList { indiaWicket } << 1;
    // Sri Lanka's match, listed for the first time, is chosen and only noted; its next
    // wicket is told.
    QTest::newRow("moments: a match listed for the first time")
        << QStringList { "start", "wickets", "fifty" } << QStringList { "Sri Lanka" } << moments
        << false << QStringList { "Wicket: SL 151/4: SL 151/4 (17.2 ov)" } << 1;
    // Past 250 with a wicket in the same load: the wicket is told.
    QTest::newRow("moments: the result")
        << QStringList { "start", "fifty", "result" } << QStringList { "England" } << moments
        << false
        << QStringList { "Wicket: England 250/5: England 250/5 (44 ov) v Pakistan 287/9", result }
        << 1;
    QTest::newRow("moments: the window is the active one")
        << QStringList { "start", "wickets", "fifty" } << both << moments << true << QStringList {}
        << 0;
    QTest::newRow("results only") << QStringList { "start", "wickets", "fifty", "result" } << both
                                  << Level::ResultsOnly << false << QStringList { result } << 1;
    QTest::newRow("off") << QStringList { "start", "wickets", "fifty", "result" } << both
                         << Level::Off << false << QStringList {} << 0;
}

void TestNotifications::moments()
{
    QFETCH(QStringList, feeds);
    QFETCH(QStringList, teams);
    QFETCH(Feed::NotifyLevel, level);
    QFETCH(bool, windowActive);
    QFETCH(QStringList, notified);
    QFETCH(int, bubbles);
    m_dunst = startDunst();
    QVERIFY(m_dunst);

    // Maps a row's name to its fixture: "wickets" gives "moments/wickets.xml".
    const auto fixture = [](const QString &name) { return "moments/" + name + ".xml"; };
    Window w;
    // Level and followed teams are set before the start-up load, so that load is compared against
    // them.
    w.program.choices().setNotifyLevel(level);
    w.program.choices().setFollowedTeams(teams);
    QSignalSpy shown(&w.notifier(), &Desktop::Notifier::shown);
    w.serveOrFail(fixture(feeds.first()));
    QVERIFY(w.startupLoad());
    if (!windowActive)
        QVERIFY(w.putOtherWorkInFront());
    QCOMPARE(w.form.isActiveWindow(), windowActive);
    for (const QString &feed : feeds.sliced(1)) {
        if (feed.startsWith("moved:")) {
            QVERIFY(w.moveTo("/elsewhere/live.xml", fixture(feed.section(u':', 1))));
        } else {
            w.serveOrFail(fixture(feed));
            QVERIFY(w.refresh());
        }
        QTRY_VERIFY(w.notifier().isIdle());
    }
    QCOMPARE(shown.count(), notified.size());

    QStringList received;
    // Distinct ids count bubbles, since a match's later notifications reuse its id.
    QSet<QString> ids;
    QTRY_COMPARE(m_dunst->received().size(), notified.size());
    for (const Received &notification : m_dunst->received()) {
        received.append(notification.value("summary") + ": " + notification.value("body"));
        QCOMPARE(notification.value("appname"), "Stumpticker");
        QCOMPARE(notification.value("default action"), "Show");
        ids.insert(notification.value("id"));
    }
    QCOMPARE(received, notified);
    QCOMPARE(ids.size(), bubbles);
    // One bubble stays displayed for each distinct id.
    QCOMPARE(Dunst::control({ "count", "displayed" }), QString::number(bubbles));
    QVERIFY(unavailableWarnings.isEmpty());
}

void TestNotifications::sequences_data()
{
    // Loads of a match as feeds write it, served in turn from tests/data/moments/sequences:
    // NAME-1.xml, NAME-2.xml and so on.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("loads");
    QTest::addColumn<QStringList>("teams"); // followed
    QTest::addColumn<QStringList>("notified"); // "summary: body", in order
    QTest::addColumn<Feed::NotifyLevel>("level");

    QTest::newRow("batters after the total: the wicket, no batter's innings")
        << "batters" << 2 << QStringList {}
        << QStringList { "Wicket: Pakistan 246/7: Pakistan 246/7 (45.4 ov) Noman 10 (13), "
                         "Tariq 1 (1)" }
        << Feed::NotifyLevel::WicketsFiftiesResults;
    // Four loads pass and nothing is told.
    QTest::newRow("wickets first: nothing it could not read for sure")
        << "wickets-first" << 4 << QStringList { "Sixers" } << QStringList {}
        << Feed::NotifyLevel::WicketsFiftiesResults;
    QTest::newRow("a score in the row: its wicket")
        << "score-in-row" << 2 << QStringList { "India" }
        << QStringList { "Wicket: India 250/7: India 250/7 (46 ov)" }
        << Feed::NotifyLevel::WicketsFiftiesResults;
    QTest::newRow("a score in the row: every change of it")
        << "score-in-row" << 2 << QStringList { "India" }
        << QStringList { "India 250/7 v Australia: India 250/7 (46 ov)" }
        << Feed::NotifyLevel::EveryChange;
    // Five notifications over six loads of one match: two new innings, an innings over, a wicket
    // and the result.
    QTest::newRow("one current innings a team: new innings, wickets, result")
        << "current-innings" << 6 << QStringList { "England" }
        << QStringList { "New innings: Ireland 4/0: Ireland 4/0 (1 ov) v England 312",
               "Innings over: Ireland 280 all out: Ireland 280 all out (80 ov) v England 312",
               "New innings: England 0/0: England 0/0 (0.1 ov) v England 312",
               "Wicket: England 45/1: England 45/1 (12 ov) v England 312",
               "Result: England won by 112 runs: Ireland 100 all out (40 ov) v England 312 - "
               "England won by 112 runs" }
        << Feed::NotifyLevel::WicketsFiftiesResults;
}

void TestNotifications::sequences()
{
    QFETCH(QString, name);
    QFETCH(int, loads);
    QFETCH(QStringList, teams);
    QFETCH(QStringList, notified);
    QFETCH(Feed::NotifyLevel, level);
    m_dunst = startDunst();
    QVERIFY(m_dunst);

    // Load numbers map to files: name "batters" and load 2 give "moments/sequences/batters-2.xml".
    const auto fixture = [&](int load) {
        return QStringLiteral("moments/sequences/%1-%2.xml").arg(name).arg(load);
    };
    Window w;
    w.program.choices().setNotifyLevel(level);
    w.program.choices().setFollowedTeams(teams);
    QSignalSpy shown(&w.notifier(), &Desktop::Notifier::shown);
    // Load 1 is the start-up load; the loop serves loads 2 to loads, so six loads make five
    // refreshes.
    w.serveOrFail(fixture(1));
    QVERIFY(w.startupLoad());
    QVERIFY(w.putOtherWorkInFront());
    for (int load = 2; load <= loads; ++load) {
        w.serveOrFail(fixture(load));
        QVERIFY(w.refresh());
        QTRY_VERIFY(w.notifier().isIdle());
    }
    QCOMPARE(shown.count(), notified.size());
    QStringList received;
    QTRY_COMPARE(m_dunst->received().size(), notified.size());
    for (const Received &notification : m_dunst->received())
        received.append(notification.value("summary") + ": " + notification.value("body"));
    QCOMPARE(received, notified);
    QVERIFY(unavailableWarnings.isEmpty());
}

void TestNotifications::aLongMatchTextIsReadInStride()
{
    // Score-like numbers with no team before them, 14 KB of them, in the followed match's
    // details: each load reads them and the next load follows, and nothing is told of them.
    m_dunst = startDunst();
    QVERIFY(m_dunst);
    // "x 10/1 " is 7 bytes, so 2000 repeats make 14,000 bytes after the "A v B - " prefix.
    const QByteArray details = "A v B - " + QByteArray("x 10/1 ").repeated(2000);
    const QByteArray feed = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><item>"
                            "<title>A v B - 1st Test</title><description>"
        + details + "</description></item></channel></rss>";
    Window w;
    w.program.choices().setNotifyLevel(Feed::NotifyLevel::WicketsFiftiesResults);
    w.program.choices().setFollowedTeams({ QStringLiteral("A") });
    QSignalSpy shown(&w.notifier(), &Desktop::Notifier::shown);
    w.server.serve(w.path, feed);
    QVERIFY(w.startupLoad());
    QVERIFY(w.putOtherWorkInFront());
    // The same feed stays served, so each of the three refreshes reads the same long details.
    for (int load = 0; load < 3; ++load) {
        QVERIFY(w.refresh());
        // Checked at once rather than polled: nothing should have been sent.
        QVERIFY(w.notifier().isIdle());
    }
    // The long details still yield exactly one listed match.
    QCOMPARE(w.c.matchList->count(), 1);
    QCOMPARE(shown.count(), 0);
}

void TestNotifications::theMenuChoosesTheLevel_data()
{
    QTest::addColumn<MenuInput>("input");
    QTest::newRow("by mouse") << MenuInput::Mouse;
    QTest::newRow("by keyboard") << MenuInput::Keyboard;
}

void TestNotifications::theMenuChoosesTheLevel()
{
    QFETCH(MenuInput, input);
    m_dunst = startDunst();
    QVERIFY(m_dunst);
    // A home of its own, so the settings file starts absent and holds only what the menu writes.
    QTemporaryDir home;
    const QString settingsPath = home.filePath("stumpticker/stumpticker.conf");
    Window w;
    w.program.choices().setWriter(App::settingWriter(settingsPath));
    w.program.choices().setFollowedTeams({ "England" });
    w.serveOrFail("moments/start.xml");
    QVERIFY(w.startupLoad());

    // Opens the window menu by the row's input, picks the notify entry and then the level in its
    // submenu, and waits until the menu has closed.
    const auto choose = [&](const QString &text) {
        QMenu *menu = openWindowMenu(w.form, input);
        QVERIFY(menu);
        QVERIFY(chooseMenuEntry(*menu, Texts::notifyMenuText, input));
        QVERIFY(chooseMenuEntry(*w.notifyEntry()->menu(), text, input));
        QTRY_VERIFY(!menu->isVisible());
    };
    // Each pass through the list checks that exactly one of the four entries is ticked: the one
    // just chosen.
    const QList<std::pair<QString, Feed::NotifyLevel>> levels {
        { Texts::notifyMomentsText, Feed::NotifyLevel::WicketsFiftiesResults },
        { Texts::notifyResultsText, Feed::NotifyLevel::ResultsOnly },
        { Texts::notifyEveryChangeText, Feed::NotifyLevel::EveryChange },
        { Texts::notifyOffText, Feed::NotifyLevel::Off },
    };
    for (const auto &[text, level] : levels) {
        choose(text);
        QCOMPARE(w.program.scoreNotices().level(), level);
        // Since the file started absent, it holds only the one notify line written for the level.
        QCOMPARE(
            fileContents(settingsPath), "notify=" + Feed::notifyLevelName(level).toUtf8() + "\n");
        QCOMPARE(App::notifyLevelSetting(settingsPath), level);
        for (const auto &[otherText, otherLevel] : levels)
            QCOMPARE(w.levelEntry(otherText)->isChecked(), otherLevel == level);
    }

    // Chosen, the scores are noted at the next load, and the moments told from then on.
    choose(Texts::notifyMomentsText);
    QVERIFY(w.putOtherWorkInFront());
    for (const QString feed : { "moments/an-over.xml", "moments/wickets.xml" }) {
        w.serveOrFail(feed);
        QVERIFY(w.refresh());
        QTRY_VERIFY(w.notifier().isIdle());
    }
    // Under moments, the over is silent and only England's wicket is told, as England is followed.
    QTRY_COMPARE(m_dunst->received().size(), 1);
    QCOMPARE(m_dunst->received().first().value("summary"), "Wicket: England 212/5");
}

void TestNotifications::theSettingReadsEveryLevel_data()
{
    QTest::addColumn<QByteArray>("line"); // of the settings file; empty: none
    QTest::addColumn<Feed::NotifyLevel>("level");
    QTest::addColumn<QString>("ticked"); // the entry ticked in the menu

    using Level = Feed::NotifyLevel;
    // With no notify line at all, the level reads as Off.
    QTest::newRow("none") << QByteArray() << Level::Off << Texts::notifyOffText;
    QTest::newRow("off") << QByteArray("notify=off") << Level::Off << Texts::notifyOffText;
    QTest::newRow("every") << QByteArray("notify=every") << Level::EveryChange
                           << Texts::notifyEveryChangeText;
    QTest::newRow("moments") << QByteArray("notify=moments") << Level::WicketsFiftiesResults
                             << Texts::notifyMomentsText;
    // Spaces around the key and value, and capital letters in the value, still read as a level:
    // "notify = Results " gives ResultsOnly.
    QTest::newRow("results") << QByteArray("notify = Results ") << Level::ResultsOnly
                             << Texts::notifyResultsText;
    // As the switch before the choice wrote it: existing users keep what they had.
    QTest::newRow("true, as written before")
        << QByteArray("notify=true") << Level::EveryChange << Texts::notifyEveryChangeText;
    QTest::newRow("false, as written before")
        << QByteArray("notify=false") << Level::Off << Texts::notifyOffText;
    // An unknown value reads as Off.
    QTest::newRow("anything else")
        << QByteArray("notify=wickets") << Level::Off << Texts::notifyOffText;
}

void TestNotifications::theSettingReadsEveryLevel()
{
    QFETCH(QByteArray, line);
    QFETCH(Feed::NotifyLevel, level);
    QFETCH(QString, ticked);
    QTemporaryDir home;
    const QString settingsPath = home.filePath("stumpticker.conf");
    // With an empty line, the file ends in an empty line after the feed line.
    writeFile(settingsPath, "feed=http://scores.example.org/live.xml\n" + line + "\n");
    QCOMPARE(App::notifyLevelSetting(settingsPath), level);
    // notifySetting is true for every level except Off.
    QCOMPARE(App::notifySetting(settingsPath), level != Feed::NotifyLevel::Off);

    Window w;
    // The level read from the file decides which entry the window ticks.
    w.program.choices().setNotifyLevel(App::notifyLevelSetting(settingsPath));
    QCOMPARE(w.program.scoreNotices().level(), level);
    QVERIFY(w.levelEntry(ticked)->isChecked());
}

void TestNotifications::bodiesShowAsWritten_data()
{
    // One notification service after another, each with its own way of reading bodies.
    QTest::addColumn<QStringList>("configs");
    QTest::newRow("markup on") << QStringList { "dunstrc" };
    QTest::newRow("markup off") << QStringList { "dunstrc-no-markup" };
    QTest::newRow("markup on, then off") << QStringList { "dunstrc", "dunstrc-no-markup" };
    QTest::newRow("markup off, then on") << QStringList { "dunstrc-no-markup", "dunstrc" };
}

void TestNotifications::bodiesShowAsWritten()
{
    QFETCH(QStringList, configs);
    CallMonitor monitor;
    // The monitor is made active before any daemon starts, so the first GetCapabilities call is
    // counted.
    QVERIFY(QTest::qWaitFor([&] { return monitor.watching(); }, 10'000));

    // A feed's plain text that looks like markup: a bubble that read it would show bold text
    // and a link, or fail on "<3". The summary is never read as markup.
    const QString summary = QStringLiteral("Team A <i>v</i> Team B & Co");
    const QStringList bodies { QStringLiteral("Kohli <b>OUT</b> & Team A <3 Team B"),
        QStringLiteral("<a href=\"https://attacker.example/\">replay</a> &amp; more") };
    // A notifier with no window, given the same values the window tests expect of each
    // notification.
    Desktop::Notifier notifier({ QStringLiteral("Stumpticker"), QStringLiteral("stumpticker"),
        QStringLiteral("stumpticker"), QStringLiteral("x-stumpticker.score"),
        QStringLiteral("Show") });
    QSignalSpy shown(&notifier, &Desktop::Notifier::shown);
    for (const QString &config : configs) {
        // Each configuration gets a fresh daemon, and the old one must leave the bus first.
        m_dunst.reset();
        QTRY_VERIFY(!Dunst::serving());
        m_dunst = startDunst(fileOf(config));
        QVERIFY(m_dunst);
        // The bus said that the name has a new owner before it answered that the name has
        // one; delivered now, as a window's event loop would between two refreshes.
        QCoreApplication::sendPostedEvents();
        for (const QString &body : bodies) {
            notifier.notify(summary, body);
            // Each notification is shown before the next is sent, so they reach dunst in the order
            // of bodies.
            QVERIFY(shown.wait());
        }
        // Counts only this daemon's notifications, because a new Dunst is made on each pass: two
        // per configuration.
        QTRY_COMPARE(m_dunst->received().size(), bodies.size());
        QStringList shownTexts;
        for (const Received &notification : m_dunst->received())
            shownTexts.append(shownText(notification.value("formatted")));
        // Expects the summary, a newline and the body, each exactly as written, whether or not
        // this daemon reads markup.
        QCOMPARE(shownTexts,
            QStringList({ summary + u'\n' + bodies.at(0), summary + u'\n' + bodies.at(1) }));
    }
    // Each service was asked what it reads once, before its first notification.
    QTRY_COMPARE(monitor.calls("Notify"), bodies.size() * configs.size());
    QCOMPARE(monitor.calls("GetCapabilities"), configs.size());
}

// Builds the test's main function from the helper macro with the test class; the moc include below
// supplies the class's meta-object.
STUMPTICKER_TEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
