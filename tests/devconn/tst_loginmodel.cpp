#include <QtTest>

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>

#include <atomic>

#include "CDeviceRuntimeState.h"
#include "CLanSearchCache.h"
#include "CLoginBackoff.h"
#include "CLoginDeviceMdl.h"
#include "LoginTestKit.h"
#include "ManualClock.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

class tst_loginmodel : public QObject
{
    Q_OBJECT

    FakeStore *store = nullptr;
    ScriptedConnection *connection = nullptr;
    TableProbe *probe = nullptr;
    CaptureRouter *router = nullptr;
    EventLog *events = nullptr;
    HostInterface host;
    bool hostUp = true;

    std::unique_ptr<CLoginDeviceMdl> makeModel(bool start = true, const Clock *clock = nullptr)
    {
        CLoginDeviceMdl::Environment env;
        env.store = store;
        env.probe = probe;
        env.connection = [this](int32_t vendor) -> ISocketInterFace * { return vendor == 0 ? connection : nullptr; };
        env.hostInterface = [this](HostInterface *out) {
            *out = host;
            return hostUp;
        };
        env.pauseMs = 1;
        env.sweepGapMs = 0;
        env.clock = clock;
        auto model = std::make_unique<CLoginDeviceMdl>(router, env);
        if (start)
            model->startThread();
        return model;
    }

    static CDeviceRuntimeState *state() { return CDeviceRuntimeState::instance(); }

private slots:
    void init()
    {
        store = new FakeStore;
        connection = new ScriptedConnection;
        probe = new TableProbe;
        router = new CaptureRouter;
        events = new EventLog;
        events->install();
        host = HostInterface();
        host.hardwareAddress = "02:00:00:00:00:01";
        host.ipv4.append(HostInterface::Address{"127.0.0.5", "255.0.0.0"});
        hostUp = true;
    }
    void cleanup()
    {
        events->uninstall();
        delete events;
        delete router;
        delete probe;
        delete connection;
        delete store;
    }

    void answeringDevicesAreLoggedInFirst()
    {
        // Device 1 answers and its log-in is held until the sweep has queued everyone.
        QSemaphore sweepDone;
        for (uint32_t id = 1; id <= 5; ++id) {
            const QByteArray address = "127.0.1." + QByteArray::number(id);
            store->put(makeDevice(id, address.constData()));
            probe->set(address, (id % 2) ? ProbeResult::NoAnswer : ProbeResult::Answered);
            connection->setOutcome(id, int32_t(id + 10));
        }
        probe->set("127.0.1.1", ProbeResult::Answered);
        connection->onConnect = [&](uint32_t id) {
            if (id == 1)
                sweepDone.tryAcquire(1, 10000);
        };
        auto model = makeModel();
        model->StartCheckAllDevLinkStatus();
        QTRY_COMPARE_WITH_TIMEOUT(int(model->queues().answeringSize() + model->queues().notAnsweringSize()), 4, 10000);
        sweepDone.release();
        QTRY_COMPARE_WITH_TIMEOUT(connection->attemptList().size(), 5, 10000);
        QCOMPARE(connection->attemptList(), (QList<uint32_t>{1, 2, 4, 3, 5}));
        for (uint32_t id = 1; id <= 5; ++id) {
            QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(id), Online, 20000);
            QCOMPARE(store->get(id).LoginID, int32_t(id + 10));
        }
        QCOMPARE(events->of(ClientEvent_Device, DeviceEvent_LoginResult).size(), 5);
        QCOMPARE(events->of(ClientEvent_Device, DeviceEvent_LoginResult).first().v3, 1);
    }

    void sweepSkipsDevicesWithoutAddressOrSerial()
    {
        Zabrel_DeviceInfo cloudOnly = makeDevice(1, "");
        copyToField(cloudOnly.CloudID, sizeof cloudOnly.CloudID, QByteArray("CLOUD1"));
        store->put(cloudOnly);
        store->put(makeDevice(2, ""));
        connection->setOutcome(1, 5);
        auto model = makeModel();
        model->StartCheckAllDevLinkStatus();
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 20000);
        QCOMPARE(connection->attemptsOf(2), 0);
        QVERIFY(probe->probed.isEmpty()); // no address, no probe
    }

    void refusedLoginIsTriedOnce_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::newRow("wrong password") << -7;
        QTest::newRow("unknown user") << -8;
    }

    void refusedLoginIsTriedOnce()
    {
        QFETCH(int, refusal);
        store->put(makeDevice(1, "127.0.1.1"));
        store->put(makeDevice(2, "127.0.1.2"));
        connection->setOutcome(1, refusal);
        connection->setOutcome(2, -10);                 // an unreachable device keeps being retried
        probe->set("127.0.1.2", ProbeResult::Answered); // (its host answers the probe first)
        auto model = makeModel();
        model->enqueueReachable(1);
        model->enqueueUnreachable(2);
        QTRY_VERIFY_WITH_TIMEOUT(connection->attemptsOf(2) >= 3, 10000);
        QCOMPARE(connection->attemptsOf(1), 1);
        QVERIFY(!model->queues().contains(1));
        QCOMPARE(events->of(ClientEvent_Device, DeviceEvent_LoginResult).first().v1, 1);
        QCOMPARE(events->of(ClientEvent_Device, DeviceEvent_LoginResult).first().v3, refusal);
        QCOMPARE(store->get(1).LoginStatus, refusal);
        QCOMPARE(state()->deviceStatus(1), Connecting);
    }

    void pausesGrowUpToTheirBound_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("first failure: retried at once") << 1 << 0;
        QTest::newRow("second") << 2 << 500;
        QTest::newRow("third") << 3 << 1000;
        QTest::newRow("seventh") << 7 << 16000;
        QTest::newRow("eighth reaches the bound") << 8 << 30000;
        QTest::newRow("many") << 1000 << 30000;
    }

    void pausesGrowUpToTheirBound()
    {
        QFETCH(int, failures);
        QFETCH(int, pauseMs);
        QCOMPARE(CLoginBackoff::pauseAfter(failures), pauseMs);
    }

    // A device that keeps failing (an answer that is always a fault) is retried at once, then
    // only after growing pauses on the model's clock; a log-in asked for anew goes at once.
    void aDeviceThatKeepsFailingIsRetriedAfterGrowingPauses()
    {
        store->put(makeDevice(1, "127.0.1.1"));
        connection->setOutcome(1, -21); // a broken answer
        ManualClock clock(0, 1000000);
        auto model = makeModel(true, &clock);
        model->enqueueReachable(1);
        QTRY_COMPARE_WITH_TIMEOUT(connection->attemptsOf(1), 2, 10000); // the quick first retry
        QTRY_COMPARE_WITH_TIMEOUT(model->backoff().failures(1), 2, 10000);
        QVERIFY(model->queues().contains(1));
        clock.advance(499);
        QVERIFY(!model->backoff().ready(1));
        QCOMPARE(connection->attemptsOf(1), 2);
        clock.advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(connection->attemptsOf(1), 3, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(model->backoff().failures(1), 3, 10000);
        clock.advance(999);
        QVERIFY(!model->backoff().ready(1));
        QCOMPARE(connection->attemptsOf(1), 3);
        // Asked for anew, the log-in goes at once, though the clock has not reached the pause's
        // end. (The device answers by then: a further failure would start a pause on a clock
        // that the test no longer moves.)
        connection->setOutcome(1, 11);
        model->relogin(1);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 10000);
        QCOMPARE(connection->attemptsOf(1), 4);
        // The device is shown online within the attempt; its failures are forgotten after it.
        QTRY_COMPARE_WITH_TIMEOUT(model->backoff().failures(1), 0, 10000);
    }

    // A device whose connection fails (nothing answers) is not paused longer and longer: after
    // every failure it waits the same short interval, then a probe comes first; while the probe
    // gets no answer no log-in is tried, and the first answer logs it in at once. Answers and
    // refusals in between do not grow its pause either.
    void aDeviceThatDoesNotAnswerIsProbedAtASteadyInterval()
    {
        const QByteArray address = "127.0.1.1";
        store->put(makeDevice(1, address.constData()));
        connection->setOutcome(1, -10);
        probe->set(address, ProbeResult::Answered); // the host is there, its port refuses
        ManualClock clock(0, 1000000);
        auto model = makeModel(true, &clock);
        model->enqueueReachable(1);
        const auto probesOf = [this, &address] {
            QMutexLocker l(&probe->m);
            return int(probe->probed.count(address));
        };
        QTRY_COMPARE_WITH_TIMEOUT(connection->attemptsOf(1), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(model->backoff().probeFirst(1), 10000);
        // Six failed rounds: the pause stays the interval (a growing one would be 16 s by now).
        for (int round = 2; round <= 7; ++round) {
            QTRY_VERIFY_WITH_TIMEOUT(!model->backoff().ready(1), 10000); // the failure is counted
            clock.advance(CLoginBackoff::kUnansweredIntervalMs - 1);
            QVERIFY(!model->backoff().ready(1));
            clock.advance(1);
            QTRY_COMPARE_WITH_TIMEOUT(connection->attemptsOf(1), round, 10000);
            QCOMPARE(probesOf(), round - 1);
            QCOMPARE(model->backoff().failures(1), 0);
        }
        // The whole host gone: probes only, no log-in attempt.
        probe->set(address, ProbeResult::NoAnswer);
        for (int round = 1; round <= 3; ++round) {
            QTRY_VERIFY_WITH_TIMEOUT(!model->backoff().ready(1), 10000);
            clock.advance(CLoginBackoff::kUnansweredIntervalMs);
            QTRY_COMPARE_WITH_TIMEOUT(probesOf(), 6 + round, 10000);
        }
        QCOMPARE(connection->attemptsOf(1), 7);
        // Back: the next probe is answered and the log-in follows it.
        probe->set(address, ProbeResult::Answered);
        connection->setOutcome(1, 11);
        QTRY_VERIFY_WITH_TIMEOUT(!model->backoff().ready(1), 10000);
        clock.advance(CLoginBackoff::kUnansweredIntervalMs);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 10000);
        QCOMPARE(connection->attemptsOf(1), 8);
        QVERIFY(!model->backoff().probeFirst(1));
    }

    // A log-out asked for is not undone by a log-in that was queued before it.
    void logoutDropsALoginQueuedBeforeIt()
    {
        store->put(makeDevice(1, "127.0.1.1"));
        store->put(makeDevice(2, "127.0.1.2"));
        connection->setOutcome(1, 11);
        connection->setOutcome(2, 21);
        auto model = makeModel(false);
        state()->setDeviceStatus(1, Online);
        model->enqueueReachable(1);
        QCOMPARE(model->LogoutDevice(1, 0), 1);
        model->enqueueReachable(2); // taken after device 1's entry, were it still queued
        model->startThread();
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(2), Online, 20000);
        // The relogin thread may have taken device 1 before the log-out; that attempt's link,
        // if it made one, is let go again.
        QCOMPARE(connection->disconnected.count(11), connection->attemptsOf(1));
        QCOMPARE(state()->deviceStatus(1), Idle);
        QCOMPARE(store->get(1).LoginID, 0);
    }

    // A log-out that races the log-in the relogin thread has already taken: whichever comes
    // first, the device never stays online after the log-out returned.
    void logoutRacingALoginNeverLeavesTheDeviceOnline()
    {
        store->put(makeDevice(2, "127.0.1.2"));
        store->put(makeDevice(3, "127.0.1.3"));
        connection->setOutcome(1, 11);
        connection->setOutcome(2, 21);
        connection->setOutcome(3, 31);
        std::atomic<int> connectSpin{0};
        connection->onConnect = [&](uint32_t id) {
            if (id != 1)
                return;
            // A device that takes a moment to answer, longer in some rounds than in others.
            QElapsedTimer spin;
            spin.start();
            while (spin.nsecsElapsed() < connectSpin.load())
                ;
        };
        auto model = makeModel();
        int stayedOnline = 0;
        for (int round = 0; round < 300; ++round) {
            // Two fences take turns: the relogin thread may still be finishing the last round's
            // fence (taking it out of the queues) when this round begins.
            const uint32_t fenceId = 2 + uint32_t(round % 2);
            store->put(makeDevice(1, "127.0.1.1"));
            state()->setDeviceStatus(1, Idle);
            state()->setDeviceStatus(fenceId, Idle);
            Zabrel_DeviceInfo fence = store->get(fenceId);
            fence.LoginID = 0;
            store->put(fence);
            connectSpin = (round % 10) * 20000;

            model->enqueueReachable(1);
            QElapsedTimer gap; // the log-out comes before, during or after the attempt
            gap.start();
            while (gap.nsecsElapsed() < (round % 7) * 15000)
                ;
            model->LogoutDevice(1, 0);
            // The relogin thread takes one device at a time: once the device queued after the
            // log-out is online, any attempt of device 1 has ended.
            model->enqueueReachable(int32_t(fenceId));
            QDeadlineTimer bound(20000); // a short poll: the rounds are many
            while (state()->deviceStatus(fenceId) != Online && !bound.hasExpired())
                QThread::usleep(100);
            QCOMPARE(state()->deviceStatus(fenceId), Online);
            if (state()->deviceStatus(1) == Online || store->get(1).LoginID != 0)
                ++stayedOnline;
        }
        QCOMPARE(stayedOnline, 0);
        // Every link that came for device 1 was let go again.
        int links = 0;
        for (uint32_t id : connection->attemptList())
            links += id == 1 ? 1 : 0;
        QCOMPARE(connection->disconnected.count(11), links);
    }

    void lostLinkLogsOutAndComesBack()
    {
        store->put(makeDevice(1, "127.0.1.1"));
        connection->setOutcome(1, 11);
        auto model = makeModel();
        model->enqueueReachable(1);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 20000);
        state()->setChannelVideoState(1, 0, 1, 1);
        QVERIFY(connection->disconnectCb);

        connection->setOutcome(1, 12);
        connection->disconnectCb(0, 11, connection->disconnectUser);
        QCOMPARE(state()->deviceStatus(1), Disconnected);
        QTRY_COMPARE_WITH_TIMEOUT(router->count(LOT_Notify_DeviceLink, 1), 2, 20000); // after log-in, and the loss

        // The pump answers the loss with a log-in notice carrying the lost handle.
        RoutedMessage notice;
        notice.msg.setCode(LOT_Request_LoginNotice);
        notice.msg.setKind(LogicKind_OneWay);
        notice.msg.w[LogicMessage::W_DeviceId] = 1;
        notice.msg.w[11] = 11;
        model->postMessage(notice);
        QTRY_COMPARE_WITH_TIMEOUT(store->get(1).LoginID, 12, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 20000); // set just after the handle
        QVERIFY(connection->disconnected.contains(11));
        CDeviceRuntimeState::ChannelState ch;
        QVERIFY(state()->channelState(1, 0, &ch));
        QCOMPARE(ch.open, 0);

        // A loss reported for a handle of no device becomes notification 35.
        connection->disconnectCb(0, 999, connection->disconnectUser);
        QTRY_VERIFY_WITH_TIMEOUT(router->count(LOT_Notify_AlarmLink, 0) == 1, 20000);
    }

    void linkLostBeforeItsHandleIsStoredIsNotMissed()
    {
        store->put(makeDevice(1, "127.0.1.1"));
        connection->setOutcome(1, 91);
        auto model = makeModel();
        // The device library reports the new link lost before the log-in has returned.
        connection->onConnect = [&](uint32_t) { connection->disconnectCb(0, 91, connection->disconnectUser); };
        model->enqueueReachable(1);
        auto carriesHandle = [&] {
            for (const LogicMessage &m : router->taken())
                if (m.code() == LOT_Notify_DeviceLink && m.w[11] == 91)
                    return true;
            return false;
        };
        // The notice with the lost handle makes the pump log the device out and queue it again.
        QTRY_VERIFY_WITH_TIMEOUT(carriesHandle(), 20000);
        QCOMPARE(state()->deviceStatus(1), Disconnected);
    }

    void editDuringLoginIsNotOverwritten()
    {
        store->put(makeDevice(1, "127.0.1.1"));
        connection->setOutcome(1, 21);
        int calls = 0;
        connection->onConnect = [&](uint32_t) {
            if (++calls == 1) { // the user moves the device while its log-in runs
                Zabrel_DeviceInfo d = store->get(1);
                copyToField(d.Address, sizeof d.Address, QByteArray("127.0.1.99"));
                copyToField(d.Name, sizeof d.Name, QByteArray("Gate"));
                store->put(d);
                connection->setOutcome(1, 22);
            }
        };
        auto model = makeModel();
        model->enqueueReachable(1);
        QTRY_COMPARE_WITH_TIMEOUT(store->get(1).LoginID, 22, 20000);
        const Zabrel_DeviceInfo d = store->get(1);
        QCOMPARE(QByteArray(d.Address), QByteArray("127.0.1.99"));
        QCOMPARE(QByteArray(d.Name), QByteArray("Gate"));
        QCOMPARE(QByteArray(d.CloudID), QByteArray("SERIAL1"));
        QCOMPARE(d.AnalogChan, 4u);
        QVERIFY(connection->disconnected.contains(21)); // the link to the old address is dropped
    }

    void alarmsBecomeNotificationsCutToTheirField()
    {
        store->put(makeDevice(1, "127.0.1.1"));
        connection->setOutcome(1, 31);
        auto model = makeModel();
        model->enqueueReachable(1);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 20000);
        QByteArray big(300, '\x7f');
        int32_t words[10] = {3, 0, 1, 2024, 5, 6, 0, 7, 8, 9};
        memcpy(big.data(), words, sizeof words);
        connection->messageCb(31, 2, reinterpret_cast<const uint8_t *>(big.constData()), big.size(),
                              connection->messageUser);
        connection->messageCb(31, 1, reinterpret_cast<const uint8_t *>(big.constData()), 4, connection->messageUser);
        connection->messageCb(77, 1, reinterpret_cast<const uint8_t *>(big.constData()), 40, connection->messageUser);
        QTRY_COMPARE_WITH_TIMEOUT(router->count(LOT_Notify_DeviceAlarm, 1), 2, 20000);
        QList<LogicMessage> alarms;
        for (const LogicMessage &m : router->taken())
            if (m.code() == LOT_Notify_DeviceAlarm)
                alarms.append(m);
        QCOMPARE(alarms[0].w[4], 3);
        QCOMPARE(alarms[0].w[5], 2);
        QCOMPARE(alarms[0].w[6], 1);
        QCOMPARE(alarms[0].w[11], int32_t(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)).toSecsSinceEpoch()));
        QCOMPARE(alarms[1].w[4], 3);  // a 4-byte report: the channel only
        QCOMPARE(alarms[1].w[11], 0); // no date: no time
    }

    void freeAddress_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<QByteArrayList>("answering");
        QTest::addColumn<QByteArrayList>("unavailable");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("next free") << true << QByteArrayList{"127.0.0.6"} << QByteArrayList{"127.0.0.7"} << 1
                                   << QByteArray("127.0.0.8");
        QTest::newRow("failed probes are not free")
            << true << QByteArrayList{} << QByteArrayList{"*"} << 0 << QByteArray("127.0.0.6");
        QTest::newRow("no interface") << false << QByteArrayList{} << QByteArrayList{} << -1 << QByteArray();
    }

    void freeAddress()
    {
        QFETCH(bool, up);
        QFETCH(QByteArrayList, answering);
        QFETCH(QByteArrayList, unavailable);
        QFETCH(int, result);
        QFETCH(QByteArray, address);
        hostUp = up;
        for (const QByteArray &a : answering)
            probe->set(a, ProbeResult::Answered);
        for (const QByteArray &a : unavailable) {
            if (a == "*")
                probe->fallback = ProbeResult::Unavailable;
            else
                probe->set(a, ProbeResult::Unavailable);
        }
        store->put(makeDevice(4, "127.0.1.4"));
        auto model = makeModel();
        Zabrel_LanDeviceInfo record{};
        RoutedMessage msg;
        msg.msg.setCode(LOT_Request_GetAutoAddress);
        msg.msg.setKind(LogicKind_OneWay);
        msg.msg.w[LogicMessage::W_DeviceId] = 4;
        msg.msg.bufferAddress = reinterpret_cast<uintptr_t>(&record);
        model->postMessage(msg);
        QTRY_COMPARE_WITH_TIMEOUT(events->of(ClientEvent_Device, DeviceEvent_AutoAddress).size(), 1, 20000);
        QCOMPARE(events->of(ClientEvent_Device, DeviceEvent_AutoAddress).first().v3, result);
        if (result >= 0) {
            QCOMPARE(QByteArray(record.IP), address);
            QCOMPARE(QByteArray(record.Gateway), QByteArray("127.0.0.1"));
            QCOMPARE(QByteArray(record.MAC), host.hardwareAddress);
        }
    }

    void changeAddressOfStoredDevice_data()
    {
        QTest::addColumn<int>("deviceResult");
        QTest::addColumn<int>("event");
        QTest::newRow("taken") << 1 << 1;
        QTest::newRow("refused") << -7 << -1;
    }

    void changeAddressOfStoredDevice()
    {
        QFETCH(int, deviceResult);
        QFETCH(int, event);
        Zabrel_DeviceInfo d = makeDevice(3, "127.0.1.3");
        copyToField(d.CloudID, sizeof d.CloudID, QByteArray("SN3"));
        copyToField(d.MAC, sizeof d.MAC, QByteArray("02:00:00:00:00:03"));
        store->put(d);
        connection->modifyResult = deviceResult;
        connection->setOutcome(3, 41);
        auto model = makeModel();
        IpChangeRequest request{};
        copyToField(request.device.SerialNo, sizeof request.device.SerialNo, QByteArray("SN3"));
        copyToField(request.device.MAC, sizeof request.device.MAC, QByteArray("02:00:00:00:00:03"));
        copyToField(request.device.IP, sizeof request.device.IP, QByteArray("127.0.2.3"));
        request.device.TcpPort = 40000;
        RoutedMessage msg;
        msg.msg.setCode(LOT_Request_ModifyDeviceIP);
        msg.msg.setKind(LogicKind_OneWay);
        msg.msg.w[LogicMessage::W_DeviceId] = 3;
        msg.msg.bufferAddress = reinterpret_cast<uintptr_t>(&request);
        model->postMessage(msg);
        QTRY_COMPARE_WITH_TIMEOUT(events->of(ClientEvent_Device, DeviceEvent_AddressChanged).size(), 1, 20000);
        QCOMPARE(events->of(ClientEvent_Device, DeviceEvent_AddressChanged).first().v3, event);
        const Zabrel_DeviceInfo after = store->get(3);
        if (event == 1) {
            QCOMPARE(QByteArray(after.Address), QByteArray("127.0.2.3"));
            QCOMPARE(QByteArray(after.Name), QByteArray("127.0.2.3")); // named by its address: renamed
            QCOMPARE(after.Port, 40000u);
            QCOMPARE(QByteArray(connection->changes.first().hostMac), host.hardwareAddress);
            QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(3), Online, 20000); // logged in again
        } else {
            QCOMPARE(QByteArray(after.Address), QByteArray("127.0.1.3"));
        }
    }

    void automaticAddressChange_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("deviceProbe");
        QTest::addColumn<bool>("moved");
        QTest::newRow("off") << false << int(ProbeResult::NoAnswer) << false;
        QTest::newRow("on, gone") << true << int(ProbeResult::NoAnswer) << true;
        QTest::newRow("on, probe failed") << true << int(ProbeResult::Unavailable) << false;
        QTest::newRow("on, answering") << true << int(ProbeResult::Answered) << false;
    }

    void addedDeviceIsProbedOffTheAddersThread()
    {
        // The add's probe of a device that does not answer at once holds nobody but the probe
        // queue: the call returns, and the device is queued and logged in when the probe answers.
        QSemaphore gate;
        probe->gate = &gate;
        probe->set("127.0.4.1", ProbeResult::Answered);
        store->put(makeDevice(41, "127.0.4.1"));
        connection->setOutcome(41, 5);
        auto model = makeModel();
        QSemaphore probed;
        std::atomic<int> answer{-1};
        model->probeAndQueue(41, "127.0.4.1", 100, [&](bool answered) {
            answer = answered ? 1 : 0;
            probed.release();
        });
        QCOMPARE(answer.load(), -1);
        QCOMPARE(state()->deviceStatus(41) == Online, false);
        gate.release();
        QVERIFY(probed.tryAcquire(1, 20000));
        QCOMPARE(answer.load(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(41), Online, 20000);
        probe->gate = nullptr;
    }

    void automaticAddressChange()
    {
        QFETCH(bool, enabled);
        QFETCH(int, deviceProbe);
        QFETCH(bool, moved);
        host.ipv4 = {HostInterface::Address{"127.0.3.1", "255.255.255.0"}};
        Zabrel_DeviceInfo d = makeDevice(6, "127.0.3.200");
        copyToField(d.CloudID, sizeof d.CloudID, QByteArray("SN6"));
        copyToField(d.MAC, sizeof d.MAC, QByteArray("MAC6"));
        copyToField(d.Password, sizeof d.Password, QByteArray("s3cret"));
        copyToField(d.UserName, sizeof d.UserName, QByteArray("operator"));
        store->put(d);
        probe->set("127.0.3.200", ProbeResult(deviceProbe));
        probe->set("127.0.3.11", ProbeResult::Unavailable); // never counts as free
        probe->set("127.0.3.12", ProbeResult::NoAnswer);
        connection->setOutcome(6, 51);
        auto model = makeModel();
        Zabrel_LanDeviceInfo cached{};
        copyToField(cached.IP, sizeof cached.IP, QByteArray("127.0.3.200"));
        copyToField(cached.MAC, sizeof cached.MAC, QByteArray("02:00:00:00:00:06"));
        copyToField(cached.SerialNo, sizeof cached.SerialNo, QByteArray("SN6"));
        cached.TcpPort = 34567;
        CLanSearchCache::instance()->store("SN6_MAC6", cached);
        model->enableAutoModifyIP(enabled);
        model->enqueueReachable(6);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(6), Online, 10000);
        QCOMPARE(connection->changes.size(), moved ? 1 : 0);
        if (moved) {
            const IpChangeRequest &r = connection->changes.first();
            QCOMPARE(QByteArray(r.device.IP), QByteArray("127.0.3.12"));
            QCOMPARE(QByteArray(r.device.Gateway), QByteArray("127.0.3.1"));
            QCOMPARE(QByteArray(r.userName), QByteArray("operator"));
            QCOMPARE(QByteArray(r.password), QByteArray("s3cret"));
            QCOMPARE(QByteArray(store->get(6).Address), QByteArray("127.0.3.12"));
        }
    }

    void concurrentLogInsOfOneDeviceAreKeptApart()
    {
        store->put(makeDevice(1, "127.0.1.1"));
        connection->setOutcome(1, 71);
        QSemaphore entered, proceed;
        connection->onConnect = [&](uint32_t) {
            entered.release();
            proceed.tryAcquire(1, 10000);
        };
        auto model = makeModel();
        model->enqueueReachable(1);
        QVERIFY(entered.tryAcquire(1, 10000)); // the relogin thread's attempt runs
        RoutedMessage request;
        request.msg.setCode(LOT_Request_LoginDevice);
        request.msg.setKind(LogicKind_Request);
        request.msg.w[LogicMessage::W_DeviceId] = 1;
        model->postMessage(request);
        auto replied = [&] {
            for (const LogicMessage &m : router->taken())
                if (m.code() == LOT_Request_LoginDevice && m.kind() == LogicKind_Reply)
                    return m.result();
            return -999;
        };
        QTRY_COMPARE_WITH_TIMEOUT(replied(), 1, 20000);
        proceed.release();
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(1), Online, 20000);
        QCOMPARE(connection->attemptsOf(1), 1);
    }

    void removalLogsOutEvenDevicesThatNeverLoggedIn_data()
    {
        QTest::addColumn<uint32_t>("vendor");
        QTest::addColumn<int>("loginOutcome");
        QTest::addColumn<int>("result");
        QTest::newRow("online") << 0u << 81 << 1;
        QTest::newRow("never logged in") << 0u << -10 << 1;
        QTest::newRow("protocol without connection") << 4u << 0 << 0;
    }

    void removalLogsOutEvenDevicesThatNeverLoggedIn()
    {
        QFETCH(uint32_t, vendor);
        QFETCH(int, loginOutcome);
        QFETCH(int, result);
        store->put(makeDevice(1, "127.0.1.1", vendor));
        connection->setOutcome(1, loginOutcome);
        auto model = makeModel();
        if (vendor == 0) {
            model->enqueueReachable(1);
            QTRY_VERIFY_WITH_TIMEOUT(connection->attemptsOf(1) >= 1, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(state()->deviceStatus(1) != Idle, 20000);
        }
        int got = -999;
        model->logoutForRemoval(1, [&](int r) { got = r; });
        QCOMPARE(got, result);
        QVERIFY(!model->queues().contains(1) || loginOutcome < 0);
        if (loginOutcome > 0)
            QVERIFY(connection->disconnected.contains(loginOutcome));
    }

    void recordPlanProgramLogsInOnlyPlannedDevices()
    {
        store->type = 1;
        store->planned = {2};
        store->put(makeDevice(1, "127.0.1.1"));
        store->put(makeDevice(2, "127.0.1.2"));
        connection->setOutcome(1, 61);
        connection->setOutcome(2, 62);
        auto model = makeModel();
        model->enqueueReachable(1);
        model->enqueueReachable(2);
        QTRY_COMPARE_WITH_TIMEOUT(state()->deviceStatus(2), Online, 20000);
        QCOMPARE(connection->attemptsOf(1), 0);
        QVERIFY(!model->queues().contains(1));
        // A second log-in request for an online device answers without calling the connection.
        bool changed = false;
        QCOMPARE(model->LoginDevice(2, &changed), 100);
        store->type = 0;
        QCOMPARE(model->LoginDevice(2, &changed), 1);
        QCOMPARE(connection->attemptsOf(2), 1);
    }
};

QTEST_GUILESS_MAIN(tst_loginmodel)
#include "tst_loginmodel.moc"
