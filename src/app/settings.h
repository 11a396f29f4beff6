#pragma once

#include "feed/feedaddress.h"
#include "feed/feedlist.h"
#include "feed/moments.h"
#include "feed/userchoices.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace App {

// The settings file as the program starts: read once, whole, then each of the user's choices
// saved as it is made. A file that cannot be read, or is too large to be one, leaves the
// defaults in use and is not written over.
class Settings
{
public:
    explicit Settings(QString path);

    const QString &path() const { return m_path; }
    // Why the file was not read (its whole message, and the reason alone); none when it was read
    // or is missing.
    const std::optional<Feed::SaveProblem> &readProblem() const { return m_readProblem; }
    std::optional<QString> value(QStringView key) const;

    Feed::NotifyLevel notifyLevel() const;
    QStringList followedTeams() const;
    // A switch ("panel", "above", "hidden"): "true" or "false", else the default.
    bool isOn(QStringView key, bool byDefault) const;
    std::optional<QPoint> place() const;
    // The feeds of the "feeds" and "feed" keys, in order (see Feed::feedListFrom).
    Feed::ReadFeedList feeds() const;
    // The "interval" key: seconds between refreshes, one of Texts::refreshChoices, else the
    // design's 30.
    int refreshSeconds() const;

    // Takes every choice the file holds into the choices, and saves their changes from now on.
    void applyTo(Feed::UserChoices &choices) const;
    // Saves one key, keeping the rest of the file as it is.
    Feed::ChoiceWriter writer() const;

private:
    QString m_path;
    QHash<QString, QString> m_values;
    std::optional<Feed::SaveProblem> m_readProblem;
};

// Each of these reads the file anew, for one key.
// The settings file's "notify" key: what notifications tell of, off when the key or the file
// is missing (see Feed::notifyLevelNamed).
Feed::NotifyLevel notifyLevelSetting(const QString &settingsFile);
// Notifications are on: the "notify" key names any level but off.
bool notifySetting(const QString &settingsFile);
// The settings file's "teams" key: the teams the user follows, none when it is missing.
QStringList followedTeamsSetting(const QString &settingsFile);
// A switch of the settings file ("panel", "above", "hidden"): "true" or "false", else the
// default.
bool switchSetting(const QString &settingsFile, QStringView key, bool byDefault);

// Saves one key of that settings file, keeping the rest; nothing when saved, else why not.
Feed::ChoiceWriter settingWriter(const QString &settingsFile);

// $XDG_CONFIG_HOME/stumpticker/stumpticker.conf (~/.config/... when that is unset).
QString settingsFilePath();

// The feed the window reads: the address given on the command line, else the settings
// file's "feed" key, else the one the program was built with. Without a usable address the
// window is told why, to say so in place of loading.
Feed::FeedAddress chooseFeed(const std::optional<QUrl> &commandLineFeed, const Settings &settings,
    const QString &builtInFeed);
Feed::FeedAddress chooseFeed(const std::optional<QUrl> &commandLineFeed,
    const QString &settingsFile, const QString &builtInFeed);

} // namespace App
