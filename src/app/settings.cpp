#include "app/settings.h"

#include "app/settingsfile.h"
#include "feed/followedteams.h"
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
    const QUrl address = Feed::webAddressFrom(text);
    if (!Feed::isWebAddress(address))
        return { QUrl(), whyNotUsable };
    return { address, QString() };
}

} // namespace

Feed::NotifyLevel notifyLevelSetting(const QString &settingsFile)
{
    return Feed::notifyLevelNamed(SettingsFile(settingsFile).value(u"notify").value_or(QString()));
}

bool notifySetting(const QString &settingsFile)
{
    return notifyLevelSetting(settingsFile) != Feed::NotifyLevel::Off;
}

QStringList followedTeamsSetting(const QString &settingsFile)
{
    return Feed::followedTeams(SettingsFile(settingsFile).value(u"teams").value_or(QString()));
}

bool switchSetting(const QString &settingsFile, QStringView key, bool byDefault)
{
    const std::optional<QString> value = SettingsFile(settingsFile).value(key);
    if (!value)
        return byDefault;
    if (value->compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (value->compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return byDefault;
}

std::function<QString(const QString &key, const QString &value)> settingWriter(
    const QString &settingsFile)
{
    return [settingsFile](const QString &key, const QString &value) {
        SettingsFile settings(settingsFile);
        return settings.setValue(key, value) ? QString() : settings.errorString();
    };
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
