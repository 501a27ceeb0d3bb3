#pragma once
// Gathers the repaints that new pictures ask for and runs them together, on the GUI thread.
// Every picture of every cell would otherwise start a paint-and-flush round of its own: with 64
// cells at 25 fps that is 1,600 rounds a second, each computing the window's dirty region,
// painting one cell and pushing it to the screen. A picture's repaint waits here at most one
// interval (shorter than a frame of the fastest stream), and all the cells whose pictures came
// in that time paint in one round. Only repaints for new pictures wait; every other update()
// (a resize, an overlay, an expose) goes to Qt at once.

#include <QBasicTimer>
#include <QObject>
#include <vector>

class QWidget;

class CFrameRepaints : public QObject
{
public:
    static CFrameRepaints &instance();

    // The widget repaints within the interval; asking again before then changes nothing.
    void request(QWidget *widget);
    // A widget that goes away is taken off the list (its destructor calls this).
    void forget(QWidget *widget);

    // 0 hands every request to Qt at once.
    void setIntervalMs(int ms) { m_intervalMs = ms; }
    int intervalMs() const { return m_intervalMs; }

    static constexpr int kDefaultIntervalMs = 10;

    // Runs the waiting repaints now (the timer calls it; tests do, to pass the interval).
    void flush();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    CFrameRepaints() = default;

    std::vector<QWidget *> m_pending;
    QBasicTimer m_timer;
    int m_intervalMs = kDefaultIntervalMs;
};
