#include "CAlarmHandle.h"

#include <QMutex>
#include <QMutexLocker>

#include "CClientCenter.h"
#include "IdleWait.h"
#include "LoginMessages.h"

namespace {
QMutex s_instanceLock;
CAlarmHandle *s_instance = nullptr;
} // namespace

CAlarmHandle *CAlarmHandle::instance()
{
    QMutexLocker lock(&s_instanceLock);
    if (!s_instance)
        s_instance = new CAlarmHandle([](const LogicMessage &report) {
            CClientCenter::instance()->pushNotify(report);
        });
    return s_instance;
}

CAlarmHandle *CAlarmHandle::existing()
{
    QMutexLocker lock(&s_instanceLock);
    return s_instance;
}

void CAlarmHandle::UnInstance()
{
    QMutexLocker lock(&s_instanceLock);
    delete s_instance;
    s_instance = nullptr;
}

CAlarmHandle::CAlarmHandle(Sink sink)
    : m_sink(std::move(sink))
{
    m_thread = std::thread([this] { run(); });
}

CAlarmHandle::~CAlarmHandle()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.clear();
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_queue.clear();
}

void CAlarmHandle::push(const LogicMessage &msg)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop)
            return;
        m_queue.push_back(msg);
    }
    m_wake.notify_one();
}

LogicMessage CAlarmHandle::alarmReport(const LogicMessage &notice)
{
    LogicMessage report;
    report.setCode(LOT_Notify_AlarmReport);
    report.setKind(LogicKind_OneWay);
    const DeviceAlarmNotice alarm = DeviceAlarmNotice::from(notice);
    AlarmReport{alarm.channel, alarm.type, alarm.deviceId, alarm.time, alarm.status}.packInto(report);
    return report;
}

void CAlarmHandle::run()
{
    for (;;) {
        LogicMessage msg;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // A timed wait, so that the stop flag is seen even if a wake were lost.
            m_wake.wait_for(lock, std::chrono::milliseconds(kIdleWaitBoundMs),
                            [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            if (m_queue.empty())
                continue;
            msg = m_queue.front();
            m_queue.pop_front();
        }
        if (msg.code() == LOT_Notify_DeviceAlarm)
            m_sink(alarmReport(msg));
    }
}
