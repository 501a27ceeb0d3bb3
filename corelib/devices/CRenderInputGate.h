#pragma once
// Where a window's fish-eye gestures meet its render thread. The window hands its controls'
// choices and gestures to this gate directly (they come on the GUI thread), not to the render
// thread object: the render thread is destroyed on the library's thread when the window closes,
// and a gesture the GUI thread is sending at that moment would call into it while it goes. The
// gate forwards under its lock until close(), which waits for a call in flight; the gate itself
// lives on the window's thread and is deleted there, where the calls come from.

#include <QObject>
#include <mutex>

#include "zabrel_fisheyeview.h"

class COpenGLThread;

class CRenderInputGate : public QObject, public ZabrelFishEyeInput
{
    Q_OBJECT
public:
    // Forwards what `view` sends to target until close(); lives on the view's thread from here on.
    CRenderInputGate(COpenGLThread *target, ZabrelFishEyeView *view);

    // No call reaches the target after this returns; the gate goes later, on its own thread.
    void close();

    void setMountAndShape(int mount, int shape) override;
    void mouseEvent(int event, int x, int y, int extra) override;

private:
    std::mutex m_mutex;
    COpenGLThread *m_target;
};
