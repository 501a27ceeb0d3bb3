/*
 * Runs the real client against an emulated device and checks alarms, alarm video and uploads from
 * the outside. The client's callback appends events to a locked list, which the tests search by
 * class and code. Nothing empties that list, so a test that waits for a new event notes the count
 * first. The device is added and brought online once, before the tests, and they all share it.
 */
#include <QNetworkProxy>
#include <QtTest>

#include <mutex>

#include "CAlarmLinkProcess.h"
#include "CDecodeChannelManager.h"
#include "CDeviceRuntimeState.h"
#include "CTcpSocket.h"
#include "DeviceConnectionTypes.h"
#include "EmulatorProcess.h"
#include "FakeAlarmCentre.h"
#include "zabrel_client.h"
#include "zabrel_latestframesink.h"

// Alarms end to end against the device emulator: a device's alarm reaches the client, the
// alarm-centre link shows and closes a device's video in an alarm window, and an alarm of a
// window's camera is uploaded.
namespace {

// The callback's arguments in their order. What v1 to v3 and data mean depends on the class and
// code.
struct Event
{
    int32_t eventClass, code, v1, v2, v3;
    intptr_t data;
};

// Guards g_events, which the callback fills while the tests read it.
std::mutex g_mutex;
QVector<Event> g_events;

void onEvent(int32_t eventClass, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t data, int32_t, int32_t,
             void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_events.append({eventClass, code, v1, v2, v3, data});
}

// Keeps the order of arrival, so with n events counted earlier, at(n) is the first new one.
QVector<Event> events(int32_t eventClass, int32_t code)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    QVector<Event> out;
    for (const Event &e : g_events)
        if (e.eventClass == eventClass && e.code == code)
            out.append(e);
    return out;
}

// Shares its sink with the registry, so a test can read the frames directly. Unlike a plain handle
// it has to live as long as video is expected in the window.
struct Window
{
    uintptr_t handle;
    std::shared_ptr<ZabrelLatestFrameSink> sink;
    explicit Window(int32_t n)
        : handle(0x7000 + uintptr_t(n))
        , sink(std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 0, 0}))
    {
        Zabrel_FrameSink_Register(handle, sink);
        Zabrel_Client_CreatePlayWindow(n, handle, 0);
    }
    ~Window() { Zabrel_FrameSink_Unregister(handle); }
};

// Reads a number out of a status line: "links=2" gives 2 for "links". The word boundary keeps the
// name from matching the tail of a longer one. A missing field gives 0, the same as a field that
// is 0.
int fieldOf(const QString &line, const QString &name)
{
    const QRegularExpression re(QStringLiteral("\\b%1=(\\d+)").arg(name));
    return re.match(line).captured(1).toInt();
}

// The object is returned in place, as QSettings cannot be copied. Its values are written to the
// file at the latest when it is destroyed, which is why callers keep it in a small block.
QSettings appSettings()
{
    return QSettings(qEnvironmentVariable("LUNVIK_HOME") + "/config.ini", QSettings::IniFormat);
}

} // namespace

class tst_alarms_emulator : public QObject
{
    Q_OBJECT
    EmulatorProcess m_emulator;
    int32_t m_device = 0;

    // Asks the emulator anew on each call, so it can stand inside a waiting check.
    int deviceField(const QString &name) { return fieldOf(m_emulator.command("device 0"), name); }

private slots:
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY2(m_emulator.start(1, 4), qPrintable(m_emulator.errorString()));
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        // The user's data loads after the log-in has returned, and the device is added only once
        // it is there.
        QTRY_VERIFY_WITH_TIMEOUT(!events(ClientEvent_Media, MediaEvent_UserDataLoaded).isEmpty(),
                                 30000); // the user's data is loaded
        m_device = Zabrel_Client_AddDeviceByIP(m_emulator.address(0).toUtf8().constData(), m_emulator.port(0), "admin",
                                               "", 0, "Alarm device", 0, 4, 2);
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        // The tests use the device at once, so the set-up ends only when it is online.
        QTRY_VERIFY_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(m_device)) == Online, 30000);
    }

    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    // The device pushes an alarm; the client gets (8, type, device, channel, time, status).
    void deviceAlarmReachesClient()
    {
        // The log-in model turns the device's alarm messages on once it is online.
        QTRY_VERIFY_WITH_TIMEOUT(m_emulator.command("alarm 0 2 4") == "ok sent=1", 30000);
        // The emulator's reply says only that the message went out. The event reaches the callback
        // some time later.
        QTRY_VERIFY_WITH_TIMEOUT(!events(ClientEvent_Alarm, AlarmLog_MotionDetect).isEmpty(), 30000);
        const Event e = events(ClientEvent_Alarm, AlarmLog_MotionDetect).first();
        QCOMPARE(e.v1, m_device);
        QCOMPARE(e.v2, 2);             // channel
        QVERIFY(e.v3 > 0);             // the device's time
        QCOMPARE(e.data, intptr_t(1)); // started
        // Needs no retry, since the first alarm has shown that the messages are turned on.
        QVERIFY(m_emulator.ok("alarm 0 1 1"));
        QTRY_VERIFY_WITH_TIMEOUT(!events(ClientEvent_Alarm, AlarmLog_IOAlarm).isEmpty(), 30000);
        QCOMPARE(events(ClientEvent_Alarm, AlarmLog_IOAlarm).first().v2, 1);
    }

    // The alarm centre names the device by address: its video shows in the first alarm
    // window, a close command takes it down, and stopping the link logs the device out.
    void alarmLinkShowsAndClosesVideo()
    {
        FakeAlarmCentre centre;
        // Asks for the device's second channel in its sub stream. There is one element for two
        // windows, so the second window must stay empty.
        const QJsonObject show{{"scNo", 1},
                               {"cType", 1},
                               {"chNo", 2},
                               {"nType", 1},
                               {"sType", 1},
                               {"TernIp", m_emulator.address(0)},
                               {"TernPort", QString::number(m_emulator.port(0))},
                               {"TernAcc", "admin"},
                               {"TernPwd", ""}};
        centre.setAnswer(QJsonDocument(QJsonArray{show}).toJson());
        {
            // The block ends before the link starts, so the values are in the file when the link
            // reads it.
            QSettings ini = appSettings();
            ini.setValue("AlarmGlobal/AlarmAddress", centre.baseAddress());
            ini.setValue("AlarmGlobal/AlarmID", "client7");
            ini.setValue("AlarmGlobal/AlarmSet", "0");
            ini.setValue("AlarmGlobal/AlarmWndNum", 2);
        }
        Window w0(10), w1(11);
        // The client's own log-in to the device is counted already, so the link's one shows only
        // as a rise.
        const int linksBefore = deviceField("links");
        const int layoutsBefore = events(ClientEvent_Media, MediaEvent_ViewMode).size();
        QCOMPARE(Zabrel_Client_StartAlarmLink(10), 1);
        QCOMPARE(Zabrel_Client_IsAlarmLinking(), 1);
        // Alarm link and tour are reported apart: a running link must not look like a tour.
        QCOMPARE(Zabrel_Client_IsTouring(), 0);
        QVERIFY(events(ClientEvent_Media, MediaEvent_ViewMode).size()
                > layoutsBefore); // raised before the export returned
        // The event carries the number of alarm windows, here the 2 from the settings.
        QCOMPARE(events(ClientEvent_Media, MediaEvent_ViewMode).at(layoutsBefore).v3, 2);
        QTRY_VERIFY_WITH_TIMEOUT(w0.sink->delivered() >= 5, 30000);
        const ZabrelVideoFrame frame = w0.sink->latestFrame();
        QCOMPARE(QSize(frame.width, frame.height), QSize(352, 288)); // the sub stream
        // Compared once the first window has its frames, so there was time for a stray picture to
        // show up.
        QCOMPARE(w1.sink->delivered(), uint64_t(0));
        QCOMPARE(centre.paths().first(), QString("/alarm/lunvikMnt/client7/0"));
        QVERIFY(deviceField("links") > linksBefore); // the link's own log-in

        CAlarmLinkProcess *link = CAlarmLinkProcess::existing();
        QVERIFY(link);
        // A poll may be under way with the old answer. If the count is 5 now, poll 6 may still
        // have read that one, but poll 7 began after the change, so the wait is for 7.
        const int polls = link->pollCount();
        centre.setAnswer("[{\"scNo\":1,\"cType\":2}]");
        QTRY_VERIFY_WITH_TIMEOUT(link->pollCount() > polls + 1, 30000); // one full poll on the new answer
        const auto channel = CDecodeChannelManager::instance()->channelOfWindow(10);
        // Either outcome will do: no channel bound to the window any more, or one that is closed.
        QVERIFY(!channel || !channel->isOpened());

        const int layouts = events(ClientEvent_Media, MediaEvent_ViewMode).size();
        QCOMPARE(Zabrel_Client_StopAlarmLink(), 1);
        QCOMPARE(Zabrel_Client_IsAlarmLinking(), 0);
        // Stopping raises exactly one layout event, and does so before the call returns.
        QCOMPARE(events(ClientEvent_Media, MediaEvent_ViewMode).size(), layouts + 1);
        // The emulator notices the end of the link's log-in a little later, so this has to wait
        // while the event above does not.
        QTRY_COMPARE_WITH_TIMEOUT(deviceField("links"), linksBefore, 30000);
    }

    // An alarm of the camera in a live window goes to the upload server with the device's
    // serial and is logged.
    void uploadCarriesDeviceSerial()
    {
        FakeUploadReceiver receiver({"01"});
        {
            QSettings ini = appSettings();
            ini.setValue("Upload/IP", "127.0.0.1");
            ini.setValue("Upload/Port", QString::number(receiver.port()));
        }
        Window w(3);
        // Counted before the preview starts, as the opening may be reported at any time after the
        // call.
        const int opened = events(ClientEvent_Media, MediaEvent_LiveOpened).size();
        Zabrel_Client_StartPreview(m_device, 3, 1, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(events(ClientEvent_Media, MediaEvent_LiveOpened).size() > opened, 30000);
        Zabrel_DeviceInfo info{};
        QCOMPARE(Zabrel_Client_GetDeviceInfo(m_device, &info), 1);
        QVERIFY(QByteArray(info.CloudID).startsWith("zv"));
        QCOMPARE(Zabrel_Client_UploadAlarm(3, 5), 1);
        QTRY_COMPARE_WITH_TIMEOUT(receiver.messages().size(), 1, 30000);
        const QJsonObject sent = QJsonDocument::fromJson(receiver.messages().first()).object();
        QCOMPARE(sent.value("uid").toString(), QString::fromUtf8(info.CloudID));
        // The message counts channels from 1: the preview's channel 1 is sent as 2.
        QCOMPARE(sent.value("chNo").toInt(), 2);
        QCOMPARE(sent.value("type").toInt(), 1);
        QCOMPARE(sent.value("alarm").toInt(), 5);
        // Opens the file again on each call to see new lines, and gives an empty text while there
        // is no log yet.
        auto logText = [] {
            QFile log(CTcpSocket::logFilePath());
            return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        };
        // The receiver has the message before the client has its answer, so the result line may
        // still be missing here.
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Result:01"), 30000);
        QVERIFY(logText().contains("Msg:" + receiver.messages().first()));
        // Ends the video before the window leaves the scope and takes its sink out of the
        // registry.
        Zabrel_Client_StopPreviewByWnd(3);
    }
};

QTEST_GUILESS_MAIN(tst_alarms_emulator)
#include "tst_alarms_emulator.moc"
