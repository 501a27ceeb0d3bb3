// Alarm recording of both programs: the record-plan program's facade starts a recording when
// an alarm starts and stops it when the alarm ends; the main program's alarm-record handle
// records input and motion alarms for sixteen ticks while its switch is on.

#include <QSignalSpy>
#include <QTest>

#include "ManualClock.h"
#include "core/AlarmState.h"
#include "core/CAlarmRecordHandle.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/IAlarmRecorder.h"
#include "core/IAlarmSound.h"

namespace {

class RecorderLog : public IAlarmRecorder
{
public:
    QStringList calls;
    void start(long device, int channel, int type, int64_t begin, int64_t end) override
    {
        calls << QStringLiteral("start %1/%2 type %3 %4..%5").arg(device).arg(channel).arg(type).arg(begin).arg(end);
    }
    void stop(long device, int channel, int type) override
    {
        calls << QStringLiteral("stop %1/%2 type %3").arg(device).arg(channel).arg(type);
    }
    QList<int> kept;
    void keepPreRecord(int seconds) override { kept << seconds; }
};

class SilentSound : public IAlarmSound
{
public:
    void play(const QString &) override {}
};

Zabrel_LogInfo alarm(int type, uint32_t state, uint32_t device = 7, uint32_t channel = 2)
{
    Zabrel_LogInfo r{};
    r.LogType = 1;
    r.SubLogType = uint32_t(type);
    r.DeviceID = device;
    r.ChannelID = channel;
    r.Status = state;
    return r;
}

} // namespace

class TestAlarmRecord : public QObject
{
    Q_OBJECT
    RecorderLog recorder;
    SilentSound sound;

private slots:
    void initTestCase()
    {
        IAlarmSound::setInstance(&sound);
        IAlarmRecorder::setInstance(&recorder);
        CGlobalLogic::setClientType(1); // the record-plan program's facade
        CGlobalLogic::Instance();
    }
    void cleanupTestCase()
    {
        CGlobalLogic::UnInstance();
        IAlarmRecorder::setInstance(nullptr);
        IAlarmSound::setInstance(nullptr);
    }
    void init() { recorder.calls.clear(); }

    // The record-plan program: a start starts the recording (its begin the pre-record time
    // back), the end stops it, for every type it is told of.
    void planProgramFollowsTheState_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("input") << 1;
        QTest::newRow("motion") << 2;
    }
    void planProgramFollowsTheState()
    {
        QFETCH(int, type);
        CMainIni::setPreRecordTime(9);
        const int64_t before = QDateTime::currentSecsSinceEpoch();
        emit CGlobalLogic::Instance()->alarmInfo(alarm(type, AlarmState::Started));
        emit CGlobalLogic::Instance()->alarmInfo(alarm(type, AlarmState::Stopped));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls.size(), 2, 5000);
        const QRegularExpressionMatch m = QRegularExpression(
                                              QStringLiteral("^start 7/2 type %1 (\\d+)\\.\\.(\\d+)$").arg(type))
                                              .match(recorder.calls.at(0));
        QVERIFY2(m.hasMatch(), qPrintable(recorder.calls.at(0)));
        const int64_t begin = m.captured(1).toLongLong();
        QVERIFY(begin >= before - 9 && begin <= QDateTime::currentSecsSinceEpoch() - 9);
        QCOMPARE(m.captured(2).toLongLong() - begin, 9 + 15);
        QCOMPARE(recorder.calls.at(1), QStringLiteral("stop 7/2 type %1").arg(type));
    }

    // While the main program's handle lives with alarm recording on, the live channels keep
    // the pre-record time of video; when it goes, they keep none.
    void mainProgramKeepsThePreRecordTime_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("kept");
        QTest::newRow("on") << true << 7 << 7;
        QTest::newRow("switch off") << false << 7 << 0;
        QTest::newRow("negative time") << true << -3 << 0;
    }
    void mainProgramKeepsThePreRecordTime()
    {
        QFETCH(bool, switchOn);
        QFETCH(int, seconds);
        QFETCH(int, kept);
        CMainIni::setAlarmRecord(switchOn);
        CMainIni::setPreRecordTime(seconds);
        RecorderLog own;
        {
            CAlarmRecordHandle handle(own);
            QCOMPARE(own.kept, QList<int>{kept});
        }
        QCOMPARE(own.kept, (QList<int>{kept, 0}));
    }

    // The main program's handle, with a fixed clock and ticks by hand.
    void mainProgramRecordsSixteenTicks_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("state");
        QTest::addColumn<QStringList>("started");
        const QStringList motion{QStringLiteral("start 7/2 type 2 995..1015")};
        QTest::newRow("motion starts") << true << 2 << uint(AlarmState::Started) << motion;
        QTest::newRow("input starts") << true << 1 << uint(AlarmState::Started)
                                      << QStringList{QStringLiteral("start 7/2 type 1 995..1015")};
        QTest::newRow("an end starts nothing") << true << 2 << uint(AlarmState::Stopped) << QStringList{};
        QTest::newRow("switch off") << false << 2 << uint(AlarmState::Started) << QStringList{};
        QTest::newRow("video loss records not") << true << 0 << uint(AlarmState::Started) << QStringList{};
        QTest::newRow("blind records not") << true << 4 << uint(AlarmState::Started) << QStringList{};
    }
    void mainProgramRecordsSixteenTicks()
    {
        QFETCH(bool, switchOn);
        QFETCH(int, type);
        QFETCH(uint, state);
        QFETCH(QStringList, started);
        CMainIni::setAlarmRecord(switchOn);
        CMainIni::setPreRecordTime(5);
        RecorderLog own;
        const ManualClock clock(1000 * 1000);
        CAlarmRecordHandle handle(own);
        handle.setTimerEnabled(false);
        handle.setClock(clock);
        handle.onAlarmInfo(alarm(type, state));
        QCOMPARE(own.calls, started);
        if (started.isEmpty())
            return;
        // Further alarms of the channel, started or ended, change nothing while it records;
        // another channel records on its own.
        handle.onAlarmInfo(alarm(type, AlarmState::Started));
        handle.onAlarmInfo(alarm(type, AlarmState::Stopped));
        QCOMPARE(own.calls.size(), 1);
        for (int tick = 1; tick < CAlarmRecordHandle::kTicks; ++tick)
            handle.onTick();
        handle.onAlarmInfo(alarm(type, AlarmState::Started, 7, 3));
        QCOMPARE(own.calls.size(), 2);
        QVERIFY(handle.isRecording(7, 2));
        handle.onTick(); // the sixteenth
        QCOMPARE(own.calls.at(2), QStringLiteral("stop 7/2 type %1").arg(type));
        QVERIFY(!handle.isRecording(7, 2));
        QVERIFY(handle.isRecording(7, 3));
        // The channel records again on its next alarm.
        handle.onAlarmInfo(alarm(type, AlarmState::Started));
        QCOMPARE(own.calls.size(), 4);
        QVERIFY(recorder.calls.isEmpty()); // the handle asked only its own recorder
    }
};

QTEST_MAIN(TestAlarmRecord)
#include "tst_alarmrecord.moc"
