#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <optional>

class QDBusPendingCallWatcher;
class QThread;

namespace Desktop {

// Whether the desktop has a panel that shows programs' status icons: a status-notifier host
// registered with the StatusNotifierWatcher on the session bus, which is what Qt's tray icon
// looks for before it speaks that protocol. The answer follows the panel: a watcher or a
// host that comes later (a panel started or restarted after the program) is noticed, and
// so is one that goes.
//
// Nothing here waits for the bus: the connection is made on a thread of its own and every
// question is asked asynchronously, so a missing, slow or broken panel costs the window
// nothing. Without a session bus there is no host, and the bus library is never asked to
// start one. Whether an X11 system tray (XEmbed) is there is Qt's own business.
class PanelHostWatch : public QObject
{
    Q_OBJECT

public:
    explicit PanelHostWatch(QObject *parent = nullptr);
    // Waits for a connection being made: the bus library must not be in the middle of one
    // as the program's end takes it down.
    ~PanelHostWatch() override;

    // Connects to the session bus in the background and watches from then on; later calls
    // do nothing.
    void start();

    // A host was registered at the latest answer; false until the first.
    bool hostAvailable() const { return m_available; }
    // Nothing asked of the watcher waits for an answer.
    bool isIdle() const;

signals:
    void hostAvailabilityChanged(bool available);

private slots:
    // Slots by name, as the bus connects its signals only so.
    void watcherOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);
    void hostsChanged();

private:
    void busReached(bool connected);
    void ask();
    void answered(QDBusPendingCallWatcher &call, quint64 question);
    void setAvailable(bool available);

    bool m_started = false;
    QPointer<QThread> m_connecting;
    std::optional<QDBusConnection> m_connection;
    // Counts the questions asked, so that only the latest one's answer counts.
    quint64 m_questions = 0;
    bool m_asking = false;
    bool m_available = false;
};

} // namespace Desktop
