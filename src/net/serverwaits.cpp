/*
 * Reduces an address to the key under which a server's wait is stored: its scheme, host and port.
 */
#include "net/serverwaits.h"

namespace Net {

QString ServerWaits::serverOf(const QUrl &address)
{
    // Dropping the user info as well means every account on one server shares a single wait.
    return address
        .adjusted(
            QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

} // namespace Net
