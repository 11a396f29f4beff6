#include "desktop/singleinstance.h"

#include "desktop/sessionbus.h"
#include "feed/feedaddress.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace Desktop {

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
const QString activationTokenKey = QStringLiteral("activation-token");
const QString startupIdKey = QStringLiteral("desktop-startup-id");
// A running start that does not answer in this time is taken for gone, and this one opens
// its own window.
constexpr int handOverTimeoutMs = 5000;
// RequestName's flag and answers, as the bus names them.
constexpr uint doNotQueue = 0x4;
constexpr uint primaryOwner = 1;
constexpr uint alreadyOwner = 4;

// "org.example.stumpticker" is served at "/org/example/stumpticker".
QString objectPathOf(const QString &serviceName)
{
    return u'/' + QString(serviceName).replace(u'.', u'/').replace(u'-', u'_');
}

// The running start's end of org.freedesktop.Application: what later starts ask of it.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(SingleInstance &instance)
        : QDBusAbstractAdaptor(&instance)
        , m_instance(instance)
    { }

public slots:
    void Activate(const QVariantMap &platformData) { raise(platformData); }

    void Open(const QStringList &uris, const QVariantMap &platformData)
    {
        // One window reads one feed: the first address that is one.
        for (const QString &uri : uris) {
            if (const QUrl address = Feed::webAddressFrom(uri); Feed::isWebAddress(address)) {
                emit m_instance.addressHandedOver(address);
                break;
            }
        }
        raise(platformData);
    }

private:
    void raise(const QVariantMap &platformData)
    {
        const QString token = platformData.value(activationTokenKey).toString();
        emit m_instance.raiseRequested(
            token.isEmpty() ? platformData.value(startupIdKey).toString() : token);
    }

    SingleInstance &m_instance;
};

} // namespace

QString applicationId()
{
    return QStringLiteral("org.example.stumpticker");
}

SingleInstance::SingleInstance(QDBusConnection bus, QString serviceName, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_serviceName(std::move(serviceName))
    , m_objectPath(objectPathOf(m_serviceName))
{
    new ApplicationAdaptor(*this);
}

QDBusConnection SingleInstance::sessionBus()
{
    const QString address = Desktop::sessionBusAddress();
    if (address.isEmpty())
        return QDBusConnection(QString());
    return QDBusConnection::connectToBus(address, QStringLiteral("stumpticker-session"));
}

QVariantMap SingleInstance::platformDataFromEnvironment()
{
    QVariantMap platformData;
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        platformData.insert(activationTokenKey, token);
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty())
        platformData.insert(startupIdKey, id);
    return platformData;
}

SingleInstance::Start SingleInstance::start(
    const std::optional<QUrl> &address, const QVariantMap &platformData)
{
    if (!m_bus.isConnected())
        return Start::Alone;
    // Served before the name is claimed, so that no later start finds the name without it.
    if (!m_bus.registerObject(m_objectPath, this, QDBusConnection::ExportAdaptors))
        return Start::Alone;
    // The bus answered at start (settleSessionBus), so it may be slow but is there: a bus
    // slower than a call's bound counts as none, and the window opens all the same.
    QDBusMessage request = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("RequestName"));
    request << m_serviceName << doNotQueue;
    const QDBusMessage claimed = m_bus.call(request, QDBus::Block, int(sessionBusCallTime.count()));
    if (claimed.type() != QDBusMessage::ReplyMessage) {
        // The bus may still grant the name once past the bound: this window keeps serving, so
        // that a later start that finds the name finds it.
        return Start::Alone;
    }
    if (const uint outcome = claimed.arguments().value(0).toUInt();
        outcome == primaryOwner || outcome == alreadyOwner)
        return Start::First;
    m_bus.unregisterObject(m_objectPath);

    QDBusMessage call;
    if (address) {
        call = QDBusMessage::createMethodCall(
            m_serviceName, m_objectPath, applicationInterface, QStringLiteral("Open"));
        call << QStringList { QString::fromUtf8(address->toEncoded()) };
    } else {
        call = QDBusMessage::createMethodCall(
            m_serviceName, m_objectPath, applicationInterface, QStringLiteral("Activate"));
    }
    call << platformData;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, handOverTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage ? Start::HandedOver : Start::Alone;
}

void bringToFront(QWidget &window, const QString &activationToken)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    // A Wayland window takes the focus only with a token the compositor gave the launcher;
    // Qt's Wayland backend looks for it there when the window asks for the focus.
    if (!activationToken.isEmpty() && QGuiApplication::platformName().startsWith(u"wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    window.activateWindow();
}

} // namespace Desktop

#include "singleinstance.moc"
