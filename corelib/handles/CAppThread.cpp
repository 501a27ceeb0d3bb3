#include "CAppThread.h"

#include <QDebug>
#include <QMutex>
#include <shared_mutex>

#include "CAlarmHandle.h"
#include "CAlarmLinkProcess.h"
#include "CClientCenter.h"
#include "CConfigureHandle.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "CDevCtrlHandle.h"
#include "CDeviceLinkHandle.h"
#include "CLogicMdl.h"
#include "CMonitorHandle.h"
#include "CMonitorProcess.h"
#include "CPlaybackCenter.h"
#include "CPlaybackHandle.h"
#include "CPumpDispatch.h"
#include "ISocketInterFace.h"
#include "IdleWait.h"
#include "KovalinLog.h"
#include "SpinWait.h"
#include "zabrel_vendor.h"

namespace {
QMutex g_lifeMutex;           // serialises start and stop; held while the spine is built or torn down
std::shared_mutex g_pumpLock; // guards the pointer only, so nothing built under it can deadlock on it
CAppThread *g_pump = nullptr;
std::atomic<IPumpHandle *> g_handles[int(PumpHandleKind::Count)];
} // namespace

void CAppThread::startInstance()
{
    QMutexLocker life(&g_lifeMutex);
    if (exists())
        return;
    auto *pump = new CAppThread(CClientCenter::instance());
    std::unique_lock<std::shared_mutex> lock(g_pumpLock);
    g_pump = pump;
}

bool CAppThread::stopInstance()
{
    QMutexLocker life(&g_lifeMutex);
    CAppThread *pump;
    {
        std::unique_lock<std::shared_mutex> lock(g_pumpLock);
        pump = g_pump;
        g_pump = nullptr;
    }
    if (!pump)
        return true;
    if (pump->stop()) {
        delete pump;
        return true;
    }
    // The pump thread is stuck (in a client callback or a handle): deleting it or its registry
    // would pull memory from under it. Stop the models and leave both behind.
    qCWarning(lcKvApi) << "message pump did not stop in time; left alive";
    pump->m_center->abandon();
    return false;
}

bool CAppThread::exists()
{
    std::shared_lock<std::shared_mutex> lock(g_pumpLock);
    return g_pump != nullptr;
}

int32_t CAppThread::post(LogicMessage &msg)
{
    std::shared_lock<std::shared_mutex> lock(g_pumpLock);
    if (!g_pump)
        return 0;
    return g_pump->postRequest(msg);
}

void CAppThread::setHandle(PumpHandleKind kind, IPumpHandle *handle)
{
    if (kind < PumpHandleKind::Count)
        g_handles[int(kind)] = handle;
}

IPumpHandle *CAppThread::handle(PumpHandleKind kind)
{
    return kind < PumpHandleKind::Count ? g_handles[int(kind)].load() : nullptr;
}

CAppThread::CAppThread(CClientCenter *center)
    : m_center(center)
{
    ISocketInterFace::getConnection(0, Vendor_Tern); // the maker's connection starts its device library
    CDecodeChannelManager::instance()->createChannel(320);
    if (!handle(PumpHandleKind::Monitor))
        setHandle(PumpHandleKind::Monitor, CMonitorHandle::instance());
    if (!handle(PumpHandleKind::DevCtrl))
        setHandle(PumpHandleKind::DevCtrl, CDevCtrlHandle::instance());
    if (!handle(PumpHandleKind::Playback))
        setHandle(PumpHandleKind::Playback, CPlaybackHandle::instance());
    if (!handle(PumpHandleKind::Configure))
        setHandle(PumpHandleKind::Configure, CConfigureHandle::instance());
    m_center->logicMdl()->setReplyCallback(&CAppThread::onModelReply, this);
    m_stop = false;
    start(QThread::InheritPriority);
}

CAppThread::~CAppThread()
{
    // The loader pass calls the log-in model, the registry and the record model: end it first.
    CDataCenter::endLoaderOfInstance();
    CMonitorProcess::UnInstance(); // the tour thread opens windows and reads the tours
    // The playback handle stops its local playbacks while the window records still exist.
    if (handle(PumpHandleKind::Playback) == CPlaybackHandle::existing())
        setHandle(PumpHandleKind::Playback, nullptr);
    CPlaybackHandle::UnInstance();
    CAlarmLinkProcess::UnInstance(); // the alarm-centre link opens windows too
    if (handle(PumpHandleKind::Alarm) == CAlarmHandle::existing())
        setHandle(PumpHandleKind::Alarm, nullptr);
    CAlarmHandle::UnInstance(); // alarm notices still waiting are dropped
    qCDebug(lcKvApi) << "CClientCenter::UnInstance"
                     << "before";
    CClientCenter::UnInstance();
    qCDebug(lcKvApi) << "CDataCenter::UnInstance"
                     << "before";
    CDataCenter::UnInstance();
    CPlaybackCenter::instance()->clear();
    if (handle(PumpHandleKind::Monitor) == CMonitorHandle::instance())
        setHandle(PumpHandleKind::Monitor, nullptr);
    if (handle(PumpHandleKind::DevCtrl) == CDevCtrlHandle::instance())
        setHandle(PumpHandleKind::DevCtrl, nullptr);
    if (handle(PumpHandleKind::Configure) == CConfigureHandle::instance())
        setHandle(PumpHandleKind::Configure, nullptr);
    ISocketInterFace::releaseConnection(0, Vendor_Tern);
    // The ONVIF connection goes too: its alarm listens (threads of their own, started by log-ins
    // up to the last moment) end and unsubscribe here, and nothing of it runs past the library's end.
    ISocketInterFace::releaseConnection(0, Vendor_Onvif);
    qCDebug(lcKvApi) << "~CAppThread"
                     << "after";
}

int32_t CAppThread::postRequest(LogicMessage &msg)
{
    CLogicMdl *router = m_center->existingLogicMdl();
    if (!router)
        return 0;
    if (msg.kind() == LogicKind_Request)
        m_center->storeRequest(msg);
    router->postMessage(msg);
    return 0;
}

int32_t CAppThread::onModelReply(const RoutedMessage &msg, void *user)
{
    if (user)
        static_cast<CAppThread *>(user)->m_center->pushNotify(msg.msg);
    return 0;
}

bool CAppThread::stop()
{
    m_stop = true;
    m_center->wakeNotifyWaiter();
    if (!wait(QDeadlineTimer(CProcessBase::defaultStopTimeout())))
        return false;
    m_ended.load(std::memory_order_acquire); // pairs with the store at the end of run()
    return true;
}

void CAppThread::run()
{
    LogicMessage msg;
    bool worked = false;
    SpinPolicy spin; // spins only while the spins catch messages (SpinWait.h)
    while (!m_stop) {
        if (m_center->popNotify(msg) == 0) {
            dispatchMessage(msg);
            worked = true;
            continue;
        }
        if (worked) {
            worked = false;
            if (spin.worthSpinning()) {
                const bool caught = spinBriefly([this] { return m_center->hasNotify() || m_stop.load(); });
                spin.spun(caught);
                if (caught)
                    continue;
            }
        }
        m_center->waitForNotify(kIdleWaitBoundMs, m_stop);
    }
    m_ended.store(true, std::memory_order_release);
}

int32_t CAppThread::dispatchMessage(const LogicMessage &msg)
{
    if (msg.kind() == LogicKind_Reply) {
        LogicMessage request;
        if (m_center->takeRequest(msg.requestId(), request) != 0)
            return 0; // no pending request: dropped
        const CPumpDispatch::Step step = CPumpDispatch::forReply(msg.code());
        if (step.target == CPumpDispatch::Target::Handle) {
            if (IPumpHandle *h = handle(step.handle))
                h->onReply(request, msg);
        }
        return 0;
    }
    if (msg.kind() != LogicKind_OneWay)
        return 0;

    const CPumpDispatch::Step step = CPumpDispatch::forNotify(msg.code());
    switch (step.target) {
    case CPumpDispatch::Target::Handle:
        if (step.handle == PumpHandleKind::Alarm && !handle(step.handle))
            setHandle(step.handle, CAlarmHandle::instance()); // made with the first alarm
        if (IPumpHandle *h = handle(step.handle))
            h->onNotify(msg);
        break;
    case CPumpDispatch::Target::DataCenter:
        CDataCenter::instance()->saveDeviceRecord(msg.deviceId());
        break;
    case CPumpDispatch::Target::Event:
        raise(msg);
        break;
    case CPumpDispatch::Target::Drop:
        break;
    }
    return 0;
}

void CAppThread::raise(const LogicMessage &msg)
{
    ClientEvent e;
    if (CPumpDispatch::eventFor(msg, e))
        m_center->notifyClient(e.eventClass, e.code, e.value1, e.value2, e.value3, e.data, e.value4, e.value5);
    if (msg.code() != LOT_Notify_UpdateDeviceUpgradeProgress)
        return;
    if (CPumpDispatch::upgradeFollowUp(msg)) {
        if (IPumpHandle *h = handle(PumpHandleKind::Configure))
            h->onNotify(msg);
    }
    if (msg.deviceId() == -1)
        qCDebug(lcKvApi) << "LOT_Notify_UpdateDeviceUpgradeProgress   lDeviceID = -1";
}
