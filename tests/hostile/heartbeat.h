#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// A 10 ms timer that asks a window to repaint on every beat and keeps the longest gap between
// two beats: the longest time the window could not paint or answer.
class Heartbeat : public QObject
{
    Q_OBJECT

public:
    explicit Heartbeat(QWidget &window);

    int beats() const { return m_beats; }
    int paints() const { return m_paints; }
    qint64 longestGapMs() const { return m_longestGapMs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void beat();

    QWidget &m_window;
    QTimer m_timer;
    QElapsedTimer m_sinceLastBeat;
    int m_beats = 0;
    int m_paints = 0;
    qint64 m_longestGapMs = 0;
};
