// Test peer of tst_librarylog: a client program of libKovalin that logs in, adds the device at
// the address and port of its arguments, reads one configuration record (the network record,
// command 2) and shuts the library down. It writes nothing itself on standard output; a
// failure is told on standard error and by the exit code.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "zabrel_client.h"

namespace {

constexpr int32_t kNetworkSize = 3016;

struct Events
{
    std::atomic<bool> listReady{false};
    std::atomic<bool> readDone{false};
    std::atomic<int32_t> readResult{0};
    intptr_t buffer = 0;

    static void callback(int32_t cls, int32_t code, int32_t, int32_t, int32_t command, intptr_t data, int32_t,
                         int32_t result, void *user)
    {
        auto *self = static_cast<Events *>(user);
        if (cls == ClientEvent_Media && code == MediaEvent_UserDataLoaded)
            self->listReady = true;
        if (cls == ClientEvent_Configure && code == ConfigureEvent_Read && command == DeviceConfig_TcpIp
            && data == self->buffer) {
            self->readResult = result;
            self->readDone = true;
        }
    }
};

template <typename Condition> bool waitFor(Condition done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

int fail(const char *what, int code)
{
    std::fprintf(stderr, "kvconfigcall: %s\n", what);
    Zabrel_Client_UnInit();
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvconfigcall <address> <port>\n");
        return 64;
    }
    Events events;
    std::vector<uint8_t> record(kNetworkSize, 0);
    events.buffer = reinterpret_cast<intptr_t>(record.data());

    Zabrel_Client_Init(0, &Events::callback, &events, 0);
    if (Zabrel_Client_UserLogin("admin", "", 0, nullptr) != 1)
        return fail("log-in refused", 2);
    if (!waitFor([&] { return events.listReady.load(); }, 30000))
        return fail("the device list was not loaded", 3);
    const int32_t device = Zabrel_Client_AddDeviceByIP(argv[1], std::atoi(argv[2]), "admin", "", 0, "logdev", 0, 0, 2);
    if (device <= 0)
        return fail("the device was not added", 4);
    Zabrel_DeviceInfo info{};
    const auto loggedIn = [&] { return Zabrel_Client_GetDeviceInfo(device, &info) == 1 && info.LoginID > 0; };
    if (!waitFor(loggedIn, 30000))
        return fail("the device did not log in", 5);
    Zabrel_Client_GetDeviceConfig(device, -1, DeviceConfig_TcpIp, record.data(), kNetworkSize, 0);
    if (!waitFor([&] { return events.readDone.load(); }, 30000))
        return fail("the configuration read did not answer", 6);
    if (events.readResult != 1)
        return fail("the configuration read failed", 7);
    Zabrel_Client_UnInit();
    return 0;
}
