#include <QtTest>

#include <mutex>

#include "CAlarmHandle.h"
#include "CClientCenter.h"
#include "zabrel_client.h"

// The alarm handle between the pump and the client: device alarm notices become events of
// class 8, in order, with their fields where the client expects them.
namespace {

struct Event
{
    int32_t eventClass, code, v1, v2, v3;
    intptr_t data;
    int32_t v4, v5;
};

std::mutex g_mutex;
QVector<Event> g_events;

void onEvent(int32_t eventClass, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t data, int32_t v4,
             int32_t v5, void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (eventClass == ClientEvent_Alarm)
        g_events.append({eventClass, code, v1, v2, v3, data, v4, v5});
}

QVector<Event> alarmEvents()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_events;
}

// A device alarm notice as the log-in model sends it.
LogicMessage notice(int32_t code, int32_t deviceId, int32_t channel, int32_t type, int32_t status, int32_t time)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(LogicKind_OneWay);
    msg.w[4] = channel;
    msg.w[5] = type;
    msg.w[6] = status;
    msg.w[LogicMessage::W_DeviceId] = deviceId;
    msg.w[11] = time;
    msg.w[12] = 777; // not part of the report
    return msg;
}

} // namespace

class tst_alarmhandle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0); }

    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    void init()
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_events.clear();
    }

    // Notices reach the pump as notifications 2; the first one makes the handle.
    void noticesBecomeEventsInOrder()
    {
        const int32_t time = 1700000000;
        for (int i = 0; i < 3; ++i)
            CClientCenter::instance()->pushNotify(notice(LOT_Notify_DeviceAlarm, 10 + i, i, 4 + i, i % 2, time + i));
        QTRY_COMPARE_WITH_TIMEOUT(alarmEvents().size(), 3, 20000);
        QVERIFY(CAlarmHandle::existing());
        const QVector<Event> events = alarmEvents();
        for (int i = 0; i < 3; ++i) {
            const Event &e = events[i];
            QCOMPARE(e.code, 4 + i);           // alarm type
            QCOMPARE(e.v1, 10 + i);            // device
            QCOMPARE(e.v2, i);                 // channel
            QCOMPARE(e.v3, time + i);          // time
            QCOMPARE(e.data, intptr_t(i % 2)); // status
            QCOMPARE(e.v4, 0);
            QCOMPARE(e.v5, 0);
        }
    }

    // Only device alarm notices are turned into reports.
    void otherCodesAreDropped()
    {
        CAlarmHandle *handle = CAlarmHandle::instance();
        handle->push(notice(LOT_Notify_AlarmReport, 1, 0, 4, 1, 1));
        handle->push(notice(LOT_Notify_VideoState, 2, 0, 4, 1, 1));
        handle->push(notice(LOT_Notify_DeviceAlarm, 3, 0, 4, 1, 1)); // marks the end
        QTRY_COMPARE_WITH_TIMEOUT(alarmEvents().size(), 1, 20000);
        QCOMPARE(alarmEvents().first().v1, 3);
    }
};

QTEST_GUILESS_MAIN(tst_alarmhandle)
#include "tst_alarmhandle.moc"
