// Figures of the spine: the round trip of a request from the pump's entry through the router and
// a worker model back to the client callback, and the idle wake-ups of the library's threads.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CLogicMdl.h"
#include "IPumpHandle.h"
#include "zabrel_api_init.h"

namespace {

// Answers every request at once with result 1.
class AnswerModel : public CProcessBase
{
public:
    explicit AnswerModel(CProcessBase *owner) : CProcessBase(owner, false) {}

protected:
    int32_t handleRequest(const RoutedMessage &) override { return 1; }
};

// Turns each reply into an event, as the live-view handle does.
class ReplyToEvent : public IPumpHandle
{
public:
    void onReply(const LogicMessage &request, const LogicMessage &reply) override
    {
        CClientCenter::instance()->notifyClient(2, 1, request.deviceId(), 0, reply.result(), 0, 0, 0);
    }
    void onNotify(const LogicMessage &) override {}
};

QSemaphore g_events;

void onEvent(int32_t, int32_t, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    g_events.release();
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void roundTrip()
{
    CLogicMdl::setModelFactory([](ModelRoute route, CLogicMdl *router) -> CProcessBase * {
        return route == Route_Monitor ? new AnswerModel(router) : nullptr;
    });
    ReplyToEvent handle;
    CAppThread::setHandle(PumpHandleKind::Monitor, &handle);
    Zabrel_Client_Init(0, &onEvent, nullptr, 0);

    constexpr int Requests = 10000;
    std::vector<double> micros;
    micros.reserve(Requests);
    QElapsedTimer timer;
    for (int i = 0; i < Requests; ++i) {
        LogicMessage msg;
        msg.setCode(LOT_Request_StopPreviewByWnd);
        msg.setKind(LogicKind_Request);
        msg.w[LogicMessage::W_DeviceId] = i;
        timer.start();
        CAppThread::post(msg);
        g_events.acquire();
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    Zabrel_Client_UnInit();
    CAppThread::setHandle(PumpHandleKind::Monitor, nullptr);
    CLogicMdl::setModelFactory(nullptr);
    std::printf("request round trip over %d requests: median %.1f us, p99 %.1f us, max %.1f us (target: median < 200 us)\n",
                Requests, percentile(micros, 0.5), percentile(micros, 0.99),
                *std::max_element(micros.begin(), micros.end()));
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
    QThread::msleep(3000);
    const auto after = switchesByThread();
    const double seconds = double(timer.elapsed()) / 1000.0;
    Zabrel_Client_UnInit();

    const QString self = QString::number(QCoreApplication::applicationPid());
    double total = 0;
    int threads = 0;
    for (const auto &entry : after) {
        if (entry.first == self)
            continue; // the main thread is the benchmark's own sleep
        auto it = before.find(entry.first);
        if (it == before.end())
            continue;
        const double perSecond = double(entry.second.second - it->second.second) / seconds;
        std::printf("  thread %-16s %7.1f wake-ups/s\n", qPrintable(entry.second.first), perSecond);
        total += perSecond;
        ++threads;
    }
    std::printf("idle wake-ups of the library's %d threads: %.1f per second (target: < 50 per second)\n",
                threads, total);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    roundTrip();
    idleWakeUps();
    return 0;
}
