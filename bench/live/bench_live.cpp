// Live view throughput: N windows of one emulated device's channels, each shown through the
// whole library (connection, session, decode channel, player, frame sink scaled to the cell of
// a 1920x1080 grid). Every case runs three times; each figure is the median and range of the
// runs. Per case: frames shown per second per window; frames lost, each counted once: of the
// frames the windows' streams carried in the run (25 a second each), those no window showed,
// whatever kept them off (the emulator skipping to a key frame because the client fell behind,
// the player skipping late frames before decoding), with the two causes' own counts beside
// them (the emulator counts every clip frame it jumps over, so its count alone can exceed the
// frames of the run's time); process CPU time per shown frame against the same work done with
// FFmpeg's libraries alone (DecodeReference: one thread per window decoding the same clip at
// the stream's rate with one decoder thread and scaling it to the same cell size and pixel
// format), and against as many paced ffmpeg programs doing it on the same cores
// (ffmpegProcessesCpuPerFrame, ending in "-f null": like for like), with the frames per second
// they made, the windows' mean and slowest against theirs; once, for comparison, the programs
// writing their pictures to pipes (dearer: not like for like); the runs at full rate; the
// windows that showed frames in every run; the latency from the emulator's send-time stamp in
// each frame to the sink; StartPreview -> first frame; resident memory per window. The rounds
// alternate: each opens the windows, measures them, closes them, then runs the references, so
// that the load of the moment weighs on both; a round's like-for-like ratio is taken against the
// mean of the programs' runs before and after it (they run once more before the first round).
//
// Arguments: "--pin K" pins the benchmark (and its reference threads and programs) to CPUs
// 0..K-1 and the emulator to the others, and runs the cases 64 sub-stream and 16 main-stream
// windows unless cases are named; "stream:N" (for example "0:4") runs that case alone; 64 main
// streams ("0:64") run only when named. KV_LIVE_LIBRARY_ONLY=N runs N rounds of the library
// alone, without the references, for profiling (KV_LIVE_SECONDS long, 3 unless set);
// KV_LIVE_EACH prints every window's rate of each round; KV_LIVE_STAGGER_MS=M opens the windows
// M ms apart (the emulator starts every stream at its clip's first frame, so windows opened at
// once reach their key frames in the same tick, as the channels of one recorder may).
// "--outside N" runs N busy programs of normal priority on the benchmark's CPUs through every
// round, the library's turn and the references' alike: other work on the same cores, against
// which the decode threads must keep their share as the ffmpeg programs do (each round prints
// the cores the decode threads and the programs took). KV_DECODE_NICE_STEP (the player's) sets
// how much nicer the decode threads run, for comparisons. Never fails.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <sys/wait.h>

#include "BenchFigures.h"
#include "CDeviceRuntimeState.h"
#include "CheckedReference.h"
#include "CpuPinning.h"
#include "DecodeReference.h"
#include "EmulatorProcess.h"
#include "LastFigures.h"
#include "OutsideLoad.h"
#include "TaskCensus.h"
#include "Vispel.h"
#include "VispelSourceStamp.h"
#include "zabrel_client.h"

namespace {

constexpr double kSeconds = 3.0; // one measured run
// On fewer cores than the streams need, a port shows the start of each key-frame interval (a
// second) and skips the rest: its count over three seconds turns on where the run's ends fall
// in those intervals, so such runs (and their references) last longer.
constexpr double kShortOfCoresSeconds = 9.0;
constexpr int kRuns = 3;
constexpr int kFps = 25;

struct Cell
{
    std::shared_ptr<ZabrelLatestFrameSink> sink;
    std::atomic<uint64_t> shown{0};
    int64_t startUs = 0;
    std::atomic<int64_t> firstUs{0};
    std::mutex mutex;
    std::vector<double> latencies; // ms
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

uint64_t emulatorSkipped(EmulatorProcess &emu)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("skipped=(\\d+)")).match(emu.command("stats"));
    return m.hasMatch() ? m.captured(1).toULongLong() : 0;
}

int g_opened = 0;
void onEvent(int32_t cls, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    if (cls == ClientEvent_Media && code == MediaEvent_LiveOpened)
        ++g_opened;
}

struct Case
{
    const char *name;
    int stream;
    int windows;
    int width, height;
    const char *clip;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    int pinned = 0;
    int outside = 0;
    QStringList only;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == "--pin" && i + 1 < argc)
            pinned = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (a == "--outside" && i + 1 < argc)
            outside = QString::fromLocal8Bit(argv[++i]).toInt();
        else
            only << a;
    }
    const int cpus = QThread::idealThreadCount();
    if (pinned > 0 && pinned >= cpus) {
        std::printf("bench_live: %d CPUs, cannot pin to %d and keep the emulator apart\n", cpus, pinned);
        return 0;
    }
    // Before any thread exists, so that every thread of the library inherits it.
    if (pinned > 0 && !bench::pin(0, 0, pinned))
        std::printf("bench_live: could not pin to %d CPUs\n", pinned);
    if (pinned > 0 && only.isEmpty())
        only << "1:64"
             << "0:16";

    const Case cases[] = {
        {"sub CIF", 1, 1, 1920, 1080, "sub_352x288.h264"},       {"sub CIF", 1, 4, 960, 540, "sub_352x288.h264"},
        {"sub CIF", 1, 16, 480, 270, "sub_352x288.h264"},        {"sub CIF", 1, 64, 240, 134, "sub_352x288.h264"},
        {"main 1080p", 0, 1, 1920, 1080, "main_1920x1080.h264"}, {"main 1080p", 0, 4, 960, 540, "main_1920x1080.h264"},
        {"main 1080p", 0, 16, 480, 270, "main_1920x1080.h264"},  {"main 1080p", 0, 64, 240, 134, "main_1920x1080.h264"},
    };
    const QString clips = QFileInfo(EmulatorProcess::executable()).dir().filePath("zvemu-clips");

    EmulatorProcess emulator;
    if (!emulator.start(1, 64, {"--stamp-frames"})) {
        std::printf("bench_live: emulator did not start: %s\n", qPrintable(emulator.errorString()));
        return 0;
    }
    if (pinned > 0) {
        // The emulator and all its threads on the CPUs the benchmark does not use.
        bench::pinProcess(emulator.processId(), pinned, cpus - pinned);
    }
    Zabrel_Client_Init(0, onEvent, nullptr, 0);
    Zabrel_Client_UserLogin("admin", "", 0, nullptr);
    int32_t device = -6;
    waitFor(
        [&] {
            return (device = Zabrel_Client_AddDeviceByIP(emulator.address(0).toUtf8().constData(), emulator.port(0),
                                                         "admin", "", 0, "bench", 0, 64, 2))
                   != -6;
        },
        20000);
    if (device <= 0
        || !waitFor([&] { return CDeviceRuntimeState::instance()->deviceStatus(uint32_t(device)) == Online; }, 30000)) {
        std::printf("bench_live: device not online (%d)\n", device);
        return 0;
    }
    // For profiling the library alone (perf, per-thread counts): the references are not run and
    // the rounds repeat as often as asked.
    const bool libraryOnly = qEnvironmentVariableIsSet("KV_LIVE_LIBRARY_ONLY");
    const double seconds = libraryOnly && qEnvironmentVariableIntValue("KV_LIVE_SECONDS") > 0
                               ? qEnvironmentVariableIntValue("KV_LIVE_SECONDS")
                               : kSeconds;
    const int runs = libraryOnly ? std::max(1, qEnvironmentVariableIntValue("KV_LIVE_LIBRARY_ONLY")) : kRuns;
    QString where = pinned > 0 ? QStringLiteral(", pinned to %1 cores").arg(pinned) : QString();
    if (outside > 0)
        where += QStringLiteral(", %1 busy programs beside%2")
                     .arg(outside)
                     .arg(qEnvironmentVariableIsSet("KV_DECODE_NICE_STEP")
                              ? QStringLiteral(", decoders %1 nicer")
                                    .arg(qEnvironmentVariableIntValue("KV_DECODE_NICE_STEP"))
                              : QString());

    for (const Case &c : cases) {
        const QString key = QStringLiteral("%1:%2").arg(c.stream).arg(c.windows);
        // 64 main streams need more cores than most machines have: only when named.
        if (only.isEmpty() ? (c.stream == 0 && c.windows == 64) : !only.contains(key))
            continue;
        const QString clip = QDir(clips).filePath(c.clip);
        const double runSeconds = pinned > 0 && pinned < 8 ? std::max(seconds, kShortOfCoresSeconds) : seconds;
        std::vector<std::unique_ptr<Cell>> cells;
        std::vector<double> firstFrame;
        long rss0 = 0, rss1 = 0;
        // Opens every window of the case and waits for their first frames and the warm-up.
        auto open = [&](bool firstRound) {
            if (firstRound)
                rss0 = bench::residentKiB();
            cells.clear();
            for (int w = 0; w < c.windows; ++w) {
                auto cell = std::make_unique<Cell>();
                cell->sink = std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, c.width,
                                                                                      c.height});
                Cell *raw = cell.get();
                // The cell "paints" at once: take the frame and note its latency from the sender.
                cell->sink->setFrameReadyHandler([raw] {
                    ZabrelVideoFrame frame;
                    if (!raw->sink->takeFrame(&frame))
                        return;
                    const int64_t now = VispelSourceStamp::monotonicNowUs();
                    int64_t none = 0;
                    raw->firstUs.compare_exchange_strong(none, now);
                    raw->shown++;
                    if (frame.sourceTimeUs > 0) {
                        std::lock_guard<std::mutex> lock(raw->mutex);
                        raw->latencies.push_back(double(now - frame.sourceTimeUs) / 1000.0);
                    }
                });
                const uintptr_t handle = 0x9000 + uintptr_t(w);
                Zabrel_FrameSink_Register(handle, cell->sink);
                Zabrel_Client_CreatePlayWindow(w, handle, 0);
                cells.push_back(std::move(cell));
            }
            const int opened = g_opened;
            const int stagger = qEnvironmentVariableIntValue("KV_LIVE_STAGGER_MS");
            for (int w = 0; w < c.windows; ++w) {
                if (stagger > 0 && w > 0)
                    QThread::msleep(unsigned(stagger));
                cells[size_t(w)]->startUs = VispelSourceStamp::monotonicNowUs();
                Zabrel_Client_StartPreview(device, w, w, c.stream, 0);
            }
            if (!waitFor([&] { return g_opened >= opened + c.windows; }, 30000))
                std::printf("(only %d of %d windows opened)\n", g_opened - opened, c.windows);
            waitFor(
                [&] {
                    for (auto &cell : cells)
                        if (!cell->firstUs)
                            return false;
                    return true;
                },
                30000);
            for (auto &cell : cells)
                if (firstRound && cell->firstUs)
                    firstFrame.push_back(double(cell->firstUs - cell->startUs) / 1000.0);
            // Warm-up: the decoders start on every core and keep to the cores their load needs
            // about two seconds after the last window opened (VispelCorePlan).
            QThread::msleep(2500);
            if (firstRound)
                rss1 = bench::residentKiB();
        };
        auto close = [&] {
            for (int w = 0; w < c.windows; ++w)
                Zabrel_Client_StopPreviewByWnd(w);
            waitFor([&] { return Vispel_GetSourceBufferRemain(c.windows - 1) == 0; }, 20000);
            for (int w = 0; w < c.windows; ++w)
                Zabrel_FrameSink_Unregister(0x9000 + uintptr_t(w));
            QThread::msleep(500); // the sessions close
        };

        // Sums the windows' shown and late-dropped frames; takes (and clears) their latencies.
        auto collect = [&](uint64_t *shown, uint64_t *dropped, std::vector<double> *latencies) {
            *shown = *dropped = 0;
            for (int w = 0; w < c.windows; ++w) {
                *shown += cells[size_t(w)]->shown;
                VispelPortStats s;
                Vispel_GetPortStats(w, &s);
                *dropped += s.droppedLate;
                std::lock_guard<std::mutex> lock(cells[size_t(w)]->mutex);
                if (latencies)
                    latencies->insert(latencies->end(), cells[size_t(w)]->latencies.begin(),
                                      cells[size_t(w)]->latencies.end());
                cells[size_t(w)]->latencies.clear();
            }
        };
        // The library and the references take turns, round by round, so that a change of the
        // machine's load between rounds falls on both alike.
        bench::Runs fps, slowest, lost, lateDrops, emulatorSkips, cpuPerFrame, latMedian, latP95;
        bench::Runs reference, processReference, processFps, processSlowest;
        // Each round against the references of its own turn: the ratios, and the windows' rates
        // as shares of the programs' mean rate.
        bench::Runs ratios, processRatios, fpsShares, slowestShares;
        bench::Runs busy;                       // the process's cores over each round
        bench::Runs decoderCores, programCores; // the cores the decode threads and the programs took
        int programsFullRounds = 0, besideFullRounds = 0;
        // The machine's speed for the same instructions drifts from second to second (a core
        // woken from idle runs slower for a while, and the host's other work weighs on every
        // core): each round is judged against the programs' mean before and after it, so they
        // run once before the first round too.
        // Every reference run is checked against the case's runs before it and the last run's
        // figure, and run again when it strays (CheckedReference).
        const QString referenceKey = QStringLiteral("live %1:%2 %3x%4 pin %5 outside %6")
                                         .arg(c.stream)
                                         .arg(c.windows)
                                         .arg(c.width)
                                         .arg(c.height)
                                         .arg(pinned)
                                         .arg(outside);
        bench::CheckedReference programs(bench::LastFigures::read(referenceKey + QStringLiteral(" programs")));
        bench::CheckedReference inProcessRuns(bench::LastFigures::read(referenceKey + QStringLiteral(" in-process")));
        bench::ProcessReference lastPrograms;
        auto measurePrograms = [&] {
            lastPrograms = bench::ffmpegProcessesCpuPerFrame(clip, c.width, c.height, c.windows, runSeconds);
            return lastPrograms.cpuPerFrameMs;
        };
        std::vector<double> roundPerFrame; // each round's CPU a frame, judged after the last reference
        std::vector<size_t> roundInProcess;
        if (!libraryOnly) {
            bench::OutsideLoad load;
            load.start(outside);
            programs.run(measurePrograms);
            processFps.add(lastPrograms.fpsPerWindow);
        }
        int fullRateRuns = 0;
        int showingLow = c.windows;
        for (int run = 0; run < runs; ++run) {
            bench::OutsideLoad load;
            load.start(outside);
            open(run == 0);
            uint64_t shown0 = 0, dropped0 = 0;
            collect(&shown0, &dropped0, nullptr);
            std::vector<uint64_t> each0;
            for (auto &cell : cells)
                each0.push_back(cell->shown);
            const uint64_t skipped0 = emulatorSkipped(emulator);
            const bench::TaskTimes tasks0 = bench::TaskCensus::read();
            const double cpu0 = bench::cpuSeconds();
            QElapsedTimer t;
            t.start();
            // The CPUs the packing gave the decoders, sampled four times a second.
            int packedLow = tasks0.decodeCpusLow, packedHigh = tasks0.decodeCpusHigh;
            while (t.elapsed() < qint64(runSeconds * 1000)) {
                QThread::msleep(unsigned(std::min<qint64>(250, qint64(runSeconds * 1000) - t.elapsed())));
                bench::TaskCensus::widenDecodeCpus(tasks0.decodeTids, &packedLow, &packedHigh);
            }
            const double elapsed = t.elapsed() / 1000.0;
            const double cpu = bench::cpuSeconds() - cpu0;
            const bench::TaskTimes tasks1 = bench::TaskCensus::read();
            uint64_t shown = 0, dropped = 0;
            std::vector<double> latencies;
            collect(&shown, &dropped, &latencies);
            shown -= shown0;
            dropped -= dropped0;
            const uint64_t skipped = emulatorSkipped(emulator) - skipped0;
            int showing = 0;
            double least = -1;
            std::vector<double> each;
            for (size_t w = 0; w < cells.size(); ++w) {
                showing += cells[w]->shown > each0[w];
                const double windowFps = double(cells[w]->shown - each0[w]) / elapsed;
                least = least < 0 ? windowFps : std::min(least, windowFps);
                each.push_back(windowFps);
            }
            if (qEnvironmentVariableIsSet("KV_LIVE_EACH")) { // every window's rate, for a closer look
                std::sort(each.begin(), each.end());
                QString line;
                for (double f : each)
                    line += QString::number(f, 'f', 1) + QLatin1Char(' ');
                std::printf("windows' fps: %s\n", qPrintable(line));
            }
            showingLow = std::min(showingLow, showing);
            // Each frame once: the frames the streams carried in the run that no window showed.
            const double offered = double(c.windows) * kFps * elapsed;
            const double notShown = std::max(0.0, offered - double(shown));
            if (double(shown) / elapsed / c.windows >= kFps * 0.99 && notShown < 0.01 * offered)
                ++fullRateRuns;
            fps.add(double(shown) / elapsed / c.windows);
            slowest.add(least);
            lost.add(100.0 * notShown / offered);
            lateDrops.add(double(dropped));
            emulatorSkips.add(double(skipped));
            const double perFrame = shown ? cpu / double(shown) * 1000 : 0;
            busy.add(cpu / elapsed);
            cpuPerFrame.add(perFrame);
            latMedian.add(bench::percentile(latencies, 0.5));
            latP95.add(bench::percentile(latencies, 0.95));
            close();
            // Where the round's CPU went, for telling rounds apart.
            const double decodeCores = (tasks1.decodeRanS - tasks0.decodeRanS) / elapsed;
            if (shown)
                std::printf("(%s x%d round %d: %.3f ms a frame: decode threads %d ran %.3f waited %.3f ms a frame, "
                            "other threads ran %.3f; decoders took %.2f cores on %d-%d CPUs; %.0f switches a frame; "
                            "%llu dropped late; load %.2f)\n",
                            c.name, c.windows, run + 1, perFrame, tasks1.decodeThreads,
                            (tasks1.decodeRanS - tasks0.decodeRanS) * 1000.0 / double(shown),
                            (tasks1.decodeWaitedS - tasks0.decodeWaitedS) * 1000.0 / double(shown),
                            (tasks1.otherRanS - tasks0.otherRanS) * 1000.0 / double(shown), decodeCores, packedLow,
                            packedHigh, double(tasks1.switches - tasks0.switches) / double(shown),
                            (unsigned long long)dropped, bench::loadAverage());
            if (libraryOnly)
                continue;

            roundInProcess.push_back(inProcessRuns.run([&] {
                return bench::referenceCpuPerFrameMs(clip, c.width, c.height, c.windows, runSeconds, kFps);
            }));
            // The like-for-like reference: as many paced ffmpeg programs on the same cores.
            programs.run(measurePrograms);
            const bench::ProcessReference p = lastPrograms;
            roundPerFrame.push_back(perFrame);
            processFps.add(p.fpsPerWindow);
            processSlowest.add(p.slowestFps);
            load.stop();
            // Beside other programs: every window at full rate whenever the programs keep theirs.
            if (p.fpsPerWindow >= kFps * 0.99) {
                ++programsFullRounds;
                if (least >= kFps * 0.99)
                    ++besideFullRounds;
            }
            decoderCores.add(decodeCores);
            programCores.add(p.cpuPerFrameMs * p.fpsPerWindow * c.windows / 1000.0);
            if (p.fpsPerWindow > 0) {
                fpsShares.add(double(shown) / elapsed / c.windows / p.fpsPerWindow);
                slowestShares.add(least / p.fpsPerWindow);
            }
        }
        // Each round against the usable references of its turn: the in-process one after it, the
        // programs' mean before and after it (the machine's speed drifts). A round with none
        // usable has no ratio.
        for (size_t r = 0; r < roundPerFrame.size(); ++r) {
            const double inProcess = inProcessRuns.usable(roundInProcess[r]);
            if (inProcess > 0) {
                reference.add(inProcess);
                ratios.add(roundPerFrame[r] / inProcess);
            }
            if (programs.ratioAround(r, roundPerFrame[r]) > 0)
                processRatios.add(programs.ratioAround(r, roundPerFrame[r]));
            std::printf("(%s x%d round %d, the ffmpeg programs: %s)\n", c.name, c.windows, int(r) + 1,
                        qPrintable(programs.roundText(r, roundPerFrame[r])));
        }
        for (double v : programs.usableRuns())
            processReference.add(v);
        if (!libraryOnly) {
            bench::LastFigures::write(referenceKey + QStringLiteral(" programs"), programs.median());
            bench::LastFigures::write(referenceKey + QStringLiteral(" in-process"), inProcessRuns.median());
        }
        const QString programNotes = programs.notes("%.3f", "ms");
        const QString inProcessNotes = inProcessRuns.notes("%.3f", "ms");
        // A row meets its goal only when its worst round does (and every round has a usable
        // reference): the ratios of the slowest round, the rates of the slowest.
        const double ratio = ratios.high();
        const double processRatio = processRatios.high();
        // Like for like against the paced programs: 64 sub streams <= 0.75 x, 16 main <= 0.85 x,
        // 64 main <= 0.90 x (on 8 cores at 25 fps with < 1 % lost), at any load.
        const double processLimit = c.stream == 1 && c.windows == 64   ? 0.75
                                    : c.stream == 0 && c.windows == 16 ? 0.85
                                    : c.stream == 0 && c.windows == 64 ? 0.90
                                                                       : 0;
        const bool processGoal = processLimit > 0;
        // For comparison only: the programs writing their pictures to pipes, as the reference once did.
        const bench::ProcessReference piped = libraryOnly
                                                  ? bench::ProcessReference{}
                                                  : bench::ffmpegProcessesCpuPerFrame(clip, c.width, c.height,
                                                                                      c.windows, runSeconds,
                                                                                      bench::ProcessOutput::Pipe);

        const QString name = QStringLiteral("live %1 x%2 (%3x%4)%5")
                                 .arg(QString::fromUtf8(c.name))
                                 .arg(c.windows)
                                 .arg(c.width)
                                 .arg(c.height)
                                 .arg(where);
        const bool fullRateGoal = pinned > 0 || (c.stream == 1 && c.windows == 64);
        // On fewer cores than the streams need (pinned below 8) full rate is out of reach: those
        // rows are shown without a target, and the run is judged on frames in every window and
        // on keeping up with the ffmpeg programs on the same cores.
        // Beside busy programs 16 main streams (about a core and a half of work) have cores
        // enough on 4 at a fair share.
        const bool enoughCores = pinned == 0 || pinned >= 8 || (outside > 0 && c.windows <= 16);
        const QString tooFew = QStringLiteral("- (fewer cores than the streams need)");
        bench::figure(name + QStringLiteral(": fps per window"), fps.text("%.1f", "fps"),
                      !enoughCores   ? tooFew
                      : fullRateGoal ? QStringLiteral(">= 25 fps (full rate) in every round")
                                     : QStringLiteral("25 fps in every round"),
                      enoughCores ? bench::verdict(fps.low() >= kFps * 0.99) : bench::Verdict::None);
        bench::figure(
            name
                + QStringLiteral(": lost frames (of the %1 the streams carry in a run, those no window showed)")
                      .arg(int(c.windows * kFps * runSeconds)),
            lost.text("%.2f", "%"), enoughCores ? QStringLiteral("< 1 % in every round") : tooFew,
            enoughCores ? bench::verdict(lost.high() < 1) : bench::Verdict::None);
        bench::figure(
            name
                + QStringLiteral(
                    ": causes, counted apart: late frames the player skipped; clip frames the emulator jumped"),
            QStringLiteral("%1; %2").arg(lateDrops.text("%.0f", "frames"), emulatorSkips.text("%.0f", "frames")),
            QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": CPU per shown frame"), cpuPerFrame.text("%.3f", "ms"),
                      QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": FFmpeg-only reference per frame"), reference.text("%.3f", "ms"),
                      QStringLiteral("-"));
        // One window alone is one thread working in bursts every 40 ms on a core that idles
        // between them, whose cost swings by half from round to round on a quiet machine
        // (docs/frame-sink.md): it is judged by the cores it keeps busy, as one large cell is.
        const bool oneWindow = c.windows == 1;
        bench::figure(name + QStringLiteral(": CPU ratio to the FFmpeg-only reference, round by round"),
                      ratios.text("%.2f", "x")
                          + (inProcessNotes.isEmpty() ? QString() : QStringLiteral("; ") + inProcessNotes),
                      oneWindow ? QStringLiteral("- (one window: see cores busy)")
                                : QStringLiteral("<= 1.2 x in every round"),
                      oneWindow ? bench::Verdict::None
                                : bench::verdict(ratios.values.size() == size_t(runs) && ratio > 0 && ratio <= 1.2));
        if (oneWindow)
            bench::figure(name + QStringLiteral(": cores busy"), busy.text("%.2f", "cores"),
                          QStringLiteral("<= 0.25 of a core in every round"), bench::verdict(busy.high() <= 0.25));
        bench::figure(name + QStringLiteral(": rounds at 25 fps with < 1 % lost"),
                      QStringLiteral("%1 of %2").arg(fullRateRuns).arg(runs),
                      enoughCores ? QStringLiteral("%1 of %1").arg(runs) : tooFew,
                      enoughCores ? bench::verdict(fullRateRuns == runs) : bench::Verdict::None);
        bench::figure(name + QStringLiteral(": windows showing frames, fewest of the runs"),
                      QStringLiteral("%1 of %2").arg(showingLow).arg(c.windows), QStringLiteral("every window"),
                      bench::verdict(showingLow == c.windows));
        bench::figure(
            name
                + QStringLiteral(": fps per window against %1 paced ffmpeg processes on the same cores").arg(c.windows),
            QStringLiteral(
                "mean %1 against %2 fps; slowest window %3 against slowest program %4 fps (medians of the rounds); "
                "in the worst round the mean %5 x and the slowest window %6 x the programs' mean")
                .arg(fps.median(), 0, 'f', 1)
                .arg(processFps.median(), 0, 'f', 1)
                .arg(slowest.median(), 0, 'f', 1)
                .arg(processSlowest.median(), 0, 'f', 1)
                .arg(fpsShares.low(), 0, 'f', 3)
                .arg(slowestShares.low(), 0, 'f', 3),
            QStringLiteral("mean at least as many (2 % noise allowed), slowest window >= 0.8 x the programs' mean, in "
                           "every round against the programs of its turn"),
            bench::verdict(fpsShares.low() >= 0.98 && slowestShares.low() >= 0.8));
        if (outside > 0)
            bench::figure(name
                              + QStringLiteral(": rounds with every window at 25 fps, of those in which the programs "
                                               "kept 25 fps"),
                          QStringLiteral("%1 of %2").arg(besideFullRounds).arg(programsFullRounds),
                          QStringLiteral("all of them, in at least one round"),
                          bench::verdict(programsFullRounds > 0 && besideFullRounds == programsFullRounds));
        if (outside > 0)
            bench::figure(name + QStringLiteral(": cores the decode threads took against the programs"),
                          QStringLiteral("%1 against %2")
                              .arg(decoderCores.text("%.2f", "cores"), programCores.text("%.2f", "cores")),
                          QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": slowest window's fps, slowest round"),
                      slowest.text("%.1f", "fps") + QStringLiteral("; of the programs' mean ")
                          + slowestShares.text("%.3f", "x"),
                      QStringLiteral(">= 0.8 x the programs' mean in every round"),
                      bench::verdict(!slowestShares.empty() && slowestShares.low() >= 0.8));
        bench::figure(name + QStringLiteral(": CPU ratio to %1 paced ffmpeg processes (like for like)").arg(c.windows),
                      processRatios.text("%.2f", "x")
                          + QStringLiteral("; slowest round %1 x (%2 against %3 ms per frame, medians)")
                                .arg(processRatio, 0, 'f', 3)
                                .arg(cpuPerFrame.median(), 0, 'f', 3)
                                .arg(processReference.median(), 0, 'f', 3)
                          + (programNotes.isEmpty() ? QString() : QStringLiteral("; ") + programNotes),
                      processGoal ? QStringLiteral("<= %1 x in every round (judged when the programs keep 25 fps)")
                                        .arg(processLimit, 0, 'f', 2)
                                  : QStringLiteral("-"),
                      processGoal && processFps.low() >= kFps * 0.95
                          ? bench::verdict(processRatios.values.size() == size_t(runs) && processRatio > 0
                                           && processRatio <= processLimit)
                          : bench::Verdict::None);
        bench::figure(name
                          + QStringLiteral(": CPU ratio to %1 ffmpeg processes writing BGRA to pipes (not like for "
                                           "like: they copy every picture out)")
                                .arg(c.windows),
                      piped.cpuPerFrameMs > 0 ? QStringLiteral("%1 x (%2 ms per frame, %3 fps each)")
                                                    .arg(cpuPerFrame.median() / piped.cpuPerFrameMs, 0, 'f', 2)
                                                    .arg(piped.cpuPerFrameMs, 0, 'f', 3)
                                                    .arg(piped.fpsPerWindow, 0, 'f', 1)
                                              : QStringLiteral("not measured"),
                      QStringLiteral("-"));
        // With the cores the streams need a frame reaches its window within two frame intervals.
        // On fewer, the ports catch up at key frames and a frame waits for a core: what the
        // operator needs then is a picture that stays current (docs/frame-sink.md).
        const double latencyGoal = enoughCores ? 50 : 300;
        bench::figure(name + QStringLiteral(": latency from emulator send, median"), latMedian.text("%.1f", "ms"),
                      enoughCores ? QStringLiteral("< 50 ms in every round")
                                  : QStringLiteral("< 300 ms in every round (fewer cores than the streams need: the "
                                                   "picture stays current)"),
                      bench::verdict(latMedian.high() < latencyGoal));
        bench::figure(name + QStringLiteral(": latency from emulator send, p95"), latP95.text("%.1f", "ms"),
                      QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": StartPreview -> first frame, median of windows"),
                      QStringLiteral("%1 ms (max %2 ms)")
                          .arg(bench::percentile(firstFrame, 0.5), 0, 'f', 1)
                          .arg(bench::percentile(firstFrame, 1.0), 0, 'f', 1),
                      QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": resident memory per window"),
                      QStringLiteral("%1 MiB").arg(double(rss1 - rss0) / 1024.0 / c.windows, 0, 'f', 2),
                      QStringLiteral("-"));
    }
    Zabrel_Client_UnInit();
    return 0;
}
