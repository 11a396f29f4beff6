#include "desktop/sessionbus.h"

#include <QByteArrayView>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cctype>

namespace Desktop {

namespace {

// An address of no transport: the bus libraries fail on it at once, and launch nothing.
const QString noBus = QStringLiteral("disabled:");

// A path as a D-Bus address value: bytes outside a few safe ones as %xx.
QString escapedForAddress(const QString &path)
{
    QString escaped;
    for (const char byte : QFile::encodeName(path)) {
        const auto c = static_cast<unsigned char>(byte);
        if (std::isalnum(c) || QByteArrayView("-_/.\\*").contains(byte))
            escaped += QLatin1Char(byte);
        else
            escaped += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    return escaped;
}

// "autolaunch:" starts a bus daemon; "disabled:" is how this program says there is no bus.
bool namesNoRunningBus(const QString &entry)
{
    return entry.startsWith(u"autolaunch:") || entry.startsWith(noBus);
}

} // namespace

QString sessionBusAddress()
{
    const QString given = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!given.isEmpty()) {
        QStringList usable = given.split(u';', Qt::SkipEmptyParts);
        usable.removeIf(namesNoRunningBus);
        return usable.join(u';');
    }
    // Where a per-user bus (systemd's) listens, found the same way libdbus finds it.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (const QString socket = runtimeDir + QStringLiteral("/bus");
        !runtimeDir.isEmpty() && QFileInfo::exists(socket))
        return QStringLiteral("unix:path=") + escapedForAddress(socket);
    return {};
}

bool busAnswers(const QString &address, std::chrono::milliseconds timeout)
{
    // Opened as a peer: QtDBus connects to a peer without waiting for its greeting, where it
    // would wait for a bus's, unbounded. Hello, a bus client's first call, is then answered by
    // a bus that runs, within the call's timeout.
    static const QString name = QStringLiteral("stumpticker-bus-check");
    bool answered = false;
    {
        const QDBusConnection peer = QDBusConnection::connectToPeer(address, name);
        if (peer.isConnected()) {
            QDBusPendingCall hello = peer.asyncCall(
                QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                    QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
                    QStringLiteral("Hello")),
                int(timeout.count()));
            hello.waitForFinished();
            answered = !hello.isError();
        }
    }
    QDBusConnection::disconnectFromPeer(name);
    return answered;
}

void settleSessionBus()
{
    const QString address = sessionBusAddress();
    const QString settled
        = !address.isEmpty() && busAnswers(address, sessionBusAnswerTime) ? address : noBus;
    if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") != settled)
        qputenv("DBUS_SESSION_BUS_ADDRESS", settled.toUtf8());
}

} // namespace Desktop
