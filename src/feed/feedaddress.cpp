#include "feed/feedaddress.h"

namespace Feed {

namespace {

// Tolerant, not strict: a space or a '|' in a path is what people type and paste, and what
// pages link to; each is sent percent-encoded, as a browser sends it.
QUrl parsed(const QString &text)
{
    return QUrl(text, QUrl::TolerantMode);
}

} // namespace

bool isWebAddress(const QUrl &address)
{
    return address.isValid() && !address.isRelative() && !address.host().isEmpty()
        && (address.scheme() == u"http" || address.scheme() == u"https");
}

QUrl webAddressFrom(const QString &text)
{
    // A backslash may not stand in an address as it is; written percent-encoded, it reaches the
    // server as the one character the user wrote. Tabs and line breaks are dropped, as browsers
    // drop them: they come with a link wrapped over lines.
    QString trimmed = text.trimmed().replace(u'\\', QStringLiteral("%5C"));
    trimmed.removeIf([](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; });
    // Feed links, as browsers hand them on: feed://host/path is the http address of the same
    // host and path, feed:https://... and feed:http://... the address after "feed:".
    static const QString feedScheme = QStringLiteral("feed:");
    if (!trimmed.startsWith(feedScheme, Qt::CaseInsensitive))
        return parsed(trimmed);
    const QString rest = trimmed.sliced(feedScheme.size());
    if (rest.startsWith(u"//"))
        return parsed(QStringLiteral("http:") + rest);
    const QUrl inner = parsed(rest);
    // Any other scheme after "feed:" is no web address, whatever follows it.
    return isWebAddress(inner) ? inner : QUrl();
}

QString editableAddress(const QUrl &address)
{
    constexpr QUrl::FormattingOptions authorityOnly
        = QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment;
    constexpr QUrl::FormattingOptions allButAuthority
        = QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority;
    return address.toString(authorityOnly) + address.toString(allButAuthority);
}

} // namespace Feed
