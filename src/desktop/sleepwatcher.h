#pragma once

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

namespace Desktop {

// Tells when the machine has woken from suspend, as logind announces it on the system bus
// (PrepareForSleep(false) from org.freedesktop.login1). The bus is reached on a thread of
// its own, so a slow or missing bus never holds up the window; without a system bus or
// logind it simply never tells.
class SleepWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SleepWatcher(QObject *parent = nullptr);
    ~SleepWatcher() override;

    // The watch is in place on the system bus.
    bool isWatching() const { return m_watching; }

signals:
    void woke();

private slots:
    void prepareForSleep(bool sleeping);

private:
    std::unique_ptr<QThread> m_connecting;
    std::atomic<bool> m_watching = false;
};

} // namespace Desktop
