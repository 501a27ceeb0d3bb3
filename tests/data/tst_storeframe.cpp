#include <QtTest>

#include <QMutex>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include "StoreEvents.h"

#include "CDataCenter.h"
#include "CDeviceInfoManager.h"
#include "CSqliteStore.h"
#include "DataTestKit.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
class ScratchStore : public CSqliteStore
{
public:
    explicit ScratchStore(const QString &path)
        : CSqliteStore(QStringLiteral("scratch"))
    {
        if (openDatabase(path))
            createTable(
                QStringLiteral("CREATE TABLE Items (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT NULL)"));
    }
    int count() const { return run(QStringLiteral("SELECT count(*) FROM Items")).rows.value(0).value(0).toInt(); }
};

void corrupt(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(4096, 'x'));
}

// Messages written on threads other than the test's own, counted by a handler of the test.
QAtomicInt g_foreignMessages;
QMutex g_foreignLock;
QString g_firstForeign;

void countForeignMessages(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return;
    if (g_foreignMessages.fetchAndAddRelaxed(1) == 0) {
        QMutexLocker lock(&g_foreignLock);
        g_firstForeign = text;
    }
}

const RecordedEvent *findEvent(const std::vector<RecordedEvent> &events, int code)
{
    for (const RecordedEvent &e : events) {
        if (e.eventClass == ClientEvent_MessageText && e.code == code)
            return &e;
    }
    return nullptr;
}

const RecordedEvent *openFailure(const std::vector<RecordedEvent> &events)
{
    return findEvent(events, MessageTextEvent_DatabaseOpenFailed);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The copy that event (7, 3) names for `path`, checked to be the damaged file's bytes.
void checkKeptCopy(const std::vector<RecordedEvent> &events, const QString &path, const QByteArray &bytes)
{
    const RecordedEvent *damaged = findEvent(events, MessageTextEvent_StoreDamaged);
    QVERIFY(damaged);
    const QList<QByteArray> parts = damaged->text.split('\n');
    QCOMPARE(parts.size(), 2);
    QCOMPARE(QString::fromUtf8(parts.at(0)), path);
    const QString copy = QString::fromUtf8(parts.at(1));
    QVERIFY2(copy.startsWith(path + QStringLiteral(".damaged-")), qPrintable(copy));
    QCOMPARE(readAll(copy), bytes);
    QVERIFY(!openFailure(events));
}
} // namespace

class tst_storeframe : public QObject
{
    Q_OBJECT
    EventRecorder events;

private slots:
    void init()
    {
        wipeLibrary();
        events.clear();
        startLibrary(events);
    }
    void cleanupTestCase() { wipeLibrary(); }

    // A devices.db that SQLite refuses is kept beside with its time in the name, the client is
    // told which file and where the copy is, and the user goes on with a new, working store.
    void damagedDeviceDatabaseIsKeptAndReplaced()
    {
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        Zabrel_Client_UnInit();
        const QString path = userFolder("admin") + QStringLiteral("/devices.db");
        corrupt(path);
        events.clear();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        checkKeptCopy(events.events(), path, QByteArray(4096, 'x'));
        QVERIFY(CDeviceInfoManager::instance()->isOpen());
        QVERIFY(Zabrel_Client_AddGroup("North") > 0);
        Zabrel_DeviceGroupInfo groups[2] = {};
        int32_t count = 2;
        QCOMPARE(Zabrel_Client_GetGroupList(groups, &count), 2);
        QCOMPARE(QByteArray(groups[1].Name), QByteArray("North"));
        QVERIFY(Zabrel_Client_AddUser("still", "works", 1) > 0);
    }

    // A store that cannot be opened at all answers "damaged store", not "group does not exist".
    void unopenableDeviceStoreSaysDamaged()
    {
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        Zabrel_Client_UnInit();
        const QString path = userFolder("admin") + QStringLiteral("/devices.db");
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path)); // a folder where the file belongs: nothing to move aside
        events.clear();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        QVERIFY(openFailure(events.events()));
        QVERIFY(!findEvent(events.events(), MessageTextEvent_StoreDamaged));
        QCOMPARE(Zabrel_Client_AddDeviceByIP("127.0.0.9", 34567, "admin", "", 0, "Gate", 0, 4, 2), kStoreDamagedResult);
        QDir(path).removeRecursively();
    }

    // The callback may call back into the library: no lock of the pass is held while it runs.
    void openFailureCallbackMayCallTheLibrary()
    {
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        Zabrel_Client_UnInit();
        corrupt(userFolder("admin") + QStringLiteral("/devices.db"));
        events.clear();
        static std::atomic<int> listed{-2};
        listed = -2;
        Zabrel_Client_Init(
            0,
            [](int32_t c, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t data, int32_t v4, int32_t v5,
               void *user) {
                if (c == ClientEvent_MessageText
                    && (code == MessageTextEvent_DatabaseOpenFailed || code == MessageTextEvent_StoreDamaged)) {
                    Zabrel_DeviceGroupInfo groups[2] = {};
                    int32_t count = 2;
                    listed = Zabrel_Client_GetGroupList(groups, &count);
                }
                EventRecorder::callback(c, code, v1, v2, v3, data, v4, v5, user);
            },
            &events, 0);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        // Called while the damaged file is reported, the new store already answers.
        QCOMPARE(listed.load(), 1);
    }

    // A damaged users.db is kept and replaced by a new one with the built-in administrator; a
    // users.db that cannot be opened at all refuses every log-in as a damaged store.
    void damagedUserDatabaseIsKeptAndReplaced()
    {
        Zabrel_Client_UnInit();
        const QString path = programFolder() + QStringLiteral("/data/users/users.db");
        corrupt(path);
        events.clear();
        startLibrary(events);
        checkKeptCopy(events.events(), path, QByteArray(4096, 'x'));
        QCOMPARE(Zabrel_Client_UserLogin("admin", "", 0, nullptr), 1);
    }

    void unopenableUserStoreSaysDamaged()
    {
        Zabrel_Client_UnInit();
        const QString path = programFolder() + QStringLiteral("/data/users/users.db");
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path));
        events.clear();
        startLibrary(events);
        QVERIFY(openFailure(events.events()));
        QCOMPARE(Zabrel_Client_UserLogin("admin", "", 0, nullptr), kStoreDamagedResult);
        QCOMPARE(Zabrel_Client_UserLogin("nobody", "", 0, nullptr), kStoreDamagedResult);
        Zabrel_Client_UnInit();
        QDir(path).removeRecursively();
    }

    // Any store of the frame: the kinds of file SQLite refuses are kept, and a new file works.
    void damagedFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a database") << QByteArray(4096, 'x');
        QTest::newRow("a database header over garbage")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x7f');
        QTest::newRow("a cut header") << QByteArray("SQLite format 3\0\x10\x00\x01\x01", 20);
    }
    void damagedFileIsKept()
    {
        QFETCH(QByteArray, bytes);
        const QString path = programFolder() + QStringLiteral("/scratch-damaged.db");
        for (const QString &old : QDir(programFolder()).entryList({QStringLiteral("scratch-damaged.db*")}))
            QFile::remove(programFolder() + QLatin1Char('/') + old);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        events.clear();
        ScratchStore store(path);
        QVERIFY(store.isOpen());
        QVERIFY(!store.damaged());
        checkKeptCopy(events.events(), path, bytes);
        QCOMPARE(store.damagedCopy().isEmpty(), false);
        QVERIFY(store.run(QStringLiteral("INSERT INTO Items (Name) VALUES (?)"), {QStringLiteral("a")}).ok);
        QCOMPARE(store.count(), 1);
    }

    // A sound SQLite file whose table lacks a column the store needs (another program's or
    // version's file), that holds a view in the table's place or a trigger that drops the
    // store's writes, is kept aside and said like a damaged one, and the user goes on with a
    // fresh store of the right shape; the store never answers from the foreign table.
    void foreignShapeIsKeptAside_data()
    {
        QTest::addColumn<QString>("file"); // below the user folder, or the users' folder
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("needed");
        QTest::addColumn<QString>("form"); // what stands in the store's table's place
        const struct
        {
            const char *name, *file, *table, *needed;
        } stores[] = {
            {"users", "../users.db", "Users", "Password"},
            {"devices", "devices.db", "Devices", "GroupID"},
            {"groups", "devices.db", "Groups", "Name"},
            {"views", "view.db", "Projects", "ProjectID"},
            {"tour windows", "tour.db", "ProjectVideo", "ProjectIndex"},
            {"alarm settings", "alarmSetting.db", "Alarm", "SoundFile"},
            {"record plans", "thessor.db", "Time", "WeekDay"},
            {"record index", "storage.db", "ManualRecord", "FilePath"},
        };
        // A table of another shape, a view of the table's name, a trigger that drops the
        // store's writes to its own table.
        for (const char *form : {"table without a column", "view", "trigger dropping inserts"}) {
            for (const auto &store : stores)
                QTest::addRow("%s: %s", store.name, form) << store.file << store.table << store.needed << form;
        }
    }
    void foreignShapeIsKeptAside()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, needed);
        QFETCH(QString, form);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        Zabrel_Client_UnInit();
        const QString path = QDir::cleanPath(userFolder("admin") + QLatin1Char('/') + file);
        const bool trigger = form.startsWith(QLatin1String("trigger"));
        if (trigger)
            QVERIFY(QFileInfo::exists(path)); // the store's own file, with a trigger added
        else
            QFile::remove(path);
        const auto objectsOf = [&path](const char *connection, const QString &create) {
            QStringList objects; // "type name", of every object but SQLite's own
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(connection));
                db.setDatabaseName(path);
                if (db.open()) {
                    QSqlQuery q(db);
                    if (!create.isEmpty() && !q.exec(create))
                        objects.append(QStringLiteral("failed: ") + q.lastError().text());
                    q.exec(QStringLiteral("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite%'"));
                    while (q.next())
                        objects.append(q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString());
                }
            }
            QSqlDatabase::removeDatabase(QLatin1String(connection));
            return objects;
        };
        QString create;
        if (form == QLatin1String("view"))
            create = QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS ID, 'theirs' AS Other").arg(table);
        else if (trigger)
            create = QStringLiteral("CREATE TRIGGER drops BEFORE INSERT ON %1 BEGIN SELECT RAISE(IGNORE); END")
                         .arg(table);
        else
            create = QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY, Other TEXT)").arg(table);
        const QStringList foreign = objectsOf("foreign", create);
        QVERIFY2(foreign.contains(QStringLiteral("%1 %2").arg(trigger ? QStringLiteral("trigger")
                                                                      : form.section(' ', 0, 0),
                                                              trigger ? QStringLiteral("drops") : table)),
                 qPrintable(foreign.join(QLatin1String(", "))));
        const QByteArray bytes = readAll(path);
        events.clear();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        checkKeptCopy(events.events(), path, bytes);
        const QStringList fresh = objectsOf("fresh", QString());
        QVERIFY2(fresh.contains(QStringLiteral("table ") + table) && !fresh.contains(QStringLiteral("trigger drops")),
                 qPrintable(fresh.join(QLatin1String(", "))));
        bool hasNeeded = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("columns"));
            db.setDatabaseName(path);
            hasNeeded = db.open() && db.record(table).contains(needed);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("columns"));
        QVERIFY2(hasNeeded, qPrintable(table));
        Zabrel_Client_UnInit();
    }

    void missingFolderRaisesEvent()
    {
        events.clear();
        CDeviceInfoManager store(programFolder() + QStringLiteral("/no/such/folder"), 0);
        QVERIFY(!store.isOpen());
        QVERIFY(openFailure(events.events()));
        Zabrel_DeviceInfo d;
        CDeviceInfoManager::initDeviceInfo(&d);
        QVERIFY(!store.insertDevice(&d));
        QVERIFY(!store.readAllGroups());
        QVERIFY(store.deleteDevice(42)); // true also for an unknown id
    }

    void listsBeforeLoginOpenNoFile()
    {
        Zabrel_DeviceGroupInfo groups[2] = {};
        int32_t count = 2;
        QCOMPARE(Zabrel_Client_GetGroupList(groups, &count), 0);
        QVERIFY(!openFailure(events.events()));
        QCOMPARE(Zabrel_Client_AddGroup("early"), 0);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        count = 2;
        QCOMPARE(Zabrel_Client_GetGroupList(groups, &count), 1);
        QCOMPARE(QByteArray(groups[0].Name), QByteArray("Default Group"));
        QVERIFY(CDeviceInfoManager::instance()->databasePath().startsWith(userFolder("admin")));
    }

    void transactionRollsBackOnFailure()
    {
        ScratchStore store(programFolder() + QStringLiteral("/scratch.db"));
        QVERIFY(store.isOpen());
        QVERIFY(!store.runInTransaction([&] {
            return store.run(QStringLiteral("INSERT INTO Items (Name) VALUES (?)"), {QStringLiteral("a")}).ok
                   && store.run(QStringLiteral("INSERT INTO Items (Name) VALUES (?)"), {QVariant()}).ok;
        }));
        QCOMPARE(store.count(), 0);
        QVERIFY(store.runInTransaction([&] {
            return store.run(QStringLiteral("INSERT INTO Items (Name) VALUES (?)"), {QStringLiteral("b")}).ok;
        }));
        QCOMPARE(store.count(), 1);
        const SqlResult r = store.run(QStringLiteral("INSERT INTO Items (Name) VALUES (?)"), {QStringLiteral("c")});
        QCOMPARE(r.lastInsertId.toInt(), 2);
    }

    // The host's message handler is the host's: the loader pass and the stores trace into the
    // run's log from the library's threads, never through qDebug (a test's logger, for one, is
    // not safe against lines from other threads while its data rows change).
    void storesWriteNoMessagesFromLibraryThreads()
    {
        g_foreignMessages = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countForeignMessages);
        const int32_t login = loginAndWait(events, "admin", "");
        QThread *worker = QThread::create([] {
            {
                ScratchStore first(programFolder() + QStringLiteral("/scratch.db"));
            }
            ScratchStore again(programFolder() + QStringLiteral("/scratch.db")); // its table exists
        });
        worker->start();
        const bool ended = worker->wait(60000);
        delete worker;
        Zabrel_Client_UnInit(); // every library thread has ended
        qInstallMessageHandler(previous);
        QCOMPARE(login, 1);
        QVERIFY(ended);
        QMutexLocker lock(&g_foreignLock);
        QVERIFY2(g_foreignMessages.loadRelaxed() == 0, qPrintable(g_firstForeign));
    }

    void uninstanceWithoutStoreDoesNothing()
    {
        CDeviceInfoManager::UnInstance();
        CDeviceInfoManager::UnInstance();
        CDeviceInfoManager::releaseForUserSwitch();
    }

    void passRunsItsStepsInOrder()
    {
        const QStringList expected{"groups",       "record plans",   "devices",      "views",
                                   "tours",        "alarm link",     "backup plans", "user settings",
                                   "window plans", "alarm settings", "record model"};
        QCOMPARE(CDataCenter::instance()->loaderPass().stepNames(), expected);
        // The steps stay in the pass after this function: what they count outlives it.
        static QStringList ran;
        static int released;
        ran.clear();
        released = 0;
        for (const QString &name : expected.mid(3, 7))
            CDataCenter::instance()->loaderPass().replaceStep(
                name, [name] { ran.append(name); }, [] { ++released; });
        Zabrel_Client_AddUser("second", "pw", 1);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        QCOMPARE(ran, expected.mid(3, 7));
        const int releasedBefore = released;
        QCOMPARE(loginAndWait(events, "second", "pw"), 1);
        QCOMPARE(released, releasedBefore + 7); // the first user's stores are let go first
        QCOMPARE(ran.size(), 14);
    }

    // A log-in while a pass runs waits for it and gets a pass of its own; the stores end up in
    // the last user's folder.
    void loginDuringPassGetsItsOwnPass()
    {
        QSemaphore entered, proceed;
        CDataCenter::instance()->loaderPass().replaceStep(QStringLiteral("views"), [&] {
            entered.release();
            proceed.acquire();
        });
        Zabrel_Client_AddUser("bob", "pw", 1);
        QCOMPARE(Zabrel_Client_UserLogin("admin", "", 0, nullptr), 1);
        QVERIFY(entered.tryAcquire(1, 20000));
        QThread *second = QThread::create([] { Zabrel_Client_UserLogin("bob", "pw", 0, nullptr); });
        second->start();
        proceed.release();                     // the first pass ends
        QVERIFY(entered.tryAcquire(1, 20000)); // the second pass has started
        proceed.release();
        QVERIFY(second->wait(20000));
        delete second;
        QVERIFY(events.waitFor(3, 21, 2));
        QVERIFY(CDataCenter::instance()->stopLoader(20000));
        QVERIFY(CDeviceInfoManager::instance()->databasePath().startsWith(userFolder("bob")));
        CDataCenter::instance()->loaderPass().replaceStep(QStringLiteral("views"), {});
    }
};

QTEST_GUILESS_MAIN(tst_storeframe)
#include "tst_storeframe.moc"
