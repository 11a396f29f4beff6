#pragma once

#include <QString>

namespace Desktop {

// The session bus's address, from DBUS_SESSION_BUS_ADDRESS without the entries that would
// launch a bus, else the per-user bus in $XDG_RUNTIME_DIR; empty when there is none. The
// program never starts a bus of its own.
QString sessionBusAddress();

} // namespace Desktop
