#include <QtTest>

#include "CDevControlMdl.h"
#include "LoginTestKit.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

Q_DECLARE_METATYPE(QList<QList<int>>)

// The replies, notifications and events of the device-control model for a device that is not
// in the device list: every request gets exactly one reply.
class tst_devcontrolmdl : public QObject
{
    Q_OBJECT

    static constexpr int32_t kUnknown = 4242;
    static constexpr int32_t kMarker = 9999;

private slots:
    void answersEveryRequestOnce_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        // Each message expected at the router: kind, code, result.
        QTest::addColumn<QList<QList<int>>>("sent");
        QTest::addColumn<int>("event"); // the class-1 event code raised, 0 none

        QTest::newRow("start talk") << 352 << 0 << QList<QList<int>>{{1, 352, -1}} << 0;
        QTest::newRow("stop talk") << 353 << 0 << QList<QList<int>>{{1, 353, 1}} << int(DeviceEvent_TalkStopped);
        QTest::newRow("stop talk, one-way") << 353 << 2 << QList<QList<int>>{} << int(DeviceEvent_TalkStopped);
        QTest::newRow("stop talk quietly") << 354 << 2 << QList<QList<int>>{} << 0;
        QTest::newRow("reboot") << 355 << 0 << QList<QList<int>>{{2, 26, 0}, {1, 355, 0}} << 0;
        QTest::newRow("clock") << 356 << 0 << QList<QList<int>>{{2, 27, 0}, {1, 356, 0}} << 0;
        QTest::newRow("unknown request") << 399 << 0 << QList<QList<int>>{{1, 399, -1}} << 0;
        QTest::newRow("unknown one-way") << 399 << 2 << QList<QList<int>>{} << 0;
    }

    void answersEveryRequestOnce()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(QList<QList<int>>, sent);
        QFETCH(int, event);

        EventLog events;
        events.install();
        CaptureRouter router;
        CDevControlMdl model(&router);

        RoutedMessage msg;
        msg.msg.setCode(code);
        msg.msg.setKind(kind);
        msg.msg.w[LogicMessage::W_DeviceId] = kUnknown;
        msg.msg.w[4] = 2;
        msg.source = Route_Application;
        msg.target = Route_DevControl;
        model.postMessage(msg);
        QCOMPARE(model.processOne(), 0);

        // Everything the model sent is queued at the router before this marker.
        RoutedMessage marker;
        marker.msg.setCode(kMarker);
        marker.msg.setKind(LogicKind_OneWay);
        router.postMessage(marker);
        QTRY_VERIFY_WITH_TIMEOUT(router.count(kMarker, 0) == 1, 10000);

        QList<QList<int>> got;
        for (const LogicMessage &m : router.taken()) {
            if (m.code() == kMarker)
                break;
            QCOMPARE(m.deviceId(), kUnknown);
            got.append({m.kind(), m.code(), m.result()});
        }
        QCOMPARE(got, sent);
        const QList<EventLog::Event> raised = event ? events.of(ClientEvent_Device, event) : QList<EventLog::Event>();
        QCOMPARE(raised.size(), event ? 1 : 0);
        QCOMPARE(events.size(), event ? 1 : 0);
        if (event)
            QCOMPARE(raised.first().v1, kUnknown);
        events.uninstall();
    }
};

QTEST_GUILESS_MAIN(tst_devcontrolmdl)
#include "tst_devcontrolmdl.moc"
