#pragma once

#include <QString>
#include <QUrl>

#include <utility>

namespace Feed {

// Where the feed is, or why there is none to read.
struct FeedAddress
{
    FeedAddress(QUrl address = {}, QString whyNone = {})
        : url(std::move(address))
        , whyNone(std::move(whyNone))
    { }

    QUrl url; // empty: nothing to fetch
    QString whyNone; // said in the progress line in place of loading
};

// An absolute http or https address with a host: the only kind the window fetches.
bool isWebAddress(const QUrl &address);

// Reads a web address the way the command line, the settings file, the feed address dialog
// and a dropped link give it: an http or https address, or a feed link (feed://host/path,
// feed:https://host/path). Anything else gives an address that isWebAddress() refuses.
QUrl webAddressFrom(const QString &text);

} // namespace Feed
