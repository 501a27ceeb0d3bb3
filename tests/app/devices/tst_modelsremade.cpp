#include <QtTest>

#include <atomic>
#include <thread>

#include "DeviceTestKit.h"

// The model manager given up and made again while devices are online and answering, as the
// program does when the language changes: the library fills the buffers of the requests in
// flight after their manager has gone (a write into freed memory, seen by AddressSanitizer),
// and the new manager asks and is answered as the first did.
class tst_modelsremade : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    QList<int> m_ids;

    static CModelManager *mm() { return DeviceTestKit::models(); }

    static int channels(long id)
    {
        QStandardItem *d = mm()->findDeviceItem(PlaybackTree, id);
        return d ? d->rowCount() : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(kit.start(2, 4, {QStringLiteral("--user"), QStringLiteral("admin:")}),
                 qPrintable(kit.emu.errorString()));
        for (int i = 0; i < 2; ++i) {
            const int id = kit.addEmulated(i, QStringLiteral("recorder %1").arg(i));
            QVERIFY(id > 0);
            m_ids << id;
        }
        for (int id : std::as_const(m_ids))
            QTRY_COMPARE_WITH_TIMEOUT(channels(id), 4, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(mm()->answerBuffersInFlight(), 0, 20000);
    }

    void cleanupTestCase() { DeviceTestKit::stop(); }

    void remadeWhileRequestsAreInFlight_data()
    {
        QTest::addColumn<bool>("names");
        QTest::addColumn<bool>("states");
        QTest::newRow("channel names in flight") << true << false;
        QTest::newRow("channel states in flight") << false << true;
        QTest::newRow("both in flight") << true << true;
    }

    void remadeWhileRequestsAreInFlight()
    {
        QFETCH(bool, names);
        QFETCH(bool, states);
        for (int round = 0; round < 10; ++round) {
            for (int id : std::as_const(m_ids)) {
                if (names)
                    mm()->requestChannelNames(id);
                if (states)
                    mm()->requestDecoderStatus(id);
            }
            CModelManager::UnInstance();
            CModelManager::Instance();
            CGlobalLogic::Instance()->loadLocalDevices();
            QVERIFY(CGlobalLogic::Instance()->waitForLocalDevices(30000));
        }
        // The new manager's own requests are not held up by those of the manager before it,
        // and their answers come back to it.
        for (int id : std::as_const(m_ids)) {
            QTRY_COMPARE_WITH_TIMEOUT(channels(id), 4, 30000);
            mm()->requestChannelNames(id);
            mm()->requestDecoderStatus(id);
        }
        QCOMPARE(mm()->answerBuffersInFlight(), 2 * int(m_ids.size()));
        QTRY_COMPARE_WITH_TIMEOUT(mm()->answerBuffersInFlight(), 0, 20000);
    }

    // The library answers without pause (on its own thread, as its configuration worker does)
    // while the manager is given up and made again over and over: no answer reaches a manager
    // that has gone, and the last one still follows the facade.
    void remadeWhileTheLibraryEmits()
    {
        CGlobalLogic *logic = CGlobalLogic::Instance();
        std::atomic<bool> stop{false};
        std::atomic<int> emitted{0};
        std::thread library([&] {
            while (!stop.load()) {
                // No buffer of any manager: the answer is dropped, only its delivery is tried.
                emit logic->updateChannelNames(m_ids.first(), nullptr, 0);
                ++emitted;
            }
        });
        for (int round = 0; round < 2000; ++round) {
            CModelManager::UnInstance();
            CModelManager::Instance();
            QCoreApplication::processEvents();
        }
        stop = true;
        library.join();
        QVERIFY(emitted.load() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(mm()->pendingEvents(), 0, 10000);
        emit logic->updateDeviceStatus(m_ids.first(), 1);
        QVERIFY(mm()->pendingEvents() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(mm()->pendingEvents(), 0, 10000);
    }
};

QTEST_MAIN(tst_modelsremade)
#include "tst_modelsremade.moc"
