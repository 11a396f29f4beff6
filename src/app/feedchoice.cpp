#include "app/feedchoice.h"

#include "app/settingsfile.h"
#include "texts/texts.h"

#include <QStandardPaths>

namespace App {

namespace {

// The settings file's "feed" key, empty when the file or the key is missing.
QString settingsFeed(const QString &settingsFile)
{
    return SettingsFile(settingsFile).value(u"feed").value_or(QString());
}

Feed::FeedAddress fromText(const QString &text, const QString &whyNotUsable)
{
    const QUrl address = webAddressFrom(text);
    if (!isWebAddress(address))
        return { QUrl(), whyNotUsable };
    return { address, QString() };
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

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/stumpticker/stumpticker.conf");
}

Feed::FeedAddress chooseFeed(const std::optional<QUrl> &commandLineFeed,
    const QString &settingsFile, const QString &builtInFeed)
{
    if (commandLineFeed)
        return { *commandLineFeed, QString() };
    if (const QString fromSettings = settingsFeed(settingsFile); !fromSettings.isEmpty())
        return fromText(fromSettings, Texts::badSettingsFeedText);
    if (builtInFeed.trimmed().isEmpty())
        return { QUrl(), Texts::noFeedText };
    return fromText(builtInFeed, Texts::badBuiltInFeedText);
}

} // namespace App
