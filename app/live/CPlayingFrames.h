#pragma once
// Counts the video frames that show video, on the GUI thread. When the last one stops, the
// pictures Qt's styles keep in QPixmapCache go: each cell's title bar has a style sheet of its
// own, so the buttons of every cell that played keep cached looks of their own (some MiB for a
// grid of 64), which a page with nothing playing no longer shows. Widgets still on screen draw
// theirs again once. The release runs from the event loop, so a window that stops and plays
// again at once (a stream switch) keeps the cache. The library gives the freed memory back to
// the system a second after its last port closed (docs/frame-sink.md).

#include <QObject>

class CPlayingFrames : public QObject
{
public:
    static CPlayingFrames &instance();

    void frameStarted();
    void frameStopped();
    int playing() const { return m_playing; }

private:
    CPlayingFrames() = default;
    void releaseIfIdle();

    int m_playing = 0;
    bool m_releasePending = false;
};
