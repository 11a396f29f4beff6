#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace Xml {

// Bounds on one download; the defaults are the program's.
struct FetchLimits
{
    int timeoutMs = 15'000; // request to last byte, a trickling server included
    qsizetype maxBodyBytes = 8 * 1024 * 1024; // after decompression
    int maxRedirects = 3;
};

// One HTTP GET at a time, bounded in time and size, reported by finished(). Redirects are
// followed only to an equally safe scheme (never from https to http).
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
    // ok is false for a network error, a status outside 2xx, a time-out or an over-size body.
    void finished(const QByteArray &body, bool ok);

private:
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
};

} // namespace Xml
