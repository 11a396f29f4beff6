/*
 * Counts paint events that reach the watched window and, every 10 ms, records the longest gap
 * between beats and asks the window to repaint.
 */
#include "heartbeat.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

Heartbeat::Heartbeat(QWidget &window)
    : m_window(window)
{
    m_window.installEventFilter(this);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Heartbeat::beat);
    m_timer.start(10);
    m_sinceLastBeat.start();
}

bool Heartbeat::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Paint)
        ++m_paints;
    // Returning false lets each paint event through to the window.
    return false;
}

void Heartbeat::beat()
{
    m_longestGapMs = std::max(m_longestGapMs, m_sinceLastBeat.restart());
    ++m_beats;
    m_window.update();
}
