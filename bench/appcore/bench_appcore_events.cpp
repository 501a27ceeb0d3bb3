// Events of the library into the facade: 10,000 events of mixed classes raised from four
// threads (as the library's pump, workers and playback threads do), delivered as signals to
// receivers on the GUI thread. Prints the events per second delivered and the longest stall of
// the GUI event loop, once flat out and once paced at 1,000 events a second (goal: a stall
// under 20 ms). Never fails.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchFigures.h"
#include "ThreadTimes.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/IAlarmSound.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {

class SilentSound : public IAlarmSound
{
public:
    void play(const QString &) override {}
};

// Declared in main(), so it belongs to the GUI thread. As the context object of the connections it
// makes signals raised on other threads arrive through the GUI event loop.
struct Counter : QObject
{
    std::atomic<int> delivered{0};
    void hit() { delivered.fetch_add(1, std::memory_order_relaxed); }
};

// One event of a mix of classes; texts and records live in the raising thread's memory.
void raiseOne(CGlobalLogic *logic, int i, char *text, Zabrel_RecordInfo *record)
{
    // The remainder picks the class, so eight successive indexes cover all eight cases. The text
    // and record travel as plain addresses into the raising thread's stack and are valid only
    // until that thread's function returns.
    switch (i % 8) {
    case 0:
        CGlobalLogic::onClientEvent(ClientEvent_LivePlay, LivePlayEvent_Opened, 7, i % 16, 1, 0, 0, 0, logic);
        break;
    case 1:
        CGlobalLogic::onClientEvent(ClientEvent_Media, MediaEvent_LiveOpened, 7, i % 16, i % 64, 0, 0, 0, logic);
        break;
    case 2:
        CGlobalLogic::onClientEvent(ClientEvent_Media, MediaEvent_DownloadFilePos, 7, 1, 3, intptr_t(text), 0, i % 1000,
                                    logic);
        break;
    case 3:
        CGlobalLogic::onClientEvent(ClientEvent_Device, DeviceEvent_RecordFound, 7, 1, 0, intptr_t(record), 0, 0,
                                    logic);
        break;
    case 4:
        CGlobalLogic::onClientEvent(ClientEvent_Configure, ConfigureEvent_Read, 7, 0, 41, intptr_t(text), 100, 1,
                                    logic);
        break;
    case 5:
        CGlobalLogic::onClientEvent(ClientEvent_Alarm, AlarmLog_MotionDetect, 7, i % 4, 1700000000, 1, 0, 0, logic);
        break;
    case 6:
        CGlobalLogic::onClientEvent(ClientEvent_Media, MediaEvent_Resolution, 7, 1, 5, 0, 0, 0, logic);
        break;
    default:
        CGlobalLogic::onClientEvent(ClientEvent_Configure, ConfigureEvent_Upgrade, 7, 0, i % 100, 3, 0, 0, logic);
        break;
    }
}

struct Result
{
    double seconds = 0;
    qint64 longestStallMs = 0;
    bench::StallTrace trace; // the longest gap with what the GUI thread did in it
};

// Raises total events from four threads while this thread keeps the event loop turning, and
// returns once the deliveries have settled. perSecond is the rate of all threads together; 0 means
// no pacing. It must run on the GUI thread, where the ticker and the receivers live.
Result run(QApplication &app, CGlobalLogic *logic, Counter &counter, int total, int perSecond)
{
    // Both runs share the counter, so it is reset before a thread can raise anything.
    counter.delivered = 0;
    qint64 longest = 0;
    QElapsedTimer sinceTick;
    QElapsedTimer traceClock;
    bench::StallTrace trace;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    // The timer is due every millisecond, so a longer gap between two ticks is time in which the
    // loop could not serve it: a 25 ms gap is a 25 ms stall. restart() returns the gap and begins
    // the next one. The captured locals are declared before the ticker and so outlive it.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.restart());
        trace.tick(traceClock.nsecsElapsed());
    });
    sinceTick.start();
    traceClock.start();
    trace.start(0);
    ticker.start(1);

    constexpr int kThreads = 4;
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Captured by value, since t changes while the earlier threads are already running.
        threads.emplace_back([=] {
            char text[512] = {};
            std::strcpy(text, "ch1_20260305070809.h264");
            std::strcpy(text + 256, "/downloads/ch1_20260305070809.h264");
            Zabrel_RecordInfo record{};
            std::strcpy(record.FileName, "ch1_20260305070809.h264");
            const auto start = std::chrono::steady_clock::now();
            // Thread t takes every fourth index: thread 1 raises 1, 5, 9 and so on, so each index
            // is raised once. As 4 divides 8, a thread meets only two of the classes, thread 1
            // cases 1 and 5.
            for (int i = t; i < total; i += kThreads) {
                raiseOne(logic, i, text, &record);
                if (perSecond > 0) {
                    // Due times come from the shared index, not from the previous sleep, so delays
                    // do not add up: at 1,000 a second, index 2000 is due 2 s after the start. The
                    // sleep follows the raise, so it holds back the thread's next event. The
                    // 64-bit cast is needed because 9999 * 1000000 overflows an int.
                    const auto due = start + std::chrono::microseconds(int64_t(i) * 1000000 / perSecond);
                    std::this_thread::sleep_until(due);
                }
            }
        });
    }
    // Every event gives at least one signal; wait for the deliveries to settle.
    int last = -1;
    QElapsedTimer quiet;
    quiet.start();
    // Both conditions must be met: the full count and 300 ms without a new delivery, because one
    // event may give more than one signal.
    while (quiet.elapsed() < 300 || counter.delivered.load() < total) {
        app.processEvents(QEventLoop::AllEvents, 5);
        const int now = counter.delivered.load();
        if (now != last) {
            last = now;
            quiet.restart();
        }
        // Ends the wait after 120 s if the count never reaches total. The paced run needs about 10
        // s for its 10,000 events.
        if (clock.elapsed() > 120000)
            break;
    }
    for (auto &t : threads)
        t.join();
    Result r;
    // The quiet time is taken off, leaving the time up to the last delivery seen: 2.3 s on the
    // clock with 0.3 s of quiet gives 2.0 s.
    r.seconds = double(clock.elapsed() - quiet.elapsed()) / 1000.0;
    ticker.stop();
    r.longestStallMs = longest;
    r.trace = trace;
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("LUNVIK_HOME", home.path().toLocal8Bit());
    // Qt reads this while QApplication is constructed, so it has to be set before that. With the
    // offscreen platform no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentSound sound;
    IAlarmSound::setInstance(&sound);
    CMainIni::setMotionDetect(true);
    CGlobalLogic *logic = CGlobalLogic::Instance();

    Counter counter;
    // The receivers a page would connect, on the GUI thread.
    QObject::connect(logic, &CGlobalLogic::updateRealPlayStatus, &counter, [&] { counter.hit(); });
    // The eight connections stand against the eight cases of raiseOne(). Without one of them the
    // count can stay below total, and run() then waits until its time limit.
    QObject::connect(logic, &CGlobalLogic::showVideoRsp, &counter, [&] { counter.hit(); });
    QObject::connect(logic, &CGlobalLogic::updateDownloadFilesPos, &counter, [&] { counter.hit(); });
    QObject::connect(logic, &CGlobalLogic::recordSearched, &counter, [&] { counter.hit(); });
    QObject::connect(logic, &CGlobalLogic::deviceConfigUpdated, &counter, [&] { counter.hit(); });
    QObject::connect(logic, &CGlobalLogic::alarmInfo, &counter, [&] { counter.hit(); });
    QObject::connect(logic, &CGlobalLogic::resolutionChanged, &counter, [&] { counter.hit(); });
    QObject::connect(logic, &CGlobalLogic::updateDeviceUpgradeProgress, &counter, [&] { counter.hit(); });

    constexpr int kEvents = 10000;
    const Result flat = run(app, logic, counter, kEvents, 0);
    // Taken before the paced run resets the counter. The rate counts delivered signals, which can
    // be more than the events raised; the lower bound avoids a division by zero.
    const double flatRate = counter.delivered.load() / std::max(flat.seconds, 1e-6);
    std::printf("flat out:  %d events from 4 threads, %d delivered on the GUI thread in %.3f s: %.0f events/s, "
                "longest event-loop stall %lld ms\n",
                kEvents, counter.delivered.load(), flat.seconds,
                counter.delivered.load() / std::max(flat.seconds, 1e-6), static_cast<long long>(flat.longestStallMs));
    const Result paced = run(app, logic, counter, kEvents, 1000);
    std::printf("paced:     1,000 events/s for %d events, %d delivered in %.3f s, longest event-loop stall %lld ms "
                "(goal: under 20 ms)\n",
                kEvents, counter.delivered.load(), paced.seconds, static_cast<long long>(paced.longestStallMs));
    for (const Result *r : {&flat, &paced})
        std::printf("%s: longest gap %.1f ms, in it the GUI thread ran %.1f ms and waited %.1f ms for a CPU\n",
                    r == &flat ? "flat out" : "paced", r->trace.longestMs(), r->trace.ranMs(), r->trace.waitedMs());
    // The flat-out figure is reported without a goal; only the paced one gets a verdict.
    bench::figure(QStringLiteral("library events to the GUI, flat out from 4 threads"),
                  QStringLiteral("%1 events/s, stall max %2 ms").arg(flatRate, 0, 'f', 0).arg(flat.longestStallMs),
                  QStringLiteral("-"));
    // The stall is in whole milliseconds, so 19 meets the goal and 20 does not.
    bench::figure(QStringLiteral("library events to the GUI, paced 1,000/s"),
                  QStringLiteral("stall max %1 ms").arg(paced.longestStallMs), QStringLiteral("stall < 20 ms"),
                  bench::verdict(paced.longestStallMs < 20));
    // The logic object is taken down first, while the sound it may use is still registered; the
    // pointer is then cleared before the local sound object goes out of scope.
    CGlobalLogic::UnInstance();
    IAlarmSound::setInstance(nullptr);
    return 0;
}
