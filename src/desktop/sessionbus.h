#pragma once

#include <QString>

#include <chrono>

namespace Desktop {

// The session bus's address, from DBUS_SESSION_BUS_ADDRESS without the entries that would
// launch a bus or that name none, else the per-user bus in $XDG_RUNTIME_DIR; empty when there
// is none. The program never starts a bus of its own.
QString sessionBusAddress();

// Whether the bus at address answers a client's first call (Hello) within timeout.
bool busAnswers(const QString &address, std::chrono::milliseconds timeout);

// How long a session bus may take to answer a call at start before it counts as none.
inline constexpr std::chrono::milliseconds sessionBusAnswerTime { 250 };

// Decides, before the toolkit starts, which session bus this process and every library in it
// use: the one sessionBusAddress() finds, if it answers within sessionBusAnswerTime; else
// none, so that no library launches one (libdbus and GLib do on X11, and the bus daemon
// stays after the program) and nothing waits for one that does not answer. Writes the
// choice to DBUS_SESSION_BUS_ADDRESS, which programs started from the window inherit.
// Screen readers lose nothing: they reach a program through the session bus.
void settleSessionBus();

} // namespace Desktop
