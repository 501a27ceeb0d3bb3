// The record-plan program as the main program's record-plan page runs it: a process started
// with the user's name, the password on its standard input, watched and stopped through
// Thessor/RunStatus in config.ini. Runs the real program over the real library and the device
// emulator.
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>

#include "AviKeyTime.h"
#include "CIniFile.h"
#include "DataTestKit.h"
#include "EmulatorProcess.h"
#include "PasswordCipher.h"
#include "ProbeVideo.h"
#include "core/CDetachedProcess.h"
#include "zabrel_api_recording.h"

namespace {

const char kSecret[] = "Rec-Pass-4711";

QString configPath()
{
    return programFolder() + QStringLiteral("/config.ini");
}

int runStatus()
{
    const CIniFile ini(configPath());
    return ini.value(QStringLiteral("Thessor/RunStatus"), -1).toInt();
}

void setRunStatus(int value)
{
    CIniFile ini(configPath());
    ini.setValue(QStringLiteral("Thessor/RunStatus"), value);
    ini.sync();
}

QByteArray procFile(qint64 pid, const char *name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void fill(char *field, size_t size, const char *text)
{
    std::strncpy(field, text, size - 1);
}

// The program records only where its disk has the reserve plus a gigabyte free. The temporary
// folder of a small build machine may not have that much, a memory file system usually has, so
// the record disk goes wherever there is most room.
QString roomiestTemporaryBase()
{
    QString best = QDir::tempPath();
    qint64 most = QStorageInfo(best).bytesAvailable();
    const QString memory = QStringLiteral("/dev/shm");
    const QStorageInfo info(memory);
    if (info.isValid() && info.isReady() && QFileInfo(memory).isWritable() && info.bytesAvailable() > most)
        best = memory;
    return best;
}

constexpr qint64 kRecordRoomBytes = (1024 + 16) * qint64(1048576); // a gigabyte above a reserve of 0

} // namespace

class TestThessorProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startedByThePageRunsAndStopsOnSeven();
    void detachedStartWithPasswordOnInput();
    void loginResults_data();
    void loginResults();
    void secondStartExitsQuietly();
    void newStartWorksAfterSigkill();
    void storedLoginWithoutArguments();
    void recordPlanRecordsWithOnlyThessor();
    void alarmRecordingBeginsBeforeTheAlarm_data();
    void alarmRecordingBeginsBeforeTheAlarm();

private:
    bool enoughRoom();
    std::unique_ptr<QProcess> start(const QStringList &args, const QByteArray &input);
    void stopAndExpectZero(QProcess &p);

    EmulatorProcess m_emulator;
    QTemporaryDir m_disk{roomiestTemporaryBase() + QStringLiteral("/tst_thessor_disk-XXXXXX")};
    qint64 m_detached = 0;
};

void TestThessorProcess::initTestCase()
{
    QVERIFY2(m_disk.isValid(), qPrintable(m_disk.errorString()));
    QVERIFY2(m_emulator.start(1, 1), qPrintable(m_emulator.errorString()));
    EventRecorder events;
    wipeLibrary();
    startLibrary(events);
    QCOMPARE(loginAndWait(events, "admin", ""), 1);
    QVERIFY(Zabrel_Client_AddUser("recorder", kSecret, 0xffffffffu) > 0);
    QVERIFY(Zabrel_Client_AddUser("viewer", "view", 1u << UserRight_Monitor) > 0);
    // The recorder's plan: channel 0 of the emulated device, all week long.
    QCOMPARE(loginAndWait(events, "recorder", kSecret), 1);
    int32_t device = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            device = Zabrel_Client_AddDeviceByIP(m_emulator.address(0).toUtf8().constData(), m_emulator.port(0),
                                                 "admin", "", 0, "Gate", 0, 1, 1);
            return device != -6;
        },
        20000));
    QVERIFY2(device > 0, qPrintable(QString::number(device)));
    ThessorDeviceInfo slot;
    std::memset(&slot, 0, sizeof slot);
    slot.ID = 1;
    slot.DeviceID = device;
    slot.RecordChannel = 0;
    slot.Port = m_emulator.port(0);
    fill(slot.Name, sizeof slot.Name, "Gate");
    fill(slot.Address, sizeof slot.Address, m_emulator.address(0).toUtf8().constData());
    fill(slot.UserName, sizeof slot.UserName, "admin");
    fill(slot.ChannelName, sizeof slot.ChannelName, "CAM1");
    QCOMPARE(Zabrel_Client_AddThessorDevice(slot), 1);
    ThessorTimeInfo week;
    std::memset(&week, 0, sizeof week);
    week.DeviceID = device;
    week.Channel = 0;
    for (ThessorDayPlan &day : week.Days) {
        day.PeriodNum = 1;
        day.Periods[0] = {ThessorRecordType_Normal | ThessorRecordType_Alarm | ThessorRecordType_Motion, 0, 86400};
    }
    QCOMPARE(Zabrel_Client_AddThessorTime(&week), 1);
    Zabrel_Client_UnInit();
    QCOMPARE(QFileInfo(programFolder() + QStringLiteral("/data")).permissions() & 0x0077, QFile::Permissions());

    CIniFile user(userFolder("recorder") + QStringLiteral("/config.ini"));
    user.setValue(QStringLiteral("Thessor/DiskNo"), m_disk.path() + QLatin1Char('/'));
    user.setValue(QStringLiteral("Thessor/DiskReserveSpace"), 0);
    // Three seconds after an alarm's end: with a key frame a second, the file then ends in a later
    // second than the alarm's even when the machine is so busy that the stream comes in a second
    // late (with two, under a full parallel test run, the last key frame fell in the alarm's own
    // second).
    user.setValue(QStringLiteral("Thessor/AlarmRecordDelayTime"), 3);
    user.sync();
}

void TestThessorProcess::init()
{
    QFile::remove(configPath());
}

void TestThessorProcess::cleanup()
{
    if (m_detached > 0)
        ::kill(pid_t(m_detached), SIGKILL); // a failed check left it running
    m_detached = 0;
}

std::unique_ptr<QProcess> TestThessorProcess::start(const QStringList &args, const QByteArray &input)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/Thessor"), args);
    if (!p->waitForStarted(30000))
        return p;
    if (!input.isNull())
        p->write(input);
    p->closeWriteChannel();
    return p;
}

void TestThessorProcess::stopAndExpectZero(QProcess &p)
{
    setRunStatus(7);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(runStatus(), 0);
}

void TestThessorProcess::startedByThePageRunsAndStopsOnSeven()
{
    setRunStatus(7); // an old stop request does not end the new instance
    auto p = start({QStringLiteral("recorder")}, QByteArray(kSecret) + '\n');
    QList<int> seen;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const int v = runStatus();
            if (seen.isEmpty() || seen.last() != v)
                seen << v;
            return v == 5;
        },
        60000));
    QVERIFY2(seen.first() == 7 || seen.first() == 2 || seen.first() == 5, qPrintable(QString::number(seen.first())));
    QVERIFY(!seen.mid(1).contains(7));
    QCOMPARE(p->state(), QProcess::Running);

    // No password in the command line, the environment or config.ini.
    const QByteArray cmdline = procFile(p->processId(), "cmdline");
    const QByteArray environ = procFile(p->processId(), "environ");
    QVERIFY(cmdline.contains("Thessor"));
    QVERIFY(!environ.isEmpty());
    QVERIFY(!cmdline.contains(kSecret));
    QVERIFY(!environ.contains(kSecret));
    QFile config(configPath());
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QByteArray text = config.readAll();
    QVERIFY2(!text.contains("Password"), text.constData());

    stopAndExpectZero(*p);
}

void TestThessorProcess::detachedStartWithPasswordOnInput()
{
    // Exactly as the record-plan page starts it: detached, the password on standard input.
    qint64 pid = 0;
    QVERIFY(CDetachedProcess::startWithInput(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/Thessor"),
                                             {QStringLiteral("recorder")}, kSecret, &pid));
    QVERIFY(pid > 0);
    m_detached = pid;
    QTRY_COMPARE_WITH_TIMEOUT(runStatus(), 5, 60000);
    QVERIFY(!procFile(pid, "cmdline").contains(kSecret));
    QVERIFY(!procFile(pid, "environ").contains(kSecret));
    // its own session: not in the test's process group
    QVERIFY(::getsid(pid_t(pid)) != ::getsid(0));
    setRunStatus(7);
    QTRY_COMPARE_WITH_TIMEOUT(runStatus(), 0, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(pid), 0) != 0, 30000);
    m_detached = 0;
}

void TestThessorProcess::loginResults_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("status");
    QTest::newRow("wrong password") << QStringLiteral("recorder") << QByteArray("nope\n") << 3;
    QTest::newRow("unknown user") << QStringLiteral("nobody") << QByteArray("x\n") << 3;
    QTest::newRow("no record right") << QStringLiteral("viewer") << QByteArray("view\n") << 4;
    QTest::newRow("nothing on standard input") << QStringLiteral("recorder") << QByteArray("") << 3;
}

void TestThessorProcess::loginResults()
{
    QFETCH(QString, user);
    QFETCH(QByteArray, password);
    QFETCH(int, status);
    auto p = start({user}, password);
    QTRY_COMPARE_WITH_TIMEOUT(runStatus(), status, 60000);
    QCOMPARE(QFileInfo(configPath()).permissions() & 0x0077, QFile::Permissions()); // made owner-only
    QTest::qWait(300);
    QCOMPARE(p->state(), QProcess::Running); // it stays in the tray
    stopAndExpectZero(*p);
}

void TestThessorProcess::secondStartExitsQuietly()
{
    auto first = start({QStringLiteral("recorder")}, QByteArray(kSecret) + '\n');
    QTRY_COMPARE_WITH_TIMEOUT(runStatus(), 5, 60000);
    auto second = start({QStringLiteral("recorder")}, QByteArray(kSecret) + '\n');
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(runStatus(), 2); // written before the single-instance test
    QCOMPARE(first->state(), QProcess::Running);
    stopAndExpectZero(*first);
}

void TestThessorProcess::newStartWorksAfterSigkill()
{
    auto first = start({QStringLiteral("recorder")}, QByteArray(kSecret) + '\n');
    QTRY_COMPARE_WITH_TIMEOUT(runStatus(), 5, 60000);
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(30000));
    setRunStatus(0);
    auto second = start({QStringLiteral("recorder")}, QByteArray(kSecret) + '\n');
    QTRY_COMPARE_WITH_TIMEOUT(runStatus(), 5, 60000);
    stopAndExpectZero(*second);
}

void TestThessorProcess::storedLoginWithoutArguments()
{
    char stored[256] = {};
    QVERIFY(encryptToBuffer(kSecret, stored, sizeof stored, PasswordKey::User, kLoginPasswordMaxBytes));
    {
        CIniFile ini(configPath());
        ini.setValue(QStringLiteral("Thessor/UserName"), QStringLiteral("recorder"));
        ini.setValue(QStringLiteral("Thessor/Password"), QString::fromLatin1(stored));
        ini.sync();
    }
    auto p = start({}, QByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(runStatus(), 5, 60000);
    stopAndExpectZero(*p);
}

bool TestThessorProcess::enoughRoom()
{
    const qint64 room = QStorageInfo(m_disk.path()).bytesAvailable();
    if (room >= kRecordRoomBytes)
        return true;
    qWarning().noquote() << m_disk.path() << "has" << room / 1048576 << "MB free; the program records only above 1 GB";
    return false;
}

void TestThessorProcess::recordPlanRecordsWithOnlyThessor()
{
    if (!enoughRoom())
        QSKIP("too little room on the record disk");
    auto p = start({QStringLiteral("recorder")}, QByteArray(kSecret) + '\n');
    QTRY_COMPARE_WITH_TIMEOUT(runStatus(), 5, 60000);
    const QString records = m_disk.path() + QStringLiteral("/Records");
    auto recorded = [&] {
        qint64 largest = 0;
        QDirIterator it(records, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            largest = qMax(largest, it.fileInfo().size());
        }
        return largest;
    };
    QTRY_VERIFY_WITH_TIMEOUT(recorded() > 32 * 1024, 90000);
    stopAndExpectZero(*p);
}

// An input alarm and a motion alarm raised and ended at the emulator: the running program
// records a file of the alarm's kind that begins with its pre-record time of video before the
// alarm (the first picture's device time, and the pictures before the alarm counted), goes on
// after the alarm's end for the post-alarm delay, and that ffprobe reads.
void TestThessorProcess::alarmRecordingBeginsBeforeTheAlarm_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("folder");
    QTest::newRow("input alarm") << 1 << QStringLiteral("Alarm");
    QTest::newRow("motion") << 4 << QStringLiteral("Motion");
}

void TestThessorProcess::alarmRecordingBeginsBeforeTheAlarm()
{
    QFETCH(int, code);
    QFETCH(QString, folder);
    if (!enoughRoom())
        QSKIP("too little room on the record disk");
    constexpr int kPreRecord = 5;
    {
        CIniFile ini(configPath());
        ini.setValue(QStringLiteral("AlarmGlobal/PreRecordTime"), kPreRecord);
        ini.sync();
    }
    const QString records = m_disk.path() + QStringLiteral("/Records");
    const auto filesIn = [](const QString &top) {
        QStringList found;
        QDirIterator it(top, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        return found;
    };
    const QStringList earlier = filesIn(records);
    auto p = start({QStringLiteral("recorder")}, QByteArray(kSecret) + '\n');
    QTRY_COMPARE_WITH_TIMEOUT(runStatus(), 5, 60000);
    // The plan's continuous recording of this run shows how long the channel has streamed:
    // seven seconds of pictures (25 a second, one chunk each) before the alarm.
    const auto pictures = [&] {
        qsizetype most = 0;
        for (const QString &path : filesIn(records)) {
            if (earlier.contains(path) || path.contains(QLatin1String("/Alarm/"))
                || path.contains(QLatin1String("/Motion/")))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                most = qMax(most, file.readAll().count("00dc"));
        }
        return most;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pictures() >= 7 * 25, 90000);
    const QString start = QStringLiteral("alarm 0 0 %1 1").arg(code);
    QVERIFY(QTest::qWaitFor([&] { return m_emulator.command(start) == QLatin1String("ok sent=1"); }, 30000));
    const qint64 raised = QDateTime::currentSecsSinceEpoch();
    QVERIFY(m_emulator.ok(QStringLiteral("alarm 0 0 %1 0").arg(code)));
    // The file is whole once the delay after the end has passed and the program closed it.
    QString path;
    QStringList fields;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QString &file : filesIn(records)) {
                if (earlier.contains(file) || !file.contains(QLatin1Char('/') + folder + QLatin1Char('/'))
                    || !file.endsWith(QLatin1String(".avi")))
                    continue;
                path = file;
                fields = probeVideo(path);
                if (fields.value(0) == QLatin1String("h264"))
                    return true;
            }
            return false;
        }(),
        60000);
    stopAndExpectZero(*p);
    // Device time in whole seconds, and the alarm taken within a second of its sending: the
    // first picture lies the pre-record time before the alarm, the last one after it.
    const QList<qint64> keys = aviKeyTimes(path);
    QVERIFY(!keys.isEmpty());
    QVERIFY2(keys.first() <= raised - kPreRecord + 1 && keys.first() >= raised - kPreRecord - 3,
             qPrintable(QStringLiteral("%1 %2").arg(keys.first()).arg(raised)));
    QVERIFY2(keys.last() > raised, qPrintable(QStringLiteral("%1 %2").arg(keys.last()).arg(raised)));
    QVERIFY2(fields.value(1).toInt() >= (kPreRecord + 1) * 25, qPrintable(fields.join(QLatin1Char(','))));
}

QTEST_GUILESS_MAIN(TestThessorProcess)
#include "tst_thessor_process.moc"
