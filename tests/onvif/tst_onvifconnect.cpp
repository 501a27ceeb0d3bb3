// The ONVIF connection (protocol 1) against the loopback ONVIF peer: log-in and what it writes
// into the caller's copy, PTZ command numbers, the device clock, alarm listening and loss,
// local-network search by unicast probe, the record search it does not offer, and live video
// from a real RTSP server through the stream table.

#include <QMutex>
#include <QSettings>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Ambrey.h"
#include "COnvifConnect.h"
#include "OnvifPeerRunner.h"
#include "PictureCheck.h"
#include "ProgramFolder.h"
#include "TernSearchEntry.h"
#include "zabrel_records.h"

namespace {

constexpr const char *kPassword = "secret";

// Gathers what the connection's callbacks report. One object serves the whole test class and is
// not emptied between tests, so a test that checks a count or a first entry depends on what
// earlier tests left in the lists. The callbacks are static because the library takes plain
// function pointers; the object comes back through the user pointer.
struct Sink
{
    QMutex mutex;
    QList<QByteArray> frames;
    QList<int32_t> dataTypes;
    QList<int32_t> lost;
    QList<int32_t> searchCounts;

    static void onData(int32_t, int32_t dataType, const uint8_t *data, uint32_t length, void *user)
    {
        auto *self = static_cast<Sink *>(user);
        QMutexLocker lock(&self->mutex);
        // The bytes are copied, so the list does not depend on the caller's buffer after the
        // return. Only the first 200 frames are kept, which bounds the memory of a long stream;
        // data types are recorded past that limit too.
        if (self->frames.size() < 200)
            self->frames << QByteArray(reinterpret_cast<const char *>(data), int(length));
        self->dataTypes << dataType;
    }
    static void onLost(int32_t first, int32_t login, void *user)
    {
        auto *self = static_cast<Sink *>(user);
        QMutexLocker lock(&self->mutex);
        // A nonzero first argument is stored as -1, so a later comparison with the log-in handle
        // fails on it as well as on a wrong handle.
        self->lost << (first == 0 ? login : -1);
    }
    static void onRecords(int32_t, const DeviceRecordFile *, int32_t count, void *user)
    {
        static_cast<Sink *>(user)->searchCounts << count;
    }
    // Hands out a copy taken under the lock, so a test can look through the frames while onData
    // keeps appending.
    QList<QByteArray> framesSoFar()
    {
        QMutexLocker lock(&mutex);
        return frames;
    }
    int lostCount()
    {
        QMutexLocker lock(&mutex);
        return int(lost.size());
    }
};

// Zeroing the record first and copying at most one byte less than each field holds leaves every
// copied string terminated, even an overlong one, which is cut.
Zabrel_DeviceInfo deviceRecord(const char *address, uint16_t port, const char *password)
{
    Zabrel_DeviceInfo r;
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.Address, address, sizeof r.Address - 1);
    std::strncpy(r.UserName, "admin", sizeof r.UserName - 1);
    std::strncpy(r.Password, password, sizeof r.Password - 1);
    r.Port = port;
    r.Vendor = 1;
    return r;
}

// Runs with the process's zone set to `zone`, restoring the earlier one afterwards.
class ZoneScope
{
public:
    explicit ZoneScope(const char *zone)
    {
        const char *old = std::getenv("TZ");
        m_had = old != nullptr;
        // The old value is copied before setenv, because the pointer from getenv may no longer be
        // valid once the variable changes.
        if (old)
            m_old = old;
        setenv("TZ", zone, 1);
        // The C library converts local time by the zone it last loaded, so it is told to read TZ
        // again here and after the restore. The zone belongs to the whole process, so other
        // threads see the change while the object lives.
        tzset();
    }
    ~ZoneScope()
    {
        // A variable that was unset is removed again rather than set to an empty string, which
        // would be a different setting.
        if (m_had)
            setenv("TZ", m_old.constData(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    QByteArray m_old;
};

} // namespace

// The tests share one peer, one connection and one log-in, made in initTestCase. Tests that change
// a device's clock, stop it or stream from it start a device of their own, so the shared log-in
// stays usable for the rest.
class TestOnvifConnect : public QObject
{
    Q_OBJECT

    OnvifPeerRunner runner;
    Sink sink;
    ISocketInterFace *connection = nullptr;
    int32_t login = 0;
    OnvifPeer *peer() const { return runner.peer(); }

private slots:
    void initTestCase()
    {
        OnvifPeer::Options options;
        options.password = QString::fromLatin1(kPassword);
        // With two sources, channels 0 and 1 exist and map to Profile_1 and Profile_2 in the PTZ
        // rows, while channel 5 is refused.
        options.sources = 2;
        QVERIFY(runner.start(options));
        connection = ISocketInterFace::getConnection(0, 1);
        QVERIFY(dynamic_cast<COnvifConnect *>(connection));
        // Another first argument yields the same object, so for this protocol it does not select a
        // separate connection.
        QCOMPARE(ISocketInterFace::getConnection(7, 1), connection);
        // The function goes in as a void pointer, so the compiler cannot check its signature;
        // onLost must keep the parameters the library calls it with.
        QCOMPARE(connection->SetCallBack(CallbackDisconnect, reinterpret_cast<void *>(&Sink::onLost), &sink), 1);
        Zabrel_DeviceInfo copy = deviceRecord("127.0.0.1", peer()->httpPort(), kPassword);
        login = connection->ConnectDevice(copy, &copy);
        QVERIFY(login > 0);
    }

    void cleanupTestCase()
    {
        // This also runs when initTestCase failed, possibly before a connection was obtained.
        if (connection)
            connection->DisconnectDevice(login);
        ISocketInterFace::releaseConnection(0, 1);
    }

    // The result column is the expected LoginStatus. On success it is 1 while the call returns a
    // positive handle; on failure the call returns the same negative number. The wrong password
    // differs only in the case of its first letter.
    void logInWritesWhatTheDeviceReports_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("result");
        QTest::newRow("by address") << QByteArray("127.0.0.1") << QByteArray(kPassword) << 1;
        QTest::newRow("by host name") << QByteArray("localhost") << QByteArray(kPassword) << 1;
        QTest::newRow("wrong password") << QByteArray("127.0.0.1") << QByteArray("Secret") << -7;
    }

    void logInWritesWhatTheDeviceReports()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, password);
        QFETCH(int, result);
        const Zabrel_DeviceInfo record = deviceRecord(address.constData(), peer()->httpPort(), password.constData());
        Zabrel_DeviceInfo copy = record;
        // These marker values differ from what the peer reports, so a field the log-in wrote can
        // be told from one it left alone.
        std::strcpy(copy.CloudID, "kept");
        copy.AnalogChan = 9;
        copy.DigitalChan = 9;
        copy.AlarmChan = 9;
        const int32_t handle = connection->ConnectDevice(record, &copy);
        if (result == 1) {
            QVERIFY(handle > 0);
            QCOMPARE(copy.LoginStatus, 1);
            QCOMPARE(QByteArray(copy.CloudID), QByteArray("LB0123456789"));
            QCOMPARE(copy.AnalogChan, 2u);
            QCOMPARE(copy.DigitalChan, 0u);
            QCOMPARE(copy.AlarmChan, 2u);
            QVERIFY(connection->DisconnectDevice(handle));
        } else {
            // A refused log-in reports the translated error and leaves what no answer filled.
            QCOMPARE(handle, result);
            QCOMPARE(copy.LoginStatus, result);
            QCOMPARE(QByteArray(copy.CloudID), QByteArray("kept"));
            QCOMPARE(copy.AnalogChan, 9u);
            QCOMPARE(copy.AlarmChan, 9u);
        }
    }

    void aDeviceThatDoesNotListenIsAConnectFailure()
    {
        OnvifPeerRunner gone;
        QVERIFY(gone.start());
        // Starting a peer and stopping it again gives a port on which nothing listens any more.
        // The failure must be -10, distinct from the -7 of a refused password.
        const uint16_t port = gone.peer()->httpPort();
        gone.stop();
        Zabrel_DeviceInfo copy = deviceRecord("127.0.0.1", port, kPassword);
        QCOMPARE(connection->ConnectDevice(copy, &copy), -10);
        QCOMPARE(copy.LoginStatus, -10);
    }

    // The mapping is no fixed offset: 8 and 9 change places, 17, 19, 26 and 35 go down by one, 30
    // goes down by three to 27, and 3 and 28 stay.
    void ptzCommandNumbers_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("ambrey");
        QTest::newRow("8 is 9") << 8 << 9;
        QTest::newRow("9 is 8") << 9 << 8;
        QTest::newRow("17") << 17 << 16;
        QTest::newRow("19") << 19 << 18;
        QTest::newRow("26") << 26 << 25;
        QTest::newRow("30") << 30 << 27;
        QTest::newRow("35") << 35 << 34;
        QTest::newRow("28 stays") << 28 << 28;
        QTest::newRow("3 stays") << 3 << 3;
    }

    void ptzCommandNumbers()
    {
        QFETCH(int, command);
        QFETCH(int, ambrey);
        QCOMPARE(COnvifConnect::ambreyPtzCommand(command), ambrey);
    }

    // For moves the value is a speed in eighths: 8 gives 1.000 and 4 gives 0.500, with the sign
    // set by the command. For the preset commands the same value is the preset number.
    void ptzReachesTheDevice_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stop");
        QTest::addColumn<QString>("operation"); // empty: refused, nothing sent
        QTest::newRow("right") << 3 << 0 << 8 << 0 << "ContinuousMove Profile_1_main pan 1.000 0.000";
        QTest::newRow("second channel") << 1 << 1 << 4 << 0 << "ContinuousMove Profile_2_main pan 0.000 -0.500";
        QTest::newRow("stop") << 1 << 0 << 4 << 1 << "Stop Profile_1_main";
        QTest::newRow("zoom 8") << 8 << 0 << 4 << 0 << "ContinuousMove Profile_1_main zoom 0.500";
        QTest::newRow("zoom 9") << 9 << 0 << 4 << 0 << "ContinuousMove Profile_1_main zoom -0.500";
        QTest::newRow("add preset") << 17 << 0 << 3 << 0 << "SetPreset Profile_1_main 3";
        QTest::newRow("delete preset") << 18 << 0 << 3 << 0 << "RemovePreset Profile_1_main 3";
        QTest::newRow("go to preset") << 19 << 0 << 3 << 0 << "GotoPreset Profile_1_main 3";
        QTest::newRow("delete tour") << 30 << 0 << 1 << 0 << "";
        QTest::newRow("no such channel") << 0 << 5 << 4 << 0 << "";
    }

    void ptzReachesTheDevice()
    {
        QFETCH(int, command);
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(int, stop);
        QFETCH(QString, operation);
        // The peer's log grows through the whole class, so a refused command is recognised by an
        // unchanged length, not by an empty log.
        const int before = int(peer()->operations().size());
        PTZParam param;
        param.value1 = value;
        param.stop = uint8_t(stop);
        QCOMPARE(connection->PTZControl(login, command, channel, &param), !operation.isEmpty());
        const QStringList ops = peer()->operations();
        if (operation.isEmpty())
            QCOMPARE(int(ops.size()), before);
        else
            QCOMPARE(ops.last(), operation);
    }

    // POSIX zone strings count westwards, so CST-8 lies eight hours east of UTC, and UTC minus
    // local time is -480 minutes. At 17:30 UTC that zone already has 01:30 on the 27th; at 02:30
    // UTC, XST5 still has 21:30 on the 25th. NPT-5:45 gives -(5 * 60 + 45) = -345.
    void clockRecordCountsMinutesUtcIsAhead_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("ahead");
        QTest::newRow("UTC+8, before 16:00") << QByteArray("CST-8") << 3 << -480;
        QTest::newRow("UTC+8, local date ahead") << QByteArray("CST-8") << 17 << -480;
        QTest::newRow("UTC-5, local date behind") << QByteArray("XST5") << 2 << 300;
        QTest::newRow("UTC+5:45") << QByteArray("NPT-5:45") << 20 << -345;
        QTest::newRow("UTC") << QByteArray("UTC0") << 12 << 0;
    }

    void clockRecordCountsMinutesUtcIsAhead()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, hour);
        QFETCH(int, ahead);
        ZoneScope scope(zone.constData());
        tm utc{};
        utc.tm_year = 2026 - 1900;
        utc.tm_mon = 11;
        utc.tm_mday = 26;
        utc.tm_hour = hour;
        utc.tm_min = 30;
        // timegm reads its fields as UTC whatever the zone, so only timeRecordAt is affected by
        // the scope. The date and hour expected below are the UTC ones in every row, even where
        // the local date differs.
        const AmbreyTimeRecord t = COnvifConnect::timeRecordAt(timegm(&utc));
        QCOMPARE(t.year, 2026);
        QCOMPARE(t.month, 12);
        QCOMPARE(t.day, 26);
        QCOMPARE(t.hour, hour);
        QCOMPARE(t.minute, 30);
        QCOMPARE(t.utcAheadMinutes, ahead);
    }

    void clockRebootAndAlarmListenReachTheDevice()
    {
        {
            // The block ends the zone change as soon as the clock is set. The zone text sent to
            // the device uses the same reversed sign: eight hours east becomes UTC-08:00.
            ZoneScope scope("CST-8");
            QVERIFY(connection->SycDeviceTime(login));
        }
        QVERIFY(peer()->operations().last().startsWith(QStringLiteral("SetSystemDateAndTime ")));
        QVERIFY(peer()->operations().last().endsWith(QStringLiteral(" UTC-08:00")));
        QCOMPARE(connection->RebootDevice(login), 1);
        QCOMPARE(peer()->operations().last(), QStringLiteral("SystemReboot"));
        // Each call is checked against the last logged operation, so the order matters: the
        // subscription must exist before switching the listening off can send Unsubscribe.
        QCOMPARE(connection->SetAlarmListen(login, true), 1);
        QVERIFY(peer()->operations().last().startsWith(QStringLiteral("CreatePullPointSubscription")));
        QCOMPARE(connection->SetAlarmListen(login, false), 1);
        QVERIFY(peer()->operations().last().startsWith(QStringLiteral("Unsubscribe")));
        // The last argument picks the stream: 1 asks for the key frame on the sub profile.
        QCOMPARE(connection->MakeKeyFrame(login, 0, 1), 1);
        QCOMPARE(peer()->operations().last(), QStringLiteral("SetSynchronizationPoint Profile_1_sub"));
    }

    // A device an hour ahead of the computer checks token freshness: the tokens follow the clock
    // the library sets, and a token refused after the device's clock moved on its own is made
    // again once with the clock read afresh.
    void tokensFollowTheDeviceClock()
    {
        OnvifPeerRunner ahead;
        OnvifPeer::Options options;
        options.password = QString::fromLatin1(kPassword);
        options.clockOffset = 3600;
        QVERIFY(ahead.start(options));
        OnvifPeer *device = ahead.peer();
        Zabrel_DeviceInfo copy = deviceRecord("127.0.0.1", device->httpPort(), kPassword);
        const int32_t handle = connection->ConnectDevice(copy, &copy);
        QVERIFY(handle > 0);
        // The device is 3600 seconds ahead, yet refused no token, so the log-in already allowed
        // for the difference.
        QCOMPARE(device->staleTokens(), 0);

        QVERIFY(connection->SycDeviceTime(handle));
        // Setting the clock removes the hour's difference, so an offset remembered from the log-in
        // would now make tokens an hour wrong. The 30 seconds leave room for rounding and a slow
        // run.
        QVERIFY(qAbs(device->clockOffset()) < 30);
        QCOMPARE(connection->MakeKeyFrame(handle, 0, 0), 1);
        QCOMPARE(connection->SetAlarmListen(handle, true), 1);
        QVERIFY(device->operations().last().startsWith(QStringLiteral("CreatePullPointSubscription")));
        QCOMPARE(connection->SetAlarmListen(handle, false), 1);
        QCOMPARE(device->staleTokens(), 0); // no token went out with the old offset

        // The device's clock jumps back two hours without the library knowing. The next request is
        // refused once and then succeeds, giving one stale token; the request after it adds none,
        // which shows that the newly read offset was kept.
        device->setClockOffset(-7200);
        QCOMPARE(connection->MakeKeyFrame(handle, 0, 1), 1);
        QCOMPARE(device->operations().last(), QStringLiteral("SetSynchronizationPoint Profile_1_sub"));
        QCOMPARE(device->staleTokens(), 1);
        QCOMPARE(connection->MakeKeyFrame(handle, 0, 0), 1);
        QCOMPARE(device->staleTokens(), 1);
        QVERIFY(connection->DisconnectDevice(handle));
    }

    void aListenedDeviceThatGoesAwayIsReportedLost()
    {
        OnvifPeerRunner leaving;
        QVERIFY(leaving.start());
        Zabrel_DeviceInfo copy = deviceRecord("127.0.0.1", leaving.peer()->httpPort(), kPassword);
        const int32_t handle = connection->ConnectDevice(copy, &copy);
        QVERIFY(handle > 0);
        QCOMPARE(connection->SetAlarmListen(handle, true), 1);
        leaving.stop();
        // The count covers the shared sink, so exactly one loss must have been reported in the
        // whole run up to here.
        QTRY_COMPARE_WITH_TIMEOUT(sink.lostCount(), 1, 30000);
        // The lock is taken only after the wait, since lostCount takes the same non-recursive
        // mutex. It is released before the disconnect so that a loss callback arriving meanwhile
        // is not blocked.
        QMutexLocker lock(&sink.mutex);
        QCOMPARE(sink.lost.first(), handle);
        lock.unlock();
        connection->DisconnectDevice(handle);
    }

    void whatOnvifDoesNotOffer()
    {
        // A known callback kind that is not offered gives -25, while the unknown kind 5 is handed
        // back as the result.
        QCOMPARE(connection->SetCallBack(CallbackMessage, nullptr, nullptr), -25);
        QCOMPARE(connection->SetCallBack(5, nullptr, nullptr), 5);
        RecordSearchQuery query;
        query.login = login;
        // The refusal arrives twice, as the return value and as a negative count through the
        // callback, so a caller waiting only for the callback still learns of it.
        QCOMPARE(connection->QueryRecordFile(query, &Sink::onRecords, &sink), -25);
        QCOMPARE(sink.searchCounts, QList<int32_t>{-25}); // before the call returned
        Zabrel_DeviceInfo copy = deviceRecord("127.0.0.1", peer()->httpPort(), kPassword);
        QCOMPARE(connection->ConnectDeviceByInfo(copy, &copy), 0);
        QCOMPARE(connection->ModifyIPWithoutLogin(nullptr), 0);
        QCOMPARE(connection->GetDevConfig(login, 0, 1, 0, nullptr, 0, nullptr, false), -25);
        QCOMPARE(connection->StartTalk(login, nullptr, nullptr, nullptr), -25);
    }

    void searchProbesTheConfiguredAddress()
    {
        {
            // The block destroys the settings object, which writes config.ini to disk before the
            // search is started.
            QSettings settings(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Search/OnvifTargetAddress"), QStringLiteral("127.0.0.1"));
            settings.setValue(QStringLiteral("Search/OnvifTargetPort"), int(peer()->discoveryPort()));
        }
        std::vector<Zabrel_LanDeviceInfo> results(4);
        std::memset(results.data(), 0, results.size() * sizeof(Zabrel_LanDeviceInfo));
        int32_t count = 1; // one answer asked for: the search ends with it
        QVERIFY(connection->SearchDevice(results.data(), int32_t(results.size()), &count, 20000));
        QCOMPARE(count, 1);
        const Zabrel_LanDeviceInfo &r = results[0];
        QCOMPARE(QByteArray(r.IP), QByteArray("127.0.0.1"));
        QCOMPARE(r.TcpPort, uint32_t(peer()->httpPort()));
        QCOMPARE(QByteArray(r.Name), QByteArray("Test Camera"));
        QCOMPARE(r.AnswerKind, 1u);
        // The peer sends no serial: it is made from the MAC.
        const QByteArray fromMac = TernSearchEntry::serialFromMac(r.MAC, sizeof r.MAC);
        QVERIFY(!fromMac.isEmpty());
        QCOMPARE(QByteArray(r.SerialNo), fromMac);
        // Without a place for the count the search is refused, even though the result array is
        // valid.
        QVERIFY(!connection->SearchDevice(results.data(), 4, nullptr, 100));
    }

    void liveVideoGoesThroughTheStreamTable()
    {
        RtspCamera camera;
        OnvifPeer::Options options;
        options.password = QString::fromLatin1(kPassword);
        const QString reason = camera.start(options);
        // A start that fails gives its reason as text, and the test is then skipped rather than
        // failed; an empty string means the camera runs.
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        QVERIFY(camera.peer());
        Zabrel_DeviceInfo copy = deviceRecord("127.0.0.1", camera.peer()->httpPort(), kPassword);
        const int32_t handle = connection->ConnectDevice(copy, &copy);
        QVERIFY(handle > 0);
        const int32_t stream = connection->ConnectChanel(handle, 0, 0, nullptr, &Sink::onData, &sink);
        QVERIFY(stream > 0);
        // findStream gives 0 while the stream is in the table and -1 once the channel is
        // disconnected.
        QVERIFY(connection->findStream(stream, nullptr) == 0);
        // The picture size has to be found within the 200 frames the sink keeps; later frames
        // would not help this wait.
        QTRY_VERIFY_WITH_TIMEOUT(!firstPictureSize(sink.framesSoFar()).isEmpty(), 60000);
        QCOMPARE(firstPictureSize(sink.framesSoFar()), QSize(320, 240));
        QVERIFY(connection->DisconnectChanel(stream));
        QCOMPARE(connection->findStream(stream, nullptr), -1);
        {
            QMutexLocker lock(&sink.mutex);
            // The first entry belongs to this stream only as long as no earlier test opens a
            // channel on the shared sink.
            QCOMPARE(sink.dataTypes.first(), 250000); // 25 frames a second
        }
        QVERIFY(connection->DisconnectDevice(handle));
    }
};

QTEST_GUILESS_MAIN(TestOnvifConnect)
#include "tst_onvifconnect.moc"
