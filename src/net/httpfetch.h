#pragma once

#include "net/retryafter.h"
#include "net/serverwaits.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace Net {

// The time of day, in UTC; the program's is the system clock, a test's may be its own.
using Clock = std::function<QDateTime()>;

// Bounds on one download; the defaults are the program's.
struct FetchLimits
{
    int timeoutMs = 15'000; // request to last byte, a trickling server and redirects included
    qsizetype maxBodyBytes = 8 * 1024 * 1024; // after decompression
    int maxRedirects = 3;
    WaitBounds waits; // on what a server's Retry-After may ask
    // The longest that an answer's Cache-Control or Expires may keep it fresh: a feed of live
    // scores that says a day is mistaken, and its user would miss the day's play.
    std::chrono::seconds longestFresh { 600 };
};

// A body as the server sent it, with what the server said about it.
struct ServedBody
{
    QByteArray bytes;
    // The Content-Type header; empty when the server sent none.
    QByteArray contentType;
    // Where it came from, after the redirects: what the addresses it holds are relative to.
    QUrl address {};
};

// What became of one fetch besides its body: for the log, and what the server asked of us.
struct FetchReport
{
    QUrl address; // as get() was given it
    int status = 0; // of the last answer; 0 when none came
    qint64 bytes = 0; // of the last answer's body, as it came over the network
    qint64 elapsedMs = 0;
    bool notModified = false; // a 304 to our condition: the kept body was handed on
    QString failure; // why the fetch failed, in one line; empty when it did not
    std::optional<QDateTime> retryAt; // a 429 or 503 asked us not to come back before then
    bool gone = false; // a 410: the feed is gone from this address for good
    // A 200 or 304 whose Cache-Control or Expires said that asking again before then brings
    // nothing new (within FetchLimits::longestFresh).
    std::optional<QDateTime> freshUntil;
};

// One HTTP GET at a time, bounded in time and size, reported by finished(). Redirects are
// followed only to an equally safe scheme (never from https to http).
//
// Polite to the server: for each address it keeps the ETag and Last-Modified of the last 200
// with its body, and asks again with If-None-Match / If-Modified-Since, so a feed that has
// not changed costs a 304 and no body. A 304 finishes with the kept body, as if it had come
// again; a 304 to a request that asked nothing of the kind is a failure. For the rest of the
// run it goes straight to where a 301 or 308 said an address has moved, and it keeps the
// time before which a server that answered 429 or 503 with Retry-After wants no request:
// waitUntil() says it, and a redirect to that server meanwhile fails without asking it. The
// waits may be shared with other fetches (shareWaits), so that the feeds of one server wait
// together. It keeps too how long each address's last answer said it stays fresh
// (freshUntil), for the caller to decide whether asking again is worth it.
class HttpFetch : public QObject
{
    Q_OBJECT

public:
    explicit HttpFetch(QObject *parent = nullptr, FetchLimits limits = {});
    ~HttpFetch() override;

    void get(const QUrl &address);
    bool isRunning() const { return !m_reply.isNull(); }
    // Drops the running download; finished() is not emitted for it.
    void abort();

    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Keeps the servers' Retry-After in waits from now on, with whichever fetches share it.
    void shareWaits(std::shared_ptr<ServerWaits> waits) { m_waits = std::move(waits); }
    // When the server that a fetch of address asks first wants to be asked again, while that
    // is still to come; nothing when it may be asked now (the wait's last moments, within
    // FetchLimits::waits.leeway, count as over).
    std::optional<QDateTime> waitUntil(const QUrl &address) const;
    // Where a fetch of address goes first: past the permanent moves its servers announced.
    QUrl addressFor(const QUrl &address) const;
    // Until when the last answer for address said it stays fresh, while that is still to
    // come (the last moments, within FetchLimits::waits.leeway, count as over); nothing when
    // it said nothing of it, or when it failed.
    std::optional<QDateTime> freshUntil(const QUrl &address) const;

signals:
    // ok is false for a network error, a status outside 2xx (but for a 304 to our
    // condition), a time-out or an over-size body; the body is empty then.
    void finished(const Net::ServedBody &body, bool ok, const Net::FetchReport &report);

private:
    // What a later request to the same address may ask the server to compare with.
    struct KnownAnswer
    {
        QByteArray etag;
        QByteArray lastModified;
        ServedBody body;
        // How long the answer said it stays fresh; a 304 that says nothing of it renews it.
        QByteArray cacheControl;
        QByteArray expires;
    };

    void send(const QUrl &url);
    // Follows the reply's redirect, or fails the fetch when it may not be followed.
    void redirect(const QNetworkReply &reply, int status);
    // The answer finished() reports for the reply that has just completed.
    std::optional<ServedBody> answer(const QNetworkReply &reply);
    // Notes how long the answer to the fetch that is finishing stays fresh.
    void noteFreshness(const QNetworkReply &reply, const KnownAnswer *kept);
    // Stops the deadline and lets go of the running reply (deleted later); returns it.
    QNetworkReply *detachReply();
    void readAvailable();
    void complete();
    void fail(const QString &reason);
    void finish(const std::optional<ServedBody> &body);

    FetchLimits m_limits;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QElapsedTimer m_elapsed;
    QByteArray m_body;
    QUrl m_address; // as get() was given it: the key of what is kept for it
    QUrl m_current; // the request running now, after the redirects so far
    int m_redirects = 0;
    bool m_conditional = false; // the running request carries If-None-Match or If-Modified-Since
    FetchReport m_report;
    QHash<QUrl, KnownAnswer> m_known;
    QHash<QUrl, QUrl> m_moves; // permanent moves, from the old address to the new
    std::shared_ptr<ServerWaits> m_waits = std::make_shared<ServerWaits>();
    QHash<QUrl, QDateTime> m_fresh; // by address as get() was given it
    Clock m_clock;
};

} // namespace Net

Q_DECLARE_METATYPE(Net::ServedBody)
Q_DECLARE_METATYPE(Net::FetchReport)
