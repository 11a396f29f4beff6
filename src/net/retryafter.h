#pragma once

#include <QByteArrayView>
#include <QDateTime>

#include <chrono>
#include <optional>

namespace Net {

// The shortest and the longest wait that a server's Retry-After may impose: never asked more
// often than the refresh asks anyway, never kept away for longer than an hour.
struct WaitBounds
{
    std::chrono::seconds shortest { 30 };
    std::chrono::seconds longest { 3600 };
    // A wait that ends less than this after a request would go counts as over. The wait
    // counts from the answer's arrival, a moment after the refresh tick that asked, while the
    // ticks keep their grid: without this, a wait of one refresh would end just after the
    // tick it was meant for, and hold back the next refresh as well.
    std::chrono::milliseconds leeway { 1000 };
};

// When a server that answered at now with this Retry-After value may be asked again: its
// delta-seconds or its HTTP-date, brought within bounds from now. Nothing for a value that is
// neither.
std::optional<QDateTime> retryTime(QByteArrayView value, const QDateTime &now, WaitBounds bounds);

// HTTP's delta-seconds: digits only, nothing for other text; a value too long for any clock
// reads as the longest an int holds.
std::optional<qint64> deltaSeconds(QByteArrayView text);

// An HTTP-date in any of its three forms (IMF-fixdate, RFC 850, asctime), in UTC; an invalid
// date for text that is none of them.
QDateTime httpDate(QByteArrayView text);

} // namespace Net
