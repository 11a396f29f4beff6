#pragma once

#include <QLoggingCategory>

namespace App {

// What the program's start says on stderr: settings it could not read (warnings, on by
// default).
Q_DECLARE_LOGGING_CATEGORY(appLog)

} // namespace App
