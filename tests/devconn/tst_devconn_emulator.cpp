#include <QtTest>

#include <QSettings>

#include "CClientCenter.h"
#include "CDeviceRuntimeState.h"
#include "CLogicMdl.h"
#include "CLoginDeviceMdl.h"
#include "Carrow.h"
#include "EmulatorProcess.h"
#include "LoginTestKit.h"
#include "ProgramFolder.h"
#include "zabrel_api_init.h"
#include "zabrel_api_search.h"
#include "zabrel_events.h"

// The library end to end against the device emulator: the pump, the router, the log-in model
// and the maker's connection over Carrow, with the devices kept in an in-memory store.
class tst_devconn_emulator : public QObject
{
    Q_OBJECT

    FakeStore *store = nullptr;
    EventLog *events = nullptr;
    EmulatorProcess emu;
    std::unique_ptr<TableProbe> probe; // replaces the process-wide probe while a test needs it

    static CDeviceRuntimeState *state() { return CDeviceRuntimeState::instance(); }
    static CLoginDeviceMdl *model() { return CClientCenter::instance()->existingLogicMdl()->loginDeviceMdl(); }

    Zabrel_DeviceInfo emulated(uint32_t id, int index, const char *password = "")
    {
        Zabrel_DeviceInfo d = makeDevice(id, emu.address(index).toLatin1().constData());
        d.Port = emu.port(index);
        copyToField(d.Password, sizeof d.Password, QByteArray(password));
        store->put(d);
        return d;
    }

    bool startEmulator(int devices, const QStringList &extra = {})
    {
        // The devices ask for a 1 s keep-alive: a stalled link counts as lost after 4 s. A
        // tighter bound drops healthy links when the machine is busy.
        if (!emu.start(devices, 2, QStringList{QStringLiteral("--keepalive"), QStringLiteral("1000")} + extra))
            return false;
        QSettings settings(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("Search/TargetPort"), emu.searchPort());
        settings.sync();
        return true;
    }

    // One search of the maker's devices by unicast to the emulator.
    QVector<Zabrel_LanDeviceInfo> search(int room)
    {
        QVector<Zabrel_LanDeviceInfo> found(room);
        int32_t count = room;
        Zabrel_Client_SearchDevice(found.data(), &count, 1, 1000, 1);
        found.resize(count);
        return found;
    }

    int online(uint32_t id) const
    {
        int n = 0;
        for (const EventLog::Event &e : events->of(ClientEvent_Device, DeviceEvent_LoginResult))
            if (uint32_t(e.v1) == id && e.v3 == 1)
                ++n;
        return n;
    }

    int lost(uint32_t id) const
    {
        int n = 0;
        for (const EventLog::Event &e : events->of(ClientEvent_Device, DeviceEvent_LinkLost))
            if (uint32_t(e.v1) == id)
                ++n;
        return n;
    }

private slots:
    void init()
    {
        store = new FakeStore;
        events = new EventLog;
        CLoginDeviceMdl::setDefaultStore(store);
        Zabrel_Client_Init(0, &EventLog::callback, events, 0);
        Carrow_SetKeepAlive(1000, 4);
    }

    void cleanup()
    {
        Zabrel_Client_UnInit();
        setReachabilityProbe(nullptr);
        probe.reset();
        emu.kill();
        CLoginDeviceMdl::setDefaultStore(nullptr);
        delete events;
        delete store;
    }

    void fiftyDevicesComeOnline()
    {
        QVERIFY2(startEmulator(50), qPrintable(emu.errorString()));
        for (int i = 0; i < 50; ++i)
            emulated(uint32_t(i + 1), i);
        model()->StartCheckAllDevLinkStatus();
        for (uint32_t id = 1; id <= 50; ++id)
            QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(id), Online, 30000);
        QVERIFY(emu.command(QStringLiteral("stats")).contains(QStringLiteral("online=50")));
        QCOMPARE(store->get(7).AnalogChan, 2u);
        QVERIFY(QByteArray(store->get(7).CloudID).startsWith("zv"));
    }

    void answeringDevicesAreLoggedInBeforeSilentOnes()
    {
        QVERIFY(startEmulator(4));
        probe = std::make_unique<TableProbe>();
        probe->fallback = ProbeResult::Answered;
        probe->set("127.0.0.2", ProbeResult::NoAnswer);
        probe->set("127.0.0.3", ProbeResult::NoAnswer);
        setReachabilityProbe(probe.get());
        emulated(1, 0);
        for (uint32_t id : {2u, 3u}) {
            Zabrel_DeviceInfo silent = makeDevice(id, id == 2 ? "127.0.0.2" : "127.0.0.3");
            silent.Port = 1;
            store->put(silent);
        }
        emulated(4, 1);
        emulated(5, 2);
        emulated(6, 3);
        QVERIFY(emu.ok(QStringLiteral("stall 0"))); // holds the relogin thread in device 1's log-in
        model()->StartCheckAllDevLinkStatus();
        QTRY_COMPARE_WITH_TIMEOUT(int(model()->queues().answeringSize() + model()->queues().notAnsweringSize()), 5,
                                  10000);
        QVERIFY(emu.ok(QStringLiteral("resume 0")));
        QList<int32_t> order;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     order.clear();
                                     for (const EventLog::Event &e :
                                          events->of(ClientEvent_Device, DeviceEvent_LoginResult))
                                         if (!order.contains(e.v1))
                                             order.append(e.v1);
                                     return order.size() == 6;
                                 }()),
                                 20000);
        QCOMPARE(order, (QList<int32_t>{1, 4, 5, 6, 2, 3}));
    }

    void wrongPasswordIsTriedOnce()
    {
        QVERIFY(startEmulator(1, {QStringLiteral("--user"), QStringLiteral("admin:right")}));
        emulated(1, 0, "wrong");
        Zabrel_DeviceInfo gone = makeDevice(2, "127.0.0.1");
        gone.Port = 1; // nothing listens there: retried on every pass
        store->put(gone);
        model()->queueDevice(1, true);
        model()->queueDevice(2, false);
        const auto attemptsOfTwo = [&] {
            const QList<EventLog::Event> logins = events->of(ClientEvent_Device, DeviceEvent_LoginResult);
            return std::count_if(logins.begin(), logins.end(), [](const EventLog::Event &e) { return e.v1 == 2; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(attemptsOfTwo() >= 3, 20000);
        const QList<EventLog::Event> first = [&] {
            QList<EventLog::Event> out;
            for (const EventLog::Event &e : events->of(ClientEvent_Device, DeviceEvent_LoginResult))
                if (e.v1 == 1)
                    out.append(e);
            return out;
        }();
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().v3, -7);
        QVERIFY(emu.command(QStringLiteral("stats")).contains(QStringLiteral("failed=1")));
    }

    void lostLinksComeBackByThemselves_data()
    {
        QTest::addColumn<QString>("breakLink");
        QTest::addColumn<QString>("mend");
        QTest::newRow("device killed") << "kill 0"
                                       << "restart 0";
        QTest::newRow("device stalled") << "stall 0"
                                        << "resume 0";
        QTest::newRow("emulator killed") << ""
                                         << "";
    }

    void lostLinksComeBackByThemselves()
    {
        QFETCH(QString, breakLink);
        QFETCH(QString, mend);
        QVERIFY(startEmulator(2));
        emulated(1, 0);
        emulated(2, 1);
        model()->StartCheckAllDevLinkStatus();
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(2), Online, 10000);
        if (breakLink.isEmpty())
            emu.kill();
        else
            QVERIFY(emu.ok(breakLink));
        // Keep-alive bound 4 s; the bound here is generous.
        QTRY_COMPARE_WITH_TIMEOUT(lost(1), 1, 20000);
        QVERIFY(state()->deviceStatus(1) != Online);
        if (breakLink.isEmpty())
            QVERIFY(emu.startAgain());
        else
            QVERIFY(emu.ok(mend));
        QTRY_COMPARE_WITH_TIMEOUT(online(1), 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 20000);
        QCOMPARE(lost(2), breakLink.isEmpty() ? 1 : 0);
    }

    void garbageFramesDropTheLinkOnly_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"magic", "oversize", "truncated", "short", "type", "random"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void garbageFramesDropTheLinkOnly()
    {
        QFETCH(QString, kind);
        QVERIFY(startEmulator(1));
        emulated(1, 0);
        model()->queueDevice(1, true);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 10000);
        QVERIFY(emu.ok(QStringLiteral("garbage 0 ") + kind));
        QTRY_COMPARE_WITH_TIMEOUT(lost(1), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(online(1), 2, 20000); // logged in again on a fresh link
    }

    void searchAndAddressChangeWithoutLogin()
    {
        QVERIFY(startEmulator(2));
        const QVector<Zabrel_LanDeviceInfo> found = search(16);
        QCOMPARE(found.size(), 2);
        const QByteArray key = QByteArray(found[0].SerialNo) + '_' + QByteArray(found[0].MAC);
        Zabrel_LanDeviceInfo kept;
        QCOMPARE(Zabrel_Client_GetLanDeviceInfo(QString::fromLatin1(key), &kept), 1);
        QCOMPARE(QByteArray(kept.MAC), QByteArray(found[0].MAC));

        // A stored device that the result names moves with it.
        const int index = QByteArray(found[0].IP) == emu.address(0).toLatin1() && found[0].TcpPort == emu.port(0) ? 0
                                                                                                                  : 1;
        Zabrel_DeviceInfo d = emulated(1, index);
        copyToField(d.CloudID, sizeof d.CloudID, QByteArray(found[0].SerialNo));
        copyToField(d.MAC, sizeof d.MAC, QByteArray(found[0].MAC));
        store->put(d);

        QCOMPARE(Zabrel_Client_ModifyIPWithoutLogin(key.constData(), "127.0.0.3", 0, "255.0.0.0", "127.0.0.1", "admin",
                                                    "nope"),
                 -7); // refused as a wrong password; nothing moves
        QCOMPARE(QByteArray(store->get(1).Address), emu.address(index).toLatin1());
        const quint16 newPort = quint16(emu.port(0) + 1000);
        QCOMPARE(Zabrel_Client_ModifyIPWithoutLogin(key.constData(), "127.0.0.3", newPort, "255.0.0.0", "127.0.0.1",
                                                    "admin", ""),
                 1);
        QCOMPARE(QByteArray(store->get(1).Address), QByteArray("127.0.0.3"));
        QCOMPARE(store->get(1).Port, uint32_t(newPort));
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 20000); // found at its new address
    }

    void addressChangeOfALoggedInDevice()
    {
        QVERIFY(startEmulator(1));
        const QVector<Zabrel_LanDeviceInfo> found = search(4);
        QCOMPARE(found.size(), 1);
        Zabrel_DeviceInfo d = emulated(5, 0);
        copyToField(d.CloudID, sizeof d.CloudID, QByteArray(found[0].SerialNo));
        copyToField(d.MAC, sizeof d.MAC, QByteArray(found[0].MAC));
        store->put(d);
        model()->queueDevice(5, true);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(5), Online, 10000);

        IpChangeRequest request{};
        request.device = found[0];
        copyToField(request.device.IP, sizeof request.device.IP, QByteArray("127.0.0.4"));
        request.device.TcpPort = emu.port(0) + 2000u;
        copyToField(request.userName, sizeof request.userName, QByteArray("admin"));
        QCOMPARE(Zabrel_Client_ModifyDeviceIP(5, &request), 1);
        QTRY_COMPARE_WITH_TIMEOUT(events->of(ClientEvent_Device, DeviceEvent_AddressChanged).size(), 1, 20000);
        QCOMPARE(events->of(ClientEvent_Device, DeviceEvent_AddressChanged).first().v3, 1);
        QCOMPARE(QByteArray(store->get(5).Address), QByteArray("127.0.0.4"));
        // The old link drops as the device moves; the device logs in again at its new address
        // (once or twice, by how the drop and the relogin meet).
        QTRY_VERIFY_WITH_TIMEOUT(online(5) >= 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(5), Online, 10000);
    }
};

QTEST_GUILESS_MAIN(tst_devconn_emulator)
#include "tst_devconn_emulator.moc"
