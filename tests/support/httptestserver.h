#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// What the server answers for one path.
struct TestResponse
{
    enum class Delivery
    {
        Whole, // status line, headers and body at once
        Chunked, // body in chunked transfer encoding
        Trickle, // headers at once, then one body byte every trickleIntervalMs
        CutOff, // headers promise the whole body, the connection closes half-way
        Silent, // accept the request and never answer
    };

    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    bool sendContentLength = true;
    Delivery delivery = Delivery::Whole;
    int trickleIntervalMs = 1000;
    // When set, the body is produced on demand in blocks (for bodies too large to hold).
    qint64 generatedBodySize = 0;
    // Answers 304 Not Modified, with these headers and no body, to a request whose
    // If-None-Match names the ETag among headers or, without If-None-Match, whose
    // If-Modified-Since is the Last-Modified among headers, as a caching server does.
    bool answersConditions = false;

    // A status and a body, delivered as asked; no headers.
    static TestResponse whole(
        const QByteArray &body, int status = 200, Delivery delivery = Delivery::Whole)
    {
        TestResponse response;
        response.status = status;
        response.body = body;
        response.delivery = delivery;
        return response;
    }
    // Headers at once, then the body one byte every intervalMs.
    static TestResponse trickling(const QByteArray &body, int intervalMs)
    {
        TestResponse response;
        response.body = body;
        response.delivery = Delivery::Trickle;
        response.trickleIntervalMs = intervalMs;
        return response;
    }
};

// A small HTTP/1.1 server on 127.0.0.1, run on the test's own thread, so the program under
// test and its server share one event loop as they would share a network.
class HttpTestServer : public QObject
{
    Q_OBJECT

public:
    explicit HttpTestServer(QObject *parent = nullptr);

    quint16 port() const { return m_port; }
    QUrl url(const QString &path) const;

    void setResponse(const QString &path, const TestResponse &response);
    // Short forms for the common cases.
    void serve(const QString &path, const QByteArray &body, int status = 200,
        const QByteArray &contentType = "application/rss+xml");
    void redirect(const QString &path, const QUrl &to, int status = 302);

    // Closes the listening port, so that connections to it are refused (the tests' one way
    // to an address that refuses), and opens the same port again; true when it listens again.
    void stopListening();
    bool resumeListening();

    // The clock by which requests are timed: the system's, unless a test sets its own.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    int requestCount(const QString &path) const { return m_requests.value(path); }
    // When each request to path came, in order, by the server's clock.
    QList<QDateTime> requestTimes(const QString &path) const { return m_requestTimes.value(path); }
    // A header of the latest request to path; empty when it had none.
    QByteArray requestHeader(const QString &path, const QByteArray &name) const;
    // The statuses answered on path, in order.
    QList<int> statuses(const QString &path) const { return m_statuses.value(path); }
    int totalRequests() const;
    qint64 bytesSent() const { return m_bytesSent; }
    // Connections that a client still holds open.
    int openConnections() const;

private:
    void accept();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QString &path);
    bool notModified(const QString &path, const TestResponse &response) const;
    void writeGenerated(QTcpSocket *socket, qint64 remaining);
    void trickle(QTcpSocket *socket, QByteArray body, qsizetype position, int intervalMs);

    QTcpServer m_server;
    quint16 m_port = 0;
    QHash<QString, TestResponse> m_responses;
    QHash<QString, int> m_requests;
    QHash<QString, QList<QDateTime>> m_requestTimes;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    QHash<QString, QList<QPair<QByteArray, QByteArray>>> m_requestHeaders;
    QHash<QString, QList<int>> m_statuses;
    QHash<QTcpSocket *, QByteArray> m_pending;
    qint64 m_bytesSent = 0;
};
