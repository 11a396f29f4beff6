#pragma once

#include "feed/feedreading.h"
#include "net/httpfetch.h"

#include <QObject>

namespace Feed {

// Loads a feed from a web address: fetches it without blocking the window thread and reads
// it (readFeed) as the server served it; loaded() hands over what it holds, whether the
// fetch itself succeeded, and the fetch's report. A failed fetch hands over content that is
// no feed.
class DocumentLoader : public QObject
{
    Q_OBJECT

public:
    explicit DocumentLoader(QObject *parent = nullptr, Net::FetchLimits limits = {});

    void load(const QUrl &address);
    bool isLoading() const { return m_fetch.isRunning(); }
    void abort() { m_fetch.abort(); }
    // What the servers have asked of the fetch so far, and its clock.
    Net::HttpFetch &fetch() { return m_fetch; }

signals:
    void loaded(const Feed::FeedContent &content, bool fetched, const Net::FetchReport &report);

private:
    Net::HttpFetch m_fetch;
};

} // namespace Feed
