/*
 * Wraps an HTTP fetch: load() starts it, and each finished fetch is passed on as loaded(), with
 * the body read as a feed only when the fetch succeeded.
 */
#include "feed/documentloader.h"

namespace Feed {

DocumentLoader::DocumentLoader(QObject *parent, Net::FetchLimits limits)
    : QObject(parent)
    , m_fetch(this, limits)
{
    connect(&m_fetch, &Net::HttpFetch::finished, this,
        [this](const Net::ServedBody &body, bool fetched, const Net::FetchReport &report) {
            emit loaded(
                fetched ? readFeed(body.bytes, body.contentType, body.address) : FeedContent(),
                fetched, report);
        });
}

void DocumentLoader::load(const QUrl &address)
{
    m_fetch.get(address);
}

} // namespace Feed
