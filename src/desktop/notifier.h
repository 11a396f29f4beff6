#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class QDBusPendingCallWatcher;
class QThread;

namespace Desktop {

// Who the notifications come from, as the desktop shows and files them.
struct NotificationSource
{
    QString appName;
    QString appIcon; // an icon name of the desktop's theme
    QString desktopEntry; // the desktop entry's name, without ".desktop"
    QString category; // the notification's "category" hint
    QString actionLabel; // the default action's label
};

// Sends the program's notifications to the desktop's notification service
// (org.freedesktop.Notifications on the session bus). Nothing here waits for the bus: the
// connection is made on a thread of its own and every call is asynchronous, so a missing,
// slow or broken service costs the window nothing. Each notification replaces the previous
// one of the same key (a match's, say), so that each key has one bubble at most; one call
// at most is in flight: a newer notification waits for its answer, and takes the place of
// any older one of its key still waiting.
//
// The body is the feed's text, and shows as written: a service that reads markup in bodies
// (it says "body-markup" when asked GetCapabilities, before its first notification and again
// when another program takes its name) gets it with &, < and > escaped. The summary is never
// markup, so it goes as it is.
class Notifier : public QObject
{
    Q_OBJECT

public:
    explicit Notifier(NotificationSource source, QObject *parent = nullptr);
    // Waits for a connection being made: the bus library must not be in the middle of one
    // as the program's end takes it down.
    ~Notifier() override;

    // Why there is no session bus to reach, found without connecting to one (so without
    // starting one); empty when there may be.
    static QString whyNoSessionBus();
    // Why this notifier has no session bus: none was named when it was made, or connecting
    // to it failed. Empty while it has one or may have.
    QString whyNoBus() const { return m_whyNoBus; }

    // Connects to the session bus in the background; later calls do nothing. A notification
    // connects by itself; this only makes the first one quicker.
    void connectToBus();
    void notify(const QString &summary, const QString &body, const QString &key = QString());

    // No call waits for the service's answer and no notification waits to be sent.
    bool isIdle() const { return !m_inFlight && m_waiting.empty(); }
    // The id the service gave the latest notification; 0 before the first.
    uint lastId() const { return m_lastId; }

signals:
    // The service took a notification under this id.
    void shown(uint id);
    // The user invoked the default action of a notification still shown.
    void activated();
    // whyNoBus() has changed.
    void whyNoBusChanged();

private slots:
    // A slot by name, as the bus connects its signals only so.
    void actionInvoked(uint id, const QString &actionKey);
    // Another program took the service's name, or it went: what it reads is asked anew.
    void serviceOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);

private:
    struct Notice
    {
        QString key;
        QString summary;
        QString body;
    };
    enum class Bus
    {
        NotAsked,
        Connecting,
        Connected,
        Missing,
    };

    void busReached(bool connected, const QString &error);
    void sendNext();
    void askCapabilities();
    void capabilitiesAnswered(QDBusPendingCallWatcher &call, int ownerChanges);
    void answered(QDBusPendingCallWatcher &call);
    // Says on standard error, once for the program's run, that no notifications show.
    void sayUnavailable(const QString &reason);

    NotificationSource m_source;
    QString m_whyNoBus;
    Bus m_bus = Bus::NotAsked;
    QPointer<QThread> m_connecting;
    std::optional<QDBusConnection> m_connection;
    // In the order they came, one a key.
    std::vector<Notice> m_waiting;
    // The key of the notification in flight.
    QString m_sending;
    bool m_inFlight = false;
    // Whether the service reads markup in bodies; unknown until it has been asked.
    std::optional<bool> m_bodyMarkup;
    // Counts the changes of the service's owner: an answer asked of an earlier one is stale.
    int m_ownerChanges = 0;
    uint m_lastId = 0;
    // The id the service gave each key's latest notification, which the next one replaces.
    std::map<QString, uint> m_ids;
    bool m_saidUnavailable = false;
};

} // namespace Desktop
