#include "CLoginDeviceMdl.h"

#include <QDateTime>
#include <QDebug>
#include <algorithm>
#include <chrono>
#include <shared_mutex>

#include <cstring>
#include <pthread.h>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDataCenterLoginStore.h"
#include "CDeviceRuntimeState.h"
#include "CLanSearchCache.h"
#include "CWriteLogThread.h"
#include "DeviceLinkStatus.h"
#include "ILoginDeviceStore.h"
#include "ISocketInterFace.h"
#include "IdleWait.h"
#include "IpChangeRequest.h"
#include "LoginMessages.h"
#include "TextCodec.h"
#include "ZabrelClientError.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"
#include "zabrel_vendor.h"

namespace {

constexpr int32_t kResultLoggedIn = 100;
constexpr int32_t kResultStale = -1000;     // the device was edited while its log-in ran
constexpr int32_t kResultLoggedOut = -1001; // the device was logged out while its log-in ran
constexpr int kSweepProbeMs = 200;
constexpr int kAddressProbeMs = 1000;
// The probe before a log-in of a device that did not answer its last one.
constexpr int kUnansweredProbeMs = 200;
// A log-in that reached nothing: the connection was refused or timed out (translated codes).
constexpr int32_t kConnectFailed = -10;
constexpr std::size_t kLostHandlesKept = 64;
const int32_t kCallbackVendors[] = {Vendor_Tern, Vendor_Dahua, Vendor_Onvif};

std::atomic<ILoginDeviceStore *> g_defaultStore{nullptr};

// The model the connections' callbacks reach; cleared before the model goes away.
std::shared_mutex g_callbackLock;
CLoginDeviceMdl *g_callbackModel = nullptr;

// Steps of the model's threads go to the run's log (never through qDebug from a thread of ours).
void stepLine(const char *text)
{
    CWriteLogThread::note(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz "))
                          + QString::fromUtf8(text));
}

template <std::size_t N> QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N)));
}

LanDeviceFacts factsOf(const Zabrel_LanDeviceInfo &r)
{
    LanDeviceFacts f;
    f.address = fieldText(r.IP);
    f.tcpPort = r.TcpPort;
    f.mac = fieldText(r.MAC);
    f.serial = fieldText(r.SerialNo);
    return f;
}

bool parseDotted(const QByteArray &text, int out[4])
{
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        out[i] = parts[i].toInt(&ok);
        if (!ok || out[i] < 0 || out[i] > 255)
            return false;
    }
    return true;
}

QByteArray dotted(int a, int b, int c, int d)
{
    return QByteArray::number(a) + '.' + QByteArray::number(b) + '.' + QByteArray::number(c) + '.'
           + QByteArray::number(d);
}

} // namespace

void CLoginDeviceMdl::setDefaultStore(ILoginDeviceStore *store)
{
    g_defaultStore = store;
}

ILoginDeviceStore *CLoginDeviceMdl::defaultStore()
{
    ILoginDeviceStore *store = g_defaultStore.load();
    return store ? store : CDataCenterLoginStore::instance();
}

CLoginDeviceMdl::CLoginDeviceMdl(CProcessBase *owner)
    : CLoginDeviceMdl(owner, Environment())
{
}

CLoginDeviceMdl::CLoginDeviceMdl(CProcessBase *owner, const Environment &environment)
    : CProcessBase(owner, false)
    , m_env(environment)
    , m_state(CDeviceRuntimeState::instance())
    , m_cache(CLanSearchCache::instance())
    , m_backoff(m_env.clock)
{
    if (!m_env.store)
        m_env.store = defaultStore();
    // The run-time state and the search cache start empty at every start of the library.
    m_state->clear();
    m_cache->clear();
    registerCallbacks(true);
    if (m_env.store == CDataCenterLoginStore::instance())
        CDataCenter::instance()->setDeviceLoginService(this);
    // Named so that a look at the process's threads (top -H, /proc, bench_login) tells them apart.
    m_reloginThread = std::thread([this] {
        pthread_setname_np(pthread_self(), "kv-relogin");
        reloginLoop();
    });
    m_alarmThread = std::thread([this] {
        pthread_setname_np(pthread_self(), "kv-alarm");
        alarmLoop();
    });
}

CLoginDeviceMdl::~CLoginDeviceMdl()
{
    if (isRunning())
        StopThread(-1); // the router stops it first; a model made on its own stops here
    if (m_env.store == CDataCenterLoginStore::instance() && CDataCenter::instance()->deviceLoginService() == this)
        CDataCenter::instance()->setDeviceLoginService(nullptr);
    m_addProbes.stop(); // its jobs queue devices: stopped before the queues' threads
    stepLine("RegisterAllCallback before");
    registerCallbacks(false);
    stepLine("StopReloginThread() before");
    {
        // Set under the waiters' mutex, so that a waiter between its check and its wait cannot
        // miss the wake.
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_stopRelogin = true;
        m_stopSweep = true;
    }
    m_wake.notify_all();
    if (m_reloginThread.joinable())
        m_reloginThread.join();
    stepLine("StopAlarmThread() before");
    {
        std::lock_guard<std::mutex> lock(m_alarmMutex);
        m_stopAlarm = true;
    }
    m_alarmWake.notify_all();
    if (m_alarmThread.joinable())
        m_alarmThread.join();
    stepLine("StopCheckAllDevLinkStatus() before");
    {
        std::lock_guard<std::mutex> lock(m_sweepMutex);
        if (m_sweepThread.joinable())
            m_sweepThread.join();
    }
}

void CLoginDeviceMdl::registerCallbacks(bool on)
{
    {
        std::unique_lock<std::shared_mutex> lock(g_callbackLock);
        if (on)
            g_callbackModel = this;
        else if (g_callbackModel == this)
            g_callbackModel = nullptr;
    }
    for (int32_t vendor : kCallbackVendors) {
        ISocketInterFace *c = connectionFor(vendor);
        if (!c)
            continue;
        c->SetCallBack(CallbackDisconnect, on ? reinterpret_cast<void *>(&disconnectThunk) : nullptr,
                       on ? this : nullptr);
        c->SetCallBack(CallbackMessage, on ? reinterpret_cast<void *>(&alarmThunk) : nullptr, on ? this : nullptr);
    }
}

void CLoginDeviceMdl::disconnectThunk(int32_t, int32_t loginId, void *user)
{
    std::shared_lock<std::shared_mutex> lock(g_callbackLock);
    if (g_callbackModel && g_callbackModel == user)
        g_callbackModel->onDeviceDisconnect(loginId);
}

void CLoginDeviceMdl::alarmThunk(int32_t loginId, int32_t kind, const uint8_t *data, int32_t length, void *user)
{
    std::shared_lock<std::shared_mutex> lock(g_callbackLock);
    if (g_callbackModel && g_callbackModel == user)
        g_callbackModel->onDeviceAlarm(loginId, kind, data, length);
}

ISocketInterFace *CLoginDeviceMdl::connectionFor(int32_t vendor) const
{
    if (m_env.connection)
        return m_env.connection(vendor);
    return ISocketInterFace::getConnection(0, vendor);
}

ProbeResult CLoginDeviceMdl::probe(const QByteArray &address, int timeoutMs, uint32_t port) const
{
    IReachabilityProbe *p = m_env.probe ? m_env.probe : reachabilityProbe();
    return p->probe(address, timeoutMs, uint16_t(port ? port : 34567));
}

bool CLoginDeviceMdl::hostInterface(HostInterface *out) const
{
    return m_env.hostInterface ? m_env.hostInterface(out) : firstHostInterface(out);
}

void CLoginDeviceMdl::pause(int ms, bool wakeOnWork)
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    // An enqueue takes m_wakeMutex after it has queued the id, so the queue check here cannot
    // miss one that came after the caller found both queues empty.
    // Work is a queued device that is not waiting out its pause after failures.
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        return m_stopRelogin.load() || (wakeOnWork && m_backoff.untilFirstReady(m_queues.ids()) == 0);
    });
}

void CLoginDeviceMdl::enqueueReachable(int32_t deviceId)
{
    m_queues.enqueueAnswering(uint32_t(deviceId));
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex); // a waiter between check and wait sees the id
    }
    m_wake.notify_all();
}

void CLoginDeviceMdl::enqueueUnreachable(int32_t deviceId)
{
    m_queues.enqueueNotAnswering(uint32_t(deviceId));
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex); // a waiter between check and wait sees the id
    }
    m_wake.notify_all();
}

void CLoginDeviceMdl::relogin(uint32_t deviceId)
{
    m_backoff.forget(deviceId); // asked for anew: tried at once
    LogoutDevice(deviceId, 0);
    enqueueReachable(int32_t(deviceId));
}

void CLoginDeviceMdl::enableAutoModifyIP(bool enable)
{
    m_autoModifyIP = enable;
}

void CLoginDeviceMdl::StartCheckAllDevLinkStatus()
{
    std::lock_guard<std::mutex> lock(m_sweepMutex);
    m_stopSweep = true; // a running pass ends before the new one starts
    if (m_sweepThread.joinable())
        m_sweepThread.join();
    m_stopSweep = false;
    m_sweeping = true;
    m_sweepThread = std::thread([this] {
        pthread_setname_np(pthread_self(), "kv-sweep");
        sweepPass();
        m_sweeping = false;
    });
}

void CLoginDeviceMdl::sweepPass()
{
    ILoginDeviceStore *store = m_env.store;
    if (!store)
        return;
    // The probes start one gap apart by the clock, so the time a probe takes and a late wake
    // are not added to every gap (on a machine busy with the devices already online they made
    // a pass of 5,000 devices last longer than five passes of 1,000); a probe that takes longer
    // than the gap starts the next one at once, never a burst of them.
    const auto gap = std::chrono::milliseconds(m_env.sweepGapMs);
    auto due = std::chrono::steady_clock::now();
    for (uint32_t id : store->deviceIds()) {
        if (m_stopSweep || m_stopRelogin)
            break;
        Zabrel_DeviceInfo device;
        if (!store->device(id, &device))
            continue;
        if (device.Address[0] == '\0') {
            if (device.CloudID[0] != '\0')
                enqueueReachable(int32_t(id));
        } else if (probe(fieldText(device.Address), kSweepProbeMs, device.Port) == ProbeResult::Answered) {
            enqueueReachable(int32_t(id));
        } else {
            enqueueUnreachable(int32_t(id));
        }
        due = std::max(due + gap, std::chrono::steady_clock::now());
        std::unique_lock<std::mutex> wait(m_wakeMutex);
        m_wake.wait_until(wait, due, [this] { return m_stopSweep.load() || m_stopRelogin.load(); });
    }
}

int32_t CLoginDeviceMdl::LoginDevice(uint32_t deviceId, bool *changed)
{
    return loginAttempt(deviceId, changed, m_logouts.load());
}

bool CLoginDeviceMdl::loggedOutSince(uint32_t deviceId, uint64_t logoutsSeen) const
{
    const auto it = m_loggedOutAt.find(deviceId);
    return it != m_loggedOutAt.end() && it->second > logoutsSeen;
}

int32_t CLoginDeviceMdl::loginAttempt(uint32_t deviceId, bool *changed, uint64_t logoutsSeen)
{
    if (changed)
        *changed = false;
    ILoginDeviceStore *store = m_env.store;
    if (!store)
        return -1;
    Zabrel_DeviceInfo record;
    if (!store->device(deviceId, &record))
        return -2;
    store->addUse(deviceId);
    ISocketInterFace *connection = connectionFor(int32_t(record.Vendor));
    if (!connection)
        return 0;
    if (m_state->deviceStatus(deviceId) == Online)
        return store->clientType() == 1 ? kResultLoggedIn : 1;
    {
        // One log-in of a device at a time: a second request leaves it to the one that runs,
        // which queues the device again if it fails.
        std::lock_guard<std::mutex> lock(m_attemptMutex);
        if (!m_attempts.insert(deviceId).second)
            return 1;
    }
    struct AttemptEnd
    {
        CLoginDeviceMdl *model;
        uint32_t id;
        ~AttemptEnd()
        {
            std::lock_guard<std::mutex> lock(model->m_attemptMutex);
            model->m_attempts.erase(id);
        }
    } attemptEnd{this, deviceId};

    Zabrel_DeviceInfo copy = record;
    m_state->setDeviceStatus(deviceId, Connecting);
    stepLine("pSocket->ConnectDevice() before");
    const int32_t handle = connection->ConnectDevice(record, &copy);
    stepLine("pSocket->ConnectDevice() after");

    {
        // Logged out while this attempt ran (or after it was taken from its queue): the link,
        // if one came, is dropped and the device stays out.
        std::unique_lock<std::mutex> link(m_linkMutex);
        if (loggedOutSince(deviceId, logoutsSeen)) {
            link.unlock();
            if (handle >= 1)
                connection->DisconnectDevice(handle);
            m_state->setDeviceStatus(deviceId, Idle);
            return kResultLoggedOut;
        }
    }

    int32_t result;
    int32_t status;
    if (handle < 1) {
        status = copy.LoginStatus;
        store->setLoginStatus(deviceId, status);
        result = status;
    } else {
        if (store->autoSyncTime())
            connection->SycDeviceTime(handle);
        connection->SetAlarmListen(handle, true);
        bool countsChanged = false;
        // The handle is stored and the status set under the link lock, so a loss of this link
        // (reported before or after the handle reached the record) is never overwritten.
        std::unique_lock<std::mutex> link(m_linkMutex);
        if (loggedOutSince(deviceId, logoutsSeen)) { // logged out just now
            link.unlock();
            connection->DisconnectDevice(handle);
            m_state->setDeviceStatus(deviceId, Idle);
            return kResultLoggedOut;
        }
        if (!store->mergeLoginResult(deviceId, record, copy, handle, &countsChanged)) {
            link.unlock();
            // Edited, moved or removed while the log-in ran: this link is to the old device.
            connection->DisconnectDevice(handle);
            Zabrel_DeviceInfo now;
            if (!store->device(deviceId, &now))
                return -2;
            m_state->setDeviceStatus(deviceId, Idle);
            return kResultStale;
        }
        if (changed)
            *changed = countsChanged;
        const bool lostAlready = m_lostHandles.erase(handle) > 0;
        m_state->setDeviceStatus(deviceId, lostAlready ? Disconnected : Online);
        link.unlock();
        if (lostAlready)
            notify(LOT_Notify_DeviceLink, deviceId, handle); // brought back through a fresh log-in
        status = copy.LoginStatus;
        result = kResultLoggedIn;
    }
    raiseEvent(DeviceEvent_LoginResult, deviceId, status);
    return result;
}

int32_t CLoginDeviceMdl::LogoutDevice(uint32_t deviceId, int32_t loginId)
{
    ILoginDeviceStore *store = m_env.store;
    Zabrel_DeviceInfo record;
    if (!store || !store->device(deviceId, &record))
        return -1;
    ISocketInterFace *connection = connectionFor(int32_t(record.Vendor));
    if (!connection)
        return -1;
    if (loginId == 0) {
        // A log-out asked for ends queued log-ins and any that runs now: the log-in checks the
        // device's log-out mark after connecting. The record is read again after the mark, so
        // a log-in that got in before it is seen here with its handle.
        m_queues.remove(deviceId);
        std::lock_guard<std::mutex> link(m_linkMutex);
        m_loggedOutAt[deviceId] = ++m_logouts;
        Zabrel_DeviceInfo now;
        if (store->device(deviceId, &now))
            record.LoginID = now.LoginID;
    }
    if (m_state->deviceStatus(deviceId) == Idle)
        return 0;
    if (loginId != 0) {
        // The link of this handle is gone. When the device is already logged in again with
        // another handle, only the old one is released.
        connection->DisconnectDevice(loginId);
        if (record.LoginID >= 1 && record.LoginID != loginId)
            return 1;
        store->setLoginId(deviceId, 0);
        m_state->setDeviceStatus(deviceId, Disconnected);
        m_state->setAllChannelStates(deviceId, 0, 0);
        enqueueReachable(int32_t(deviceId));
    } else {
        // A device that is not logged in has nothing to log out.
        if (record.LoginID >= 1 && !connection->DisconnectDevice(record.LoginID))
            return -1;
        store->setLoginId(deviceId, 0);
        m_state->setDeviceStatus(deviceId, Idle);
        notify(LOT_Notify_DeviceLink, deviceId, 0);
    }
    notify(LOT_Notify_ConfigFollowUp, deviceId, 0);
    return 1;
}

void CLoginDeviceMdl::reloginLoop()
{
    while (!m_stopRelogin) {
        uint32_t id = 0;
        // Read before the take: a log-out that removes the device from its queue after this
        // point is seen by the attempt.
        const uint64_t logoutsSeen = m_logouts.load();
        if (!m_queues.take(&id, [this](uint32_t d) { return m_backoff.ready(d); })) {
            // Both queues empty, or every queued device waits out its pause: until a device may
            // be tried or one is queued.
            const int64_t first = m_backoff.untilFirstReady(m_queues.ids());
            pause(first < 0 ? kIdleWaitBoundMs : int(std::clamp<int64_t>(first, 1, kIdleWaitBoundMs)), true);
            continue;
        }
        reloginOne(id, logoutsSeen);
    }
}

void CLoginDeviceMdl::reloginOne(uint32_t id, uint64_t logoutsSeen)
{
    ILoginDeviceStore *store = m_env.store;
    Zabrel_DeviceInfo device;
    if (!store || !store->device(id, &device))
        return; // removed meanwhile
    if (store->clientType() == 1) {
        if (!store->inRecordPlan(id)) {
            CWriteLogThread::note(QString::fromUtf8(fieldText(device.Address)) + QStringLiteral(" No in Record Plan"));
            return;
        }
        CWriteLogThread::note(QString::fromUtf8(fieldText(device.Address)) + QStringLiteral(" in Record Plan"));
    }
    const QByteArray key = fieldText(device.CloudID) + '_' + fieldText(device.MAC);
    Zabrel_LanDeviceInfo cached{};
    const bool known = m_cache->get(key, &cached) == 1;

    const bool maker = vendorIsTern(device.Vendor);
    if (m_autoModifyIP && maker && device.Address[0] != '\0') {
        const QByteArray address = fieldText(device.Address);
        const bool conflict = m_cache->countByAddress(address) > 1;
        // Only a probe that ran and got no answer says the device is gone from its address.
        if (conflict || (known && probe(address, kAddressProbeMs, device.Port) == ProbeResult::NoAnswer)) {
            if (!connectionFor(int32_t(device.Vendor)))
                return;
            if (!known || cached.MAC[0] == '\0') {
                enqueueUnreachable(int32_t(id));
                return;
            }
            tryAutomaticAddressChange(device, key, cached); // then log in, moved or not
        }
    }

    if (m_backoff.probeFirst(id) && device.Address[0] != '\0'
        && probe(fieldText(device.Address), kUnansweredProbeMs, device.Port) == ProbeResult::NoAnswer) {
        // Still away: no log-in attempt (it would wait out the connect time-out) until the
        // probe is answered.
        m_backoff.unanswered(id);
        m_queues.enqueueNotAnswering(id);
        return;
    }

    bool changed = false;
    const int32_t result = loginAttempt(id, &changed, logoutsSeen);
    if (changed)
        notify(LOT_Notify_DeviceDataChanged, id, 0);
    if (result == kResultLoggedOut)
        return;
    if (result == kResultStale) {
        enqueueReachable(int32_t(id)); // log in again with the record as it is now
        return;
    }
    if (result > 0 || result == -2) {
        if (result == kResultLoggedIn)
            notify(LOT_Notify_DeviceLink, id, 0);
        m_queues.remove(id);
        m_backoff.forget(id);
        return;
    }
    if (result != ZabrelClient_InvalidPassword && result != ZabrelClient_UserNotExist) {
        // Queued before its failure is counted: whoever sees the failure sees the device queued.
        m_queues.enqueueNotAnswering(id); // tried again on a later pass, after its pause
        if (result == kConnectFailed)
            m_backoff.unanswered(id);
        else
            m_backoff.failed(id);
    }
    pause(m_env.pauseMs, false);
}

bool CLoginDeviceMdl::tryAutomaticAddressChange(const Zabrel_DeviceInfo &device, const QByteArray &key,
                                                const Zabrel_LanDeviceInfo &cached)
{
    HostInterface host;
    if (!hostInterface(&host) || host.ipv4.isEmpty())
        return false;
    int a[4];
    if (!parseDotted(host.ipv4.first().address, a))
        return false;
    IpChangeRequest request{};
    request.device = cached;
    copyToField(request.hostMac, sizeof request.hostMac, host.hardwareAddress);
    for (int n = 11; n <= 254; ++n) {
        if (n == a[3])
            continue;
        const QByteArray candidate = dotted(a[0], a[1], a[2], n);
        Zabrel_LanDeviceInfo other;
        if (m_cache->findByAddress(candidate, &other) == 1)
            continue;
        // A probe that could not run never makes an address count as free.
        if (probe(candidate, kAddressProbeMs, device.Port) != ProbeResult::NoAnswer)
            continue;
        copyToField(request.device.IP, sizeof request.device.IP, candidate);
        copyToField(request.device.Mask, sizeof request.device.Mask, host.ipv4.first().netmask);
        copyToField(request.device.Gateway, sizeof request.device.Gateway, dotted(a[0], a[1], a[2], 1));
        // The change proves itself with the device's own stored credentials.
        std::memcpy(request.userName, device.UserName, sizeof request.userName);
        std::memcpy(request.password, device.Password, sizeof request.password);
        request.last = 1;
        ISocketInterFace *connection = connectionFor(int32_t(device.Vendor));
        const int32_t result = connection ? connection->ModifyIPWithoutLogin(&request) : 0;
        std::memset(request.password, 0, sizeof request.password);
        if (result > 0) {
            storeLanDeviceInfo(key, request.device);
            return true;
        }
        return false; // only the first free candidate is tried
    }
    return false;
}

void CLoginDeviceMdl::onDeviceDisconnect(int32_t loginId)
{
    uint32_t id = 0;
    bool known;
    {
        std::lock_guard<std::mutex> link(m_linkMutex);
        known = m_env.store && loginId >= 1 && m_env.store->deviceByLoginId(loginId, &id);
        if (known) {
            m_state->setDeviceStatus(id, Disconnected);
        } else if (loginId >= 1) {
            // Perhaps a log-in whose handle is not stored yet: remembered for it (a few only).
            if (m_lostHandles.size() >= kLostHandlesKept)
                m_lostHandles.erase(m_lostHandles.begin());
            m_lostHandles.insert(loginId);
        }
    }
    if (known)
        notify(LOT_Notify_DeviceLink, id, loginId);
    else
        notify(LOT_Notify_AlarmLink, 0, loginId);
}

void CLoginDeviceMdl::onDeviceAlarm(int32_t loginId, int32_t kind, const uint8_t *data, int32_t length)
{
    uint32_t id = 0;
    if (!m_env.store || loginId < 1 || !m_env.store->deviceByLoginId(loginId, &id))
        return;
    DeviceAlarmRecord record;
    record.deviceId = id;
    record.loginId = loginId;
    record.kind = kind;
    // Alarm data longer than its field is cut to the field.
    const uint32_t kept = data && length > 0 ? uint32_t(std::min<int32_t>(length, int32_t(sizeof record.data))) : 0;
    if (kept)
        std::memcpy(record.data, data, kept);
    record.length = kept;
    {
        std::lock_guard<std::mutex> lock(m_alarmMutex);
        m_alarms.push_back(record);
    }
    m_alarmWake.notify_one();
}

void CLoginDeviceMdl::alarmLoop()
{
    while (!m_stopAlarm) {
        DeviceAlarmRecord record;
        {
            std::unique_lock<std::mutex> lock(m_alarmMutex);
            if (m_alarms.empty()) {
                m_alarmWake.wait_for(lock, std::chrono::milliseconds(kIdleWaitBoundMs),
                                     [this] { return m_stopAlarm.load() || !m_alarms.empty(); });
                continue;
            }
            record = m_alarms.front();
            m_alarms.pop_front();
        }
        sendAlarm(record);
    }
}

void CLoginDeviceMdl::sendAlarm(const DeviceAlarmRecord &record)
{
    int32_t words[10] = {}; // words a short report does not carry read as 0
    std::memcpy(words, record.data, std::min<std::size_t>(sizeof words, record.length));
    const QDateTime when(QDate(words[3], words[4], words[5]), QTime(words[7], words[8], words[9]));
    RoutedMessage msg;
    msg.msg.setCode(LOT_Notify_DeviceAlarm);
    msg.msg.setKind(LogicKind_OneWay);
    DeviceAlarmNotice alarm;
    alarm.channel = words[0];
    alarm.type = record.kind;
    alarm.status = words[2];
    alarm.deviceId = int32_t(record.deviceId);
    alarm.time = when.isValid() ? int32_t(when.toSecsSinceEpoch()) : 0;
    alarm.packInto(msg.msg);
    msg.source = Route_LoginDevice;
    msg.target = Route_Application;
    sendMessage(msg);
}

void CLoginDeviceMdl::notify(int32_t code, uint32_t deviceId, int32_t loginHandle)
{
    RoutedMessage msg;
    msg.msg.setCode(code);
    msg.msg.setKind(LogicKind_OneWay);
    DeviceLinkNotice{int32_t(deviceId), loginHandle}.packInto(msg.msg);
    msg.source = Route_LoginDevice;
    msg.target = Route_Application;
    sendMessage(msg);
}

void CLoginDeviceMdl::raiseEvent(int32_t code, uint32_t deviceId, int32_t value3)
{
    CClientCenter::instance()->notifyClient(ClientEvent_Device, code, int32_t(deviceId), 0, value3, 0, 0, 0);
}

int32_t CLoginDeviceMdl::handleRequest(const RoutedMessage &msg)
{
    if (msg.msg.code() != LOT_Request_LoginDevice)
        return 0;
    const uint32_t id = uint32_t(msg.msg.deviceId());
    bool changed = false;
    const int32_t result = LoginDevice(id, &changed);
    if (changed)
        notify(LOT_Notify_DeviceDataChanged, id, 0);
    if (result == 0 || result == 1) {
        RoutedMessage reply;
        makeReply(msg, reply, result);
        postToOwner(reply);
        notify(LOT_Notify_DeviceLink, id, 0);
        return 0;
    }
    if (result == kResultStale) {
        enqueueReachable(int32_t(id));
        return -1;
    }
    return result;
}

int32_t CLoginDeviceMdl::handleNotify(const RoutedMessage &msg)
{
    const uint32_t id = uint32_t(msg.msg.deviceId());
    switch (msg.msg.code()) {
    case LOT_Request_LoginNotice:
        LogoutDevice(id, DeviceLinkNotice::from(msg.msg).loginHandle);
        break;
    case LOT_Request_GetAutoAddress:
        findFreeAddress(id, reinterpret_cast<Zabrel_LanDeviceInfo *>(msg.msg.bufferAddress));
        break;
    case LOT_Request_ModifyDeviceIP:
        changeDeviceAddress(id, reinterpret_cast<IpChangeRequest *>(msg.msg.bufferAddress));
        break;
    default:
        break;
    }
    return 0;
}

void CLoginDeviceMdl::findFreeAddress(uint32_t deviceId, Zabrel_LanDeviceInfo *record)
{
    HostInterface host;
    if (!record || !hostInterface(&host) || host.ipv4.isEmpty()) {
        raiseEvent(DeviceEvent_AutoAddress, deviceId, -1);
        return;
    }
    copyToField(record->MAC, sizeof record->MAC, host.hardwareAddress);
    const HostInterface::Address &last = host.ipv4.last();
    copyToField(record->IP, sizeof record->IP, last.address);
    copyToField(record->Mask, sizeof record->Mask, last.netmask);
    int a[4];
    if (!parseDotted(last.address, a)) {
        raiseEvent(DeviceEvent_AutoAddress, deviceId, -1);
        return;
    }
    copyToField(record->Gateway, sizeof record->Gateway, dotted(a[0], a[1], a[2], 1));
    for (int k = 1; k < 255 && a[3] + k < 255; ++k) {
        const QByteArray candidate = dotted(a[0], a[1], a[2], a[3] + k);
        if (probe(candidate, kAddressProbeMs, 0) == ProbeResult::NoAnswer) {
            copyToField(record->IP, sizeof record->IP, candidate);
            raiseEvent(DeviceEvent_AutoAddress, deviceId, 1);
            return;
        }
    }
    copyToField(record->IP, sizeof record->IP, dotted(a[0], a[1], a[2], std::min(a[3] + 1, 255)));
    raiseEvent(DeviceEvent_AutoAddress, deviceId, 0);
}

void CLoginDeviceMdl::changeDeviceAddress(uint32_t deviceId, IpChangeRequest *request)
{
    if (deviceId == 0 || !request) {
        raiseEvent(DeviceEvent_AddressChanged, deviceId, -1);
        return;
    }
    ILoginDeviceStore *store = m_env.store;
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = nullptr;
    if (store && store->device(deviceId, &device))
        connection = connectionFor(int32_t(device.Vendor));
    int32_t result = -1;
    if (connection) {
        const QByteArray key = fieldText(request->device.SerialNo) + '_' + fieldText(request->device.MAC);
        HostInterface host;
        if (hostInterface(&host))
            copyToField(request->hostMac, sizeof request->hostMac, host.hardwareAddress);
        request->last = 1;
        if (connection->ModifyIPWithoutLogin(request) >= 1) {
            // The device is moved once, by the id found with the key: the log-in queued by the
            // move may rewrite the record (its serial) before this answers, so the key is not
            // looked up a second time.
            int edited = 0;
            const uint32_t moved = storeLanDeviceInfo(key, request->device, &edited);
            result = 0;
            if (moved != 0) {
                result = edited >= 0 ? 0 : -1;
                if (result == 0) {
                    raiseEvent(DeviceEvent_AddressChanged, moved, 1);
                    relogin(moved);
                    return;
                }
            }
        }
    }
    raiseEvent(DeviceEvent_AddressChanged, deviceId, result);
}

uint32_t CLoginDeviceMdl::storeLanDeviceInfo(const QByteArray &key, const Zabrel_LanDeviceInfo &record, int *edited)
{
    m_cache->store(key, record); // the cache's lock is not held past this line
    ILoginDeviceStore *store = m_env.store;
    Zabrel_DeviceInfo device;
    if (!store || !store->deviceByCloudSerial(key, &device))
        return 0;
    const QByteArray address = fieldText(record.IP);
    if (strncmp(device.Name, device.Address, sizeof device.Name) == 0)
        copyToField(device.Name, sizeof device.Name, address);
    copyToField(device.Address, sizeof device.Address, address);
    device.Port = record.TcpPort;
    const int result = store->editDevice(device.ID, device);
    if (edited)
        *edited = result;
    if (m_state->deviceStatus(device.ID) != Online) {
        if (probe(address, 100, device.Port) == ProbeResult::Answered)
            enqueueReachable(int32_t(device.ID));
        else
            enqueueUnreachable(int32_t(device.ID));
    }
    return device.ID;
}

bool CLoginDeviceMdl::probeAddress(const QByteArray &address, int timeoutMs)
{
    return probe(address, timeoutMs, 0) == ProbeResult::Answered;
}

void CLoginDeviceMdl::queueDevice(uint32_t deviceId, bool answering)
{
    if (answering)
        enqueueReachable(int32_t(deviceId));
    else
        enqueueUnreachable(int32_t(deviceId));
}

void CLoginDeviceMdl::probeAndQueue(uint32_t deviceId, const QByteArray &address, int timeoutMs,
                                    std::function<void(bool answered)> probed)
{
    m_addProbes.post([this, deviceId, address, timeoutMs, probed = std::move(probed)] {
        const bool answered = !address.isEmpty() && probeAddress(address, timeoutMs);
        queueDevice(deviceId, answered);
        if (probed)
            probed(answered);
    });
}

void CLoginDeviceMdl::logoutForRemoval(uint32_t deviceId, std::function<void(int result)> done)
{
    m_queues.remove(deviceId);
    Zabrel_DeviceInfo device;
    int32_t result;
    if (m_env.store && m_env.store->device(deviceId, &device) && !connectionFor(int32_t(device.Vendor)))
        result = 0; // a protocol without a connection has nothing logged in: the removal goes on
    else
        result = LogoutDevice(deviceId, 0);
    if (done)
        done(result);
}

void CLoginDeviceMdl::startSweep()
{
    StartCheckAllDevLinkStatus();
}

void CLoginDeviceMdl::dropDeviceState(uint32_t deviceId)
{
    m_queues.remove(deviceId);
    m_state->purgeDevice(deviceId);
}

bool CLoginDeviceMdl::findLanDeviceByAddress(const QByteArray &address, LanDeviceFacts *out)
{
    Zabrel_LanDeviceInfo r;
    if (m_cache->findByAddress(address, &r) != 1)
        return false;
    if (out)
        *out = factsOf(r);
    return true;
}

bool CLoginDeviceMdl::lanDeviceByKey(const QString &key, LanDeviceFacts *out)
{
    Zabrel_LanDeviceInfo r;
    if (m_cache->get(key.toUtf8(), &r) != 1)
        return false;
    if (out)
        *out = factsOf(r);
    return true;
}
