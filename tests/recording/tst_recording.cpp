/*
 * Records live video from one emulated device and checks the files, the index rows and the client
 * events that come of it. initTestCase() logs in, adds the device and opens its video in window 0;
 * the tests then run in their declared order on that shared device and window. The library works
 * on threads of its own, so most results are polled with a time limit, and its events arrive
 * through onEvent() in a list that count() searches. Tests that change the record settings or the
 * free space put them back for the next ones, while the injected clock is only moved forward.
 */
#include <QtTest>

#include <QProcess>
#include <mutex>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "CDeviceRuntimeState.h"
#include "CLogicMdl.h"
#include "CLoginDeviceMdl.h"
#include "CMonitorHandle.h"
#include "CMonitorMdl.h"
#include "CRealSession.h"
#include "CRecordMdl.h"
#include "CRecordSettingCache.h"
#include "CStorageManager.h"
#include "CWndInfo.h"
#include "EmulatorProcess.h"
#include "HeldVideo.h"
#include "ManualClock.h"
#include "PreviewWindow.h"
#include "ProbeVideo.h"
#include "RecordClock.h"
#include "Trevel.h"
#include "zabrel_api_prerecord.h"
#include "zabrel_client.h"

// Local recording end to end against the device emulator: exports and plan checks, live-view
// worker, session, decode channel, record index; the clock and the free space are injected.
namespace {

// One call of the event callback, kept by value so that it can be counted later. The pointer-sized
// argument and the last 32-bit one are dropped.
struct Event
{
    int32_t eventClass, code, v1, v2, v3, v4;
};

// Guards g_events and g_freeMB, which the library's callback and the free space source use while a
// test reads or sets them.
std::mutex g_mutex;
QVector<Event> g_events;
ManualClock g_clock(QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0))); // a Wednesday
uint64_t g_freeMB = 100000;

void onEvent(int32_t eventClass, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t, int32_t v4, int32_t,
             void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_events.append({eventClass, code, v1, v2, v3, v4});
}

// Events are never removed, so the result covers the whole run. A test that wants its own events
// takes the count first and then waits for that number plus one.
int count(int32_t eventClass, int32_t code)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return int(std::count_if(g_events.begin(), g_events.end(),
                             [&](const Event &e) { return e.eventClass == eventClass && e.code == code; }));
}

QDateTime now()
{
    return g_clock.localTime();
}

void setNow(const QDateTime &t)
{
    g_clock.setWallTime(t);
}

void setFreeMB(uint64_t mb)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_freeMB = mb;
}

struct Window : PreviewWindow
{
    explicit Window(int32_t n)
        : PreviewWindow(n, 0x7000)
    {
    }
};

// The range from 0 to INT32_MAX and RecordFile_Any let rows of every time and type through, so
// callers need not know when a file was recorded.
QList<RecordFileRow> indexedFiles(int32_t deviceId, int32_t channel)
{
    QList<RecordFileRow> rows;
    CStorageManager::instance()->queryRecordFiles(deviceId, channel, 0, INT32_MAX, rows, RecordFile_Any);
    return rows;
}

// The index is queried anew on each call, so this can be polled until a closed file appears. The
// wanted path is cleaned before it is compared, so a doubled slash in it does no harm. `found` is
// written on a match only and otherwise keeps what it held.
bool indexed(int32_t deviceId, int32_t channel, const QString &path, RecordFileRow *found = nullptr)
{
    for (const RecordFileRow &row : indexedFiles(deviceId, channel))
        if (QString::fromUtf8(row.path) == QDir::cleanPath(path)) {
            if (found)
                *found = row;
            return true;
        }
    return false;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A file that does not exist has size 0, so a poll for a minimum size simply goes on waiting.
qint64 sizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

// Video frames that the stream-file parser finds in a raw file.
int parsedVideoFrames(const QString &path)
{
    QFile file(path);
    // -1 fails every "more than n frames" check of the callers, so an unreadable file cannot pass
    // for a short one.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    TrevelHandle parser = Trevel_Create(0, 4 * 1024 * 1024);
    Trevel_InputData(parser, reinterpret_cast<const uint8_t *>(bytes.constData()), uint32_t(bytes.size()));
    int frames = 0;
    // The whole file is already in the parser, so a null frame means that it has been used up.
    // Only usable frames of type 1 are counted; the others are read and passed over.
    while (const TrevelFrameInfo *f = Trevel_GetFrame(parser))
        if (f->usable && f->frameType == 1)
            ++frames;
    Trevel_Destroy(parser);
    return frames;
}

// The window is looked up and read under one hold of the window lock, so it cannot be swapped
// between the two steps by code that takes the same lock. False means either that the window does
// not record by hand or that there is no such window.
bool manualFlag(int32_t window)
{
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    CWndInfo *wnd = center->wndByIndex(window);
    return wnd && wnd->ManualRecording();
}

CMonitorMdl *monitor()
{
    return CClientCenter::instance()->logicMdl()->monitorMdl();
}

// Builds a week that is zero except for the first period of one day. Start and end are seconds
// since midnight, so 09:00 to 11:00 is 32400 to 39600, and `type` is a set of bits: 3 covers the
// kinds of both bit 1 and bit 2.
ThessorTimeInfo weekWithPeriod(int32_t deviceId, int32_t channel, int day, int start, int end, uint32_t type)
{
    ThessorTimeInfo week{};
    week.DeviceID = deviceId;
    week.Channel = channel;
    week.Days[day].Periods[0] = {};
    week.Days[day].Periods[0].StartTime = start;
    week.Days[day].Periods[0].EndTime = end;
    week.Days[day].Periods[0].RecordType = type;
    return week;
}

} // namespace

class tst_recording : public QObject
{
    Q_OBJECT
    EmulatorProcess m_emulator;
    // The id that adding the device returned, 0 before that. The index rows are looked up by it,
    // even after the last test has removed the device.
    int32_t m_device = 0;
    // Serves both as the one disk of the record settings and as the parent of the folders that the
    // tests name themselves.
    QTemporaryDir m_disk;
    std::unique_ptr<Window> m_window;

    // Each recording gets a name of its own, which is what lets the tests expect exactly one file
    // in its folder.
    QString base(const QString &name) const { return m_disk.filePath(name); }

    // With 30 minutes for a file no recording is split unless a test asks for less. The reserve of
    // 5000 MB stands against 100000 MB of injected space, and with overwriting off the disk guard
    // deletes no files of earlier tests.
    MainRecordSettings settings(int32_t packageMinutes = 30) const
    {
        MainRecordSettings s;
        s.disks = {m_disk.path() + QLatin1Char('/')};
        s.leaveSpace = 5000;
        s.packageTime = packageMinutes;
        s.overwrite = false;
        return s;
    }

private slots:
    void initTestCase()
    {
        // The clock and the free space source are put in before the client starts, so that its
        // threads never work with the real ones.
        RecordClock::setClock(&g_clock);
        CRecordMdl::setFreeSpaceSource([](const QString &, uint64_t &freeBytes, uint64_t &totalBytes) {
            std::lock_guard<std::mutex> lock(g_mutex);
            freeBytes = g_freeMB * 1048576u;
            totalBytes = freeBytes * 2;
            return true;
        });
        QVERIFY2(m_emulator.start(1, 2), qPrintable(m_emulator.errorString()));
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        // Adding is tried again as long as it returns -6. Any other value ends the wait, an error
        // included, and the check after it tells an id from an error by its sign.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (m_device = Zabrel_Client_AddDeviceByIP(m_emulator.address(0).toUtf8().constData(),
                                                               m_emulator.port(0), "admin", "", 0, "Recorded", 0, 2, 2))
                       != -6;
            },
            20000));
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        QTRY_VERIFY_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(m_device)) == Online, 30000);
        // The sweep of the loader pass queues every device once more: a log-out before it ends
        // is undone by its log-in.
        CLoginDeviceMdl *logins = CClientCenter::instance()->existingLogicMdl()->loginDeviceMdl();
        QVERIFY(logins);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_UserDataLoaded) >= 1,
                                 30000); // the loader pass, which starts the sweep
        QTRY_VERIFY_WITH_TIMEOUT(!logins->sweeping() && logins->queues().empty(), 30000);
        // The open logs the device in afresh, so that the session finds the device's log-in.
        LogicMessage logout;
        logout.setCode(LOT_Request_LoginNotice);
        logout.setKind(LogicKind_OneWay);
        logout.w[LogicMessage::W_DeviceId] = m_device;
        QVERIFY(CAppThread::post(logout) >= 0);
        // The message is one-way and brings no answer, so the device's status is what shows that
        // the log-out is done. A preview started earlier could still meet the old log-in.
        QTRY_COMPARE_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(m_device)), Idle, 20000);
        // The record model starts at the end of the user's data loading, after the settings.
        QTRY_VERIFY_WITH_TIMEOUT(CClientCenter::instance()->logicMdl()->recordMdl()->diskGuardRunning(), 20000);
        // Set only after the user's data has been loaded, since that loading brings in settings
        // that would replace these.
        CRecordSettingCache::instance().setMainSettings(settings());
        m_window = std::make_unique<Window>(0);
        Zabrel_Client_StartPreview(m_device, 0, 0, 1, 0);
        // Five delivered frames show that the log-in, the session and the decoding work, so a
        // later failure points at the recording.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->sink->delivered() >= 5, 20000);
    }

    // The client is shut down first: until then its threads may still deliver frames to the window
    // and ask the injected clock and free space source, so these go afterwards.
    void cleanupTestCase()
    {
        Zabrel_Client_UnInit();
        m_window.reset();
        RecordClock::setClock(nullptr);
        CRecordMdl::setFreeSpaceSource({});
    }

    // ---- names and plan periods ----

    void namesFiles_data()
    {
        // The folder is the base, a subfolder for motion or alarm, and the window number counted
        // from 1: motion in window 4 under "/r/" gives "/r/Motion/5", without a doubled slash.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("manual, window 0") << int(SessionRecord_Manual) << "/r" << 0 << 0 << "/r/1"
                                          << ".avi";
        QTest::newRow("manual, window 255") << int(SessionRecord_Manual) << "/r" << 255 << 1 << "/r/256"
                                            << ".avi";
        // Kind and protocol decide the suffix together: protocols 2 and 3 turn a manual file into
        // .h264, while the raw row with protocol 3 keeps .avi.
        QTest::newRow("manual, protocol 3") << int(SessionRecord_Manual) << "/r" << 0 << 3 << "/r/1"
                                            << ".h264";
        QTest::newRow("manual, protocol 2") << int(SessionRecord_Manual) << "/r" << 0 << 2 << "/r/1"
                                            << ".h264";
        QTest::newRow("raw, protocol 3") << int(SessionRecord_RawSave) << "/r" << 0 << 3 << "/r/1"
                                         << ".avi";
        QTest::newRow("motion, trailing slash") << int(SessionRecord_Motion) << "/r/" << 4 << 8 << "/r/Motion/5"
                                                << ".avi";
        QTest::newRow("alarm") << int(SessionRecord_Alarm) << "/r" << 1 << 9 << "/r/Alarm/2"
                               << ".avi";
        QTest::newRow("manual, trailing slash") << int(SessionRecord_Manual) << "/r/" << 0 << 0 << "/r/1"
                                                << ".avi";
    }

    void namesFiles()
    {
        QFETCH(int, kind);
        QFETCH(QString, base);
        QFETCH(int, window);
        QFETCH(int, protocol);
        QFETCH(QString, folder);
        QFETCH(QString, suffix);
        const auto k = SessionRecordKind(kind);
        QCOMPARE(CRealSession::recordFileFolder(k, base, window), folder);
        // Each part of the time is padded with zeros and the milliseconds come last, so 2026-01-02
        // 03:04:05.067 becomes 20260102030405067 and names sort by time.
        const QDateTime start(QDate(2026, 1, 2), QTime(3, 4, 5, 67));
        QCOMPARE(CRealSession::recordFileName(k, protocol, start), QStringLiteral("20260102030405067") + suffix);
    }

    void testsPlanPeriods_data()
    {
        // Each kind looks for its own bit in the period's type: kind 0 for 4, kind 1 for 1 and
        // kind 2 for 2. A period without that bit counts as outside even when the time fits.
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("type");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("outside");
        // Wednesday is day 3 of the week; the period runs 09:00:00 to 11:00:00.
        QTest::newRow("motion inside") << 2 << 2u << QTime(10, 0) << false;
        QTest::newRow("motion at start") << 2 << 2u << QTime(9, 0) << false;
        // The start belongs to the period and the end does not: 09:00:00 is inside, 11:00:00 is
        // already outside.
        QTest::newRow("motion at end") << 2 << 2u << QTime(11, 0) << true;
        QTest::newRow("motion, alarm period") << 2 << 1u << QTime(10, 0) << true;
        // 3 is 1 | 2, so the alarm's bit is found although the motion bit is set as well.
        QTest::newRow("alarm, both bits") << 1 << 3u << QTime(10, 0) << false;
        QTest::newRow("timed") << 0 << 4u << QTime(10, 0) << false;
        QTest::newRow("timed, motion period") << 0 << 2u << QTime(10, 0) << true;
    }

    void testsPlanPeriods()
    {
        QFETCH(int, kind);
        QFETCH(uint, type);
        QFETCH(QTime, time);
        QFETCH(bool, outside);
        const ThessorTimeInfo week = weekWithPeriod(1, 0, 3, 9 * 3600, 11 * 3600, type);
        QCOMPARE(CMonitorMdl::isOutsidePlan(week, QDateTime(QDate(2026, 3, 4), time), kind), outside);
        // Another day has no period.
        QVERIFY(CMonitorMdl::isOutsidePlan(week, QDateTime(QDate(2026, 3, 5), time), kind));
    }

    // ---- manual recording (raw saving) ----

    void manualRecordWritesRawFileAndIndexesIt()
    {
        const QString folder = base("manual") + QStringLiteral("/1");
        // The 1 means only that the request was taken; the recording begins later, so the window's
        // flag is polled before anything relies on it.
        QCOMPARE(Zabrel_Client_StartManualRecord(0, 0, base("manual").toUtf8().constData()), 1);
        QTRY_VERIFY_WITH_TIMEOUT(manualFlag(0), 20000);
        QCOMPARE(Zabrel_Client_StartManualRecord(0, 0, nullptr), -1); // already records
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(folder).size(), 1, 20000);
        const QString path = folder + QLatin1Char('/') + filesIn(folder).first();
        QVERIFY(path.endsWith(QLatin1String(".avi")));
        QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 64 * 1024, 30000);
        QCOMPARE(Zabrel_Client_StopManualRecord(0), 1);
        RecordFileRow row;
        // The row appears once the file has been closed, so its arrival is also the sign that the
        // content can be checked.
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, path, &row), 20000);
        QCOMPARE(int(row.type), int(RecordFile_Other));
        QCOMPARE(row.window, 0u);
        // The file holds the raw stream in spite of its .avi name, so the stream parser counts its
        // frames here and not probeVideo().
        QVERIFY(parsedVideoFrames(path) > 10);
        QVERIFY(!manualFlag(0));
        // Still one file: the refused second start opened none.
        QCOMPARE(filesIn(folder).size(), 1);
    }

    // ---- plan-driven recording ----

    void recordingWritesAviThatFfprobeReads()
    {
        const QString folder = base("plan") + QStringLiteral("/1");
        // Counted before the start, so that events of earlier tests do not matter to the
        // comparisons below.
        const int started = count(ClientEvent_Media, MediaEvent_RecordStarted),
                  stopped = count(ClientEvent_Media, MediaEvent_RecordStopped),
                  begun = count(ClientEvent_Device, DeviceEvent_ManualRecordStarted);
        CMonitorHandle::instance()->StartRecord(m_device, 0, 0, base("plan").toUtf8());
        CMonitorHandle::instance()->StartRecord(m_device, 0, 0, base("plan").toUtf8()); // same window: no new file
        QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_ManualRecordStarted), begun + 1, 20000);
        // Compared without a wait: once the device event has arrived, this one must be there too,
        // and the second StartRecord() must not have added another.
        QCOMPARE(count(ClientEvent_Media, MediaEvent_RecordStarted), started + 1);
        QCOMPARE(filesIn(folder).size(), 1);
        const QString path = folder + QLatin1Char('/') + filesIn(folder).first();
        QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 64 * 1024, 30000);
        CMonitorHandle::instance()->StopRecord(m_device, 0);
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, path), 20000);
        QCOMPARE(Zabrel_Client_isRecording(0), 0);
        QCOMPARE(count(ClientEvent_Media, MediaEvent_RecordStopped), stopped + 1);
        // This count is absolute and not relative like the ones above, so it depends on the order:
        // a test placed before this one that ends such a recording would upset it.
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_ManualRecordStopped), 1, 20000);

        // Probed only after the file is closed and indexed, as an AVI gets its final frame counts
        // and index when it is finished. Field 0 is the codec and field 1 the number of frames; a
        // missing field reads as empty or 0, so a failed probe fails the checks.
        const QStringList fields = probeVideo(path);
        QCOMPARE(fields.value(0), QStringLiteral("h264"));
        QVERIFY2(fields.value(1).toInt() > 10, qPrintable(fields.join(QLatin1Char(','))));
    }

    // The main program records an alarm of a shown channel without a record plan: the file
    // begins with the pre-alarm video the channel holds (its record with it), and ends once the
    // alarm has ended.
    void mainProgramAlarmRecordsFromItsBegin()
    {
        Zabrel_Client_SetPreRecordTime(5);
        // The alarm may only begin once five seconds of video are held; with less, the file could
        // not reach back to t - 5.
        QTRY_VERIFY_WITH_TIMEOUT(heldVideoMs(0) >= 5000, 30000);
        const int64_t t = now().toSecsSinceEpoch();
        // No folder is passed to StartAlarmRecord(): the file goes below the Records folder of the
        // configured disk, under Alarm and the window number counted from 1.
        const QString folder = m_disk.filePath("Records/Alarm/1");
        Zabrel_Client_StartAlarmRecord(m_device, 0, 1, t - 5, t + 15);
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(folder).size(), 1, 20000);
        const QString path = folder + QLatin1Char('/') + filesIn(folder).first();
        QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 64 * 1024, 30000);
        // The alarm lasts until t + 15, so 16 seconds on the injected clock put the time just past
        // its end without a real wait.
        setNow(now().addSecs(16));
        Zabrel_Client_StopAlarmRecord(m_device, 0, 1, 0, 0);
        RecordFileRow row;
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, path, &row), 20000);
        // Whole groups of pictures (a second each) back to at least five seconds.
        QVERIFY2(int64_t(row.startTime) <= t - 5 && int64_t(row.startTime) >= t - 7,
                 qPrintable(QString::number(t - row.startTime)));
        // The end time follows the injected clock, which stands at t + 16 or later when the file
        // is closed.
        QVERIFY(int64_t(row.endTime) >= t + 16);
        const QStringList fields = probeVideo(path);
        QCOMPARE(fields.value(0), QStringLiteral("h264"));
        // 5 * 25 = 125 frames are the five seconds before the alarm at 25 frames a second.
        QVERIFY2(fields.value(1).toInt() >= 5 * 25, qPrintable(fields.join(QLatin1Char(','))));
        // Turned off again, so that the recordings of the later tests do not begin with held
        // video.
        Zabrel_Client_SetPreRecordTime(0);
    }

    void noDiskRoomRefusesRecording()
    {
        CRecordSettingCache::instance().setMainSettings(settings());
        setFreeMB(5000); // exactly the reserve
        QVERIFY(!CMonitorMdl::recordDiskHasRoom());
        // One megabyte above the reserve is enough for a recording to start. The disk guard's
        // choice of a folder asks for more than a gigabyte, which fullDiskStopsAllAndOverwrites()
        // makes use of.
        setFreeMB(5001);
        QVERIFY(CMonitorMdl::recordDiskHasRoom());
        setFreeMB(100000);
    }

    void packetTimeSplitsRecording()
    {
        CRecordSettingCache::instance().setMainSettings(settings(1));
        const QString folder = base("packet") + QStringLiteral("/1");
        CMonitorHandle::instance()->StartRecord(m_device, 0, 0, base("packet").toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(folder).size(), 1, 20000);
        const QString path = folder + QLatin1Char('/') + filesIn(folder).first();
        QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 16 * 1024, 30000);
        // The clock has not been moved since the recording began, so this is also its start time,
        // as the index row confirms below.
        const QDateTime started = now();
        monitor()->scheduleCheck(started.addSecs(59));
        QCOMPARE(Zabrel_Client_isRecording(0), 1); // not a minute old yet
        // A file is full at exactly 60 seconds; 59 were not enough. This time the clock is moved
        // as well as the check's argument, because the end time in the index has to be started +
        // 60.
        setNow(started.addSecs(60));
        monitor()->scheduleCheck(now());
        QCOMPARE(Zabrel_Client_isRecording(0), 0);
        RecordFileRow row;
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, path, &row), 20000);
        QCOMPARE(row.startTime, uint32_t(started.toSecsSinceEpoch()));
        QCOMPARE(row.endTime, uint32_t(started.addSecs(60).toSecsSinceEpoch()));
        // Back to 30 minutes, or the clock jumps of later tests would end their recordings early.
        CRecordSettingCache::instance().setMainSettings(settings());
    }

    void fullDiskStopsAllAndOverwrites()
    {
        CRecordSettingCache &cache = CRecordSettingCache::instance();
        // Starts a recording in window 0, leaves it running and returns its path once the file has
        // grown past 16 KB. An empty path means that it did not start or grow in time: QVERIFY
        // returns without a value, so the caller has to check.
        const auto recordOnce = [&](const QString &name) {
            const QString folder = base(name) + QStringLiteral("/1");
            CMonitorHandle::instance()->StartRecord(m_device, 0, 0, base(name).toUtf8());
            if (!QTest::qWaitFor([&] { return Zabrel_Client_isRecording(0) == 1 && filesIn(folder).size() == 1; },
                                 20000))
                return QString();
            const QString path = folder + QLatin1Char('/') + filesIn(folder).first();
            return QTest::qWaitFor([&] { return sizeOf(path) > 16 * 1024; }, 30000) ? path : QString();
        };
        // No room above the reserve: every recording stops, its file is indexed and the folder
        // is cleared.
        const QString stopped = recordOnce(QStringLiteral("full"));
        QVERIFY(!stopped.isEmpty());
        // 4000 MB lies 1000 below the reserve. The test calls no check itself: the disk guard that
        // runs in the background has to notice it.
        setFreeMB(4000);
        QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, stopped), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!cache.recordFolderReady(), 20000);

        // Some room, but not a gigabyte above the reserve: still no folder, the overwrite takes
        // the oldest indexed files away, and a recording that runs goes on.
        MainRecordSettings s = settings();
        // Overwriting goes on only after the first file has been indexed, since it is the indexed
        // files that it deletes.
        s.overwrite = true;
        cache.setMainSettings(s);
        // 900 MB above the reserve lies between the two limits: more than 0, so a recording may
        // start and go on, but less than 1024, so the guard finds no folder.
        setFreeMB(5000 + 900);
        const QString running = recordOnce(QStringLiteral("short"));
        QVERIFY(!running.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(stopped), 20000);
        // The index row has to go with the file, or a search would list a recording that no longer
        // exists.
        QTRY_VERIFY_WITH_TIMEOUT(!indexed(m_device, 0, stopped), 20000);
        QVERIFY(cache.recordFolder().isEmpty());
        QCOMPARE(Zabrel_Client_isRecording(0), 1);
        QVERIFY(QFile::exists(running));

        // Overwriting is switched off and the space given back before the recording stops: once
        // closed and indexed, the running file would itself be one that the overwrite may take.
        cache.setMainSettings(settings());
        setFreeMB(100000);
        CMonitorHandle::instance()->StopRecord(m_device, 0);
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, running), 20000);
        // Waits for the guard to choose the folder again, because the window plan of the next test
        // records into it.
        QTRY_VERIFY_WITH_TIMEOUT(cache.recordFolderReady(), 20000);
    }

    void windowPlanRecordsInsideItsPeriodOnly()
    {
        CRecordSettingCache &cache = CRecordSettingCache::instance();
        // The disk guard chooses the disk: the plans record into its Records folder.
        const QString records = m_disk.path() + QStringLiteral("/Records");
        QTRY_COMPARE_WITH_TIMEOUT(cache.recordFolder(), records, 20000);
        QVERIFY(cache.recordFolderReady());
        setNow(QDateTime(QDate(2026, 3, 4), QTime(12, 0, 0)));
        // The plan runs from 43200 to 46800 seconds after midnight, and the clock has just been
        // set to its first second, which already counts as inside.
        Zabrel_ThessorInfo plan = CRecordSettingCache::defaultPlan();
        plan.Wnd = 0;
        plan.Enable = 1;
        plan.Begin = 12 * 3600;
        plan.End = 13 * 3600;
        cache.storePlan(plan, now());
        // Nothing asks for a recording here: the stored plan alone has to start it.
        QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(records + QStringLiteral("/1")).size(), 1, 20000);
        const QString path = records + QStringLiteral("/1/") + filesIn(records + QStringLiteral("/1")).first();
        QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 16 * 1024, 30000);

        // One second past the plan's end. The plan is then applied directly instead of waiting for
        // the next pass of the plan thread.
        setNow(QDateTime(QDate(2026, 3, 4), QTime(13, 0, 1)));
        cache.applyWindowPlan(*cache.findPlan(0), now());
        QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, path), 20000);
        // Outside the period the plan thread's passes start nothing.
        cache.applyWindowPlan(*cache.findPlan(0), now());
        QCOMPARE(filesIn(records + QStringLiteral("/1")).size(), 1);
        plan.Enable = 0;
        cache.storePlan(plan, now());
        // A stored plan, even a switched-off one, rules its window: the plan thread would stop
        // every later recording of window 0 within five seconds. The tests after this one
        // record window 0 by request, so its plan goes.
        cache.clearWindowPlans();
    }

    // ---- closing video that records ----

    // Closing the window or the channel finishes the files it writes: each is indexed as a
    // complete file, and the window shows video again afterwards. (The channel's recording runs
    // in the first row, on the session the test case opened.)
    void closingVideoFinishesItsFiles_data()
    {
        QTest::addColumn<bool>("byCamera");
        QTest::newRow("close by window") << false;
        QTest::newRow("close by camera") << true;
    }

    void closingVideoFinishesItsFiles()
    {
        QFETCH(bool, byCamera);
        // Closing by window is tried with a raw file and a channel recording at once, closing by
        // camera with the raw file alone.
        const bool records = !byCamera;
        const QString name = byCamera ? QStringLiteral("closecam") : QStringLiteral("closewnd");
        // The two kinds get separate folders, so that each can be expected to hold exactly one
        // file.
        const QString rawFolder = base(name + QStringLiteral("-raw")) + QStringLiteral("/1");
        const QString recFolder = base(name) + QStringLiteral("/1");
        QCOMPARE(Zabrel_Client_StartManualRecord(0, 0, base(name + QStringLiteral("-raw")).toUtf8().constData()), 1);
        QTRY_VERIFY_WITH_TIMEOUT(manualFlag(0), 20000);
        if (records) {
            CMonitorHandle::instance()->StartRecord(m_device, 0, 0, base(name).toUtf8());
            QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 1, 20000);
            QTRY_COMPARE_WITH_TIMEOUT(filesIn(recFolder).size(), 1, 20000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(rawFolder).size(), 1, 20000);
        const QString raw = rawFolder + QLatin1Char('/') + filesIn(rawFolder).first();
        const QString rec = records ? recFolder + QLatin1Char('/') + filesIn(recFolder).first() : QString();
        // Both files need some content before the close. If they do not grow, the message gives
        // their sizes and the number of lost links, which tells a broken connection from a
        // recording that never wrote.
        QTRY_VERIFY2_WITH_TIMEOUT(sizeOf(raw) > 16 * 1024 && (!records || sizeOf(rec) > 16 * 1024),
                                  qPrintable(QStringLiteral("raw %1, recording %2, link lost %3 times")
                                                 .arg(sizeOf(raw))
                                                 .arg(sizeOf(rec))
                                                 .arg(count(ClientEvent_Device, DeviceEvent_LinkLost))),
                                  30000);

        // Neither recording is stopped beforehand: the close itself has to finish the files.
        if (byCamera)
            Zabrel_Client_StopPreview(m_device, 0);
        else
            Zabrel_Client_StopPreviewByWnd(0);
        RecordFileRow row;
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, raw, &row), 20000);
        QCOMPARE(int(row.type), int(RecordFile_Other));
        QVERIFY(parsedVideoFrames(raw) > 5);
        if (records) {
            QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, rec, &row), 20000);
            QCOMPARE(int(row.type), int(RecordFile_Other));
            const QStringList fields = probeVideo(rec);
            QCOMPARE(fields.value(0), QStringLiteral("h264"));
            QVERIFY2(fields.value(1).toInt() > 5, qPrintable(fields.join(QLatin1Char(','))));
        }
        QVERIFY(!monitor()->sessionOpen(uint32_t(m_device), 0));

        // The sink's count goes on from before the close, so only five frames beyond it prove new
        // video. The next row and the later tests need this reopened preview in window 0.
        const uint64_t shown = m_window->sink->delivered();
        Zabrel_Client_StartPreview(m_device, 0, 0, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->sink->delivered() >= shown + 5, 20000);
        // Opening the video again must not resume either of the recordings that the close ended.
        QCOMPARE(Zabrel_Client_isRecording(0), 0);
        QVERIFY(!manualFlag(0));
    }

    // Stop-all ends the channel's recording and indexes its file; a raw file becomes an AVI.
    void stopAllAndConversionToAvi()
    {
        const QString folder = base("stopall") + QStringLiteral("/1");
        CMonitorHandle::instance()->StartRecord(m_device, 0, 0, base("stopall").toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(folder).size(), 1, 20000);
        const QString path = folder + QLatin1Char('/') + filesIn(folder).first();
        QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 16 * 1024, 30000);
        QCOMPARE(Zabrel_Client_StopAllRecord(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(Zabrel_Client_isRecording(0), 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, path), 20000);

        const QString rawFolder = base("toavi") + QStringLiteral("/1");
        QCOMPARE(Zabrel_Client_StartManualRecord(0, 0, base("toavi").toUtf8().constData()), 1);
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(rawFolder).size(), 1, 20000);
        const QString raw = rawFolder + QLatin1Char('/') + filesIn(rawFolder).first();
        QTRY_VERIFY_WITH_TIMEOUT(sizeOf(raw) > 64 * 1024, 30000);
        QCOMPARE(Zabrel_Client_StopManualRecord(0), 1);
        // The conversion waits for the index row, since before that the raw file may still be
        // written to.
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, raw), 20000);
        const QString avi = base("converted.avi");
        // The 1 comes back before the AVI is complete, so the result is probed again and again
        // until it shows more than five frames.
        QCOMPARE(Zabrel_Client_ChangedRecordFormatFromH264ToAVI(raw, avi), 1);
        QTRY_VERIFY_WITH_TIMEOUT(probeVideo(avi).value(1).toInt() > 5, 30000);
        QCOMPARE(probeVideo(avi).value(0), QStringLiteral("h264"));
    }

    // ---- colour, fluency, sound ----

    void colourAndFluencyReachTheDecodeChannel()
    {
        const int colours = count(ClientEvent_Media, MediaEvent_ColorChanged),
                  sounds = count(ClientEvent_Media, MediaEvent_SoundSwitched);
        LogicMessage colour;
        colour.setCode(LOT_Request_SetColor);
        colour.setKind(LogicKind_OneWay);
        colour.w[LogicMessage::W_Channel] = 0;
        colour.w[LogicMessage::W_DeviceId] = m_device;
        // The message has no fields named for colours: the four values travel in slots 5 and 6 and
        // in those named for the session and the request. They all differ, so a mix-up of slots
        // shows in the comparison with GetColor().
        colour.w[5] = 40;                         // brightness
        colour.w[6] = 50;                         // contrast
        colour.w[LogicMessage::W_Session] = 60;   // saturation
        colour.w[LogicMessage::W_RequestId] = 70; // hue
        CAppThread::post(colour);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_ColorChanged), colours + 1, 20000);
        int32_t b = 0, c = 0, s = 0, h = 0;
        QVERIFY(CDecodeChannelManager::instance()->channelOfWindow(0)->GetColor(0, &b, &c, &s, &h));
        QCOMPARE(QList<int32_t>({b, c, s, h}), QList<int32_t>({40, 50, 60, 70}));

        LogicMessage fluency;
        fluency.setCode(LOT_Request_SetFluency);
        fluency.setKind(LogicKind_OneWay);
        // The fluency level travels in the slot named for the channel.
        fluency.w[LogicMessage::W_Channel] = 5;
        CAppThread::post(fluency);
        QTRY_COMPARE_WITH_TIMEOUT(CDataCenter::instance()->fluencyLevel(), 5, 20000);
        // The level is kept in two places: once the data center has it, the sessions' own value
        // must already agree.
        QCOMPARE(CRealSession::fluency(), 5);

        QCOMPARE(Zabrel_Client_OpenSound(0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_SoundSwitched), sounds + 1, 20000);
        QCOMPARE(Zabrel_Client_CloseSound(0), 1);
        // Opening and closing the sound raise the same event, hence one more after the first call
        // and two after the second.
        QTRY_COMPARE_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_SoundSwitched), sounds + 2, 20000);
    }

    // Removing a device that records finishes its file, and the file stays findable in the
    // index although the device is gone by the time the closed file is announced. (Last: the
    // device is removed.)
    void aDeviceRemovedWhileRecordingKeepsItsFileIndexed()
    {
        const QString folder = base("removed") + QStringLiteral("/1");
        CMonitorHandle::instance()->StartRecord(m_device, 0, 0, base("removed").toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(folder).size(), 1, 20000);
        const QString path = folder + QLatin1Char('/') + filesIn(folder).first();
        QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 16 * 1024, 30000);
        // The recording is still running here, so the removal has to close the file. No test that
        // needs the device can follow this one.
        QVERIFY(Zabrel_Client_RemoveDevice(m_device) >= 0);
        RecordFileRow row;
        QTRY_VERIFY_WITH_TIMEOUT(indexed(m_device, 0, path, &row), 20000);
        // The row must keep the id of the removed device, as that id is what a search for its
        // recordings goes by.
        QCOMPARE(row.deviceId, uint32_t(m_device));
        const QStringList fields = probeVideo(path);
        QCOMPARE(fields.value(0), QStringLiteral("h264"));
        QVERIFY2(fields.value(1).toInt() > 5, qPrintable(fields.join(QLatin1Char(','))));
    }
};

QTEST_GUILESS_MAIN(tst_recording)
#include "tst_recording.moc"
