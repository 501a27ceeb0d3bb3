#include "CRenderInputGate.h"

#include "COpenGLThread.h"

CRenderInputGate::CRenderInputGate(COpenGLThread *target, QObject *window)
    : m_target(target)
{
    moveToThread(window->thread());
    // The signal names by which the window's controls and the renderer meet.
    connect(window, SIGNAL(sig_setVRMountAndShapeType(int, int)), this, SLOT(onSetVRMountAndShapeType(int, int)),
            Qt::DirectConnection);
    connect(window, SIGNAL(sig_vrMouseEventType(int, int, int, int)), this,
            SLOT(onVRMouseEventType(int, int, int, int)), Qt::DirectConnection);
}

void CRenderInputGate::close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_target = nullptr;
    }
    deleteLater();
}

void CRenderInputGate::onSetVRMountAndShapeType(int mount, int shape)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_target)
        m_target->onSetVRMountAndShapeType(mount, shape);
}

void CRenderInputGate::onVRMouseEventType(int event, int x, int y, int extra)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_target)
        m_target->onVRMouseEventType(event, x, y, extra);
}
