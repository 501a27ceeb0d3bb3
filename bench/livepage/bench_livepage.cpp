// The program's own main window under a real X server (Xvfb, 1920x1080) with its first live
// page, one emulated device with 64 channels shown in the page's grid, the cells as the grid
// sizes them. Cases: 1, 16 and 64 cells on sub streams and 16 on main streams; 64 on main
// streams when named ("0:64").
//
// Every case runs three rounds; a round opens every window of the case, measures it, reads the
// screen and closes the windows again, then runs the paced reference (bench/live's
// DecodeReference: each cell's work with FFmpeg's libraries alone, paced at the stream's rate,
// scaled to the cell's size as the grid gives it, its threads' CPU only, so no start-up) in a
// process of its own with nothing playing; the paced ffmpeg programs also run once before the
// first round, and a round's like-for-like ratio is taken against their mean before and after it. Per case figure lines
// give the median and range of the rounds: frames painted per second per cell; frames lost (sent by the emulator and
// never painted, because a newer picture replaced them in a sink or the player skipped them as late, plus those the
// emulator skipped because the client fell behind); the cells that showed frames; process CPU per painted frame against
// the in-process reference (at the cell's width and at the even width the frames ask for) and against as many paced
// ffmpeg programs scaling to that even width (DecodeReference's ffmpegProcessesCpuPerFrame), on which the goals are
// judged, like for like; cores busy; the longest stall of the GUI event loop in any round; how many cells change on
// screen at the stream's rate (read back from the X server on another thread; no verdict when the reader manages fewer
// than two reads per frame); resident memory per cell. Then, for the 64-cell cases, how long switches from 4 and from
// 16 cells to 64 with 64 streams playing hold the GUI thread, with its own work in it (split into the switch call
// itself, the posted and pending events after it, and painting the grid where those events did not paint every cell),
// and private memory after every window closed against before the first one opened.
//
// "--pin K" pins the program (and the reference it starts) to CPUs 0..K-1 and the emulator to
// the others; "--outside N" runs N busy programs of normal priority on the program's CPUs
// through every round and reference of a case (and adds, per case, the rounds in which every cell
// kept 25 fps of those in which as many paced ffmpeg programs kept theirs); "stream:cells" (for
// example "1:64") runs that case alone. Every round also counts, per cell, the pictures painted
// against those its sink received. Started without a display it runs itself again under xvfb-run,
// on the first free display of the run command's range when LUNVIK_RUN_PORT_BASE is set
// (scripts/run.sh), else on one xvfb-run picks. KV_FRAME_SINK_DEPTH=1 or 2 (the cells') for comparisons. Never fails.
// KV_LIVEPAGE_MEMORY_MAP=1 prints malloc's arenas and the large private mappings before and after
// (KV_LIVEPAGE_MEMORY_ALL=1: every mapping of 64 KiB and more). For profiling: KV_LIVEPAGE_SWITCHES_ONLY=1 leaves out
// the measured rounds of the 64-cell cases (the switches and the memory rows remain), and KV_LIVEPAGE_PERF_CTL names
// the control FIFO of a "perf record --control fifo:..." started disabled, which the switches enable while they run;
// KV_LIVEPAGE_EVENT_TIMES=1 lists the GUI thread's time in the events the switches deliver.
// KV_LIVEPAGE_PERF_ROUNDS=DIR records every measured round with perf of its own
// (DIR/<stream>x<cells>-round<N>.data, call graphs, 499 samples a second), so that a slow and a
// fast round can be read side by side.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

#include "BenchFigures.h"
#include "CheckedReference.h"
#include "CpuPinning.h"
#include "DecodeReference.h"
#include "EmulatorProcess.h"
#include "LastFigures.h"
#include "LiveSessionKit.h"
#include "OutsideLoad.h"
#include "ShellTestKit.h"
#include "TaskCensus.h"
#include "ThreadTimes.h"
#include "XScreenReader.h"
#include "core/CGlobalLogic.h"
#include "core/FunctionPageId.h"
#include "core/IStartupWindows.h"
#include "live/CDisplayWidget.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "shell/CFuncWidgetManager.h"

namespace {

constexpr double kSeconds = 5.0; // one measured round
// Rounds of a case; KV_LIVEPAGE_ROUNDS=N runs N, for a short look on a busy machine.
int roundsOfACase()
{
    const int asked = qEnvironmentVariableIntValue("KV_LIVEPAGE_ROUNDS");
    return asked > 0 ? asked : 3;
}
constexpr int kFps = 25;

struct Case
{
    const char *name;
    int stream;
    int cells;
    const char *clip;
    bool byDefault;
};

// Runs the event loop for ms without spinning (the measured CPU is the page's, not a poll's).
void settle(int ms, Qt::TimerType timer = Qt::CoarseTimer)
{
    QEventLoop loop;
    QTimer::singleShot(ms, timer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        settle(20);
    }
    return true;
}

// Measures the longest gap between ticks of a 5-ms timer of the GUI thread, and what the thread
// did in it: ran (work on the GUI thread) or waited for a CPU (the scheduler).
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { m_trace.tick(m_clock.nsecsElapsed()); });
    }
    void start()
    {
        m_clock.start();
        m_trace.start(0);
        m_timer.start(5);
    }
    double stopMs()
    {
        m_timer.stop();
        return std::max(0.0, m_trace.longestMs() - 5.0);
    }
    const bench::StallTrace &trace() const { return m_trace; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    bench::StallTrace m_trace;
};

// Which of the watched widgets received a paint event while it watched: whether a layout
// switch's own events already painted every cell, so that the new layout is on the screen.
class PaintWatch : public QObject
{
public:
    void watch(const std::vector<CVideoFrame *> &frames)
    {
        m_painted.clear();
        for (CVideoFrame *f : frames)
            f->installEventFilter(this);
        m_frames = frames;
    }
    void stop()
    {
        for (CVideoFrame *f : m_frames)
            f->removeEventFilter(this);
    }
    bool everyOnePainted() const { return size_t(m_painted.size()) == m_frames.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return false;
    }

private:
    std::vector<CVideoFrame *> m_frames;
    QSet<QObject *> m_painted;
};

// The emulator's counts of video frames sent and skipped (the client fell behind).
struct Sent
{
    uint64_t frames = 0, skipped = 0;
};
Sent emulatorSent(EmulatorProcess &emu)
{
    const QString stats = emu.command(QStringLiteral("stats"));
    const QRegularExpressionMatch f = QRegularExpression(QStringLiteral("frames=(\\d+)")).match(stats);
    const QRegularExpressionMatch s = QRegularExpression(QStringLiteral("skipped=(\\d+)")).match(stats);
    return {f.hasMatch() ? f.captured(1).toULongLong() : 0, s.hasMatch() ? s.captured(1).toULongLong() : 0};
}

// What the operator sees: the cells' rectangles of the screen read back from the X server on
// another thread while the GUI thread goes on painting. With cpuCount, the reader runs on those
// CPUs (the emulator's, when the program is pinned): on the program's, beside busy programs, it
// competed with the GUI thread and read only 40-51 times a second, too few to tell apart two
// paints of a cell close together, which a GUI thread short of CPU makes.
XScreenReader::Result readScreen(const std::vector<CVideoFrame *> &frames, int ms, int firstCpu = 0, int cpuCount = 0)
{
    std::vector<QRect> rects;
    for (CVideoFrame *f : frames)
        rects.emplace_back(f->mapToGlobal(QPoint(0, 0)), f->size());
    XScreenReader::Result result;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        if (cpuCount > 0)
            bench::pin(0, firstCpu, cpuCount); // this thread alone
        result = XScreenReader::read(rects, ms);
        done = true;
    });
    while (!done)
        settle(20);
    reader.join();
    return result;
}

// With KV_LIVEPAGE_MEMORY_MAP set, where the private memory is: malloc's arenas and the private
// mappings of 1 MiB and more. Set to "exit-before" or "exit-after", the process ends there at
// once, so that a heap profiler lists everything still allocated at that point.
void dumpMemory(const char *when)
{
    if (!qEnvironmentVariableIsSet("KV_LIVEPAGE_MEMORY_MAP"))
        return;
    std::fprintf(stderr, "== memory %s: %ld KiB private\n", when, bench::anonResidentKiB());
    malloc_info(0, stderr);
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    QByteArray head;
    qulonglong size = 0;
    long small = 0, stacks = 0, stackCount = 0;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        if (dash > 0 && dash < line.indexOf(' ')) {
            head = line; // "start-end perms offset device inode path"
            size = line.mid(dash + 1, line.indexOf(' ') - dash - 1).toULongLong(nullptr, 16)
                   - line.left(dash).toULongLong(nullptr, 16);
        } else if (line.startsWith("Anonymous:")) {
            const long kib = line.mid(10).trimmed().split(' ').value(0).toLong();
            if (size == 8u << 20 && head.contains(" rw-p ")) { // a thread's stack (glibc keeps those of ended threads)
                stacks += kib;
                ++stackCount;
            } else if (kib >= 1024 || (qEnvironmentVariableIsSet("KV_LIVEPAGE_MEMORY_ALL") && kib >= 64)) {
                std::fprintf(stderr, "%s  %s\n", line.constData(), head.constData());
            } else {
                small += kib;
            }
        }
    }
    std::fprintf(stderr, "%ld thread stacks: %ld KiB; smaller mappings: %ld KiB\n", stackCount, stacks, small);
    if (qgetenv("KV_LIVEPAGE_MEMORY_MAP") == QByteArray("exit-") + QByteArray(when).split(' ').value(0)) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

// Turns a "perf record -D -1 --control fifo:PATH" on and off around the measured work, or
// around one part of it where KV_LIVEPAGE_PERF_PART names it ("switch", "events" or "paint").
void perfControl(const char *command, const char *part = nullptr)
{
    const QByteArray only = qgetenv("KV_LIVEPAGE_PERF_PART");
    if (only.isEmpty() ? part != nullptr : only != part)
        return;
    static int fd = -2;
    if (fd == -2) {
        const QByteArray path = qgetenv("KV_LIVEPAGE_PERF_CTL");
        fd = path.isEmpty() ? -1 : ::open(path.constData(), O_WRONLY);
    }
    if (fd >= 0) {
        const QByteArray line = QByteArray(command) + '\n';
        if (::write(fd, line.constData(), size_t(line.size())) != line.size())
            std::fprintf(stderr, "perf control: write failed\n");
    }
}

// With KV_LIVEPAGE_EVENT_TIMES set, the GUI thread's CPU time in the events it delivers while
// recording, by depth of delivery, receiver class and event type (inclusive of nested events).
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_recording || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const int depth = m_depth++;
        const int64_t t0 = threadNs();
        const bool result = QApplication::notify(receiver, event);
        const int64_t t = threadNs() - t0;
        --m_depth;
        if (depth < 4) {
            Entry &e = m_entries[QStringLiteral("%1 %2 %3 %4")
                                     .arg(QLatin1String(m_phase))
                                     .arg(depth)
                                     .arg(QLatin1String(receiver->metaObject()->className()))
                                     .arg(int(event->type()))];
            e.ns += t;
            ++e.count;
        }
        return result;
    }
    void record(const char *phase)
    {
        m_phase = phase;
        m_recording = phase && qEnvironmentVariableIsSet("KV_LIVEPAGE_EVENT_TIMES");
    }
    void print(const char *title)
    {
        if (m_entries.isEmpty())
            return;
        std::vector<std::pair<int64_t, QString>> rows;
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
            rows.emplace_back(it->ns, QStringLiteral("%1 x%2").arg(it.key()).arg(it->count));
        std::sort(rows.rbegin(), rows.rend());
        std::fprintf(stderr, "== events %s (phase depth class type xcount)\n", title);
        for (size_t i = 0; i < rows.size() && i < 40; ++i)
            std::fprintf(stderr, "%8.2f ms  %s\n", rows[i].first / 1e6, qPrintable(rows[i].second));
        m_entries.clear();
    }

private:
    struct Entry
    {
        int64_t ns = 0;
        int count = 0;
    };
    static int64_t threadNs()
    {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    bool m_recording = false;
    const char *m_phase = nullptr;
    int m_depth = 0;
    QHash<QString, Entry> m_entries;
};

// The X display the benchmark starts for itself: with LUNVIK_RUN_PORT_BASE set, the first free
// display number of the run command's range (BASE to BASE+21), so that checkouts that keep to
// their own ranges never meet; else -1 (xvfb-run picks one).
int displayInRunRange()
{
    const int base = qEnvironmentVariableIntValue("LUNVIK_RUN_PORT_BASE");
    if (base <= 0)
        return -1;
    for (int n = base; n <= base + 21; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return n;
    return -1;
}

int reRunUnderXvfb(int argc, char **argv)
{
    const int display = displayInRunRange();
    QStringList args = display > 0 ? QStringList{QStringLiteral("-n"), QString::number(display)}
                                   : QStringList{QStringLiteral("-a")};
    args << QStringLiteral("-s") << QStringLiteral("-screen 0 1920x1080x24") << QString::fromLocal8Bit(argv[0]);
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("KV_LIVEPAGE_UNDER_XVFB", "1");
    const int status = QProcess::execute(QStringLiteral("xvfb-run"), args);
    if (status < 0)
        std::printf("bench_livepage: xvfb-run could not be started\n");
    return 0;
}

bool nothingPlays(CVideoWnd *grid)
{
    for (int i = 0; i < 64; ++i)
        if (grid->cellAt(i) && grid->cellAt(i)->isPlaying())
            return false;
    return true;
}

} // namespace

// The paced reference in a process of its own, so that its decoders and pictures never pass
// through the program's heap (the memory figure) or its caches.
double referenceInChild(const QString &clip, QSize cell, int windows, int seconds)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--reference"), clip, QString::number(cell.width()), QString::number(cell.height()),
                 QString::number(windows), QString::number(seconds)});
    if (!child.waitForFinished(120000))
        return 0;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("REFERENCE ([0-9.]+)"))
                                          .match(QString::fromUtf8(child.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

int main(int argc, char **argv)
{
    if (argc == 7 && std::strcmp(argv[1], "--reference") == 0) {
        std::printf("REFERENCE %.6f\n",
                    bench::referenceCpuPerFrameMs(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]),
                                                  std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), kFps));
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("KV_LIVEPAGE_UNDER_XVFB"))
        return reRunUnderXvfb(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("bench_livepage: no display under xvfb-run\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    // Named as the program, which looks itself up by its name (the process status of the live
    // page); every thread started later inherits the name.
    prctl(PR_SET_NAME, "Lunvik", 0, 0, 0);
    TimedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lunvik"));
    app.setQuitOnLastWindowClosed(false);
    QStringList only;
    int pinned = 0;
    int outside = 0;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--pin") && i + 1 < argc)
            pinned = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (a == QLatin1String("--outside") && i + 1 < argc)
            outside = QString::fromLocal8Bit(argv[++i]).toInt();
        else
            only << a;
    }
    const int cpus = QThread::idealThreadCount();
    if (pinned > 0 && pinned >= cpus) {
        std::printf("bench_livepage: %d CPUs, cannot pin to %d and keep the emulator apart\n", cpus, pinned);
        return 0;
    }
    // Before the library starts its threads, so that all of them inherit it.
    if (pinned > 0 && !bench::pin(0, 0, pinned))
        std::printf("bench_livepage: could not pin to %d CPUs\n", pinned);
    QString where = pinned > 0 ? QStringLiteral(", pinned to %1 cores").arg(pinned) : QString();
    if (outside > 0)
        where += QStringLiteral(", %1 busy programs beside").arg(outside);
    if (const int depth = qEnvironmentVariableIntValue("KV_FRAME_SINK_DEPTH"); depth == 1 || depth == 2)
        where += depth == 1 ? QStringLiteral(", sinks one deep") : QStringLiteral(", sinks two deep");

    LiveSessionKit::loadSkin();
    // The main window starts a LAN search: to a loopback port, never a broadcast.
    ShellTestKit::pointSearchAtLoopback(9);
    EmulatorProcess emulator;
    if (!emulator.start(1, 64)) {
        std::printf("bench_livepage: emulator did not start: %s\n", qPrintable(emulator.errorString()));
        return 0;
    }
    if (pinned > 0) {
        bench::pinProcess(emulator.processId(), pinned, cpus - pinned);
    }
    if (!LiveSessionKit::loginAdmin()) {
        std::printf("bench_livepage: log-in failed\n");
        return 0;
    }
    CGlobalLogic *logic = CGlobalLogic::Instance();
    bool online = false;
    QObject::connect(logic, &CGlobalLogic::deviceConnected, &app, [&online] { online = true; });
    const long device = LiveSessionKit::addEmulatorDevice(emulator, QStringLiteral("bench"), 64);
    if (device <= 0 || !waitFor([&] { return online; }, 30000)) {
        std::printf("bench_livepage: device not online (%ld)\n", device);
        return 0;
    }

    // The program's own main window (it loads the devices and views), filling the screen, with
    // its first live page selected.
    IStartupWindows &windows = startupWindows();
    QWidget *window = windows.openMainWindow(QStringLiteral("Lunvik"));
    logic->waitForLocalDevices(30000);
    if (QScreen *screen = window->screen())
        window->setGeometry(screen->geometry());
    windows.showLivePage(window, 0, 64);
    auto *page = qobject_cast<CRealPlayWidget *>(
        CFuncWidgetManager::Instance()->existingWidget(FunctionPage::Monitor1));
    if (!page || !page->isVisible()) {
        std::printf("bench_livepage: the main window shows no live page\n");
        windows.closeMainWindow(window);
        return 0;
    }
    settle(1000);
    CVideoWnd *grid = page->displayWidget()->grid();
    const QString clips = QFileInfo(EmulatorProcess::executable()).dir().filePath(QStringLiteral("zvemu-clips"));

    // What the window and the library use with nothing playing, per second.
    settle(2000);
    double idleCpuPerSecond = 0;
    {
        const double cpu0 = bench::cpuSeconds();
        QElapsedTimer t;
        t.start();
        settle(3000);
        idleCpuPerSecond = (bench::cpuSeconds() - cpu0) / (t.elapsed() / 1000.0);
        bench::figure(QStringLiteral("main window, live page idle (64 cells, nothing playing): CPU") + where,
                      QStringLiteral("%1 ms/s").arg(idleCpuPerSecond * 1000, 0, 'f', 1), QStringLiteral("-"));
    }

    dumpMemory("before");
    const long privateBefore = bench::anonResidentKiB();
    const Case cases[] = {
        {"sub CIF", 1, 1, "sub_352x288.h264", true},         {"sub CIF", 1, 16, "sub_352x288.h264", true},
        {"sub CIF", 1, 64, "sub_352x288.h264", true},        {"main 1080p", 0, 16, "main_1920x1080.h264", true},
        {"main 1080p", 0, 64, "main_1920x1080.h264", false},
    };
    for (const Case &c : cases) {
        const QString key = QStringLiteral("%1:%2").arg(c.stream).arg(c.cells);
        if (only.isEmpty() ? !c.byDefault : !only.contains(key))
            continue;
        std::vector<CVideoFrame *> frames;
        QSize cellSize;
        bench::Runs fps, lostShare, ratios, cpuPerFrame, references, busy, stalls, onScreenLow, memoryPerCell,
            evenRatios;
        bench::Runs processRatios, processReferences, processFps;
        const int rounds = c.cells == 64 && qEnvironmentVariableIsSet("KV_LIVEPAGE_SWITCHES_ONLY") ? 0
                                                                                                   : roundsOfACase();
        // The machine's speed for the same instructions drifts from second to second (a core
        // woken from idle runs slower for a while, and the host's other work weighs on every
        // core): each round is judged against the programs' mean before and after it, so they
        // run once before the first round, at the cell size the layout gives.
        std::vector<double> roundPerFrame; // each round's CPU a frame
        // Every reference run is checked against the case's runs before it and the last run's
        // figure, and run again when it strays (CheckedReference); a round is judged against
        // the usable runs only, after the last.
        const QString referenceKey =
            QStringLiteral("livepage %1:%2 pin %3 outside %4").arg(c.stream).arg(c.cells).arg(pinned).arg(outside);
        bench::CheckedReference programs(bench::LastFigures::read(referenceKey + QStringLiteral(" programs")));
        bench::CheckedReference inProcessRuns(bench::LastFigures::read(referenceKey + QStringLiteral(" in-process")));
        bench::CheckedReference evenRuns(bench::LastFigures::read(referenceKey + QStringLiteral(" in-process even")));
        std::vector<size_t> roundInProcess, roundEven;
        // Other programs on the same CPUs through every round and reference of the case.
        bench::OutsideLoad load;
        if (rounds > 0)
            load.start(outside);
        // Per cell, the pictures its sink received against those it painted, and those pushed out
        // unpainted (docs/frame-sink.md): the worst cell of any round, and the pushed-out sum.
        double worstCellShare = 1;
        uint64_t worstCellPainted = 0, worstCellDelivered = 0, pushedOut = 0;
        int cellsPushedOutHigh = 0;
        if (rounds > 0) {
            logic->stopDevicePreview(device);
            waitFor([&] { return nothingPlays(grid); }, 30000);
            page->setWindowMode(c.cells);
            settle(300);
            CVideoFrame *first = grid->cellAt(0)->videoFrame();
            const QSize size = first->size() * first->devicePixelRatioF();
            bench::ProcessReference before;
            programs.run([&] {
                before = bench::ffmpegProcessesCpuPerFrame(QDir(clips).filePath(QLatin1String(c.clip)),
                                                           CVideoFrame::scaledWidth(size.width()), size.height(),
                                                           c.cells, 4);
                return before.cpuPerFrameMs;
            });
            processFps.add(before.fpsPerWindow);
        }
        int showingLow = c.cells;
        int fullRateRounds = 0;
        int programsFullRounds = 0, besideFullRounds = 0;
        bench::Runs slowestCells;
        int changingLow = c.cells;
        double readsPerSecond = 0;
        std::pair<double, double> stallRanMs{0, 0}; // in the longest stall: ran, waited for a CPU
        if (rounds == 0)
            for (int i = 0; i < c.cells; ++i)
                frames.push_back(grid->cellAt(i)->videoFrame());
        for (int round = 0; round < rounds; ++round) {
            logic->stopDevicePreview(device);
            waitFor([&] { return nothingPlays(grid); }, 30000);
            settle(500);
            const long rss0 = bench::residentKiB();
            page->setWindowMode(c.cells);
            page->setCurrentWindow(0);
            settle(300);
            page->onPlayDevice(device, c.stream);
            frames.clear();
            for (int i = 0; i < c.cells; ++i)
                frames.push_back(grid->cellAt(i)->videoFrame());
            if (!waitFor(
                    [&] {
                        for (CVideoFrame *f : frames)
                            if (f->presentedFrames() == 0)
                                return false;
                        return true;
                    },
                    60000))
                std::printf("(round %d: not every cell shows video)\n", round + 1);
            // Warm-up, as bench_live's: the decoders start on every core and keep to the cores their
            // load needs about two seconds after the last window opened (VispelCorePlan). With 1.5 s
            // the first half second of every round still ran spread over all of them.
            settle(2500);
            const long rss1 = bench::residentKiB();
            cellSize = frames.front()->size() * frames.front()->devicePixelRatioF();

            auto painted = [&] {
                uint64_t sum = 0;
                for (CVideoFrame *f : frames)
                    sum += f->presentedFrames();
                return sum;
            };
            std::vector<uint64_t> each0, delivered0, dropped0;
            for (CVideoFrame *f : frames) {
                each0.push_back(f->presentedFrames());
                delivered0.push_back(f->deliveredFrames());
                dropped0.push_back(f->droppedFrames());
            }
            // The emulator's counts come by a round trip while the cells go on painting: the cells'
            // count to set against them is the mean of the counts on either side of it.
            auto sentAndPainted = [&](double *paintedThen) {
                const uint64_t before = painted();
                const Sent sent = emulatorSent(emulator);
                *paintedThen = (double(before) + double(painted())) / 2;
                return sent;
            };
            double paintedAtSent0 = 0, paintedAtSent1 = 0;
            const Sent sent0 = sentAndPainted(&paintedAtSent0);
            QElapsedTimer sinceSent0;
            sinceSent0.start();
            StallMeter stall;
            stall.start();
            // Where the round's CPU went: the decode threads and the others, and the CPUs the
            // packing gave the decoders (sampled each second), for telling rounds apart.
            const bench::TaskTimes tasks0 = bench::TaskCensus::read();
            int packedLow = tasks0.decodeCpusLow, packedHigh = tasks0.decodeCpusHigh;
            QTimer census;
            QObject::connect(&census, &QTimer::timeout,
                             [&] { bench::TaskCensus::widenDecodeCpus(tasks0.decodeTids, &packedLow, &packedHigh); });
            census.start(1000);
            QProcess perfRound;
            if (const QString dir = qEnvironmentVariable("KV_LIVEPAGE_PERF_ROUNDS"); !dir.isEmpty()) {
                perfRound.start(
                    QStringLiteral("perf"),
                    {QStringLiteral("record"), QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("499"),
                     QStringLiteral("-g"), QStringLiteral("-p"), QString::number(QCoreApplication::applicationPid()),
                     QStringLiteral("-o"),
                     QDir(dir).filePath(QStringLiteral("%1x%2-round%3.data").arg(c.stream).arg(c.cells).arg(round + 1)),
                     QStringLiteral("--"), QStringLiteral("sleep"), QString::number(kSeconds)});
                perfRound.waitForStarted();
            }
            const double cpu0 = bench::cpuSeconds();
            const uint64_t presented0 = painted();
            std::vector<uint64_t> eachStart;
            for (CVideoFrame *f : frames)
                eachStart.push_back(f->presentedFrames());
            QElapsedTimer t;
            t.start();
            settle(int(kSeconds * 1000));
            const double elapsed = t.elapsed() / 1000.0;
            const uint64_t presented = painted() - presented0;
            const double cpu = bench::cpuSeconds() - cpu0;
            // Every cell's pictures painted against delivered over the whole round (the warm-up
            // left out); a picture or two may still wait for its paint at the end.
            QString perCell;
            int cellsPushedOut = 0;
            double slowestCellFps = -1;
            for (size_t i = 0; i < frames.size(); ++i) {
                const double cellFps = double(frames[i]->presentedFrames() - eachStart[i]) / elapsed;
                slowestCellFps = slowestCellFps < 0 ? cellFps : std::min(slowestCellFps, cellFps);
                const uint64_t p = frames[i]->presentedFrames() - each0[i];
                const uint64_t d = frames[i]->deliveredFrames() - delivered0[i];
                const uint64_t out = frames[i]->droppedFrames() - dropped0[i];
                perCell += QStringLiteral(" %1/%2").arg(p).arg(d);
                if (out > 0) {
                    perCell += QStringLiteral("(-%1)").arg(out);
                    ++cellsPushedOut;
                }
                pushedOut += out;
                const double share = d > 0 ? double(p) / double(d) : 1;
                if (d > 0 && (worstCellDelivered == 0 || share < worstCellShare)) {
                    worstCellShare = share;
                    worstCellPainted = p;
                    worstCellDelivered = d;
                }
            }
            cellsPushedOutHigh = std::max(cellsPushedOutHigh, cellsPushedOut);
            std::printf("(%s x%d round %d: pictures painted/delivered per cell (-pushed out unpainted):%s)\n", c.name,
                        c.cells, round + 1, qPrintable(perCell));
            census.stop();
            if (perfRound.state() != QProcess::NotRunning)
                perfRound.waitForFinished(10000);
            const bench::TaskTimes tasks1 = bench::TaskCensus::read();
            const double stallMs = stall.stopMs();
            if (stalls.empty() || stallMs > stalls.high())
                stallRanMs = {stall.trace().ranMs(), stall.trace().waitedMs()};
            stalls.add(stallMs);
            int showing = 0;
            for (size_t i = 0; i < frames.size(); ++i)
                showing += frames[i]->presentedFrames() > each0[i];
            showingLow = std::min(showingLow, showing);
            // The emulator sends its channels' frames in a few ticks every 40 ms, so a count taken
            // just after a tick finds a frame of each channel still on its way to its cell, and one
            // taken just before finds none. The end's count is taken where the start's was in that
            // period, so that the frames in flight at the two ends cancel out.
            const int period = 1000 / kFps;
            settle(int(period - sinceSent0.elapsed() % period), Qt::PreciseTimer);
            const Sent sent1 = sentAndPainted(&paintedAtSent1);
            // Every frame the emulator sent and no cell painted is lost (replaced in a sink before
            // a paint took it, or dropped by the player as late), and so is every frame it skipped.
            // Frames in flight at the two ends cancel out, the counts taken at one place in the
            // emulator's period.
            const double sentFrames = double(sent1.frames - sent0.frames);
            const double lostFrames = std::max(0.0, sentFrames - (paintedAtSent1 - paintedAtSent0))
                                      + double(sent1.skipped - sent0.skipped);
            const double lost = sentFrames > 0 ? lostFrames / (sentFrames + double(sent1.skipped - sent0.skipped)) : 0;

            // On screen, after the CPU is measured (reading the screen costs the GUI thread).
            const XScreenReader::Result screen = readScreen(frames, 2000, pinned, pinned > 0 ? cpus - pinned : 0);
            if (!screen.error.isEmpty())
                std::printf("(screen: %s)\n", qPrintable(screen.error));
            readsPerSecond = screen.readsPerSecond;
            int changing = 0;
            double lowest = screen.rates.empty() ? 0 : screen.rates.front();
            for (double r : screen.rates) {
                lowest = std::min(lowest, r);
                if (r >= kFps * 0.9)
                    ++changing;
            }
            changingLow = std::min(changingLow, changing);
            onScreenLow.add(lowest);

            logic->stopDevicePreview(device);
            waitFor([&] { return nothingPlays(grid); }, 30000);
            settle(500);
            roundInProcess.push_back(inProcessRuns.run([&] {
                return referenceInChild(QDir(clips).filePath(QLatin1String(c.clip)), cellSize, c.cells, 4);
            }));
            const double perFrame = presented ? cpu * 1000.0 / double(presented) : 0;
            if (presented)
                std::printf(
                    "(%s x%d round %d: %.3f ms a frame: decode threads %d ran %.3f waited %.3f ms a frame, "
                    "other threads ran %.3f; %.0f switches a frame; decoders on %d-%d CPUs; the emulator sent %.0f "
                    "and skipped %.0f, the cells painted %.0f meanwhile; load %.2f)\n",
                    c.name, c.cells, round + 1, perFrame, tasks1.decodeThreads,
                    (tasks1.decodeRanS - tasks0.decodeRanS) * 1000.0 / double(presented),
                    (tasks1.decodeWaitedS - tasks0.decodeWaitedS) * 1000.0 / double(presented),
                    (tasks1.otherRanS - tasks0.otherRanS) * 1000.0 / double(presented),
                    double(tasks1.switches - tasks0.switches) / double(presented), packedLow, packedHigh, sentFrames,
                    double(sent1.skipped - sent0.skipped), paintedAtSent1 - paintedAtSent0, bench::loadAverage());
            const double fpsPerCell = double(presented) / elapsed / c.cells;
            fps.add(fpsPerCell);
            lostShare.add(100.0 * lost);
            cpuPerFrame.add(perFrame);
            // The frames scale to an even width (CVideoFrame::scaledWidth): the like-for-like
            // references do the same.
            const QSize even(CVideoFrame::scaledWidth(cellSize.width()), cellSize.height());
            if (even != cellSize)
                roundEven.push_back(evenRuns.run([&] {
                    return referenceInChild(QDir(clips).filePath(QLatin1String(c.clip)), even, c.cells, 4);
                }));
            bench::ProcessReference process;
            programs.run([&] {
                process = bench::ffmpegProcessesCpuPerFrame(QDir(clips).filePath(QLatin1String(c.clip)), even.width(),
                                                            even.height(), c.cells, 4);
                return process.cpuPerFrameMs;
            });
            processFps.add(process.fpsPerWindow);
            roundPerFrame.push_back(perFrame);
            // Beside other programs: every cell at full rate whenever the programs keep theirs.
            if (process.fpsPerWindow >= kFps * 0.99) {
                ++programsFullRounds;
                if (slowestCellFps >= kFps * 0.99)
                    ++besideFullRounds;
            }
            slowestCells.add(slowestCellFps);
            busy.add(cpu / elapsed);
            memoryPerCell.add(double(rss1 - rss0) / 1024.0 / c.cells);
            if (fpsPerCell >= kFps * 0.99 && lost < 0.01)
                ++fullRateRounds;
        }

        load.stop();
        if (rounds > 0) {
            for (size_t r = 0; r < roundPerFrame.size(); ++r) {
                const double inProcess = inProcessRuns.usable(roundInProcess[r]);
                if (inProcess > 0) {
                    references.add(inProcess);
                    ratios.add(roundPerFrame[r] / inProcess);
                }
                if (r < roundEven.size() && evenRuns.usable(roundEven[r]) > 0)
                    evenRatios.add(roundPerFrame[r] / evenRuns.usable(roundEven[r]));
                if (programs.ratioAround(r, roundPerFrame[r]) > 0)
                    processRatios.add(programs.ratioAround(r, roundPerFrame[r]));
                std::printf("(%s x%d round %d, the ffmpeg programs: %s)\n", c.name, c.cells, int(r) + 1,
                            qPrintable(programs.roundText(r, roundPerFrame[r])));
            }
            for (double v : programs.usableRuns())
                processReferences.add(v);
            bench::LastFigures::write(referenceKey + QStringLiteral(" programs"), programs.median());
            bench::LastFigures::write(referenceKey + QStringLiteral(" in-process"), inProcessRuns.median());
            bench::LastFigures::write(referenceKey + QStringLiteral(" in-process even"), evenRuns.median());
            auto withNotes = [](QString value, const bench::CheckedReference &runs) {
                const QString notes = runs.notes("%.3f", "ms");
                return notes.isEmpty() ? value : value + QStringLiteral("; ") + notes;
            };
            const QString name = QStringLiteral("main window, live page %1 x%2 (cell %3x%4)%5")
                                     .arg(QLatin1String(c.name))
                                     .arg(c.cells)
                                     .arg(cellSize.width())
                                     .arg(cellSize.height())
                                     .arg(where);
            // The whole program like for like: 64 sub streams <= 0.75 x, 16 main <= 0.85 x. One
            // cell alone is judged by the cores it takes, not by its ratio (docs/frame-sink.md).
            const bool oneCell = c.cells == 1;
            const double ratioGoal = c.stream == 1 && c.cells == 64   ? 0.75
                                     : c.stream == 0 && c.cells == 16 ? 0.85
                                     : oneCell                        ? 0
                                                                      : 1.2;
            const int evenWidth = CVideoFrame::scaledWidth(cellSize.width());
            // A row meets its goal only when its slowest round does.
            bench::figure(name + QStringLiteral(": fps per cell"), fps.text("%.1f", "fps"),
                          QStringLiteral("25 fps in every round"), bench::verdict(fps.low() >= kFps * 0.99));
            bench::figure(name + QStringLiteral(": lost frames"), lostShare.text("%.2f", "%"),
                          QStringLiteral("< 1 % in every round"), bench::verdict(lostShare.high() < 1));
            bench::figure(name + QStringLiteral(": rounds at 25 fps with < 1 % lost"),
                          QStringLiteral("%1 of %2").arg(fullRateRounds).arg(rounds),
                          QStringLiteral("%1 of %1").arg(rounds), bench::verdict(fullRateRounds == rounds));
            bench::figure(name + QStringLiteral(": cells showing frames, fewest of the rounds"),
                          QStringLiteral("%1 of %2").arg(showingLow).arg(c.cells), QStringLiteral("every cell"),
                          bench::verdict(showingLow == c.cells));
            if (outside > 0)
                bench::figure(name
                                  + QStringLiteral(": rounds with every cell at 25 fps, of those in which the programs "
                                                   "kept 25 fps"),
                              QStringLiteral("%1 of %2 (slowest cell %3)")
                                  .arg(besideFullRounds)
                                  .arg(programsFullRounds)
                                  .arg(slowestCells.text("%.1f", "fps")),
                              QStringLiteral("all of them, in at least one round"),
                              bench::verdict(programsFullRounds > 0 && besideFullRounds == programsFullRounds));
            // A picture pushed out of a cell's sink before a paint took it was decoded and never
            // shown; a picture or two waiting at a round's end is painted after it.
            bench::figure(name + QStringLiteral(": pictures painted of those delivered, per cell"),
                          QStringLiteral("worst cell of the rounds %1 of %2 (%3 %); %4 pushed out unpainted in all "
                                         "(in %5 of %6 cells, most of a round)")
                              .arg(worstCellPainted)
                              .arg(worstCellDelivered)
                              .arg(100.0 * worstCellShare, 0, 'f', 1)
                              .arg(pushedOut)
                              .arg(cellsPushedOutHigh)
                              .arg(c.cells),
                          QStringLiteral("none pushed out in any cell in any round"), bench::verdict(pushedOut == 0));
            // The goals are judged like for like: against the paced ffmpeg programs scaling to the
            // even width the frames ask for. The in-process references are for comparison.
            bench::figure(
                name
                    + QStringLiteral(": CPU ratio to the paced in-process reference at the cell's width%1")
                          .arg(evenWidth != cellSize.width()
                                   ? QStringLiteral(" (not like for like: the frames scale to the even width %1)")
                                         .arg(evenWidth)
                                   : QString()),
                withNotes(ratios.text("%.2f", "x")
                              + QStringLiteral(" (%1 against %2 ms per frame)")
                                    .arg(cpuPerFrame.median(), 0, 'f', 3)
                                    .arg(references.median(), 0, 'f', 3),
                          inProcessRuns),
                QStringLiteral("-"));
            if (!evenRatios.empty())
                bench::figure(
                    name
                        + QStringLiteral(": CPU ratio to the paced in-process reference at the frames' even width %1")
                              .arg(evenWidth),
                    withNotes(evenRatios.text("%.2f", "x"), evenRuns), QStringLiteral("-"));
            bench::figure(name
                              + QStringLiteral(": CPU ratio to %1 paced ffmpeg processes at %2x%3 (like for like)")
                                    .arg(c.cells)
                                    .arg(evenWidth)
                                    .arg(cellSize.height()),
                          withNotes(processRatios.text("%.2f", "x")
                                        + QStringLiteral(" (%1 against %2 ms per frame; they wrote %3 fps each; "
                                                         "slowest round %4 x)")
                                              .arg(cpuPerFrame.median(), 0, 'f', 3)
                                              .arg(processReferences.median(), 0, 'f', 3)
                                              .arg(processFps.median(), 0, 'f', 1)
                                              .arg(processRatios.high(), 0, 'f', 3),
                                    programs),
                          ratioGoal > 0
                              ? QStringLiteral("<= %1 x in every round (judged when the programs keep 25 fps)")
                                    .arg(ratioGoal, 0, 'f', 2)
                              : QStringLiteral("- (one cell: see cores busy)"),
                          ratioGoal > 0 && processFps.low() >= kFps * 0.95
                              ? bench::verdict(processRatios.values.size() == size_t(rounds) && processRatios.low() > 0
                                               && processRatios.high() <= ratioGoal)
                              : bench::Verdict::None);
            const bool eightCores = pinned == 8 && c.stream == 0 && c.cells == 64;
            // One large cell (the sub stream enlarged) paints a picture of the cell's size every
            // frame, which an ffmpeg program writing to nowhere never does: its goal is a share of
            // one core small enough that a single camera leaves the machine to everything else.
            bench::figure(name + QStringLiteral(": cores busy"), busy.text("%.2f", "cores"),
                          eightCores ? QStringLiteral("<= 6 of 8 in every round")
                          : oneCell  ? QStringLiteral("<= 0.25 of a core in every round")
                                     : QStringLiteral("-"),
                          eightCores ? bench::verdict(busy.high() <= 6)
                          : oneCell  ? bench::verdict(busy.high() <= 0.25)
                                     : bench::Verdict::None);
            // One stall is what the operator sees: the longest of every round counts.
            bench::figure(
                name + QStringLiteral(": GUI stall max"),
                stalls.text("%.1f", "ms")
                    + QStringLiteral(", longest %1 ms (the GUI thread ran %2 ms in it and waited %3 ms for a CPU)")
                          .arg(stalls.high(), 0, 'f', 1)
                          .arg(stallRanMs.first, 0, 'f', 1)
                          .arg(stallRanMs.second, 0, 'f', 1),
                QStringLiteral("<= 50 ms in every round"), bench::verdict(stalls.high() <= 50));
            // A reader slower than twice the stream's rate cannot see every change of a cell.
            const bool readerFastEnough = readsPerSecond >= 2 * kFps;
            bench::figure(name + QStringLiteral(": cells changing on screen at >= 90 % of 25 fps"),
                          QStringLiteral("%1 of %2 in every round (slowest cell %3 changes/s; %4 screen reads/s)%5")
                              .arg(changingLow)
                              .arg(c.cells)
                              .arg(onScreenLow.low(), 0, 'f', 1)
                              .arg(readsPerSecond, 0, 'f', 0)
                              .arg(readerFastEnough
                                       ? QString()
                                       : QStringLiteral(": the screen reader is too slow to judge (needs %1 reads/s)")
                                             .arg(2 * kFps)),
                          QStringLiteral("every cell"),
                          readerFastEnough ? bench::verdict(changingLow == c.cells) : bench::Verdict::None);
            bench::figure(name + QStringLiteral(": resident memory per cell"), memoryPerCell.text("%.2f", "MiB"),
                          QStringLiteral("-"));
        }

        if (c.cells == 64) {
            // Layout switches with 64 streams playing: what the operator sees as a hold of the
            // GUI thread (from the switch until the new layout is painted), and of it the
            // thread's own work (it ran) and the time it waited for a CPU.
            page->setWindowMode(64);
            page->onPlayDevice(device, c.stream);
            waitFor(
                [&] {
                    for (CVideoFrame *f : frames)
                        if (f->presentedFrames() == 0)
                            return false;
                    return true;
                },
                30000);
            for (const int from : {4, 16}) {
                bench::Runs held, ran, waited, switched, events, painted;
                // The switch's own events paint the new layout when its update request comes in
                // them; only where they did not is the grid painted here, once.
                int paintedInEvents = 0;
                PaintWatch paints;
                for (int k = 0; k < roundsOfACase(); ++k) {
                    page->setWindowMode(from);
                    settle(1500);
                    QElapsedTimer s;
                    s.start();
                    perfControl("enable");
                    app.record("switch");
                    const bench::ThreadTimes t0 = bench::ThreadTimes::now();
                    perfControl("enable", "switch");
                    page->setWindowMode(64);
                    perfControl("disable", "switch");
                    const bench::ThreadTimes t1 = bench::ThreadTimes::now();
                    switched.add(double((t1 - t0).ranNs) / 1e6);
                    app.record("events");
                    perfControl("enable", "events");
                    paints.watch(frames);
                    QCoreApplication::sendPostedEvents();
                    QCoreApplication::processEvents();
                    paints.stop();
                    perfControl("disable", "events");
                    const bench::ThreadTimes t2 = bench::ThreadTimes::now();
                    events.add(double((t2 - t1).ranNs) / 1e6);
                    app.record("paint");
                    perfControl("enable", "paint");
                    if (paints.everyOnePainted())
                        ++paintedInEvents;
                    else
                        grid->repaint();
                    perfControl("disable", "paint");
                    painted.add(double((bench::ThreadTimes::now() - t2).ranNs) / 1e6);
                    const bench::ThreadTimes t = bench::ThreadTimes::now() - t0;
                    perfControl("disable");
                    app.record(nullptr);
                    held.add(s.nsecsElapsed() / 1e6);
                    ran.add(double(t.ranNs) / 1e6);
                    waited.add(double(t.waitedNs) / 1e6);
                    settle(1000);
                }
                app.print(qPrintable(QStringLiteral("in the switches from %1 to 64").arg(from)));
                bench::figure(
                    QStringLiteral("main window, live page layout %1 -> 64 with 64 %2 streams: GUI thread held")
                            .arg(from)
                            .arg(c.stream == 0 ? QStringLiteral("main") : QStringLiteral("sub"))
                        + where,
                    held.text("%.1f", "ms")
                        + QStringLiteral("; the thread ran %1 (in the switch itself %2, in posted and pending events "
                                         "%3, painting the grid %4 where those events had not: they had in %5 of "
                                         "%6) and waited for a CPU %7")
                              .arg(ran.text("%.1f", "ms"), switched.text("%.1f", "ms"), events.text("%.1f", "ms"),
                                   painted.text("%.1f", "ms"))
                              .arg(paintedInEvents)
                              .arg(roundsOfACase())
                              .arg(waited.text("%.1f", "ms")),
                    QStringLiteral("< 50 ms of its own work in every switch"), bench::verdict(ran.high() < 50));
            }
        }
    }
    logic->stopDevicePreview(device);
    waitFor([&] { return nothingPlays(grid); }, 30000);
    settle(3000); // the library gives memory back a second after the last window closed
    // Private memory only: the first window to play loads the OpenGL libraries (the fish-eye
    // check), whose code pages count in the resident size but are not the program's memory.
    const long privateClosed = bench::anonResidentKiB();
    bench::figure(QStringLiteral("main window, private memory after closing every window") + where,
                  QStringLiteral("%1 MiB (%2 MiB before the first window opened)")
                      .arg(privateClosed / 1024.0, 0, 'f', 0)
                      .arg(privateBefore / 1024.0, 0, 'f', 0),
                  QStringLiteral("within 15 % of before"), bench::verdict(privateClosed <= privateBefore * 1.15));
    dumpMemory("after closing");
    windows.closeMainWindow(window);
    CGlobalLogic::UnInstance();
    windows.releaseWindows();
    return 0;
}
