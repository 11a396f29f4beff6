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
// Read as a browser reads what is typed into its address bar: spaces and other characters
// that may not stand in an address as they are come percent-encoded, non-ASCII ones as
// UTF-8, and tabs and line breaks are dropped.
QUrl webAddressFrom(const QString &text);

// The address as the feed address dialog shows it, for the user to edit and give back:
// webAddressFrom() reads it as the same address. The path, query and fragment are written as
// the server is asked for them, every encoded character still encoded; the host as people
// write it (an international name in its own letters where Qt shows it so).
QString editableAddress(const QUrl &address);

} // namespace Feed
