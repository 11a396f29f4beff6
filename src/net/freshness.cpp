#include "net/freshness.h"

#include "net/retryafter.h"

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace Net {

namespace {

struct CacheControl
{
    bool reuseForbidden = false;
    std::optional<qint64> maxAge;
};

CacheControl cacheControl(QByteArrayView value)
{
    CacheControl control;
    const QList<QByteArray> directives = QByteArray(value.data(), value.size()).split(',');
    for (const QByteArray &raw : directives) {
        const QByteArray directive = raw.trimmed().toLower();
        const qsizetype equals = directive.indexOf('=');
        const QByteArray name = (equals < 0 ? directive : directive.left(equals)).trimmed();
        QByteArray argument = equals < 0 ? QByteArray() : directive.mid(equals + 1).trimmed();
        if (argument.size() >= 2 && argument.startsWith('"') && argument.endsWith('"'))
            argument = argument.mid(1, argument.size() - 2);
        if (name == "no-cache" || name == "no-store")
            control.reuseForbidden = true;
        // Of two max-age directives the first stands; one that is no count makes it stale.
        else if (name == "max-age" && !control.maxAge)
            control.maxAge = deltaSeconds(argument).value_or(0);
    }
    return control;
}

} // namespace

std::optional<std::chrono::seconds> freshFor(
    const CachingHeaders &headers, const QDateTime &now, std::chrono::seconds longest)
{
    const CacheControl control = cacheControl(headers.cacheControl);
    if (control.reuseForbidden)
        return std::nullopt;
    qint64 lifetime = 0;
    if (control.maxAge) {
        lifetime = *control.maxAge - deltaSeconds(headers.age.trimmed()).value_or(0);
    } else if (!headers.expires.isEmpty()) {
        const QDateTime expires = httpDate(headers.expires.trimmed());
        if (!expires.isValid())
            return std::nullopt;
        // Measured on the server's clock when it sent one, so a client's clock that is wrong
        // by hours neither keeps the answer all day nor throws it away at once.
        const QDateTime date = httpDate(headers.date.trimmed());
        lifetime = (date.isValid() ? date : now).secsTo(expires);
    } else {
        return std::nullopt;
    }
    if (lifetime <= 0)
        return std::nullopt;
    return std::chrono::seconds(std::min<qint64>(lifetime, longest.count()));
}

} // namespace Net
