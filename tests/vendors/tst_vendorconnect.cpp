#include <QtTest>

#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

#include "CDecodeSoftChannel.h"
#include "EmulatorProcess.h"
#include "ISocketInterFace.h"
#include "ProgramFolder.h"
#include "TextCodec.h"
#include "zabrel_framesink.h"
#include "zabrel_latestframesink.h"
#include "zabrel_records.h"

namespace {

constexpr int kHik = 2;
constexpr int kDahua = 3;

struct Events
{
    QMutex m;
    QList<int32_t> recordCounts;
    QList<QByteArray> recordNames;
    std::atomic<int> lost{0};
    std::atomic<int32_t> lostLogin{0};
};

void feedChannel(int32_t, int32_t, const uint8_t *data, uint32_t length, void *user)
{
    static_cast<CDecodeSoftChannel *>(user)->InputData(0, data, length, 0, 0, 0, 0);
}

void onLost(int32_t, int32_t login, void *user)
{
    auto *e = static_cast<Events *>(user);
    e->lostLogin = login;
    ++e->lost;
}

void onRecords(int32_t, const DeviceRecordFile *records, int32_t count, void *user)
{
    auto *e = static_cast<Events *>(user);
    QMutexLocker l(&e->m);
    e->recordCounts.append(count);
    for (int32_t i = 0; i < count; ++i)
        e->recordNames.append(QByteArray(records[i].fileName));
}

struct Download
{
    std::atomic<bool> ended{false};
};

void onPosition(int32_t, uint32_t, uint32_t done, void *user)
{
    if (done == 0xFFFFFFFFu)
        static_cast<Download *>(user)->ended = true;
}

} // namespace

// The connections of protocol values 2 and 3 against the emulator in those personalities:
// one single-channel device answering as protocol 2, one four-channel device as protocol 3.
class tst_vendorconnect : public QObject
{
    Q_OBJECT

    EmulatorProcess hikEmu;
    EmulatorProcess dahuaEmu;
    Events events;
    QTemporaryDir dir;

    EmulatorProcess &emuOf(int vendor) { return vendor == kHik ? hikEmu : dahuaEmu; }
    static ISocketInterFace *connection(int vendor) { return ISocketInterFace::getConnection(0, vendor); }

    Zabrel_DeviceInfo device(int vendor, const char *user, const char *password)
    {
        Zabrel_DeviceInfo d{};
        d.ID = uint32_t(vendor);
        d.Vendor = uint32_t(vendor);
        d.DeviceType = 2;
        copyToField(d.Address, sizeof d.Address, emuOf(vendor).address(0).toLatin1());
        d.Port = emuOf(vendor).port(0);
        copyToField(d.UserName, sizeof d.UserName, QByteArray(user));
        copyToField(d.Password, sizeof d.Password, QByteArray(password));
        return d;
    }

    int32_t login(int vendor, Zabrel_DeviceInfo *copy = nullptr)
    {
        Zabrel_DeviceInfo d = device(vendor, "admin", vendor == kHik ? "pw2" : "pw3");
        Zabrel_DeviceInfo local = d;
        return connection(vendor)->ConnectDevice(d, copy ? copy : &local);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(hikEmu.start(1, 1, {"--personality", "2", "--user", "admin:pw2"}), qPrintable(hikEmu.errorString()));
        QVERIFY2(dahuaEmu.start(1, 4, {"--personality", "3", "--user", "admin:pw3"}),
                 qPrintable(dahuaEmu.errorString()));
        QSettings settings(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("Search/TargetPort"), dahuaEmu.searchPort());
        settings.sync();
        QVERIFY(connection(kHik) && connection(kDahua) && connection(kHik) != connection(kDahua));
        connection(kDahua)->SetCallBack(CallbackDisconnect, reinterpret_cast<void *>(&onLost), &events);
        connection(kHik)->SetCallBack(CallbackDisconnect, reinterpret_cast<void *>(&onLost), &events);
    }

    void cleanupTestCase() { ISocketInterFace::releaseConnection(0, kDahua); }

    void logInReportsTheDevice_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<uint32_t>("channels");
        QTest::addColumn<uint32_t>("deviceType");
        QTest::addColumn<int32_t>("firstHandle");                          // the first log-in of the process
        QTest::newRow("protocol 2, one channel") << kHik << 1u << 2u << 1; // the library's 0, plus 1
        QTest::newRow("protocol 3, four channels") << kDahua << 4u << 0u << 0x40000000;
    }
    void logInReportsTheDevice()
    {
        QFETCH(int, vendor);
        QFETCH(uint32_t, channels);
        QFETCH(uint32_t, deviceType);
        QFETCH(int32_t, firstHandle);
        Zabrel_DeviceInfo copy = device(vendor, "admin", "");
        const int32_t handle = login(vendor, &copy);
        QCOMPARE(handle, firstHandle);
        QCOMPARE(copy.LoginStatus, 1);
        QCOMPARE(copy.AnalogChan, channels);
        QCOMPARE(copy.DigitalChan, 0u);
        QCOMPARE(copy.DeviceType, deviceType);
        QVERIFY(connection(vendor)->DisconnectDevice(handle));
        QVERIFY(!connection(vendor)->DisconnectDevice(handle)); // logged out already
    }

    void refusedLogInGivesTheReason_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        QTest::newRow("2 wrong password") << kHik << QByteArray("admin") << QByteArray("nope") << -7 << 0;
        QTest::newRow("2 unknown user") << kHik << QByteArray("guest") << QByteArray("pw2") << -8 << 0;
        QTest::newRow("3 wrong password") << kDahua << QByteArray("admin") << QByteArray("nope") << -7 << -7;
        QTest::newRow("3 unknown user") << kDahua << QByteArray("guest") << QByteArray("pw3") << -8 << -8;
    }
    void refusedLogInGivesTheReason()
    {
        QFETCH(int, vendor);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(int, status);
        QFETCH(int, result);
        const Zabrel_DeviceInfo d = device(vendor, user.constData(), password.constData());
        Zabrel_DeviceInfo copy = d;
        QCOMPARE(connection(vendor)->ConnectDevice(d, &copy), result);
        QCOMPARE(copy.LoginStatus, status);
    }

    void cloudSerialLogInIsNotSupportedOnProtocol3()
    {
        Zabrel_DeviceInfo d = device(kDahua, "admin", "pw3");
        d.LoginType = 2;
        Zabrel_DeviceInfo copy = d;
        QCOMPARE(connection(kDahua)->ConnectDevice(d, &copy), -25);
        QCOMPARE(copy.LoginStatus, 0);
    }

    void liveFramesDecode_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("streamType");
        QTest::newRow("protocol 2 main") << kHik << 0;
        QTest::newRow("protocol 3 main") << kDahua << 0;
        QTest::newRow("protocol 3 sub") << kDahua << 1;
    }
    void liveFramesDecode()
    {
        QFETCH(int, vendor);
        QFETCH(int, streamType);
        const int32_t port = 60 + vendor * 2 + streamType;
        const uintptr_t window = 0xD000 + uintptr_t(port);
        auto sink = std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 160, 120});
        QVERIFY(Zabrel_FrameSink_Register(window, sink));
        CDecodeSoftChannel channel(port);
        channel.setWnd(window);
        QVERIFY(channel.open(0, vendor, true));
        QVERIFY(channel.StartPreview(0));

        const int32_t handle = login(vendor);
        QVERIFY(handle > 0);
        ISocketInterFace *c = connection(vendor);
        const int32_t stream = c->ConnectChanel(handle, 0, streamType, nullptr, &feedChannel, &channel);
        QVERIFY(stream > 0);
        QVERIFY(c->findStream(stream, nullptr) == 0);
        QVERIFY(c->MakeKeyFrame(handle, 0, streamType));
        QTRY_VERIFY_WITH_TIMEOUT(sink->delivered() >= 5, 30000);
        // Protocol 3's player also answers picture queries, snapshots and colour; protocol 2's does not.
        int32_t w = 0, h = 0;
        QCOMPARE(channel.GetPictureSize(0, &w, &h), vendor == kDahua);
        const QString snap = dir.filePath(QStringLiteral("snap%1.bmp").arg(port));
        QCOMPARE(channel.Capture(0, snap.toUtf8().constData()), vendor == kDahua);
        QCOMPARE(channel.SetColor(0, 64, 64, 64, 64), vendor == kDahua);
        if (vendor == kDahua)
            QCOMPARE(QImage(snap).size(), QSize(w, h));

        QVERIFY(c->DisconnectChanel(stream));
        QCOMPARE(c->findStream(stream, nullptr), -1);
        QVERIFY(channel.StopPreview(0, 0));
        QVERIFY(channel.close(0));
        Zabrel_FrameSink_Unregister(window);
        QVERIFY(c->DisconnectDevice(handle));
    }

    void refusedStreamEntersNothing_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("failure");
        QTest::newRow("protocol 2") << kHik << -1;
        QTest::newRow("protocol 3") << kDahua << 0;
    }
    void refusedStreamEntersNothing()
    {
        QFETCH(int, vendor);
        QFETCH(int, failure);
        const int32_t handle = login(vendor);
        QVERIFY(handle > 0);
        QCOMPARE(connection(vendor)->ConnectChanel(handle, 9, 0, nullptr, &feedChannel, nullptr), failure);
        QVERIFY(connection(vendor)->DisconnectDevice(handle));
    }

    void ptzReachesAProtocol3Device_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("seen"); // the device's last PTZ command and first value
        QTest::newRow("tilt up: speed in the second value") << 0 << "ptz0=0,0,";
        QTest::newRow("diagonal") << 4 << "ptz0=32,5,";
        QTest::newRow("cruise 28") << 28 << "ptz0=13,5,";
        QTest::newRow("set preset, extended") << 17 << "ptz0=11,0,";
    }
    void ptzReachesAProtocol3Device()
    {
        QFETCH(int, command);
        QFETCH(QString, seen);
        const int32_t handle = login(kDahua);
        QVERIFY(handle > 0);
        PTZParam p;
        p.value1 = 5;
        p.value2 = 6;
        QVERIFY(connection(kDahua)->PTZControl(handle, command, 0, &p));
        QVERIFY2(dahuaEmu.command("device 0").contains(seen), qPrintable(dahuaEmu.command("device 0")));
        QVERIFY(connection(kDahua)->DisconnectDevice(handle));
    }

    void protocol2OffersNoPtzNoRecordsNoTalk()
    {
        const int32_t handle = login(kHik);
        QVERIFY(handle > 0);
        ISocketInterFace *c = connection(kHik);
        PTZParam p;
        QVERIFY(!c->PTZControl(handle, 0, 0, &p));
        RecordSearchQuery q;
        q.login = handle;
        q.end = 3600;
        QCOMPARE(c->QueryRecordFile(q, &onRecords, &events), -25);
        QVERIFY(events.recordCounts.isEmpty()); // never called
        QCOMPARE(c->StartTalk(handle, nullptr, nullptr, nullptr), -25);
        QCOMPARE(c->SetCallBack(7, nullptr, nullptr), 7);
        QVERIFY(c->DisconnectDevice(handle));
    }

    void protocol3SearchesAndDownloadsRecordings()
    {
        const int32_t handle = login(kDahua);
        QVERIFY(handle > 0);
        ISocketInterFace *c = connection(kDahua);
        RecordSearchQuery q;
        q.login = handle;
        q.channel = 1;
        q.begin = QDateTime(QDate(2018, 5, 1), QTime(10, 0)).toSecsSinceEpoch();
        q.end = q.begin + 3 * 3600;
        q.perPass = 64;
        QCOMPARE(c->QueryRecordFile(q, &onRecords, &events), 1);
        QList<QByteArray> names;
        {
            QMutexLocker l(&events.m);
            QCOMPARE(events.recordCounts, QList<int32_t>({3}));
            names = events.recordNames;
            events.recordCounts.clear();
            events.recordNames.clear();
        }
        QVERIFY2(names.first().startsWith("/idea0/2018-05-01/001/10.00.00-11.00.00["), names.first().constData());

        RecordFileEntry entry;
        std::memcpy(entry.fileName, names.first().constData(), size_t(names.first().size()));
        entry.fileSize = 64;
        const QString path = dir.filePath("dl.h264");
        Download d;
        const int32_t play = c->DownLoadByRecordFile(handle, 1, &entry, path.toUtf8().constData(), &onPosition, &d);
        QVERIFY(play > 0);
        QTRY_VERIFY_WITH_TIMEOUT(d.ended, 60000);
        QVERIFY(c->StopDownload(play));
        QVERIFY(QFileInfo(path).size() > 0);

        RecordFileEntry foreign;
        std::strcpy(foreign.fileName, "ch01_20180501100000.h264");
        QCOMPARE(c->DownLoadByRecordFile(handle, 1, &foreign, path.toUtf8().constData(), &onPosition, &d), 0);
        QCOMPARE(c->DownLoadByRecordFile(handle, 1, nullptr, path.toUtf8().constData(), &onPosition, &d), 0);
        QVERIFY(!c->StopPlayback(0));
        QVERIFY(c->DisconnectDevice(handle));

        q.login = 0x7fff; // no such log-in: the search fails and says so
        QCOMPARE(c->QueryRecordFile(q, &onRecords, &events), 1);
        QMutexLocker l(&events.m);
        QCOMPARE(events.recordCounts, QList<int32_t>({-1}));
        events.recordCounts.clear();
    }

    void protocol3SearchesTheLocalNetwork()
    {
        Zabrel_LanDeviceInfo results[4] = {};
        std::strcpy(results[0].Name, "kept");
        int32_t count = 4;
        QVERIFY(connection(kDahua)->SearchDevice(results, 4, &count, 1500));
        QCOMPARE(count, 1);
        QCOMPARE(QByteArray(results[0].IP), dahuaEmu.address(0).toLatin1());
        QCOMPARE(results[0].TcpPort, uint32_t(dahuaEmu.port(0)));
        QCOMPARE(results[0].AnswerKind, 3u);
        QVERIFY(results[0].MAC[0] != 0);
        QCOMPARE(QByteArray(results[0].SerialNo), QByteArray(results[0].MAC));
        QCOMPARE(QByteArray(results[0].Name), QByteArray("kept"));
        QVERIFY(!connection(kDahua)->SearchDevice(nullptr, 4, &count, 100));
    }

    void protocol3PlaysARecording()
    {
        const int32_t handle = login(kDahua);
        QVERIFY(handle > 0);
        ISocketInterFace *c = connection(kDahua);
        RecordFileEntry entry;
        entry.begin = uint32_t(QDateTime(QDate(2018, 5, 1), QTime(10, 0)).toSecsSinceEpoch());
        entry.end = entry.begin + 600;
        std::atomic<int> frames{0};
        const int32_t play = c->PlaybackByRecordFile(
            handle, 0, &entry, nullptr,
            [](int32_t, int32_t, const uint8_t *data, uint32_t length, void *user) -> int32_t {
                // Played data is bare H.264: every piece starts with a start code.
                if (length > 4 && data[0] == 0 && data[1] == 0 && (data[2] == 1 || (data[2] == 0 && data[3] == 1)))
                    ++*static_cast<std::atomic<int> *>(user);
                return 1;
            },
            &frames);
        QVERIFY(play > 0);
        QTRY_VERIFY_WITH_TIMEOUT(frames >= 5, 30000);
        QVERIFY(c->PausePlayback(play, true));
        QVERIFY(c->SeekPlayback(play, 60));
        QVERIFY(c->StopPlayback(play));
        QCOMPARE(c->PlaybackByRecordFile(handle, 0, nullptr, nullptr, nullptr, nullptr), 0);
        QVERIFY(c->DisconnectDevice(handle));
    }

    void linkLostReachesProtocol3Only()
    {
        const int32_t dahua = login(kDahua);
        const int32_t hik = login(kHik);
        QVERIFY(dahua > 0 && hik > 0);
        events.lost = 0;
        QVERIFY(dahuaEmu.ok(QStringLiteral("kill 0")));
        QTRY_COMPARE_WITH_TIMEOUT(events.lost.load(), 1, 30000);
        QCOMPARE(events.lostLogin.load(), dahua);
        QVERIFY(dahuaEmu.ok(QStringLiteral("resume 0")));

        // Protocol 2 reports no loss; the dropped log-in just stops serving streams.
        QVERIFY(hikEmu.ok(QStringLiteral("kill 0")));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const int32_t s = connection(kHik)->ConnectChanel(hik, 0, 0, nullptr, &feedChannel, nullptr);
                if (s > 0)
                    connection(kHik)->DisconnectChanel(s);
                return s == -1;
            }(),
            30000);
        QCOMPARE(events.lost.load(), 1);
        QVERIFY(hikEmu.ok(QStringLiteral("resume 0")));
        QVERIFY(login(kHik) > 0);
    }
};

QTEST_GUILESS_MAIN(tst_vendorconnect)
#include "tst_vendorconnect.moc"
