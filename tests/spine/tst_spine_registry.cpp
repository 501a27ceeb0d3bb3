// The registry: notify map order under concurrent pushes, the request map, and the window
// records.
#include <QtTest>

#include <thread>
#include <vector>

#include "CClientCenter.h"
#include "CWndInfo.h"

class tst_spine_registry : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { CClientCenter::UnInstance(); }

    // 8 threads push while the pump side pops: every message comes out, and in the order of the
    // sequence numbers the pushes were given.
    void notifyOrderWithConcurrentPushers()
    {
        constexpr int Threads = 8;
        constexpr int PerThread = 2000;
        CClientCenter *center = CClientCenter::instance();
        std::vector<std::vector<int32_t>> seqOf(Threads, std::vector<int32_t>(PerThread));
        std::atomic<int> started{0};
        std::vector<std::thread> pushers;
        for (int t = 0; t < Threads; ++t) {
            pushers.emplace_back([&, t] {
                ++started;
                while (started.load() < Threads) {
                }
                LogicMessage msg;
                msg.setKind(LogicKind_OneWay);
                msg.w[4] = t;
                for (int i = 0; i < PerThread; ++i) {
                    msg.w[5] = i;
                    seqOf[t][i] = center->pushNotify(msg);
                }
            });
        }
        std::vector<std::pair<int, int>> popped;
        popped.reserve(Threads * PerThread);
        std::atomic<bool> never{false};
        while (int(popped.size()) < Threads * PerThread) {
            LogicMessage out;
            if (center->popNotify(out) == 0)
                popped.emplace_back(out.w[4], out.w[5]);
            else
                center->waitForNotify(100, never);
        }
        for (auto &th : pushers)
            th.join();

        LogicMessage extra;
        QCOMPARE(center->popNotify(extra), -1);
        int32_t last = 0;
        std::vector<int> nextOf(Threads, 0);
        for (const auto &p : popped) {
            const int32_t seq = seqOf[p.first][p.second];
            QVERIFY2(seq > last, "popped out of push order");
            last = seq;
            QCOMPARE(p.second, nextOf[p.first]++); // and per sender in sending order
        }
    }

    void requestMapKeepsCopiesUntilTaken()
    {
        CClientCenter *center = CClientCenter::instance();
        LogicMessage a, b;
        a.setCode(152);
        b.setCode(402);
        center->storeRequest(a);
        center->storeRequest(b);
        QCOMPARE(a.requestId(), 1);
        QCOMPARE(b.requestId(), 2);

        LogicMessage out;
        QCOMPARE(center->takeRequest(2, out), 0);
        QCOMPARE(out.code(), 402);
        QCOMPARE(out.requestId(), 2);
        QCOMPARE(center->takeRequest(2, out), -1); // taken once only
        QCOMPARE(center->takeRequest(77, out), -1);
        QCOMPARE(center->takeRequest(1, out), 0);
        QCOMPARE(out.code(), 152);
    }

    void windowTables()
    {
        CClientCenter *center = CClientCenter::instance();
        QVERIFY(center->wndByIndex(0) && center->wndByIndex(255));
        QVERIFY(!center->wndByIndex(256) && !center->wndByIndex(-1));
        QVERIFY(center->playWndByIndex(63));
        QVERIFY(!center->playWndByIndex(256) && !center->playWndByIndex(-1));
        QVERIFY(center->extraWndByIndex(8) && !center->extraWndByIndex(9) && !center->extraWndByIndex(-1));

        // Registering twice replaces the handle and keeps the rest of the record.
        CWndInfo *wnd = center->wndByIndex(5);
        center->registerPreviewWnd(5, 0x10);
        wnd->setStream(1);
        wnd->setDeviceID(9);
        center->registerPreviewWnd(5, 0x20);
        QCOMPARE(center->wndByIndex(5), wnd);
        QCOMPARE(wnd->Handle(), uintptr_t(0x20));
        QCOMPARE(wnd->Stream(), 1);
        QCOMPARE(wnd->DeviceID(), 9);

        // A play window of a new number is made on its first registration.
        center->registerPlayWnd(300, 0x30);
        QVERIFY(center->playWndByIndex(300));
        QCOMPARE(center->playWndByIndex(300)->Handle(), uintptr_t(0x30));
        QCOMPARE(center->playWndByIndex(300)->Index(), 300);
    }

    void previewWalkAndLiveLookup()
    {
        CClientCenter *center = CClientCenter::instance();
        int count = 0;
        int lastIndex = -1;
        for (CWndInfo *w = center->firstPreviewWnd(); w; w = center->nextPreviewWnd()) {
            QVERIFY(w->Index() > lastIndex);
            lastIndex = w->Index();
            ++count;
        }
        QCOMPARE(count, CClientCenter::PreviewWindowCount);
        QVERIFY(!center->nextPreviewWnd()); // stays at the end

        for (int n : {40, 12}) {
            CWndInfo *w = center->wndByIndex(n);
            w->setPlayKind(WndKind_Live);
            w->setDeviceID(3);
            w->setChannel(1);
        }
        center->wndByIndex(7)->setDeviceID(3); // same device and channel but not live
        center->wndByIndex(7)->setChannel(1);
        QCOMPARE(center->findLivePreviewWnd(3, 1), center->wndByIndex(12));
        QVERIFY(!center->findLivePreviewWnd(3, 2));
    }

    void uninstanceLeavesFreshRegistry()
    {
        CClientCenter *center = CClientCenter::instance();
        center->registerPreviewWnd(1, 0x99);
        LogicMessage msg;
        center->pushNotify(msg);
        CClientCenter::UnInstance();
        center = CClientCenter::instance();
        QCOMPARE(center->wndByIndex(1)->Handle(), uintptr_t(0));
        QCOMPARE(center->popNotify(msg), -1);
        QVERIFY(!center->existingLogicMdl());
    }
};

QTEST_GUILESS_MAIN(tst_spine_registry)
#include "tst_spine_registry.moc"
