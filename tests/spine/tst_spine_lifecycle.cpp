// The library from Init to UnInit: a request's way to its event, the pump's handling of
// replies, a fresh spine after each Init, bounded shut-down, and silence outside Init/UnInit.
#include <QtTest>

#include "CClientCallbacks.h"
#include "CDataCenter.h"
#include "CWndInfo.h"
#include "CWriteLogThread.h"
#include "SpineTestModels.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
int g_userA, g_userB;

LogicMessage request(int32_t code, int32_t kind, int32_t word4 = 0)
{
    LogicMessage m;
    m.setCode(code);
    m.setKind(kind);
    m.w[4] = word4;
    return m;
}

bool hasEvent(int32_t cls, int32_t code)
{
    for (const auto &ev : EventLog::snapshot()) {
        if (ev.e.eventClass == cls && ev.e.code == code)
            return true;
    }
    return false;
}

// A handle whose reply handler blocks until released.
class StuckHandle : public IPumpHandle
{
public:
    QSemaphore entered, release, done;
    void onReply(const LogicMessage &, const LogicMessage &) override
    {
        entered.release();
        release.acquire();
        CClientCenter::instance()->notifyClient(97, 0, 0, 0, 0, 0, 0, 0);
        done.release();
    }
    void onNotify(const LogicMessage &) override {}
};
} // namespace

class tst_spine_lifecycle : public QObject
{
    Q_OBJECT
    EchoModels m_models;
    EventHandle m_handle;

    void initLibrary(void *user = &g_userA)
    {
        QCOMPARE(Zabrel_Client_Init(0, &EventLog::callback, user, ZabrelClientType_Lunvik), 0);
    }

private slots:
    void init()
    {
        EventLog::clear();
        m_models.install();
        CAppThread::setHandle(PumpHandleKind::Monitor, &m_handle);
        CAppThread::setHandle(PumpHandleKind::Playback, &m_handle);
    }
    void cleanup()
    {
        QCOMPARE(Zabrel_Client_UnInit(), 0);
        CAppThread::setHandle(PumpHandleKind::Monitor, nullptr);
        CAppThread::setHandle(PumpHandleKind::Playback, nullptr);
        EchoModels::uninstall();
        CProcessBase::setDefaultStopTimeout(5000);
    }

    void eventsBeforeInitReachNobody()
    {
        CClientCenter::instance()->notifyClient(ClientEvent_Device, DeviceEvent_LoginResult, 1, 0, 1, 0, 0, 0);
        LogicMessage m = request(152, LogicKind_Request);
        QCOMPARE(CAppThread::post(m), 0);
        QCOMPARE(m.requestId(), 0); // nothing took it
        initLibrary();
        // Round trip after Init: only the new request's event arrives.
        LogicMessage r = request(152, LogicKind_Request);
        CAppThread::post(r);
        QTRY_COMPARE_WITH_TIMEOUT(EventLog::count(), 1, 20000);
        QCOMPARE(EventLog::snapshot()[0].e.eventClass, 99);
    }

    // A request goes from the pump to the model of its code and its reply comes back through the
    // registry's maps to the request's handle, which raises the event.
    void requestRoundTripToEvent_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("route");
        QTest::newRow("live view 152") << 152 << int(Route_Monitor);
        QTest::newRow("snapshot 168") << 168 << int(Route_Monitor);
        QTest::newRow("talk 352") << 352 << int(Route_DevControl);
        QTest::newRow("record search 402") << 402 << int(Route_Playback);
    }
    void requestRoundTripToEvent()
    {
        QFETCH(int, code);
        QFETCH(int, route);
        initLibrary();
        LogicMessage m = request(code, LogicKind_Request, 31);
        CAppThread::post(m);
        QVERIFY(m.requestId() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(EventLog::count(), 1, 20000);
        const auto ev = EventLog::snapshot()[0];
        QCOMPARE(ev.e.eventClass, 99);
        QCOMPARE(ev.e.code, code);
        QCOMPARE(ev.e.value1, route); // the model's result
        QCOMPARE(ev.e.value2, m.requestId());
        QCOMPARE(ev.e.value3, 31); // from the kept copy of the request
        QCOMPARE(ev.user, static_cast<void *>(&g_userA));
        QCOMPARE(int(m_models.byRoute[route]->got().size()), 1);
    }

    // A model's notification becomes the event the pump raises for it.
    void modelNotificationBecomesEvent()
    {
        initLibrary();
        LogicMessage m = request(171, LogicKind_OneWay, 2);
        m.w[5] = 7;
        m.w[10] = 12;
        m.w[12] = 1;
        CAppThread::post(m);
        QTRY_COMPARE_WITH_TIMEOUT(EventLog::count(), 1, 20000);
        const ClientEvent e = EventLog::snapshot()[0].e;
        QCOMPARE(QList<int>({e.eventClass, e.code, e.value1, e.value2, e.value3, int(e.data)}),
                 QList<int>({3, 19, 12, 2, 7, 1}));
    }

    // A reply whose request is not (or no longer) pending is dropped by the pump.
    void replyWithoutPendingRequestIsDropped()
    {
        initLibrary();
        LogicMessage stray = request(152, LogicKind_Reply);
        stray.setRequestId(123456);
        CClientCenter::instance()->pushNotify(stray);
        LogicMessage real = request(152, LogicKind_Request);
        CAppThread::post(real);
        QTRY_COMPARE_WITH_TIMEOUT(EventLog::count(), 1, 20000);
        // A second copy of the answered reply finds nothing pending either.
        LogicMessage again = request(152, LogicKind_Reply);
        again.setRequestId(real.requestId());
        CClientCenter::instance()->pushNotify(again);
        LogicMessage marker = request(153, LogicKind_Request);
        CAppThread::post(marker);
        QTRY_COMPARE_WITH_TIMEOUT(EventLog::count(), 2, 20000);
        const auto events = EventLog::snapshot();
        QCOMPARE(events[0].e.value2, real.requestId());
        QCOMPARE(events[1].e.code, 153);
    }

    void initUnInitInitGivesAFreshSpine()
    {
        const int created0 = EchoModel::created;
        const int destroyed0 = EchoModel::destroyed;
        initLibrary();
        QCOMPARE(EchoModel::created - created0, 5);
        CClientCenter::instance()->registerPreviewWnd(3, 0x77);
        CDataCenter::instance()->setClientType(1);

        // The run's error log exists from Init, with its banner, and UnInit stops it.
        CWriteLogThread *log = CWriteLogThread::existing();
        QVERIFY(log);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log->fileName()).size() > 0, 20000);
        QFile logFile(log->fileName());
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        QVERIFY(logFile.readAll().startsWith(CWriteLogThread::banner().toUtf8()));

        QCOMPARE(Zabrel_Client_UnInit(), 0);
        QCOMPARE(EchoModel::destroyed - destroyed0, 5);
        QVERIFY(!CAppThread::exists());
        QVERIFY(!CWriteLogThread::existing());

        initLibrary(&g_userB);
        QCOMPARE(EchoModel::created - created0, 10);
        QVERIFY(CAppThread::exists());
        QCOMPARE(CClientCenter::instance()->wndByIndex(3)->Handle(), uintptr_t(0));
        QCOMPARE(CDataCenter::instance()->clientType(), 0);
        LogicMessage m = request(152, LogicKind_Request);
        CAppThread::post(m);
        QTRY_COMPARE_WITH_TIMEOUT(EventLog::count(), 1, 20000);
        QCOMPARE(m.requestId(), 1); // a fresh request map
        QCOMPARE(EventLog::snapshot()[0].user, static_cast<void *>(&g_userB));
    }

    // A second Init while the library runs replaces only the callback, user and client type.
    void secondInitReplacesTheCallbackOnly()
    {
        const int created0 = EchoModel::created;
        initLibrary(&g_userA);
        QCOMPARE(Zabrel_Client_Init(0, &EventLog::callback, &g_userB, ZabrelClientType_Thessor), 0);
        QCOMPARE(EchoModel::created - created0, 5);
        QCOMPARE(CDataCenter::instance()->clientType(), 1);
        LogicMessage m = request(152, LogicKind_Request);
        CAppThread::post(m);
        QTRY_COMPARE_WITH_TIMEOUT(EventLog::count(), 1, 20000);
        QCOMPARE(EventLog::snapshot()[0].user, static_cast<void *>(&g_userB));
    }

    // UnInit returns while a model's handler is stuck; the model is left alive, not deleted,
    // and what it sends once it returns reaches nobody.
    void unInitReturnsWhileAModelHandlerIsStuck()
    {
        CProcessBase::setDefaultStopTimeout(100);
        const int destroyed0 = EchoModel::destroyed;
        initLibrary();
        EchoModel *monitor = m_models.byRoute[Route_Monitor];
        LogicMessage m = request(152, LogicKind_Request);
        m.w[9] = 1; // block in the handler
        CAppThread::post(m);
        QVERIFY(monitor->entered.tryAcquire(1, 20000));

        QCOMPARE(Zabrel_Client_UnInit(), 0);
        QCOMPARE(EchoModel::destroyed - destroyed0, 4);
        QVERIFY(monitor->isRunning());

        monitor->release.release();
        QVERIFY(monitor->wait(20000));
        QCOMPARE(EventLog::count(), 0);
        delete monitor;
    }

    // UnInit also returns while the pump is stuck in a request handle; after it, nothing the
    // handle raises reaches the old callback.
    void unInitReturnsWhileThePumpIsStuck()
    {
        CProcessBase::setDefaultStopTimeout(100);
        auto *stuck = new StuckHandle; // left to the abandoned pump
        CAppThread::setHandle(PumpHandleKind::Monitor, stuck);
        initLibrary();
        LogicMessage m = request(152, LogicKind_Request);
        CAppThread::post(m);
        QVERIFY(stuck->entered.tryAcquire(1, 20000));

        QCOMPARE(Zabrel_Client_UnInit(), 0);
        QVERIFY(!CAppThread::exists());
        stuck->release.release();
        QVERIFY(stuck->done.tryAcquire(1, 20000));
        QCOMPARE(EventLog::count(), 0); // the late event reached no one
        // Init again works with a fresh spine.
        CAppThread::setHandle(PumpHandleKind::Monitor, &m_handle);
        initLibrary();
        LogicMessage r = request(153, LogicKind_Request);
        CAppThread::post(r);
        QTRY_VERIFY_WITH_TIMEOUT(hasEvent(99, 153), 20000);
    }

    void eventsAfterUnInitReachNobody()
    {
        initLibrary();
        QCOMPARE(Zabrel_Client_UnInit(), 0);
        CClientCenter::instance()->notifyClient(ClientEvent_Device, DeviceEvent_LoginResult, 1, 0, 1, 0, 0, 0);
        LogicMessage m = request(152, LogicKind_Request);
        QCOMPARE(CAppThread::post(m), 0);
        QCOMPARE(m.requestId(), 0);
        QCOMPARE(EventLog::count(), 0);
    }

    void unInitWithoutInit()
    {
        QCOMPARE(Zabrel_Client_UnInit(), 0);
        QCOMPARE(Zabrel_Client_UnInit(), 0);
        QVERIFY(!CAppThread::exists());
        QVERIFY(!CClientCenter::instance()->existingLogicMdl());
        QCOMPARE(CClientCenter::instance()->wndByIndex(0)->Handle(), uintptr_t(0));
    }

    // The three callback kinds share one user pointer; other kinds store nothing.
    void drawCallbackRegistration()
    {
        auto draw = reinterpret_cast<void *>(+[](int32_t, void *, int32_t, int32_t, void *) {});
        auto other = reinterpret_cast<void *>(+[](int32_t, void *, int32_t, int32_t, void *) {});
        QCOMPARE(Zabrel_Client_RegisterAllCallback(0, draw, &g_userA), 1);
        QCOMPARE(CClientCallbacks::draw().user, static_cast<void *>(&g_userA));
        QCOMPARE(Zabrel_Client_RegisterAllCallback(1, other, &g_userB), 1);
        QCOMPARE(reinterpret_cast<void *>(CClientCallbacks::draw().callback), draw);
        QCOMPARE(CClientCallbacks::draw().user, static_cast<void *>(&g_userB));
        QCOMPARE(Zabrel_Client_RegisterAllCallback(3, nullptr, nullptr), 1);
        QCOMPARE(CClientCallbacks::draw().user, static_cast<void *>(&g_userB));
        // UnInit forgets them with the rest of the session.
        initLibrary();
        QCOMPARE(Zabrel_Client_UnInit(), 0);
        QVERIFY(!CClientCallbacks::draw().callback && !CClientCallbacks::draw().user);
        QCOMPARE(Zabrel_Client_GetVendorCap(), 143);
        QCOMPARE(Zabrel_Client_GetPlatformCap(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_spine_lifecycle)
#include "tst_spine_lifecycle.moc"
