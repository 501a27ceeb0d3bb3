// Live view of an ONVIF device end to end: the device is added and logged in through the
// library's exports, and its RTSP video (a real GStreamer RTSP server) reaches the window's
// frame sink through the real-time session, the decode channel and the player.

#include <QtTest>

#include "CDeviceRuntimeState.h"
#include "OnvifPeerRunner.h"
#include "zabrel_client.h"

namespace {

void onEvent(int32_t, int32_t, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
}

} // namespace

class TestOnvifLive : public QObject
{
    Q_OBJECT

private slots:
    void rtspVideoReachesTheWindow()
    {
        RtspCamera camera;
        const QString reason = camera.start();
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        QVERIFY(camera.peer());
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        int32_t id = 0;
        // The user's groups load on the loader thread after the log-in.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (id = Zabrel_Client_AddDeviceByIP("127.0.0.1", camera.peer()->httpPort(), "admin", "secret", 1,
                                                         "ONVIF camera", 0, 1, 2))
                       != -6;
            },
            20000));
        QVERIFY2(id > 0, qPrintable(QString::number(id)));
        QTRY_COMPARE_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(id)), Online, 30000);

        const uintptr_t handle = 0x7100;
        auto sink = std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 0, 0});
        Zabrel_FrameSink_Register(handle, sink);
        Zabrel_Client_CreatePlayWindow(0, handle, 0);
        Zabrel_Client_StartPreview(id, 0, 0, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(sink->delivered() >= 5, 60000);
        const ZabrelVideoFrame frame = sink->latestFrame();
        QCOMPARE(QSize(frame.width, frame.height), QSize(320, 240));
        QVERIFY(camera.peer()->operations().contains(QStringLiteral("GetStreamUri Profile_1_main")));
        Zabrel_Client_StopPreviewByWnd(0);
        QTRY_COMPARE_WITH_TIMEOUT(Zabrel_Client_IsWindowPlaying(0), 0, 20000);
        Zabrel_Client_UnInit();
        Zabrel_FrameSink_Unregister(handle);
        // The library's end ends the device's alarm listen as well: every subscription made is ended.
        const QStringList operations = camera.peer()->operations();
        int subscriptions = 0;
        for (const QString &operation : operations) {
            if (!operation.startsWith(QStringLiteral("CreatePullPointSubscription ")))
                continue;
            ++subscriptions;
            QVERIFY2(operations.contains(QStringLiteral("Unsubscribe ") + operation.section(QLatin1Char(' '), 1)),
                     qPrintable(operations.join(QLatin1Char('\n'))));
        }
        QVERIFY(subscriptions > 0);
    }
};

QTEST_GUILESS_MAIN(TestOnvifLive)
#include "tst_onvif_live.moc"
