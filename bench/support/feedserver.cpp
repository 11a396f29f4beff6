#include "feedserver.h"

#include "testdata.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <ctime>
#include <pthread.h>

namespace Bench {

FeedServer::FeedServer()
    : m_server(std::make_unique<QTcpServer>())
{
    m_server->moveToThread(&m_thread);
    m_thread.start();
    // Blocking, so m_port and m_cpuClock are set before the constructor returns.
    QMetaObject::invokeMethod(
        m_server.get(),
        [this] {
            // Runs on the server thread, so the clock is that thread's.
            pthread_getcpuclockid(pthread_self(), &m_cpuClock);
            QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] {
                while (QTcpSocket *socket = m_server->nextPendingConnection()) {
                    QObject::connect(
                        socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                    QObject::connect(
                        socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                }
            });
            // No port is given, so the system picks a free one, which is read back below.
            if (!m_server->listen(QHostAddress::LocalHost))
                qFatal("feed server cannot listen on 127.0.0.1");
            m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

FeedServer::~FeedServer()
{
    m_thread.quit();
    m_thread.wait();
}

QUrl FeedServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(feedPath));
}

void FeedServer::setBody(const QByteArray &body)
{
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\n"
                            "Content-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    const QMutexLocker lock(&m_mutex);
    m_response = head + body;
}

double FeedServer::cpuMs() const
{
    timespec used {};
    clock_gettime(m_cpuClock, &used);
    // For example, 2 s and 500000000 ns give 2500 ms.
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

void FeedServer::answer(QTcpSocket *socket)
{
    // The request's end is all that matters: every path gets the same feed.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    // Headers may come in pieces; the bytes so far wait on the socket until the blank line
    // arrives.
    if (!request.contains("\r\n\r\n")) {
        socket->setProperty("request", request);
        return;
    }
    QByteArray response;
    {
        const QMutexLocker lock(&m_mutex);
        response = m_response;
    }
    socket->write(response);
    socket->disconnectFromHost();
}

} // namespace Bench
