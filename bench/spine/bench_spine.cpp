// Figures of the spine: the round trip of a real export through the pump, the router and the
// live-view worker model back to the client as an event, and the idle wake-ups of the library's
// threads without devices, thread by thread.
//
// The round trip: Zabrel_Client_StopPreviewByWnd on a window that shows a channel of a device
// the library does not know. The live-view model (CMonitorMdl) finds no session and answers;
// the live-view handle turns the answer into the events (2, 1) and (3, 1). The time runs from
// the export's call to the event (3, 1) in the client callback.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>

#include <cstdio>
#include <map>
#include <vector>

#include "BenchFigures.h"
#include "CClientCenter.h"
#include "CWndInfo.h"
#include "zabrel_api_init.h"
#include "zabrel_client.h"

namespace {

QSemaphore g_closed;

void onEvent(int32_t cls, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    if (cls == ClientEvent_Media && code == MediaEvent_LiveClosed)
        g_closed.release();
}

void roundTrip()
{
    Zabrel_Client_Init(0, &onEvent, nullptr, 0);
    const int32_t window = 0;
    Zabrel_Client_CreatePlayWindow(window, 0x7000, 0);
    CClientCenter *center = CClientCenter::instance();
    auto showChannel = [&] {
        QMutexLocker lock(&center->windowLock());
        if (CWndInfo *wnd = center->wndByIndex(window)) {
            wnd->setPlayKind(WndKind_Live);
            wnd->setDeviceID(999999);
            wnd->setChannel(0);
        }
    };
    constexpr int Requests = 10000;
    std::vector<double> micros;
    micros.reserve(Requests);
    QElapsedTimer timer;
    for (int i = 0; i < Requests; ++i) {
        showChannel();
        timer.start();
        Zabrel_Client_StopPreviewByWnd(window);
        if (!g_closed.tryAcquire(1, 5000)) {
            std::printf("bench_spine: no close event after request %d\n", i);
            break;
        }
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    Zabrel_Client_UnInit();
    bench::figure(QStringLiteral("export -> event round trip (live-view model)"),
                  QStringLiteral("median %1 us, p99 %2 us (%3 requests)")
                      .arg(bench::percentile(micros, 0.5), 0, 'f', 1)
                      .arg(bench::percentile(micros, 0.99), 0, 'f', 1)
                      .arg(micros.size()),
                  QStringLiteral("median < 200 us"), bench::verdict(bench::percentile(micros, 0.5) < 200));
}

// Voluntary context switches of every thread of the process, by thread id.
std::map<QString, std::pair<QString, long>> switchesByThread()
{
    std::map<QString, std::pair<QString, long>> out;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        QString name;
        long switches = 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromUtf8(line.mid(5).trimmed());
            else if (line.startsWith("voluntary_ctxt_switches:"))
                switches = line.mid(24).trimmed().toLong();
        }
        out[tid] = {name, switches};
    }
    return out;
}

void idleWakeUps()
{
    Zabrel_Client_Init(0, &onEvent, nullptr, 0);
    QThread::msleep(200); // let the threads settle
    const auto before = switchesByThread();
    QElapsedTimer timer;
    timer.start();
    QThread::msleep(6000);
    const auto after = switchesByThread();
    const double seconds = double(timer.elapsed()) / 1000.0;
    Zabrel_Client_UnInit();

    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const auto &entry : after) {
        if (entry.first == self)
            continue; // the main thread is the benchmark's own sleep
        auto it = before.find(entry.first);
        if (it == before.end())
            continue;
        std::printf("  thread %-16s %7.1f wake-ups/s\n", qPrintable(entry.second.first),
                    double(entry.second.second - it->second.second) / seconds);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    roundTrip();
    idleWakeUps();
    return 0;
}
