#include "HikLayer.h"

#include <cstring>
#include <map>
#include <mutex>

#include "Carrow.h"
#include "CarrowClientSlot.h"

namespace {

carrow::CarrowClientSlot g_slot;
thread_local uint32_t t_lastError = HIKLAYER_ERR_NONE;

// Our handles are the Carrow client's handles minus 1 (that client numbers from 1).
int32_t toOurs(int32_t carrowHandle)
{
    return carrowHandle - 1;
}
int32_t toCarrow(int32_t ours)
{
    return ours + 1;
}

uint32_t errorOf(int32_t carrowError)
{
    switch (carrowError) {
    case CARROW_OK:
        return HIKLAYER_ERR_NONE;
    case CARROW_ERR_WRONG_PASSWORD:
        return HIKLAYER_ERR_PASSWORD;
    case CARROW_ERR_UNKNOWN_USER:
        return HIKLAYER_ERR_USER_UNKNOWN;
    case CARROW_ERR_NO_RIGHT:
        return HIKLAYER_ERR_NO_RIGHT;
    case CARROW_ERR_NOT_INITIALISED:
        return HIKLAYER_ERR_NOT_INIT;
    case CARROW_ERR_CONNECT:
        return HIKLAYER_ERR_CONNECT;
    case CARROW_ERR_TIMEOUT:
        return HIKLAYER_ERR_TIMEOUT;
    case CARROW_ERR_INVALID_PARAM:
    case CARROW_ERR_INVALID_HANDLE:
        return HIKLAYER_ERR_PARAMETER;
    default:
        return HIKLAYER_ERR_OTHER;
    }
}

// Runs one Carrow call against this library's client; keeps the reason of a failure.
template <typename Call> int32_t run(Call call)
{
    return g_slot.run(call, &t_lastError, errorOf, HIKLAYER_ERR_NOT_INIT);
}

// The callback of each open stream, by Carrow handle, with the caller's user value.
struct StreamTarget
{
    HikLayerRealDataCallBack callback = nullptr;
    void *user = nullptr;
};
std::mutex g_streamMutex;
std::map<int32_t, StreamTarget> g_streams;

void onCarrowData(int32_t stream, int32_t, const uint8_t *data, uint32_t length, void *)
{
    StreamTarget target;
    {
        std::lock_guard<std::mutex> lock(g_streamMutex);
        auto it = g_streams.find(stream);
        if (it == g_streams.end())
            return;
        target = it->second;
    }
    if (target.callback)
        target.callback(toOurs(stream), HIKLAYER_DATA_STREAM, data, length, target.user);
}

} // namespace

int32_t HikLayer_Init()
{
    return g_slot.acquire(nullptr, nullptr) ? 1 : 0;
}

int32_t HikLayer_Cleanup()
{
    g_slot.release();
    return 1;
}

uint32_t HikLayer_GetLastError()
{
    return t_lastError;
}

int32_t HikLayer_Login(const char *address, uint16_t port, const char *user, const char *password,
                       HikLayerDeviceInfo *info)
{
    CarrowLoginAnswer answer{};
    const int32_t login = run([&] { return Carrow_Login(address, port, user, password, &answer, nullptr, 0); });
    if (login <= 0)
        return -1;
    if (info) {
        std::memset(info, 0, sizeof *info);
        std::memcpy(info->serial, answer.serial, sizeof info->serial - 1);
        info->channels = answer.analogChannels;
        info->ipChannels = answer.digitalChannels;
        info->alarmInputs = answer.alarmInputs;
        info->alarmOutputs = answer.alarmOutputs;
        info->startChannel = 1;
        info->deviceType = answer.deviceType;
    }
    return toOurs(login);
}

int32_t HikLayer_Logout(int32_t loginId)
{
    return run([&] { return Carrow_Logout(toCarrow(loginId)); });
}

int32_t HikLayer_RealPlay(int32_t loginId, const HikLayerClientInfo *info, HikLayerRealDataCallBack callback,
                          void *user, int32_t)
{
    if (!info) {
        t_lastError = HIKLAYER_ERR_PARAMETER;
        return -1;
    }
    CarrowClientInfo request{};
    request.channel = info->channel - 1;
    request.streamType = info->linkMode;
    const int32_t stream = run([&] {
        const int32_t s = Carrow_RealPlay(toCarrow(loginId), &request);
        if (s > 0) {
            {
                std::lock_guard<std::mutex> lock(g_streamMutex);
                g_streams[s] = StreamTarget{callback, user};
            }
            Carrow_SetRealDataCallBack(s, onCarrowData, nullptr);
        }
        return s;
    });
    return stream > 0 ? toOurs(stream) : -1;
}

int32_t HikLayer_StopRealPlay(int32_t realHandle)
{
    const int32_t stream = toCarrow(realHandle);
    const int32_t r = run([&] { return Carrow_StopRealPlay(stream, 0); });
    std::lock_guard<std::mutex> lock(g_streamMutex);
    g_streams.erase(stream);
    return r;
}

int32_t HikLayer_MakeKeyFrame(int32_t loginId, int32_t channel)
{
    return run([&] { return Carrow_MakeKeyFrame(toCarrow(loginId), channel - 1, 0); });
}

int32_t HikLayer_MakeKeyFrameSub(int32_t loginId, int32_t channel)
{
    return run([&] { return Carrow_MakeKeyFrame(toCarrow(loginId), channel - 1, 1); });
}

int32_t HikLayer_RebootDVR(int32_t loginId)
{
    return run([&] { return Carrow_Reboot(toCarrow(loginId), 0, 0); });
}
