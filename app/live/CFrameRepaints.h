#pragma once
// Runs the repaints that new pictures ask for together, on the GUI thread. Every picture of
// every cell would otherwise start a paint-and-flush round of its own: with 64 cells at 25 fps
// that is 1,600 rounds a second, each computing the window's dirty region, painting one cell
// and pushing it to the screen. While any cell plays, a round runs every interval (shorter than
// a frame of the fastest stream) and repaints the cells whose pictures came since the last one.
//
// The decoder threads only raise a cell's flag: they post no event and take no lock the GUI
// thread takes. Those threads run at a lower priority on busy cores, and one that lost its core
// inside Qt's event-queue lock kept the GUI thread waiting until it ran again (stalls of 50 to
// 200 ms at 64 main streams on 8 cores). Only repaints for new pictures go through here; every
// other update() (a resize, an overlay, an expose) goes to Qt at once.

#include <QBasicTimer>
#include <QObject>
#include <functional>
#include <vector>

class QWidget;

class CFrameRepaints : public QObject
{
public:
    static CFrameRepaints &instance();

    // While the widget is watched, each round asks newPicture() (on the GUI thread) and
    // repaints the widget when it answers true. Watching again replaces the question.
    void watch(QWidget *widget, std::function<bool()> newPicture);
    // The widget is no longer asked (a cell that stops, or goes away: its destructor calls this).
    void forget(QWidget *widget);

    void setIntervalMs(int ms);
    int intervalMs() const { return m_intervalMs; }

    static constexpr int kDefaultIntervalMs = 10;

    // Runs a round now (the timer calls it; tests do, to pass the interval).
    void flush();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    CFrameRepaints() = default;

    struct Watched
    {
        QWidget *widget;
        std::function<bool()> newPicture;
    };
    std::vector<Watched> m_watched;
    QBasicTimer m_timer;
    int m_intervalMs = kDefaultIntervalMs;
};
