#pragma once
// Runs the repaints that new pictures ask for together, on the GUI thread. Every picture of
// every cell would otherwise start a paint-and-flush round of its own: with 64 cells at 25 fps
// that is 1,600 rounds a second, each computing the window's dirty region, painting one cell
// and pushing it to the screen. While any cell plays, a round runs every interval (shorter than
// a frame of the fastest stream) and repaints the cells that have a picture waiting.
// The interval follows the cells' picture rates: every half second the fastest cell's pictures
// since the last look set it to half that cell's frame interval, between 2 ms and 10 ms, so a
// playback at eight times (200 pictures a second) gets a round for every picture while live
// cells at 25 or 50 fps keep the 10 ms rounds.
//
// The decoder threads only raise a cell's count of waiting pictures: they post no event and
// take no lock the GUI thread holds long. Those threads lose their cores on busy machines, and
// one that lost its core inside Qt's event-queue lock kept the GUI thread waiting until it ran
// again (stalls of 50 to 200 ms at 64 main streams on 8 cores). Only repaints for new pictures go through here; every
// other update() (a resize, an overlay, an expose) goes to Qt at once.

#include <QBasicTimer>
#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

class CFrameRepaints : public QObject
{
public:
    static CFrameRepaints &instance();

    // While the widget is watched, each round asks newPicture() (on the GUI thread) and
    // repaints the widget when it answers true. Watching again replaces the question.
    // pictures(), when given, counts the pictures the widget received so far (any thread may
    // raise it); the rounds' interval follows the fastest count.
    void watch(QWidget *widget, std::function<bool()> newPicture, std::function<uint64_t()> pictures = {});
    // The widget is no longer asked (a cell that stops, or goes away: its destructor calls this).
    void forget(QWidget *widget);

    // The longest interval of a round (the default 10 ms); the rounds run shorter only while a
    // cell's pictures come faster than one every two of these.
    void setIntervalMs(int ms);
    int intervalMs() const { return m_intervalMs; }
    // The interval the rounds run at now.
    int roundIntervalMs() const { return m_roundMs; }

    static constexpr int kDefaultIntervalMs = 10;
    static constexpr int kShortestIntervalMs = 2;
    static constexpr int kRateLookMs = 500;

    // The steady clock (milliseconds) the picture rates are timed by; tests pass their own.
    void setClock(std::function<qint64()> nowMs);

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
        std::function<uint64_t()> pictures;
        uint64_t picturesSeen = 0;
    };
    void lookAtRates();
    void setRoundMs(int ms);

    std::vector<Watched> m_watched;
    QBasicTimer m_timer;
    int m_intervalMs = kDefaultIntervalMs;
    int m_roundMs = kDefaultIntervalMs;
    std::function<qint64()> m_nowMs;
    qint64 m_lookedAtMs = -1;
};
