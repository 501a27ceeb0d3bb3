#include <QtTest>

#include <cstring>

#include "../data/DataTestKit.h"
#include "CClientCenter.h"
#include "CUserInfoManager.h"
#include "CWndInfo.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
// Preview windows 0-255, the listed ones playing device 7000 + n, channel n % 16, stream 1.
void setPlaying(const QList<int> &playing)
{
    CClientCenter *registry = CClientCenter::instance();
    for (int n = 0; n < CClientCenter::PreviewWindowCount; ++n) {
        if (!registry->wndByIndex(n))
            registry->registerPreviewWnd(n, uintptr_t(0x1000 + n));
        CWndInfo *wnd = registry->wndByIndex(n);
        const bool plays = playing.contains(n);
        wnd->setPlayState(plays ? WndPlay_Playing : WndPlay_Idle);
        wnd->setDeviceID(plays ? 7000 + n : 0);
        wnd->setChannel(plays ? n % 16 : 0);
        wnd->setStream(plays ? 1 : 0);
    }
}

int viewCount()
{
    Zabrel_ProjectInfo r;
    int n = 0;
    for (int32_t got = Zabrel_Client_GetFirstViewProject(&r); got == 1; got = Zabrel_Client_GetNextViewProject(&r))
        ++n;
    return n;
}

Zabrel_ProjectInfo tour(const char *name, uint32_t stay)
{
    Zabrel_ProjectInfo r;
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.Tour.Name, name, 63);
    r.Tour.StayTime = stay;
    r.Tour.WndMode = 4;
    r.Tour.Wnd[1] = ProjectWindow{1, {0, 0, 0}, 12, 3, 0};
    return r;
}
} // namespace

class tst_viewexports : public QObject
{
    Q_OBJECT
    EventRecorder events;

private slots:
    void init()
    {
        wipeLibrary();
        events.clear();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        setPlaying({});
    }
    void cleanupTestCase() { wipeLibrary(); }

    void createView_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("playing");
        QTest::addColumn<int>("result"); // 1 for a new view
        QTest::addColumn<QList<int>>("entries");
        QTest::newRow("10-13, 12 plays") << 10 << 4 << QList<int>{12, 14, 9} << 1 << QList<int>{2};
        QTest::newRow("10 + 489") << 10 << 489 << QList<int>{12} << 1 << QList<int>{2};
        QTest::newRow("10 + 490") << 10 << 490 << QList<int>{12} << -1 << QList<int>{};
        QTest::newRow("negative first") << -1 << 4 << QList<int>{0} << -1 << QList<int>{};
        QTest::newRow("negative count") << 0 << -1 << QList<int>{0} << -1 << QList<int>{};
        QTest::newRow("sum past 32 bits") << 0x7fffffff << 0x7fffffff << QList<int>{0} << -1 << QList<int>{};
        QTest::newRow("nothing plays") << 10 << 4 << QList<int>{9, 14} << -23 << QList<int>{};
        QTest::newRow("windows past 64 left out") << 0 << 100 << QList<int>{3, 70} << 1 << QList<int>{3};
        QTest::newRow("only a window past 64 plays") << 0 << 100 << QList<int>{70} << -23 << QList<int>{};
        QTest::newRow("past the preview windows") << 250 << 10 << QList<int>{255} << 1 << QList<int>{5};
    }
    void createView()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QList<int>, playing);
        QFETCH(int, result);
        QFETCH(QList<int>, entries);
        setPlaying(playing);
        const int32_t id = Zabrel_Client_CreateViewProject("Lobby", first, count);
        if (result != 1) {
            QCOMPARE(id, result);
            QCOMPARE(viewCount(), 0);
            return;
        }
        QCOMPARE(id, 1);
        Zabrel_ProjectInfo view;
        QCOMPARE(Zabrel_Client_GetViewProject(id, &view), 1);
        QCOMPARE(QByteArray(view.View.Name), QByteArray("Lobby"));
        QCOMPARE(view.View.WndMode, uint32_t(count));
        QCOMPARE(view.View.Unused68, 0u);
        for (int i = 0; i < 64; ++i) {
            const ProjectWindow &w = view.View.Wnd[i];
            QCOMPARE(bool(w.Valid), entries.contains(i));
            if (w.Valid) {
                const int n = first + i;
                QCOMPARE(w.DeviceID, uint32_t(7000 + n));
                QCOMPARE(w.Channel, uint32_t(n % 16));
                QCOMPARE(w.Stream, 1u);
            } else {
                QCOMPARE(w.DeviceID, 0u);
            }
        }
    }

    void viewNamesAreUnique_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("result");
        QTest::newRow("same name") << QByteArray("Gate") << -33;
        QTest::newRow("other name") << QByteArray("Gate 2") << 2;
        QTest::newRow("long name cut to a taken one") << QByteArray(63, 'G') + "-tail" << -33;
    }
    void viewNamesAreUnique()
    {
        QFETCH(QByteArray, second);
        QFETCH(int, result);
        setPlaying({0});
        const QByteArray first = second.startsWith("Gate") ? QByteArray("Gate") : QByteArray(63, 'G') + "-other";
        QCOMPARE(Zabrel_Client_CreateViewProject(first.constData(), 0, 1), 1);
        QCOMPARE(Zabrel_Client_CreateViewProject(second.constData(), 0, 1), result);
        QCOMPARE(Zabrel_Client_CreateViewProject(nullptr, 0, 1), -1);
    }

    void viewWalkGetAndRemove()
    {
        setPlaying({0});
        QCOMPARE(Zabrel_Client_CreateViewProject("A", 0, 1), 1);
        QCOMPARE(Zabrel_Client_CreateViewProject("B", 0, 1), 2);
        Zabrel_ProjectInfo r;
        QCOMPARE(Zabrel_Client_GetFirstViewProject(&r), 1);
        QCOMPARE(r.View.ID, 1u);
        QCOMPARE(Zabrel_Client_GetNextViewProject(nullptr), -1); // the walk does not move
        QCOMPARE(Zabrel_Client_GetNextViewProject(&r), 1);
        QCOMPARE(r.View.ID, 2u);
        QCOMPARE(Zabrel_Client_GetNextViewProject(&r), -2);
        QCOMPARE(Zabrel_Client_GetViewProject(3, &r), 0);
        QCOMPARE(Zabrel_Client_GetViewProject(1, nullptr), -1);

        QCOMPARE(Zabrel_Client_RemoveViewProject(1), 1);
        QCOMPARE(events.count(ClientEvent_Media, MediaEvent_ViewRemoved), 1); // raised before the call returned
        QCOMPARE(Zabrel_Client_GetViewProject(1, &r), 0);
        QCOMPARE(Zabrel_Client_RemoveViewProject(1), 1);
        QCOMPARE(events.count(ClientEvent_Media, MediaEvent_ViewRemoved), 1);
        QCOMPARE(Zabrel_Client_GetFirstViewProject(&r), 1);
        QCOMPARE(r.View.ID, 2u);
    }

    void tourExports()
    {
        QCOMPARE(Zabrel_Client_GetTourProjectsCount(), 0);
        Zabrel_ProjectInfo r;
        QCOMPARE(Zabrel_Client_GetFirstTourProject(&r), -2);
        Zabrel_ProjectInfo a = tour("Day", 10), b = tour("Day", 20);
        QCOMPARE(Zabrel_Client_AppendTourProject(&a), 1);
        QCOMPARE(a.Tour.Index, 1u);
        QCOMPARE(Zabrel_Client_AppendTourProject(&b), 1);
        QCOMPARE(b.Tour.Index, 2u);
        QCOMPARE(Zabrel_Client_AppendTourProject(nullptr), 0);
        QCOMPARE(Zabrel_Client_GetTourProjectsCount(), 2);

        Zabrel_ProjectInfo changed = tour("Night", 45);
        QCOMPARE(Zabrel_Client_EditTourProject(2, &changed), 1);
        QCOMPARE(Zabrel_Client_EditTourProject(3, &changed), 0);
        QCOMPARE(Zabrel_Client_EditTourProject(2, nullptr), 0);
        QCOMPARE(Zabrel_Client_GetTourProject(2, &r), 1);
        QCOMPARE(QByteArray(r.Tour.Name), QByteArray("Night"));
        QCOMPARE(r.Tour.StayTime, 45u);
        QCOMPARE(r.Tour.Index, 2u);
        QCOMPARE(Zabrel_Client_GetTourProject(9, &r), 0);
        QCOMPARE(Zabrel_Client_GetTourProject(2, nullptr), -1);

        QCOMPARE(Zabrel_Client_GetFirstTourProject(&r), 1);
        QCOMPARE(r.Tour.Index, 1u);
        QCOMPARE(Zabrel_Client_GetNextTourProject(&r), 1);
        QCOMPARE(Zabrel_Client_GetNextTourProject(&r), -2);
        QCOMPARE(Zabrel_Client_GetNextTourProject(nullptr), -1);

        QCOMPARE(Zabrel_Client_RemoveTourProject(1), 1);
        QCOMPARE(Zabrel_Client_RemoveTourProject(1), 1); // no such tour any more
        QCOMPARE(Zabrel_Client_GetTourProjectsCount(), 1);
        QCOMPARE(events.count(ClientEvent_Media, MediaEvent_ViewRemoved), 0);
    }

    void startAndStopTour()
    {
        QCOMPARE(Zabrel_Client_IsTouring(), 0);
        QCOMPARE(Zabrel_Client_StartTour(0), 1); // no tour: the walk ends at once
        QCOMPARE(Zabrel_Client_IsTouring(), 1);
        QCOMPARE(Zabrel_Client_StopTour(), 1);
        QCOMPARE(Zabrel_Client_IsTouring(), 0);

        Zabrel_ProjectInfo t = tour("Hall", 3600);
        t.Tour.WndMode = 9;
        QCOMPARE(Zabrel_Client_AppendTourProject(&t), 1);
        QCOMPARE(Zabrel_Client_StartTour(20), 1);
        QVERIFY(events.waitFor(3, 17, 1));
        for (const RecordedEvent &e : events.events()) {
            if (e.eventClass == ClientEvent_Media && e.code == MediaEvent_ViewMode)
                QCOMPARE(e.value3, 9);
        }
        QCOMPARE(Zabrel_Client_StartTour(20), 1); // restarts from the first tour
        QVERIFY(events.waitFor(3, 17, 2));
        QCOMPARE(Zabrel_Client_IsTouring(), 1);
        QCOMPARE(Zabrel_Client_StopTour(), 1); // ends the hour-long stay at once
        QCOMPARE(Zabrel_Client_IsTouring(), 0);
        // The windows the tour opened are closed (what a walk opens: tst_tourthread).
        CWndInfo *wnd = CClientCenter::instance()->wndByIndex(21);
        QCOMPARE(wnd->PlayKind(), int32_t(WndKind_Idle));
        QCOMPARE(wnd->DeviceID(), 0);
    }

    void eachUserLoadsOwnViewsAndTours()
    {
        setPlaying({0});
        QCOMPARE(Zabrel_Client_CreateViewProject("admin's", 0, 1), 1);
        Zabrel_ProjectInfo t = tour("admin's tour", 5);
        QCOMPARE(Zabrel_Client_AppendTourProject(&t), 1);
        QVERIFY(Zabrel_Client_AddUser("bob", "pw", 1) > 0);

        // A restart reads both back in the loader pass.
        Zabrel_Client_UnInit();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        setPlaying({0});
        Zabrel_ProjectInfo r;
        QCOMPARE(Zabrel_Client_GetViewProject(1, &r), 1);
        QCOMPARE(QByteArray(r.View.Name), QByteArray("admin's"));
        QCOMPARE(Zabrel_Client_GetTourProjectsCount(), 1);

        // Another user's pass opens that user's files.
        QCOMPARE(loginAndWait(events, "bob", "pw"), 1);
        QCOMPARE(viewCount(), 0);
        QCOMPARE(Zabrel_Client_GetTourProjectsCount(), 0);
        QCOMPARE(Zabrel_Client_CreateViewProject("bob's", 0, 1), 1);
        QVERIFY(QFile::exists(userFolder("bob") + QStringLiteral("/view.db")));
        QVERIFY(QFile::exists(userFolder("bob") + QStringLiteral("/tour.db")));

        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        QCOMPARE(viewCount(), 1);
        QCOMPARE(Zabrel_Client_GetViewProject(1, &r), 1);
        QCOMPARE(QByteArray(r.View.Name), QByteArray("admin's"));
        QCOMPARE(Zabrel_Client_GetTourProjectsCount(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_viewexports)
#include "tst_viewexports.moc"
