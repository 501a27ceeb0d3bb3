// Synchronous playback on the playback page, through the whole program: the page, its time-bar
// view, the facade, the library and the emulator's recordings (main stream, 1080p), drawn into
// the page's cells; the emulator runs with --record-main, so its recordings carry its
// main-stream clip. Cases: 16 windows at 1x in a 1920x1080 page and 4 windows at 8x. Every
// case runs three times; each figure is the median and range of the runs. Per case: frames
// presented per second per window; frames the cells received (presented + replaced before
// their paint); process CPU time per received frame against FFmpeg's libraries alone decoding
// and scaling the same clip at the same rate (DecodeReference); the GUI thread's stall (the
// lateness of a 10 ms timer: p99 and worst); position updates per second per window (reports
// are coalesced by the library, the page asks at most 10 per second per window).
//
// Never fails; figures go to stdout as FIGURE lines for scripts/bench.sh.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "BenchFigures.h"
#include "DecodeReference.h"
#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "live/CDisplayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CPlaybackWidget.h"
#include "playback/CTimePanel.h"

namespace {

constexpr int kRuns = 3;
constexpr int kSeconds = 8;
constexpr int kFps = 25;

// Runs the event loop for ms, waiting for events as the program does (processEvents in a loop
// would spin: a core of its own, counted in the process's CPU and taken from the decoders).
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    for (QDeadlineTimer t(ms); !t.hasExpired(); settle(20))
        if (done())
            return true;
    return false;
}

struct Case
{
    int windows;
    int speedSteps; // Fast presses: 3 gives 8x
};

struct Sample
{
    double presentedFps = 0, receivedFps = 0, cpuPerFrameMs = 0, stallP99 = 0, stallMax = 0, positionsPerSecond = 0;
    double cores = 0;                  // the process's CPU time per wall second
    double recordSecondsPerSecond = 0; // of the first window, from its position reports
};

Sample runCase(CPlaybackWidget &page, long device, const Case &c, const QDate &day)
{
    Sample out;
    CPlaybackRecordTime *view = page.recordTimeView();
    CVideoWnd *grid = page.displayWidget()->grid();
    page.displayWidget()->setWindowMode(c.windows);
    page.onSearchRecord_CloseAllPlayBack();
    waitFor(
        [&] {
            for (int i = 0; i < c.windows; ++i)
                if (grid->cellAt(i)->isPlaying())
                    return false;
            return true;
        },
        20000);
    for (int ch = 0; ch < c.windows; ++ch)
        page.onQueryDeviceRecord(device, ch, QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)), 0, 1);
    if (!waitFor([&] { return view->rows().lastRow() == c.windows - 1; }, 30000)) {
        std::printf("bench_playback: the search found %d channels of %d\n", view->rows().lastRow() + 1, c.windows);
        return out;
    }
    settle(500);
    view->onSynPlayStateChanged(2);
    emit view->timePanel()->currentTimeChanged(0, QDateTime(day, QTime(2, 0)));
    if (!waitFor(
            [&] {
                for (int i = 0; i < c.windows; ++i)
                    if (!grid->cellAt(i)->videoFrame()->hasPicture())
                        return false;
                return true;
            },
            30000))
        std::printf("bench_playback: not every window shows video\n");
    for (int i = 0; i < c.speedSteps; ++i) {
        page.onFastBtnClicked();
        settle(300);
    }
    settle(2000);

    auto received = [&] {
        uint64_t presented = 0, dropped = 0;
        for (int i = 0; i < c.windows; ++i) {
            presented += grid->cellAt(i)->videoFrame()->presentedFrames();
            dropped += grid->cellAt(i)->videoFrame()->droppedFrames();
        }
        return std::make_pair(presented, dropped);
    };
    int positions = 0;
    QElapsedTimer clock;
    qint64 firstTime = -1, firstWall = 0, lastTime = 0, lastWall = 0;
    const QMetaObject::Connection counting = QObject::connect(CGlobalLogic::Instance(), &CGlobalLogic::playbackTimePos,
                                                              [&](long window, long position, long time) {
                                                                  if (window >= 256 && window < 256 + c.windows
                                                                      && position >= 0)
                                                                      ++positions;
                                                                  if (window != 256 || position < 0 || !clock.isValid())
                                                                      return;
                                                                  if (firstTime < 0) {
                                                                      firstTime = time;
                                                                      firstWall = clock.elapsed();
                                                                  }
                                                                  lastTime = time;
                                                                  lastWall = clock.elapsed();
                                                              });
    std::vector<double> lateness;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    qint64 expected = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        lateness.push_back(double(qMax<qint64>(0, now - expected)));
        expected = now + 10;
    });

    const auto before = received();
    const double cpu0 = bench::cpuSeconds();
    clock.start();
    expected = 10;
    tick.start(10);
    settle(kSeconds * 1000);
    tick.stop();
    const double wall = clock.elapsed() / 1000.0;
    const double cpu = bench::cpuSeconds() - cpu0;
    const auto after = received();
    QObject::disconnect(counting);

    const double presented = double(after.first - before.first);
    const double got = presented + double(after.second - before.second);
    out.presentedFps = presented / wall / c.windows;
    out.receivedFps = got / wall / c.windows;
    out.cpuPerFrameMs = got > 0 ? cpu * 1000.0 / got : 0;
    out.cores = cpu / wall;
    out.stallP99 = bench::percentile(lateness, 0.99);
    out.stallMax = bench::percentile(lateness, 1.0);
    out.positionsPerSecond = double(positions) / wall / c.windows;
    if (firstTime >= 0 && lastWall - firstWall >= 1000)
        out.recordSecondsPerSecond = double(lastTime - firstTime) * 1000.0 / double(lastWall - firstWall);

    page.onSearchRecord_CloseAllPlayBack();
    settle(1000);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString clips = QFileInfo(EmulatorProcess::executable()).dir().filePath("zvemu-clips");
    EmulatorProcess emulator;
    if (!emulator.start(1, 16, {QStringLiteral("--record-main")})) {
        std::printf("bench_playback: emulator did not start: %s\n", qPrintable(emulator.errorString()));
        return 0;
    }
    if (!LiveSessionKit::loginAdmin()) {
        std::printf("bench_playback: log-in failed\n");
        return 0;
    }
    const long device = LiveSessionKit::addEmulatorDevice(emulator, QStringLiteral("Bench"), 16);
    if (device <= 0) {
        std::printf("bench_playback: cannot add the device (%ld)\n", device);
        return 0;
    }
    settle(3000);

    auto *page = new CPlaybackWidget();
    page->setGeometry(0, 0, 1920, 1080);
    page->show();
    page->onToggleRecordPanelType(1);
    page->recordPanelToggle()->setChecked(true);
    settle(500);
    const QDate day = QDate::currentDate().addDays(-1);

    const Case cases[] = {{16, 0}, {4, 3}};
    for (const Case &c : cases) {
        bench::Runs presented, received, cpuPerFrame, stallP99, stallMax, positionRate, playRate, cores;
        for (int run = 0; run < kRuns; ++run) {
            const Sample s = runCase(*page, device, c, day);
            presented.add(s.presentedFps);
            received.add(s.receivedFps);
            cpuPerFrame.add(s.cpuPerFrameMs);
            stallP99.add(s.stallP99);
            stallMax.add(s.stallMax);
            positionRate.add(s.positionsPerSecond);
            playRate.add(s.recordSecondsPerSecond);
            cores.add(s.cores);
        }
        const QSize cellSize = page->displayWidget()->grid()->cellAt(0)->videoFrame()->size();
        const int rate = kFps << c.speedSteps;
        bench::Runs reference;
        for (int run = 0; run < kRuns; ++run)
            reference.add(bench::referenceCpuPerFrameMs(QDir(clips).filePath("main_1920x1080.h264"), cellSize.width(),
                                                        cellSize.height(), c.windows, 4, rate));
        const double ratio = reference.median() > 0 ? cpuPerFrame.median() / reference.median() : 0;
        const QString name = QStringLiteral("playback %1 windows at %2x (%3x%4 cells)")
                                 .arg(c.windows)
                                 .arg(1 << c.speedSteps)
                                 .arg(cellSize.width())
                                 .arg(cellSize.height());
        // A row meets its target only when its slowest round does.
        // The emulator sends every frame at every speed, so 8x offers 200 pictures a second per
        // window: 800 1080p pictures a second to decode, about 3.5 cores' work (the CPU per
        // frame and the cores used below); with fewer the windows show fewer (docs/playback.md).
        bench::figure(name + QStringLiteral(": presented fps per window"), presented.text("%.1f", "fps"),
                      QStringLiteral("%1 fps offered (>= 95 % in every round)").arg(rate),
                      bench::verdict(presented.low() >= rate * 0.95));
        bench::figure(name + QStringLiteral(": CPU cores used"), cores.text("%.2f", "cores"), QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": received fps per window"), received.text("%.1f", "fps"),
                      QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": CPU per received frame"), cpuPerFrame.text("%.3f", "ms"),
                      QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": FFmpeg-only reference per frame"), reference.text("%.3f", "ms"),
                      QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": CPU ratio to the reference (medians)"), QString::number(ratio, 'f', 2),
                      QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": GUI stall p99"), stallP99.text("%.1f", "ms"), QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": GUI stall worst"), stallMax.text("%.1f", "ms"), QStringLiteral("-"));
        bench::figure(name + QStringLiteral(": recording seconds played per wall second"), playRate.text("%.2f", "s/s"),
                      QStringLiteral("%1 s/s (>= 95 % in every round)").arg(1 << c.speedSteps),
                      bench::verdict(playRate.low() >= (1 << c.speedSteps) * 0.95));
        bench::figure(name + QStringLiteral(": position updates per second per window"),
                      positionRate.text("%.2f", "/s"), QStringLiteral("<= 10 /s in every round"),
                      bench::verdict(positionRate.high() <= 10));
    }
    delete page;
    LiveSessionKit::shutDown();
    return 0;
}
