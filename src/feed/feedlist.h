#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace Feed {

// The feeds as the settings file keeps them: the "feeds" key lists every address, in order,
// each written as it goes over the network (so no address holds a space) and separated by
// spaces; the "feed" key holds the first, as every version has read it. A comma or a semicolon
// in an address thus stays part of it.
struct FeedListSetting
{
    QString feed;
    QString feeds;
};
FeedListSetting feedListSetting(const QList<QUrl> &addresses);

// The feeds that the settings file's "feed" and "feeds" values name (nullopt: the key is
// missing). A file with "feed" alone, as earlier versions wrote it, names that one feed. When
// "feed" no longer names the first of "feeds", a version without the list has chosen it since:
// it stands first, in place of the first the list names. Addresses that are not web addresses
// are left out; none when "feed" is one such.
struct ReadFeedList
{
    QList<QUrl> addresses;
    // "feed" holds text that is no web address: the program says so rather than read nothing.
    bool unreadable = false;
};
ReadFeedList feedListFrom(const std::optional<QString> &feed, const std::optional<QString> &feeds);

} // namespace Feed
