#include "desktop/panelhost.h"

#include "desktop/desktoplog.h"

#include "desktop/sessionbus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QThread>

#include <memory>
#include <utility>

namespace Desktop {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString watcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");
// A watcher that takes longer than this to answer is as good as no host; the next change
// on the bus asks again.
constexpr int callTimeoutMs = 5000;

} // namespace

PanelHostWatch::PanelHostWatch(QObject *parent)
    : QObject(parent)
{ }

PanelHostWatch::~PanelHostWatch()
{
    if (m_connecting)
        m_connecting->wait();
}

bool PanelHostWatch::isIdle() const
{
    return !m_connecting && !m_asking;
}

void PanelHostWatch::start()
{
    if (std::exchange(m_started, true))
        return;
    // Without an address the bus library would start a bus daemon of its own (X11's
    // autolaunch): a bus that no panel listens on.
    if (sessionBusAddress().isEmpty()) {
        qCInfo(desktopLog) << "no session bus: no panel host";
        return;
    }
    // Connecting waits for the bus's greeting, and each signal subscription for the bus's
    // answer: all on a thread of its own. The subscriptions come before the first question,
    // so that no change after it goes unseen.
    const auto connected = std::make_shared<bool>(false);
    m_connecting = QThread::create([this, connected] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        // The bus's own word on the watcher's name: a panel that comes or goes.
        bus.connect(busService, busPath, busService, QStringLiteral("NameOwnerChanged"),
            { watcherService }, QString(), this,
            SLOT(watcherOwnerChanged(QString, QString, QString)));
        // From any sender: naming the watcher's service would make the bus library look up
        // its owner, and wait for the answer.
        for (const QString signal :
            { "StatusNotifierHostRegistered", "StatusNotifierHostUnregistered" })
            bus.connect(
                QString(), watcherPath, watcherInterface, signal, this, SLOT(hostsChanged()));
        *connected = true;
    });
    m_connecting->setParent(this);
    connect(m_connecting, &QThread::finished, this, [this, connected] {
        m_connecting->deleteLater();
        busReached(*connected);
    });
    m_connecting->start();
}

void PanelHostWatch::busReached(bool connected)
{
    if (!connected) {
        qCInfo(desktopLog) << "session bus not reached: no panel host";
        return;
    }
    m_connection = QDBusConnection::sessionBus();
    ask();
}

void PanelHostWatch::watcherOwnerChanged(
    const QString &name, const QString &, const QString &newOwner)
{
    if (name != watcherService)
        return;
    if (newOwner.isEmpty()) {
        // Gone with its hosts; an answer still on its way is of the watcher that went.
        ++m_questions;
        m_asking = false;
        setAvailable(false);
        return;
    }
    ask();
}

void PanelHostWatch::hostsChanged()
{
    ask();
}

void PanelHostWatch::ask()
{
    if (!m_connection)
        return;
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    const quint64 question = ++m_questions;
    m_asking = true;
    auto *const call
        = new QDBusPendingCallWatcher(m_connection->asyncCall(get, callTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
        [this, question](QDBusPendingCallWatcher *finished) { answered(*finished, question); });
}

void PanelHostWatch::answered(QDBusPendingCallWatcher &call, quint64 question)
{
    call.deleteLater();
    if (question != m_questions)
        return;
    m_asking = false;
    const QDBusPendingReply<QDBusVariant> reply = call;
    // No watcher, or one that does not say, shows no icon: Qt asks the same question.
    if (reply.isError())
        qCInfo(desktopLog).noquote() << "no panel host:" << reply.error().message();
    setAvailable(!reply.isError() && reply.value().variant().toBool());
}

void PanelHostWatch::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    qCInfo(desktopLog) << (available ? "a panel host is there" : "the panel host is gone");
    emit hostAvailabilityChanged(available);
}

} // namespace Desktop
