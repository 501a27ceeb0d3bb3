#include <QtTest>

#include <sys/stat.h>

#include "CInstallSettings.h"
#include "ProgramFolder.h"

class tst_installsettings : public QObject
{
    Q_OBJECT
private slots:
    void firstStartWritesPrivateFileAndLaterStartsReuseIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(CInstallSettings::fileName());
        const CInstallSettings first(path);
        QVERIFY2(first.isValid(), qPrintable(first.errorText()));
        QCOMPARE(first.devicePasswordKey().size(), 8);
        QCOMPARE(first.userPasswordKey().size(), 8);
        QVERIFY(first.devicePasswordKey() != first.userPasswordKey());
        QVERIFY(first.adminPassword().isEmpty());

        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{CInstallSettings::fileName()});

        const CInstallSettings second(path);
        QCOMPARE(second.devicePasswordKey(), first.devicePasswordKey());
        QCOMPARE(second.userPasswordKey(), first.userPasswordKey());

        QTemporaryDir dir2;
        const CInstallSettings fresh(dir2.filePath(CInstallSettings::fileName()));
        QVERIFY(fresh.devicePasswordKey() != first.devicePasswordKey());
    }

    void readsKeysWithoutRegardToCase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(CInstallSettings::fileName());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("; written by the installer\n[installation]\ndevicepasswordkey = 0011223344556677\n"
                   "USERPASSWORDKEY=8899aabbccddeeff\nAdminPassword=s3cret\ncloudserver=127.0.0.1\n"
                   "UpdateServer=127.0.0.2\n[Other]\nAdminPassword=ignored\n");
        file.close();
        const CInstallSettings settings(path);
        QVERIFY2(settings.isValid(), qPrintable(settings.errorText()));
        QCOMPARE(settings.devicePasswordKey().toHex(), QByteArray("0011223344556677"));
        QCOMPARE(settings.userPasswordKey().toHex(), QByteArray("8899aabbccddeeff"));
        QCOMPARE(settings.adminPassword(), QStringLiteral("s3cret"));
        QCOMPARE(settings.cloudServer(), QStringLiteral("127.0.0.1"));
        QCOMPARE(settings.updateServer(), QStringLiteral("127.0.0.2"));
    }

    void malformedKeysMakeItInvalidAndAreNeverReplaced_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("short key") << QByteArray(
            "[Installation]\nDevicePasswordKey=0011\nUserPasswordKey=0011223344556677\n");
        QTest::newRow("not hex") << QByteArray(
            "[Installation]\nDevicePasswordKey=00112233445566ZZ\nUserPasswordKey=0011223344556677\n");
        QTest::newRow("missing key") << QByteArray("[Installation]\nUserPasswordKey=0011223344556677\n");
        QTest::newRow("wrong group") << QByteArray(
            "[Other]\nDevicePasswordKey=0011223344556677\nUserPasswordKey=0011223344556677\n");
    }
    void malformedKeysMakeItInvalidAndAreNeverReplaced()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(CInstallSettings::fileName());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const CInstallSettings settings(path);
        QVERIFY(!settings.isValid());
        QVERIFY(!settings.errorText().isEmpty());
        QVERIFY(settings.devicePasswordKey().isEmpty());
        QVERIFY(settings.userPasswordKey().isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void instanceLivesInTheProgramFolder()
    {
        const CInstallSettings &settings = CInstallSettings::instance();
        QCOMPARE(settings.filePath(), programFolder() + QStringLiteral("/installation.ini"));
        QVERIFY(settings.isValid());
        QVERIFY(QFileInfo::exists(settings.filePath()));
    }
};

QTEST_GUILESS_MAIN(tst_installsettings)
#include "tst_installsettings.moc"
