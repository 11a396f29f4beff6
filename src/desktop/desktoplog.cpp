/*
 * Defines the desktop layer's log category, showing warnings and above by default.
 */
#include "desktop/desktoplog.h"

namespace Desktop {

Q_LOGGING_CATEGORY(desktopLog, "stumpticker.desktop", QtWarningMsg)

} // namespace Desktop
