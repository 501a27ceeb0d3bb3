// The device models and views under load: 1,000 devices in 128 groups filled into the device
// tree and the device manager, 1,000 online events from a library thread, and a 1,024-row LAN
// search against the 1,000 added rows. For each: the wall time on the GUI thread and the
// longest stall of its event loop (the largest gap between ticks of a 2 ms timer). The devices
// are the library's own (ONVIF, 4 channels, on loopback addresses nobody answers).

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTimer>

#include <thread>

#include "BenchFigures.h"
#include "ThreadTimes.h"
#include "core/CGlobalLogic.h"
#include "devicemanager/CDeviceManagerWidget.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/DeviceInputRules.h"

namespace {

// The largest gap between ticks of a fast timer while a phase runs.
struct StallMeter
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    bench::StallTrace trace; // what the GUI thread did in the longest gap
    StallMeter()
    {
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            trace.tick(clock.nsecsElapsed());
        });
    }
    void start()
    {
        longest = 0;
        clock.start();
        last = 0;
        trace.start(0);
        timer.start();
    }
    qint64 stop()
    {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        trace.tick(clock.nsecsElapsed());
        timer.stop();
        std::printf("  longest gap %.1f ms, in it the GUI thread ran %.1f ms and waited %.1f ms for a CPU\n",
                    trace.longestMs(), trace.ranMs(), trace.waitedMs());
        return longest;
    }
};

void settleUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void report(const char *phase, qint64 wallMs, qint64 stallMs)
{
    bench::figure(QStringLiteral("devices %1 wall").arg(QLatin1String(phase)), QStringLiteral("%1 ms").arg(wallMs),
                  QString());
    bench::figure(QStringLiteral("devices %1 longest stall").arg(QLatin1String(phase)),
                  QStringLiteral("%1 ms").arg(stallMs), QStringLiteral("<= 100 ms"), bench::verdict(stallMs <= 100));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CModelManager *mm = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->userLogin(QStringLiteral("admin"), QString(), 0, nullptr) != 1)
        return 1;
    Zabrel_DeviceGroupInfo groups[128];
    int count = 0;
    settleUntil(
        [&] {
            count = 128;
            logic->getGroupList(groups, &count);
            return count > 0;
        },
        30000);
    logic->loadLocalDevices();
    logic->waitForLocalDevices(30000);

    CDeviceTreeWidget tree(nullptr, 0);
    tree.resize(300, 900);
    tree.show();
    CDeviceManagerWidget manager;
    manager.resize(1400, 900);
    if (!qEnvironmentVariableIsSet("BENCH_NO_MANAGER"))
        manager.show();

    // 127 groups besides the default one, then 1,000 devices spread over the 128.
    QList<int> groupIds{0};
    for (int g = 1; g < 128; ++g)
        groupIds << logic->addGroup(QStringLiteral("group %1").arg(g));
    StallMeter meter;
    QElapsedTimer wall;
    QList<long> ids;
    wall.start();
    for (int i = 0; i < 1000; ++i) {
        const QString address = QStringLiteral("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1);
        const int id = logic->addDevice(groupIds[i % 128], 0, address, 1, QString(), QStringLiteral("admin"), QString(),
                                        QStringLiteral("device %1").arg(i), 1, 4, 1);
        if (id > 0)
            ids << id;
    }
    QCoreApplication::processEvents();
    bench::figure(QStringLiteral("devices add 1000 (library and models) per device"),
                  QStringLiteral("%1 ms").arg(double(wall.elapsed()) / 1000.0, 0, 'f', 2), QString());
    std::printf("added %lld devices, tree rows %d\n", qlonglong(ids.size()), mm->model(DeviceTree)->rowCount());

    // The start-up fill of all groups and devices, as after a log-in: the devices arrive in
    // slices, one per event-loop turn; the wall time runs until the last has been shown.
    meter.start();
    wall.start();
    logic->loadLocalDevices();
    settleUntil([&] { return !logic->localDevicesLoading(); }, 120000);
    QCoreApplication::processEvents();
    report("fill 1000", wall.elapsed(), meter.stop());
    std::printf("tree rows after the fill %d, added rows %d\n", mm->model(DeviceTree)->rowCount(),
                mm->model(AddedDevices)->rowCount());

    // 1,000 online events raised on a library thread.
    meter.start();
    wall.start();
    std::thread online([&] {
        for (long id : ids)
            emit logic->updateDeviceStatus(id, 1); // the facade raises deviceConnected from it
    });
    online.join();
    const long lastId = ids.isEmpty() ? 0 : ids.last();
    settleUntil(
        [&] {
            QStandardItem *d = mm->findDeviceItem(DeviceTree, lastId);
            return d && d->rowCount() == 4;
        },
        120000);
    report("online 1000", wall.elapsed(), meter.stop());

    // A LAN search answering 1,024 devices while 1,000 are added.
    meter.start();
    wall.start();
    std::thread search([&] {
        emit logic->searchDeviceStarted();
        for (int i = 0; i < 1024; ++i) {
            Zabrel_LanDeviceInfo r;
            Zabrel_LanDeviceInfo::init(&r);
            DeviceInputRules::copyToField(r.IP, QStringLiteral("127.2.%1.%2").arg(i / 250).arg(i % 250 + 1));
            DeviceInputRules::copyToField(r.SerialNo, QStringLiteral("zvbench%1").arg(i));
            DeviceInputRules::copyToField(r.MAC, QStringLiteral("02:00:00:00:%1:%2")
                                                     .arg(i / 256, 2, 16, QLatin1Char('0'))
                                                     .arg(i % 256, 2, 16, QLatin1Char('0')));
            emit logic->searchedOneDevice(r, 0);
        }
        emit logic->searchDeviceEnded();
    });
    search.join();
    settleUntil([&] { return mm->model(LanSearch)->rowCount() >= 1024; }, 120000);
    report("search 1024", wall.elapsed(), meter.stop());
    std::printf("search rows %d\n", mm->model(LanSearch)->rowCount());

    CModelManager::Instance()->stopThread();
    CGlobalLogic::UnInstance();
    return 0;
}
