/*
 * Reads the settings file into a key-value map once, when constructed, and answers each choice
 * from that map, falling back to a default when a key is missing or its value does not parse.
 * applyTo copies those choices into the user's choices and gives them a writer that saves each
 * later change through SettingsFile. The free functions read the file anew for one key each.
 * chooseFeed picks the feed address from the command line, then the file's "feed" key, then the
 * built-in address, each paired with a reason text when unusable.
 */
#include "app/settings.h"

#include "app/confighome.h"
#include "app/settingsfile.h"
#include "feed/followedteams.h"
#include "texts/texts.h"

#include <algorithm>
#include <iterator>

namespace App {

namespace {

// When the text is not a web address, the address is left empty and whyNotUsable tells the window
// why.
Feed::FeedAddress fromText(const QString &text, const QString &whyNotUsable)
{
    const QUrl address = Feed::webAddressFrom(text);
    if (!Feed::isWebAddress(address))
        return { QUrl(), whyNotUsable };
    return { address, QString() };
}

// Only "true" or "false", in any letter case, decide; a missing key or any other text, such as
// "yes", gives byDefault.
bool switchFrom(const std::optional<QString> &value, bool byDefault)
{
    if (!value)
        return byDefault;
    if (value->compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (value->compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return byDefault;
}

} // namespace

Settings::Settings(QString path)
    : m_path(std::move(path))
{
    SettingsFile file(m_path);
    // A failed read leaves m_values empty, so every getter gives its default; a missing file reads
    // as empty with no problem recorded.
    if (auto values = file.readAll())
        m_values = std::move(*values);
    else
        m_readProblem = Feed::SaveProblem { file.reason(), file.errorString() };
}

std::optional<QString> Settings::value(QStringView key) const
{
    if (const auto found = m_values.constFind(key.toString()); found != m_values.cend())
        return *found;
    return std::nullopt;
}

Feed::NotifyLevel Settings::notifyLevel() const
{
    return Feed::notifyLevelNamed(value(u"notify").value_or(QString()));
}

QStringList Settings::followedTeams() const
{
    return Feed::followedTeams(value(u"teams").value_or(QString()));
}

bool Settings::isOn(QStringView key, bool byDefault) const
{
    return switchFrom(value(key), byDefault);
}

std::optional<QPoint> Settings::place() const
{
    return Feed::placeFrom(value(u"position").value_or(QString()));
}

Feed::ReadFeedList Settings::feeds() const
{
    return Feed::feedListFrom(value(u"feed"), value(u"feeds"));
}

int Settings::refreshSeconds() const
{
    bool number = false;
    // Blank or non-numeric text fails toInt, and a number not in refreshChoices (say 7) also falls
    // back to Texts::refreshSeconds.
    const int seconds = value(u"interval").value_or(QString()).trimmed().toInt(&number);
    const auto &choices = Texts::refreshChoices;
    if (number && std::find(std::begin(choices), std::end(choices), seconds) != std::end(choices))
        return seconds;
    return Texts::refreshSeconds;
}

void Settings::applyTo(Feed::UserChoices &choices) const
{
    choices.setRefreshSeconds(refreshSeconds());
    choices.setFollowedTeams(followedTeams());
    choices.setNotifyLevel(notifyLevel());
    choices.setShowInPanel(isOn(u"panel", true));
    choices.setKeepAbove(isOn(u"above", false));
    choices.setHidden(isOn(u"hidden", false));
    // The place, ticker and tickermotion keys are applied only when present, so the choices keep
    // their own values otherwise; a ticker value that does not parse turns the ticker off.
    if (const auto saved = place())
        choices.setPlace(*saved);
    if (const auto ticker = value(u"ticker"))
        choices.setTickerPlace(Feed::tickerPlaceFrom(*ticker).value_or(Feed::TickerPlace::Off));
    if (const auto motion = value(u"tickermotion"))
        choices.setTickerMotion(
            Feed::tickerMotionFrom(*motion).value_or(Feed::TickerMotion::Scroll));
    choices.setWriter(writer());
}

Feed::ChoiceWriter Settings::writer() const
{
    return settingWriter(m_path);
}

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
    return switchFrom(SettingsFile(settingsFile).value(key), byDefault);
}

Feed::ChoiceWriter settingWriter(const QString &settingsFile)
{
    // Each call opens the file anew by path, so the writer holds only the path and each save
    // starts from the file as it is at that moment.
    return [settingsFile](
               const QString &key, const QString &value) -> std::optional<Feed::SaveProblem> {
        SettingsFile settings(settingsFile);
        if (settings.setValue(key, value))
            return std::nullopt;
        return Feed::SaveProblem { settings.reason(), settings.errorString() };
    };
}

QString settingsFilePath()
{
    return configHome() + QStringLiteral("/stumpticker/stumpticker.conf");
}

Feed::FeedAddress chooseFeed(const std::optional<QUrl> &commandLineFeed, const Settings &settings,
    const QString &builtInFeed)
{
    if (commandLineFeed)
        return { *commandLineFeed, QString() };
    // An empty "feed" value counts as unset and falls through to the built-in address, while a
    // non-empty value that is not an address stops here with its own reason.
    if (const QString fromSettings = settings.value(u"feed").value_or(QString());
        !fromSettings.isEmpty())
        return fromText(fromSettings, Texts::badSettingsFeedText);
    if (builtInFeed.trimmed().isEmpty())
        return { QUrl(), Texts::noFeedText };
    return fromText(builtInFeed, Texts::badBuiltInFeedText);
}

Feed::FeedAddress chooseFeed(const std::optional<QUrl> &commandLineFeed,
    const QString &settingsFile, const QString &builtInFeed)
{
    return chooseFeed(commandLineFeed, Settings(settingsFile), builtInFeed);
}

} // namespace App
