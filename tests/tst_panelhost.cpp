#include "desktop/panelhost.h"
#include "desktop/xembedtray.h"
#include "ui/panelpicture.h"

#include "panelhost.h"
#include "testmain.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

// Runs on Qt's X11 platform, under an X server (xvfb-run) and a private session bus
// (dbus-run-session) of its own, with a real panel, xfce4-panel, as the host of status icons.
// Qt's offscreen platform makes no tray icon at all, with or without a host.
//
// Qt decides once for the process, when the first tray icon is made (or the first asks
// whether there is a tray), whether the desktop's tray speaks the status-notifier protocol;
// so the icon here is made only once the panel is there, as the program makes its own.
// iconBeforeThePanel, which makes one before, runs alone in a process of its own.

using Ui::PanelState;

namespace {

// The sizes of the pictures an icon sends to the panel: Qt leaves out those over 64 px.
QList<QSize> sentSizes()
{
    QList<QSize> sizes;
    for (const int pixels : Ui::panelPixelSizes) {
        if (pixels <= 64)
            sizes.append(QSize(pixels, pixels));
    }
    return sizes;
}

QList<QSize> sizesOf(const QList<QImage> &images)
{
    QList<QSize> sizes;
    for (const QImage &image : images)
        sizes.append(image.size());
    return sizes;
}

// The drawing of each size, as sent.
QList<QImage> picturesOf(PanelState state)
{
    QList<QImage> pictures;
    for (const QSize &size : sentSizes())
        pictures.append(
            Ui::panelPicture(state, size.width()).convertToFormat(QImage::Format_ARGB32));
    return pictures;
}

} // namespace

class TestPanelHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void noHost();
    void hostComesLaterAndGoes();
    void hostAlreadyThere();
    void frozenPanelKeepsNothingWaiting();
    void withoutASessionBus();
    void trayIconOnThePanel();
    void iconBeforeThePanel();
    void xembedTrayFollowed();

private:
    bool watcherThere()
    {
        return m_reader->nameHasOwner(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }

    std::unique_ptr<PanelHost> m_panel;
    std::unique_ptr<StatusItemReader> m_reader;
};

void TestPanelHost::initTestCase()
{
    if (const QString why = PanelHost::whyUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The title an icon gives the panel is the application's name.
    QCoreApplication::setApplicationName(QStringLiteral("Stumpticker"));
    m_reader = std::make_unique<StatusItemReader>();
    QVERIFY(m_reader->isConnected());
    QVERIFY(!watcherThere());
    m_panel = std::make_unique<PanelHost>();
}

void TestPanelHost::cleanup()
{
    if (!m_panel)
        return;
    m_panel->thaw();
    QVERIFY(m_panel->stop());
}

void TestPanelHost::noHost()
{
    Desktop::PanelHostWatch watch;
    QSignalSpy changes(&watch, &Desktop::PanelHostWatch::hostAvailabilityChanged);
    watch.start();
    QTRY_VERIFY(watch.isIdle());
    QVERIFY(!watch.hostAvailable());
    QCOMPARE(changes.count(), 0);
}

void TestPanelHost::hostComesLaterAndGoes()
{
    Desktop::PanelHostWatch watch;
    QSignalSpy changes(&watch, &Desktop::PanelHostWatch::hostAvailabilityChanged);
    watch.start();
    QTRY_VERIFY(watch.isIdle());
    QVERIFY(!watch.hostAvailable());

    // The panel is started after the program.
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    QTRY_VERIFY(watch.hostAvailable());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), true);

    // It ends (a crash, a restart, the end of a session).
    QVERIFY(m_panel->stop());
    QTRY_VERIFY(!watch.hostAvailable());
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), false);

    // And comes back.
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    QTRY_VERIFY(watch.hostAvailable());
    QCOMPARE(changes.count(), 3);
    QTRY_VERIFY(watch.isIdle());
}

void TestPanelHost::hostAlreadyThere()
{
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    Desktop::PanelHostWatch watch;
    QSignalSpy changes(&watch, &Desktop::PanelHostWatch::hostAvailabilityChanged);
    QVERIFY(!watch.hostAvailable());
    watch.start();
    QTRY_VERIFY(watch.hostAvailable());
    QTRY_VERIFY(watch.isIdle());
    QCOMPARE(changes.count(), 1);
    // A second start changes nothing.
    watch.start();
    QVERIFY(watch.isIdle());
}

void TestPanelHost::frozenPanelKeepsNothingWaiting()
{
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    QVERIFY(m_panel->freeze());
    Desktop::PanelHostWatch watch;
    watch.start();
    // The event loop turns all the while the panel cannot answer. A fixed wait, as it shows
    // that nothing comes: no answer while the panel is frozen.
    int turns = 0;
    QTimer turn;
    connect(&turn, &QTimer::timeout, this, [&turns] { ++turns; });
    turn.start(10);
    QTest::qWait(500);
    QVERIFY2(turns >= 10, qPrintable(QString::number(turns)));
    QVERIFY(!watch.isIdle());
    QVERIFY(!watch.hostAvailable());

    m_panel->thaw();
    QTRY_VERIFY(watch.hostAvailable());
    QTRY_VERIFY(watch.isIdle());
}

void TestPanelHost::withoutASessionBus()
{
    // Nothing names a session bus: the watch asks nothing, and starts no bus.
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    const QByteArray busAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir emptyRuntimeDir;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", emptyRuntimeDir.path().toLocal8Bit());
    Desktop::PanelHostWatch watch;
    QSignalSpy changes(&watch, &Desktop::PanelHostWatch::hostAvailabilityChanged);
    watch.start();
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress);
    if (runtimeDir.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtimeDir);

    QVERIFY(watch.isIdle());
    QVERIFY(!watch.hostAvailable());
    QCOMPARE(changes.count(), 0);
}

void TestPanelHost::trayIconOnThePanel()
{
    if (qEnvironmentVariableIsSet("TST_PANELHOST_ICON_FIRST"))
        QSKIP("the process where the icon comes first");
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    QCOMPARE(m_reader->protocolVersion(), 0);
    // The icon is made once the watch has seen the host, as the program makes its own.
    Desktop::PanelHostWatch watch;
    watch.start();
    QTRY_VERIFY(watch.hostAvailable());
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());

    QSystemTrayIcon icon(Ui::panelIcon(PanelState::Normal));
    const QString scoreLine = QStringLiteral("Home 1 v Away 1\nHome 250/3 (45.2 ov)");
    icon.setToolTip(scoreLine);
    icon.show();
    QString item;
    QTRY_VERIFY((item = m_reader->itemOfProcess(QCoreApplication::applicationPid())) != QString());

    // What the panel reads of it: the application's name, the tooltip as given, every
    // drawing up to 64 px as drawn.
    QCOMPARE(
        m_reader->stringProperty(item, QStringLiteral("Title")), QStringLiteral("Stumpticker"));
    QCOMPARE(m_reader->stringProperty(item, QStringLiteral("Id")), QStringLiteral("Stumpticker"));
    QCOMPARE(m_reader->stringProperty(item, QStringLiteral("Status")), QStringLiteral("Active"));
    std::optional<StatusItemToolTip> toolTip = m_reader->toolTip(item);
    QVERIFY(toolTip);
    QCOMPARE(toolTip->title, scoreLine);
    QCOMPARE(toolTip->subTitle, QString());
    QCOMPARE(toolTip->iconName, QString());
    std::optional<QList<QImage>> pictures = m_reader->iconPixmaps(item);
    QVERIFY(pictures);
    QCOMPARE(sizesOf(*pictures), sentSizes());
    QCOMPARE(*pictures, picturesOf(PanelState::Normal));

    // A changed icon and tooltip are read anew. Markup is sent as it is written: the
    // panel may take it as markup, so text from a feed has to be made plain first.
    icon.setIcon(Ui::panelIcon(PanelState::ScoreChanged));
    QTRY_COMPARE(m_reader->iconPixmaps(item), picturesOf(PanelState::ScoreChanged));
    const QString marked = QStringLiteral("<b>Home</b> & Away");
    icon.setToolTip(marked);
    QTRY_COMPARE(m_reader->toolTip(item).value_or(StatusItemToolTip()).title, marked);

    // The panel's left click.
    QSignalSpy activated(&icon, &QSystemTrayIcon::activated);
    QVERIFY(m_reader->activate(item, 10, 10));
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(
        activated.at(0).at(0).value<QSystemTrayIcon::ActivationReason>(), QSystemTrayIcon::Trigger);

    // A restarted panel gets the icon again, with no word from the program.
    QVERIFY(m_panel->stop());
    QTRY_VERIFY(!watch.hostAvailable());
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    QTRY_VERIFY((item = m_reader->itemOfProcess(QCoreApplication::applicationPid())) != QString());
    QCOMPARE(m_reader->iconPixmaps(item), picturesOf(PanelState::ScoreChanged));

    // A hidden icon leaves the panel.
    icon.hide();
    QTRY_COMPARE(m_reader->itemOfProcess(QCoreApplication::applicationPid()), QString());
}

void TestPanelHost::iconBeforeThePanel()
{
    if (!qEnvironmentVariableIsSet("TST_PANELHOST_ICON_FIRST"))
        QSKIP("runs alone, in a process whose first icon comes before the panel");
    // The question that decides for the process: no status-notifier host now.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    QSystemTrayIcon early(Ui::panelIcon(PanelState::Normal));
    early.show();
    QVERIFY(!early.geometry().isValid());

    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    // The panel's X11 tray takes the icon in as an embedded window (XEmbed); the icon never
    // registers as a status icon, and one made now does not either.
    QTRY_VERIFY(early.geometry().isValid());
    QSystemTrayIcon late(Ui::panelIcon(PanelState::ScoreChanged));
    late.show();
    QTRY_VERIFY(late.geometry().isValid());
    QCOMPARE(m_reader->registeredItems(), QStringList());
    QCOMPARE(m_reader->itemOfProcess(QCoreApplication::applicationPid()), QString());
}

void TestPanelHost::xembedTrayFollowed()
{
    if (const QString why = XEmbedTray::whyUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    Desktop::XEmbedTrayWatch watch;
    QSignalSpy changes(&watch, &Desktop::XEmbedTrayWatch::trayAvailabilityChanged);
    watch.start();
    QVERIFY(!watch.trayAvailable());
    XEmbedTray tray;
    QVERIFY(tray.start());
    QTRY_VERIFY(watch.trayAvailable());
    QVERIFY(tray.stop());
    QTRY_VERIFY(!watch.trayAvailable());
    // The panel is such a tray too, beside its host on the bus.
    QVERIFY2(m_panel->start(), qPrintable(m_panel->log()));
    QTRY_VERIFY(watch.trayAvailable());
    QCOMPARE(changes.count(), 3);
    // A tray that was already there when the watch began.
    Desktop::XEmbedTrayWatch later;
    later.start();
    QVERIFY(later.trayAvailable());
}

STUMPTICKER_TEST_MAIN(TestPanelHost)
#include "tst_panelhost.moc"
