#include "net/netlog.h"

namespace Net {

Q_LOGGING_CATEGORY(netLog, "stumpticker.net", QtWarningMsg)

} // namespace Net
