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
// passes here first.
class LoadGate
{
public:
    explicit LoadGate(const Net::HttpFetch &fetch)
        : m_fetch(fetch)
    { }

    // The progress line's text when a load of address may not ask its server now.
    std::optional<QString> refusal(const QUrl &address) const;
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
