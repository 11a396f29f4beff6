#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

class QUrl;

namespace Desktop {

// The session bus's address, from DBUS_SESSION_BUS_ADDRESS without the entries that would
// launch a bus or that name none, else the per-user bus in $XDG_RUNTIME_DIR; empty when there
// is none. The program never starts a bus of its own.
QString sessionBusAddress();

// How long a session bus may take to give its first answer at start before it counts as
// none: a bus that has stopped answers nothing at all.
inline constexpr std::chrono::milliseconds sessionBusAnswerTime { 250 };
// How long a call may take on a bus that has answered: one that is slow (100 ms a round
// trip, and a handshake of three) is still the session's bus.
inline constexpr std::chrono::milliseconds sessionBusCallTime { 2000 };

// Whether the bus at address answers a client's first call (Hello). It must greet within
// sessionBusAnswerTime (where its socket can be reached directly, a unix socket), and
// then answer the call within sessionBusCallTime; a bus that cannot be greeted directly
// must answer the call within sessionBusAnswerTime.
bool busAnswers(const QString &address);

// Decides, before the toolkit starts, which session bus this process and every library in it
// use: the one sessionBusAddress() finds, if it answers (busAnswers()); else
// none, so that no library launches one (libdbus and GLib do on X11, and the bus daemon
// stays after the program) and nothing waits for one that does not answer. Writes the
// choice to DBUS_SESSION_BUS_ADDRESS, and returns the value that was there (none when it was
// unset), which LaunchEnvironment gives back to the programs this one starts.
// Screen readers lose nothing: they reach a program through the session bus.
std::optional<QByteArray> settleSessionBus();

// While it lives, the programs this one starts to open an address (QDesktopServices::openUrl
// of an http or https address: the browser) get DBUS_SESSION_BUS_ADDRESS as this program was
// started with it, not as settleSessionBus() settled it for the libraries inside: a browser
// must not inherit "disabled:", nor a bus chosen on its behalf. The browser is started as
// Qt starts it (xdg-open, the BROWSER variable, ...), only with that one value put back.
class LaunchEnvironment : public QObject
{
    Q_OBJECT

public:
    explicit LaunchEnvironment(std::optional<QByteArray> startedBus, QObject *parent = nullptr);
    ~LaunchEnvironment() override;

private slots:
    // Called by name through QDesktopServices.
    void open(const QUrl &address);

private:
    std::optional<QByteArray> m_startedBus;
};

} // namespace Desktop
