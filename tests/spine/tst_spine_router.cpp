// The router: requests reach the model of their code's range, replies and notifications leave
// through the reply callback, messages for the router itself are consumed.
#include <QtTest>

#include "CRecordMdl.h"
#include "SpineTestModels.h"

namespace {
QMutex g_mutex;
std::vector<RoutedMessage> g_out;

int32_t collect(const RoutedMessage &msg, void *user)
{
    QMutexLocker lock(&g_mutex);
    if (user)
        g_out.push_back(msg);
    return 0;
}

std::vector<RoutedMessage> out()
{
    QMutexLocker lock(&g_mutex);
    return g_out;
}

LogicMessage request(int32_t code, int32_t kind, int32_t deviceId = 0)
{
    LogicMessage m;
    m.setCode(code);
    m.setKind(kind);
    m.w[LogicMessage::W_DeviceId] = deviceId;
    return m;
}
} // namespace

class tst_spine_router : public QObject
{
    Q_OBJECT
    EchoModels m_models;
    CLogicMdl *m_router = nullptr;

    // A request to the live-view model whose reply shows that everything posted before it
    // has been routed.
    void waitForMarker()
    {
        const size_t before = out().size();
        m_router->postMessage(request(152, LogicKind_Request, -42));
        QTRY_VERIFY_WITH_TIMEOUT(out().size() > before && out().back().msg.deviceId() == -42, 20000);
    }

private slots:
    void init()
    {
        {
            QMutexLocker lock(&g_mutex);
            g_out.clear();
        }
        m_models.install();
        m_router = new CLogicMdl;
        m_router->setReplyCallback(&collect, this);
    }
    void cleanup()
    {
        delete m_router;
        m_router = nullptr;
        EchoModels::uninstall();
    }

    void requestsReachTheModelOfTheirRange_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("route");
        const struct
        {
            int code;
            int route;
        } rows[] = {
            {152, Route_Monitor},   {199, Route_Monitor},   {202, Route_LoginDevice}, {249, Route_LoginDevice},
            {252, Route_Configure}, {349, Route_Configure}, {352, Route_DevControl},  {399, Route_DevControl},
            {402, Route_Playback},  {499, Route_Playback},
        };
        for (const auto &r : rows)
            QTest::addRow("%d", r.code) << r.code << r.route;
    }
    void requestsReachTheModelOfTheirRange()
    {
        QFETCH(int, code);
        QFETCH(int, route);
        m_router->postMessage(request(code, LogicKind_Request, 5));
        EchoModel *model = m_models.byRoute[route];
        QTRY_COMPARE_WITH_TIMEOUT(int(model->got().size()), 1, 20000);
        QCOMPARE(model->got()[0].code, code);
        QCOMPARE(model->got()[0].source, int(Route_Application));
        // Its reply comes back through the reply callback, routes swapped.
        QTRY_COMPARE_WITH_TIMEOUT(int(out().size()), 1, 20000);
        const RoutedMessage reply = out()[0];
        QCOMPARE(reply.msg.kind(), int(LogicKind_Reply));
        QCOMPARE(reply.msg.code(), code);
        QCOMPARE(reply.msg.result(), route);
        QCOMPARE(reply.source, route);
        QCOMPARE(reply.target, int(Route_Application));
        for (int other = 1; other < 8; ++other) {
            if (other != route && m_models.byRoute[other])
                QVERIFY(m_models.byRoute[other]->got().empty());
        }
    }

    // Codes outside every range, and target routes 0 and 5, are the router's own: a request is
    // consumed with no reply and reaches no model.
    void routerRequestsAreConsumed()
    {
        for (int code : {101, 151, 200, 250, 351, 401, 500})
            m_router->postMessage(request(code, LogicKind_Request));
        for (int target : {int(Route_Router), int(Route_None), 42}) {
            RoutedMessage routed;
            routed.msg = request(152, LogicKind_Request);
            routed.target = target;
            m_router->CProcessBase::postMessage(routed);
        }
        waitForMarker();
        QCOMPARE(int(out().size()), 1); // the marker's reply only
        QCOMPARE(int(m_models.byRoute[Route_Monitor]->got().size()), 1);
        for (int route : {Route_LoginDevice, Route_Configure, Route_DevControl, Route_Playback})
            QVERIFY(m_models.byRoute[route]->got().empty());
    }

    // A removed device (also one nobody knows) reaches live view as 179 and device control as 354.
    void deviceRemovalFansOut()
    {
        m_router->postMessage(request(LOT_Request_DeviceRemoved, LogicKind_OneWay, 4711));
        EchoModel *monitor = m_models.byRoute[Route_Monitor];
        EchoModel *control = m_models.byRoute[Route_DevControl];
        QTRY_COMPARE_WITH_TIMEOUT(int(control->got().size()), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(int(monitor->got().size()), 1, 20000);
        QCOMPARE(monitor->got()[0].code, 179);
        QCOMPARE(monitor->got()[0].deviceId, 4711);
        QCOMPARE(monitor->got()[0].kind, int(LogicKind_OneWay));
        QCOMPARE(monitor->got()[0].source, int(Route_Router));
        QCOMPARE(control->got()[0].code, 354);
        QCOMPARE(control->got()[0].deviceId, 4711);
    }

    // A model's notification leaves through the reply callback in the order it was sent.
    void modelNotificationsLeaveInOrder()
    {
        for (int i = 0; i < 50; ++i) {
            LogicMessage m = request(171, LogicKind_OneWay, i);
            m_router->postMessage(m);
        }
        QTRY_COMPARE_WITH_TIMEOUT(int(out().size()), 50, 20000);
        const auto got = out();
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(got[size_t(i)].msg.code(), int(LOT_Notify_SoundSwitched));
            QCOMPARE(got[size_t(i)].msg.deviceId(), i);
        }
    }

    // Deleting the router stops and deletes every model; the recording model was never started.
    void destructionStopsAndDeletesTheModels()
    {
        const int destroyedBefore = EchoModel::destroyed;
        QVERIFY(!m_router->recordMdl()->isRunning());
        QVERIFY(!m_router->isRecording(1, 0)); // the test live-view model is not the library's
        m_router->startRelogin();              // forwarders do nothing without the library's models
        delete m_router;
        m_router = nullptr;
        QCOMPARE(EchoModel::destroyed - destroyedBefore, 5);
    }
};

QTEST_GUILESS_MAIN(tst_spine_router)
#include "tst_spine_router.moc"
