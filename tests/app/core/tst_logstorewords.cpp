// The operator hears of logs.db as of the library's stores: a damaged file is kept aside and
// said with the same words, and entries that cannot be written are said once.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "ToastRecorder.h"
#include "core/CGlobalLogic.h"
#include "core/CSqlLogManager.h"

// Spoils logs.db twice, first by overwriting the whole file and then by dropping its table, and
// checks which toasts the operator gets. The recorder is set as the startup windows before the
// login, so it collects the toasts, and the logged-in user's folder tells where the file lies.
// Entries are written in the background, hence waitIdle before each check.
class TestLogStoreWords : public QObject
{
    Q_OBJECT

    CGlobalLogic *m_logic = nullptr;
    ToastRecorder m_windows;

    static Zabrel_LogInfo entry()
    {
        Zabrel_LogInfo r{};
        r.LogType = 0;
        r.SubLogType = 1;
        CSqlLogManager::setRecordTime(&r, QDateTime::currentDateTime());
        return r;
    }

private slots:
    void initTestCase()
    {
        setStartupWindows(&m_windows);
        m_logic = CGlobalLogic::Instance();
        QCOMPARE(m_logic->userLogin(QStringLiteral("admin"), QString(), 0, ""), 1);
    }

    void cleanupTestCase()
    {
        CSqlLogManager::UnInstance();
        CGlobalLogic::UnInstance();
        setStartupWindows(nullptr);
    }

    void damagedLogIsSaidAndLostEntriesOnce()
    {
        const QString path = m_logic->loginedUserFolder() + QStringLiteral("/logs.db");
        QVERIFY(CSqlLogManager::Instance()->waitIdle(30000));
        // The store is idle and closed before its file is overwritten, so no pending write lands
        // on the new bytes; the next Instance() then meets the damage while opening.
        CSqlLogManager::UnInstance();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, 'x'));
        }
        m_windows.toasts.clear();
        CSqlLogManager *store = CSqlLogManager::Instance();
        QCOMPARE(store->addLog(entry()), 1);
        QVERIFY(store->waitIdle(30000));
        QVERIFY(store->isOpen());
        QTRY_COMPARE_WITH_TIMEOUT(m_windows.toasts.size(), 1, 10000);
        QVERIFY2(m_windows.toasts.first().startsWith(
                     QStringLiteral("The file %1 was damaged. It is kept as %1.damaged-").arg(path)),
                 qPrintable(m_windows.toasts.first()));

        {
            // A second connection drops the table behind the open store. The block ends the
            // connection's handles first, as removeDatabase expects none in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("breaker"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TABLE operateLogInfo")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("breaker"));
        m_windows.toasts.clear();
        for (int i = 0; i < 3; ++i)
            store->addLog(entry());
        QVERIFY(store->waitIdle(30000));
        QTRY_COMPARE_WITH_TIMEOUT(m_windows.toasts.size(), 1, 10000);
        QVERIFY2(m_windows.toasts.first().startsWith(QStringLiteral("Log entries could not be written")),
                 qPrintable(m_windows.toasts.first()));
        // Three entries failed but one toast is allowed; a second one still queued would arrive
        // here and be counted.
        QCoreApplication::processEvents();
        QCOMPARE(m_windows.toasts.size(), 1);
    }
};

QTEST_MAIN(TestLogStoreWords)
#include "tst_logstorewords.moc"
