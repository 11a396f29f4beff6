/*
 * Defines the feed category; messages below warnings are off by default.
 */
#include "feed/feedlog.h"

namespace Feed {

Q_LOGGING_CATEGORY(feedLog, "stumpticker.feed", QtWarningMsg)

} // namespace Feed
