#pragma once

#include <QObject>

#include <memory>

class QThread;

namespace App {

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

signals:
    void woke();
    // The watch is in place on the system bus.
    void watching();

private slots:
    void prepareForSleep(bool sleeping);

private:
    std::unique_ptr<QThread> m_connecting;
};

} // namespace App
