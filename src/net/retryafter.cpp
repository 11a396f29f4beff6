#include "net/retryafter.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace Net {

QDateTime httpDate(QByteArrayView text)
{
    // Runs of spaces become one, so asctime's space-padded day reads like the others. The
    // day's name goes: it adds nothing, and Qt would check it against a two-digit year's
    // 1900s.
    const QString date = QString::fromLatin1(text.data(), text.size()).simplified();
    const qsizetype comma = date.indexOf(u',');
    const QString rest = comma >= 0 ? date.mid(comma + 1).trimmed() : date.section(u' ', 1);
    static const char *const forms[] = {
        "dd MMM yyyy hh:mm:ss 'GMT'", // IMF-fixdate, what servers send today
        "dd-MMM-yy hh:mm:ss 'GMT'", // RFC 850
        "MMM d hh:mm:ss yyyy", // asctime
    };
    for (const char *form : forms) {
        QDateTime parsed = QDateTime::fromString(rest, QString::fromLatin1(form));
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
