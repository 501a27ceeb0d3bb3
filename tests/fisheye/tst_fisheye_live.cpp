#include <QtTest>

#include <mutex>

#include "CDataCenter.h"
#include "CDeviceRuntimeState.h"
#include "EmulatorProcess.h"
#include "FishEyeControls.h"
#include "Vispel.h"
#include "zabrel_client.h"

// Fish-eye windows end to end: the emulator's fish-eye channel (a 480 x 480 circle whose red
// grows with the column and green with the row) is dewarped by the window's render thread
// into the window's sink, steered through the window's fish-eye signals.
namespace {

constexpr int kSide = 480;
constexpr int kSub = 1;

std::mutex g_mutex;
QVector<QVector<int>> g_events; // class, code, v1, v2, v3

void onEvent(int32_t eventClass, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t, int32_t, int32_t, void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_events.append({eventClass, code, v1, v2, v3});
}

int count(int eventClass, int code, int window)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    int n = 0;
    for (const QVector<int> &e : g_events)
        n += e[0] == eventClass && e[1] == code && e[4] == window;
    return n;
}

struct Window
{
    int32_t number;
    uintptr_t handle;
    std::shared_ptr<ZabrelLatestFrameSink> sink;
    FishEyeControls controls;
    explicit Window(int32_t n)
        : number(n)
        , handle(0x9000 + uintptr_t(n))
        , sink(std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, kSide, kSide}))
    {
        sink->setFishEyeView(&controls);
        Zabrel_FrameSink_Register(handle, sink);
        Zabrel_Client_CreatePlayWindow(n, handle, 0);
    }
    ~Window() { Zabrel_FrameSink_Unregister(handle); }

    // A picture drawn after everything asked so far.
    QImage freshPicture()
    {
        const uint64_t seen = sink->delivered();
        if (!QTest::qWaitFor([&] { return sink->delivered() >= seen + 2; }, 20000))
            return {};
        return sink->latestFrame().image;
    }
};

// The picture point that a dewarped pixel's colour codes.
QPointF decode(QRgb p)
{
    return {qRed(p) / 255.0 * kSide, qGreen(p) / 255.0 * kSide};
}

} // namespace

class tst_fisheye_live : public QObject
{
    Q_OBJECT
    EmulatorProcess m_emulator;
    int32_t m_device = 0;

    bool openFishEye(Window &window)
    {
        Zabrel_Client_StartPreview(m_device, window.number, 0, kSub, 0);
        return QTest::qWaitFor([&] { return !window.controls.reported.isEmpty() && window.sink->delivered() >= 3; },
                               30000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_emulator.start(1, 2, {"--fisheye-channel", "0"}), qPrintable(m_emulator.errorString()));
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_device = Zabrel_Client_AddDeviceByIP(m_emulator.address(0).toUtf8().constData(), m_emulator.port(0),
                                                       "admin", "", 0, "Fish-eye", 0, 2, 2);
                return m_device != -6;
            },
            20000));
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        QTRY_VERIFY_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(m_device)) == Online, 30000);
        qInfo("fish-eye views draw through %s", Zabrel_Client_IsSupportOpenGL() == 1 ? "OpenGL" : "the CPU");
    }

    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    // The window learns the stream's fish-eye kind, and each mount and shape it asks for puts
    // the picture's marks where the dewarping maps them.
    void viewsOfTheEmulatorsCircle_data()
    {
        QTest::addColumn<int>("mount");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPointF>("picture");
        QTest::newRow("ceiling ball, middle") << 0 << 0 << QPoint(240, 240) << QPointF(240, 240);
        QTest::newRow("ceiling ball, half way right") << 0 << 0 << QPoint(360, 240) << QPointF(360, 240);
        QTest::newRow("ceiling rectangle, 30 degrees down") << 0 << 5 << QPoint(240, 240) << QPointF(400, 240);
        QTest::newRow("ceiling grid of four, pan 90") << 0 << 7 << QPoint(360, 120) << QPointF(240, 400);
        QTest::newRow("ceiling panorama, pan 90, tilt 45") << 0 << 3 << QPoint(120, 308) << QPointF(240, 360);
        QTest::newRow("wall rectangle, the axis") << 1 << 5 << QPoint(240, 240) << QPointF(240, 240);
        QTest::newRow("wall panorama, pan 45") << 1 << 3 << QPoint(360, 240) << QPointF(360, 240);
    }
    void viewsOfTheEmulatorsCircle()
    {
        QFETCH(int, mount);
        QFETCH(int, shape);
        QFETCH(QPoint, pixel);
        QFETCH(QPointF, picture);
        Window window(0);
        QVERIFY(openFishEye(window));
        QCOMPARE(window.controls.reported.first(), (QVector<int>{2, 0, 0}));
        emit window.controls.sig_setVRMountAndShapeType(mount, shape);
        const QImage shown = window.freshPicture();
        QCOMPARE(shown.size(), QSize(kSide, kSide));
        const QPointF at = decode(shown.pixel(pixel));
        QVERIFY2(std::hypot(at.x() - picture.x(), at.y() - picture.y()) < 15,
                 qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        Zabrel_Client_StopPreviewByWnd(0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 0) >= 1, 20000);
        std::lock_guard<std::mutex> lock(g_mutex);
        g_events.clear();
    }

    // A drag turns the view, a fling without a duration does nothing, and values the view
    // does not know are refused without changing what it shows.
    void gesturesSteerTheView()
    {
        Window window(1);
        QVERIFY(openFishEye(window));
        emit window.controls.sig_setVRMountAndShapeType(1, 5); // wall rectangle
        const QPointF before = decode(window.freshPicture().pixel(240, 240));
        emit window.controls.sig_vrMouseEventType(0, 240, 240, 0);
        emit window.controls.sig_vrMouseEventType(2, 40, 240, 0);
        emit window.controls.sig_vrMouseEventType(1, 40, 240, 0);
        const QPointF after = decode(window.freshPicture().pixel(240, 240));
        QVERIFY2(after.x() > before.x() + 40, qPrintable(QStringLiteral("%1 -> %2").arg(before.x()).arg(after.x())));
        emit window.controls.sig_vrMouseEventType(3, 500, 0, 0);
        emit window.controls.sig_setVRMountAndShapeType(9, 99);
        const QPointF still = decode(window.freshPicture().pixel(240, 240));
        QVERIFY(std::abs(still.x() - after.x()) < 10);
        Zabrel_Client_StopPreviewByWnd(1);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 1) >= 1, 20000);
    }

    // A window closed while its view is being redrawn gets no picture afterwards, and the
    // window is told that the fish-eye view ended.
    void closedWindowGetsNothingMore()
    {
        Window window(2);
        QVERIFY(openFishEye(window));
        Zabrel_Client_StopPreviewByWnd(2);
        for (int i = 0; count(ClientEvent_Media, MediaEvent_LiveClosed, 2) == 0 && i < 2000; ++i) {
            emit window.controls.sig_vrMouseEventType(2, 100 + i % 200, 240, 0); // redraw upon redraw
            QTest::qWait(1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 2) == 1, 20000);
        const uint64_t delivered = window.sink->delivered();
        for (int i = 0; i < 50; ++i) {
            emit window.controls.sig_vrMouseEventType(2, 300, 240 + i, 0);
            QTest::qWait(10);
        }
        QCOMPARE(window.sink->delivered(), delivered);
        QTRY_VERIFY_WITH_TIMEOUT(window.controls.reported.last() == (QVector<int>{0, 0, 0}), 20000);
    }

    void fishEyeModeOutOfRangeIsRefused()
    {
        QCOMPARE(Zabrel_Client_SetFishEyeMode(m_device, 0, 5), -1);
        QCOMPARE(Zabrel_Client_SetFishEyeMode(m_device, 0, -1), -1);
        QCOMPARE(Zabrel_Client_SetFishEyeMode(m_device, 0, 2), 1);
    }

    // A channel without a lens record is shown as the player draws it.
    void plainChannelIsNotDewarped()
    {
        Window window(3);
        Zabrel_Client_StartPreview(m_device, 3, 1, kSub, 0);
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() >= 5, 20000);
        QCOMPARE(window.sink->latestFrame().sourceWidth, 352);
        QVERIFY(window.controls.reported.isEmpty());
        Zabrel_Client_StopPreviewByWnd(3);
    }
};

QTEST_MAIN(tst_fisheye_live)
#include "tst_fisheye_live.moc"
