#include "desktop/sleepwatcher.h"

#include <QDBusConnection>
#include <QThread>

namespace Desktop {

SleepWatcher::SleepWatcher(QObject *parent)
    : QObject(parent)
{
    // Reaching the bus and asking for the signal are blocking calls: off the window's thread.
    // The signal itself then arrives on this object's thread.
    m_connecting.reset(QThread::create([this] {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected())
            return;
        if (bus.connect(QStringLiteral("org.freedesktop.login1"),
                QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                this, SLOT(prepareForSleep(bool))))
            m_watching = true;
    }));
    m_connecting->start();
}

SleepWatcher::~SleepWatcher()
{
    // The bus drops its watch for this object itself once the object is gone.
    m_connecting->wait();
}

void SleepWatcher::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        emit woke();
}

} // namespace Desktop
