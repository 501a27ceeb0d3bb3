// Adding a device by its cloud serial while a cloud account is logged in, against the fake cloud
// service on loopback: the device dialog's OK returns at once, the dialog is disabled and says
// that it saves while the cloud is asked, and the device appears only when the cloud bound it.
// A 1 ms timer on the GUI thread shows that the GUI never waits for the cloud.

#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "FakeCloudServer.h"
#include "GuiStallMeter.h"
#include "ShellTestKit.h"
#include "core/CGlobalLogic.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
constexpr uint16_t kServicePort = 15010;
const char kAccount[] = "owner";
const char kAccountPassword[] = "Cl0ud-s3cret";
// Far above a healthy hand-over, far below the seconds the cloud client waits for an answer.
constexpr double kStallBoundMs = 500;

enum Cloud { Binds, AlreadyBound, Silent };

bool boundAtServer(const FakeCloudServer &server, const std::string &serial)
{
    const std::optional<FakeCloudAccount> account = server.account(kAccount);
    for (const FakeCloudDevice &d : account->devices)
        if (d.serial == serial)
            return true;
    return false;
}

bool hasAddedRow(const QString &serial)
{
    QStandardItemModel *added = CModelManager::Instance()->model(AddedDevices);
    for (int r = 0; r < added->rowCount(); ++r) {
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        if (CGlobalLogic::Instance()->getDeviceInfo(added->item(r, 0)->data(IdRole).toLongLong(), &d) == 1
            && QString::fromLatin1(d.CloudID) == serial)
            return true;
    }
    return false;
}
} // namespace

Q_DECLARE_METATYPE(Cloud)

class tst_clouddeviceadd : public QObject
{
    Q_OBJECT

    FakeCloudServer server;
    CDeviceEditDlg *dialog = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(ShellTestKit::installBuiltSkins());
        CSkin::load();
        QVERIFY(server.startOnFreeLoopback(kServicePort));
        server.addAccount(kAccount, kAccountPassword);
        CModelManager::Instance();
        CGlobalLogic *logic = CGlobalLogic::Instance();
        QCOMPARE(logic->userLogin(QString::fromLatin1(kAccount), QString::fromLatin1(kAccountPassword), 1,
                                  server.address().c_str()),
                 1);
        Zabrel_UserInfo user{};
        logic->getLoginedUser(&user);
        QCOMPARE(int(user.AccountType), 1);
        logic->loadLocalDevices();
        QVERIFY(logic->waitForLocalDevices(30000));
        dialog = new CDeviceEditDlg;
        dialog->setDeviceId(-1);
    }

    void cleanupTestCase()
    {
        delete dialog;
        CModelManager::Instance()->stopThread();
        CGlobalLogic::UnInstance();
        CModelManager::UnInstance();
        server.stop();
    }

    void addByCloudSerial_data()
    {
        QTest::addColumn<Cloud>("cloud");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("toast");
        QTest::newRow("cloud binds") << Binds << "a1b2c3d4e5f60718" << QString();
        // The cloud refuses a serial bound before: "Invalid Param" is the library's mapping.
        QTest::newRow("serial already bound") << AlreadyBound << "a1b2c3d4e5" << CGlobalLogic::errorText(-1);
        // Handshake answered, request read, never answered: the cloud client's time-out.
        QTest::newRow("cloud never answers") << Silent << "0123456789ab" << CGlobalLogic::errorText(-4);
    }

    void addByCloudSerial()
    {
        QFETCH(Cloud, cloud);
        QFETCH(QString, serial);
        QFETCH(QString, toast);
        if (cloud == AlreadyBound)
            server.addDevice(kAccount,
                             FakeCloudDevice{serial.toStdString(), "earlier", "10.1.1.2", "34567", "admin", ""});
        server.setBehaviour(cloud == Silent ? FakeCloudServer::Behaviour::StallRequest
                                            : FakeCloudServer::Behaviour::Normal);
        FancyMessageBox::showToast(QString());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // A cloud account adds by cloud serial only.
        QCOMPARE(dialog->loginTypeBox()->currentData().toInt(), 2);
        QVERIFY(!dialog->loginTypeBox()->isEnabled());
        dialog->nameEdit()->setText(QStringLiteral("cloud ") + serial);
        dialog->cloudIdEdit()->setText(serial);

        GuiStallMeter meter;
        meter.start();
        QTest::mouseClick(dialog->acceptButton(), Qt::LeftButton);
        // OK has returned: the dialog waits for the cloud, disabled, and nothing is added yet.
        QVERIFY(dialog->saving());
        QVERIFY(!dialog->isEnabled());
        QCOMPARE(dialog->acceptButton()->text(), QStringLiteral("Saving..."));
        QVERIFY(!hasAddedRow(serial));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->saving(), 30000);
        meter.stop();
        QVERIFY2(meter.worstMs() < kStallBoundMs, qPrintable(QStringLiteral("GUI late by %1 ms").arg(meter.worstMs())));
        QVERIFY(dialog->isEnabled());
        QCOMPARE(dialog->acceptButton()->text(), QStringLiteral("OK"));
        if (cloud == Binds) {
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QVERIFY(hasAddedRow(serial));
            QVERIFY(boundAtServer(server, serial.toStdString()));
        } else {
            QVERIFY(dialog->isVisible());
            QCOMPARE(FancyMessageBox::instance()->text(), toast);
            QVERIFY(!hasAddedRow(serial));
            QCOMPARE(dialog->cloudIdEdit()->text(), serial); // the form is kept for another try
            dialog->hide();
        }
    }
};

QTEST_MAIN(tst_clouddeviceadd)
#include "tst_clouddeviceadd.moc"
