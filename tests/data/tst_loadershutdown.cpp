#include <QtTest>

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <atomic>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDataCenterLoginStore.h"
#include "CDeviceInfoManager.h"
#include "DataTestKit.h"
#include "IStoreHost.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

// Stopping the library while a user's loader pass still runs.
class tst_loadershutdown : public QObject
{
    Q_OBJECT
    EventRecorder events;

private slots:
    void init()
    {
        wipeLibrary();
        events.clear();
    }

    void cleanupTestCase() { wipeLibrary(); }

    // The pass stops at its next step once the library is stopped; a step that reaches the
    // facade and the registry meanwhile (as the stores do) is not blocked by the stop, and no
    // step runs under a facade that is gone.
    void stopEndsThePassAtItsNextStep()
    {
        startLibrary(events);
        CDataCenter *facade = CDataCenter::instance();
        QSemaphore entered;
        std::atomic<bool> sawStop{false};
        std::atomic<bool> facadeSame{false};
        std::atomic<bool> laterStepRan{false};
        facade->loaderPass().replaceStep(QStringLiteral("alarm link"), [&] {
            entered.release();
            QDeadlineTimer bound(60000);
            while (!facade->loaderStopRequested() && !bound.hasExpired())
                QThread::yieldCurrentThread();
            sawStop = facade->loaderStopRequested();
            facadeSame = CDataCenter::instance() == facade;
            CClientCenter::instance()->notifyClient(9, 9, 0, 0, 0, 0, 0, 0);
        });
        facade->loaderPass().replaceStep(QStringLiteral("backup plans"), [&] { laterStepRan = true; });

        QCOMPARE(Zabrel_Client_UserLogin("admin", "", 0, nullptr), 1);
        QVERIFY(entered.tryAcquire(1, 60000));
        Zabrel_Client_UnInit();

        QVERIFY(sawStop);
        QVERIFY(facadeSame);
        QVERIFY(!laterStepRan);
        QCOMPARE(events.count(ClientEvent_Media, MediaEvent_UserDataLoaded), 0);

        // A later start loads the user completely.
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
    }

    // A store made for the first time while the facade shuts down (the facade's destructor
    // releases the stores): neither waits for the other.
    void storeMadeWhileTheFacadeShutsDown()
    {
        for (int round = 0; round < 200; ++round) {
            CDataCenter::instance();
            CDeviceInfoManager::UnInstance(); // the next instance() makes the store anew
            std::atomic<bool> go{false};
            QThread *maker = QThread::create([&] {
                while (!go.load())
                    QThread::yieldCurrentThread();
                CDeviceInfoManager::instance();
            });
            maker->start();
            go = true;
            QElapsedTimer gap;
            gap.start();
            while (gap.nsecsElapsed() < (round % 8) * 25000)
                ;
            CDataCenter::UnInstance();
            QVERIFY2(maker->wait(60000), qPrintable(QString::number(round)));
            delete maker;
        }
        CDeviceInfoManager::UnInstance();
        CDataCenter::UnInstance();
    }

    // A store asks for the user folder on its own thread while the facade is made and deleted
    // over and over: the question never reaches a deleted facade (the sanitized trees see the
    // free) and never makes one, so none is left once the facade has been deleted.
    void aStoreAskingWhileTheFacadeGoesNeitherOutlivesNorRemakesIt()
    {
        std::atomic<bool> stop{false};
        std::atomic<int> asked{0};
        QSet<QString> answers; // the asker's own until it has ended
        QThread *asker = QThread::create([&] {
            while (!stop.load()) {
                answers.insert(storeHost().userFolder());
                asked.fetch_add(1);
            }
        });
        const auto waitForQuestions = [&](int n) {
            const int from = asked.load();
            QDeadlineTimer bound(60000);
            while (asked.load() < from + n && !bound.hasExpired())
                QThread::yieldCurrentThread();
            return asked.load() >= from + n;
        };
        asker->start();
        Zabrel_UserInfo user{};
        std::strcpy(user.Name, "admin");
        QString folder;
        for (int round = 0; round < 40; ++round) {
            CDataCenter *facade = CDataCenter::instance();
            facade->setLoginedUser(user);
            folder = facade->userFolder();
            QVERIFY(waitForQuestions(1));
            CDataCenter::UnInstance();
        }
        QVERIFY(waitForQuestions(2));
        const bool remade = CDataCenter::existing() != nullptr;
        stop = true;
        QVERIFY(asker->wait(60000));
        delete asker;
        CDataCenter::UnInstance();
        QVERIFY(!remade);
        QVERIFY(!folder.isEmpty());
        answers.remove(folder);
        answers.remove(QString());
        QCOMPARE(answers, QSet<QString>());
    }

    // The log-in model reads and changes a device's record on its own thread while the store is
    // released for another user and read anew: each call reaches the store of its moment, never a
    // deleted one (the sanitized trees see the free).
    void aDeviceRecordReachedWhileTheStoreIsReleased()
    {
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        const int32_t id = Zabrel_Client_AddDeviceByIP("127.0.3.200", 34567, "admin", "", 0, "held-cam", 0, 0, 0);
        QVERIFY(id > 0);
        std::atomic<bool> stop{false};
        std::atomic<int> calls{0};
        std::atomic<int> found{0};
        QThread *relogin = QThread::create([&] {
            CDataCenterLoginStore *store = CDataCenterLoginStore::instance();
            while (!stop.load()) {
                Zabrel_DeviceInfo record{};
                if (store->device(uint32_t(id), &record) && record.ID == uint32_t(id))
                    found.fetch_add(1);
                store->setLoginStatus(uint32_t(id), 0);
                calls.fetch_add(1);
            }
        });
        relogin->start();
        for (int round = 0; round < 40; ++round) {
            const int from = calls.load();
            CDeviceInfoManager::releaseForUserSwitch();
            CDeviceInfoManager::instance()->readAllDevices();
            QDeadlineTimer bound(60000);
            while (calls.load() < from + 2 && !bound.hasExpired())
                QThread::yieldCurrentThread();
        }
        stop = true;
        QVERIFY(relogin->wait(60000));
        delete relogin;
        QVERIFY(found.load() > 0);
        Zabrel_DeviceInfo record{};
        QVERIFY(CDataCenterLoginStore::instance()->device(uint32_t(id), &record));
        QCOMPARE(QByteArray(record.Name), QByteArray("held-cam"));
    }

    // Start, log in, add a device and stop at once, many times over: whatever step the pass
    // has reached, the stop neither crashes nor hangs, and every device added is kept. (An add
    // that comes before the pass has read the groups may be refused.)
    void stopDuringLoginAndAddRepeatedly()
    {
        int added = 0;
        for (int i = 0; i < 12; ++i) {
            startLibrary(events);
            QCOMPARE(Zabrel_Client_UserLogin("admin", "", 0, nullptr), 1);
            const QByteArray name = QByteArray("cam-") + QByteArray::number(i);
            const QByteArray address = QByteArray("127.0.3.") + QByteArray::number(i + 1);
            const int32_t id = Zabrel_Client_AddDeviceByIP(address.constData(), 34567, "admin", "", 0, name.constData(),
                                                           0, 0, 0);
            QVERIFY2(id > 0 || id == -6, QByteArray::number(id));
            added += id > 0 ? 1 : 0;
            Zabrel_Client_UnInit();
        }
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        Zabrel_DeviceInfo list[32]{};
        int32_t count = 32;
        QCOMPARE(Zabrel_Client_GetLocalDeviceList(0, list, &count), added);
    }
};

QTEST_GUILESS_MAIN(tst_loadershutdown)
#include "tst_loadershutdown.moc"
