/*
 * Drives the client API against an emulated device and checks what arrives at frame sinks, the
 * event callback and the draw callback. Setup has a fixed order: emulator, reference pictures, the
 * user's fluency setting, client start, callback registration, log-in, adding the device and
 * waiting until it is online. The picture tests then build a Window, open a channel in it and
 * judge the frames its sink holds. The callbacks leave their values in file-level state. Effects
 * show up later than the calls that cause them, so the tests poll with time-outs instead of
 * checking once.
 */
#include <QtTest>

#include <QDirIterator>
#include <QSettings>
#include <atomic>
#include <mutex>

#include "CDataCenter.h"
#include "CDeviceRuntimeState.h"
#include "EmulatorProcess.h"
#include "LiveReference.h"
#include "ProgramFolder.h"
#include "Vispel.h"
#include "zabrel_client.h"

// The picture requests of live view against the device emulator: colour, digital zoom,
// rendering, fluency, the OpenGL answer and the draw callback's values.
namespace {

// Held by onEvent while it appends and by count while it reads, so an event may arrive on another
// thread in the middle of a count.
std::mutex g_mutex;
QVector<QPair<int, int>> g_events; // (class, code)

void onEvent(int32_t eventClass, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_events.append({eventClass, code});
}

// Counts from the start of the run, because g_events is not cleared between tests. A test takes
// the number before its action and waits for it to grow.
int count(int eventClass, int code)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return int(g_events.count({eventClass, code}));
}

// The values of the latest draw call, whichever window it was for. Each field can be read without
// a lock, but the fields are not updated as one: a reader may see the window of one call beside
// the rate of the call before.
struct DrawValues
{
    std::atomic<int> calls{0};
    // Starts at -1 because 0 is a real window number.
    std::atomic<int> window{-1};
    std::atomic<uintptr_t> handle{0};
    std::atomic<int> width{0}, height{0}, frameRate{0}, bitRate{0};
};
DrawValues g_draw;

void onDraw(int32_t window, void *, uintptr_t handle, int32_t width, int32_t height, int32_t frameRate, int32_t bitRate,
            void *)
{
    g_draw.window = window;
    g_draw.handle = handle;
    g_draw.width = width;
    g_draw.height = height;
    g_draw.frameRate = frameRate;
    g_draw.bitRate = bitRate;
    ++g_draw.calls;
}

// A play window without a widget. The handle is a made-up number, 0x7001 for window 1, whose job
// is to tie the sink to the play window, so two live Windows must not share a number. The
// destructor also runs when a failed check returns early from a test, and it stops the preview
// before it takes the sink away.
struct Window
{
    int32_t number;
    uintptr_t handle;
    std::shared_ptr<ZabrelLatestFrameSink> sink;
    explicit Window(int32_t n)
        : number(n)
        , handle(0x7000 + uintptr_t(n))
        , sink(std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 0, 0}))
    {
        Zabrel_FrameSink_Register(handle, sink);
        Zabrel_Client_CreatePlayWindow(n, handle, 0);
    }
    ~Window()
    {
        Zabrel_Client_StopPreviewByWnd(number);
        Zabrel_FrameSink_Unregister(handle);
    }
};

// The cast matters where char is signed: a luma of 200 would otherwise add -56. An empty plane
// gives 0 instead of a division by zero.
double meanOf(const QByteArray &plane)
{
    double sum = 0;
    for (char c : plane)
        sum += uint8_t(c);
    return plane.isEmpty() ? 0 : sum / plane.size();
}

qint64 bytesUnder(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += QFileInfo(it.next()).size();
    return total;
}

// Takes a fresh snapshot on each call, so it can stand inside a polled condition. The tests pass
// the play window's number as the port.
VispelPortStats portStats(int32_t port)
{
    VispelPortStats stats;
    Vispel_GetPortStats(port, &stats);
    return stats;
}

constexpr int kSub = 1;
constexpr int kUserFluency = 2;

} // namespace

class tst_liveview : public QObject
{
    Q_OBJECT
    EmulatorProcess m_emulator;
    int32_t m_device = 0;
    // One luma plane for each decoded picture of the clip, 352 bytes to a row.
    QVector<QByteArray> m_reference;

    // Opens channel `channel` of the device in the window and waits for pictures.
    bool open(Window &window, int32_t channel)
    {
        Zabrel_Client_StartPreview(m_device, window.number, channel, kSub, 0);
        // The sink is new with its Window, so the count starts at zero and old pictures cannot
        // satisfy the wait. False means that fewer than five came within 20 seconds.
        return QTest::qWaitFor([&] { return window.sink->delivered() >= 5; }, 20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_emulator.start(1, 4), qPrintable(m_emulator.errorString()));
        m_reference = referenceLuma(emulatorClip("sub_352x288.h264"));
        QVERIFY(!m_reference.isEmpty());
        {
            // The user's fluency level, which every live video starts with.
            QSettings user(programFolder() + "/data/users/admin/config.ini", QSettings::IniFormat);
            // The enclosing block ends right after this: QSettings writes its file at the latest
            // when it is destroyed, so the level is on disk before the client starts.
            user.setValue("Local/FluencyLevel", kUserFluency);
        }
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        // The callback travels as a plain void pointer, so the compiler cannot compare onDraw's
        // parameters with what the client passes. A change to that list has to be made by hand on
        // both sides.
        QCOMPARE(Zabrel_Client_RegisterAllCallback(0, reinterpret_cast<void *>(&onDraw), nullptr), 1);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        // The add is repeated for as long as it answers -6. Another failure ends the wait at once
        // and is caught by the check for a positive handle below.
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_device = Zabrel_Client_AddDeviceByIP(m_emulator.address(0).toUtf8().constData(), m_emulator.port(0),
                                                       "admin", "", 0, "Emulated", 0, 4, 2);
                return m_device != -6;
            },
            20000));
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        QTRY_VERIFY_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(m_device)) == Online, 30000);
    }

    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    void colourMovesTheBrightness()
    {
        Window window(0);
        QVERIFY(open(window, 0));
        ColorInfo colour{};
        QCOMPARE(Zabrel_Client_GetColorInfo(0, &colour), 0);
        QCOMPARE(colour.Brightness, 64u);
        QCOMPARE(colour.Hue, 64u);
        const double neutral = meanOf(lumaOf(window.sink->latestFrame()));

        const int notes = count(ClientEvent_Media, MediaEvent_ColorChanged);
        colour = {110, 64, 64, 64};
        QCOMPARE(Zabrel_Client_SetColorInfo(0, &colour), 0);
        // Exactly one more than before: a single change must give a single note.
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_ColorChanged), notes + 1, 20000);
        ColorInfo back{};
        Zabrel_Client_GetColorInfo(0, &back);
        QCOMPARE(back.Brightness, 110u);
        QCOMPARE(back.Contrast, 64u);
        QTRY_VERIFY_WITH_TIMEOUT(meanOf(lumaOf(window.sink->latestFrame())) > neutral + 30, 20000);

        colour = {20, 64, 64, 64};
        Zabrel_Client_SetColorInfo(0, &colour);
        QTRY_VERIFY_WITH_TIMEOUT(meanOf(lumaOf(window.sink->latestFrame())) < neutral - 30, 20000);
        // A null pointer is answered with 0 too, so 0 alone does not prove that a colour was set
        // or filled in.
        QCOMPARE(Zabrel_Client_SetColorInfo(0, nullptr), 0);
        QCOMPARE(Zabrel_Client_GetColorInfo(0, nullptr), 0);
    }

    void displayRegionIsFfmpegsCrop()
    {
        Window window(1);
        QVERIFY(open(window, 1));
        // QRect counts both corners as inside, the call excludes the right and bottom edge: 64 to
        // 223 is 160 columns, and 32 to 191 is 160 rows.
        const QRect region(QPoint(64, 32), QPoint(223, 191)); // (64, 32)-(224, 192), exclusive
        QCOMPARE(Zabrel_Client_DisplayRegion(1, 64, 32, 224, 192, 0, 0, 1), 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->latestFrame().width == 160, 20000);
        const uint64_t seen = window.sink->delivered();
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() > seen + 2, 20000);
        const ZabrelVideoFrame frame = window.sink->latestFrame();
        QCOMPARE(QSize(frame.width, frame.height), region.size());
        QVector<QByteArray> crops;
        // Which picture of the clip is on show is not known, so the same crop is cut from every
        // reference picture and the best match counts.
        for (const QByteArray &y : m_reference)
            crops.append(cropPlane(y, 352, region));
        const double shown = bestPsnr(lumaOf(frame), crops);
        QVERIFY2(shown > 30, qPrintable(QString::number(shown)));

        // Rectangles that are no part of the picture are refused and change nothing.
        const int bad[][4] = {{100, 10, 50, 60}, {-2, 0, 40, 40}, {0, 0, 353, 100}, {0, 0, 100, 289}, {10, 10, 10, 50}};
        // In turn: right edge before the left one, negative left edge, one column past 352, one
        // row past 288, and no width at all.
        for (const auto &r : bad)
            QCOMPARE(Zabrel_Client_DisplayRegion(1, r[0], r[1], r[2], r[3], 0, 0, 1), -1);
        QCOMPARE(Zabrel_Client_DisplayRegion(319, 0, 0, 100, 100, 0, 0, 1), 0); // no such play window
        QCOMPARE(window.sink->latestFrame().width, 160);

        // With the last argument 0, the empty rectangle is accepted and brings back the whole
        // picture.
        QCOMPARE(Zabrel_Client_DisplayRegion(1, 0, 0, 0, 0, 0, 0, 0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->latestFrame().width == 352, 20000);
    }

    void renderOffKeepsDecodingAndRecording()
    {
        Window window(2);
        QVERIFY(open(window, 2));
        QTemporaryDir records;
        QCOMPARE(Zabrel_Client_StartManualRecord(2, 0, records.path().toUtf8().constData()), 1);
        QTRY_VERIFY_WITH_TIMEOUT(bytesUnder(records.path()) > 0, 20000);

        QCOMPARE(Zabrel_Client_SetPlayRenderStatus(2, -1, 0), 1);
        // The port switches some time after the call returns. The sink's count may serve as a
        // fixed baseline only once rendering is really off.
        QTRY_VERIFY_WITH_TIMEOUT(!portStats(2).render, 20000);
        const uint64_t shown = window.sink->delivered();
        const uint64_t decoded = portStats(2).decoded;
        const qint64 recorded = bytesUnder(records.path());
        QTRY_VERIFY_WITH_TIMEOUT(portStats(2).decoded > decoded + 20 && bytesUnder(records.path()) > recorded, 20000);
        QCOMPARE(window.sink->delivered(), shown);

        // The range form: windows 0 to 2, end excluded, turns window 2 back on.
        QCOMPARE(Zabrel_Client_SetPlayRenderStatus(0, 3, 1), 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() > shown + 5, 20000);
        QCOMPARE(Zabrel_Client_StopManualRecord(2), 1);
    }

    void fluencyStartsAtTheUsersLevel()
    {
        Window window(3);
        QVERIFY(open(window, 3));
        QCOMPARE(portStats(3).fluency, kUserFluency);
        QCOMPARE(Zabrel_Client_SetFluencylevel(6), 1);
        QTRY_COMPARE_WITH_TIMEOUT(portStats(3).fluency, 6, 20000);
        QCOMPARE(CDataCenter::instance()->fluencyLevel(), 6);
        // 0 and 8 lie just outside the levels 1 to 7. A refused level must leave the stored 6 as
        // it was.
        QCOMPARE(Zabrel_Client_SetFluencylevel(0), -1);
        QCOMPARE(Zabrel_Client_SetFluencylevel(8), -1);
        QCOMPARE(CDataCenter::instance()->fluencyLevel(), 6);
        // The level belongs to the client and not to this window, so it is put back for the tests
        // that follow.
        QCOMPARE(Zabrel_Client_SetFluencylevel(kUserFluency), 1);
        QTRY_COMPARE_WITH_TIMEOUT(portStats(3).fluency, kUserFluency, 20000);
    }

    void drawCallbackCarriesTheRates()
    {
        Window window(4);
        QVERIFY(open(window, 0));
        // Rates are reported from the second full second of drawing on.
        QTRY_VERIFY_WITH_TIMEOUT(g_draw.window == 4 && g_draw.frameRate > 0, 20000);
        QCOMPARE(g_draw.handle.load(), window.handle);
        QCOMPARE(QSize(g_draw.width, g_draw.height), QSize(352, 288));
        // The emulator streams 25 pictures a second of a 256 kbit/s clip.
        QVERIFY2(g_draw.frameRate >= 10 && g_draw.frameRate <= 40, qPrintable(QString::number(g_draw.frameRate)));
        // The unit is kbit/s: a rate given in bits, 256000 for this clip, would fall outside the
        // limits.
        QVERIFY2(g_draw.bitRate >= 50 && g_draw.bitRate <= 2000, qPrintable(QString::number(g_draw.bitRate)));
    }

    void openGLAnswerIsKnownOnTheGuiThread()
    {
        const int32_t answer = Zabrel_Client_IsSupportOpenGL();
        QVERIFY(answer == 0 || answer == 1);
        QCOMPARE(Zabrel_Client_IsSupportOpenGL(), answer);
        QCOMPARE(CDataCenter::instance()->openGLSupport(), answer);
    }
};

QTEST_MAIN(tst_liveview)
#include "tst_liveview.moc"
