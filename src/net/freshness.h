#pragma once

#include <QByteArrayView>
#include <QDateTime>

#include <chrono>
#include <optional>

namespace Net {

// What an answer's headers say of how long it stays fresh: the server's own word that asking
// again before then brings nothing new.
struct CachingHeaders
{
    QByteArrayView cacheControl;
    QByteArrayView expires;
    QByteArrayView date; // the server's clock when it answered; empty: none sent
    QByteArrayView age; // how long a cache in between has held the answer
};

// How long after its arrival an answer stays fresh, at most longest: Cache-Control's max-age
// (less the Age a cache reports), else Expires less the answer's Date (or less now when it has
// none). Nothing when the headers say nothing of it, forbid reusing the answer (no-cache,
// no-store) or say it is stale already; an Expires that is no date is stale, as HTTP says.
std::optional<std::chrono::seconds> freshFor(
    const CachingHeaders &headers, const QDateTime &now, std::chrono::seconds longest);

} // namespace Net
