// Live view throughput: N windows of one emulated device's channels, each shown through the
// whole library (connection, session, decode channel, player, frame sink scaled to the cell of
// a 1920x1080 grid). Prints, per case: frames per second per window, frames dropped, process
// CPU time per shown frame against `ffmpeg -threads 1` decoding and scaling the same clip in the
// same run, and the latency from a frame's arrival from the network to its hand-over to the
// sink. Never fails.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <sys/resource.h>

#include "CDeviceRuntimeState.h"
#include "EmulatorProcess.h"
#include "Vispel.h"
#include "VispelClock.h"
#include "zabrel_client.h"

namespace {

double cpuSeconds(int who)
{
    rusage u {};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Cell
{
    std::shared_ptr<ZabrelLatestFrameSink> sink;
    std::atomic<uint64_t> shown {0};
    std::mutex mutex;
    std::vector<int64_t> latencies;
};

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

// CPU seconds of one ffmpeg run decoding `input` and scaling it to the cell size; frames done.
double ffmpegRun(const QString &input, int width, int height, int maxFrames, int *frames)
{
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess ffmpeg;
    QStringList args {"-hide_banner", "-loglevel", "error", "-nostats", "-progress", "pipe:1", "-threads", "1", "-i", input,
                      "-vf", QStringLiteral("scale=%1:%2:flags=bilinear,format=bgra").arg(width).arg(height)};
    if (maxFrames > 0)
        args << "-frames:v" << QString::number(maxFrames);
    args << "-f" << "null" << "-";
    ffmpeg.start("ffmpeg", args);
    ffmpeg.waitForFinished(600000);
    *frames = 0;
    for (const QByteArray &line : ffmpeg.readAllStandardOutput().split('\n'))
        if (line.startsWith("frame="))
            *frames = line.mid(6).trimmed().toInt();
    return cpuSeconds(RUSAGE_CHILDREN) - before;
}

// CPU seconds per frame of `ffmpeg -threads 1` decoding the clip (repeated) and scaling it to
// the cell size, without the cost of starting the program (a one-frame run is subtracted).
double ffmpegCpuPerFrame(const QString &clip, int width, int height)
{
    QFile in(clip);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray once = in.readAll();
    const QString repeated = QDir::temp().filePath(QStringLiteral("bench_live_%1.h264").arg(QCoreApplication::applicationPid()));
    QFile out(repeated);
    if (!out.open(QIODevice::WriteOnly))
        return 0;
    for (int i = 0; i < 10; ++i)
        out.write(once);
    out.close();
    int all = 0, one = 0;
    const double full = ffmpegRun(repeated, width, height, 0, &all);
    const double start = ffmpegRun(repeated, width, height, 1, &one);
    QFile::remove(repeated);
    return all > 1 ? (full - start) / double(all - one) : 0;
}

int g_events = 0;
void onEvent(int32_t cls, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    if (cls == 3 && code == 0)
        ++g_events;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = 4.0;
    struct Case { const char *name; int stream; int windows; int width, height; const char *clip; };
    const Case cases[] = {
        {"sub CIF", 1, 1, 1920, 1080, "sub_352x288.h264"},   {"sub CIF", 1, 4, 960, 540, "sub_352x288.h264"},
        {"sub CIF", 1, 16, 480, 270, "sub_352x288.h264"},    {"sub CIF", 1, 64, 240, 134, "sub_352x288.h264"},
        {"main 1080p", 0, 1, 1920, 1080, "main_1920x1080.h264"}, {"main 1080p", 0, 4, 960, 540, "main_1920x1080.h264"},
        {"main 1080p", 0, 16, 480, 270, "main_1920x1080.h264"},
    };
    const QString clips = QFileInfo(EmulatorProcess::executable()).dir().filePath("zvemu-clips");

    EmulatorProcess emulator;
    if (!emulator.start(1, 64)) {
        std::printf("bench_live: emulator did not start: %s\n", qPrintable(emulator.errorString()));
        return 0;
    }
    Zabrel_Client_Init(0, onEvent, nullptr, 0);
    Zabrel_Client_UserLogin("admin", "", 0, nullptr);
    int32_t device = -6;
    waitFor([&] { return (device = Zabrel_Client_AddDeviceByIP(emulator.address(0).toUtf8().constData(), emulator.port(0),
                                                                 "admin", "", 0, "bench", 0, 64, 2)) != -6; }, 20000);
    if (device <= 0 || !waitFor([&] { return CDeviceRuntimeState::instance()->deviceStatus(uint32_t(device)) == Online; }, 30000)) {
        std::printf("bench_live: device not online (%d)\n", device);
        return 0;
    }

    {
        const double idle0 = cpuSeconds(RUSAGE_SELF);
        QThread::msleep(2000);
        std::printf("idle process CPU with the device logged in: %.1f ms/s\n", (cpuSeconds(RUSAGE_SELF) - idle0) * 500);
    }
    std::printf("%-11s %4s %9s %9s %8s %12s %12s %7s %10s %10s\n", "stream", "N", "cell", "fps/win", "dropped",
                "cpu/frame", "ffmpeg/frame", "ratio", "lat.median", "lat.p95");
    // An optional argument "stream:N" (for example "0:4") runs that case alone.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const Case &c : cases) {
        if (!only.isEmpty() && only != QStringLiteral("%1:%2").arg(c.stream).arg(c.windows))
            continue;
        std::vector<std::unique_ptr<Cell>> cells;
        for (int w = 0; w < c.windows; ++w) {
            auto cell = std::make_unique<Cell>();
            cell->sink = std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat {ZabrelPixelLayout::Rgb32, c.width, c.height});
            Cell *raw = cell.get();
            // The cell "paints" at once: take the frame and note its latency.
            cell->sink->setFrameReadyHandler([raw] {
                ZabrelVideoFrame frame;
                if (raw->sink->takeFrame(&frame)) {
                    raw->shown++;
                    std::lock_guard<std::mutex> lock(raw->mutex);
                    raw->latencies.push_back(VispelClock::nowUs() - frame.inputTimeUs);
                }
            });
            const uintptr_t handle = 0x9000 + uintptr_t(w);
            Zabrel_FrameSink_Register(handle, cell->sink);
            Zabrel_Client_CreatePlayWindow(w, handle, 0);
            cells.push_back(std::move(cell));
        }
        const int opened = g_events;
        for (int w = 0; w < c.windows; ++w)
            Zabrel_Client_StartPreview(device, w, w, c.stream, 0);
        if (!waitFor([&] { return g_events >= opened + c.windows; }, 30000))
            std::printf("(only %d of %d windows opened)\n", g_events - opened, c.windows);
        QThread::msleep(1000); // warm-up
        // Sums the windows' shown and late-dropped frames; takes (and clears) their latencies.
        auto collect = [&](uint64_t *shown, uint64_t *dropped, std::vector<int64_t> *latencies) {
            *shown = *dropped = 0;
            for (int w = 0; w < c.windows; ++w) {
                *shown += cells[size_t(w)]->shown;
                VispelPortStats s;
                Vispel_GetPortStats(w, &s);
                *dropped += s.droppedLate;
                std::lock_guard<std::mutex> lock(cells[size_t(w)]->mutex);
                latencies->insert(latencies->end(), cells[size_t(w)]->latencies.begin(), cells[size_t(w)]->latencies.end());
                cells[size_t(w)]->latencies.clear();
            }
        };
        uint64_t shownBefore = 0, droppedBefore = 0;
        std::vector<int64_t> latencies;
        collect(&shownBefore, &droppedBefore, &latencies);
        latencies.clear();
        const double cpu0 = cpuSeconds(RUSAGE_SELF);
        QElapsedTimer t;
        t.start();
        QThread::msleep(unsigned(seconds * 1000));
        const double elapsed = t.elapsed() / 1000.0;
        const double cpu = cpuSeconds(RUSAGE_SELF) - cpu0;
        uint64_t shown = 0, dropped = 0;
        collect(&shown, &dropped, &latencies);
        shown -= shownBefore;
        dropped -= droppedBefore;
        for (int w = 0; w < c.windows; ++w)
            Zabrel_Client_StopPreviewByWnd(w);
        waitFor([&] { return Vispel_GetSourceBufferRemain(c.windows - 1) == 0; }, 20000);
        for (int w = 0; w < c.windows; ++w)
            Zabrel_FrameSink_Unregister(0x9000 + uintptr_t(w));

        std::sort(latencies.begin(), latencies.end());
        const double median = latencies.empty() ? 0 : latencies[latencies.size() / 2] / 1000.0;
        const double p95 = latencies.empty() ? 0 : latencies[latencies.size() * 95 / 100] / 1000.0;
        const double perFrame = shown ? cpu / double(shown) : 0;
        const double reference = ffmpegCpuPerFrame(QDir(clips).filePath(c.clip), c.width, c.height);
        std::printf("%-11s %4d %4dx%-4d %9.1f %8llu %10.3f ms %10.3f ms %7.2f %7.1f ms %7.1f ms\n", c.name, c.windows, c.width,
                    c.height, double(shown) / elapsed / c.windows, (unsigned long long)dropped, perFrame * 1000,
                    reference * 1000, reference > 0 ? perFrame / reference : 0, median, p95);
        std::fflush(stdout);
    }
    Zabrel_Client_UnInit();
    return 0;
}
