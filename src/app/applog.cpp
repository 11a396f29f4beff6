/*
 * Defines the stumpticker.app logging category, which shows warnings and above by default.
 */
#include "app/applog.h"

namespace App {

Q_LOGGING_CATEGORY(appLog, "stumpticker.app", QtWarningMsg)

} // namespace App
