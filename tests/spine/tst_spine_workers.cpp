// The worker framework: replies, pending requests, sessions, order, and bounded stops.
#include <QtTest>

#include <QSemaphore>

#include "CProcessBase.h"
#include "CRecordMdl.h"

namespace {

// An owner that records every message it gets (router flag: everything goes to route()).
class Recorder : public CProcessBase
{
public:
    // Without an owner of its own the recorder is the end of the chain: what a worker replies or
    // sends upwards stays here.
    Recorder()
        : CProcessBase(nullptr, true)
    {
    }
    // Needs no lock, because no test starts the recorder's thread; it is filled by drain() on the
    // test's own thread.
    std::vector<RoutedMessage> got;
    void drain()
    {
        // processOne() returns 0 after taking a message and 1 on an empty queue, so the loop ends
        // without waiting for more.
        while (processOne() == 0) {
        }
    }

protected:
    int32_t route(const RoutedMessage &msg) override
    {
        got.push_back(msg);
        return 0;
    }
};

// A model whose request handler returns word 4 as its result, and which can be made to block.
class Worker : public CProcessBase
{
public:
    // With the router flag off, messages are split by kind among the three handlers below instead
    // of going to route().
    explicit Worker(CProcessBase *owner)
        : CProcessBase(owner, false)
    {
    }
    // Only notifies is read while the worker's thread is running, so it alone is guarded by the
    // mutex.
    std::vector<int32_t> requests, notifies;
    std::vector<std::pair<RoutedMessage, RoutedMessage>> replies;
    // A handshake between two threads: entered tells the test that the handler has begun, and
    // release keeps the handler inside until the test lets it go.
    QSemaphore entered, release;
    bool blocking = false;
    QMutex mutex;
    int notifyCount()
    {
        QMutexLocker lock(&mutex);
        return int(notifies.size());
    }

    using CProcessBase::sendMessage;

protected:
    int32_t handleRequest(const RoutedMessage &msg) override
    {
        if (blocking) {
            entered.release();
            release.acquire();
        }
        requests.push_back(msg.msg.code());
        // The test thus chooses through word 4 whether a reply is sent.
        return msg.msg.w[4];
    }
    int32_t handleNotify(const RoutedMessage &msg) override
    {
        QMutexLocker lock(&mutex);
        notifies.push_back(msg.msg.code());
        return 0;
    }
    int32_t handleReply(const RoutedMessage &reply, const RoutedMessage &request) override
    {
        replies.emplace_back(reply, request);
        return 0;
    }
};

// The default word 4 of 0 makes a request go unanswered, since Worker returns that word as its
// result.
RoutedMessage message(int32_t code, int32_t kind, int32_t word4 = 0, int32_t source = Route_Application,
                      int32_t target = Route_Monitor)
{
    RoutedMessage m;
    m.msg.setCode(code);
    m.msg.setKind(kind);
    m.msg.w[4] = word4;
    m.source = source;
    m.target = target;
    return m;
}

} // namespace

// Most slots leave the threads unstarted and call processOne() themselves, which fixes the order
// of steps exactly. Only the last three slots start a thread.
class tst_spine_workers : public QObject
{
    Q_OBJECT
private slots:
    // Result 0 sends no reply; any other result a reply: all words copied, routes swapped.
    void requestResultDecidesTheReply_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("replied");
        QTest::newRow("0: no reply") << 0 << false;
        QTest::newRow("1: reply") << 1 << true;
        QTest::newRow("negative: reply") << -3 << true;
    }
    void requestResultDecidesTheReply()
    {
        QFETCH(int, result);
        QFETCH(bool, replied);
        Recorder owner;
        Worker worker(&owner);
        RoutedMessage req = message(152, LogicKind_Request, result);
        req.msg.setRequestId(41);
        // Neither this word nor the buffer address plays a part in handling the request, so
        // finding both in the reply shows that the whole message was copied.
        req.msg.w[100] = 777;
        req.msg.bufferAddress = 0xabc;
        worker.postMessage(req);
        QCOMPARE(worker.processOne(), 0);
        QCOMPARE(worker.processOne(), 1); // queue now empty
        // The reply only lies in the owner's queue until the owner is worked off.
        owner.drain();
        QCOMPARE(owner.got.size(), size_t(replied ? 1 : 0));
        if (!replied)
            return;
        const RoutedMessage &reply = owner.got[0];
        QCOMPARE(reply.msg.kind(), int(LogicKind_Reply));
        QCOMPARE(reply.msg.result(), result);
        QCOMPARE(reply.msg.requestId(), 41);
        QCOMPARE(reply.msg.w[100], 777);
        QCOMPARE(reply.msg.bufferAddress, uintptr_t(0xabc));
        QCOMPARE(reply.source, int(Route_Monitor));
        QCOMPARE(reply.target, int(Route_Application));
    }

    // A request a model sends waits in its pending map; its reply reaches handleReply with the
    // request, once; a reply without a pending request is dropped.
    void repliesMatchPendingRequests()
    {
        Recorder owner;
        Worker worker(&owner);
        QCOMPARE(worker.sendMessage(message(202, LogicKind_Request, 0, Route_Monitor, Route_LoginDevice)), 0);
        owner.drain();
        QCOMPARE(owner.got.size(), size_t(1));
        const RoutedMessage sent = owner.got[0];
        // message() sets no id; sendMessage() numbered the request, and the reply is matched by
        // this number.
        QCOMPARE(sent.msg.requestId(), 1);

        RoutedMessage reply;
        CProcessBase::makeReply(sent, reply, 1);
        RoutedMessage stray = reply;
        stray.msg.setRequestId(99);
        // The stray goes first, to show that an unknown id does not use up the pending request:
        // the real reply behind it must still match.
        worker.postMessage(stray);
        worker.postMessage(reply);
        worker.postMessage(reply); // a second copy finds nothing pending any more
        while (worker.processOne() == 0) {
        }
        QCOMPARE(worker.replies.size(), size_t(1));
        QCOMPARE(worker.replies[0].first.msg.result(), 1);
        // The second half of the pair is the request as it was sent, with its original target, not
        // something rebuilt from the reply.
        QCOMPARE(worker.replies[0].second.msg.code(), 202);
        QCOMPARE(worker.replies[0].second.target, int(Route_LoginDevice));
    }

    // Without an explicit target a message goes to the owner, and with neither the send returns
    // -1. A given target is enough even for a model without an owner.
    void sendWithoutTargetOrOwnerFails()
    {
        Worker lone(nullptr);
        QCOMPARE(lone.sendMessage(message(202, LogicKind_OneWay)), -1);
        Worker target(nullptr);
        QCOMPARE(lone.sendMessage(message(202, LogicKind_OneWay), &target), 0);
        QCOMPARE(target.queuedCount(), 1);
    }

    void unknownKindsAreDropped()
    {
        Recorder owner;
        Worker worker(&owner);
        // Word 4 is 1, so kind 7 would produce a reply if it were mistaken for a request.
        worker.postMessage(message(152, 7, 1));
        worker.postMessage(message(13, LogicKind_OneWay));
        while (worker.processOne() == 0) {
        }
        owner.drain();
        QVERIFY(worker.requests.empty());
        // The notification queued behind the unknown kind still arrives, so dropping a message
        // does not end the processing loop.
        QCOMPARE(worker.notifies, std::vector<int32_t>{13});
        QVERIFY(owner.got.empty());
    }

    void sessionsAreTakenOnce()
    {
        Worker worker(nullptr);
        const int32_t a = worker.storeSession(message(166, LogicKind_OneWay));
        const int32_t b = worker.storeSession(message(168, LogicKind_Request));
        QVERIFY(a != b);
        RoutedMessage out;
        // Taken in the opposite order of storing: sessions are found by id, and taking b leaves a
        // in place.
        QCOMPARE(worker.takeSession(b, out), 0);
        QCOMPARE(out.msg.code(), 168);
        QCOMPARE(worker.takeSession(b, out), -1);
        QCOMPARE(worker.takeSession(a, out), 0);
        QCOMPARE(out.msg.code(), 166);
        RoutedMessage pending;
        QCOMPARE(worker.takePending(5, pending), -1);
    }

    // A running model works off a sender's messages in sending order.
    void runningModelKeepsSendingOrder()
    {
        Recorder owner;
        Worker worker(&owner);
        worker.startThread();
        constexpr int Count = 3000;
        for (int i = 0; i < Count; ++i)
            worker.postMessage(message(160 + i % 30, LogicKind_OneWay));
        // Waiting for the full count first keeps the check independent of what a stop does with
        // messages still queued.
        QTRY_COMPARE_WITH_TIMEOUT(worker.notifyCount(), Count, 20000);
        QVERIFY(worker.StopThread(-1));
        for (int i = 0; i < Count; ++i)
            QCOMPARE(worker.notifies[size_t(i)], 160 + i % 30);
    }

    // StopThread gives up after its bound while a handler is stuck; the model can be stopped
    // once the handler returns.
    void stopIsBoundedWhileAHandlerIsStuck()
    {
        const int oldBound = CProcessBase::defaultStopTimeout();
        // The bound is static and thus shared by all workers, which is why the old value is put
        // back at the end.
        CProcessBase::setDefaultStopTimeout(50);
        Recorder owner;
        Worker worker(&owner);
        worker.blocking = true;
        worker.startThread();
        worker.postMessage(message(152, LogicKind_Request, 1));
        // Makes sure the handler is already stuck; a stop requested earlier could find the worker
        // idle and succeed.
        QVERIFY(worker.entered.tryAcquire(1, 20000));
        // Passing -1 selects the default bound, 50 ms here.
        QVERIFY(!worker.StopThread(-1));
        QVERIFY(worker.isRunning());
        worker.release.release();
        // The failed attempt must not spoil a later one: with the handler released, the same
        // worker stops normally.
        QVERIFY(worker.StopThread(20000));
        CProcessBase::setDefaultStopTimeout(oldBound);
    }

    void recordModelStopsWhetherOrNotStarted()
    {
        Recorder owner;
        CRecordMdl never(&owner);
        QVERIFY(never.stopRecordThread());
        CRecordMdl started(&owner);
        started.startThreads();
        QVERIFY(started.stopRecordThread()); // woken at once, not after the 5 s period
        QVERIFY(!started.isRunning());
    }
};

QTEST_GUILESS_MAIN(tst_spine_workers)
#include "tst_spine_workers.moc"
