#include "delayingproxy.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <utility>

namespace {

// One direction of one connection: what was read from `from`, written to `to` once it has
// waited its time, in the order it came; the end of `from` passed on after its last bytes.
class DelayedPipe : public QObject
{
public:
    DelayedPipe(QLocalSocket &from, QLocalSocket &to, std::chrono::milliseconds delay)
        : QObject(&from)
        , m_to(&to)
        , m_delay(delay)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &DelayedPipe::deliver);
        connect(
            &from, &QLocalSocket::readyRead, this, [this, &from] { hold(from.readAll(), false); });
        connect(&from, &QLocalSocket::disconnected, this, [this, &from] {
            if (from.bytesAvailable() > 0)
                hold(from.readAll(), false);
            hold({}, true);
        });
    }

private:
    struct Held
    {
        QDeadlineTimer due;
        QByteArray bytes;
        bool end;
    };

    void hold(QByteArray bytes, bool end)
    {
        m_held.push_back({ QDeadlineTimer(m_delay, Qt::PreciseTimer), std::move(bytes), end });
        if (!m_timer.isActive())
            m_timer.start(int(m_held.front().due.remainingTime()));
    }

    void deliver()
    {
        while (!m_held.empty() && m_held.front().due.hasExpired()) {
            Held next = std::move(m_held.front());
            m_held.pop_front();
            if (!m_to)
                return;
            if (next.end)
                m_to->disconnectFromServer();
            else
                m_to->write(next.bytes);
        }
        if (!m_held.empty())
            m_timer.start(int(m_held.front().due.remainingTime()));
    }

    QPointer<QLocalSocket> m_to;
    std::chrono::milliseconds m_delay;
    QTimer m_timer;
    std::deque<Held> m_held;
};

// Lives on the proxy's thread: the listening socket and every connection through it.
class Forwarder : public QObject
{
public:
    Forwarder(QString targetPath, std::chrono::milliseconds eachWay)
        : m_targetPath(std::move(targetPath))
        , m_eachWay(eachWay)
    {
        connect(&m_server, &QLocalServer::newConnection, this, &Forwarder::forwardWaiting);
    }

    bool listen(const QString &path) { return m_server.listen(path); }

private:
    void forwardWaiting()
    {
        while (QLocalSocket *client = m_server.nextPendingConnection()) {
            // Owned by the client's socket, which the server made a child of its own.
            auto *upstream = new QLocalSocket(client);
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            upstream->connectToServer(m_targetPath);
            new DelayedPipe(*client, *upstream, m_eachWay);
            new DelayedPipe(*upstream, *client, m_eachWay);
            // Bytes that came before the pipes did.
            if (client->bytesAvailable() > 0)
                emit client->readyRead();
        }
    }

    // A child, so that it moves to the proxy's thread with its owner.
    QLocalServer m_server { this };
    QString m_targetPath;
    std::chrono::milliseconds m_eachWay;
};

} // namespace

DelayingProxy::DelayingProxy(const QString &targetPath, std::chrono::milliseconds eachWay)
{
    if (!m_folder.isValid())
        qFatal("cannot make a folder for the proxy's socket");
    m_thread.start();
    auto *forwarder = new Forwarder(targetPath, eachWay);
    forwarder->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, forwarder, &QObject::deleteLater);
    bool listening = false;
    QMetaObject::invokeMethod(
        forwarder, [&] { listening = forwarder->listen(path()); }, Qt::BlockingQueuedConnection);
    if (!listening)
        qFatal("the proxy cannot listen at %s", qPrintable(path()));
}

DelayingProxy::~DelayingProxy()
{
    m_thread.quit();
    m_thread.wait();
}

QString DelayingProxy::path() const
{
    return m_folder.filePath(QStringLiteral("socket"));
}
