/*
 * Drives talk, reboot and clock setting through the exported client calls and judges the outcome
 * from three sides: the events collected in one log, the state that an emulated device reports,
 * and a fake microphone and speaker. initTestCase starts two emulators, logs the user in and adds
 * four devices whose ids the tests share. Answers arrive asynchronously, so a test notes an event
 * count before acting and waits for it to grow; to show that something did not happen, it first
 * drains the request queue with a clock request. Qt runs the tests in declaration order, and
 * several absolute counts and the final removal rely on it.
 */
#include <QtTest>

#include <QRegularExpression>
#include <cmath>

#include "CDeviceRuntimeState.h"
#include "EmulatorProcess.h"
#include "FakeAudio.h"
#include "ISocketInterFace.h"
#include "LoginTestKit.h"
#include "VispelG711.h"
#include "zabrel_api_devctl.h"
#include "zabrel_api_devices.h"
#include "zabrel_api_init.h"
#include "zabrel_api_users.h"
#include "zabrel_client.h"

// A logged-in device whose connection offers neither talk nor reboot nor clock.
class NoTalkConnection : public ISocketInterFace
{
public:
    // The fixed positive login id lets a device of this family come online with no server behind
    // its address, so the tests can tell a missing ability from a missing login.
    int32_t ConnectDevice(const Zabrel_DeviceInfo &, Zabrel_DeviceInfo *) override { return 77; }
    bool DisconnectDevice(int32_t) override { return true; }
    int32_t ConnectChanel(int32_t, int32_t, int32_t, void *, StreamDataCallBack, void *) override { return 0; }
    bool DisconnectChanel(int32_t, int32_t, int32_t) override { return true; }
    int32_t MakeKeyFrame(int32_t, int32_t, int32_t) override { return 0; }
    // A negative result is how this connection declines; the failure test expects it to surface as
    // a Rebooted event with 0 in v3.
    int32_t RebootDevice(int32_t) override { return -25; }
    int32_t SetCallBack(int32_t, void *, void *) override { return 0; }
};

// Talk, reboot and clock setting through the exports, against the device emulator.
class tst_devctl : public QObject
{
    Q_OBJECT

    EventLog events;
    EmulatorProcess emu;  // the talker
    EmulatorProcess emu2; // the other device, on an address of its own
    FakeAudio &audio = FakeAudio::instance();
    // Ids from Zabrel_Client_AddDeviceByIP, zero until initTestCase has run. Events carry them in
    // v1, which is how a device's events are picked from the log.
    int32_t talker = 0;
    int32_t other = 0;
    int32_t offline = 0;
    int32_t onvif = 0; // protocol 1, logged in through NoTalkConnection

    // Counts over the whole run, because the log is not cleared between tests: compare with a
    // count taken earlier unless the device cannot have had such an event yet. Without v3 both
    // outcomes count; for the reboot and clock events v3 = 1 selects success and v3 = 0 refusal.
    int count(int cls, int code, int32_t device, std::optional<int> v3 = std::nullopt)
    {
        int n = 0;
        for (const EventLog::Event &e : events.of(cls, code))
            if (e.v1 == device && (!v3 || e.v3 == *v3))
                ++n;
        return n;
    }

    // Requests to the device-control model run in order, and the clock answer comes after
    // everything the model raised for the requests before it.
    void drainDeviceControl(int32_t device)
    {
        // v3 is left open because a refusal is an answer too, which lets the drain work for
        // offline devices and for ids that the list does not hold. The count has to be read before
        // the request, or a quick answer would already be in it and the wait would time out.
        const int before = count(ClientEvent_Device, DeviceEvent_ClockSet, device);
        Zabrel_Client_SycDeviceTime(device);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_ClockSet, device) > before, 20000);
    }

    // Asks the talker's emulator for its running count of talk frames. The pattern needs a space
    // on both sides of the field; an answer without it gives an empty capture and so 0.
    quint64 talkFramesOf(int device)
    {
        const QRegularExpression re(QStringLiteral(" talk=(\\d+) "));
        return re.match(emu.command(QStringLiteral("device %1").arg(device))).captured(1).toULongLong();
    }

    // Frame numbers follow the count above: if it was 5 before speaking, the next frame is number
    // 6. An answer that does not start with "ok " gives an empty array, which then fails the
    // caller's size check.
    QByteArray talkFrame(int device, quint64 number)
    {
        const QString answer = emu.command(QStringLiteral("talkframe %1 %2").arg(device).arg(number));
        return answer.startsWith(QLatin1String("ok ")) ? QByteArray::fromHex(answer.mid(3).toLatin1()) : QByteArray();
    }

    static int32_t addDevice(int vendor)
    {
        const QByteArray address = "127.0.0." + QByteArray::number(10 + vendor);
        return Zabrel_Client_AddDeviceByIP(address.constData(), 1, "admin", "", vendor, address.constData(), 0, 0, 2);
    }

    // Polls the state and not the log, so it returns at once for a device that is already online.
    // After a reboot, wait for the events first, or the old state may satisfy it.
    void waitOnline(int32_t id)
    {
        QTRY_COMPARE_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(id)), Online, 20000);
    }

    // One 640-byte microphone frame of 320 samples: a loud tone with both extremes and silence.
    static QVector<int16_t> microphoneSamples(int frame)
    {
        // At 8000 samples a second, a period of 40 samples is a 200 Hz tone. 320 samples hold
        // eight whole periods, so the tone runs on across frame borders, apart from the four
        // samples replaced below.
        QVector<int16_t> s(320);
        for (int i = 0; i < s.size(); ++i)
            s[i] = int16_t(std::lround(30000.0 * std::sin((i + 320 * frame) * 2.0 * M_PI / 40.0)));
        s[0] = INT16_MIN;
        s[1] = INT16_MAX;
        s[2] = 0;
        s[3] = -1;
        return s;
    }

    // Low byte first, whatever the host's byte order: -2 becomes FE FF.
    static QByteArray bytesOf(const QVector<int16_t> &samples)
    {
        QByteArray b;
        for (int16_t v : samples) {
            b.append(char(uint16_t(v) & 0xFF));
            b.append(char(uint16_t(v) >> 8));
        }
        return b;
    }

    // A-law keeps a sample within its quantisation step.
    static bool closeTo(const QVector<int16_t> &decoded, const QVector<int16_t> &spoken)
    {
        if (decoded.size() != spoken.size())
            return false;
        // The step grows with loudness, so the tolerance does too: 30000 may be off by 1875, while
        // below 256 the floor of 16 applies.
        for (int i = 0; i < spoken.size(); ++i)
            if (std::abs(decoded[i] - spoken[i]) > std::max(16, std::abs(int(spoken[i])) / 16))
                return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        // The fake audio and the factory are in place before the client starts, so the first login
        // of the protocol 1 device already meets NoTalkConnection.
        audio.install();
        ISocketInterFace::setFactory(ISocketInterFace::FamilyOnvif,
                                     []() -> ISocketInterFace * { return new NoTalkConnection; });
        QVERIFY2(emu.start(1, 1, {QStringLiteral("--reboot-delay"), QStringLiteral("300")}),
                 qPrintable(emu.errorString()));
        QVERIFY2(emu2.start(1, 1, {QStringLiteral("--address"), QStringLiteral("127.0.0.3")}),
                 qPrintable(emu2.errorString()));
        Zabrel_Client_Init(0, &EventLog::callback, &events, 0);
        QCOMPARE(Zabrel_Client_UserLogin("admin", "", 0, nullptr), 1);
        // A successful login call does not yet mean that the user's data is loaded. An event
        // reports that, and it is awaited before devices are added.
        QTRY_VERIFY_WITH_TIMEOUT(!events.of(ClientEvent_Media, MediaEvent_UserDataLoaded).isEmpty(), 20000);
        talker = Zabrel_Client_AddDeviceByIP(emu.address(0).toLatin1().constData(), emu.port(0), "admin", "", 0,
                                             "talker", 0, 0, 2);
        other = Zabrel_Client_AddDeviceByIP(emu2.address(0).toLatin1().constData(), emu2.port(0), "admin", "", 0,
                                            "other", 0, 0, 2);
        // No emulator is started on this address, so the device stays in the list without a login,
        // and the waits below leave it out.
        offline = Zabrel_Client_AddDeviceByIP("127.0.0.2", 1, "admin", "", 0, "offline", 0, 0, 2);
        onvif = addDevice(1);
        QVERIFY(talker > 0 && other > 0 && offline > 0 && onvif > 0);
        waitOnline(talker);
        waitOnline(other);
        waitOnline(onvif);
    }

    void cleanupTestCase()
    {
        // The client goes down first, while the factory that its protocol 1 connection came from
        // is still set.
        Zabrel_Client_UnInit();
        ISocketInterFace::setFactory(ISocketInterFace::FamilyOnvif, nullptr);
    }

    void talkCarriesTheMicrophoneToTheDeviceAndBack()
    {
        QCOMPARE(Zabrel_Client_StartTalk(talker), 1);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_TalkStarted, talker), 1, 20000);
        QVERIFY(audio.micRunning());
        QCOMPARE(audio.bits, 16);
        QCOMPARE(audio.rate, 8000);
        audio.clearHeard();

        const quint64 before = talkFramesOf(0);
        const int frames = 3;
        QVector<int16_t> spoken;
        for (int f = 0; f < frames; ++f)
            spoken += microphoneSamples(f);
        // Pieces of any size become 640-byte frames: speak in uneven pieces.
        const QByteArray pcm = bytesOf(spoken);
        // The 1920 bytes arrive as 100, 1000 and 820. The second piece completes one 640-byte
        // frame and leaves 460 bytes over; the third completes the other two.
        QVERIFY(audio.speak(pcm.left(100)));
        QVERIFY(audio.speak(pcm.mid(100, 1000)));
        QVERIFY(audio.speak(pcm.mid(1100)));
        QTRY_COMPARE_WITH_TIMEOUT(talkFramesOf(0), before + frames, 20000);

        QVector<int16_t> decoded;
        for (int f = 0; f < frames; ++f) {
            const QByteArray frame = talkFrame(0, before + 1 + f);
            // 328 bytes are 8 of header and 320 A-law codes, one per sample.
            QCOMPARE(frame.size(), 328);
            QCOMPARE(frame.left(8), QByteArray("\x00\x00\x01\xFA\x0E\x02\x40\x01", 8));
            QVector<int16_t> samples(320);
            VispelG711::decodeAlaw(reinterpret_cast<const uint8_t *>(frame.constData()) + 8, 320, samples.data());
            decoded += samples;
        }
        QVERIFY(closeTo(decoded, spoken));

        // The device answers with the same audio, which the talk port plays.
        QTRY_COMPARE_WITH_TIMEOUT(audio.heard(499).size(), decoded.size(), 20000);
        // Equality is exact here, unlike the comparison with the microphone samples: the loss came
        // with the encoding, and both sides expand the same codes.
        QCOMPARE(audio.heard(499), decoded);
        QCOMPARE(audio.heardRate, 8000);

        // Stopping talk with another device leaves this talk alone.
        Zabrel_Client_StopTalk(other);
        // The drain shows that the stop request has been handled, so the missing event and the
        // running microphone are results and not just early readings.
        drainDeviceControl(other);
        QCOMPARE(count(ClientEvent_Device, DeviceEvent_TalkStopped, other), 0);
        QVERIFY(audio.micRunning());
        QVERIFY(audio.speak(bytesOf(microphoneSamples(0))));
        QTRY_COMPARE_WITH_TIMEOUT(talkFramesOf(0), before + frames + 1, 20000);

        QCOMPARE(Zabrel_Client_StopTalk(talker), 1);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_TalkStopped, talker), 1, 20000);
        QVERIFY(!audio.micRunning());

        // The same session talks again.
        Zabrel_Client_StartTalk(talker);
        // The 2 counts the whole run: the start and stop above were this device's first.
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_TalkStarted, talker), 2, 20000);
        Zabrel_Client_StopTalk(talker);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_TalkStopped, talker), 2, 20000);
        QVERIFY(!audio.micRunning());
    }

    void talkFailsWithoutALoggedInMakersDevice_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::newRow("offline") << 0;
        QTest::newRow("protocol 1, online") << 1;
        QTest::newRow("protocol 2") << 2;
        QTest::newRow("protocol 3") << 3;
    }

    void talkFailsWithoutALoggedInMakersDevice()
    {
        QFETCH(int, vendor);
        // The first two rows use devices from initTestCase; the others add a device on the spot
        // and do not wait for a login.
        const int32_t id = vendor == 0 ? offline : vendor == 1 ? onvif : addDevice(vendor);
        Zabrel_Client_StartTalk(id);
        // Without the drain, the zero count below could hold merely because the request had not
        // been handled yet.
        drainDeviceControl(id);
        QCOMPARE(count(ClientEvent_Device, DeviceEvent_TalkStarted, id), 0);
        QVERIFY(!audio.micRunning());
    }

    void talkThatTheDeviceRefusesUndoesTheMicrophone()
    {
        // The link's one talk is taken by someone else, so the device refuses ours.
        ISocketInterFace *maker = ISocketInterFace::getConnection(0, 0);
        Zabrel_DeviceInfo device;
        QCOMPARE(Zabrel_Client_GetDeviceInfo(talker, &device), 1);
        // The login id from the device info puts this talk on the talker's own link. The positive
        // result is the handle that StopTalk needs below to free the link for later tests.
        const int32_t taken = maker->StartTalk(device.LoginID, nullptr, nullptr, nullptr);
        QVERIFY(taken > 0);
        const int started = count(ClientEvent_Device, DeviceEvent_TalkStarted, talker);
        Zabrel_Client_StartTalk(talker);
        drainDeviceControl(talker);
        QCOMPARE(count(ClientEvent_Device, DeviceEvent_TalkStarted, talker), started);
        QVERIFY(!audio.micRunning());
        QVERIFY(maker->StopTalk(taken) > 0);
    }

    void lostLinkStopsTalkQuietly()
    {
        Zabrel_Client_StartTalk(other);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_TalkStarted, other), 1, 20000);
        const int lost = count(ClientEvent_Device, DeviceEvent_LinkLost, other);
        QVERIFY(emu2.ok(QStringLiteral("kill 0")));
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_LinkLost, other) > lost, 20000);
        // The microphone may stop a little after the link is reported lost, hence a wait and not a
        // plain check.
        QTRY_VERIFY_WITH_TIMEOUT(!audio.micRunning(), 20000);
        drainDeviceControl(other);
        // Zero over the whole run: a talk ended by a lost link raises no TalkStopped, and this
        // device's talk has not been stopped by request before.
        QCOMPARE(count(ClientEvent_Device, DeviceEvent_TalkStopped, other), 0);
        // The removal test at the end needs this device online again.
        QVERIFY(emu2.ok(QStringLiteral("restart 0")));
        waitOnline(other);
    }

    void rebootDropsTheLinkAndTheDeviceComesBack()
    {
        // The stages are awaited in turn: accepted reboot, lost link, new login. The login count
        // must exceed its earlier value, since the device was online before and its state alone
        // would prove nothing.
        const int lost = count(ClientEvent_Device, DeviceEvent_LinkLost, talker);
        const int online = count(ClientEvent_Device, DeviceEvent_LoginResult, talker, 1);
        QCOMPARE(Zabrel_Client_RebootDevice(talker), 1);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_Rebooted, talker, 1), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_LinkLost, talker) > lost, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_LoginResult, talker, 1) > online, 30000);
        waitOnline(talker);
    }

    void clockSettingSetsTheDeviceClock()
    {
        waitOnline(talker);
        // An old time is put on the device first, so that a later reading close to the present has
        // to come from the client's request.
        QCOMPARE(emu.command(QStringLiteral("clock 0 981173106")), QStringLiteral("ok 2001-02-03 04:05:06"));

        const int done = count(ClientEvent_Device, DeviceEvent_ClockSet, talker, 1);
        QCOMPARE(Zabrel_Client_SycDeviceTime(talker), 1);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_ClockSet, talker, 1), done + 1, 20000);
        const QDateTime clock = QDateTime::fromString(emu.command(QStringLiteral("clock 0")).mid(3),
                                                      QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(clock.isValid());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Ten minutes of slack allows for a slow run, while a clock that is off by an hour or more
        // still fails.
        QVERIFY(std::abs(QDateTime(clock.date(), clock.time(), Qt::UTC).secsTo(now)) < 600);
    }

    void rebootAndClockReportFailureForDevicesThatCannotDoThem_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("offline") << 0;
        QTest::newRow("not in the device list") << 1;
        QTest::newRow("connection cannot do them") << 2;
    }

    void rebootAndClockReportFailureForDevicesThatCannotDoThem()
    {
        QFETCH(int, which);
        const int32_t id = which == 0 ? offline : which == 1 ? 987654 : onvif;
        // Earlier drains have already logged clock refusals for the offline and the protocol 1
        // device, so new refusals are counted from a base.
        const int rebootsRefused = count(ClientEvent_Device, DeviceEvent_Rebooted, id, 0);
        const int clocksRefused = count(ClientEvent_Device, DeviceEvent_ClockSet, id, 0);
        Zabrel_Client_RebootDevice(id);
        Zabrel_Client_SycDeviceTime(id);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_ClockSet, id, 0), clocksRefused + 1, 20000);
        QCOMPARE(count(ClientEvent_Device, DeviceEvent_Rebooted, id, 0),
                 rebootsRefused + 1); // answered before the clock
        QCOMPARE(count(ClientEvent_Device, DeviceEvent_Rebooted, id, 1)
                     + count(ClientEvent_Device, DeviceEvent_ClockSet, id, 1),
                 0);
        Zabrel_Client_StartTalk(id);
        drainDeviceControl(id);
        QCOMPARE(count(ClientEvent_Device, DeviceEvent_TalkStarted, id), 0);
    }

    // Removing a device that is shown live and talks to us closes both, with their events.
    void removingADeviceClosesItsWindowsAndItsTalk()
    {
        waitOnline(other);
        constexpr int32_t window = 5;
        // An arbitrary number and not a real window: it ties the sink registered under it to the
        // play window created with the same value.
        const uintptr_t handle = 0x6005;
        auto sink = std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 0, 0});
        Zabrel_FrameSink_Register(handle, sink);
        Zabrel_Client_CreatePlayWindow(window, handle, 0);
        Zabrel_Client_StartPreview(other, window, 0, 1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveOpened, other, window), 1, 20000);
        // Three delivered pictures show that the live view is really running before the removal
        // cuts it off.
        QTRY_VERIFY_WITH_TIMEOUT(sink->delivered() >= 3, 20000);
        const int talks = count(ClientEvent_Device, DeviceEvent_TalkStarted, other);
        QCOMPARE(Zabrel_Client_StartTalk(other), 1);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_TalkStarted, other), talks + 1, 20000);

        // This test stands last because the shared device is gone afterwards.
        QVERIFY(Zabrel_Client_RemoveDevice(other) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_LivePlay, LivePlayEvent_Closed, other, window), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_LiveClosed, other, window), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_TalkStopped, other) >= 1, 20000);
        QVERIFY(!audio.micRunning());
        QVERIFY(!Zabrel_Client_IsWindowPlaying(window));
        Zabrel_FrameSink_Unregister(handle);
    }
};

QTEST_GUILESS_MAIN(tst_devctl)
#include "tst_devctl.moc"
