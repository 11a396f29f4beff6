/*
 * Runs a real xfce4-panel with its xfconfd settings daemon, or a trayer XEmbed tray, as child
 * processes of a test, and reads status notifier items over D-Bus. PanelHost writes the panel's
 * channel file into its scratch folder, starts the settings daemon once, then the panel, and polls
 * a StatusItemReader until the watcher reports a host; stop() polls until the watcher's name has
 * no owner. freeze() sends SIGSTOP to whatever process owns the watcher name and keeps its pid for
 * thaw(). Every StatusItemReader request goes through call(), which waits for the asynchronous
 * reply inside a signal spy's event loop, so objects of the test's own process keep answering
 * meanwhile.
 */
#include "panelhost.h"

#include "testdata.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <sys/types.h>

namespace {

// Bus names shared by the reader's methods; the watcher's service and interface are the same
// string.
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString watcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString settingsService = QStringLiteral("org.xfce.Xfconf");
// The panel comes in a second or two; under a loaded machine, give it more.
constexpr int startTimeoutMs = 30'000;
// Per-call D-Bus timeout; call() waits five seconds longer for the finished signal before giving
// up.
constexpr int callTimeoutMs = 10'000;

// "service/path" as watchers list items; a bare service serves the usual path.
std::pair<QString, QString> itemAddress(const QString &item)
{
    // The slash stays with the path: ":1.5/org/x/Item" gives {":1.5", "/org/x/Item"}, while a bare
    // ":1.5" gives {":1.5", "/StatusNotifierItem"}.
    const qsizetype slash = item.indexOf(u'/');
    if (slash < 0)
        return { item, QStringLiteral("/StatusNotifierItem") };
    return { item.left(slash), item.mid(slash) };
}

// One image of an icon: width, height and ARGB32 pixels in network byte order.
QImage imageFrom(int width, int height, const QByteArray &data)
{
    // A 16x16 image needs exactly 1024 bytes; any mismatch or non-positive size yields a null
    // QImage, which imagesFrom still appends so that positions in the list are kept.
    if (width <= 0 || height <= 0 || data.size() != qsizetype(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qFromBigEndian<quint32>(bytes + 4 * (qsizetype(y) * width + x));
    }
    return image;
}

// a(iiay)
QList<QImage> imagesFrom(const QDBusArgument &argument)
{
    // The argument must stand at the start of the array; on return it stands just after it, which
    // lets toolTip() go on reading the following fields.
    QList<QImage> images;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray data;
        argument.beginStructure();
        argument >> width >> height >> data;
        argument.endStructure();
        images.append(imageFrom(width, height, data));
    }
    argument.endArray();
    return images;
}

QString executable(const char *built)
{
    const QString path = QString::fromLocal8Bit(built);
    // An empty result makes whyUnavailable() report the program missing.
    return QFileInfo(path).isExecutable() ? path : QString();
}

} // namespace

PanelHost::PanelHost()
{
    // Both children get HOME and every XDG folder pointed at the one scratch folder, so the
    // settings daemon and the panel read and write only there.
    for (QProcess *process : { &m_settings, &m_panel }) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString folder :
            { "HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME" })
            environment.insert(folder, m_scratch.path());
        // No accessibility bus to look for on the test's bus.
        environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        process->setProcessEnvironment(environment);
        process->setStandardOutputFile(QProcess::nullDevice());
    }
    m_settings.setStandardErrorFile(QProcess::nullDevice());
    // Only the panel's standard error is kept, in panel.log, for log(); the settings daemon's is
    // discarded.
    m_panel.setStandardErrorFile(m_scratch.filePath(QStringLiteral("panel.log")));
}

PanelHost::~PanelHost()
{
    // Resumes a frozen watcher first: a stopped process cannot exit, so it could not follow the
    // panel out while stop() waits.
    thaw();
    stop();
    m_settings.terminate();
    if (!m_settings.waitForFinished(10'000))
        m_settings.kill();
    // Reaps the daemon after the kill.
    m_settings.waitForFinished();
}

QString PanelHost::whyUnavailable()
{
    // Checks run in order and the first failing one gives the reason.
    if (executable(XFCE4_PANEL).isEmpty() || executable(XFCONFD).isEmpty())
        return QStringLiteral("xfce4-panel is not installed");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no X server: run under xvfb-run");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return QStringLiteral("no private session bus: run under dbus-run-session");
    return {};
}

bool PanelHost::start()
{
    if (!m_scratch.isValid())
        return false;
    StatusItemReader reader;
    if (!reader.isConnected())
        return false;
    // Its settings daemon, which this bus does not start on demand, with the panel's
    // settings in place.
    if (m_settings.state() == QProcess::NotRunning) {
        // The scratch folder is XDG_CONFIG_HOME, so this is where the daemon looks; the file must
        // exist before the daemon starts.
        const QString channels
            = m_scratch.filePath(QStringLiteral("xfce4/xfconf/xfce-perchannel-xml"));
        if (!QDir().mkpath(channels))
            return false;
        QFile channel(channels + QStringLiteral("/xfce4-panel.xml"));
        if (!channel.open(QIODevice::WriteOnly)
            || channel.write(testData(QStringLiteral("xfce4-panel.xml"))) < 0)
            return false;
        channel.close();
        m_settings.start(executable(XFCONFD), {});
        // False unless the daemon owns its bus name within the start timeout; a second start()
        // skips this block while the daemon still runs.
        if (!m_settings.waitForStarted()
            || !QTest::qWaitFor(
                [&] { return reader.nameHasOwner(settingsService); }, startTimeoutMs))
            return false;
    }
    // No window manager runs on the test's X server: the panel need not wait for one.
    m_panel.start(executable(XFCE4_PANEL), { QStringLiteral("--disable-wm-check") });
    // A nullopt from hostRegistered(), meaning the watcher is not on the bus yet, counts as false,
    // so polling goes on until the watcher exists and has a host; on false the panel may still be
    // running until stop().
    return m_panel.waitForStarted()
        && QTest::qWaitFor([&] { return reader.hostRegistered().value_or(false); }, startTimeoutMs);
}

bool PanelHost::stop()
{
    // A panel that is not running counts as stopped at once, without checking the watcher.
    if (m_panel.state() == QProcess::NotRunning)
        return true;
    m_panel.terminate();
    if (!m_panel.waitForFinished(10'000))
        m_panel.kill();
    // After a kill this waits for the exit; after a clean terminate it returns at once.
    m_panel.waitForFinished();
    // The notification area runs in a process of its own, which follows the panel out.
    StatusItemReader reader;
    // False if the watcher's name is still owned after the start timeout.
    return QTest::qWaitFor([&] { return !reader.nameHasOwner(watcherService); }, startTimeoutMs);
}

bool PanelHost::freeze()
{
    StatusItemReader reader;
    // The owner is asked of the bus daemon and can be a different process from m_panel; with no
    // owner the call fails and m_frozen is left as it was.
    const std::optional<uint> owner = reader.ownerProcess(watcherService);
    if (!owner || ::kill(pid_t(*owner), SIGSTOP) != 0)
        return false;
    // A second freeze() overwrites the kept pid, so thaw() resumes only the latest.
    m_frozen = *owner;
    return true;
}

void PanelHost::thaw()
{
    // Zero means nothing is frozen; resetting before signalling makes repeated thaw() calls
    // harmless.
    if (m_frozen != 0)
        ::kill(pid_t(std::exchange(m_frozen, 0)), SIGCONT);
}

QString PanelHost::log() const
{
    QFile file(m_scratch.filePath(QStringLiteral("panel.log")));
    // Reads the whole file anew on each call; empty when the panel never wrote it.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

XEmbedTray::XEmbedTray()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only HOME is redirected here, and both output channels are discarded.
    environment.insert(QStringLiteral("HOME"), m_scratch.path());
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    m_tray.setProcessEnvironment(environment);
    m_tray.setStandardOutputFile(QProcess::nullDevice());
    m_tray.setStandardErrorFile(QProcess::nullDevice());
}

XEmbedTray::~XEmbedTray()
{
    stop();
}

QString XEmbedTray::whyUnavailable()
{
    if (executable(TRAYER).isEmpty() || executable(XWININFO).isEmpty())
        return QStringLiteral("trayer or xwininfo is not installed");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no X server: run under xvfb-run");
    return {};
}

bool XEmbedTray::start()
{
    // Docks trayer top right at 120x24 pixels; true only means the process launched, not that the
    // tray is ready.
    m_tray.start(executable(TRAYER),
        { QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
            QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
            QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
            QStringLiteral("24") });
    return m_tray.waitForStarted();
}

bool XEmbedTray::stop()
{
    if (m_tray.state() == QProcess::NotRunning)
        return true;
    m_tray.terminate();
    // Unlike PanelHost::stop(), the result says whether the process really ended.
    if (!m_tray.waitForFinished(10'000)) {
        m_tray.kill();
        m_tray.waitForFinished();
    }
    return m_tray.state() == QProcess::NotRunning;
}

quint64 XEmbedTray::parentWindow(quint64 window)
{
    QProcess info;
    info.start(executable(XWININFO),
        { QStringLiteral("-children"), QStringLiteral("-id"), QString::number(window) });
    // Zero on timeout, failure, or output with no parent line.
    if (!info.waitForFinished(10'000) || info.exitCode() != 0)
        return 0;
    // "  Parent window id: 0x200003 "panel""
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("Parent window id:")) {
            bool read = false;
            const quint64 parent
                = trimmed.mid(17).trimmed().split(' ').value(0).toULongLong(&read, 0);
            return read ? parent : 0;
        }
    }
    return 0;
}

// The name is made unique from the object's address, so each reader has a connection of its own,
// which the destructor closes by that name.
StatusItemReader::StatusItemReader()
    : m_bus(QDBusConnection::connectToBus(
        QDBusConnection::SessionBus, QStringLiteral("status-item-reader-%1").arg(quintptr(this))))
{ }

StatusItemReader::~StatusItemReader()
{
    QDBusConnection::disconnectFromBus(m_bus.name());
}

std::optional<QDBusMessage> StatusItemReader::call(const QDBusMessage &message)
{
    // The reply can already be there, as an immediate error, so the spy is needed only otherwise;
    // the spy's wait runs the event loop while it waits.
    QDBusPendingCallWatcher watcher(m_bus.asyncCall(message, callTimeoutMs));
    if (!watcher.isFinished()) {
        QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
        if (!finished.wait(callTimeoutMs + 5000))
            return std::nullopt;
    }
    const QDBusMessage reply = watcher.reply();
    // Error replies, including timeouts, become nullopt just as a missing reply does.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    return reply;
}

bool StatusItemReader::nameHasOwner(const QString &name)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("NameHasOwner"));
    ask << name;
    const std::optional<QDBusMessage> reply = call(ask);
    // False both when the name is unowned and when the call fails.
    return reply && reply->arguments().value(0).toBool();
}

std::optional<uint> StatusItemReader::ownerProcess(const QString &name)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetConnectionUnixProcessID"));
    ask << name;
    const std::optional<QDBusMessage> reply = call(ask);
    if (!reply)
        return std::nullopt;
    // The bus daemon answers with an error for an unowned name, which call() turns into nullopt.
    return reply->arguments().value(0).toUInt();
}

std::optional<QVariant> StatusItemReader::watcherProperty(const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, watcherPath, propertiesInterface, QStringLiteral("Get"));
    get << watcherInterface << name;
    const std::optional<QDBusMessage> reply = call(get);
    if (!reply)
        return std::nullopt;
    // Properties.Get wraps the value in a QDBusVariant; compound values come out as a
    // QDBusArgument, which toolTip() and iconPixmaps() check for.
    return reply->arguments().value(0).value<QDBusVariant>().variant();
}

std::optional<QStringList> StatusItemReader::registeredItems()
{
    const std::optional<QVariant> items
        = watcherProperty(QStringLiteral("RegisteredStatusNotifierItems"));
    if (!items)
        return std::nullopt;
    // The watcher's list of registered items, "as" on the bus, converted to a string list.
    return items->toStringList();
}

std::optional<bool> StatusItemReader::hostRegistered()
{
    const std::optional<QVariant> registered
        = watcherProperty(QStringLiteral("IsStatusNotifierHostRegistered"));
    if (!registered)
        return std::nullopt;
    return registered->toBool();
}

std::optional<int> StatusItemReader::protocolVersion()
{
    const std::optional<QVariant> version = watcherProperty(QStringLiteral("ProtocolVersion"));
    if (!version)
        return std::nullopt;
    return version->toInt();
}

QString StatusItemReader::itemOfProcess(qint64 pid)
{
    // With no watcher the list is empty and so is the result; an item whose owner cannot be asked
    // yields nullopt, which never equals a pid, and the first match wins.
    for (const QString &item : registeredItems().value_or(QStringList())) {
        if (ownerProcess(itemAddress(item).first) == pid)
            return item;
    }
    return {};
}

std::optional<QVariant> StatusItemReader::property(const QString &item, const QString &name)
{
    const auto [service, path] = itemAddress(item);
    QDBusMessage get
        = QDBusMessage::createMethodCall(service, path, propertiesInterface, QStringLiteral("Get"));
    get << itemInterface << name;
    const std::optional<QDBusMessage> reply = call(get);
    if (!reply)
        return std::nullopt;
    return reply->arguments().value(0).value<QDBusVariant>().variant();
}

std::optional<QString> StatusItemReader::stringProperty(const QString &item, const QString &name)
{
    const std::optional<QVariant> value = property(item, name);
    if (!value)
        return std::nullopt;
    // A value that is not a string converts to an empty one.
    return value->toString();
}

std::optional<StatusItemToolTip> StatusItemReader::toolTip(const QString &item)
{
    // (sa(iiay)ss)
    const std::optional<QVariant> value = property(item, QStringLiteral("ToolTip"));
    // Fields are read in signature order: icon name, image array, title, subtitle; reading them
    // out of order would misparse the structure.
    if (!value || !value->canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value->value<QDBusArgument>();
    StatusItemToolTip toolTip;
    argument.beginStructure();
    argument >> toolTip.iconName;
    toolTip.images = imagesFrom(argument);
    argument >> toolTip.title >> toolTip.subTitle;
    argument.endStructure();
    return toolTip;
}

std::optional<QList<QImage>> StatusItemReader::iconPixmaps(const QString &item)
{
    const std::optional<QVariant> value = property(item, QStringLiteral("IconPixmap"));
    if (!value || !value->canConvert<QDBusArgument>())
        return std::nullopt;
    return imagesFrom(value->value<QDBusArgument>());
}

bool StatusItemReader::activate(const QString &item, int x, int y)
{
    const auto [service, path] = itemAddress(item);
    QDBusMessage click
        = QDBusMessage::createMethodCall(service, path, itemInterface, QStringLiteral("Activate"));
    click << x << y;
    // True once a method reply arrives; whatever the reply holds is ignored.
    return call(click).has_value();
}
