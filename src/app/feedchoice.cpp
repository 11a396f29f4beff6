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
    return QUrl(text.trimmed(), QUrl::StrictMode);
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
