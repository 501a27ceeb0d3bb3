// Shut-down against calls in flight: Zabrel_Client_UnInit waits until every call inside the
// library has left before it frees what they use, and refuses the calls that come after it
// started, until the next Init.
#include <QtTest>

#include <atomic>
#include <thread>

#include "CApiGate.h"
#include "ProgramFolder.h"
#include "zabrel_api_init.h"
#include "zabrel_api_search.h"

namespace {
void onEvent(int32_t, int32_t, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
}
} // namespace

class tst_apigate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The search asks a port on loopback where nobody answers, so it lasts its whole time-out.
        QSettings settings(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("Search/TargetPort"), 9);
        settings.sync();
    }

    void shutDownWaitsForTheCallsInside()
    {
        CApiGate::open();
        std::atomic<bool> leave{false};
        std::atomic<bool> inside{false};
        std::thread caller([&] {
            const CApiGate::Call call;
            inside = true;
            while (!leave)
                std::this_thread::yield();
        });
        QTRY_VERIFY_WITH_TIMEOUT(inside.load(), 5000);
        std::atomic<bool> drained{false};
        std::thread closer([&] { drained = CApiGate::closeAndDrain(20000); });
        QVERIFY(QTest::qWaitFor([] { return !CApiGate::isOpen(); }, 5000));
        QVERIFY(!CApiGate::Call()); // the gate is shut for newcomers while one is still inside
        QVERIFY(!drained.load());
        leave = true;
        caller.join();
        closer.join();
        QVERIFY(drained.load());
        CApiGate::open();
        QVERIFY(CApiGate::Call());
    }

    void aCallNestedInOneInsideIsLetThrough()
    {
        CApiGate::open();
        const CApiGate::Call outer;
        QVERIFY(outer);
        QVERIFY(CApiGate::closeAndDrain(1000)); // a shut-down from inside a call never waits for itself
        QVERIFY(CApiGate::Call());
        CApiGate::open();
    }

    // The device manager's search thread is inside a LAN search when the program shuts down.
    void unInitDuringALanSearch()
    {
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        std::atomic<bool> searchReturned{false};
        std::atomic<int32_t> searchResult{1};
        std::thread searcher([&] {
            Zabrel_LanDeviceInfo found[8]{};
            int32_t count = 8;
            searchResult = Zabrel_Client_SearchDevice(found, &count, 1, 1500, 0);
            searchReturned = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(CApiGate::callsInside() > 0, 5000);
        QCOMPARE(Zabrel_Client_UnInit(), 0);
        // The search has left the library by then (its thread may still be on its way back).
        const int insideAfterUnInit = CApiGate::callsInside();
        searcher.join();
        QVERIFY(searchReturned.load());
        QCOMPARE(insideAfterUnInit, 0);
        QVERIFY(searchResult == 0 || searchResult == -1);

        Zabrel_LanDeviceInfo found[2]{};
        int32_t count = 2;
        QCOMPARE(Zabrel_Client_SearchDevice(found, &count, 1, 1500, 0), -1); // refused after UnInit

        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QCOMPARE(Zabrel_Client_SearchDevice(found, &count, 1, 100, 0), 0); // open again after Init
        QCOMPARE(Zabrel_Client_UnInit(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_apigate)
#include "tst_apigate.moc"
