#pragma once
// The live-view model: live video, local recording, snapshots, sound and colour (route 1).
// Its requests arrive on its own thread through the CProcessBase loop. It keeps one real-time
// session per device channel under the key "device:channel".

#include <QString>

#include <map>
#include <memory>
#include <mutex>

#include "CProcessBase.h"

class CRealSession;

class CMonitorMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CMonitorMdl(CProcessBase *owner);
    ~CMonitorMdl() override;

    // True while a local recording of the device channel runs.
    bool isRecording(int32_t deviceId, int32_t channel) const;

    // How long a snapshot of a channel that is not open waits for its first picture.
    static void setSnapshotWaitMs(int ms);

    static QString sessionKey(uint32_t deviceId, int32_t channel);
    // The number of sessions in the table and whether the channel's session has a stream
    // (diagnostics and tests).
    int sessionCount() const;
    bool sessionOpen(uint32_t deviceId, int32_t channel) const;

protected:
    int32_t handleRequest(const RoutedMessage &msg) override;
    int32_t handleNotify(const RoutedMessage &msg) override;
    int32_t handleReply(const RoutedMessage &reply, const RoutedMessage &request) override;

private:
    void HandleOpenVideo(const RoutedMessage &msg);
    int32_t HandleCloseVideoByWndNo(const RoutedMessage &msg);
    int32_t HandleCloseVideoByCamera(const RoutedMessage &msg);
    int32_t HandleCloseVideoByDevID(const RoutedMessage &msg);
    void HandleDeviceRemoved(const RoutedMessage &msg);
    int32_t HandleCapture(const RoutedMessage &msg);
    void HandleLoginReply(const RoutedMessage &reply, const RoutedMessage &stored);
    void HandleSound(const RoutedMessage &msg, bool on);

    void startLoginDetour(const RoutedMessage &msg);
    // Notification 3 for an open request: result 0 opened, -1 failed.
    void postVideoState(const RoutedMessage &request, int32_t result);
    void reply(const RoutedMessage &request, int32_t result);
    // Closes and removes every session of the device that has a stream; returns them.
    std::vector<std::unique_ptr<CRealSession>> takeOpenSessions(uint32_t deviceId);

    std::map<QString, std::unique_ptr<CRealSession>> m_sessions;
    mutable std::mutex m_sessionMutex;
};
