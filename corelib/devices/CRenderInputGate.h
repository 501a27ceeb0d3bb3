#pragma once
// Where a window's fish-eye gestures meet its render thread. The window's signals are connected
// directly (they come on the GUI thread) to this gate, not to the render thread object: the
// render thread is destroyed on the library's thread when the window closes, and a signal the
// GUI thread is emitting at that moment would call into it while it goes. The gate forwards
// under its lock until close(), which waits for a call in flight; the gate itself lives on the
// window's thread and is deleted there, where its signals come from.

#include <QObject>
#include <mutex>

class COpenGLThread;

class CRenderInputGate : public QObject
{
    Q_OBJECT
public:
    // Forwards to target until close(); lives on the thread of `window` from here on.
    CRenderInputGate(COpenGLThread *target, QObject *window);

    // No call reaches the target after this returns; the gate goes later, on its own thread.
    void close();

public slots:
    void onSetVRMountAndShapeType(int mount, int shape);
    void onVRMouseEventType(int event, int x, int y, int extra);

private:
    std::mutex m_mutex;
    COpenGLThread *m_target;
};
