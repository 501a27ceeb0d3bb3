/*
 * Carries out talk, reboot and clock requests on the device's session, which is looked up or made
 * under the session mutex. A request handler that returns 0 has already sent its reply through
 * reply(); with another value it has sent none and leaves that to the base loop. Talk changes
 * reach the client as events, while reboot and clock outcomes go to the application as one-way
 * messages.
 */
#include "CDevControlMdl.h"

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDevCtrlSession.h"
#include "DevControlMessages.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {

uint32_t deviceOf(const RoutedMessage &m)
{
    return uint32_t(DevControlRequest::from(m.msg).deviceId);
}

bool deviceKnown(uint32_t deviceId)
{
    CDataCenter *data = CDataCenter::instance();
    return data && data->getDeviceById(deviceId);
}

} // namespace

CDevControlMdl::CDevControlMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

CDevControlMdl::~CDevControlMdl()
{
    // Each session stops its talk as it is destroyed.
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_sessions.clear();
}

QString CDevControlMdl::sessionKey(uint32_t deviceId)
{
    return QString::number(deviceId);
}

// The lock covers only the lookup. The returned pointer stays usable after it, because sessions
// are erased only in the destructor and adding others to the map does not move the object.
CDevCtrlSession *CDevControlMdl::session(uint32_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    const QString key = sessionKey(deviceId);
    auto it = m_sessions.find(key);
    if (it == m_sessions.end())
        it = m_sessions.emplace(key, std::make_unique<CDevCtrlSession>(key, deviceId)).first;
    return it->second.get();
}

int CDevControlMdl::sessionCount() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return int(m_sessions.size());
}

int32_t CDevControlMdl::talkHandle(uint32_t deviceId) const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    const auto it = m_sessions.find(sessionKey(deviceId));
    // Unlike session(), this lookup makes no session; a device without one reads as 0.
    return it == m_sessions.end() ? 0 : it->second->talkHandle();
}

// ---- dispatch -----------------------------------------------------------------------------

int32_t CDevControlMdl::handleRequest(const RoutedMessage &msg)
{
    switch (msg.msg.code()) {
    case LOT_Request_StartTalk:
        return HandleStartTalk(msg);
    case LOT_Request_StopTalk:
        return HandleStopTalk(msg);
    case LOT_Request_Reboot:
        return HandleReboot(msg);
    case LOT_Request_SyncTime:
        return HandleSyncTime(msg);
    default:
        return -1;
    }
}

int32_t CDevControlMdl::handleNotify(const RoutedMessage &msg)
{
    switch (msg.msg.code()) {
    case LOT_Request_StopTalk:
        return HandleStopTalk(msg);
    // A removed device has its talk stopped without the TalkStopped event that an ordinary stop
    // raises.
    case LOT_Request_DevControlDeviceRemoved:
        return HandleStopTalkQuietly(msg);
    default:
        return 0;
    }
}

int32_t CDevControlMdl::handleReply(const RoutedMessage &, const RoutedMessage &)
{
    return 0;
}

void CDevControlMdl::reply(const RoutedMessage &request, int32_t result)
{
    // HandleStopTalk() is reached from handleNotify() too, so a one-way stop ends here without an
    // answer.
    if (request.msg.kind() != LogicKind_Request)
        return;
    RoutedMessage answer;
    makeReply(request, answer, result);
    sendMessage(answer);
}

void CDevControlMdl::notifyOutcome(const RoutedMessage &request, int32_t code, bool done)
{
    RoutedMessage note;
    note.msg.setCode(code);
    note.msg.setKind(LogicKind_OneWay);
    note.msg.setResult(done ? 1 : 0);
    DevControlOutcome{int32_t(deviceOf(request))}.packInto(note.msg);
    note.source = Route_DevControl;
    // The application route makes the router hand the message to the reply callback.
    note.target = Route_Application;
    sendMessage(note);
}

// ---- talk ---------------------------------------------------------------------------------

int32_t CDevControlMdl::HandleStartTalk(const RoutedMessage &msg)
{
    const uint32_t deviceId = deviceOf(msg);
    if (!deviceKnown(deviceId))
        return -1; // no session is made for a device that does not exist
    CDevCtrlSession *s = session(deviceId);
    // Set before StartTalk(), so the session has the requested type when the talk begins.
    s->setAudioType(DevControlRequest::from(msg.msg).audioType);
    // -3 tells a talk that did not start from the -1 of an unknown device; neither raises the
    // started event.
    if (!s->StartTalk())
        return -3;
    CClientCenter::instance()->notifyClient(ClientEvent_Device, DeviceEvent_TalkStarted, int32_t(deviceId), 0, 0, 0, 0,
                                            0);
    reply(msg, 0);
    return 0;
}

int32_t CDevControlMdl::HandleStopTalk(const RoutedMessage &msg)
{
    const uint32_t deviceId = deviceOf(msg);
    // Only a stop that succeeds raises the event, and its 1 leaves the reply open. Otherwise the
    // handler replies with 0 itself and returns 0.
    if (session(deviceId)->StopTalk()) {
        CClientCenter::instance()->notifyClient(ClientEvent_Device, DeviceEvent_TalkStopped, int32_t(deviceId), 0, 0, 0,
                                                0, 0);
        return 1;
    }
    reply(msg, 0);
    return 0;
}

int32_t CDevControlMdl::HandleStopTalkQuietly(const RoutedMessage &msg)
{
    return session(deviceOf(msg))->StopTalk() ? 1 : 0;
}

// ---- reboot and clock ---------------------------------------------------------------------

int32_t CDevControlMdl::HandleReboot(const RoutedMessage &msg)
{
    const bool done = session(deviceOf(msg))->RebootDevice();
    // Sent for a failure as well, with result 0, so the application learns the outcome either way.
    // The request's own reply is separate: sent here on failure, left to the returned 1 on
    // success.
    notifyOutcome(msg, LOT_Notify_Reboot, done);
    if (!done)
        reply(msg, 0);
    return done ? 1 : 0;
}

int32_t CDevControlMdl::HandleSyncTime(const RoutedMessage &msg)
{
    // Follows the same pattern as HandleReboot(): the outcome is notified first, then a failure is
    // answered here.
    const bool done = session(deviceOf(msg))->SycDeviceTime();
    notifyOutcome(msg, LOT_Notify_SyncTime, done);
    if (!done)
        reply(msg, 0);
    return done ? 1 : 0;
}
