#include <QtTest>

#include <QImageReader>
#include <memory>
#include <mutex>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDeviceRuntimeState.h"
#include "CLogicMdl.h"
#include "CLoginDeviceMdl.h"
#include "CMonitorHandle.h"
#include "CWndInfo.h"
#include "Carrow.h"
#include "EmulatorProcess.h"
#include "LiveReference.h"
#include "ZabrelClientError.h"
#include "zabrel_client.h"

// Live view end to end against the device emulator: exports, worker, session, decode channel,
// player and frame sink.
namespace {

struct Event
{
    int32_t eventClass, code, v1, v2, v3, v4, v5;
    QString text;
};

std::mutex g_mutex;
QVector<Event> g_events;

void onEvent(int32_t eventClass, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t data, int32_t v4,
             int32_t v5, void *)
{
    Event e{eventClass, code, v1, v2, v3, v4, v5, {}};
    if (eventClass == ClientEvent_Media && code == MediaEvent_Captured && data)
        e.text = QString::fromUtf8(reinterpret_cast<const char *>(data));
    std::lock_guard<std::mutex> lock(g_mutex);
    g_events.append(e);
}

// Events of a class and code for a window (v3) so far.
int count(int32_t eventClass, int32_t code, int32_t window = -1)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    int n = 0;
    for (const Event &e : g_events)
        if (e.eventClass == eventClass && e.code == code && (window < 0 || e.v3 == window))
            ++n;
    return n;
}

// The events of a class and code raised for a window (v3) or, for the live-play class, for a
// stream (v3), in order.
QVector<Event> eventsOf(int32_t eventClass, int32_t code, int32_t v3)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    QVector<Event> found;
    for (const Event &e : g_events)
        if (e.eventClass == eventClass && e.code == code && e.v3 == v3)
            found.append(e);
    return found;
}

QString lastCaptureName()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    for (int i = g_events.size() - 1; i >= 0; --i)
        if (g_events[i].eventClass == ClientEvent_Media && g_events[i].code == MediaEvent_Captured)
            return g_events[i].text;
    return {};
}

struct Window
{
    int32_t number;
    uintptr_t handle;
    std::shared_ptr<ZabrelLatestFrameSink> sink;
    Window(int32_t n, ZabrelPixelLayout layout = ZabrelPixelLayout::Yuv420Planes)
        : number(n)
        , handle(0x5000 + uintptr_t(n))
        , sink(std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{layout, 0, 0}))
    {
        Zabrel_FrameSink_Register(handle, sink);
        Zabrel_Client_CreatePlayWindow(n, handle, 0);
    }
    ~Window() { Zabrel_FrameSink_Unregister(handle); }
};

constexpr int kSub = 1;

} // namespace

class tst_live : public QObject
{
    Q_OBJECT
    static constexpr int kDevices = 5;
    EmulatorProcess m_emulators[kDevices];
    QVector<int32_t> m_devices;
    QVector<QByteArray> m_reference;

    int32_t addDevice(int index)
    {
        return Zabrel_Client_AddDeviceByIP(m_emulators[index].address(0).toUtf8().constData(),
                                           m_emulators[index].port(0), "admin", "", 0,
                                           QStringLiteral("Emulated %1").arg(index).toUtf8().constData(), 0, 4, 2);
    }

    bool online(int32_t device) const
    {
        return CDeviceRuntimeState::instance()->deviceStatus(uint32_t(device)) == Online;
    }

private slots:
    void initTestCase()
    {
        // One emulator per loopback address: a device's address is unique in the device list.
        for (int i = 0; i < kDevices; ++i)
            QVERIFY2(m_emulators[i].start(1, 4, {"--address", QStringLiteral("127.0.0.%1").arg(i + 1)}),
                     qPrintable(m_emulators[i].errorString()));
        m_reference = referenceLuma(emulatorClip("sub_352x288.h264"));
        QVERIFY(!m_reference.isEmpty());
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        // A stalled device is noticed after 4 silent keep-alive periods; a tighter bound drops
        // healthy links when the machine is busy.
        Carrow_SetKeepAlive(1000, 4);
        for (int i = 0; i < kDevices; ++i) {
            int32_t id = 0;
            // The user's groups load on the loader thread after the log-in.
            QVERIFY(QTest::qWaitFor([&] { return (id = addDevice(i)) != -6; }, 20000));
            QVERIFY2(id > 0, qPrintable(QString::number(id)));
            m_devices.append(id);
        }
        // Added devices are logged in by the log-in model. Its sweep of the loader pass queues
        // every device once more; a test that logs a device out waits for it to end first.
        for (int32_t id : m_devices)
            QTRY_VERIFY_WITH_TIMEOUT(online(id), 30000);
        CLoginDeviceMdl *logins = CClientCenter::instance()->existingLogicMdl()->loginDeviceMdl();
        QVERIFY(logins);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_UserDataLoaded) >= 1,
                                 30000); // the loader pass, which starts the sweep
        QTRY_VERIFY_WITH_TIMEOUT(!logins->sweeping() && logins->queues().empty(), 30000);
    }

    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    // The device is not logged in yet: the open logs it in first, then shows its video.
    void logsInThenShowsVideoLikeFfmpeg()
    {
        LogicMessage logout; // the log-in model logs the device out
        logout.setCode(LOT_Request_LoginNotice);
        logout.setKind(LogicKind_OneWay);
        logout.w[LogicMessage::W_DeviceId] = m_devices[0];
        QVERIFY(CAppThread::post(logout) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(m_devices[0])), Idle, 20000);
        Window window(0);
        Zabrel_Client_StartPreview(m_devices[0], 0, 0, kSub, 0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened, 0) == 1, 20000);
        QVERIFY(online(m_devices[0]));
        QCOMPARE(count(ClientEvent_LivePlay, LivePlayEvent_Opened), 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() >= 10, 20000);
        const ZabrelVideoFrame frame = window.sink->latestFrame();
        QCOMPARE(QSize(frame.width, frame.height), QSize(352, 288));
        const double shownPsnr = bestPsnr(lumaOf(frame), m_reference);
        QVERIFY2(shownPsnr > 35, qPrintable(QString::number(shownPsnr)));
        int32_t device = 0, channel = -1;
        QCOMPARE(Zabrel_Client_GetWndChannelInfo(0, &device, &channel), 1);
        QCOMPARE(device, m_devices[0]);
        {
            // The picture size is reported once, when it first becomes known.
            std::lock_guard<std::mutex> lock(g_mutex);
            int sizes = 0;
            for (const Event &e : g_events)
                if (e.eventClass == ClientEvent_Media && e.code == MediaEvent_Resolution && e.v1 == 0) {
                    ++sizes;
                    QCOMPARE(QSize(e.v2, e.v3), QSize(352, 288));
                }
            QCOMPARE(sizes, 1);
        }
        int32_t w = 0, h = 0;
        QVERIFY(Zabrel_Client_GetVideoSize(0, &w, &h));
        QCOMPARE(QSize(w, h), QSize(352, 288));

        // A snapshot of the window, read back by an independent reader.
        QTemporaryDir dir;
        const QString path = dir.filePath("shots/one.bmp");
        QVERIFY(Zabrel_Client_CaptureByWnd(0, 0, path.toUtf8().constData()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 20000);
        QImageReader reader(path);
        const QImage shot = reader.read();
        QCOMPARE(shot.size(), QSize(352, 288));
        QByteArray luma; // back to limited-range BT.601 luma, as the decoder gave it
        for (int row = 0; row < shot.height(); ++row)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, row);
                luma.append(char(
                    qBound(0, qRound(16 + (65.481 * qRed(p) + 128.553 * qGreen(p) + 24.966 * qBlue(p)) / 255), 255)));
            }
        const double shotPsnr = bestPsnr(luma, m_reference);
        QVERIFY2(shotPsnr > 35, qPrintable(QString::number(shotPsnr)));

        QCOMPARE(Zabrel_Client_OpenSound(0), 1);
        QCOMPARE(Zabrel_Client_isSounding(0), 1);
        QCOMPARE(Zabrel_Client_CloseSound(0), 1);
        QCOMPARE(Zabrel_Client_isSounding(0), 0);

        Zabrel_Client_StopPreviewByWnd(0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 0) == 1, 20000);
        QCOMPARE(Zabrel_Client_IsWindowPlaying(0), 0);
    }

    void stopsExactlyWhatWasAsked()
    {
        // Windows 1-3 show channels 0 and 1 of one device and channel 0 of another.
        Window w1(1), w2(2), w3(3);
        const int opened = count(ClientEvent_Media, MediaEvent_LiveOpened);
        Zabrel_Client_StartPreview(m_devices[1], 1, 0, kSub, 0);
        Zabrel_Client_StartPreview(m_devices[1], 2, 1, kSub, 0);
        Zabrel_Client_StartPreview(m_devices[2], 3, 0, kSub, 0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened) == opened + 3, 20000);
        auto flowing = [](Window &w) {
            const uint64_t before = w.sink->delivered();
            return QTest::qWaitFor([&] { return w.sink->delivered() > before + 3; }, 10000);
        };
        QVERIFY(flowing(w1) && flowing(w2) && flowing(w3));

        auto isOpen = [](int32_t device, int32_t channel) {
            CDeviceRuntimeState::ChannelState s;
            return CDeviceRuntimeState::instance()->channelState(uint32_t(device), channel, &s) && s.open == 1;
        };
        Zabrel_Client_StopPreview(m_devices[1], 1); // by channel
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 2) == 1, 20000);
        QVERIFY(!isOpen(m_devices[1], 1));
        QVERIFY(isOpen(m_devices[1], 0) && isOpen(m_devices[2], 0));
        QVERIFY(flowing(w1) && flowing(w3));

        Zabrel_Client_StopPreviewByWnd(3); // by window
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 3) == 1, 20000);
        QVERIFY(!isOpen(m_devices[2], 0));
        QVERIFY(isOpen(m_devices[1], 0));
        QVERIFY(flowing(w1));

        // By device: only that device's windows close.
        Zabrel_Client_StartPreview(m_devices[2], 3, 0, kSub, 0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened) == opened + 4, 20000);
        CMonitorHandle::instance()->CloseDeviceVideo(m_devices[1], 0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 1) == 1, 20000);
        QCOMPARE(count(ClientEvent_LivePlay, LivePlayEvent_Closed, 1), 1);
        // Again, with nothing of the device open: no event.
        const int closedBefore = count(ClientEvent_Media, MediaEvent_LiveClosed);
        CMonitorHandle::instance()->CloseDeviceVideo(m_devices[1], 0);
        Zabrel_Client_StopPreview(m_devices[1], 3); // shown nowhere: nothing is posted
        QVERIFY(!isOpen(m_devices[1], 0));
        QVERIFY(isOpen(m_devices[2], 0));
        QVERIFY(flowing(w3));
        Zabrel_Client_StopPreviewByWnd(3);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 3) == 2, 20000);
        QCOMPARE(count(ClientEvent_Media, MediaEvent_LiveClosed), closedBefore + 1); // only window 3's own close
    }

    // Preview of every device: window i shows channel 0 of the i-th device of the list.
    void previewAllPairsWindowsWithTheDeviceList()
    {
        std::vector<std::unique_ptr<Window>> windows;
        for (int i = 0; i < kDevices; ++i)
            windows.push_back(std::make_unique<Window>(i));
        const int opened = count(ClientEvent_Media, MediaEvent_LiveOpened);
        QCOMPARE(Zabrel_Client_StartPreviewAll(kSub), 1);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened) >= opened + kDevices, 30000);
        for (int i = 0; i < kDevices; ++i) {
            Zabrel_DeviceInfo device{};
            QVERIFY(CDataCenter::instance()->deviceAt(i));
            device = *CDataCenter::instance()->deviceAt(i);
            QMutexLocker lock(&CClientCenter::instance()->windowLock());
            const CWndInfo *wnd = CClientCenter::instance()->wndByIndex(i);
            QVERIFY(wnd);
            QCOMPARE(QList<int>({wnd->DeviceID(), wnd->Channel(), wnd->PlayKind()}),
                     QList<int>({int(device.ID), 0, 1}));
        }
        for (auto &w : windows) {
            const uint64_t before = w->sink->delivered();
            QVERIFY(QTest::qWaitFor([&] { return w->sink->delivered() > before + 3; }, 20000));
        }
        const int closed = count(ClientEvent_Media, MediaEvent_LiveClosed);
        for (int i = 0; i < kDevices; ++i)
            Zabrel_Client_StopPreviewByWnd(i);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed) >= closed + kDevices, 20000);
    }

    // A channel shown in no window is decoded on the spare channel for its snapshot, which is
    // named after the time in the capture folder.
    void snapshotsAChannelShownNowhere()
    {
        QTemporaryDir dir;
        QCOMPARE(Zabrel_Client_SetCapturePath(dir.path().toUtf8().constData()), 1);
        char folder[512];
        QCOMPARE(Zabrel_Client_GetCapturePath(folder, sizeof folder), 1);
        QCOMPARE(QString::fromUtf8(folder), dir.path());
        const int shots = count(ClientEvent_Media, MediaEvent_Captured);
        QVERIFY(Zabrel_Client_CaptureByChannel(m_devices[2], 1, 0, nullptr, 77));
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_Captured) == shots + 1, 20000);
        const QString name = lastCaptureName();
        QVERIFY2(QRegularExpression(QStringLiteral("^%1/\\d{17}\\.bmp$").arg(QRegularExpression::escape(dir.path())))
                     .match(name)
                     .hasMatch(),
                 qPrintable(name));
        QCOMPARE(QImage(name).size(), QSize(1920, 1080)); // the main stream
        CDeviceRuntimeState::ChannelState state;
        QVERIFY(!CDeviceRuntimeState::instance()->channelState(uint32_t(m_devices[2]), 1, &state) || state.open == 0);
    }

    void failedOpensReportFailure()
    {
        Window window(7);
        const int failed = count(ClientEvent_Media, MediaEvent_LiveClosed, 7);
        Zabrel_Client_StartPreview(9999, 7, 0, kSub, 0); // no such device
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 7), failed + 1, 20000);
        QCOMPARE(Zabrel_Client_IsWindowPlaying(7), 0);

        Zabrel_Client_StartPreview(m_devices[2], 7, 3, kSub, 0);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened, 7), 1, 20000);
        // A re-open the device refuses (no stream 7) drops the old stream; asking the same again
        // must not pass for an open window.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            Zabrel_Client_StartPreview(m_devices[2], 7, 3, 7, 1);
            QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, 7), failed + 1 + attempt, 20000);
            QCOMPARE(count(ClientEvent_Media, MediaEvent_LiveOpened, 7), 1);
        }
        const uint64_t shown = window.sink->delivered();
        Zabrel_Client_StartPreview(m_devices[2], 7, 3, kSub, 1);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened, 7), 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() > shown, 20000);
        Zabrel_Client_StopPreviewByWnd(7);
    }

    // An open for a window that was never registered is refused at once: a warning, and the
    // failed open's two events with the refusal's result, raised by the pump like any failed
    // open. A window registered before the open opens (failedOpensReportFailure above).
    void openOfAnUnregisteredWindowIsRefused_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("past the preview windows") << 256;
        QTest::newRow("negative") << -3;
    }
    void openOfAnUnregisteredWindowIsRefused()
    {
        QFETCH(int, window);
        const int32_t device = m_devices[2];
        constexpr int32_t channel = 2;
        constexpr int32_t stream = 6; // a stream no other test asks for, so its live-play events are this test's
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("live video of device %1 channel %2 "
                                                                             "refused: window %3 is not registered")
                                                                  .arg(device)
                                                                  .arg(channel)
                                                                  .arg(window)));
        const int closedBefore = int(eventsOf(ClientEvent_Media, MediaEvent_LiveClosed, window).size());
        const int playBefore = int(eventsOf(ClientEvent_LivePlay, LivePlayEvent_Opened, stream).size());
        Zabrel_Client_StartPreview(device, window, channel, stream, 0);
        QTRY_COMPARE_WITH_TIMEOUT(eventsOf(ClientEvent_Media, MediaEvent_LiveClosed, window).size(), closedBefore + 1,
                                  5000);
        const Event closed = eventsOf(ClientEvent_Media, MediaEvent_LiveClosed, window).last();
        QCOMPARE((QVector<int32_t>{closed.v1, closed.v2, closed.v5}),
                 (QVector<int32_t>{device, channel, ZabrelClient_WindowNotExist}));
        const QVector<Event> play = eventsOf(ClientEvent_LivePlay, LivePlayEvent_Opened, stream);
        QCOMPARE(play.size(), playBefore + 1);
        QCOMPARE((QVector<int32_t>{play.last().v1, play.last().v2, play.last().v5}),
                 (QVector<int32_t>{device, channel, ZabrelClient_WindowNotExist}));
        QCOMPARE(eventsOf(ClientEvent_Media, MediaEvent_LiveOpened, window).size(), 0);
    }

    void reportsAStreamThatStops_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("reopen");
        QTest::newRow("emulator killed") << 3 << "kill 0" << false;
        // A window opened again on its channel (stop first) keeps its keep-playing state.
        QTest::newRow("emulator stalled, window re-opened") << 4 << "stall 0" << true;
    }

    void reportsAStreamThatStops()
    {
        QFETCH(int, device);
        QFETCH(QString, command);
        const int number = 10 + device;
        Window window(number);
        Zabrel_Client_StartPreview(m_devices[device], number, 0, kSub, 0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened, number) == 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() >= 5, 20000);
        QFETCH(bool, reopen);
        if (reopen) {
            Zabrel_Client_StartPreview(m_devices[device], number, 0, kSub, 0);
            QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened, number) == 2, 20000);
            const uint64_t shown = window.sink->delivered();
            QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() >= shown + 5, 20000);
        }
        const int lost = count(ClientEvent_Device, DeviceEvent_LinkLost);
        QVERIFY(m_emulators[device].ok(command));
        // The lost link is reported for the window, and the worker goes on serving requests.
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_LivePlay, LivePlayEvent_LostWithDevice, number) == 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_LinkLost) > lost, 20000);
        Window other(number + 10);
        Zabrel_Client_StartPreview(m_devices[2], number + 10, 2, kSub, 0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened, number + 10) == 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(other.sink->delivered() >= 3, 20000);
        Zabrel_Client_StopPreviewByWnd(number + 10);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, number + 10) == 1, 20000);
    }
};

QTEST_GUILESS_MAIN(tst_live)
#include "tst_live.moc"
