#pragma once

#include "net/httpfetch.h"
#include "xml/document.h"

#include <QString>

namespace Feed {

// Says on stderr why loads fail, one line for each reason (the address, then the reason):
// when a reason first appears and again only when it changes, so that a window left failing
// all day does not fill a log. A load that succeeds ends the reason.
class FailureLog
{
public:
    // A load's outcome: the fetch's report, and why the body that came is not a feed (empty
    // when it is one, or when none came).
    void loaded(const Net::FetchReport &report, const QString &notAFeed);

private:
    QString m_last;
};

} // namespace Feed
