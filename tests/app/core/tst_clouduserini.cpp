// A cloud user's own settings (here "modify IP automatically" of the device manager) are
// written where the start-up reads them: in the folder the library keeps for that user.

#include <QTest>

#include "FakeCloudServer.h"
#include "ProgramFolder.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"

class TestCloudUserIni : public QObject
{
    Q_OBJECT
    FakeCloudServer server;
    QByteArray address;

private slots:
    void initTestCase()
    {
        QVERIFY(server.startOnFreeLoopback(15010));
        address = QByteArray::fromStdString(server.address());
        server.addAccount("owner", "Cl0ud-s3cret");
    }
    void cleanupTestCase()
    {
        CGlobalLogic::UnInstance();
        server.stop();
    }

    void settingsOfTheLoggedInUser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("loginType");
        QTest::addColumn<QString>("folder"); // below the program folder
        QTest::newRow("local user") << "admin" << 0 << "/data/users/admin";
        QTest::newRow("cloud user") << "owner" << 1 << "/data/cloudusers/owner";
    }
    void settingsOfTheLoggedInUser()
    {
        QFETCH(QString, name);
        QFETCH(int, loginType);
        QFETCH(QString, folder);
        const QString password = loginType == 1 ? QStringLiteral("Cl0ud-s3cret") : QString();
        QCOMPARE(CGlobalLogic::Instance()->userLogin(name, password, loginType, address.constData()), 1);
        QCOMPARE(CGlobalLogic::Instance()->loginedUserFolder(), programFolder() + folder);
        // The device manager writes through the settings store ...
        CMainIni::writeIniKeys(CMainIni::userIniPath(), {{QStringLiteral("System/automodifyip"), true}});
        // ... and the next start reads the logged-in user's folder.
        const QString read = CGlobalLogic::Instance()->loginedUserFolder() + QStringLiteral("/config.ini");
        QVERIFY(CMainIni::readIniKey(read, QStringLiteral("System/automodifyip"), false).toBool());
        CMainIni::writeIniKeys(CMainIni::userIniPath(), {{QStringLiteral("System/automodifyip"), false}});
    }
};

QTEST_MAIN(TestCloudUserIni)
#include "tst_clouduserini.moc"
