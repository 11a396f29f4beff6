#pragma once

#include <QLoggingCategory>

namespace Feed {

// What the feed layer says on stderr: why a served body is not a feed (warnings, on by
// default), and loads that did not ask the server (info, for --verbose).
Q_DECLARE_LOGGING_CATEGORY(feedLog)

} // namespace Feed
