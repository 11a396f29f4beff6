#include "desktop/sessionbus.h"

#include <QByteArrayView>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Desktop {

namespace {

// An address of no transport: the bus libraries fail on it at once, and launch nothing.
const QString noBus = QStringLiteral("disabled:");

const char *const busVariableName = "DBUS_SESSION_BUS_ADDRESS";
const QStringList webSchemes { QStringLiteral("http"), QStringLiteral("https") };

std::optional<QByteArray> busVariable()
{
    if (!qEnvironmentVariableIsSet(busVariableName))
        return std::nullopt;
    return qgetenv(busVariableName);
}

void setBusVariable(const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(busVariableName, *value);
    else
        qunsetenv(busVariableName);
}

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

// A unix socket a client connects to, as an entry of a bus address names it.
struct UnixSocket
{
    sockaddr_un address {};
    socklen_t length = 0;
};

// The socket of a "unix:path=..." or "unix:abstract=..." entry; none for another transport.
std::optional<UnixSocket> unixSocketOf(const QString &entry)
{
    if (!entry.startsWith(u"unix:"))
        return std::nullopt;
    for (const QString &pair : entry.mid(5).split(u',')) {
        const QString key = pair.section(u'=', 0, 0);
        if (key != u"path" && key != u"abstract")
            continue;
        const QByteArray value = QByteArray::fromPercentEncoding(pair.section(u'=', 1).toUtf8());
        UnixSocket socket;
        socket.address.sun_family = AF_UNIX;
        // An abstract name follows a NUL; a path ends with one.
        const bool abstract = key == u"abstract";
        const std::size_t used = std::size_t(value.size()) + 1;
        if (value.isEmpty() || value.contains('\0') || used > sizeof(socket.address.sun_path))
            return std::nullopt;
        std::memcpy(socket.address.sun_path + (abstract ? 1 : 0), value.constData(),
            std::size_t(value.size()));
        socket.length = socklen_t(offsetof(sockaddr_un, sun_path) + used);
        return socket;
    }
    return std::nullopt;
}

// A socket's descriptor, closed with it.
class Descriptor
{
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    { }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

enum class Greeting
{
    Greeted, // the bus answered the first line of a client's handshake
    Silent, // it took the connection and answered nothing in time: stopped, or hung
    Unreachable, // nothing listens where the address says
    NotTried, // a transport reached only through the bus library
};

// Whether the bus greets a client, asked the way a client's handshake begins: a NUL, then
// AUTH with no mechanism, which a bus answers at once with the mechanisms it takes. Tried
// entry by entry as the bus library does, the first that connects deciding. This tells a
// slow bus, which answers late, from a stopped one, which the kernel still lets connect.
Greeting greeting(const QString &address, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    for (const QString &entry : address.split(u';', Qt::SkipEmptyParts)) {
        const std::optional<UnixSocket> target = unixSocketOf(entry);
        if (!target)
            return Greeting::NotTried;
        // Not blocking, so that a bus whose queue of connections is full cannot hold us.
        const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (socket.get() < 0)
            return Greeting::NotTried;
        if (::connect(
                socket.get(), reinterpret_cast<const sockaddr *>(&target->address), target->length)
            != 0) {
            if (errno == EAGAIN)
                return Greeting::Silent;
            continue;
        }
        static constexpr char hello[] = "\0AUTH\r\n";
        if (::send(socket.get(), hello, sizeof hello - 1, MSG_NOSIGNAL) != sizeof hello - 1)
            continue;
        pollfd answer { socket.get(), POLLIN, 0 };
        int ready = 0;
        do {
            ready = ::poll(&answer, 1, int(deadline.remainingTime()));
        } while (ready < 0 && errno == EINTR);
        char byte = 0;
        return ready > 0 && ::recv(socket.get(), &byte, 1, 0) == 1 ? Greeting::Greeted
                                                                   : Greeting::Silent;
    }
    return Greeting::Unreachable;
}

// Whether the bus answers Hello, a bus client's first call, within timeout.
bool answersHello(const QString &address, std::chrono::milliseconds timeout)
{
    // Opened as a peer: QtDBus connects to a peer without waiting for its greeting, where it
    // would wait for a bus's, unbounded. Hello is then answered by a bus that runs, within
    // the call's timeout.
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

} // namespace

QString sessionBusAddress()
{
    const QString given = qEnvironmentVariable(busVariableName);
    if (!given.isEmpty()) {
        QStringList usable = given.split(u';', Qt::SkipEmptyParts);
        usable.removeIf(namesNoRunningBus);
        return usable.join(u';');
    }
    // Where a per-user bus (systemd's) listens, found the same way libdbus finds it.
    // A relative value names no folder, by the XDG rules.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (const QString socket = runtimeDir + QStringLiteral("/bus");
        QDir::isAbsolutePath(runtimeDir) && QFileInfo::exists(socket))
        return QStringLiteral("unix:path=") + escapedForAddress(socket);
    return {};
}

bool busAnswers(const QString &address)
{
    switch (greeting(address, sessionBusAnswerTime)) {
    case Greeting::Greeted:
        return answersHello(address, sessionBusCallTime);
    case Greeting::NotTried:
        return answersHello(address, sessionBusAnswerTime);
    case Greeting::Silent:
    case Greeting::Unreachable:
        break;
    }
    return false;
}

std::optional<QByteArray> settleSessionBus()
{
    const std::optional<QByteArray> started = busVariable();
    const QString address = sessionBusAddress();
    const QString settled = !address.isEmpty() && busAnswers(address) ? address : noBus;
    if (qEnvironmentVariable(busVariableName) != settled)
        qputenv(busVariableName, settled.toUtf8());
    return started;
}

LaunchEnvironment::LaunchEnvironment(std::optional<QByteArray> startedBus, QObject *parent)
    : QObject(parent)
    , m_startedBus(std::move(startedBus))
{
    for (const QString &scheme : webSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

LaunchEnvironment::~LaunchEnvironment()
{
    for (const QString &scheme : webSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void LaunchEnvironment::open(const QUrl &address)
{
    // Put back only while the browser starts: the platform starts it before openUrl returns,
    // and the libraries here read the settled value again afterwards.
    const std::optional<QByteArray> settled = busVariable();
    setBusVariable(m_startedBus);
    // Called from the handler, openUrl opens the address as the platform does.
    QDesktopServices::openUrl(address);
    setBusVariable(settled);
}

} // namespace Desktop
