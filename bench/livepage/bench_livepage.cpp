// The live page under a real X server (Xvfb): one emulated device with 64 channels shown in
// the page's grid, 1920x1080. Cases: 1, 16 and 64 cells on sub streams and 16 on main streams.
// Per case one figure line each: frames presented per second per cell (painted by the cells'
// frames), drops (pictures replaced in a sink before a paint took them, plus frames the
// emulator skipped because the client fell behind), process CPU per presented frame against a
// paced reference that does each cell's work with FFmpeg's libraries alone (bench/live's
// DecodeReference, scaled to the cell's size as the grid gives it), the longest stall of the GUI
// event loop, resident memory per cell, and how many cells change on screen; the time of a 4 to
// 64 layout switch with 64 sub streams playing; resident memory after every window closed.
//
// "--pin K" pins the page (and the ffmpeg reference it starts) to CPUs 0..K-1 and the emulator to
// the others; "stream:cells" (for example "1:64") runs that case alone. Started without a
// display it runs itself again under xvfb-run. Never fails.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchFigures.h"
#include "DecodeReference.h"
#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "live/CDisplayWidget.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "shell/CSkin.h"

namespace {

constexpr double kSeconds = 5.0;
constexpr int kFps = 25;

struct Case { const char *name; int stream; int cells; const char *clip; };

// Runs the event loop for ms without spinning (the measured CPU is the page's, not a poll's).
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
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

// Measures the longest gap between ticks of a 5-ms timer of the GUI thread.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start(5);
    }
    double stopMs()
    {
        m_timer.stop();
        return std::max(0.0, double(m_longest) / 1e6 - 5.0);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

uint64_t emulatorSkipped(EmulatorProcess &emu)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("skipped=(\\d+)")).match(emu.command(QStringLiteral("stats")));
    return m.hasMatch() ? m.captured(1).toULongLong() : 0;
}

// How many of the cells show a different picture on screen 200 ms apart (what the operator
// sees, read back from the X server rather than from the cells' own counters).
int cellsChangingOnScreen(QWidget &page, const std::vector<CVideoFrame *> &frames)
{
    QScreen *screen = page.screen();
    if (!screen)
        return 0;
    const QImage first = screen->grabWindow(0).toImage();
    settle(200);
    const QImage second = screen->grabWindow(0).toImage();
    int changing = 0;
    for (CVideoFrame *f : frames) {
        const QRect r(f->mapToGlobal(QPoint(0, 0)), f->size());
        if (first.copy(r) != second.copy(r))
            ++changing;
    }
    return changing;
}

bool pin(qint64 pid, int first, int count)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c = first; c < first + count; ++c)
        CPU_SET(c, &set);
    return sched_setaffinity(pid_t(pid), sizeof set, &set) == 0;
}

int reRunUnderXvfb(int argc, char **argv)
{
    QStringList args = {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24"),
                        QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("KV_LIVEPAGE_UNDER_XVFB", "1");
    const int status = QProcess::execute(QStringLiteral("xvfb-run"), args);
    if (status < 0)
        std::printf("bench_livepage: xvfb-run could not be started\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("KV_LIVEPAGE_UNDER_XVFB"))
        return reRunUnderXvfb(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("bench_livepage: no display under xvfb-run\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lunvik"));
    QStringList only;
    int pinned = 0;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--pin") && i + 1 < argc)
            pinned = QString::fromLocal8Bit(argv[++i]).toInt();
        else
            only << a;
    }
    const int cpus = QThread::idealThreadCount();
    if (pinned > 0 && pinned >= cpus) {
        std::printf("bench_livepage: %d CPUs, cannot pin to %d and keep the emulator apart\n", cpus, pinned);
        return 0;
    }
    // Before the library starts its threads, so that all of them inherit it.
    if (pinned > 0 && !pin(0, 0, pinned))
        std::printf("bench_livepage: could not pin to %d CPUs\n", pinned);
    const QString where = pinned > 0 ? QStringLiteral(", pinned to %1 cores").arg(pinned) : QString();

    LiveSessionKit::loadSkin();
    EmulatorProcess emulator;
    if (!emulator.start(1, 64)) {
        std::printf("bench_livepage: emulator did not start: %s\n", qPrintable(emulator.errorString()));
        return 0;
    }
    if (pinned > 0) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(emulator.processId()));
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            pin(tid.toLongLong(), pinned, cpus - pinned);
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
    logic->loadLocalDevices();
    logic->waitForLocalDevices(30000);

    CRealPlayWidget page(nullptr, 0);
    page.setGeometry(0, 0, 1920, 1080);
    page.show();
    settle(1000);
    CVideoWnd *grid = page.displayWidget()->grid();
    const QString clips = QFileInfo(EmulatorProcess::executable()).dir().filePath(QStringLiteral("zvemu-clips"));

    // What the page and the library use with nothing playing, per second.
    settle(2000);
    double idleCpuPerSecond = 0;
    {
        const double cpu0 = bench::cpuSeconds();
        QElapsedTimer t;
        t.start();
        settle(3000);
        idleCpuPerSecond = (bench::cpuSeconds() - cpu0) / (t.elapsed() / 1000.0);
        bench::figure(QStringLiteral("live page idle (64 cells, nothing playing): CPU"),
                      QStringLiteral("%1 ms/s").arg(idleCpuPerSecond * 1000, 0, 'f', 1), QStringLiteral("-"));
    }

    const long rssBefore = bench::anonResidentKiB();
    const Case cases[] = {
        {"sub CIF", 1, 1, "sub_352x288.h264"},
        {"sub CIF", 1, 16, "sub_352x288.h264"},
        {"sub CIF", 1, 64, "sub_352x288.h264"},
        {"main 1080p", 0, 16, "main_1920x1080.h264"},
    };
    for (const Case &c : cases) {
        if (!only.isEmpty() && !only.contains(QStringLiteral("%1:%2").arg(c.stream).arg(c.cells)))
            continue;
        logic->stopDevicePreview(device);
        waitFor([&] {
            for (int i = 0; i < 64; ++i)
                if (grid->cellAt(i) && grid->cellAt(i)->isPlaying())
                    return false;
            return true;
        }, 30000);
        settle(500);
        const long rss0 = bench::residentKiB();
        page.setWindowMode(c.cells);
        page.setCurrentWindow(0);
        settle(300);
        page.onPlayDevice(device, c.stream);
        std::vector<CVideoFrame *> frames;
        for (int i = 0; i < c.cells; ++i)
            frames.push_back(grid->cellAt(i)->videoFrame());
        if (!waitFor([&] {
                for (CVideoFrame *f : frames)
                    if (f->presentedFrames() == 0)
                        return false;
                return true;
            }, 60000))
            std::printf("(not every cell shows video)\n");
        settle(1500); // warm-up
        const long rss1 = bench::residentKiB();
        const QSize cellSize = frames.front()->size() * frames.front()->devicePixelRatioF();

        auto sums = [&](uint64_t *presented, uint64_t *dropped) {
            *presented = *dropped = 0;
            for (CVideoFrame *f : frames) {
                *presented += f->presentedFrames();
                *dropped += f->droppedFrames();
            }
        };
        uint64_t presented0, dropped0;
        sums(&presented0, &dropped0);
        const uint64_t skipped0 = emulatorSkipped(emulator);
        StallMeter stalls;
        stalls.start();
        const double cpu0 = bench::cpuSeconds();
        QElapsedTimer t;
        t.start();
        settle(int(kSeconds * 1000));
        const double elapsed = t.elapsed() / 1000.0;
        const double cpu = bench::cpuSeconds() - cpu0;
        const double stall = stalls.stopMs();
        uint64_t presented, dropped;
        sums(&presented, &dropped);
        const int changing = cellsChangingOnScreen(page, frames);
        presented -= presented0;
        dropped = dropped - dropped0 + (emulatorSkipped(emulator) - skipped0);
        const double sent = double(presented + dropped);

        // The reference does each cell's work with FFmpeg's libraries alone, paced at the stream's
        // rate, scaled to the cell's size as the grid gives it, counting only its threads' CPU.
        bench::Runs references;
        for (int run = 0; run < 3; ++run)
            references.add(bench::referenceCpuPerFrameMs(QDir(clips).filePath(QLatin1String(c.clip)), cellSize.width(),
                                                         cellSize.height(), c.cells, 4, kFps));
        const double reference = references.median();
        const double perFrame = presented ? cpu * 1000.0 / double(presented) : 0;
        const double netPerFrame = presented ? std::max(0.0, cpu - idleCpuPerSecond * elapsed) * 1000.0 / double(presented) : 0;
        const QString name = QStringLiteral("live page %1 x%2 (cell %3x%4)%5")
                                 .arg(QLatin1String(c.name)).arg(c.cells).arg(cellSize.width()).arg(cellSize.height()).arg(where);
        const QString line =
            QStringLiteral("%1 fps/cell, drops %2 (%3 %), CPU %4 ms/frame (%9 above idle) vs paced reference %5 ms (x%6, x%10 above idle), "
                           "stall max %7 ms, %8 MiB/cell")
                .arg(double(presented) / elapsed / c.cells, 0, 'f', 1)
                .arg(dropped)
                .arg(sent > 0 ? 100.0 * double(dropped) / sent : 0, 0, 'f', 2)
                .arg(perFrame, 0, 'f', 3)
                .arg(reference, 0, 'f', 3)
                .arg(reference > 0 ? perFrame / reference : 0, 0, 'f', 2)
                .arg(stall, 0, 'f', 1)
                .arg(double(rss1 - rss0) / 1024.0 / c.cells, 0, 'f', 2)
                .arg(netPerFrame, 0, 'f', 3)
                .arg(reference > 0 ? netPerFrame / reference : 0, 0, 'f', 2);
        const double fpsPerCell = double(presented) / elapsed / c.cells;
        const double dropShare = sent > 0 ? double(dropped) / sent : 0;
        const double ratio = reference > 0 ? perFrame / reference : 0;
        const double ratioGoal = c.stream == 1 && c.cells == 64 ? 0.85 : c.stream == 0 && c.cells == 16 ? 0.9 : 1.2;
        const bool met = fpsPerCell >= kFps * 0.99 && dropShare < 0.01 && ratio > 0 && ratio <= ratioGoal && stall <= 50
                         && changing == c.cells;
        bench::figure(name, line + QStringLiteral(", %1 of %2 cells change on screen").arg(changing).arg(c.cells),
                      QStringLiteral("25 fps, < 1 % drops, CPU <= %1 x paced reference, stall <= 50 ms, every cell changes")
                          .arg(ratioGoal, 0, 'f', 2),
                      bench::verdict(met));

        if (c.stream == 1 && c.cells == 64) {
            // The layout switch with 64 sub streams playing.
            page.setWindowMode(4);
            settle(1500);
            QElapsedTimer s;
            s.start();
            page.setWindowMode(64);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            grid->repaint();
            const double ms = s.nsecsElapsed() / 1e6;
            bench::figure(QStringLiteral("live page layout 4 -> 64 with 64 sub streams") + where, QStringLiteral("%1 ms").arg(ms, 0, 'f', 1),
                          QStringLiteral("-"));
        }
    }
    logic->stopDevicePreview(device);
    settle(2000);
    // Private memory only: the first window to play loads the OpenGL libraries (the fish-eye
    // check), whose code pages count in the resident size but are not the page's memory.
    const long rssClosed = bench::anonResidentKiB();
    bench::figure(QStringLiteral("live page private memory after closing every window") + where,
                  QStringLiteral("%1 MiB (%2 MiB before the first window opened)")
                      .arg(rssClosed / 1024.0, 0, 'f', 0).arg(rssBefore / 1024.0, 0, 'f', 0),
                  QStringLiteral("within 15 % of before"), bench::verdict(rssClosed <= rssBefore * 1.15));
    LiveSessionKit::shutDown();
    return 0;
}
