#include <QtTest>

#include "CDeviceRuntimeState.h"
#include "CLoginQueues.h"

class tst_runtimestate : public QObject
{
    Q_OBJECT
private slots:
    void statusDefaultsToIdleAndIsCleared()
    {
        CDeviceRuntimeState s;
        QCOMPARE(s.deviceStatus(4), Idle);
        s.setDeviceStatus(4, Online);
        QCOMPARE(s.deviceStatus(4), Online);
        s.clearDeviceStatus(4);
        QCOMPARE(s.deviceStatus(4), Idle);
    }

    void allChannelStatesTouchOnlyTheirDevice()
    {
        CDeviceRuntimeState s;
        s.setChannelVideoState(1, 0, 1, 0);
        s.setChannelVideoState(1, 3, 1, 1);
        s.setChannelVideoState(12, 0, 1, 1);
        s.setAllChannelStates(1, 0, 0);
        CDeviceRuntimeState::ChannelState st;
        QVERIFY(s.channelState(1, 3, &st));
        QCOMPARE(st.open, 0);
        QVERIFY(s.channelState(12, 0, &st));
        QCOMPARE(st.open, 1); // "12:0" does not begin with "1:"
        QCOMPARE(st.stream, 1);
        QVERIFY(!s.channelState(1, 7, &st));
    }

    void purgeDropsOnlyThatDevice()
    {
        CDeviceRuntimeState s;
        s.setDeviceStatus(1, Online);
        s.setChannelVideoState(1, 0, 1, 0);
        s.setChannelVideoState(12, 0, 1, 0);
        s.setChannelRecordingFlag("1:0", 1);
        s.setChannelRecordingFlag("12:0", 1);
        const QByteArray block(100, 'x');
        s.storeChannelConfig(1, block.constData(), block.size());
        QCOMPARE(s.channelConfig(1).size(), CDeviceRuntimeState::kConfigBlockSize);
        QCOMPARE(s.channelConfig(1).left(100), block);
        s.purgeDevice(1);
        QCOMPARE(s.deviceStatus(1), Idle);
        QVERIFY(!s.channelState(1, 0, nullptr));
        QVERIFY(s.channelState(12, 0, nullptr));
        QCOMPARE(s.channelRecordingFlag("1:0"), uint8_t(0));
        QCOMPARE(s.channelRecordingFlag("12:0"), uint8_t(1));
        QVERIFY(s.channelConfig(1).isEmpty());
    }

    void queuesTakeAnsweringFirstAndKeepOneEntryPerDevice()
    {
        CLoginQueues q;
        q.enqueueNotAnswering(1);
        q.enqueueNotAnswering(2);
        q.enqueueAnswering(3);
        q.enqueueAnswering(1);    // moves 1 out of the other queue
        q.enqueueNotAnswering(2); // re-queued at the end, still once
        QCOMPARE(q.answeringSize(), std::size_t(2));
        QCOMPARE(q.notAnsweringSize(), std::size_t(1));
        QList<uint32_t> order;
        uint32_t id;
        while (q.take(&id))
            order << id;
        QCOMPARE(order, (QList<uint32_t>{3, 1, 2}));
        QVERIFY(q.empty());
        q.enqueueAnswering(5);
        q.remove(5);
        QVERIFY(!q.contains(5));
    }

    // Taking, passing over and removing keep what the queues hold and what they say they hold
    // in step: a device taken or removed is queued anew once, one passed over keeps its place.
    void queuesKnowWhatTheyHold()
    {
        CLoginQueues q;
        for (uint32_t id : {1u, 2u, 3u})
            q.enqueueNotAnswering(id);
        uint32_t id = 0;
        QVERIFY(q.take(&id, [](uint32_t d) { return d != 1; })); // 1 waits out its pause
        QCOMPARE(id, 2u);
        QVERIFY(!q.contains(2));
        QVERIFY(q.contains(1));
        q.enqueueAnswering(2);
        q.remove(3);
        q.remove(3);
        QVERIFY(!q.contains(3));
        q.enqueueNotAnswering(3);
        q.enqueueNotAnswering(3);
        QCOMPARE(q.ids(), (std::vector<uint32_t>{2, 1, 3}));
        QVERIFY(q.take(&id));
        QCOMPARE(id, 2u);
        q.remove(2); // taken already: nothing else goes
        QCOMPARE(q.ids(), (std::vector<uint32_t>{1, 3}));
        for (uint32_t queued : {1u, 3u})
            QVERIFY(q.contains(queued));
    }
};

QTEST_GUILESS_MAIN(tst_runtimestate)
#include "tst_runtimestate.moc"
