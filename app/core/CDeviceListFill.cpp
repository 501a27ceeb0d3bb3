#include "CDeviceListFill.h"

#include <QElapsedTimer>

#include "CGlobalLogic.h"

CDeviceListFill::CDeviceListFill(CGlobalLogic *logic)
    : QObject(logic)
    , m_logic(logic)
{
    // A 1 ms single shot: a zero-time one would run in the same pass of the event loop, before
    // input and painting get their turn.
    m_timer.setSingleShot(true);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &CDeviceListFill::runSlice);
}

void CDeviceListFill::start(std::deque<long> deviceIds)
{
    m_ids = std::move(deviceIds);
    m_timer.stop();
    if (m_ids.empty()) {
        emit finished();
        return;
    }
    runSlice();
}

void CDeviceListFill::runSlice()
{
    QElapsedTimer slice;
    slice.start();
    do {
        const long id = m_ids.front();
        m_ids.pop_front();
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        if (m_logic->getDeviceInfo(id, &d) == 1)
            emit m_logic->deviceAdded(d); // a receiver may start a new fill
    } while (!m_ids.empty() && slice.elapsed() < m_sliceMs);
    if (m_ids.empty())
        emit finished();
    else if (!m_timer.isActive())
        m_timer.start();
}
