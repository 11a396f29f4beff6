#pragma once

#include <QLoggingCategory>

namespace Desktop {

// What the desktop layer says on stderr: a service that failed (warnings, on by default), and
// what it found on the session bus (info, for --verbose).
Q_DECLARE_LOGGING_CATEGORY(desktopLog)

} // namespace Desktop
