// The device models and views under load: 1,000 devices in 128 groups added while the device
// tree and the device manager show them, filled again as after a log-in, 1,000 online events
// and 1,000 status answers from a library thread, and a 1,024-row LAN search against the 1,000
// added rows. For each: the wall time on the GUI thread and the longest stall of its event loop
// (the largest gap between ticks of a 2 ms timer). Then the pages that list the devices opened
// for the first time and switched to again, as the main window's page stack does: the work of
// the GUI thread (its own CPU time, whatever the machine's load) until the page is painted.
// The devices are the library's own (ONVIF, 4 channels, on loopback addresses nobody answers).

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

#include "BenchFigures.h"
#include "RunLoopback.h"
#include "ThreadTimes.h"
#include "core/CGlobalLogic.h"
#include "devicemanager/CBatchUpgradeWidget.h"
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
    bench::ThreadTimes begun;
    double ranMs = 0; // the GUI thread's own CPU time over the phase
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
        begun = bench::ThreadTimes::now();
        trace.start(0);
        timer.start();
    }
    qint64 stop()
    {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        trace.tick(clock.nsecsElapsed());
        timer.stop();
        ranMs = double((bench::ThreadTimes::now() - begun).ranNs) / 1e6;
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

void report(const char *phase, qint64 wallMs, qint64 stallMs, double ranMs)
{
    bench::figure(QStringLiteral("devices %1, GUI thread").arg(QLatin1String(phase)),
                  QStringLiteral("%1 ms").arg(ranMs, 0, 'f', 0), QString());
    bench::figure(QStringLiteral("devices %1 wall").arg(QLatin1String(phase)), QStringLiteral("%1 ms").arg(wallMs),
                  QString());
    bench::figure(QStringLiteral("devices %1 longest stall").arg(QLatin1String(phase)),
                  QStringLiteral("%1 ms").arg(stallMs), QStringLiteral("<= 100 ms"), bench::verdict(stallMs <= 100));
}

// Every posted event delivered and the window painted.
void drainAndPaint(QWidget *window)
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    window->repaint();
    QCoreApplication::processEvents();
}

// The GUI thread's own CPU time of one step, in ms.
template <typename Step> double guiRanMs(Step step)
{
    const bench::ThreadTimes before = bench::ThreadTimes::now();
    step();
    return double((bench::ThreadTimes::now() - before).ranNs) / 1e6;
}

// A page opened for the first time in the page stack and switched to again: the GUI thread's
// work until it is painted, against the targets the operator notices.
void pageFigures(const char *name, QStackedWidget &stack, QWidget *other, const std::function<QWidget *()> &make)
{
    stack.setCurrentWidget(other);
    drainAndPaint(&stack);
    const long rssBefore = bench::residentKiB();
    QWidget *page = nullptr;
    const double first = guiRanMs([&] {
        page = make();
        stack.addWidget(page);
        stack.setCurrentWidget(page);
        drainAndPaint(&stack);
    });
    bench::figure(QStringLiteral("%1 first opening, GUI thread").arg(QLatin1String(name)),
                  QStringLiteral("%1 ms").arg(first, 0, 'f', 1), QStringLiteral("<= 300 ms"),
                  bench::verdict(first <= 300));
    bench::figure(QStringLiteral("%1 first opening, memory").arg(QLatin1String(name)),
                  QStringLiteral("%1 MB").arg(double(bench::residentKiB() - rssBefore) / 1024.0, 0, 'f', 1), QString());
    bench::Runs switches;
    for (int i = 0; i < 5; ++i) {
        stack.setCurrentWidget(other);
        drainAndPaint(&stack);
        switches.add(guiRanMs([&] {
            stack.setCurrentWidget(page);
            drainAndPaint(&stack);
        }));
    }
    bench::figure(QStringLiteral("%1 switch, GUI thread").arg(QLatin1String(name)), switches.text("%.1f", "ms"),
                  QStringLiteral("<= 100 ms"), bench::verdict(switches.median() <= 100));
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
    auto manager = std::make_unique<CDeviceManagerWidget>();
    manager->resize(1400, 900);
    if (!qEnvironmentVariableIsSet("BENCH_NO_MANAGER"))
        manager->show();

    // 127 groups besides the default one, then 1,000 devices spread over the 128, added while
    // the pages show them. Adding is bounded: past the budget the rest is added, and the phases
    // up to the page openings run, without the device manager, so that they still run with
    // 1,000 devices.
    QList<int> groupIds{0};
    for (int g = 1; g < 128; ++g)
        groupIds << logic->addGroup(QStringLiteral("group %1").arg(g));
    StallMeter meter;
    QElapsedTimer wall;
    QList<long> ids;
    constexpr qint64 kAddBudgetMs = 60000;
    int addedShown = 0;
    wall.start();
    const bench::ThreadTimes addStart = bench::ThreadTimes::now();
    // The GUI thread's time for the first and the last hundred devices: work that grows with the
    // rows already there shows as a ratio above 1.
    bench::ThreadTimes hundredStart = addStart;
    double firstHundred = 0, lastHundred = 0;
    for (int i = 0; i < 1000; ++i) {
        if (i == 100)
            firstHundred = double((bench::ThreadTimes::now() - hundredStart).ranNs) / 1e6;
        if (i == 900)
            hundredStart = bench::ThreadTimes::now();
        if (manager && wall.elapsed() > kAddBudgetMs) {
            addedShown = i;
            manager.reset();
        }
        const QString address = bench::thousandLoopback(i, 1);
        const int id = logic->addDevice(groupIds[i % 128], 0, address, 1, QString(), QStringLiteral("admin"), QString(),
                                        QStringLiteral("device %1").arg(i), 1, 4, 1);
        if (id > 0)
            ids << id;
        // The library's own answers and the views' layout between the operator's additions.
        if (i % 50 == 49)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    lastHundred = double((bench::ThreadTimes::now() - hundredStart).ranNs) / 1e6;
    const double addRan = double((bench::ThreadTimes::now() - addStart).ranNs) / 1e6;
    if (manager) {
        const double ratio = firstHundred > 0 ? lastHundred / firstHundred : 0;
        bench::figure(QStringLiteral("devices add, GUI thread for devices 901-1000 / 1-100"),
                      QStringLiteral("%1 (%2 ms / %3 ms)")
                          .arg(ratio, 0, 'f', 2)
                          .arg(lastHundred, 0, 'f', 0)
                          .arg(firstHundred, 0, 'f', 0),
                      QStringLiteral("<= 2"), bench::verdict(ratio <= 2));
        bench::figure(QStringLiteral("devices add 1000 (library and models) per device"),
                      QStringLiteral("%1 ms").arg(double(wall.elapsed()) / 1000.0, 0, 'f', 2), QString());
        bench::figure(QStringLiteral("devices add 1000, GUI thread per device"),
                      QStringLiteral("%1 ms").arg(addRan / 1000.0, 0, 'f', 2), QString());
    } else {
        bench::figure(QStringLiteral("devices add 1000, GUI thread per device"),
                      QStringLiteral("(stopped at device %1 after %2 s with the manager shown)")
                          .arg(addedShown)
                          .arg(kAddBudgetMs / 1000),
                      QString(), bench::Verdict::Missed);
        std::printf("the phases up to the page openings run without the device manager\n");
    }
    std::printf("added %lld devices, tree rows %d\n", qlonglong(ids.size()), mm->model(DeviceTree)->rowCount());

    // The start-up fill of all groups and devices, as after a log-in: the devices arrive in
    // slices, one per event-loop turn; the wall time runs until the last has been shown.
    meter.start();
    wall.start();
    logic->loadLocalDevices();
    settleUntil([&] { return !logic->localDevicesLoading(); }, 120000);
    QCoreApplication::processEvents();
    {
        const qint64 stall = meter.stop();
        report("fill 1000", wall.elapsed(), stall, meter.ranMs);
    }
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
    {
        const qint64 stall = meter.stop();
        report("online 1000", wall.elapsed(), stall, meter.ranMs);
    }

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
    {
        const qint64 stall = meter.stop();
        report("search 1024", wall.elapsed(), stall, meter.ranMs);
    }
    std::printf("search rows %d\n", mm->model(LanSearch)->rowCount());

    // 1,000 status answers raised on a library thread, as the device refresher asks for them.
    meter.start();
    wall.start();
    std::atomic<int> answered{0};
    QObject::connect(mm, &CModelManager::updateOemDeviceStatusInfo, &app, [&] { ++answered; });
    std::thread status([&] {
        for (long id : ids)
            emit logic->updateOemDeviceStatusInfo(id);
    });
    status.join();
    settleUntil([&] { return answered >= ids.size(); }, 120000);
    {
        const qint64 stall = meter.stop();
        report("status 1000", wall.elapsed(), stall, meter.ranMs);
    }

    // The pages opened for the first time and switched to, in a page stack as the main window's.
    manager.reset();
    tree.hide();
    QStackedWidget stack;
    stack.resize(1400, 900);
    auto *other = new QWidget;
    stack.addWidget(other);
    stack.show();
    // The device manager last: a page in the stack, though hidden, still follows the models.
    pageFigures("device tree 1000", stack, other, [] { return new CDeviceTreeWidget(nullptr, 0); });
    pageFigures("batch upgrade 1000", stack, other, [] { return new CBatchUpgradeWidget; });
    pageFigures("device manager 1000", stack, other, [] { return new CDeviceManagerWidget; });

    CModelManager::Instance()->stopThread();
    CGlobalLogic::UnInstance();
    return 0;
}
