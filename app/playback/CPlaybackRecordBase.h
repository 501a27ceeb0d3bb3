#pragma once
// The base of the playback page's two record views (the file list and the time bars). It keeps
// the page's window base and declares the play operations the page calls on whichever view is
// current; the base's bodies do nothing. A row is a page window index (global window minus the
// window base), a window a global window number.

#include <QWidget>

class CPlaybackRecordBase : public QWidget
{
    Q_OBJECT

public:
    CPlaybackRecordBase(int windowBase, QWidget *parent = nullptr);

    int windowBase() const { return m_windowBase; }

public slots:
    virtual void onPlayOrPause(int row);
    virtual void StopPlayback(int window);
    virtual void onPreFrame(int window);
    virtual void onNextFrame(int window);
    virtual void onPlayRecord(int row);
    virtual void onPlaybackFasted(int row);
    virtual void onPlaybackSlowed(int row);

private:
    const int m_windowBase;
};
