#include <QtTest>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CBoundedLogFile.h"
#include "CWriteLogThread.h"

#include "CLoginDeviceMdl.h"
#include "CTernConnect.h"
#include "Carrow.h"
#include "DeviceConfigBridge.h"
#include "EmulatorProcess.h"
#include "LoginTestKit.h"
#include "ManualClock.h"
#include "ProgramFolder.h"

namespace {

struct Collected
{
    QMutex m;
    QList<int32_t> counts;
    QList<DeviceRecordFile> records;
    std::atomic<int> frames{0};
    std::atomic<int> lostLogins{0};
    std::atomic<int32_t> lostLogin{0};
    QList<QPair<int32_t, int32_t>> alarms; // alarm type, channel

    // A whole copy of a list the callbacks fill, taken under the lock (a shared copy would be
    // let go while the connection's thread grows the list).
    template <typename T> QList<T> copyOf(const QList<T> &list)
    {
        QMutexLocker l(&m);
        return QList<T>(list.cbegin(), list.cend());
    }
};

void onRecords(int32_t, const DeviceRecordFile *records, int32_t count, void *user)
{
    auto *c = static_cast<Collected *>(user);
    QMutexLocker l(&c->m);
    c->counts.append(count);
    for (int32_t i = 0; i < count; ++i)
        c->records.append(records[i]);
}

void onFrame(int32_t, int32_t, const uint8_t *, uint32_t, void *user)
{
    ++static_cast<Collected *>(user)->frames;
}

void onAlarm(int32_t, int32_t alarmType, const uint8_t *data, int32_t length, void *user)
{
    auto *c = static_cast<Collected *>(user);
    QMutexLocker l(&c->m);
    int32_t channel = -1;
    if (data && length >= 4)
        memcpy(&channel, data, 4);
    c->alarms.append({alarmType, channel});
}

struct Play
{
    std::atomic<int> frames{0};
    std::atomic<bool> finished{false};
};

int32_t onPlayData(int32_t, int32_t, const uint8_t *, uint32_t, void *user)
{
    ++static_cast<Play *>(user)->frames;
    return 1;
}

void onPlayPosition(int32_t, uint32_t, uint32_t done, void *user)
{
    if (done == 0xFFFFFFFFu)
        static_cast<Play *>(user)->finished = true;
}

void onLost(int32_t, int32_t login, void *user)
{
    auto *c = static_cast<Collected *>(user);
    c->lostLogin = login;
    ++c->lostLogins;
}

} // namespace

// The maker's connection against the device emulator.
class tst_ternconnect : public QObject
{
    Q_OBJECT

    EmulatorProcess emu;
    ISocketInterFace *maker = nullptr;
    Collected collected;

    Zabrel_DeviceInfo device(int index, const char *password)
    {
        Zabrel_DeviceInfo d = makeDevice(1, emu.address(index).toLatin1().constData());
        d.Port = emu.port(index);
        copyToField(d.Password, sizeof d.Password, QByteArray(password));
        return d;
    }

    int32_t login(const char *password = "pw123")
    {
        Zabrel_DeviceInfo d = device(0, password);
        Zabrel_DeviceInfo copy = d;
        return maker->ConnectDevice(d, &copy);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(emu.start(1, 2, {QStringLiteral("--user"), QStringLiteral("admin:pw123")}),
                 qPrintable(emu.errorString()));
        QSettings settings(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("Search/TargetPort"), emu.searchPort());
        settings.sync();
        maker = ISocketInterFace::getConnection(0, 0);
        QVERIFY(maker);
        maker->SetCallBack(CallbackDisconnect, reinterpret_cast<void *>(&onLost), &collected);
    }

    void cleanupTestCase() { ISocketInterFace::releaseConnection(0, 0); }

    void loginFillsTheCopyAndKeepsPasswordsOutOfTheLog()
    {
        Zabrel_DeviceInfo d = device(0, "pw123");
        Zabrel_DeviceInfo copy = d;
        const int32_t handle = maker->ConnectDevice(d, &copy);
        QVERIFY(handle > 0);
        QCOMPARE(copy.LoginStatus, 1);
        QCOMPARE(copy.AnalogChan, 2u);
        QVERIFY(QByteArray(copy.CloudID).startsWith("zv"));
        QVERIFY(maker->DisconnectDevice(handle));

        Zabrel_DeviceInfo wrong = device(0, "pw124");
        Zabrel_DeviceInfo wrongCopy = wrong;
        QCOMPARE(maker->ConnectDevice(wrong, &wrongCopy), -7);
        QCOMPARE(wrongCopy.LoginStatus, -7);
        QCOMPARE(wrongCopy.CloudID[0], '\0'); // nothing learnt from a refusal

        QFile log(programFolder() + QStringLiteral("/TernConnectDeviceLog.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        const QByteArray where = "ip=" + emu.address(0).toLatin1() + ",port=" + QByteArray::number(emu.port(0));
        QVERIFY(text.contains("-->login type = ip login \r\n"));
        QVERIFY(text.contains("before login, " + where));
        QVERIFY(text.contains(where + ", login succeed,device type = "));
        QVERIFY(text.contains(where + ",error=-11301, login failed"));
        QVERIFY(!text.contains("pw12"));
    }

    // A device that refuses connections, retried for ten minutes of log time: the error log
    // and the log-in log count the repeated messages and stay small and under their limits.
    void refusingDeviceKeepsTheLogsBounded()
    {
        // A port bound but not listening: every connection to it is refused.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&at), sizeof at), 0);
        socklen_t length = sizeof at;
        QCOMPARE(::getsockname(fd, reinterpret_cast<sockaddr *>(&at), &length), 0);

        const QString loginLog = programFolder() + QStringLiteral("/TernConnectDeviceLog.txt");
        const qint64 loginLogBefore = QFileInfo(loginLog).size();
        static ManualClock clock; // outlives an early return before the clock is taken out
        CBoundedLogFile::setClock(&clock);
        const QString errorLog = CWriteLogThread::instance()->fileName();
        Zabrel_DeviceInfo d = makeDevice(1, "127.0.0.1");
        d.Port = ntohs(at.sin_port);
        int attempts = 0;
        for (; clock.steadyMs() < 10 * 60 * 1000; clock.advance(1000), ++attempts) {
            Zabrel_DeviceInfo copy = d;
            QVERIFY(maker->ConnectDevice(d, &copy) <= 0);
        }
        CWriteLogThread::UnInstance(); // writes what is queued and the counts
        CBoundedLogFile::setClock(nullptr);
        ::close(fd);

        const CBoundedLogFile::Limits limits;
        for (const QString &file : {errorLog, loginLog}) {
            QVERIFY(QFileInfo(file).size() <= limits.maxBytes);
            QVERIFY(!QFileInfo::exists(CBoundedLogFile::oldFile(file, limits.keptFiles + 1)));
        }
        // Each retried message was written once, not for each of the attempts.
        QVERIFY2(QFileInfo(loginLog).size() - loginLogBefore < 4096,
                 qPrintable(QString::number(QFileInfo(loginLog).size() - loginLogBefore)));
        const QByteArray errors = [&] {
            QFile f(errorLog);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY2(errors.size() < 4096, qPrintable(QString::number(errors.size())));
        QVERIFY(errors.contains(QByteArray::number(attempts - 1) + " more of: ----->>> 127.0.0.1"));
    }

    void configurationRoundTripAndClock()
    {
        const int32_t handle = login();
        QVERIFY(handle > 0);
        const QByteArray record("\x01\x02\x03\x04 configuration record");
        QCOMPARE(maker->SetDevConfig(handle, 0, 30, 1, record.constData(), record.size(), false), 1);
        QByteArray back(256, '\0');
        int32_t length = 0;
        QCOMPARE(maker->GetDevConfig(handle, 0, 30, 1, back.data(), back.size(), &length, false), 1);
        QCOMPARE(length, record.size());
        QCOMPARE(back.left(length), record);
        QByteArray special(4096, '\0');
        length = -1;
        QCOMPARE(maker->GetDevConfig(handle, 0, 65535, 0, special.data(), special.size(), &length, false), 1);
        QCOMPARE(length, 0);
        QCOMPARE(maker->GetDevConfig(handle + 1000, 0, 65535, 0, special.data(), special.size(), &length, false), 0);
        QVERIFY(maker->SycDeviceTime(handle));
        QVERIFY(
            emu.command(QStringLiteral("clock 0")).contains(QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd")));
        maker->DisconnectDevice(handle);
    }

    void recordSearchAsksAgainAfterSixtyFourFiles()
    {
        const int32_t handle = login();
        RecordSearchQuery query;
        query.login = handle;
        query.channel = 1;
        query.begin = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
        query.end = query.begin + 100 * 3600;
        QCOMPARE(maker->QueryRecordFile(query, &onRecords, &collected), 0);
        QTRY_COMPARE_WITH_TIMEOUT(collected.copyOf(collected.counts).size(), 2, 10000);
        QCOMPARE(collected.copyOf(collected.counts), (QList<int32_t>{64, 36}));
        const QList<DeviceRecordFile> records = collected.copyOf(collected.records);
        QCOMPARE(records.size(), 100);
        int motion = 0;
        for (const DeviceRecordFile &r : records) {
            QCOMPARE(r.channel, 1);
            motion += r.recordType == 2 ? 1 : 0;
            QVERIFY(r.recordType == 2 || r.recordType == 3);
        }
        QCOMPARE(motion, 50);
        maker->DisconnectDevice(handle);
    }

    void configurationBridgeFindsTheSessionsDevice()
    {
        FakeStore store;
        CLoginDeviceMdl::setDefaultStore(&store);
        Zabrel_DeviceInfo d = device(0, "pw123");
        store.put(d);
        DeviceConfigContext context{1};
        char buffer[64] = {};
        int32_t length = -1;
        QCOMPARE(deviceConfigGet(30, 0, buffer, sizeof buffer, &context, &length), 0); // not logged in
        QCOMPARE(deviceConfigSet(30, 0, buffer, 4, &context, 0), -3);
        QCOMPARE(deviceConfigSet(30, 0, buffer, 4, nullptr, 0), -1);
        DeviceConfigContext unknown{9};
        QCOMPARE(deviceConfigSet(30, 0, buffer, 4, &unknown, 0), -2);
        QCOMPARE(deviceConfigGet(30, 0, buffer, sizeof buffer, nullptr, &length), 0);

        store.setLoginId(1, login());
        const QByteArray record("bridge", 6);
        QVERIFY(deviceConfigSet(29, 2, record.constData(), record.size(), &context, 0) > 0); // the long write
        QVERIFY(deviceConfigGet(29, 2, buffer, sizeof buffer, &context, &length) > 0);
        QCOMPARE(QByteArray(buffer, length), record);
        QVERIFY(deviceConfigSet(31, 2, record.constData(), record.size(), &context, 0) > 0);
        QVERIFY(deviceConfigGet(31, 2, buffer, sizeof buffer, &context, &length) > 0);
        QCOMPARE(QByteArray(buffer, length), record);
        d = store.get(1);
        d.Vendor = 7;
        store.put(d);
        QCOMPARE(deviceConfigGet(31, 2, buffer, sizeof buffer, &context, &length), 0);
        maker->DisconnectDevice(store.get(1).LoginID);
        CLoginDeviceMdl::setDefaultStore(nullptr);
    }

    void playbackAndDownloadOfRecordings()
    {
        const int32_t handle = login();
        const int64_t begin = QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0)).toSecsSinceEpoch();
        Play play;
        const int32_t p = maker->PlaybackByTime(handle, 0, begin, begin + 2, &onPlayPosition, &onPlayData, &play);
        QVERIFY(p > 0);
        QVERIFY(maker->FastPlayback(p, 0, 4));
        QTRY_VERIFY_WITH_TIMEOUT(play.finished.load(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(play.frames.load(), 50, 20000); // two seconds at 25 frames
        QVERIFY(maker->StopPlayback(p));
        QVERIFY(!maker->StopPlayback(0));

        QTemporaryDir dir;
        char name[256] = {};
        Play download;
        const int32_t d = maker->DownLoadByTime(handle, 0, begin, begin + 1, name,
                                                qPrintable(dir.filePath("span.h264")), &onPlayPosition, &download);
        QVERIFY(d > 0);
        QCOMPARE(QByteArray(name), QByteArray("ch01_20260304100000.h264"));
        QVERIFY(maker->StopDownload(d));

        RecordFileEntry entry;
        entry.channel = 1;
        entry.begin = uint32_t(begin);
        entry.end = uint32_t(begin + 3600);
        strcpy(entry.fileName, "/idea0/2026-03-04/002/10.00.00-11.00.00[R].h264");
        Play file;
        const int32_t f = maker->DownLoadByRecordFile(handle, 1, &entry, qPrintable(dir.filePath("file.h264")),
                                                      &onPlayPosition, &file);
        QVERIFY(f > 0);
        QTRY_VERIFY_WITH_TIMEOUT(file.finished.load(), 20000);
        QVERIFY(maker->StopDownload(f));
        QVERIFY(QFileInfo(dir.filePath("file.h264")).size() > 0);
        QCOMPARE(maker->PlaybackByRecordFile(handle, 1, nullptr, &onPlayPosition, &onPlayData, &file), 0);
        maker->DisconnectDevice(handle);
    }

    void deviceLogFillsAWholeLogBuffer()
    {
        const int32_t handle = login();
        CarrowLogCondition condition{};
        condition.begin = {2000, 1, 1, 0, 0, 0, 0, 0};
        condition.end = {2100, 1, 1, 0, 0, 0, 0, 0};
        std::vector<char> buffer(sizeof(CarrowLogBuffer));
        QCOMPARE(maker->QueryDeviceLog(handle, &condition, buffer.data(), int32_t(buffer.size())), 1);
        CarrowLogBuffer log;
        memcpy(&log, buffer.data(), sizeof log);
        QVERIFY(log.count > 0 && log.count <= 128);
        // A buffer smaller than a whole log is refused instead of overrun.
        QCOMPARE(maker->QueryDeviceLog(handle, &condition, buffer.data(), 100), -1);
        maker->DisconnectDevice(handle);
    }

    void searchMakesASerialFromTheMac()
    {
        QVERIFY(emu.ok(QStringLiteral("serial 0 -")));
        QVector<Zabrel_LanDeviceInfo> found(4);
        int32_t count = 0;
        QVERIFY(maker->SearchDevice_V2(found.data(), found.size(), &count, 500, 0));
        QCOMPARE(count, 1);
        QByteArray mac(found[0].MAC);
        const qulonglong value = mac.replace(':', "").toULongLong(nullptr, 16) + 5;
        const QByteArray twelve = QByteArray::number(value, 16).rightJustified(12, '0');
        const QByteArray expected = QCryptographicHash::hash(twelve, QCryptographicHash::Md5).mid(4, 8).toHex();
        QCOMPARE(QByteArray(found[0].SerialNo), expected);
        QCOMPARE(QByteArray(found[0].IP), emu.address(0).toLatin1());
        QCOMPARE(found[0].TcpPort, uint32_t(emu.port(0)));
        QCOMPARE(found[0].AnswerKind, 0u);
        int32_t none = 0;
        QVERIFY(!maker->SearchDevice_V2(found.data(), 0, &none, 200, 0) || none == 0); // no room: nothing stored
    }

    void alarmCodesBecomeAlarmTypes_data()
    {
        QTest::addColumn<int>("eventCode");
        QTest::addColumn<int>("alarmType");
        const int table[][2] = {{1, 1}, {3, 1}, {4, 2}, {5, 0}, {6, 4}, {11, 6}, {12, 5}, {25, 3}, {34, 7}, {99, 0}};
        for (const auto &row : table)
            QTest::addRow("code %d", row[0]) << row[0] << row[1];
    }

    void alarmCodesBecomeAlarmTypes()
    {
        QFETCH(int, eventCode);
        QFETCH(int, alarmType);
        const int32_t handle = login();
        QVERIFY(handle > 0);
        maker->SetCallBack(CallbackMessage, reinterpret_cast<void *>(&onAlarm), &collected);
        QCOMPARE(maker->SetAlarmListen(handle, true), 1);
        {
            QMutexLocker l(&collected.m);
            collected.alarms.clear();
        }
        QVERIFY(emu.ok(QStringLiteral("alarm 0 1 %1").arg(eventCode)));
        QTRY_COMPARE_WITH_TIMEOUT(collected.copyOf(collected.alarms).size(), 1, 10000);
        const QList<QPair<int32_t, int32_t>> alarms = collected.copyOf(collected.alarms);
        QCOMPARE(alarms.first().first, alarmType);
        QCOMPARE(alarms.first().second, 1);
        maker->SetCallBack(CallbackMessage, nullptr, nullptr);
        maker->DisconnectDevice(handle);
    }

    void talkFramesReachTheDevice()
    {
        const int32_t handle = login();
        const int32_t talk = maker->StartTalk(handle, nullptr, nullptr, nullptr);
        QVERIFY(talk > 0);
        const QByteArray frame(328, '\x11');
        QCOMPARE(maker->SendTalkData(talk, frame.constData(), uint32_t(frame.size())), 1);
        maker->StopTalk(talk);
        QCOMPARE(maker->SendTalkData(talk, frame.constData(), uint32_t(frame.size())), 0); // stopped
        maker->DisconnectDevice(handle);
    }

    void liveStreamAndReboot()
    {
        const int32_t handle = login();
        const int32_t stream = maker->ConnectChanel(handle, 0, 1, nullptr, &onFrame, &collected);
        QVERIFY(stream > 0);
        QTRY_VERIFY_WITH_TIMEOUT(collected.frames.load() > 5, 10000);
        QVERIFY(maker->DisconnectChanel(stream));
        ISocketInterFace::StreamEntry entry;
        QCOMPARE(maker->findStream(stream, &entry), -1);
        PTZParam ptz;
        ptz.value1 = 4;
        QVERIFY(maker->PTZControl(handle, 2, 0, &ptz));
        maker->RebootDevice(handle);
        QTRY_COMPARE_WITH_TIMEOUT(collected.lostLogins.load(), 1, 10000);
        QCOMPARE(collected.lostLogin.load(), handle);
    }
};

QTEST_GUILESS_MAIN(tst_ternconnect)
#include "tst_ternconnect.moc"
