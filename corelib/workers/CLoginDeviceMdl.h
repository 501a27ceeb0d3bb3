#pragma once
// The device log-in model (route 7): logs devices in and keeps them online. A relogin thread
// works through two queues of device ids (answering devices first) and retries failed log-ins;
// a one-pass sweep after each loader pass probes every device and sorts it into the queues;
// an alarm thread turns the devices' alarm reports into notifications; a lost link logs the
// device out and queues it again. It also answers the address services of the local-network
// pages (209, 210) and, when switched on, moves an unreachable device to a free address.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "CAddressProbeQueue.h"
#include "CLoginBackoff.h"
#include "CLoginQueues.h"
#include "CPingProbe.h"
#include "CProcessBase.h"
#include "HostInterface.h"
#include "IDeviceLoginService.h"
#include "zabrel_records.h"

class CDeviceRuntimeState;
class CLanSearchCache;
class ILoginDeviceStore;
class ISocketInterFace;
struct IpChangeRequest;

class CLoginDeviceMdl : public CProcessBase, public IDeviceLoginService
{
    Q_OBJECT
public:
    // Seams of the model; every member left empty takes the library's own.
    struct Environment
    {
        ILoginDeviceStore *store = nullptr;
        IReachabilityProbe *probe = nullptr;
        std::function<ISocketInterFace *(int32_t vendor)> connection;
        std::function<bool(HostInterface *)> hostInterface;
        int pauseMs = 100;   // relogin pause after a failed attempt
        int sweepGapMs = 10; // gap between two devices of the sweep
        // The clock whose steady reading times the pauses of devices that keep failing; null:
        // the system clock. It outlives the model.
        const Clock *clock = nullptr;
    };

    // The store the library's models use (the data facade's); a test seam, process-wide.
    static void setDefaultStore(ILoginDeviceStore *store);
    static ILoginDeviceStore *defaultStore();

    explicit CLoginDeviceMdl(CProcessBase *owner);
    CLoginDeviceMdl(CProcessBase *owner, const Environment &environment);
    ~CLoginDeviceMdl() override;

    void StartCheckAllDevLinkStatus();
    void enqueueReachable(int32_t deviceId);
    void enqueueUnreachable(int32_t deviceId);
    void relogin(uint32_t deviceId) override;
    void enableAutoModifyIP(bool enable);
    bool autoModifyIP() const { return m_autoModifyIP.load(); }

    // One log-in attempt: 100 logged in now, 1 (100 in the record-plan program) already online,
    // 0 no connection for the protocol, -1 no store, -2 no such device, else the connection's
    // failure code. `changed`: the channel counts changed.
    int32_t LoginDevice(uint32_t deviceId, bool *changed);
    // -1 nothing to log out with, 0 already idle, 1 logged out.
    int32_t LogoutDevice(uint32_t deviceId, int32_t loginId);

    void onDeviceDisconnect(int32_t loginId);
    void onDeviceAlarm(int32_t loginId, int32_t kind, const uint8_t *data, int32_t length);

    // Stores a search result and moves the device it belongs to (raises (1, 1) through the
    // edit, with no lock of the cache held). Returns the moved device's id (0: no stored device
    // has the key) and, in `edited`, the edit's result.
    uint32_t storeLanDeviceInfo(const QByteArray &key, const Zabrel_LanDeviceInfo &record, int *edited = nullptr);

    const CLoginQueues &queues() const { return m_queues; }
    const CLoginBackoff &backoff() const { return m_backoff; }
    // True from the start of a sweep pass until it has queued its last device.
    bool sweeping() const { return m_sweeping.load(); }

    // IDeviceLoginService
    bool probeAddress(const QByteArray &address, int timeoutMs) override;
    void queueDevice(uint32_t deviceId, bool answering) override;
    void probeAndQueue(uint32_t deviceId, const QByteArray &address, int timeoutMs,
                       std::function<void(bool answered)> probed) override;
    void logoutForRemoval(uint32_t deviceId, std::function<void(int result)> done) override;
    void startSweep() override;
    void dropDeviceState(uint32_t deviceId) override;
    bool findLanDeviceByAddress(const QByteArray &address, LanDeviceFacts *out) override;
    bool lanDeviceByKey(const QString &key, LanDeviceFacts *out) override;

    // The record of a device alarm as the alarm thread queues it.
    struct DeviceAlarmRecord
    {
        uint32_t deviceId = 0;
        int32_t loginId = 0;
        uint8_t reserved[64] = {};
        int32_t kind = 0;
        uint8_t data[256] = {};
        uint32_t length = 0; // of the data kept, at most 256
    };

protected:
    int32_t handleRequest(const RoutedMessage &msg) override;
    int32_t handleNotify(const RoutedMessage &msg) override;

private:
    void registerCallbacks(bool on);
    ISocketInterFace *connectionFor(int32_t vendor) const;
    ProbeResult probe(const QByteArray &address, int timeoutMs, uint32_t port) const;
    bool hostInterface(HostInterface *out) const;

    void reloginLoop();
    void reloginOne(uint32_t deviceId, uint64_t logoutsSeen);
    // One log-in attempt that began when m_logouts was `logoutsSeen`.
    int32_t loginAttempt(uint32_t deviceId, bool *changed, uint64_t logoutsSeen);
    // Under the link lock: the device was logged out after that point.
    bool loggedOutSince(uint32_t deviceId, uint64_t logoutsSeen) const;
    bool tryAutomaticAddressChange(const Zabrel_DeviceInfo &device, const QByteArray &key,
                                   const Zabrel_LanDeviceInfo &cached);
    void sweepPass();
    void alarmLoop();
    void sendAlarm(const DeviceAlarmRecord &record);

    void findFreeAddress(uint32_t deviceId, Zabrel_LanDeviceInfo *record);
    void changeDeviceAddress(uint32_t deviceId, IpChangeRequest *request);

    void notify(int32_t code, uint32_t deviceId, int32_t loginHandle);
    void raiseEvent(int32_t code, uint32_t deviceId, int32_t value3);
    // Waits up to ms or until stop; `wakeOnWork` also ends the wait when a device is queued.
    void pause(int ms, bool wakeOnWork);

    static void disconnectThunk(int32_t reserved, int32_t loginId, void *user);
    static void alarmThunk(int32_t loginId, int32_t kind, const uint8_t *data, int32_t length, void *user);

    Environment m_env;
    CDeviceRuntimeState *m_state;
    CLanSearchCache *m_cache;
    CLoginQueues m_queues;
    CLoginBackoff m_backoff;
    std::atomic<bool> m_autoModifyIP{false};

    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stopRelogin{false};
    std::atomic<bool> m_stopAlarm{false};
    std::atomic<bool> m_stopSweep{true};
    std::atomic<bool> m_sweeping{false};
    std::thread m_reloginThread;
    CAddressProbeQueue m_addProbes; // probes of devices just added, off the adder's thread
    std::thread m_alarmThread;
    std::thread m_sweepThread;
    std::mutex m_sweepMutex; // starting and stopping the sweep thread

    std::mutex m_linkMutex;                     // storing a new handle against the report of a lost link
    std::set<int32_t> m_lostHandles;            // lost links of handles no device held (yet)
    std::atomic<uint64_t> m_logouts{0};         // log-outs asked for so far
    std::map<uint32_t, uint64_t> m_loggedOutAt; // device -> m_logouts at its last log-out
    std::mutex m_attemptMutex;                  // the devices whose log-in runs now (message or relogin thread)
    std::set<uint32_t> m_attempts;

    std::mutex m_alarmMutex;
    std::condition_variable m_alarmWake;
    std::deque<DeviceAlarmRecord> m_alarms;
};
