#pragma once

#include <QObject>
#include <QTimer>

namespace Toolkit {

// A timer control: while enabled it ticks every interval, counted from its enabling. A tick
// that falls due while the thread is busy comes once, when the thread is free again.
class Timer : public QObject
{
    Q_OBJECT

public:
    Timer(int intervalMs, bool enabled, QObject *parent);

    bool enabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);
    int interval() const { return m_timer.interval(); }
    void setInterval(int intervalMs) { m_timer.setInterval(intervalMs); }

signals:
    void tick();

private:
    QTimer m_timer;
};

} // namespace Toolkit
