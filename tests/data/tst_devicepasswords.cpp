#include <QtTest>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstring>

#include "CBlowFish.h"
#include "CDeviceBackupFile.h"
#include "DataTestKit.h"
#include "StorePasswords.h"
#include "zabrel_events.h"

// Device passwords that do not decipher under this installation's key (another installation's
// device list file, a damaged row) come without their password, never as the noise they
// decipher to, and the client is told which devices.
namespace {
const QByteArray kOtherKey = QByteArray::fromHex("1122334455667788");

QString otherInstallationsCipher(const QByteArray &password)
{
    return QString::fromLatin1(CBlowFish::encryptStored(password,
                                                        reinterpret_cast<const uint8_t *>(kOtherKey.constData()),
                                                        size_t(kOtherKey.size())));
}

QByteArray deviceLine(int id, const QByteArray &name, const QString &password)
{
    return "insert into Devices(ID,GroupID,Name,Address,Port,CloudID,MAC,UserName,Password,AnalogChan,DigitalChan,"
           "AlarmChan,DeviceType,LoginType,Vendor,AlarmInputChan) values("
           + QByteArray::number(id) + ",0,'" + name + "','127.0.9." + QByteArray::number(id) + "',34567,'','','admin','"
           + password.toLatin1() + "',1,0,0,2,0,0,0);";
}

// The events (7, 4) as their lines: the file, then the names.
QList<QStringList> damagedRowEvents(const EventRecorder &events)
{
    QList<QStringList> said;
    for (const RecordedEvent &e : events.events()) {
        if (e.eventClass == ClientEvent_MessageText && e.code == MessageTextEvent_RowsDamaged)
            said.append(QString::fromUtf8(e.text).split(QLatin1Char('\n')));
    }
    return said;
}

QByteArray passwordOf(int id)
{
    Zabrel_DeviceInfo device{};
    return Zabrel_Client_GetDeviceInfo(id, &device) == 1 ? QByteArray(device.Password) : QByteArray("<none>");
}

// Passwords as a caller may give them, and whether the stores can read them back.
void passwordTable()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("taken");
    addPasswordRows();
    QTest::newRow("63 bytes") << QByteArray(63, 'w') << true;
    QTest::newRow("empty") << QByteArray() << true;
}
} // namespace

class tst_devicepasswords : public QObject
{
    Q_OBJECT
    EventRecorder events;

    void restart()
    {
        Zabrel_Client_UnInit();
        events.clear();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
    }

private slots:
    void initTestCase()
    {
        // Fixed keys, so that the other key's texts surely do not decipher here.
        QFile file(programFolder() + QStringLiteral("/installation.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Installation]\nDevicePasswordKey=0123456789ABCDEF\nUserPasswordKey=FEDCBA9876543210\n");
    }
    void init()
    {
        wipeLibrary();
        events.clear();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
    }
    void cleanupTestCase() { wipeLibrary(); }

    // Another installation's device list: its devices are stored without a password, the
    // import says which (once, for the file), and the next start lists them so.
    void importOfAnotherInstallationsListKeepsDevicesWithoutPassword()
    {
        const QString folder = programFolder() + QStringLiteral("/carried");
        QDir().mkpath(folder);
        {
            QFile file(CDeviceBackupFile::fileName(folder));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const QByteArray &line :
                 {deviceLine(1, "here", encipherDevicePassword("pw1")),
                  deviceLine(2, "there", otherInstallationsCipher("pw2")), deviceLine(3, "none", QString()),
                  deviceLine(4, "far", otherInstallationsCipher("a longer password"))})
                file.write(line + '\n');
        }
        events.clear();
        QCOMPARE(Zabrel_Client_ImportDevicesDB(folder), 0);
        const QList<QStringList> said = {
            {CDeviceBackupFile::fileName(folder), QStringLiteral("there"), QStringLiteral("far")}};
        QCOMPARE(damagedRowEvents(events), said);
        restart();
        QCOMPARE(passwordOf(1), QByteArray("pw1"));
        QCOMPARE(passwordOf(2), QByteArray());
        QCOMPARE(passwordOf(3), QByteArray());
        QCOMPARE(passwordOf(4), QByteArray());
        QVERIFY(damagedRowEvents(events).isEmpty()); // stored as no password: nothing more to say
    }

    // Every path that sets a device's password refuses (-1) one the store could not read back,
    // and what it takes is the device's password after a restart.
    void devicePasswordsWorkAfterARestartOrAreRefused_data() { passwordTable(); }
    void devicePasswordsWorkAfterARestartOrAreRefused()
    {
        QFETCH(QByteArray, password);
        QFETCH(bool, taken);
        const char *p = password.constData();
        const int byAddress = Zabrel_Client_AddDeviceByIP("127.0.9.1", 34567, "admin", p, 0, "by address", 0, 1, 2);
        const int byUid = Zabrel_Client_AddDeviceByUUID("UID-0001", "admin", p, 0, "by UID", 0);
        const int bySerial = Zabrel_Client_AddDeviceByID("ABCDEFGHIJ_000000000000", "admin", p, 0, "by serial", 0);
        const int edited = Zabrel_Client_AddDeviceByIP("127.0.9.2", 34567, "admin", "before", 0, "edited", 0, 1, 2);
        QVERIFY(edited > 0);
        Zabrel_DeviceInfo record{};
        QCOMPARE(Zabrel_Client_GetDeviceInfo(edited, &record), 1);
        std::memset(record.Password, 0, sizeof record.Password);
        std::memcpy(record.Password, p, std::min(sizeof record.Password, size_t(password.size())));
        const int edit = Zabrel_Client_EditDevice(edited, &record);
        const int keyedEdit = Zabrel_Client_EditDeviceByID("ABCDEFGHIJ_000000000000", "admin", p, "by serial", 0);
        if (taken) {
            QVERIFY(byAddress > 0 && byUid > 0 && bySerial > 0);
            QCOMPARE(edit, 0);
            QCOMPARE(keyedEdit, 0); // no device has that serial and MAC: a password it takes finds none
        } else {
            QCOMPARE(QList<int>({byAddress, byUid, bySerial, edit, keyedEdit}), QList<int>({-1, -1, -1, -1, -1}));
        }
        restart();
        for (const int id : {byAddress, byUid, bySerial})
            QCOMPARE(passwordOf(id), taken ? password : QByteArray("<none>"));
        QCOMPARE(passwordOf(edited), taken ? password : QByteArray("before"));
        QVERIFY(damagedRowEvents(events).isEmpty());
    }

    // A stored password that does not decipher (another key's text, random digits) is no
    // password at load, said once with the device's name; the sound rows keep theirs.
    void storedPasswordThatDoesNotDecipherIsNoPassword_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("another installation's key") << otherInstallationsCipher("pw");
        QTest::newRow("lower-case digits") << encipherDevicePassword("pw").toLower();
        QTest::newRow("a block too many") << encipherDevicePassword("pw") + encipherDevicePassword("");
        QTest::newRow("half a block") << encipherDevicePassword("pw").left(8);
    }
    void storedPasswordThatDoesNotDecipherIsNoPassword()
    {
        QFETCH(QString, stored);
        const int bent = Zabrel_Client_AddDeviceByIP("127.0.9.1", 34567, "admin", "pw", 0, "bent", 0, 1, 2);
        const int sound = Zabrel_Client_AddDeviceByIP("127.0.9.2", 34567, "admin", "pw", 0, "sound", 0, 1, 2);
        QVERIFY(bent > 0 && sound > 0);
        Zabrel_Client_UnInit();
        const QString path = userFolder("admin") + QStringLiteral("/devices.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bend"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral("UPDATE Devices SET Password = ? WHERE ID = ?")));
            q.addBindValue(stored);
            q.addBindValue(bent);
            QVERIFY(q.exec());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bend"));
        events.clear();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        QCOMPARE(passwordOf(bent), QByteArray());
        QCOMPARE(passwordOf(sound), QByteArray("pw"));
        const QList<QStringList> said = {{path, QStringLiteral("bent")}};
        QCOMPARE(damagedRowEvents(events), said);
    }
};

QTEST_GUILESS_MAIN(tst_devicepasswords)
#include "tst_devicepasswords.moc"
