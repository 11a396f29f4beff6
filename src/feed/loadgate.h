#pragma once

#include "net/httpfetch.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace Feed {

// Whether a load may ask the feed's server now, and what the progress line says when it may
// not, or when the server's answer asked something of us: a server that answered 429 or 503
// with Retry-After is not asked again before the time it gave, and an address that answered
// 410 is not asked again until another address is given. Every load, whoever asks for it,
// passes here first. A feed whose last answer said how long it stays fresh (Cache-Control's
// max-age, Expires) is fresh until then: the refresh ticks leave it be, the user's Refresh Now
// does not.
class LoadGate
{
public:
    explicit LoadGate(const Net::HttpFetch &fetch)
        : m_fetch(fetch)
    { }

    // The progress line's text when a load of address may not ask its server now.
    std::optional<QString> refusal(const QUrl &address) const;
    // The same refusal as a reason, short enough to stand after the feed's address.
    std::optional<QString> refusalReason(const QUrl &address) const;
    // The last answer for address is still fresh by what its server said.
    bool isFresh(const QUrl &address) const { return m_fetch.freshUntil(address).has_value(); }
    // Takes note of a load's answer; the progress line's text when the answer asked
    // something of us, nothing when the usual text stands.
    std::optional<QString> answered(const Net::FetchReport &report);
    // Whatever the old address's server said of it holds no more for a new one.
    void newAddress() { m_gone = false; }

private:
    const Net::HttpFetch &m_fetch;
    bool m_gone = false;
};

// A time as the progress line gives it: in the user's local time and way of writing the
// time, to the minute.
QString localTimeText(const QDateTime &when);

} // namespace Feed
