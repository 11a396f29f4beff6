/*
 * Logs why loads fail, once per distinct line; a network failure outranks the not-a-feed reason
 * and goes to the network log, the other to the feed log.
 */
#include "feed/failurelog.h"

#include "feed/feedlog.h"

#include "net/netlog.h"

namespace Feed {

void FailureLog::loaded(const Net::FetchReport &report, const QString &notAFeed)
{
    const bool netFailed = !report.failure.isEmpty();
    // Clearing the last line means the same failure after a good load is logged again.
    if (!netFailed && notAFeed.isEmpty()) {
        m_last.clear();
        return;
    }
    const QString line = Net::loggedAddress(report.address) + QStringLiteral(": ")
        + (netFailed ? report.failure : notAFeed);
    if (line == m_last)
        return;
    m_last = line;
    if (netFailed)
        qCWarning(Net::netLog).noquote() << line;
    else
        qCWarning(feedLog).noquote() << line;
}

} // namespace Feed
