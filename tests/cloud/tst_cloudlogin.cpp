// The core library's cloud account and update query end to end: the exports, the cloud
// adapter registered at initialisation, the cloud client library and two fake servers (the
// cloud account service and the update service) on the service port 15010 of loopback
// addresses of this test's own.

#include <QtTest>

#include <QDirIterator>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CDataCenter.h"
#include "CPendrelCloudClient.h"
#include "DataTestKit.h"
#include "FakeCloudServer.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
constexpr uint16_t kServicePort = 15010;
const char kAccount[] = "owner";
const char kAccountPassword[] = "Cl0ud-s3cret";

// Everything the library writes to the debug output while the test runs.
QMutex s_messagesLock;
QStringList s_messages;
QtMessageHandler s_previousHandler = nullptr;
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker lock(&s_messagesLock);
        s_messages << text;
    }
    if (s_previousHandler)
        s_previousHandler(type, context, text);
}

QByteArray randomLoopbackAddress()
{
    QRandomGenerator *r = QRandomGenerator::global();
    return QByteArray("127.") + QByteArray::number(r->bounded(1, 255)) + '.' + QByteArray::number(r->bounded(255)) + '.'
           + QByteArray::number(r->bounded(1, 255));
}

// A socket bound to an address and the service port without listening: connections to it are
// refused, and nothing else can take it while the test runs.
int bindWithoutListening(const QByteArray &address)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(kServicePort);
    ::inet_pton(AF_INET, address.constData(), &at.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QVector<Zabrel_DeviceInfo> localDevices()
{
    QVector<Zabrel_DeviceInfo> devices(16);
    int32_t count = devices.size();
    Zabrel_Client_GetLocalDeviceList(0, devices.data(), &count);
    devices.resize(std::max(count, 0));
    return devices;
}

const Zabrel_DeviceInfo *bySerial(const QVector<Zabrel_DeviceInfo> &devices, const char *serial)
{
    for (const Zabrel_DeviceInfo &d : devices) {
        if (QByteArray(d.CloudID) == serial)
            return &d;
    }
    return nullptr;
}
} // namespace

class tst_cloudlogin : public QObject
{
    Q_OBJECT
    EventRecorder events;
    FakeCloudServer server;
    FakeCloudServer updateServer;
    QByteArray address;
    QByteArray updateAddress;
    QByteArray silentAddress;
    int silentSocket = -1;

    std::optional<FakeCloudDevice> boundAtServer(const std::string &serial)
    {
        const std::optional<FakeCloudAccount> account = server.account(kAccount);
        for (const FakeCloudDevice &d : account->devices) {
            if (d.serial == serial)
                return d;
        }
        return std::nullopt;
    }

    static QByteArray runLogText()
    {
        QByteArray text;
        QDirIterator logs(programFolder() + QStringLiteral("/ErrorLog"), QDir::Files);
        while (logs.hasNext()) {
            QFile file(logs.next());
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    }

    void cloudLogin()
    {
        const int before = events.count(ClientEvent_Media, MediaEvent_UserDataLoaded);
        QCOMPARE(Zabrel_Client_UserLogin(kAccount, kAccountPassword, 1, address.constData()), 1);
        QVERIFY(events.waitFor(3, 21, before + 1));
    }

private slots:
    void initTestCase()
    {
        s_previousHandler = qInstallMessageHandler(recordMessage);
        for (auto *service : {&server, &updateServer}) {
            QByteArray &at = service == &server ? address : updateAddress;
            for (int attempt = 0; attempt < 20 && at.isEmpty(); ++attempt) {
                const QByteArray candidate = randomLoopbackAddress();
                if (service->start(candidate.toStdString(), kServicePort))
                    at = candidate;
            }
            QVERIFY(!at.isEmpty());
        }
        for (int attempt = 0; attempt < 20 && silentSocket < 0; ++attempt) {
            silentAddress = randomLoopbackAddress();
            silentSocket = bindWithoutListening(silentAddress);
        }
        QVERIFY(silentSocket >= 0);

        server.addAccount(kAccount, kAccountPassword);
        server.addDevice(kAccount, FakeCloudDevice{"SN1", "gate", "", "", "admin", "pw1"});
        server.addDevice(kAccount, FakeCloudDevice{"SN2", "yard", "", "", "viewer", "pw2"});
        server.addDevice(kAccount, FakeCloudDevice{"SN3", "garage", "", "", "admin", "pw3"});
        updateServer.setUpdate(FakeCloudUpdate{"2.1.0", "http://127.0.0.1/setup-2.1.0.run", "Faster start;Fixes", {}});

        // The installation names the update service.
        QFile file(programFolder() + QStringLiteral("/installation.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Installation]\nDevicePasswordKey=0123456789ABCDEF\nUserPasswordKey=FEDCBA9876543210\n"
                   "UpdateServer="
                   + updateAddress + "\n");
        file.close();

        // The update query needs no initialised library.
        UpdateQuery early{};
        std::strcpy(early.Version, "2.0.0");
        QCOMPARE(Zabrel_Client_CheckBrimvale(&early), 1);
        QCOMPARE(QByteArray(early.Version), QByteArray("2.1.0"));
        QVERIFY(!CDataCenter::existing());

        startLibrary(events);
        QCOMPARE(CDataCenter::instance()->cloudClient(), static_cast<ICloudClient *>(CPendrelCloudClient::instance()));
    }
    void cleanupTestCase()
    {
        wipeLibrary();
        server.stop();
        updateServer.stop();
        ::close(silentSocket);
    }

    void loginFailures_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("expected");
        QTest::newRow("wrong password") << QByteArray(kAccount) << QByteArray("nope") << true << -7;
        QTest::newRow("unknown account") << QByteArray("stranger") << QByteArray("x") << true << -8;
        QTest::newRow("server unreachable") << QByteArray(kAccount) << QByteArray(kAccountPassword) << false << -5;
    }
    void loginFailures()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, password);
        QFETCH(bool, reachable);
        QFETCH(int, expected);
        const QByteArray at = reachable ? address : silentAddress;
        QCOMPARE(Zabrel_Client_UserLogin(name.constData(), password.constData(), 1, at.constData()), expected);
        QCOMPARE(Zabrel_Client_UserLogin(name.constData(), password.constData(), 1, nullptr), -1);
    }

    void loginBringsTheAccountsDevices()
    {
        cloudLogin();
        Zabrel_UserInfo user{};
        Zabrel_Client_GetLoginedUser(&user);
        QCOMPARE(user.AccountType, 1u);
        const QVector<Zabrel_DeviceInfo> devices = localDevices();
        QCOMPARE(devices.size(), 3);
        const Zabrel_DeviceInfo *yard = bySerial(devices, "SN2");
        QVERIFY(yard);
        QCOMPARE(QByteArray(yard->Name), QByteArray("yard"));
        QCOMPARE(QByteArray(yard->UserName), QByteArray("viewer"));
        QCOMPARE(yard->LoginType, 2u);
    }

    void devicesAreBoundAtTheCloud()
    {
        cloudLogin();
        // An update query in between does not send the account's requests to the update
        // service.
        UpdateQuery query{};
        std::strcpy(query.Version, "2.1.0");
        QCOMPARE(Zabrel_Client_CheckBrimvale(&query), 0);
        const int32_t id = Zabrel_Client_AddDeviceByID("SN9_00:11:22:33:44:55", "admin", "devpw", 0, "porch", 0);
        QVERIFY(id > 0);
        std::optional<FakeCloudDevice> bound = boundAtServer("SN9");
        QVERIFY(bound);
        QCOMPARE(bound->name + "/" + bound->port + "/" + bound->loginName + "/" + bound->loginPsw,
                 std::string("porch/34567/admin/devpw"));

        // A device the cloud refuses is not added here either.
        const int before = localDevices().size();
        QVERIFY(Zabrel_Client_AddDeviceByID("SN9_00:11:22:33:44:55", "admin", "devpw", 0, "again", 0) < 0);
        QCOMPARE(localDevices().size(), before);

        Zabrel_DeviceInfo changed{};
        QCOMPARE(Zabrel_Client_GetDeviceInfo(id, &changed), 1);
        std::strcpy(changed.Name, "front porch");
        QCOMPARE(Zabrel_Client_EditDevice(id, &changed), 0);
        QCOMPARE(boundAtServer("SN9")->name, std::string("front porch"));

        QVERIFY(Zabrel_Client_RemoveDevice(id) >= 0);
        QVERIFY(!boundAtServer("SN9"));
        QVERIFY(!bySerial(localDevices(), "SN9"));
    }

    void updateQuery_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("serverAnswers");
        QTest::addColumn<int>("expected");
        QTest::newRow("newer version") << QByteArray("2.0.0") << true << 1;
        QTest::newRow("up to date") << QByteArray("2.1.0") << true << 0;
        QTest::newRow("query fails") << QByteArray("2.0.0") << false << -1;
    }
    void updateQuery()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, serverAnswers);
        QFETCH(int, expected);
        updateServer.setBehaviour(serverAnswers ? FakeCloudServer::Behaviour::Normal
                                                : FakeCloudServer::Behaviour::WrongChallengeKind);
        UpdateQuery query;
        std::memset(&query, 0, sizeof query);
        std::strcpy(query.Version, version.constData());
        std::strcpy(query.UpdateText, "before");
        QCOMPARE(Zabrel_Client_CheckBrimvale(&query), expected);
        updateServer.setBehaviour(FakeCloudServer::Behaviour::Normal);
        if (expected == 1) {
            QCOMPARE(QByteArray(query.Version), QByteArray("2.1.0"));
            QCOMPARE(QByteArray(query.DownloadUrl), QByteArray("http://127.0.0.1/setup-2.1.0.run"));
            QCOMPARE(QByteArray(query.UpdateText), QByteArray("Faster start\nFixes"));
        } else {
            QCOMPARE(QByteArray(query.Version), version);
            QCOMPARE(QByteArray(query.UpdateText), QByteArray(expected == 0 ? "" : "before"));
        }
        if (serverAnswers) {
            const std::string asked = updateServer.requests().back().body;
            QVERIFY(asked.find("<PicName>1</PicName>") != std::string::npos);
            QVERIFY(asked.find("<PicTime>2015-06-23-15</PicTime>") != std::string::npos);
        }
        QCOMPARE(Zabrel_Client_CheckBrimvale(nullptr), -1);
    }

    void accountPasswordNeverWrittenNorLogged()
    {
        cloudLogin();
        // The library's threads trace into the run's log (its writer thread appends them):
        // wait for the log-in's lines so that the scan below reads them.
        QTRY_VERIFY_WITH_TIMEOUT(runLogText().contains("readAllDevices"), 30000);
        QDirIterator files(programFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(kAccountPassword), qPrintable(file.fileName()));
        }
        QMutexLocker lock(&s_messagesLock);
        for (const QString &message : std::as_const(s_messages))
            QVERIFY2(!message.contains(QLatin1String(kAccountPassword)), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(tst_cloudlogin)
#include "tst_cloudlogin.moc"
