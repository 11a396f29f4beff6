#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUrl>

namespace Net {

// The times before which servers that answered 429 or 503 with Retry-After want no request,
// by server (scheme, host and port): a wait holds for every address on that server, and for
// no other server's. Shared by the fetches of the feeds that one window reads.
class ServerWaits
{
public:
    // The time the server of address gave; an invalid time when it gave none.
    QDateTime until(const QUrl &address) const { return m_waits.value(serverOf(address)); }
    void wait(const QUrl &address, const QDateTime &until)
    {
        m_waits.insert(serverOf(address), until);
    }

    // One server, as a wait applies to it.
    static QString serverOf(const QUrl &address);

private:
    QHash<QString, QDateTime> m_waits;
};

} // namespace Net
