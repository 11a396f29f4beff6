#include "feed/feedaddress.h"

namespace Feed {

bool isWebAddress(const QUrl &address)
{
    return address.isValid() && !address.isRelative() && !address.host().isEmpty()
        && (address.scheme() == u"http" || address.scheme() == u"https");
}

QUrl webAddressFrom(const QString &text)
{
    // A backslash may not stand in an address as it is; written percent-encoded, it reaches the
    // server as the one character the user wrote.
    const QString trimmed = text.trimmed().replace(u'\\', QStringLiteral("%5C"));
    // Feed links, as browsers hand them on: feed://host/path is the http address of the same
    // host and path, feed:https://... and feed:http://... the address after "feed:".
    static const QString feedScheme = QStringLiteral("feed:");
    if (!trimmed.startsWith(feedScheme, Qt::CaseInsensitive))
        return QUrl(trimmed, QUrl::StrictMode);
    const QString rest = trimmed.sliced(feedScheme.size());
    if (rest.startsWith(u"//"))
        return QUrl(QStringLiteral("http:") + rest, QUrl::StrictMode);
    const QUrl inner(rest, QUrl::StrictMode);
    // Any other scheme after "feed:" is no web address, whatever follows it.
    return isWebAddress(inner) ? inner : QUrl();
}

} // namespace Feed
