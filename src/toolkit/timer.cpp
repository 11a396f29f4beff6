#include "toolkit/timer.h"

namespace Toolkit {

Timer::Timer(int intervalMs, bool enabled, QObject *parent)
    : QObject(parent)
{
    // Coarse timers let the system batch our rare wake-ups with others'.
    m_timer.setTimerType(Qt::CoarseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_timer.isActive())
        return;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

} // namespace Toolkit
