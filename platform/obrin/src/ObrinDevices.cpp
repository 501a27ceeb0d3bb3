#include "ObrinDevices.h"

#include <map>
#include <mutex>

namespace obrin {
namespace {

struct Bridge
{
    ObrinGetBridge get = nullptr;
    ObrinSetBridge set = nullptr;
    void *context = nullptr;
};

std::mutex &devicesMutex()
{
    static std::mutex m;
    return m;
}

std::map<long, Bridge> &devices()
{
    static std::map<long, Bridge> d;
    return d;
}

bool bridgeOf(long device, Bridge &out)
{
    std::lock_guard<std::mutex> lock(devicesMutex());
    const auto it = devices().find(device);
    if (it == devices().end())
        return false;
    out = it->second;
    return true;
}

// A bridge answers above 0 for success, 0 or a small negative number (no context, unknown
// device, not logged in) when it reached no device, else the device's error number.
int32_t fromBridge(int32_t result)
{
    constexpr int32_t kLowestBridgeOwn = -99;
    if (result > 0)
        return 0;
    return result >= kLowestBridgeOwn ? OBRIN_ERR_NO_DEVICE : result;
}

} // namespace

bool registerDevice(long device, ObrinGetBridge get, ObrinSetBridge set, void *context)
{
    if (!get || !set)
        return false;
    std::lock_guard<std::mutex> lock(devicesMutex());
    devices()[device] = Bridge{get, set, context};
    return true;
}

bool unregisterDevice(long device)
{
    std::lock_guard<std::mutex> lock(devicesMutex());
    return devices().erase(device) > 0;
}

int deviceCount()
{
    std::lock_guard<std::mutex> lock(devicesMutex());
    return int(devices().size());
}

int32_t readRaw(long device, int32_t command, int32_t channel, void *buffer, int32_t size)
{
    if (!buffer || size <= 0)
        return OBRIN_ERR_INVALID_PARAM;
    Bridge b;
    if (!bridgeOf(device, b))
        return OBRIN_ERR_NOT_INIT;
    int32_t length = 0;
    const int32_t result = fromBridge(b.get(command, channel, buffer, size, b.context, &length));
    if (result != 0)
        return result;
    return length == size ? 0 : OBRIN_ERR_SHORT_RECORD;
}

int32_t writeRaw(long device, int32_t command, int32_t channel, const void *buffer, int32_t size)
{
    if (!buffer || size <= 0)
        return OBRIN_ERR_INVALID_PARAM;
    Bridge b;
    if (!bridgeOf(device, b))
        return OBRIN_ERR_NOT_INIT;
    return fromBridge(b.set(command, channel, buffer, size, b.context, 0));
}

} // namespace obrin
