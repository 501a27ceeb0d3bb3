#include <QtTest>

#include <mutex>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDeviceRuntimeState.h"
#include "CLogicMdl.h"
#include "CMonitorMdl.h"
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
#include "zabrel_api_prerecord.h"
#include "zabrel_client.h"

// The library in record-plan mode (client type 1) against the device emulator: the planned
// channels open in their plan windows when their device comes online, they record by their
// week, and alarms start event recordings that keep the alarm's begin time. The clock and the
// free space are injected.
namespace {

std::mutex g_mutex;
ManualClock g_clock(QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0))); // a Wednesday, day 3
QVector<std::array<int32_t, 3>> g_events;

void onEvent(int32_t eventClass, int32_t code, int32_t v1, int32_t, int32_t v3, intptr_t, int32_t, int32_t, void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_events.append({eventClass, code, v1 == 0 ? v3 : v1});
}

int count(int32_t eventClass, int32_t code)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return int(std::count_if(g_events.begin(), g_events.end(),
                             [&](const auto &e) { return e[0] == eventClass && e[1] == code; }));
}

QDateTime now()
{
    return g_clock.localTime();
}

void setNow(const QDateTime &t)
{
    g_clock.setWallTime(t);
}

struct Window : PreviewWindow
{
    explicit Window(int32_t n)
        : PreviewWindow(n, 0x7100)
    {
    }
};

struct Shown
{
    int32_t device = 0, channel = -1;
};

Shown shownIn(int32_t window)
{
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    CWndInfo *wnd = center->wndByIndex(window);
    if (!wnd || wnd->PlayKind() != WndKind_Live)
        return {};
    return {wnd->DeviceID(), wnd->Channel()};
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QList<RecordFileRow> indexedFiles(int32_t deviceId, int32_t channel, int type)
{
    QList<RecordFileRow> rows;
    CStorageManager::instance()->queryRecordFiles(deviceId, channel, 0, INT32_MAX, rows, type);
    return rows;
}

ThessorDeviceInfo slot(int32_t n, int32_t deviceId, int32_t channel)
{
    ThessorDeviceInfo s{};
    s.ID = n;
    s.DeviceID = deviceId;
    s.RecordChannel = channel;
    s.StreamType = 1;
    std::strcpy(s.UserName, "admin");
    return s;
}

// Every day 08:00 to 20:00 with the given record type bits.
ThessorTimeInfo week(int32_t deviceId, int32_t channel, uint32_t type)
{
    ThessorTimeInfo w{};
    w.DeviceID = deviceId;
    w.Channel = channel;
    for (ThessorDayPlan &day : w.Days) {
        day.PeriodNum = 1;
        day.Periods[0] = {type, 8 * 3600, 20 * 3600};
    }
    return w;
}

} // namespace

class tst_recordplanmode : public QObject
{
    Q_OBJECT
    EmulatorProcess m_emulator;
    QTemporaryDir m_disk;
    int32_t m_device = 0;
    std::vector<std::unique_ptr<Window>> m_windows;

    QString records() const { return m_disk.path() + QStringLiteral("/Records/RecordFiles"); }

    // The live-view model carries out its requests in order: once a sound request sent now is
    // answered, every request before it has been carried out.
    static bool liveViewModelDone()
    {
        const int sounds = count(ClientEvent_Media, MediaEvent_SoundSwitched);
        Zabrel_Client_CloseSound(1);
        return QTest::qWaitFor([&] { return count(ClientEvent_Media, MediaEvent_SoundSwitched) > sounds; }, 20000);
    }

private slots:
    void initTestCase()
    {
        RecordClock::setClock(&g_clock);
        CRecordMdl::setFreeSpaceSource([](const QString &, uint64_t &freeBytes, uint64_t &totalBytes) {
            freeBytes = uint64_t(100000) * 1048576u;
            totalBytes = freeBytes * 2;
            return true;
        });
        QVERIFY2(m_emulator.start(1, 2), qPrintable(m_emulator.errorString()));
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, ZabrelClientType_Thessor), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_UserDataLoaded) == 1, 20000);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (m_device = Zabrel_Client_AddDeviceByIP(m_emulator.address(0).toUtf8().constData(),
                                                               m_emulator.port(0), "admin", "", 0, "Planned", 0, 2, 2))
                       != -6;
            },
            20000));
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));

        // The plan: channel 0 in slot 1 (window 0), channel 1 in slot 2 (window 1); channel 0
        // records continuously and on motion, channel 1 only on alarms.
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(1, m_device, 0)), 1);
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(2, m_device, 1)), 1);
        ThessorTimeInfo first = week(m_device, 0, ThessorRecordType_Normal | ThessorRecordType_Motion);
        ThessorTimeInfo second = week(m_device, 1, ThessorRecordType_Alarm);
        QCOMPARE(Zabrel_Client_AddThessorTime(&first), 1);
        QCOMPARE(Zabrel_Client_AddThessorTime(&second), 1);
        {
            QSettings ini(CDataCenter::instance()->userFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Thessor/DiskNo"), m_disk.path() + QLatin1Char('/'));
            ini.setValue(QStringLiteral("Thessor/AlarmRecordDelayTime"), 10);
        }
        // The program reads its plan in the loader pass of its log-in: start it again.
        Zabrel_Client_UnInit();
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, ZabrelClientType_Thessor), 0);
        for (int32_t n = 0; n < 6; ++n)
            m_windows.push_back(std::make_unique<Window>(n));
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_UserDataLoaded) == 2, 20000);
    }

    void cleanupTestCase()
    {
        Zabrel_Client_UnInit();
        m_windows.clear();
        RecordClock::setClock(nullptr);
        CRecordMdl::setFreeSpaceSource({});
    }

    void plannedChannelsOpenInTheirWindowsWhenTheDeviceComesOnline()
    {
        QTRY_COMPARE_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(m_device)), Online, 30000);
        CMonitorMdl *monitor = CClientCenter::instance()->logicMdl()->monitorMdl();
        // The record-plan program records what it receives and shows nothing.
        QTRY_VERIFY_WITH_TIMEOUT(monitor->sessionOpen(uint32_t(m_device), 0), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(monitor->sessionOpen(uint32_t(m_device), 1), 30000);
        QCOMPARE(shownIn(0).device, m_device);
        QCOMPARE(shownIn(0).channel, 0);
        QCOMPARE(shownIn(1).channel, 1);
        QCOMPARE(shownIn(2).channel, -1);
    }

    void thePlanRecordsInTheFirstWindowOfItsChannelOnly()
    {
        const QString folder = records() + QStringLiteral("/1");
        QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(folder).size(), 1, 20000);
        // The same channel shown once more in a later plan window: passes of the plan settle on
        // one recording instead of moving it between the windows on every pass.
        Zabrel_Client_StartPreview(m_device, 4, 0, 1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(shownIn(4).channel, 0, 20000);
        ThessorTimeInfo plan{};
        QVERIFY(CDataCenter::instance()->GetThessorTimeByIDandChannel(&plan, m_device, 0,
                                                                      CDataCenter::ThessorFromMemory));
        const auto passes = [&](int n) {
            for (int pass = 0; pass < n; ++pass)
                CRecordSettingCache::instance().applyDevicePlan(plan, now());
            return liveViewModelDone();
        };
        // Every start that the model carries out, or that moves the recording to another
        // window, is announced with (1, 13): once settled, further passes announce none.
        QVERIFY(passes(3));
        QTRY_VERIFY_WITH_TIMEOUT(Zabrel_Client_isRecording(0) == 1, 20000);
        const int starts = count(ClientEvent_Device, DeviceEvent_ManualRecordStarted);
        QVERIFY(passes(3));
        QCOMPARE(count(ClientEvent_Device, DeviceEvent_ManualRecordStarted), starts);
        QCOMPARE(Zabrel_Client_isRecording(0), 1);
        // Channel 1 has no continuous period.
        QCOMPARE(Zabrel_Client_isRecording(1), 0);
    }

    void alarmsRecordWithTheirBeginTime()
    {
        Zabrel_Client_SetPreRecordTime(5);
        QTRY_VERIFY_WITH_TIMEOUT(heldVideoMs(1) >= 5000, 30000);
        const int64_t t = now().toSecsSinceEpoch();
        Zabrel_Client_StartAlarmRecord(m_device, 1, 1, t - 5, t + 15);
        const QString folder = records() + QStringLiteral("/Alarm/2");
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(folder).size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + QLatin1Char('/') + filesIn(folder).first()).size() > 16 * 1024,
                                 30000);
        // A motion alarm on channel 1, whose week has no motion period, records nothing.
        Zabrel_Client_StartAlarmRecord(m_device, 1, 2, t, t + 15);
        // The record-plan program's stop passes no times: the post-alarm delay runs from now.
        Zabrel_Client_StopAlarmRecord(m_device, 1, 1, 0, 0);
        QVERIFY(liveViewModelDone());
        setNow(now().addSecs(5));
        CMonitorMdl *monitor = CClientCenter::instance()->logicMdl()->monitorMdl();
        monitor->scheduleCheck(now()); // within the delay: the recording goes on
        QVERIFY(indexedFiles(m_device, 1, RecordFile_Alarm).isEmpty());
        QCOMPARE(filesIn(folder).size(), 1);
        setNow(now().addSecs(10));
        QTRY_COMPARE_WITH_TIMEOUT(indexedFiles(m_device, 1, RecordFile_Alarm).size(), 1, 20000);
        const RecordFileRow row = indexedFiles(m_device, 1, RecordFile_Alarm).first();
        // The file begins with the held video: whole one-second groups back to five seconds.
        QVERIFY2(int64_t(row.startTime) <= t - 5 && int64_t(row.startTime) >= t - 7,
                 qPrintable(QString::number(t - row.startTime)));
        QVERIFY(row.endTime >= row.startTime + 15);
        // The closed file is whole video.
        const QStringList fields = probeVideo(QString::fromUtf8(row.path));
        QCOMPARE(fields.value(0), QStringLiteral("h264"));
        QVERIFY2(fields.value(1).toInt() >= 5 * 25, qPrintable(fields.join(QLatin1Char(','))));
        Zabrel_Client_SetPreRecordTime(0);
        QVERIFY(filesIn(records() + QStringLiteral("/Motion/2")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_recordplanmode)
#include "tst_recordplanmode.moc"
