#pragma once
// The device-control model: talk, reboot and clock (route 2).
// Its requests arrive on its own thread through the CProcessBase loop. It keeps one
// device-control session per device, keyed by the device id in decimal, for as long as it
// lives; every request gets one reply.

#include <QString>

#include <map>
#include <memory>
#include <mutex>

#include "CProcessBase.h"

class CDevCtrlSession;

class CDevControlMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CDevControlMdl(CProcessBase *owner);
    ~CDevControlMdl() override;

    static QString sessionKey(uint32_t deviceId);
    // The device's session, made on first use.
    CDevCtrlSession *session(uint32_t deviceId);
    // Diagnostics and tests.
    int sessionCount() const;
    int32_t talkHandle(uint32_t deviceId) const;

protected:
    int32_t handleRequest(const RoutedMessage &msg) override;
    int32_t handleNotify(const RoutedMessage &msg) override;
    int32_t handleReply(const RoutedMessage &reply, const RoutedMessage &request) override;

private:
    int32_t HandleStartTalk(const RoutedMessage &msg);
    int32_t HandleStopTalk(const RoutedMessage &msg);
    int32_t HandleStopTalkQuietly(const RoutedMessage &msg);
    int32_t HandleReboot(const RoutedMessage &msg);
    int32_t HandleSyncTime(const RoutedMessage &msg);

    // The one-way notification of a reboot or clock setting, with the outcome as result.
    void notifyOutcome(const RoutedMessage &request, int32_t code, bool done);
    // A reply the model sends itself; only requests (kind 0) get one.
    void reply(const RoutedMessage &request, int32_t result);

    std::map<QString, std::unique_ptr<CDevCtrlSession>> m_sessions;
    mutable std::mutex m_sessionMutex;
};
