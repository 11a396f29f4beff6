#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>

// A unix socket that forwards every connection to another one, holding each chunk of bytes
// for a while on its way in either direction: a server as slow to answer as a busy or far
// one, for the real clients and servers of a test. It runs on a thread of its own, so that
// bytes keep flowing while the test's own thread waits in a blocking call.
class DelayingProxy
{
public:
    // Forwards to the socket at targetPath, each chunk held eachWay on its way.
    DelayingProxy(const QString &targetPath, std::chrono::milliseconds eachWay);
    ~DelayingProxy();
    DelayingProxy(const DelayingProxy &) = delete;
    DelayingProxy &operator=(const DelayingProxy &) = delete;

    // Where clients connect.
    QString path() const;

private:
    QTemporaryDir m_folder;
    QThread m_thread;
};
