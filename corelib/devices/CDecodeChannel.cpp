#include "CDecodeChannel.h"

#include "Vispel.h"

CDecodeChannel::CDecodeChannel(int32_t port)
    : m_port(port)
{
}

CDecodeChannel::~CDecodeChannel() = default;

void CDecodeChannel::setWnd(uintptr_t window)
{
    // Windows are frame sinks here, not widgets: the fish-eye signal of a window is connected by
    // its render thread (which finds the widget), so only the handle is kept.
    if (window)
        m_window = window;
}

uintptr_t CDecodeChannel::wnd()
{
    return m_window;
}

void CDecodeChannel::PassParams(int32_t, int32_t, int32_t, int32_t, int32_t)
{
}

void CDecodeChannel::SetDisplayRegion(int32_t, QPoint topLeft, QPoint bottomRight, int32_t, int32_t, bool enable)
{
    const VispelRect rect{enable ? topLeft.x() : 0, enable ? topLeft.y() : 0, enable ? bottomRight.x() : 0,
                          enable ? bottomRight.y() : 0};
    Vispel_SetDisplayRegion(m_port, 0, &rect, 0, enable ? 1 : 0);
}

void CDecodeChannel::setPort(int32_t port)
{
    m_port = port;
}

int32_t CDecodeChannel::port()
{
    return m_port;
}
