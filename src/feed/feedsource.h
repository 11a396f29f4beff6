#pragma once

#include "feed/documentloader.h"
#include "feed/failurelog.h"
#include "feed/feedreading.h"
#include "feed/loadgate.h"
#include "texts/texts.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace Feed {

// One feed of the several a window may read, loaded on its own: its own fetch, and so its own
// conditional requests and permanent moves; the page it was given that announced it; whether
// it is gone; why its last load failed, said once in the log. Only a server's Retry-After is
// shared, with the other feeds of the same server (Net::ServerWaits).
class FeedSource : public QObject
{
    Q_OBJECT

public:
    FeedSource(QUrl address, QObject *parent, Net::FetchLimits limits = {});

    // What became of a request to load.
    enum class Start
    {
        Started,
        // The server asked us to wait, or the feed is gone: progressText() says so, and what
        // the feed listed last stays listed.
        Refused,
        // Its last answer is still fresh by what the server said, and the load was not forced.
        Fresh,
        // A load of this feed still runs; it is not started twice.
        Running,
    };
    // Starts a load unless the server's word holds it back; a forced load (the user's Refresh
    // Now) asks even while the last answer is fresh, but never past a wait or a gone feed.
    Start load(bool forced);
    bool isLoading() const { return m_loader.isLoading(); }
    // Drops a running load: it lists nothing and ended() is not emitted for it.
    void abort() { m_loader.abort(); }

    // The address the user gave.
    const QUrl &address() const { return m_address; }
    // Where the loads go: the address given, or the feed that the page there announced.
    QUrl polledAddress() const { return m_foundFeed.isEmpty() ? m_address : m_foundFeed; }
    // The page at the address announced a feed, which is read in its place; empty otherwise.
    const QUrl &foundFeed() const { return m_foundFeed; }

    // The matches the last load listed, at most maxRows; none while a load runs or after a
    // load that failed.
    const std::vector<Match> &matches() const { return m_matches; }
    // A load has listed this feed's matches at least once.
    bool hasListed() const { return m_hasListed; }
    // The last load (or refusal to load) failed: why, in one line; empty when it listed.
    const QString &failure() const { return m_failure; }
    // What the progress line says of this feed alone.
    const QString &progressText() const { return m_progress; }

    void setClock(Net::Clock clock) { m_loader.fetch().setClock(std::move(clock)); }
    // How often the feeds are read, as a failed load's progress text says it.
    void setRefreshSeconds(int seconds) { m_refreshSeconds = seconds; }
    void shareWaits(std::shared_ptr<Net::ServerWaits> waits)
    {
        m_loader.fetch().shareWaits(std::move(waits));
    }

signals:
    // The progress text changed while a load runs (a page's feed was found and loads now).
    void progressChanged(const QString &text);
    // A load has ended and matches() holds what it listed; listed: it fetched and read a feed.
    void ended(bool listed);

private:
    void loaded(const FeedContent &content, bool fetched, const Net::FetchReport &report);
    bool followAnnouncedFeed(const FeedContent &content);

    QUrl m_address;
    DocumentLoader m_loader;
    LoadGate m_gate { m_loader.fetch() };
    FailureLog m_failures;
    std::vector<Match> m_matches;
    bool m_hasListed = false;
    QString m_failure;
    QString m_progress;
    int m_refreshSeconds = Texts::refreshSeconds;
    QUrl m_foundFeed;
    // The load that follows the page to its feed says in its progress line which feed it found.
    bool m_sayFoundFeed = false;
};

} // namespace Feed
