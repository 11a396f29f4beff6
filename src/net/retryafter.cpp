#include "net/retryafter.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace Net {

namespace {

// delta-seconds: digits only; a value too long for any clock means "as long as allowed".
std::optional<qint64> deltaSeconds(QByteArrayView text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 seconds = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        seconds = std::min<qint64>(seconds * 10 + (digit - '0'), std::numeric_limits<int>::max());
    }
    return seconds;
}

} // namespace

QDateTime httpDate(QByteArrayView text)
{
    // Runs of spaces become one, so asctime's space-padded day reads like the others.
    const QString date = QString::fromLatin1(text.data(), text.size()).simplified();
    static const char *const forms[] = {
        "ddd, dd MMM yyyy hh:mm:ss 'GMT'", // IMF-fixdate, what servers send today
        "dddd, dd-MMM-yy hh:mm:ss 'GMT'", // RFC 850
        "ddd MMM d hh:mm:ss yyyy", // asctime
    };
    for (const char *form : forms) {
        QDateTime parsed = QDateTime::fromString(date, QString::fromLatin1(form));
        if (!parsed.isValid())
            continue;
        parsed.setTimeSpec(Qt::UTC);
        // Qt reads RFC 850's two-digit year in the 1900s; no server dates a reply before 1970.
        if (parsed.date().year() < 1970)
            parsed = parsed.addYears(100);
        return parsed;
    }
    return {};
}

std::optional<QDateTime> retryTime(QByteArrayView value, const QDateTime &now, WaitBounds bounds)
{
    const QByteArrayView trimmed = value.trimmed();
    QDateTime when;
    if (const std::optional<qint64> seconds = deltaSeconds(trimmed))
        when = now.addSecs(std::min<qint64>(*seconds, bounds.longest.count()));
    else
        when = httpDate(trimmed);
    if (!when.isValid())
        return std::nullopt;
    return std::clamp(
        when, now.addSecs(bounds.shortest.count()), now.addSecs(bounds.longest.count()));
}

} // namespace Net
