#include "desktop/notifier.h"

#include "desktop/desktoplog.h"

#include "desktop/sessionbus.h"
#include "texts/texts.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
#include <memory>
#include <utility>

namespace Desktop {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultAction = QStringLiteral("default");
const QString bodyMarkup = QStringLiteral("body-markup");
// A service that takes longer than this is as good as none; the next notification waits
// for the answer (or this) and no longer.
constexpr int callTimeoutMs = 10'000;

// What the background connection found.
struct BusOutcome
{
    bool connected = false;
    QString error;
};

// The text as markup that reads as the text itself, escaped as freedesktop.org's notification
// protocol asks of a client whose service reads markup.
QString escapedForMarkup(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

Notifier::Notifier(NotificationSource source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_whyNoBus(whyNoSessionBus())
{ }

Notifier::~Notifier()
{
    if (m_connecting)
        m_connecting->wait();
}

QString Notifier::whyNoSessionBus()
{
    // Without an address the bus library would start a bus daemon of its own (X11's
    // autolaunch): a bus that no notification service listens on.
    return sessionBusAddress().isEmpty() ? Texts::noSessionBusText : QString();
}

void Notifier::connectToBus()
{
    if (m_bus != Bus::NotAsked)
        return;
    if (!m_whyNoBus.isEmpty()) {
        m_bus = Bus::Missing;
        m_waiting.clear();
        sayUnavailable(m_whyNoBus);
        return;
    }
    m_bus = Bus::Connecting;
    // The first use of the session bus connects to it and waits for its greeting: on a thread
    // of its own, so that a bus that is slow to answer keeps nothing else waiting.
    const auto outcome = std::make_shared<BusOutcome>();
    m_connecting = QThread::create([outcome] {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        outcome->connected = bus.isConnected();
        outcome->error = bus.lastError().message();
    });
    m_connecting->setParent(this);
    connect(m_connecting, &QThread::finished, this, [this, outcome] {
        m_connecting->deleteLater();
        busReached(outcome->connected, outcome->error);
    });
    m_connecting->start();
}

void Notifier::busReached(bool connected, const QString &error)
{
    if (!connected) {
        m_bus = Bus::Missing;
        m_waiting.clear();
        m_whyNoBus = error.isEmpty() ? Texts::noSessionBusText : error;
        sayUnavailable(m_whyNoBus);
        emit whyNoBusChanged();
        return;
    }
    m_bus = Bus::Connected;
    m_connection = QDBusConnection::sessionBus();
    // From any sender: naming the service would make the bus library look up its owner, and
    // wait for the answer. The id tells our notification from others.
    m_connection->connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
        SLOT(actionInvoked(uint, QString)));
    // The bus's own signal, matched on the service's name, from any sender for the same
    // reason.
    m_connection->connect(QString(), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), { service },
        QString(), this, SLOT(serviceOwnerChanged(QString, QString, QString)));
    sendNext();
}

void Notifier::notify(const QString &summary, const QString &body, const QString &key)
{
    if (m_bus == Bus::Missing)
        return;
    Notice notice { key, summary, body };
    const auto same = std::find_if(m_waiting.begin(), m_waiting.end(),
        [&key](const Notice &waiting) { return waiting.key == key; });
    if (same != m_waiting.end())
        *same = std::move(notice);
    else
        m_waiting.push_back(std::move(notice));
    connectToBus();
    sendNext();
}

void Notifier::sendNext()
{
    if (m_bus != Bus::Connected || m_inFlight || m_waiting.empty())
        return;
    if (!m_bodyMarkup) {
        askCapabilities();
        return;
    }
    const Notice notice = std::move(m_waiting.front());
    m_waiting.erase(m_waiting.begin());
    m_sending = notice.key;
    const auto replaced = m_ids.find(notice.key);
    const uint replacesId = replaced == m_ids.end() ? 0 : replaced->second;
    const QString body = *m_bodyMarkup ? escapedForMarkup(notice.body) : notice.body;
    QDBusMessage call
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call << m_source.appName << replacesId << m_source.appIcon << notice.summary << body
         << QStringList { defaultAction, m_source.actionLabel }
         << QVariantMap { { QStringLiteral("desktop-entry"), m_source.desktopEntry },
                { QStringLiteral("category"), m_source.category } }
         << qint32(-1); // the service's own display time
    m_inFlight = true;
    auto *const watcher
        = new QDBusPendingCallWatcher(m_connection->asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this](QDBusPendingCallWatcher *finished) { answered(*finished); });
}

void Notifier::askCapabilities()
{
    m_inFlight = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, interface, QStringLiteral("GetCapabilities"));
    auto *const watcher
        = new QDBusPendingCallWatcher(m_connection->asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, askedOf = m_ownerChanges](
            QDBusPendingCallWatcher *finished) { capabilitiesAnswered(*finished, askedOf); });
}

void Notifier::capabilitiesAnswered(QDBusPendingCallWatcher &call, int ownerChanges)
{
    call.deleteLater();
    m_inFlight = false;
    // A service that does not answer is not said to read markup: the notification that
    // follows fails the same way, and says why.
    const QDBusPendingReply<QStringList> reply = call;
    if (ownerChanges == m_ownerChanges)
        m_bodyMarkup = !reply.isError() && reply.value().contains(bodyMarkup);
    sendNext();
}

void Notifier::serviceOwnerChanged(const QString &name, const QString &, const QString &)
{
    if (name != service)
        return;
    ++m_ownerChanges;
    m_bodyMarkup.reset();
}

void Notifier::answered(QDBusPendingCallWatcher &call)
{
    call.deleteLater();
    m_inFlight = false;
    const QDBusPendingReply<uint> reply = call;
    if (reply.isError()) {
        sayUnavailable(reply.error().message());
    } else {
        m_lastId = reply.value();
        m_ids[m_sending] = m_lastId;
        emit shown(m_lastId);
    }
    sendNext();
}

void Notifier::actionInvoked(uint id, const QString &actionKey)
{
    // From any sender: the id tells ours from others'.
    const bool ours = std::any_of(
        m_ids.begin(), m_ids.end(), [id](const auto &keyAndId) { return keyAndId.second == id; });
    if (id != 0 && ours && actionKey == defaultAction)
        emit activated();
}

void Notifier::sayUnavailable(const QString &reason)
{
    if (std::exchange(m_saidUnavailable, true))
        return;
    qCWarning(desktopLog).noquote() << Texts::notificationsUnavailableText.arg(reason);
}

} // namespace Desktop
