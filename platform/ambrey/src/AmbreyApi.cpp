// The C entries of Ambrey: handle tables over devices, streams and alarm listeners.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <openssl/crypto.h>

#include "Ambrey.h"
#include "AmbreyDevice.h"
#include "AmbreyDiscovery.h"
#include "AmbreyEventPull.h"
#include "AmbreyStream.h"

using namespace ambrey;

namespace {

thread_local int32_t t_lastError = 0;

// Credentials of a device, kept for its stream addresses.
struct LoginSecret
{
    std::string user;
    std::string password;
};

struct Library
{
    std::mutex mutex;
    bool initialised = false;
    HttpLimits limits;
    AmbreyDisconnectCallBack disconnect = nullptr;
    void *disconnectUser = nullptr;
    AmbreyEventCallBack event = nullptr;
    void *eventUser = nullptr;
    std::map<int32_t, std::shared_ptr<AmbreyDevice>> devices;
    std::map<int32_t, LoginSecret> secrets;
    struct StreamSlot
    {
        int32_t login = 0;
        std::unique_ptr<AmbreyStream> stream;
    };
    std::map<int32_t, StreamSlot> streams;
    std::map<int32_t, std::unique_ptr<AmbreyEventPull>> listeners;
    int32_t nextHandle = 1;
    std::string searchAddress = "239.255.255.250";
    uint16_t searchPort = 3702;

    int32_t newHandle()
    {
        const int32_t h = nextHandle;
        nextHandle = nextHandle == 0x7fffffff ? 1 : nextHandle + 1;
        return h;
    }
};

// Never destroyed: threads of the library may still run while the process exits.
Library &library()
{
    static Library *l = new Library;
    return *l;
}

int32_t fail(int32_t error)
{
    t_lastError = error;
    return 0;
}

std::shared_ptr<AmbreyDevice> deviceOf(int32_t login)
{
    Library &l = library();
    std::lock_guard<std::mutex> lock(l.mutex);
    auto it = l.devices.find(login);
    return it == l.devices.end() ? nullptr : it->second;
}

std::string percentEncoded(const std::string &text)
{
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// The stream address with the device's credentials for RTSP authentication, unless it has some.
std::string withCredentials(const std::string &uri, const std::string &user, const std::string &password)
{
    const std::size_t hostAt = 7; // after "rtsp://"
    const std::size_t slash = uri.find('/', hostAt);
    const std::size_t at = uri.find('@', hostAt);
    if (user.empty() || (at != std::string::npos && (slash == std::string::npos || at < slash)))
        return uri;
    return uri.substr(0, hostAt) + percentEncoded(user) + ":" + percentEncoded(password) + "@" + uri.substr(hostAt);
}

// A callback pair of the library, read under its lock and called without it.
template <typename Callback> std::pair<Callback, void *> callbackPair(Callback Library::*callback, void *Library::*user)
{
    Library &l = library();
    std::lock_guard<std::mutex> lock(l.mutex);
    return {l.*callback, l.*user};
}

void onDeviceLost(int32_t login)
{
    const auto pair = callbackPair(&Library::disconnect, &Library::disconnectUser);
    if (pair.first)
        pair.first(login, 1, 0, pair.second);
}

void onDeviceEvent(int32_t login, const AmbreyEvent &event)
{
    const auto pair = callbackPair(&Library::event, &Library::eventUser);
    if (pair.first)
        pair.first(login, &event, pair.second);
}

// Ends every stream and listener; `farewell` also ends the devices' subscriptions.
void cleanup(bool farewell)
{
    Library &l = library();
    std::map<int32_t, Library::StreamSlot> streams;
    std::map<int32_t, std::unique_ptr<AmbreyEventPull>> listeners;
    {
        std::lock_guard<std::mutex> lock(l.mutex);
        streams.swap(l.streams);
        listeners.swap(l.listeners);
        l.devices.clear();
        l.secrets.clear();
        l.initialised = false;
        l.disconnect = nullptr;
        l.disconnectUser = nullptr;
        l.event = nullptr;
        l.eventUser = nullptr;
    }
    // Threads end outside the lock: their callbacks may call into the library.
    for (auto &entry : listeners)
        entry.second->stop(farewell);
    streams.clear();
    listeners.clear();
}

// At exit the threads end before OpenSSL cleans up (its exit handler was registered first),
// and no request goes out any more.
void cleanupAtExit()
{
    cleanup(false);
}

} // namespace

extern "C" {

int32_t Ambrey_Init()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // OpenSSL registers its exit cleanup at its first real initialisation (options of 0 would
        // only ask whether it had one), before ours: ours runs first at exit.
        OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
        std::atexit(&cleanupAtExit);
    });
    Library &l = library();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.initialised = true;
    return 1;
}

void Ambrey_Cleanup()
{
    cleanup(true);
}

int32_t Ambrey_GetLastError()
{
    return t_lastError;
}

void Ambrey_SetConnectTime(int32_t waitMs, int32_t tries)
{
    Library &l = library();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.limits.connectMs = waitMs > 0 ? waitMs : 5000;
    l.limits.tries = tries > 0 ? tries : 1;
}

void Ambrey_SetDisconnectCallBack(AmbreyDisconnectCallBack callback, void *user)
{
    Library &l = library();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.disconnect = callback;
    l.disconnectUser = user;
}

void Ambrey_SetEventCallBack(AmbreyEventCallBack callback, void *user)
{
    Library &l = library();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.event = callback;
    l.eventUser = user;
}

int32_t Ambrey_Login(const char *address, uint16_t port, const char *user, const char *password, int32_t, int32_t,
                     int32_t, int32_t *error)
{
    Library &l = library();
    HttpLimits limits;
    {
        std::lock_guard<std::mutex> lock(l.mutex);
        if (!l.initialised) {
            if (error)
                *error = AMBREY_ERR_INVALID_HANDLE;
            return fail(AMBREY_ERR_INVALID_HANDLE);
        }
        limits = l.limits;
    }
    if (!address || !*address || !user || !password || port == 0) {
        if (error)
            *error = AMBREY_ERR_INVALID_PARAM;
        return fail(AMBREY_ERR_INVALID_PARAM);
    }
    auto device = std::make_shared<AmbreyDevice>(address, port, user, password, limits);
    const int32_t result = device->login();
    if (result != 0) {
        if (error)
            *error = result;
        return fail(result);
    }
    std::lock_guard<std::mutex> lock(l.mutex);
    if (!l.initialised) {
        // Cleaned up while the device answered: no device, and so no listener, outlives the cleanup.
        if (error)
            *error = AMBREY_ERR_INVALID_HANDLE;
        return fail(AMBREY_ERR_INVALID_HANDLE);
    }
    const int32_t handle = l.newHandle();
    l.devices[handle] = device;
    l.secrets[handle] = LoginSecret{user, password};
    if (error)
        *error = 0;
    return handle;
}

int32_t Ambrey_Logout(int32_t login)
{
    Library &l = library();
    std::vector<std::unique_ptr<AmbreyStream>> streams;
    std::unique_ptr<AmbreyEventPull> listener;
    {
        std::lock_guard<std::mutex> lock(l.mutex);
        if (!l.devices.erase(login))
            return fail(AMBREY_ERR_INVALID_HANDLE);
        l.secrets.erase(login);
        for (auto it = l.streams.begin(); it != l.streams.end();) {
            if (it->second.login == login) {
                streams.push_back(std::move(it->second.stream));
                it = l.streams.erase(it);
            } else {
                ++it;
            }
        }
        auto found = l.listeners.find(login);
        if (found != l.listeners.end()) {
            listener = std::move(found->second);
            l.listeners.erase(found);
        }
    }
    return 1; // the streams and the listener end here, outside the lock
}

int32_t Ambrey_StartAlarmListen(int32_t login)
{
    const std::shared_ptr<AmbreyDevice> device = deviceOf(login);
    if (!device)
        return fail(AMBREY_ERR_INVALID_HANDLE);
    auto listener = std::make_unique<AmbreyEventPull>(
        device, [login](const AmbreyEvent &e) { onDeviceEvent(login, e); }, [login] { onDeviceLost(login); });
    const int32_t error = listener->start();
    if (error)
        return fail(error);
    std::unique_ptr<AmbreyEventPull> previous;
    Library &l = library();
    std::lock_guard<std::mutex> lock(l.mutex);
    if (!l.devices.count(login))
        return fail(AMBREY_ERR_INVALID_HANDLE); // logged out meanwhile: the listener ends with this call
    previous = std::move(l.listeners[login]);
    l.listeners[login] = std::move(listener);
    return 1;
}

int32_t Ambrey_StopAlarmListen(int32_t login)
{
    Library &l = library();
    std::unique_ptr<AmbreyEventPull> listener;
    {
        std::lock_guard<std::mutex> lock(l.mutex);
        auto found = l.listeners.find(login);
        if (found == l.listeners.end())
            return fail(AMBREY_ERR_INVALID_HANDLE);
        listener = std::move(found->second);
        l.listeners.erase(found);
    }
    return 1;
}

int32_t Ambrey_GetConfig(int32_t login, int32_t command, int32_t, void *buffer, int32_t size, int32_t *returned)
{
    const std::shared_ptr<AmbreyDevice> device = deviceOf(login);
    if (!device)
        return fail(AMBREY_ERR_INVALID_HANDLE);
    if (!buffer)
        return fail(AMBREY_ERR_INVALID_PARAM);
    if (command == AMBREY_CFG_ALARM_CHANNELS && size >= int32_t(sizeof(AmbreyAlarmChannels))) {
        const AmbreyAlarmChannels alarms = device->alarmChannels();
        std::memcpy(buffer, &alarms, sizeof alarms);
        if (returned)
            *returned = int32_t(sizeof alarms);
        return 1;
    }
    if (command == AMBREY_CFG_CHANNEL_LAYOUT && size >= int32_t(sizeof(AmbreyChannelLayout))) {
        auto layout = std::make_unique<AmbreyChannelLayout>();
        std::memset(layout.get(), 0, sizeof *layout);
        layout->groups[0].analog[0] = device->sourceCount();
        std::memcpy(buffer, layout.get(), sizeof *layout);
        if (returned)
            *returned = int32_t(sizeof *layout);
        return 1;
    }
    return fail(command == AMBREY_CFG_ALARM_CHANNELS || command == AMBREY_CFG_CHANNEL_LAYOUT
                    ? AMBREY_ERR_INVALID_PARAM
                    : AMBREY_ERR_NOT_SUPPORTED);
}

int32_t Ambrey_GetConfigValue(int32_t login, int32_t command, int32_t, void *buffer, int32_t size, int32_t *returned)
{
    if (!deviceOf(login))
        return fail(AMBREY_ERR_INVALID_HANDLE);
    if (command != AMBREY_CFG_CHANNEL_GROUP)
        return fail(AMBREY_ERR_NOT_SUPPORTED);
    if (!buffer || size < 4)
        return fail(AMBREY_ERR_INVALID_PARAM);
    const int32_t group = 0; // every device here is one group
    std::memcpy(buffer, &group, 4);
    if (returned)
        *returned = 4;
    return 1;
}

int32_t Ambrey_GetDeviceInfo(int32_t login, int32_t, int32_t, void *buffer, int32_t size, int32_t *returned)
{
    const std::shared_ptr<AmbreyDevice> device = deviceOf(login);
    if (!device)
        return fail(AMBREY_ERR_INVALID_HANDLE);
    if (!buffer || size < int32_t(sizeof(AmbreyDeviceInfo)))
        return fail(AMBREY_ERR_INVALID_PARAM);
    const AmbreyDeviceInfo info = device->info();
    std::memcpy(buffer, &info, sizeof info);
    if (returned)
        *returned = int32_t(sizeof info);
    return 1;
}

int32_t Ambrey_DeviceCommand(int32_t login, int32_t command, const void *data, int32_t size)
{
    const std::shared_ptr<AmbreyDevice> device = deviceOf(login);
    if (!device)
        return t_lastError = AMBREY_ERR_INVALID_HANDLE;
    int32_t result = AMBREY_ERR_NOT_SUPPORTED;
    if (command == AMBREY_CMD_REBOOT) {
        result = device->reboot();
    } else if (command == AMBREY_CMD_SET_TIME) {
        if (!data || size < int32_t(sizeof(AmbreyTimeRecord)))
            return t_lastError = AMBREY_ERR_INVALID_PARAM;
        AmbreyTimeRecord time;
        std::memcpy(&time, data, sizeof time);
        result = device->setTime(time);
    }
    t_lastError = result;
    return result;
}

int32_t Ambrey_MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType)
{
    const std::shared_ptr<AmbreyDevice> device = deviceOf(login);
    if (!device)
        return fail(AMBREY_ERR_INVALID_HANDLE);
    const int32_t error = device->synchronizationPoint(channel, streamType);
    return error ? fail(error) : 1;
}

int32_t Ambrey_PTZControl(int32_t login, int32_t channel, AmbreyPtzRecord record, int32_t stop)
{
    const std::shared_ptr<AmbreyDevice> device = deviceOf(login);
    if (!device)
        return fail(AMBREY_ERR_INVALID_HANDLE);
    const int32_t error = device->ptz(channel, record, stop != 0);
    return error ? fail(error) : 1;
}

int32_t Ambrey_GetStreamUri(int32_t login, int32_t channel, int32_t streamType, char *uri, int32_t size)
{
    const std::shared_ptr<AmbreyDevice> device = deviceOf(login);
    if (!device)
        return fail(AMBREY_ERR_INVALID_HANDLE);
    if (!uri || size < 1)
        return fail(AMBREY_ERR_INVALID_PARAM);
    std::string text;
    const int32_t error = device->streamUri(channel, streamType, &text);
    if (error)
        return fail(error);
    const std::size_t n = std::min(text.size(), std::size_t(size - 1));
    std::memcpy(uri, text.data(), n);
    uri[n] = '\0';
    return 1;
}

int32_t Ambrey_RealPlay(int32_t login, AmbreyStreamRequest request, AmbreyRealDataCallBack callback, void *user)
{
    const std::shared_ptr<AmbreyDevice> device = deviceOf(login);
    if (!device)
        return fail(AMBREY_ERR_INVALID_HANDLE);
    std::string uri;
    const int32_t error = device->streamUri(request.channel, request.streamType, &uri);
    if (error)
        return fail(error);
    Library &l = library();
    std::lock_guard<std::mutex> lock(l.mutex);
    auto secret = l.secrets.find(login);
    if (!l.devices.count(login) || secret == l.secrets.end())
        return fail(AMBREY_ERR_INVALID_HANDLE);
    const int32_t handle = l.newHandle();
    auto stream = std::make_unique<AmbreyStream>(handle,
                                                 withCredentials(uri, secret->second.user, secret->second.password),
                                                 callback, user);
    stream->start();
    l.streams[handle] = Library::StreamSlot{login, std::move(stream)};
    return handle;
}

int32_t Ambrey_StopRealPlay(int32_t stream)
{
    Library &l = library();
    std::unique_ptr<AmbreyStream> doomed;
    {
        std::lock_guard<std::mutex> lock(l.mutex);
        auto found = l.streams.find(stream);
        if (found == l.streams.end())
            return fail(AMBREY_ERR_INVALID_HANDLE);
        doomed = std::move(found->second.stream);
        l.streams.erase(found);
    }
    doomed.reset(); // joins the reader outside the lock: its callback may call in
    return 1;
}

void Ambrey_SetSearchTarget(const char *address, uint16_t port)
{
    Library &l = library();
    std::lock_guard<std::mutex> lock(l.mutex);
    if (address && *address)
        l.searchAddress = address;
    if (port)
        l.searchPort = port;
}

int32_t Ambrey_SearchDevice(void *buffer, int32_t capacity, int32_t *found, int32_t timeoutMs)
{
    if (found)
        *found = 0;
    if (!buffer || capacity <= 0)
        return fail(AMBREY_ERR_INVALID_PARAM);
    std::string address;
    uint16_t port;
    {
        Library &l = library();
        std::lock_guard<std::mutex> lock(l.mutex);
        address = l.searchAddress;
        port = l.searchPort;
    }
    const std::vector<AmbreySearchEntry> entries = probeDevices(address, port, timeoutMs, capacity);
    if (!entries.empty()) // an empty vector's data() may be null, and memcpy must not see it
        std::memcpy(buffer, entries.data(), entries.size() * sizeof(AmbreySearchEntry));
    if (found)
        *found = int32_t(entries.size());
    return 1;
}

} // extern "C"
