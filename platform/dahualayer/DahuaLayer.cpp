#include "DahuaLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Carrow.h"
#include "CarrowClientSlot.h"

namespace {

// Handles count from here: well away from 0 and 1, and from the maker's handles, so that a
// disconnect notice names one log-in only.
constexpr int32_t kFirstHandle = 0x40000000;

carrow::CarrowClientSlot g_slot;
thread_local uint32_t t_lastError = 0;

struct Peer
{
    std::string address;
    int32_t port = 0;
};

struct State
{
    std::mutex mutex;
    DahuaLayerDisconnectCallBack disconnect = nullptr;
    void *disconnectUser = nullptr;
    DahuaLayerReconnectCallBack reconnect = nullptr;
    void *reconnectUser = nullptr;
    std::map<int32_t, Peer> peers; // by login
};

State &state()
{
    static State s;
    return s;
}

uint32_t errorOf(int32_t carrowError)
{
    switch (carrowError) {
    case CARROW_OK:
        return 0;
    case CARROW_ERR_WRONG_PASSWORD:
        return DAHUALAYER_ERR_PASSWORD;
    case CARROW_ERR_UNKNOWN_USER:
        return DAHUALAYER_ERR_USER_UNKNOWN;
    case CARROW_ERR_USER_LOCKED:
        return DAHUALAYER_ERR_USER_LOCKED;
    case CARROW_ERR_USER_BLACKLISTED:
        return DAHUALAYER_ERR_BLACKLISTED;
    case CARROW_ERR_NO_RIGHT:
        return DAHUALAYER_ERR_NO_RIGHT;
    case CARROW_ERR_NOT_INITIALISED:
        return DAHUALAYER_ERR_NOT_INIT;
    case CARROW_ERR_CONNECT:
        return DAHUALAYER_ERR_CONNECT;
    case CARROW_ERR_TIMEOUT:
        return DAHUALAYER_ERR_TIMEOUT;
    case CARROW_ERR_NOT_SUPPORTED:
        return DAHUALAYER_ERR_NOT_SUPPORTED;
    case CARROW_ERR_INVALID_PARAM:
    case CARROW_ERR_INVALID_HANDLE:
        return DAHUALAYER_ERR_PARAMETER;
    default:
        return DAHUALAYER_ERR_OTHER;
    }
}

// Runs one Carrow call against this library's client; keeps the reason of a failure.
template <typename Call> int32_t run(Call call)
{
    return g_slot.run(call, &t_lastError, errorOf, DAHUALAYER_ERR_NOT_INIT);
}

void onLinkLost(int32_t login, int32_t, int32_t, void *)
{
    State &s = state();
    DahuaLayerDisconnectCallBack cb;
    void *user;
    Peer peer;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        cb = s.disconnect;
        user = s.disconnectUser;
        auto it = s.peers.find(login);
        if (it != s.peers.end()) {
            peer = it->second;
            s.peers.erase(it);
        }
    }
    if (cb)
        cb(login, peer.address.c_str(), peer.port, user);
}

void toSixValues(const DahuaLayerTime &t, int32_t out[6])
{
    const int32_t v[6] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
    std::copy(v, v + 6, out);
}

CarrowTime toCarrowTime(const DahuaLayerTime &t)
{
    return CarrowTime{t.year, t.month, t.day, 0, t.hour, t.minute, t.second, 0};
}

DahuaLayerTime fromCarrowTime(const CarrowTime &t)
{
    return DahuaLayerTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

} // namespace

int32_t DahuaLayer_Init(DahuaLayerDisconnectCallBack disconnect, void *user)
{
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().disconnect = disconnect;
        state().disconnectUser = user;
    }
    return g_slot.acquire(onLinkLost, nullptr, kFirstHandle) ? 1 : 0;
}

void DahuaLayer_Cleanup()
{
    g_slot.release(); // the client's loops have ended when this returns
    std::lock_guard<std::mutex> lock(state().mutex);
    state().disconnect = nullptr;
    state().disconnectUser = nullptr;
    state().peers.clear();
}

void DahuaLayer_SetAutoReconnect(DahuaLayerReconnectCallBack callback, void *user)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().reconnect = callback;
    state().reconnectUser = user;
}

void DahuaLayer_SetConnectTime(int32_t waitMs, int32_t tries)
{
    run([&] { return Carrow_SetConnectTime(waitMs, tries); });
}

void DahuaLayer_SetNetworkParam(const DahuaLayerNetParam *param)
{
    if (!param)
        return;
    run([&] {
        if (param->waitTimeMs > 0)
            Carrow_SetDefaultWaitTime(param->waitTimeMs);
        return param->connectTimeMs > 0 && param->connectTries > 0
                   ? Carrow_SetConnectTime(param->connectTimeMs, param->connectTries)
                   : 1;
    });
}

void DahuaLayer_SetSearchTarget(const char *address, uint16_t port)
{
    run([&] { return Carrow_SetSearchTarget(address, port); });
}

uint32_t DahuaLayer_GetLastError()
{
    return t_lastError;
}

int32_t DahuaLayer_Login(const char *address, uint16_t port, const char *user, const char *password,
                         DahuaLayerDeviceInfo *info, int32_t *error)
{
    CarrowLoginAnswer answer{};
    const int32_t login = run([&] { return Carrow_Login(address, port, user, password, &answer, nullptr, 0); });
    if (error)
        *error = login > 0 ? 0 : int32_t(t_lastError & ~DAHUALAYER_ERR_BASE);
    if (login <= 0)
        return 0;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().peers[login] = Peer{address ? address : "", port};
    }
    if (info) {
        std::memset(info, 0, sizeof *info);
        std::memcpy(info->serial, answer.serial, sizeof info->serial - 1);
        info->channels = answer.analogChannels;
        info->alarmInputs = answer.alarmInputs;
        info->alarmOutputs = answer.alarmOutputs;
        info->deviceType = answer.deviceType;
    }
    return login;
}

int32_t DahuaLayer_Logout(int32_t login)
{
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().peers.erase(login);
    }
    return run([&] { return Carrow_Logout(login); });
}

int32_t DahuaLayer_SetupDeviceTime(int32_t login, const DahuaLayerTime *localTime)
{
    if (!localTime) {
        t_lastError = DAHUALAYER_ERR_PARAMETER;
        return 0;
    }
    // The device keeps its clock in UTC.
    tm local{};
    local.tm_year = localTime->year - 1900;
    local.tm_mon = localTime->month - 1;
    local.tm_mday = localTime->day;
    local.tm_hour = localTime->hour;
    local.tm_min = localTime->minute;
    local.tm_sec = localTime->second;
    local.tm_isdst = -1;
    const time_t seconds = mktime(&local);
    tm utc{};
    gmtime_r(&seconds, &utc);
    CarrowTime t{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_wday, utc.tm_hour, utc.tm_min, utc.tm_sec, 0};
    return run([&] { return Carrow_SetDevConfig(login, CARROW_CMD_DEVICE_TIME, -1, &t, sizeof t, 0); });
}

int32_t DahuaLayer_RealPlayEx(int32_t login, int32_t channel, uintptr_t, int32_t playType)
{
    CarrowClientInfo info{};
    info.channel = channel;
    info.streamType = playType == DAHUALAYER_PLAY_SUB ? 1 : 0;
    return run([&] { return Carrow_RealPlay(login, &info); });
}

int32_t DahuaLayer_SetRealDataCallBack(int32_t stream, DahuaLayerRealDataCallBack callback, void *user)
{
    return run([&] { return Carrow_SetRealDataCallBack(stream, callback, user); });
}

int32_t DahuaLayer_StopRealPlay(int32_t stream)
{
    return run([&] { return Carrow_StopRealPlay(stream, 0); });
}

int32_t DahuaLayer_MakeKeyFrame(int32_t login, int32_t channel, int32_t subType)
{
    return run([&] { return Carrow_MakeKeyFrame(login, channel, subType); });
}

int32_t DahuaLayer_PTZControl(int32_t login, int32_t channel, int32_t command, uint8_t param1, uint8_t param2,
                              uint8_t param3, int32_t stop, void *)
{
    return DahuaLayer_PTZControlEx(login, channel, command, param1, param2, param3, stop);
}

int32_t DahuaLayer_PTZControlEx(int32_t login, int32_t channel, int32_t command, int32_t param1, int32_t param2,
                                int32_t param3, int32_t stop)
{
    return run([&] { return Carrow_PTZControlEx(login, channel, command, param1, param2, param3, stop); });
}

int32_t DahuaLayer_QueryRecordFile(int32_t login, int32_t channel, int32_t recordType, const DahuaLayerTime *begin,
                                   const DahuaLayerTime *end, const char *, DahuaLayerRecordFile *buffer,
                                   int32_t bufferBytes, int32_t *found, int32_t waitMs, bool)
{
    if (found)
        *found = 0;
    const int32_t capacity = bufferBytes / int32_t(sizeof(DahuaLayerRecordFile));
    if (!begin || !end || !buffer || capacity <= 0) {
        t_lastError = DAHUALAYER_ERR_PARAMETER;
        return 0;
    }
    CarrowFindCondition condition{};
    condition.channel = channel;
    condition.fileType = recordType;
    toSixValues(*begin, condition.begin);
    toSixValues(*end, condition.end);
    std::vector<CarrowFileRecord> files(static_cast<size_t>(capacity));
    int32_t count = 0;
    const int32_t ok = run([&] {
        return Carrow_FindFile(login, &condition, files.data(), uint32_t(files.size() * sizeof(CarrowFileRecord)),
                               &count, waitMs);
    });
    if (ok <= 0)
        return 0;
    count = std::min(count, capacity);
    for (int32_t i = 0; i < count; ++i) {
        const CarrowFileRecord &f = files[size_t(i)];
        DahuaLayerRecordFile &out = buffer[i];
        std::memset(&out, 0, sizeof out);
        out.channel = uint32_t(f.channel);
        std::memcpy(out.fileName, f.fileName, std::min(sizeof out.fileName - 1, sizeof f.fileName));
        out.size = f.size;
        out.begin = fromCarrowTime(f.begin);
        out.end = fromCarrowTime(f.end);
        out.driveNo = f.diskNo;
    }
    if (found)
        *found = count;
    return 1;
}

int32_t DahuaLayer_PlayBackByTimeEx(int32_t login, int32_t channel, const DahuaLayerTime *begin,
                                    const DahuaLayerTime *end, uintptr_t, DahuaLayerPosCallBack pos, void *posUser,
                                    DahuaLayerDataCallBack data, void *dataUser)
{
    if (!begin || !end) {
        t_lastError = DAHUALAYER_ERR_PARAMETER;
        return 0;
    }
    CarrowFindCondition condition{};
    condition.channel = channel;
    toSixValues(*begin, condition.begin);
    toSixValues(*end, condition.end);
    return run([&] { return Carrow_PlayBackByTime(login, &condition, data, dataUser, pos, posUser); });
}

int32_t DahuaLayer_DownloadByRecordFile(int32_t login, const DahuaLayerRecordFile *file, const char *savePath,
                                        DahuaLayerPosCallBack pos, void *user)
{
    if (!file) {
        t_lastError = DAHUALAYER_ERR_PARAMETER;
        return 0;
    }
    CarrowFileRecord record{};
    record.channel = int32_t(file->channel);
    record.size = file->size;
    std::memcpy(record.fileName, file->fileName, sizeof record.fileName - 1);
    record.begin = toCarrowTime(file->begin);
    record.end = toCarrowTime(file->end);
    record.diskNo = file->driveNo;
    return run([&] { return Carrow_DownloadByName(login, &record, savePath, pos, user, 0); });
}

int32_t DahuaLayer_PausePlayBack(int32_t play, int32_t pause)
{
    return run([&] { return Carrow_PlayBackControl(play, pause ? CARROW_PLAY_PAUSE : CARROW_PLAY_RESUME, 0, 0); });
}

int32_t DahuaLayer_StopPlayBack(int32_t play)
{
    return run([&] { return Carrow_StopPlayBack(play); });
}

int32_t DahuaLayer_StopDownload(int32_t play)
{
    return run([&] { return Carrow_StopDownload(play); });
}

int32_t DahuaLayer_SeekPlayBack(int32_t play, uint32_t seconds, uint32_t)
{
    return run([&] { return Carrow_PlayBackControl(play, CARROW_PLAY_SEEK, int32_t(seconds), 0); });
}

int32_t DahuaLayer_SearchDevices(char *buffer, int32_t bufferBytes, int32_t *returned, int32_t waitMs, const char *)
{
    if (returned)
        *returned = 0;
    const int32_t capacity = bufferBytes / int32_t(sizeof(DahuaLayerSearchRecord));
    if (!buffer || capacity <= 0) {
        t_lastError = DAHUALAYER_ERR_PARAMETER;
        return 0;
    }
    std::vector<CarrowSearchEntry> entries(static_cast<size_t>(capacity));
    uint32_t bytes = 0;
    const int32_t ok = run([&] {
        return Carrow_SearchDevice(reinterpret_cast<char *>(entries.data()),
                                   uint32_t(entries.size() * sizeof(CarrowSearchEntry)), &bytes, waitMs);
    });
    if (ok <= 0)
        return 0;
    const size_t count = std::min<size_t>(bytes / sizeof(CarrowSearchEntry), size_t(capacity));
    auto *out = reinterpret_cast<DahuaLayerSearchRecord *>(buffer);
    auto dotted = [](char *field, size_t size, const uint8_t a[4]) {
        std::snprintf(field, size, "%u.%u.%u.%u", a[0], a[1], a[2], a[3]);
    };
    for (size_t i = 0; i < count; ++i) {
        const CarrowSearchEntry &e = entries[i];
        DahuaLayerSearchRecord &r = out[i];
        std::memset(&r, 0, sizeof r);
        dotted(r.address, sizeof r.address, e.address);
        dotted(r.mask, sizeof r.mask, e.mask);
        dotted(r.gateway, sizeof r.gateway, e.gateway);
        std::memcpy(r.mac, e.mac, std::min(sizeof r.mac - 1, sizeof e.mac));
        std::memcpy(r.model, e.model, sizeof r.model - 1);
        r.tcpPort = uint16_t(e.tcpPort);
        r.httpPort = uint16_t(e.httpPort);
    }
    if (returned)
        *returned = int32_t(count * sizeof(DahuaLayerSearchRecord));
    return 1;
}

int32_t DahuaLayer_StartListenEx(int32_t login)
{
    return run([&] { return Carrow_StartAlarmListen(login); });
}

int32_t DahuaLayer_StopListen(int32_t login)
{
    return run([&] { return Carrow_StopAlarmListen(login); });
}

int32_t DahuaLayer_RebootDev(int32_t login)
{
    return run([&] { return Carrow_Reboot(login, 0, 0); });
}
