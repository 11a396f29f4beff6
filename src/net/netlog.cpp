/*
 * Defines the network log category, which shows warnings by default, and writes addresses into it
 * without their passwords.
 */
#include "net/netlog.h"

namespace Net {

Q_LOGGING_CATEGORY(netLog, "stumpticker.net", QtWarningMsg)

QString loggedAddress(const QUrl &address)
{
    return address.toString(QUrl::RemovePassword);
}

} // namespace Net
