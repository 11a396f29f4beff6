#pragma once

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QUrl>

#include <memory>

class QTcpServer;
class QTcpSocket;

namespace Bench {

// A loopback HTTP server on a thread of its own that answers every GET with one body, so
// the program's thread pays only for its own side of a download.
class FeedServer
{
public:
    FeedServer();
    ~FeedServer();
    FeedServer(const FeedServer &) = delete;
    FeedServer &operator=(const FeedServer &) = delete;

    QUrl url() const;
    void setBody(const QByteArray &body);
    // Processor time that the server's thread has used, to keep it out of our figures.
    double cpuMs() const;

private:
    void answer(QTcpSocket *socket);

    QThread m_thread;
    std::unique_ptr<QTcpServer> m_server;
    quint16 m_port = 0;
    clockid_t m_cpuClock {};
    mutable QMutex m_mutex;
    QByteArray m_response;
};

} // namespace Bench
