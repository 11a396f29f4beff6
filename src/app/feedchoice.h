#pragma once

#include "feed/scorefeed.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace App {

// An absolute http or https address with a host: the only kind the window fetches.
bool isWebAddress(const QUrl &address);

// Reads a web address the way the command line, the settings file, the feed address dialog
// and a dropped link give it: an http or https address, or a feed link (feed://host/path,
// feed:https://host/path). Anything else gives an address that isWebAddress() refuses.
QUrl webAddressFrom(const QString &text);

// $XDG_CONFIG_HOME/stumpticker/stumpticker.conf (~/.config/... when that is unset).
QString settingsFilePath();

// The feed the window reads: the address given on the command line, else the settings
// file's "feed" key, else the one the program was built with. Without a usable address the
// window is told why, to say so in place of loading.
Feed::FeedAddress chooseFeed(const std::optional<QUrl> &commandLineFeed,
    const QString &settingsFile, const QString &builtInFeed);

} // namespace App
