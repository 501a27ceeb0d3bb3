// kvseed: prepares a program folder for trying the client against the device emulator. It
// points the client's local-network search at the emulator's search port and, on the first
// run only, adds the emulator's devices to the administrator's device list through the core
// library's own exports (log-in, then one add by address per device).
//
// Usage: kvseed --address-list A,A,... --port-list P,P,... --search-port S [--user U]
//        [--password-stdin]
// Device i is at the i-th address and port (as the emulator's --address-list and --port-list
// place them; the client keeps one device per address), up to the client's 1,000 devices. A
// group holds 512 devices: when the default group is full, the next devices go into new groups
// "ZV-Group-2", "ZV-Group-3", ...
// The program folder is LUNVIK_HOME, as for the client.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "CIniFile.h"
#include "ProgramFolder.h"
#include "ZabrelClientError.h"
#include "zabrel_client.h"

namespace {
std::atomic<bool> g_loaded{false};

constexpr int kMaxDevices = 1000; // the most devices the client's list holds

void onEvent(int32_t eventClass, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    // (3, 21): the user's devices and settings are loaded.
    if (eventClass == ClientEvent_Media && code == 21)
        g_loaded.store(true);
}

struct Options
{
    QList<QByteArray> addresses;
    QList<int> ports;
    int searchPort = 0;
    QByteArray user = "admin";
    QByteArray password;
};

bool parse(const QStringList &args, Options &o, QString &error)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        auto next = [&]() -> QString { return i + 1 < args.size() ? args.at(++i) : QString(); };
        if (a == QLatin1String("--address-list")) {
            o.addresses = next().toLatin1().split(',');
        } else if (a == QLatin1String("--port-list")) {
            for (const QString &p : next().split(QLatin1Char(',')))
                o.ports.append(p.toInt());
        } else if (a == QLatin1String("--search-port"))
            o.searchPort = next().toInt();
        else if (a == QLatin1String("--user"))
            o.user = next().toUtf8();
        else if (a == QLatin1String("--password-stdin")) {
            std::string line;
            std::getline(std::cin, line);
            o.password = QByteArray::fromStdString(line);
        } else {
            error = QStringLiteral("unknown argument ") + a;
            return false;
        }
    }
    bool portsOk = !o.ports.isEmpty() && o.ports.size() == o.addresses.size() && o.ports.size() <= kMaxDevices;
    for (int p : std::as_const(o.ports))
        portsOk = portsOk && p > 0 && p <= 65535;
    if (!portsOk || o.searchPort <= 0 || o.searchPort > 65535) {
        error = QStringLiteral(
                    "--address-list and --port-list (one entry per device, at most %1) and --search-port are "
                    "needed")
                    .arg(kMaxDevices);
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    QString error;
    if (!parse(app.arguments(), o, error)) {
        std::fprintf(stderr, "kvseed: %s\n", qPrintable(error));
        return 2;
    }
    const QString folder = programFolder();
    QDir().mkpath(folder);
    {
        CIniFile ini(folder + QStringLiteral("/config.ini"));
        ini.setValue(QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("Search/TargetPort"), o.searchPort);
        ini.sync();
    }
    const QString marker = folder + QStringLiteral("/data/kvseed.done");
    if (QFile::exists(marker)) {
        std::printf("kvseed: devices were added on an earlier run\n");
        return 0;
    }

    Zabrel_Client_Init(0, onEvent, nullptr, ZabrelClientType_Lunvik);
    int status = 0;
    const int login = Zabrel_Client_UserLogin(o.user.constData(), o.password.constData(), 0, "");
    if (login != 1) {
        std::fprintf(stderr, "kvseed: the log-in of %s failed (%d)\n", o.user.constData(), login);
        status = 1;
    } else {
        for (int waited = 0; !g_loaded.load() && waited < 20000; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Zabrel_DeviceInfo existing{};
        if (Zabrel_Client_GetFirstDevice(&existing, 1) == 1) {
            std::printf("kvseed: the device list is not empty; nothing added\n");
        } else {
            int group = 0;
            int groupNumber = 1;
            for (int i = 0; i < o.addresses.size(); ++i) {
                const QByteArray name = "ZV-Device-" + QByteArray::number(i);
                const QByteArray &address = o.addresses.at(i);
                const auto add = [&] {
                    return Zabrel_Client_AddDeviceByIP(address.constData(), o.ports.at(i), "admin", "", 0,
                                                       name.constData(), group, 0, 0);
                };
                int id = add();
                if (id == ZabrelClient_GroupFull) {
                    const QByteArray groupName = "ZV-Group-" + QByteArray::number(++groupNumber);
                    group = Zabrel_Client_AddGroup(groupName.constData());
                    if (group > 0) {
                        std::printf("kvseed: made group %s (%d)\n", groupName.constData(), group);
                        id = add();
                    }
                }
                if (id <= 0) {
                    std::fprintf(stderr, "kvseed: adding %s failed (%d)\n", name.constData(), id);
                    status = 1;
                } else {
                    std::printf("kvseed: added %s (%s:%d) as device %d\n", name.constData(), address.constData(),
                                o.ports.at(i), id);
                }
            }
        }
    }
    Zabrel_Client_UnInit();
    if (status == 0) {
        QDir().mkpath(QFileInfo(marker).absolutePath());
        QFile done(marker);
        if (done.open(QIODevice::WriteOnly))
            done.write("devices added\n");
    }
    return status;
}
