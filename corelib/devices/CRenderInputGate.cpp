#include "CRenderInputGate.h"

#include "COpenGLThread.h"

CRenderInputGate::CRenderInputGate(COpenGLThread *target, ZabrelFishEyeView *view)
    : m_target(target)
{
    moveToThread(view->fishEyeObject()->thread());
    view->connectFishEyeInput(this, this);
}

void CRenderInputGate::close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_target = nullptr;
    }
    deleteLater();
}

void CRenderInputGate::setMountAndShape(int mount, int shape)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_target)
        m_target->onSetVRMountAndShapeType(mount, shape);
}

void CRenderInputGate::mouseEvent(int event, int x, int y, int extra)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_target)
        m_target->onVRMouseEventType(event, x, y, extra);
}
