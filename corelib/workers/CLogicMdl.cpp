/*
 * Builds the worker models, moves messages between them and takes them down with bounded waits. An
 * interface message gets its target from its code and is queued here; route() then gives it to the
 * reply callback, posts it to a model or consumes it by kind. All models exist before a thread
 * starts, and at the end only models whose threads have ended are deleted. Calls such as relogin()
 * and isRecording() pass to one model and have no effect, or give false, when it is not of the
 * expected class.
 */
#include "CLogicMdl.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include "CConfigureMdl.h"
#include "CDevControlMdl.h"
#include "CLoginDeviceMdl.h"
#include "CMonitorMdl.h"
#include "CPlanRecordControl.h"
#include "CPlayBackMdl.h"
#include "CRecordMdl.h"
#include "CRecordSettingCache.h"
#include "KovalinLog.h"

namespace {
// The factory is a local static, so it is constructed on first use and can be set early. While it
// is empty, makeModel() builds the library's own models.
CLogicMdl::ModelFactory &modelFactory()
{
    static CLogicMdl::ModelFactory factory;
    return factory;
}

void stepLine(const char *text)
{
    qCDebug(lcKvWorkers).noquote() << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
                                   << text;
}
} // namespace

// Has to be called before the router is constructed, since the constructor makes the models; later
// changes do not affect an existing router.
void CLogicMdl::setModelFactory(ModelFactory factory)
{
    modelFactory() = std::move(factory);
}

CLogicMdl::CLogicMdl()
    : CProcessBase(this, true)
{
    m_monitorMdl = makeModel(Route_Monitor);
    m_logDevMdl = makeModel(Route_LoginDevice);
    m_cfgMdl = makeModel(Route_Configure);
    m_devCtrlMdl = makeModel(Route_DevControl);
    m_playbackMdl = makeModel(Route_Playback);
    // The record model does not go through the factory, and its threads wait for
    // startRecordModel().
    m_recordMdl = new CRecordMdl(this);

    for (CProcessBase *model : {m_monitorMdl, m_logDevMdl, m_cfgMdl, m_devCtrlMdl, m_playbackMdl})
        model->startThread(QThread::InheritPriority);
    // Started last: route() runs on this thread and reads the model pointers without a lock, so
    // they must all be set by now.
    startThread(QThread::InheritPriority);
}

CProcessBase *CLogicMdl::makeModel(ModelRoute route)
{
    if (modelFactory()) {
        // A null from the factory falls through to the switch, so a test can replace one model and
        // keep the rest.
        if (CProcessBase *model = modelFactory()(route, this))
            return model;
    }
    switch (route) {
    case Route_Monitor:
        return new CMonitorMdl(this);
    case Route_LoginDevice:
        return new CLoginDeviceMdl(this);
    case Route_Configure:
        return new CConfigureMdl(this);
    case Route_DevControl:
        return new CDevControlMdl(this);
    case Route_Playback:
        return new CPlayBackMdl(this);
    default:
        return nullptr;
    }
}

CLogicMdl::~CLogicMdl()
{
    // Does no more work when the owner has already called it; otherwise the threads are stopped
    // here, before the models are released.
    shutdown();
    // A router whose own thread still runs is never deleted (see shutdown()); the owner keeps it.
    Q_ASSERT(m_routerEnded);
    releaseModel(m_monitorMdl, "SAFE_DELETE(m_monitorMdl) before");
    releaseModel(m_logDevMdl, "SAFE_DELETE(m_logDevMdl) before");
    releaseModel(m_cfgMdl, "SAFE_DELETE(m_cfgMdl) before");
    releaseModel(m_devCtrlMdl, "SAFE_DELETE(m_devCtrlMdl) before");
    releaseModel(m_playbackMdl, "SAFE_DELETE(m_playbackMdl) before");
    // releaseModel() takes a reference to a CProcessBase pointer, which a CRecordMdl pointer
    // cannot bind to, so the record model goes through a local copy and its member is cleared by
    // hand.
    CProcessBase *record = m_recordMdl;
    m_recordMdl = nullptr;
    releaseModel(record, "SAFE_DELETE(m_recordMdl) before");
}

void CLogicMdl::releaseModel(CProcessBase *&model, const char *text)
{
    stepLine(text);
    if (!model)
        return;
    if (model->isRunning()) {
        // Still busy after two bounded waits: cut it loose and leave it alive.
        qCWarning(lcKvWorkers) << "worker model still running at shut-down; left alive:"
                               << model->metaObject()->className();
        model->detachOwner();
    } else {
        delete model;
    }
    model = nullptr;
}

bool CLogicMdl::shutdown()
{
    // A repeated call waits for nothing and gives the first call's result.
    if (m_shutDown)
        return m_routerEnded;
    m_shutDown = true;
    stepLine("StopThread() before");
    // The router is stopped before the models, so that it is not posting to them while they end.
    // The second wait runs only when the first one fails.
    m_routerEnded = StopThread(-1) || StopThread(-1);
    stepLine("StopAllThread() before");
    StopAllThread();
    // Second bounded wait for the models that did not end in time.
    for (CProcessBase *model :
         {m_monitorMdl, m_logDevMdl, m_cfgMdl, m_devCtrlMdl, m_playbackMdl, static_cast<CProcessBase *>(m_recordMdl)}) {
        if (model && model->isRunning())
            model->StopThread(-1);
    }
    return m_routerEnded;
}

void CLogicMdl::stopModel(CProcessBase *&model, const char *text)
{
    stepLine(text);
    if (model)
        model->StopThread(-1);
}

void CLogicMdl::StopAllThread()
{
    stepLine("m_recordMdl->stopRecordThread() before");
    if (m_recordMdl)
        m_recordMdl->stopRecordThread();
    stopModel(m_monitorMdl, "m_monitorMdl->StopThread() before");
    stopModel(m_logDevMdl, " m_logDevMdl->StopThread before");
    stopModel(m_cfgMdl, "m_cfgMdl->StopThread() before");
    stopModel(m_devCtrlMdl, "m_devCtrlMdl->StopThread() before");
    stopModel(m_playbackMdl, "  m_playbackMdl->StopThread() before");
    stepLine("  m_playbackMdl->StopThread() after");
}

int32_t CLogicMdl::postMessage(const LogicMessage &msg)
{
    RoutedMessage routed;
    routed.msg = msg;
    routed.source = Route_Application;
    // The target is fixed here from the code alone. When model() has nothing for it and it is not
    // the application, route() handles the message by kind.
    routed.target = routeForCode(msg.code());
    return CProcessBase::postMessage(routed);
}

void CLogicMdl::setReplyCallback(ReplyCallback callback, void *user)
{
    // Callback and user pointer change together under the mutex that route() holds during the
    // call. Once this returns, the old callback is neither running nor called again. The callback
    // must not call this method itself, because the mutex is not recursive.
    QMutexLocker lock(&m_callbackMutex);
    m_replyCallback = callback;
    m_replyUser = user;
}

CProcessBase *CLogicMdl::model(ModelRoute route) const
{
    switch (route) {
    case Route_Monitor:
        return m_monitorMdl;
    case Route_DevControl:
        return m_devCtrlMdl;
    case Route_Playback:
        return m_playbackMdl;
    case Route_Configure:
        return m_cfgMdl;
    case Route_LoginDevice:
        return m_logDevMdl;
    default:
        return nullptr;
    }
}

CMonitorMdl *CLogicMdl::monitorMdl() const
{
    // Null when a factory supplied a model of another class, which is why callers check the
    // result.
    return qobject_cast<CMonitorMdl *>(m_monitorMdl);
}

CLoginDeviceMdl *CLogicMdl::loginDeviceMdl() const
{
    return qobject_cast<CLoginDeviceMdl *>(m_logDevMdl);
}

int32_t CLogicMdl::route(const RoutedMessage &msg)
{
    if (msg.target == Route_Application) {
        QMutexLocker lock(&m_callbackMutex);
        // Runs on the router's thread, so a slow callback holds up all routing. Without a callback
        // the message is dropped.
        if (m_replyCallback)
            m_replyCallback(msg, m_replyUser);
        return 0;
    }
    if (CProcessBase *target = model(ModelRoute(msg.target))) {
        target->postMessage(msg);
        return 0;
    }
    // Route 0, 5 and anything unknown: handled here by kind.
    switch (msg.msg.kind()) {
    case LogicKind_Reply: {
        RoutedMessage request;
        // The request only has to leave the pending ones; its contents are not used here.
        takePending(msg.msg.requestId(), request);
        break;
    }
    case LogicKind_OneWay:
        handleNotify(msg);
        break;
    default:
        break; // a request for the router itself is consumed without a reply
    }
    return 0;
}

int32_t CLogicMdl::handleNotify(const RoutedMessage &msg)
{
    if (msg.msg.code() != LOT_Request_DeviceRemoved)
        return 0;
    // One removal becomes two messages that differ in code and target. For device 7, the monitor
    // model gets MonitorDeviceRemoved with id 7, then the device-control model gets
    // DevControlDeviceRemoved with the same id. They are posted straight to the models, without
    // another pass through route().
    RoutedMessage fanOut;
    fanOut.msg.setCode(LOT_Request_MonitorDeviceRemoved);
    fanOut.msg.setKind(LogicKind_OneWay);
    fanOut.msg.w[LogicMessage::W_DeviceId] = msg.msg.deviceId();
    fanOut.source = Route_Router;
    fanOut.target = Route_Monitor;
    if (m_monitorMdl)
        m_monitorMdl->postMessage(fanOut);
    fanOut.msg.setCode(LOT_Request_DevControlDeviceRemoved);
    fanOut.target = Route_DevControl;
    if (m_devCtrlMdl)
        m_devCtrlMdl->postMessage(fanOut);
    return 0;
}

void CLogicMdl::startRelogin()
{
    if (CLoginDeviceMdl *login = loginDeviceMdl())
        login->StartCheckAllDevLinkStatus();
}

void CLogicMdl::startRecordModel()
{
    // Set before the threads start, so the record control is in place when they run.
    CRecordSettingCache::instance().setRecordControl(CPlanRecordControl::instance());
    if (m_recordMdl)
        m_recordMdl->startThreads();
}

void CLogicMdl::enqueueReachable(int32_t deviceId)
{
    if (CLoginDeviceMdl *login = loginDeviceMdl())
        login->enqueueReachable(deviceId);
}

void CLogicMdl::enqueueUnreachable(int32_t deviceId)
{
    if (CLoginDeviceMdl *login = loginDeviceMdl())
        login->enqueueUnreachable(deviceId);
}

void CLogicMdl::relogin(int32_t deviceId)
{
    if (CLoginDeviceMdl *login = loginDeviceMdl())
        login->relogin(deviceId);
}

void CLogicMdl::enableAutoModifyIP(bool enable)
{
    if (CLoginDeviceMdl *login = loginDeviceMdl())
        login->enableAutoModifyIP(enable);
}

bool CLogicMdl::isRecording(int32_t deviceId, int32_t channel) const
{
    if (CMonitorMdl *monitor = monitorMdl())
        return monitor->isRecording(deviceId, channel);
    // Without a CMonitorMdl nothing counts as recording.
    return false;
}
