/*
 * Runs one set of tests over the view store and the tour store, reached through ProjectStoreFace,
 * plus a few tests for what only one of them does. Most data tables carry a "tour" column that
 * picks the store. Each run begins without database files; the store creates them, and a
 * SideConnection then reads the rows or plants stray rows and failing triggers behind the store's
 * back. Removal events arrive through the client callback and are gathered in a vector that the
 * removal test inspects.
 */
#include <QtTest>

#include <future>
#include <thread>
#include <vector>

#include "ProgramFolder.h"
#include "ProjectTestKit.h"
#include "zabrel_client.h"

namespace {
// One removal event as the callback saw it, kept so that the checks run in the test function and
// not inside the callback.
struct Removal
{
    int32_t code = 0;
    Zabrel_ProjectInfo record{};
    bool storeFree = false; // another thread could change the store during the callback
};

// Set only around the remove call in removal(). While it is null, onEvent skips the probe of the
// store's lock and storeFree stays false.
CViewProjectInfoManager *g_viewStore = nullptr;

// Receives every client event and keeps only class 3 with code 22. The user pointer is the vector
// handed to Zabrel_Client_Init. The record is copied during the call, so the test does not depend
// on the pointer staying valid afterwards.
void onEvent(int32_t eventClass, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t data, int32_t v4,
             int32_t v5, void *user)
{
    if (eventClass != 3 || code != 22)
        return;
    auto *removals = static_cast<std::vector<Removal> *>(user);
    Removal r;
    // Folds the check of the other arguments into the sign: if v4 were 1, say, the code would be
    // stored as -22 and the comparison with 22 would fail.
    r.code = (v1 == -1 && v2 == -1 && v3 == -1 && v4 == 0 && v5 == 0) ? code : -code;
    if (data)
        std::memcpy(&r.record, reinterpret_cast<const void *>(data), sizeof r.record);
    // The probe needs a second thread, because a recursive lock would let the calling thread in
    // again and hide that it is held. The pointer is captured by value, since the global is
    // cleared after the removal.
    if (g_viewStore) {
        // Detached, so that a store still locked fails the test instead of hanging it.
        std::packaged_task<bool()> task([store = g_viewStore] { return store->readAllProjects(); });
        // A future taken from a packaged_task does not wait in its destructor, as one from
        // std::async would, so giving up after the timeout really returns.
        std::future<bool> other = task.get_future();
        std::thread(std::move(task)).detach();
        // get() is reached only once the result is ready; on an unfinished task it would block.
        // The load must also have succeeded for the store to count as free.
        r.storeFree = other.wait_for(std::chrono::seconds(20)) == std::future_status::ready && other.get();
    }
    removals->push_back(r);
}

// Body for the planted triggers. ABORT undoes only the failing statement and leaves an open
// transaction with its earlier changes, so a test that finds no leftovers shows that the store
// itself rolls back.
const char kFault[] = "SELECT RAISE(ABORT, 'planted fault')";
} // namespace

class tst_projectstores : public QObject
{
    Q_OBJECT
    QString folder;
    // Its address is registered with the client for the whole run, so it is cleared between tests
    // and never replaced.
    std::vector<Removal> removals;

    // Data table shared by the tests that expect the same behaviour from both stores.
    static void kinds()
    {
        QTest::addColumn<bool>("tour");
        QTest::newRow("views") << false;
        QTest::newRow("tours") << true;
    }

private slots:
    void initTestCase()
    {
        // Ties onEvent to the removals vector. The registration lasts until cleanupTestCase.
        Zabrel_Client_Init(0, &onEvent, &removals, 0);
        folder = programFolder() + QStringLiteral("/stores");
        QVERIFY(QDir().mkpath(folder));
    }
    // Qt Test calls this before each data row too, so the tours row does not see files of the
    // views row, and keys start at 1 again. The stores are locals of the test functions and are
    // closed by then.
    void init()
    {
        QFile::remove(folder + QStringLiteral("/view.db"));
        QFile::remove(folder + QStringLiteral("/tour.db"));
        removals.clear();
    }
    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    void keysFollowTheHighestKey_data() { kinds(); }
    void keysFollowTheHighestKey()
    {
        QFETCH(bool, tour);
        ProjectStoreFace f = ProjectStoreFace::make(tour, folder);
        // Five layouts of the same name get five keys; the name plays no part in choosing one.
        for (int32_t expected = 1; expected <= 5; ++expected) {
            Zabrel_ProjectInfo r = f.layout("L");
            QCOMPARE(f.insert(r), expected);
        }
        QVERIFY(f.remove(3));
        QVERIFY(f.remove(4));
        Zabrel_ProjectInfo r = f.layout("next");
        // With 3 and 4 gone the highest key is still 5, so the gap is not filled and 6 comes next.
        QCOMPARE(f.insert(r), 6);
        QVERIFY(f.remove(6));
        QCOMPARE(f.insert(r), 6); // the newest key, freed, is given again
        // Keys 1, 2, 5 and 6 are left.
        QCOMPARE(f.store->count(), 4);
    }

    void layoutIsOneRowAndSixtyFourWindowRows_data() { kinds(); }
    void layoutIsOneRowAndSixtyFourWindowRows()
    {
        QFETCH(bool, tour);
        ProjectStoreFace f = ProjectStoreFace::make(tour, folder);
        // The bytes are the UTF-8 form of the two characters expected from the database below, so
        // a store that took the name for Latin-1 would fail here.
        Zabrel_ProjectInfo r = f.layout("Lobby \xe5\xa4\xa7\xe5\x8e\x85");
        const int32_t key = f.insert(r);
        QCOMPARE(key, 1);
        {
            // The block ends the side connection before the store is closed and opened again.
            SideConnection side(f.fileName);
            const auto projects = side.rows(
                QStringLiteral("SELECT %1, Name, WindowMode, isValid FROM Projects").arg(f.keyColumn));
            QCOMPARE(projects.size(), 1);
            QCOMPARE(projects[0][0].toInt(), 1);
            QCOMPARE(projects[0][1].toString(), QStringLiteral("Lobby 大厅"));
            QCOMPARE(projects[0][2].toInt(), 9);
            QCOMPARE(projects[0][3].toInt(), 1);
            // Ordering by row ID, not by WndNo, also checks that the windows were written in
            // window order.
            const auto windows = side.rows(QStringLiteral("SELECT WndNo, DeviceID, Channel, Stream, isValid FROM "
                                                          "ProjectVideo WHERE %1 = 1 ORDER BY ID")
                                               .arg(f.windowKeyColumn));
            QCOMPARE(windows.size(), 64);
            for (int n = 0; n < 64; ++n) {
                QCOMPARE(windows[n][0].toInt(), n);
                QCOMPARE(windows[n][1].toInt(), 100 + n);
                QCOMPARE(windows[n][2].toInt(), n % 8);
                QCOMPARE(windows[n][3].toInt(), n % 2);
                QCOMPARE(windows[n][4].toInt(), n % 3 == 0 ? 1 : 0);
            }
        }
        // The whole record is compared byte by byte, including the key that the insert put into r.
        // This works because layout() clears the record first, leaving no random bytes between or
        // behind the fields.
        QVERIFY(sameRecord(*f.store->get(1), r));
        f.reopen(tour, folder);
        QCOMPARE(f.store->count(), 1);
        // The same comparison after a reload shows that nothing was kept in memory only.
        QVERIFY(sameRecord(*f.store->get(1), r));
    }

    void failedSaveLeavesNoRows_data()
    {
        QTest::addColumn<bool>("tour");
        QTest::addColumn<QString>("trigger");
        // The faults strike at the layout row, at the first window row and in the middle of the
        // windows, where 30 window rows (0 to 29) precede the failing one if they are written in
        // order.
        for (bool tour : {false, true}) {
            const char *kind = tour ? "tours" : "views";
            QTest::addRow("%s: first window row", kind) << tour << "BEFORE INSERT ON ProjectVideo WHEN NEW.WndNo = 0";
            QTest::addRow("%s: window row 30", kind) << tour << "BEFORE INSERT ON ProjectVideo WHEN NEW.WndNo = 30";
            QTest::addRow("%s: layout row", kind) << tour << "BEFORE INSERT ON Projects";
        }
    }
    void failedSaveLeavesNoRows()
    {
        QFETCH(bool, tour);
        QFETCH(QString, trigger);
        ProjectStoreFace f = ProjectStoreFace::make(tour, folder);
        Zabrel_ProjectInfo first = f.layout("first");
        QCOMPARE(f.insert(first), 1);
        {
            SideConnection side(f.fileName);
            QVERIFY(side.exec(QStringLiteral("CREATE TRIGGER fault %1 BEGIN %2; END").arg(trigger, kFault)));
        }
        Zabrel_ProjectInfo failed = f.layout("failed");
        QCOMPARE(f.insert(failed), -1);
        // The stores differ here: insertTour writes the key into the record before it knows
        // whether the save succeeds.
        if (tour)
            QCOMPARE(f.key(failed), 2u); // the key that was tried stays in the caller's record
        QCOMPARE(f.store->count(), 1);
        {
            SideConnection side(f.fileName);
            QCOMPARE(side.count(QStringLiteral("SELECT count(*) FROM Projects")), 1);
            // The 64 rows belong to the first layout; one more would be a leftover of the failed
            // save.
            QCOMPARE(side.count(QStringLiteral("SELECT count(*) FROM ProjectVideo")), 64);
            // The trigger has to go before the next insert, which would run into it as well.
            QVERIFY(side.exec(QStringLiteral("DROP TRIGGER fault")));
        }
        Zabrel_ProjectInfo second = f.layout("second");
        // The failed layout had device 130 in this window. A different value shows after the
        // reload that the row comes from the second save.
        f.windows(second)[30].DeviceID = 4242;
        // Key 2 is given out again, because the failed save left neither a row nor a gap.
        QCOMPARE(f.insert(second), 2);
        f.reopen(tour, folder);
        QVERIFY(sameRecord(*f.store->get(2), second));
    }

    void loadSkipsStrayRows_data() { kinds(); }
    void loadSkipsStrayRows()
    {
        QFETCH(bool, tour);
        // Making the store also creates the tables, which the planted rows below need.
        ProjectStoreFace f = ProjectStoreFace::make(tour, folder);
        {
            SideConnection side(f.fileName);
            QVERIFY(side.exec(f.projectRowSql(3, "kept")));
            // Two layout rows share key 3. The load keeps the first, in contrast to the window
            // rows, where the last one counts.
            QVERIFY(side.exec(f.projectRowSql(3, "second row of key 3")));
            const QString window = QStringLiteral("INSERT INTO ProjectVideo (%1, WndNo, DeviceID, Channel, Stream, "
                                                  "isValid) VALUES (3, ?, ?, 1, 0, ?)")
                                       .arg(f.windowKeyColumn);
            // Windows run from 0 to 63, so -1 and 64 lie just outside at either end. Taken as an
            // index, they would write beyond the window array.
            QVERIFY(side.exec(window, {-1, 11, 1}));
            QVERIFY(side.exec(window, {64, 12, 1}));
            QVERIFY(side.exec(window, {5, 13, 1}));
            QVERIFY(side.exec(window, {5, 14, 7})); // later row of the window wins; any non-zero is valid
            // A null isValid is read as 0, while the device of that row is still taken.
            QVERIFY(side.exec(window, {6, 15, QVariant()}));
            QVERIFY(side.exec(window, {63, 16, 0}));
        }
        // Stray rows do not make the load fail; it reports success and passes over them.
        QVERIFY(f.store->readAll());
        QCOMPARE(f.store->count(), 1);
        Zabrel_ProjectInfo r = *f.store->get(3);
        QCOMPARE(QByteArray(f.name(r)), QByteArray("kept"));
        const ProjectWindow *w = f.windows(r);
        QCOMPARE(w[5].DeviceID, 14u);
        QCOMPARE(int(w[5].Valid), 1);
        QCOMPARE(w[6].DeviceID, 15u);
        QCOMPARE(int(w[6].Valid), 0);
        QCOMPARE(w[63].DeviceID, 16u);
        QCOMPARE(int(w[63].Valid), 0);
        // Windows without a row stay zero. Window 63 is left out of the loop because it was
        // checked above.
        for (int n = 0; n < 63; ++n) {
            if (n != 5 && n != 6)
                QCOMPARE(w[n].DeviceID, 0u);
        }
        if (!tour)
            QCOMPARE(r.View.Unused68, 0u);
    }

    void failedLoadKeepsMemory_data() { kinds(); }
    void failedLoadKeepsMemory()
    {
        QFETCH(bool, tour);
        ProjectStoreFace f = ProjectStoreFace::make(tour, folder);
        Zabrel_ProjectInfo r = f.layout("a");
        QCOMPARE(f.insert(r), 1);
        // The record already carries key 1 from the first insert, yet it is stored as a new layout
        // with key 2.
        QCOMPARE(f.insert(r), 2);
        {
            SideConnection side(f.fileName);
            // Without the table the load cannot read its rows. A load that emptied memory before
            // reading would end with a count of 0 instead of 2.
            QVERIFY(side.exec(QStringLiteral("DROP TABLE Projects")));
        }
        QVERIFY(!f.store->readAll());
        QCOMPARE(f.store->count(), 2);
    }

    void keysSeeRowsNotYetLoaded_data() { kinds(); }
    void keysSeeRowsNotYetLoaded()
    {
        QFETCH(bool, tour);
        ProjectStoreFace f = ProjectStoreFace::make(tour, folder);
        {
            SideConnection side(f.fileName);
            // Planted after the store was made and never loaded, so only the file knows key 7. The
            // next key must therefore come from the file and not from the layouts in memory.
            QVERIFY(side.exec(f.projectRowSql(7, "from an earlier run")));
        }
        Zabrel_ProjectInfo r = f.layout("before the load");
        QCOMPARE(f.insert(r), 8); // key 1 would have been given to two layouts
        QVERIFY(f.store->readAll());
        // The load brings in key 7 and does not double key 8, which was already in memory.
        QCOMPARE(f.store->count(), 2);
    }

    void removal_data()
    {
        QTest::addColumn<bool>("tour");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("fault");
        QTest::addColumn<bool>("result");
        for (bool tour : {false, true}) {
            const char *kind = tour ? "tours" : "views";
            QTest::addRow("%s: loaded", kind) << tour << true << false << true;
            // The rows are deleted and the call succeeds although memory never held the layout,
            // but no event is sent.
            QTest::addRow("%s: only in the file", kind) << tour << false << false << true;
            QTest::addRow("%s: failing statement", kind) << tour << true << true << false;
        }
    }
    // Removes one layout and compares the result with the file, the memory and the events. On
    // failure all three must be as before: both tables keep their rows, get(1) still answers and
    // nothing is announced.
    void removal()
    {
        QFETCH(bool, tour);
        QFETCH(bool, loaded);
        QFETCH(bool, fault);
        QFETCH(bool, result);
        ProjectStoreFace f = ProjectStoreFace::make(tour, folder);
        Zabrel_ProjectInfo r = f.layout("gone");
        QCOMPARE(f.insert(r), 1);
        if (!loaded) { // a fresh store that has not read the file
            // The old store is closed before the new one opens the same file; a plain assignment
            // would have both open for a moment.
            f.store.reset();
            f = ProjectStoreFace::make(tour, folder);
        }
        {
            SideConnection side(f.fileName);
            // The trigger fires on the window rows. Since the layout row must survive too, the two
            // deletions have to stand or fall together, whichever runs first.
            if (fault)
                QVERIFY(side.exec(
                    QStringLiteral("CREATE TRIGGER fault BEFORE DELETE ON ProjectVideo BEGIN %1; END").arg(kFault)));
        }
        // The cast holds only for the view store. Tours are not announced, so for them the pointer
        // stays null.
        g_viewStore = tour ? nullptr : static_cast<CViewProjectInfoManager *>(f.store.get());
        QCOMPARE(f.remove(1), result);
        g_viewStore = nullptr;
        SideConnection side(f.fileName);
        const int left = result ? 0 : 1;
        QCOMPARE(side.count(QStringLiteral("SELECT count(*) FROM Projects")), left);
        QCOMPARE(side.count(QStringLiteral("SELECT count(*) FROM ProjectVideo")), 64 * left);
        // Memory holds the layout afterwards only if it did before and the deletion failed; a
        // store that never loaded has nothing to return.
        QCOMPARE(f.store->get(1).has_value(), loaded && !result);
        // Only a view that memory held is announced, once, with its record, and with the store free.
        const bool announced = !tour && loaded && result;
        // There is no waiting here, so the event must have been delivered by the time remove
        // returns.
        QCOMPARE(removals.size(), size_t(announced ? 1 : 0));
        if (announced) {
            QCOMPARE(removals[0].code, 22);
            QVERIFY(sameRecord(removals[0].record, r));
            QVERIFY(removals[0].storeFree);
        }
    }

    void walkNeitherBreaksNorRepeats_data() { kinds(); }
    void walkNeitherBreaksNorRepeats()
    {
        QFETCH(bool, tour);
        ProjectStoreFace f = ProjectStoreFace::make(tour, folder);
        // Both calls on an empty store return nothing, and next() needs no first() before it.
        QVERIFY(!f.store->first());
        QVERIFY(!f.store->next());
        for (int i = 0; i < 4; ++i) {
            Zabrel_ProjectInfo r = f.layout("w");
            f.insert(r);
        }
        QCOMPARE(f.key(*f.store->first()), 1u);
        QCOMPARE(f.key(*f.store->next()), 2u);
        // The walk stands on key 2 while 2 and 3 disappear. Going on to 4 means that it looks for
        // the next higher key; a position in a list would have shifted.
        QVERIFY(f.remove(2)); // the one just handed out
        QVERIFY(f.remove(3));
        Zabrel_ProjectInfo r = f.layout("added");
        // Added during the walk with a higher key, so the walk still comes to it.
        QCOMPARE(f.insert(r), 5);
        QCOMPARE(f.key(*f.store->next()), 4u);
        QCOMPARE(f.key(*f.store->next()), 5u);
        QVERIFY(!f.store->next());
        // Asked twice, because the end has to remain the end and must not wrap round to key 1.
        QVERIFY(!f.store->next());
        QCOMPARE(f.key(*f.store->first()), 1u);
    }

    void viewNamesAreFoundExactly_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("found"); // key, 0 for none
        QTest::newRow("exact") << QByteArray("Gate") << 2;
        QTest::newRow("first of two by key") << QByteArray("Hall") << 1;
        QTest::newRow("prefix") << QByteArray("Gat") << 0;
        QTest::newRow("letter case") << QByteArray("gate") << 0;
        // A layout with an empty name exists under key 4, and still a search for an empty name
        // finds nothing.
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void viewNamesAreFoundExactly()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, found);
        ProjectStoreFace f = ProjectStoreFace::views(folder);
        {
            SideConnection side(f.fileName);
            // Key 3 is planted before key 1, so a search in row order would return 3 where 1 is
            // expected.
            QVERIFY(side.exec(f.projectRowSql(3, "Hall")));
            QVERIFY(side.exec(f.projectRowSql(1, "Hall")));
            QVERIFY(side.exec(f.projectRowSql(2, "Gate")));
            QVERIFY(side.exec(f.projectRowSql(4, "")));
        }
        QVERIFY(f.store->readAll());
        auto *views = static_cast<CViewProjectInfoManager *>(f.store.get());
        const std::optional<Zabrel_ProjectInfo> hit = views->findProjectByName(name);
        QCOMPARE(hit ? int(hit->View.ID) : 0, found);
    }

    void tourEdit_data()
    {
        QTest::addColumn<uint32_t>("index");
        QTest::addColumn<bool>("fault");
        QTest::addColumn<bool>("result");
        QTest::newRow("changed") << 1u << false << true;
        // Tour 2 has a row in the file but was never loaded. The edit goes by memory and is
        // refused, and the row keeps its name.
        QTest::newRow("not in memory") << 2u << false << false;
        QTest::newRow("failing layout row") << 1u << true << false;
    }
    // Edits a tour and checks memory at once, then the file through a new store. A refused or
    // failed edit must leave the original in both.
    void tourEdit()
    {
        QFETCH(uint32_t, index);
        QFETCH(bool, fault);
        QFETCH(bool, result);
        ProjectStoreFace f = ProjectStoreFace::tours(folder);
        auto *tours = static_cast<CTourInfoManager *>(f.store.get());
        Zabrel_ProjectInfo original = f.layout("Night");
        QVERIFY(tours->insertTour(&original));
        {
            SideConnection side(f.fileName);
            QVERIFY(side.exec(f.projectRowSql(2, "left in the file")));
            if (fault)
                QVERIFY(side.exec(
                    QStringLiteral("CREATE TRIGGER fault BEFORE UPDATE ON Projects BEGIN %1; END").arg(kFault)));
        }
        Zabrel_ProjectInfo changed = f.layout("Night");
        changed.Tour.Index = 99; // the index argument decides
        changed.Tour.StayTime = 30;
        changed.Tour.WndMode = 16;
        // Shifts the channel of each window, so the edit has to rewrite the window rows as well as
        // the layout row.
        for (ProjectWindow &w : changed.Tour.Wnd)
            w.Channel += 20;
        QCOMPARE(tours->updateTour(index, changed), result);
        // The changed record carries index 99, so the expected one is set to 1, the index under
        // which the tour was stored.
        Zabrel_ProjectInfo expected = result ? changed : original;
        expected.Tour.Index = 1;
        QVERIFY(sameRecord(*tours->getTour(1), expected));
        f.store.reset();
        {
            // A file with a trigger is not a store's own and would be kept aside.
            SideConnection side(f.fileName);
            QVERIFY(side.exec(QStringLiteral("DROP TRIGGER IF EXISTS fault")));
        }
        f = ProjectStoreFace::tours(folder);
        // The planted row of tour 2 is loaded here for the first time, next to the edited tour.
        QVERIFY(f.store->readAll()); // the file holds the same as memory did
        QVERIFY(sameRecord(*f.store->get(1), expected));
        QCOMPARE(QByteArray(f.store->get(2)->Tour.Name), QByteArray("left in the file"));
    }

    void toursMayShareAName()
    {
        ProjectStoreFace f = ProjectStoreFace::tours(folder);
        // Neither the names nor the contents differ, so the two tours are told apart by key alone.
        Zabrel_ProjectInfo a = f.layout("Same"), b = f.layout("Same");
        QCOMPARE(f.insert(a), 1);
        QCOMPARE(f.insert(b), 2);
        QCOMPARE(f.store->count(), 2);
    }

    // A store that could not open a file still takes calls: saving gives -1, loading gives false
    // and the walk is empty.
    void storeWithoutFolderAnswersFromMemory()
    {
        CViewProjectInfoManager views{QString()};
        QVERIFY(!views.isOpen());
        Zabrel_ProjectInfo r{};
        QCOMPARE(views.insertProject(r), -1);
        QVERIFY(!views.readAllProjects());
        QVERIFY(!views.firstProject());
    }
};

QTEST_GUILESS_MAIN(tst_projectstores)
#include "tst_projectstores.moc"
