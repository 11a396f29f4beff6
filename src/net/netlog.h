#pragma once

#include <QLoggingCategory>

namespace Net {

// What the network layer says on stderr: why a fetch failed (warnings, on by default) and,
// for --verbose or QT_LOGGING_RULES="stumpticker.*.info=true", every fetch (info).
Q_DECLARE_LOGGING_CATEGORY(netLog)

} // namespace Net
