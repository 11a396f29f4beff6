/*
 * Converts the feed list to and from its two settings values. feedListSetting writes each address
 * in its encoded form, keeping the first alone and all of them joined by spaces. feedListFrom
 * splits the list on white space, keeps each distinct web address once, and puts the "feed" value
 * first.
 */
#include "feed/feedlist.h"

#include "feed/feedaddress.h"

#include <QRegularExpression>

namespace Feed {

FeedListSetting feedListSetting(const QList<QUrl> &addresses)
{
    QStringList written;
    written.reserve(addresses.size());
    for (const QUrl &address : addresses)
        written.append(QString::fromLatin1(address.toEncoded()));
    // An empty list gives an empty "feed" through value(0).
    return { written.value(0), written.join(u' ') };
}

ReadFeedList feedListFrom(const std::optional<QString> &feed, const std::optional<QString> &feeds)
{
    ReadFeedList read;
    const QString first = feed.value_or(QString()).trimmed();
    QUrl firstAddress;
    if (!first.isEmpty()) {
        firstAddress = webAddressFrom(first);
        // An unreadable "feed" yields no addresses, even when "feeds" lists some.
        if (!isWebAddress(firstAddress)) {
            read.unreadable = true;
            return read;
        }
    }
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList written = feeds.value_or(QString()).split(spaces, Qt::SkipEmptyParts);
    for (const QString &text : written) {
        const QUrl address = webAddressFrom(text);
        if (isWebAddress(address) && !read.addresses.contains(address))
            read.addresses.append(address);
    }
    if (firstAddress.isEmpty())
        return read;
    if (read.addresses.value(0) != firstAddress) {
        // An earlier version replaced the first feed; the rest of the list stands.
        if (!read.addresses.isEmpty())
            read.addresses.removeFirst();
        // For example, feed b and feeds "a c b" give [c,b] after removeFirst, [c] here, then
        // [b,c].
        read.addresses.removeAll(firstAddress);
        read.addresses.prepend(firstAddress);
    }
    return read;
}

} // namespace Feed
