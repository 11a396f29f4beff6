#pragma once

#include "feed/feedaddress.h"
#include "feed/moments.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace App {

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

// Saves one key of that settings file, keeping the rest; empty when saved, else why not.
std::function<QString(const QString &key, const QString &value)> settingWriter(
    const QString &settingsFile);

// $XDG_CONFIG_HOME/stumpticker/stumpticker.conf (~/.config/... when that is unset).
QString settingsFilePath();

// The feed the window reads: the address given on the command line, else the settings
// file's "feed" key, else the one the program was built with. Without a usable address the
// window is told why, to say so in place of loading.
Feed::FeedAddress chooseFeed(const std::optional<QUrl> &commandLineFeed,
    const QString &settingsFile, const QString &builtInFeed);

} // namespace App
