#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace Net {

// Bounds on one download; the defaults are the program's.
struct FetchLimits
{
    int timeoutMs = 15'000; // request to last byte, a trickling server included
    qsizetype maxBodyBytes = 8 * 1024 * 1024; // after decompression
    int maxRedirects = 3;
};

// A body as the server sent it, with what the server said about it.
struct ServedBody
{
    QByteArray bytes;
    // The Content-Type header; empty when the server sent none.
    QByteArray contentType;
};

// One HTTP GET at a time, bounded in time and size, reported by finished(). Redirects are
// followed only to an equally safe scheme (never from https to http).
//
// Polite to the server: for each address it keeps the ETag and Last-Modified of the last 200
// with its body, and asks again with If-None-Match / If-Modified-Since, so a feed that has
// not changed costs a 304 and no body. A 304 finishes with the kept body, as if it had come
// again; a 304 to a request that asked nothing of the kind is a failure.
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

signals:
    // ok is false for a network error, a status outside 2xx (but for a 304 to our
    // condition), a time-out or an over-size body; the body is empty then.
    void finished(const Net::ServedBody &body, bool ok);

private:
    // What a later request to the same address may ask the server to compare with.
    struct KnownAnswer
    {
        QByteArray etag;
        QByteArray lastModified;
        ServedBody body;
    };

    // The answer finished() reports for the reply that has just completed.
    std::optional<ServedBody> answer(const QNetworkReply &reply);
    // Stops the deadline and lets go of the running reply (deleted later); returns it.
    QNetworkReply *detachReply();
    void readAvailable();
    void complete();
    void fail();

    FetchLimits m_limits;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QByteArray m_body;
    QUrl m_address;
    bool m_conditional = false; // the running request carries If-None-Match or If-Modified-Since
    QHash<QUrl, KnownAnswer> m_known;
};

} // namespace Net

Q_DECLARE_METATYPE(Net::ServedBody)
