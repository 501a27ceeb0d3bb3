#include <QtTest>

#include <atomic>
#include <thread>

#include "CDataCenter.h"
#include "CDeviceRuntimeState.h"
#include "EmulatorProcess.h"
#include "zabrel_client.h"

// The library ends while a slow device is still answering a record search: the search's answer
// (its files, or its time-out) comes after the playback model has begun to go, and reaches
// nothing of it. A fault shows as a use after free under AddressSanitizer.
namespace {

std::atomic<int> g_found{0};
std::atomic<int> g_dataLoaded{0};

void onEvent(int32_t eventClass, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    if (eventClass == ClientEvent_Device && code == DeviceEvent_RecordFound)
        ++g_found;
    if (eventClass == ClientEvent_Media && code == MediaEvent_UserDataLoaded)
        ++g_dataLoaded;
}

const int64_t kDay = QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0)).toSecsSinceEpoch();

} // namespace

class tst_playbackend : public QObject
{
    Q_OBJECT
    EmulatorProcess m_emulator;
    int32_t m_id = 0; // the device, added once and kept by the library from one start to the next

private slots:
    void initTestCase()
    {
        QVERIFY2(m_emulator.start(1, 4, {"--address", "127.0.0.1"}), qPrintable(m_emulator.errorString()));
    }

    void cleanup()
    {
        m_emulator.ok(QStringLiteral("resume 0"));
        Zabrel_Client_UnInit(); // nothing when the test ended it
    }

    void endWhileASearchIsAnswered_data()
    {
        QTest::addColumn<int>("resumeMs"); // into the library's end; -1: never (the search times out)
        QTest::newRow("answer 20 ms into the end") << 20;
        QTest::newRow("answer 150 ms into the end") << 150;
        QTest::newRow("no answer: the search times out") << -1;
    }

    void endWhileASearchIsAnswered()
    {
        QFETCH(int, resumeMs);
        g_dataLoaded = 0;
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(g_dataLoaded.load() >= 1, 30000);
        if (m_id == 0)
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return (m_id = Zabrel_Client_AddDeviceByIP("127.0.0.1", m_emulator.port(0), "admin", "", 0,
                                                               "Emulated", 0, 4, 2))
                           != -6;
                },
                20000));
        QVERIFY2(m_id > 0, qPrintable(QString::number(m_id)));
        const int32_t id = m_id;
        QVERIFY(QTest::qWaitFor(
            [&] {
                Zabrel_DeviceInfo d{};
                return CDataCenter::instance()->copyDeviceById(uint32_t(id), &d) && d.LoginID >= 1
                       && CDeviceRuntimeState::instance()->deviceStatus(uint32_t(id)) == Online;
            },
            30000));

        QVERIFY(m_emulator.ok(QStringLiteral("stall 0")));
        g_found = 0;
        QCOMPARE(Zabrel_Client_QueryDeviceRecord(id, 0, kDay, kDay + 3 * 3600 - 1, 0, 11 + resumeMs), 0);
        // The request's way to the connection's search thread, which then waits on the device.
        QTest::qWait(300);
        QCOMPARE(g_found.load(), 0);

        std::atomic<int32_t> ended{1};
        std::thread end([&] { ended = Zabrel_Client_UnInit(); });
        if (resumeMs >= 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(resumeMs));
        else
            end.join(); // the search's time-out comes within the end
        const bool resumed = m_emulator.ok(QStringLiteral("resume 0"));
        if (end.joinable())
            end.join();
        QCOMPARE(ended.load(), 0);
        QVERIFY(resumed);
        // Nothing of the search reaches the client after the library's end.
        const int afterEnd = g_found.load();
        QTest::qWait(200);
        QCOMPARE(g_found.load(), afterEnd);
    }
};

QTEST_GUILESS_MAIN(tst_playbackend)
#include "tst_playbackend.moc"
