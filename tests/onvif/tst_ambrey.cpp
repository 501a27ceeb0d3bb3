// Ambrey against the loopback ONVIF peer: credentials checked by the peer, profiles and stream
// addresses, PTZ, clock and reboot, PullPoint events and the loss of a device, WS-Discovery
// probes by unicast, and H.264 from a real RTSP server.

#include <QMutex>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

#include "Ambrey.h"
#include "AmbreyDiscovery.h"
#include "OnvifPeerRunner.h"
#include "PictureCheck.h"

namespace {

// Gathers what the library's callbacks deliver. One instance serves the whole run and is not
// emptied between tests, so a test either relies on being the first to cause an entry or compares
// with a count taken beforehand. The user pointer given at registration leads the static callbacks
// back to it.
struct Collected
{
    // Callbacks may come on other threads while a test reads, so a test that touches the lists
    // directly must hold this as well.
    QMutex mutex;
    QList<AmbreyEvent> events;
    QList<int32_t> lost;
    QList<QByteArray> frames;
    QList<int32_t> frameRates;

    static void onEvent(int32_t, const AmbreyEvent *event, void *user)
    {
        auto *self = static_cast<Collected *>(user);
        QMutexLocker lock(&self->mutex);
        // Stores a copy of the record, so the list does not depend on the library's pointer after
        // the callback returns.
        self->events << *event;
    }
    static int32_t onLost(int32_t login, int32_t, int32_t, void *user)
    {
        auto *self = static_cast<Collected *>(user);
        QMutexLocker lock(&self->mutex);
        // The log-in handle is enough to tell which device was lost.
        self->lost << login;
        return 1;
    }
    static void onFrame(int32_t, const AmbreyFrameInfo *info, const uint8_t *data, uint32_t length, void *user)
    {
        auto *self = static_cast<Collected *>(user);
        QMutexLocker lock(&self->mutex);
        // Bounds the memory a long stream can take. The first 200 frames are the ones kept, so a
        // key frame must be among them: firstPictureSize skips everything before the first one.
        if (self->frames.size() < 200)
            self->frames << QByteArray(reinterpret_cast<const char *>(data), int(length));
        // Whole-number division: 25/1 gives 25, 30000/1001 gives 29. A zero denominator is
        // recorded as 0 instead of dividing by it. Rates go on being added after the frame limit
        // is reached.
        self->frameRates << (info->rateDenominator ? info->rateNumerator / info->rateDenominator : 0);
    }
    int eventCount()
    {
        QMutexLocker lock(&mutex);
        return int(events.size());
    }
    int lostCount()
    {
        QMutexLocker lock(&mutex);
        return int(lost.size());
    }
    // Hands out a copy of the list, which shares its data until one side changes. The caller can
    // then decode without holding the mutex and without blocking onFrame.
    QList<QByteArray> framesSoFar()
    {
        QMutexLocker lock(&mutex);
        return frames;
    }
};

// Logs in to a loopback peer. The library gets the address of a local variable, so callers that do
// not care about the error can leave the last argument out.
int32_t login(const OnvifPeer *peer, const char *user, const char *password, int32_t *error = nullptr)
{
    int32_t e = 0;
    const int32_t handle = Ambrey_Login("127.0.0.1", peer->httpPort(), user, password, 0, 0, 0, &e);
    if (error)
        *error = e;
    return handle;
}

} // namespace

// One peer with two video sources serves many of the tests. A test that needs other behaviour, or
// that takes its device away, starts a peer of its own and leaves the shared one as it was. Qt
// Test runs the slots in the order they are declared, and some of the counts below depend on that.
class TestAmbrey : public QObject
{
    Q_OBJECT

    OnvifPeerRunner runner;
    // Its address is registered with the library as user data, so it has to live until
    // Ambrey_Cleanup. As a member it is destroyed after cleanupTestCase has run.
    Collected collected;
    OnvifPeer *peer() const { return runner.peer(); }

private slots:
    void initTestCase()
    {
        OnvifPeer::Options options;
        options.password = QStringLiteral("p<&>'\"w"); // travels escaped inside the token
        // With two sources, index 1 is the last valid one and index 2 the first that must be
        // refused.
        options.sources = 2;
        QVERIFY(runner.start(options));
        QVERIFY(Ambrey_Init());
        Ambrey_SetEventCallBack(&Collected::onEvent, &collected);
        Ambrey_SetDisconnectCallBack(&Collected::onLost, &collected);
    }

    void cleanupTestCase() { Ambrey_Cleanup(); }

    void credentialsAreCheckedByTheDevice_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("error");
        QTest::newRow("right") << QByteArray("admin") << QByteArray("p<&>'\"w") << 0;
        // Differs from the right password in the case of its last letter alone.
        QTest::newRow("wrong password") << QByteArray("admin") << QByteArray("p<&>'\"W")
                                        << int(AMBREY_ERR_WRONG_PASSWORD);
        QTest::newRow("unknown user") << QByteArray("guest") << QByteArray("p<&>'\"w")
                                      << int(AMBREY_ERR_WRONG_PASSWORD);
        QTest::newRow("empty password") << QByteArray("admin") << QByteArray("") << int(AMBREY_ERR_WRONG_PASSWORD);
    }

    void credentialsAreCheckedByTheDevice()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(int, error);
        // The peer counts refusals over its whole life, so the test looks for growth and not for a
        // fixed number.
        const int refusedBefore = peer()->refusals();
        // Starts at 1 so that a successful log-in has to write the 0 itself.
        int32_t e = 1;
        const int32_t handle = login(peer(), user.constData(), password.constData(), &e);
        QCOMPARE(e, error);
        QCOMPARE(handle > 0, error == 0);
        // A failed log-in must have been turned down by the peer. If the library refused the empty
        // password by itself, the error would fit but this count would not move.
        QCOMPARE(peer()->refusals() > refusedBefore, error != 0);
        if (handle > 0)
            QVERIFY(Ambrey_Logout(handle));
    }

    void aDeviceThatDoesNotListenIsAConnectFailure()
    {
        // Starting a peer and stopping it again yields a port that was free to listen on a moment
        // ago and has no listener now, which a fixed number could not promise.
        OnvifPeerRunner gone;
        QVERIFY(gone.start());
        const uint16_t port = gone.peer()->httpPort();
        gone.stop();
        int32_t e = 0;
        QCOMPARE(Ambrey_Login("127.0.0.1", port, "admin", "secret", 0, 0, 0, &e), 0);
        QCOMPARE(e, int32_t(AMBREY_ERR_CONNECT));
    }

    // A broken or hostile device fails its own log-in at once; nothing loops or grows.
    void hostileAnswersFailTheLogIn_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The first chunk is well formed, so the reader is already in its loop when the size -6
        // arrives. Taken as a signed number, it could move the position back over bytes already
        // read.
        QTest::newRow("negative chunk size")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nA\r\n-6\r\nXYZ");
        // Sixteen hexadecimal digits fill 64 bits. This value is 2^64 + 1, which would wrap to 1
        // and match the single byte that follows, so an unnoticed overflow would look like a good
        // chunk.
        QTest::newRow("chunk size of 17 digits")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000001\r\nA\r\n");
        QTest::newRow("chunk size not hexadecimal")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nG\r\nA\r\n");
        // Announces about 100 GB and sends four bytes. The length has to be refused from the
        // header, before memory is set aside or the rest is awaited.
        QTest::newRow("length past the bound")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n<a/>");
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\n");
    }

    void hostileAnswersFailTheLogIn()
    {
        QFETCH(QByteArray, answer);
        OnvifPeerRunner hostile;
        OnvifPeer::Options options;
        options.rawAnswer = answer;
        QVERIFY(hostile.start(options));
        QElapsedTimer clock;
        clock.start();
        // Starts at 0, so the protocol error expected below must have been written by the call.
        int32_t e = 0;
        QCOMPARE(Ambrey_Login("127.0.0.1", hostile.peer()->httpPort(), "admin", "secret", 0, 0, 0, &e), 0);
        QCOMPARE(e, int32_t(AMBREY_ERR_PROTOCOL));
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed()))); // the answer time-out
        // Proves that the peer did send the prepared bytes, so the failure comes from reading them
        // and not from an earlier step.
        QVERIFY(hostile.peer()->rawAnswers() >= 1);
    }

    // HTTP Digest is answered when a device asks for it; Basic never is.
    void httpDigestIsAnsweredBasicNever_data()
    {
        QTest::addColumn<int>("auth");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("scheme");
        const int digest = int(OnvifPeer::Options::HttpAuth::Digest);
        const int basic = int(OnvifPeer::Options::HttpAuth::Basic);
        QTest::newRow("digest") << digest << QByteArray("secret") << 0 << QStringLiteral("Digest");
        QTest::newRow("digest, wrong password")
            << digest << QByteArray("Secret") << int(AMBREY_ERR_WRONG_PASSWORD) << QStringLiteral("Digest");
        // The password is right, yet the log-in fails as if it were wrong, because the client does
        // not send it in a Basic header. The empty scheme stands for no Authorization header at
        // all.
        QTest::newRow("basic only") << basic << QByteArray("secret") << int(AMBREY_ERR_WRONG_PASSWORD) << QString();
    }

    void httpDigestIsAnsweredBasicNever()
    {
        QFETCH(int, auth);
        QFETCH(QByteArray, password);
        QFETCH(int, error);
        QFETCH(QString, scheme);
        OnvifPeerRunner guarded;
        OnvifPeer::Options options;
        options.httpAuth = OnvifPeer::Options::HttpAuth(auth);
        QVERIFY(guarded.start(options));
        int32_t e = 1;
        const int32_t handle = Ambrey_Login("127.0.0.1", guarded.peer()->httpPort(), "admin", password.constData(), 0,
                                            0, 0, &e);
        QCOMPARE(e, error);
        QCOMPARE(handle > 0, error == 0);
        const QStringList seen = guarded.peer()->authorizations();
        QVERIFY(!seen.contains(QStringLiteral("Basic")));
        // Both are empty or neither is: a Digest peer must have seen an answer, a Basic peer none.
        QCOMPARE(seen.isEmpty(), scheme.isEmpty());
        if (!scheme.isEmpty())
            QCOMPARE(seen.first(), scheme);
        if (handle > 0)
            QVERIFY(Ambrey_Logout(handle));
    }

    void profilesGiveChannelsAndStreamAddresses()
    {
        const int32_t handle = login(peer(), "admin", "p<&>'\"w");
        QVERIFY(handle > 0);
        AmbreyDeviceInfo info{};
        int32_t length = 0;
        QVERIFY(Ambrey_GetDeviceInfo(handle, 0, -1, &info, sizeof info, &length));
        QCOMPARE(QByteArray(info.serial), QByteArray("LB0123456789"));
        QCOMPARE(info.videoSources, 2);
        AmbreyAlarmChannels alarms{};
        QVERIFY(Ambrey_GetConfig(handle, AMBREY_CFG_ALARM_CHANNELS, -1, &alarms, sizeof alarms, &length));
        QCOMPARE(alarms.alarmOutputs, 2);
        // Four bytes cannot hold the record, so the call must fail and not fill the buffer in
        // part.
        QVERIFY(!Ambrey_GetConfig(handle, AMBREY_CFG_ALARM_CHANNELS, -1, &alarms, 4, &length)); // never overrun

        char uri[256];
        QVERIFY(Ambrey_GetStreamUri(handle, 1, 1, uri, sizeof uri));
        QCOMPARE(QString::fromLatin1(uri), OnvifPeer::Options().streamUri);
        // The library counts sources from 0 and the peer's profile names count from 1: source 1
        // with stream 1 is Profile_2_sub. The last operation shows that this profile was really
        // asked for.
        QCOMPARE(peer()->operations().last(), QStringLiteral("GetStreamUri Profile_2_sub"));
        QVERIFY(!Ambrey_GetStreamUri(handle, 2, 0, uri, sizeof uri)); // no third source
        QCOMPARE(Ambrey_GetLastError(), int32_t(AMBREY_ERR_INVALID_PARAM));
        QVERIFY(Ambrey_Logout(handle));
        // The handle ends with the log-out, and later calls with it must fail.
        QVERIFY(!Ambrey_GetDeviceInfo(handle, 0, -1, &info, sizeof info, &length));
    }

    void servicesAreListedWhereCapabilitiesAreGone()
    {
        OnvifPeerRunner newer;
        OnvifPeer::Options options;
        // This peer does not offer its capabilities, so the client has to find the service
        // addresses from the list of services. The stream address and the preset below check the
        // media and the PTZ service separately.
        options.capabilities = false;
        QVERIFY(newer.start(options));
        int32_t e = 0;
        const int32_t handle = Ambrey_Login("127.0.0.1", newer.peer()->httpPort(), "admin", "secret", 0, 0, 0, &e);
        QVERIFY2(handle > 0, qPrintable(QString::number(e)));
        char uri[256];
        QVERIFY(Ambrey_GetStreamUri(handle, 0, 0, uri, sizeof uri));
        AmbreyPtzRecord record{};
        record.command = AMBREY_PTZ_GOTO_PRESET;
        record.value1 = 2;
        QVERIFY(Ambrey_PTZControl(handle, 0, record, 0));
        QCOMPARE(newer.peer()->operations().last(), QStringLiteral("GotoPreset Profile_1_main 2"));
        QVERIFY(Ambrey_Logout(handle));
    }

    void ptzClockAndRebootReachTheDevice_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stop");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("operation");
        // For movements the value is a speed in eighths: 4 becomes 0.500, 8 becomes 1.000 and the
        // zoom's 2 becomes 0.250. Up is positive tilt, left is negative pan. For presets the same
        // field carries the preset's number.
        QTest::newRow("up") << int(AMBREY_PTZ_UP) << 4 << 0 << true << "ContinuousMove Profile_1_main pan 0.000 0.500";
        QTest::newRow("left down") << int(AMBREY_PTZ_LEFT_DOWN) << 8 << 0 << true
                                   << "ContinuousMove Profile_1_main pan -1.000 -1.000";
        // With stop set, neither direction nor speed goes over the wire.
        QTest::newRow("stop") << int(AMBREY_PTZ_RIGHT) << 4 << 1 << true << "Stop Profile_1_main";
        QTest::newRow("zoom in") << int(AMBREY_PTZ_ZOOM_IN) << 2 << 0 << true
                                 << "ContinuousMove Profile_1_main zoom 0.250";
        QTest::newRow("set preset") << int(AMBREY_PTZ_SET_PRESET) << 7 << 0 << true << "SetPreset Profile_1_main 7";
        QTest::newRow("go to preset") << int(AMBREY_PTZ_GOTO_PRESET) << 7 << 0 << true << "GotoPreset Profile_1_main 7";
        QTest::newRow("clear preset") << int(AMBREY_PTZ_CLEAR_PRESET) << 7 << 0 << true
                                      << "RemovePreset Profile_1_main 7";
        // This row and the next are refused. They have no operation to name, as the test then
        // expects the peer to see no request.
        QTest::newRow("preset 0") << int(AMBREY_PTZ_GOTO_PRESET) << 0 << 0 << false << "";
        QTest::newRow("iris") << int(AMBREY_PTZ_IRIS_OPEN) << 4 << 0 << false << "";
    }

    void ptzClockAndRebootReachTheDevice()
    {
        QFETCH(int, command);
        QFETCH(int, value);
        QFETCH(int, stop);
        QFETCH(bool, accepted);
        QFETCH(QString, operation);
        const int32_t handle = login(peer(), "admin", "p<&>'\"w");
        QVERIFY(handle > 0);
        // Taken after the log-in, whose own requests are in the list too.
        const int before = int(peer()->operations().size());
        AmbreyPtzRecord record{};
        record.command = command;
        record.value1 = value;
        QCOMPARE(Ambrey_PTZControl(handle, 0, record, stop) != 0, accepted);
        const QStringList ops = peer()->operations();
        if (accepted)
            QCOMPARE(ops.last(), operation);
        else
            QCOMPARE(int(ops.size()), before);
        Ambrey_Logout(handle);
    }

    void clockAndReboot()
    {
        const int32_t handle = login(peer(), "admin", "p<&>'\"w");
        QVERIFY(handle > 0);
        AmbreyTimeRecord time{};
        time.year = 2026;
        time.month = 12;
        time.day = 26;
        time.hour = 17;
        time.minute = 5;
        time.second = 9;
        // 480 minutes are 8 hours and the sign is kept, so the peer reads UTC-08:00.
        time.utcAheadMinutes = -480;
        QCOMPARE(Ambrey_DeviceCommand(handle, AMBREY_CMD_SET_TIME, &time, sizeof time), 0);
        QCOMPARE(peer()->operations().last(), QStringLiteral("SetSystemDateAndTime 2026-12-26 17:5:9 UTC-08:00"));
        // There is no month 13. Success is 0 for these commands, so a refusal shows as a negative
        // number.
        time.month = 13;
        QVERIFY(Ambrey_DeviceCommand(handle, AMBREY_CMD_SET_TIME, &time, sizeof time) < 0);
        QVERIFY(Ambrey_DeviceCommand(handle, AMBREY_CMD_SET_TIME, &time, 8) < 0);
        QCOMPARE(Ambrey_DeviceCommand(handle, AMBREY_CMD_REBOOT, nullptr, 0), 0);
        QCOMPARE(peer()->operations().last(), QStringLiteral("SystemReboot"));
        Ambrey_Logout(handle);
    }

    void eventsArePulledUntilTheListenStops()
    {
        const int32_t handle = login(peer(), "admin", "p<&>'\"w");
        QVERIFY(handle > 0);
        QVERIFY(Ambrey_StartAlarmListen(handle));
        peer()->addEvent(QStringLiteral("tns1:VideoSource/MotionAlarm"), QStringLiteral("VSC_1"), true);
        peer()->addEvent(QStringLiteral("tns1:Device/Trigger/DigitalInput"), QStringLiteral("VSC_2"), false);
        // An exact total, not a difference: it holds because no earlier test listens for events.
        QTRY_COMPARE_WITH_TIMEOUT(collected.eventCount(), 2, 20000);
        {
            // The block limits the lock to the direct reads. Were it still held during the stop
            // below, a callback waiting for the mutex could hold up the listener.
            QMutexLocker lock(&collected.mutex);
            QCOMPARE(QByteArray(collected.events[0].topic), QByteArray("tns1:VideoSource/MotionAlarm"));
            QCOMPARE(QByteArray(collected.events[0].source), QByteArray("VSC_1"));
            QCOMPARE(collected.events[0].state, 1);
            QCOMPARE(collected.events[1].state, 0);
        }
        QVERIFY(Ambrey_StopAlarmListen(handle));
        // The subscription is given up on the device before the stop returns, which is why it can
        // be checked without waiting.
        QVERIFY(peer()->operations().last().startsWith(QStringLiteral("Unsubscribe")));
        // Listening has already ended, so a second stop reports failure.
        QVERIFY(!Ambrey_StopAlarmListen(handle));
        Ambrey_Logout(handle);
    }

    void aPullTakesAtMostTheMessagesItAskedFor()
    {
        const int32_t handle = login(peer(), "admin", "p<&>'\"w");
        QVERIFY(handle > 0);
        const int before = collected.eventCount();
        QVERIFY(Ambrey_StartAlarmListen(handle));
        // The peer hands over everything queued, whatever the pull asked for.
        peer()->addEvent(QStringLiteral("tns1:VideoSource/MotionAlarm"), QStringLiteral("VSC_1"), true, 40);
        QTRY_VERIFY_WITH_TIMEOUT(collected.eventCount() > before, 20000);
        QTest::qWait(1500); // three more pulls
        // Of the 40 events handed over at once, the 32 that were asked for are taken. The wait
        // before this shows that the other 8 do not turn up with a later pull.
        QCOMPARE(collected.eventCount() - before, 32);
        QVERIFY(Ambrey_StopAlarmListen(handle));
        Ambrey_Logout(handle);
    }

    void aDeviceThatStopsAnsweringIsReportedLost()
    {
        OnvifPeerRunner leaving;
        QVERIFY(leaving.start());
        int32_t e = 0;
        const int32_t handle = Ambrey_Login("127.0.0.1", leaving.peer()->httpPort(), "admin", "secret", 0, 0, 0, &e);
        QVERIFY(handle > 0);
        QVERIFY(Ambrey_StartAlarmListen(handle));
        leaving.stop();
        // One loss in the whole run: the peers stopped in earlier tests had no log-in left open,
        // and a device must not be reported twice.
        QTRY_COMPARE_WITH_TIMEOUT(collected.lostCount(), 1, 30000);
        QMutexLocker lock(&collected.mutex);
        QCOMPARE(collected.lost.first(), handle);
        // Released before the log-out, as onLost needs the same mutex.
        lock.unlock();
        // A lost device keeps its handle, and it is still for the caller to log out.
        QVERIFY(Ambrey_Logout(handle));
    }

    void probesByUnicastAreAnswered()
    {
        // Sends the probe straight to the peer's port, so the result does not depend on multicast
        // or on other devices in the network.
        Ambrey_SetSearchTarget("127.0.0.1", peer()->discoveryPort());
        std::vector<AmbreySearchEntry> entries(1);
        // Starts at -1, so the count of 1 must come from the search.
        int32_t found = -1;
        QVERIFY(Ambrey_SearchDevice(entries.data(), 1, &found, 20000));
        QCOMPARE(found, 1);
        const AmbreySearchEntry &e = entries[0];
        QCOMPARE(QByteArray(e.address), QByteArray("127.0.0.1"));
        QCOMPARE(e.port, int32_t(peer()->httpPort()));
        QCOMPARE(QByteArray(e.name), QByteArray("Test Camera"));
        QCOMPARE(QByteArray(e.mac), QByteArray("00:12:34:56:78:9a"));
        // The entry's serial stays empty in a search result, unlike the one Ambrey_GetDeviceInfo
        // gives after a log-in.
        QCOMPARE(QByteArray(e.serial), QByteArray());
        QCOMPARE(e.kind, 1);
    }

    void onlyMatchesOfOurProbeCount_data()
    {
        QTest::addColumn<QByteArray>("relatesTo");
        QTest::addColumn<QByteArray>("xaddrs");
        QTest::addColumn<bool>("taken");
        QTest::newRow("ours") << QByteArray("urn:uuid:1") << QByteArray("http://10.1.2.3:8080/onvif/device_service")
                              << true;
        // The address is usable, but the answer belongs to a probe with another id, so it is
        // dropped.
        QTest::newRow("another probe") << QByteArray("urn:uuid:2") << QByteArray("http://10.1.2.3/onvif/device_service")
                                       << false;
        // The addresses are separated by spaces. The IPv6 one is passed over and the first IPv4
        // one supplies both address and port.
        QTest::newRow("IPv6 first") << QByteArray("urn:uuid:1")
                                    << QByteArray("http://[fe80::1]/x http://10.1.2.3:8080/onvif/device_service")
                                    << true;
        // A host name is not looked up: without an IPv4 address the whole match is refused.
        QTest::newRow("no IPv4") << QByteArray("urn:uuid:1") << QByteArray("http://camera.local/x") << false;
    }

    void onlyMatchesOfOurProbeCount()
    {
        QFETCH(QByteArray, relatesTo);
        QFETCH(QByteArray, xaddrs);
        QFETCH(bool, taken);
        // The prefixes a and d are bound to one-letter names instead of the real namespace
        // addresses. The first row is still accepted, so the parser does not insist on those.
        const QByteArray xml = "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
                               "xmlns:a=\"a\" xmlns:d=\"d\"><s:Header><a:RelatesTo>"
                               + relatesTo
                               + "</a:RelatesTo></s:Header><s:Body><d:ProbeMatches><d:ProbeMatch><d:Scopes>"
                                 "onvif://www.onvif.org/name/Gate%20Camera</d:Scopes><d:XAddrs>"
                               + xaddrs + "</d:XAddrs></d:ProbeMatch></d:ProbeMatches></s:Body></s:Envelope>";
        AmbreySearchEntry entry{};
        QCOMPARE(ambrey::parseProbeMatch(xml.toStdString(), "urn:uuid:1", &entry), taken);
        if (taken) {
            QCOMPARE(QByteArray(entry.address), QByteArray("10.1.2.3"));
            QCOMPARE(entry.port, 8080);
            // The name comes from the end of the scope address, with %20 turned back into a space.
            QCOMPARE(QByteArray(entry.name), QByteArray("Gate Camera"));
        }
    }

    void rtspStreamsDeliverDecodableH264()
    {
        RtspCamera camera;
        const QString reason = camera.start();
        // An empty text means the camera runs. Otherwise the text says why it cannot, and the test
        // is skipped, not failed.
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        QVERIFY(camera.peer());
        int32_t e = 0;
        const int32_t handle = Ambrey_Login("127.0.0.1", camera.peer()->httpPort(), "admin", "secret", 0, 0, 0, &e);
        QVERIFY(handle > 0);
        AmbreyStreamRequest request{};
        const int32_t stream = Ambrey_RealPlay(handle, request, &Collected::onFrame, &collected);
        QVERIFY(stream > 0);
        // Each poll decodes again from the first stored frame, since a picture may need frames
        // that had not arrived at the last try.
        QTRY_VERIFY_WITH_TIMEOUT(!firstPictureSize(collected.framesSoFar()).isEmpty(), 60000);
        QCOMPARE(firstPictureSize(collected.framesSoFar()), QSize(320, 240));
        QVERIFY(Ambrey_StopRealPlay(stream));
        // The stream handle is used up by the first stop.
        QVERIFY(!Ambrey_StopRealPlay(stream));
        {
            QMutexLocker lock(&collected.mutex);
            QCOMPARE(collected.frameRates.first(), 25);
        }
        QVERIFY(Ambrey_Logout(handle));
    }

    // A log-in that the library's cleanup overtakes on the wire ends without a device: no handle,
    // and so no listener or stream, outlives the cleanup.
    void aLogInOvertakenByTheCleanupRegistersNothing()
    {
        // Two signals fix the order of events: asked tells the test that a request has reached the
        // peer, release lets the peer answer it.
        std::promise<void> asked, release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> held{false};
        OnvifPeer::Options options;
        options.beforeOperation = [&](const QString &) {
            // Holds back the first operation alone. Later ones pass straight through, and a second
            // set_value on the same promise would throw.
            if (!held.exchange(true)) {
                asked.set_value();
                released.wait();
            }
        };
        OnvifPeerRunner slow;
        QVERIFY(slow.start(options));
        // Both start at -1, which is neither expected result, so the call must write them. Within
        // this test the variable hides the helper function login.
        int32_t login = -1, error = -1;
        // Ambrey_Login does not return until the peer answers, so it needs a thread of its own.
        std::thread caller([&] {
            login = Ambrey_Login("127.0.0.1", slow.peer()->httpPort(), "admin", "secret", 0, 0, 0, &error);
        });
        asked.get_future().wait(); // the log-in is on the wire
        // Has to return while the answer is still held back, because release is set only
        // afterwards.
        Ambrey_Cleanup();
        release.set_value();
        // The two results are plain integers written by the other thread, so they may be read only
        // after the join.
        caller.join();
        // The library goes on for the other tests.
        QVERIFY(Ambrey_Init());
        // The callbacks are registered again after the new start, as in initTestCase.
        Ambrey_SetEventCallBack(&Collected::onEvent, &collected);
        Ambrey_SetDisconnectCallBack(&Collected::onLost, &collected);
        // The peer would have accepted the log-in, but the cleanup came first: the caller gets no
        // handle, and the error names the handle and not the connection.
        QCOMPARE(login, 0);
        QCOMPARE(error, int32_t(AMBREY_ERR_INVALID_HANDLE));
    }
};

// The guiless form creates no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestAmbrey)
#include "tst_ambrey.moc"
