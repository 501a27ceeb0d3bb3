#pragma once
// Test and benchmark helper: a 1 ms timer on the GUI thread that keeps its worst lateness, the
// longest time the GUI thread could not run it. A GUI thread that waits on a device, the cloud
// or a file system shows here as a lateness of that wait.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class GuiStallMeter : public QObject
{
public:
    explicit GuiStallMeter(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 late = now - m_last - 1000000;
            if (late > m_worstNs)
                m_worstNs = late;
            m_last = now;
        });
    }

    void start()
    {
        m_worstNs = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    // The worst lateness so far in milliseconds (0 before the first tick).
    double worstMs() const { return double(qMax<qint64>(m_worstNs, 0)) / 1e6; }
    // Starts a new window of measurement without stopping the timer.
    void reset()
    {
        m_worstNs = 0;
        m_last = m_clock.nsecsElapsed();
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worstNs = 0;
};
