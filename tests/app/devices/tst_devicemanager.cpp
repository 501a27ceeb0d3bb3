#include <QtTest>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "DeviceTestKit.h"
#include "QueuedSignalSpy.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devicemanager/CDeviceManagerWidget.h"
#include "devicemanager/CItemModifyIPDelegate.h"
#include "devicemanager/CModifyDeviceIP.h"
#include "devicemanager/CModifyIPWidget.h"
#include "devices/CSearchDeviceThread.h"
#include "widgets/CMessageBox.h"
#include "widgets/CMyIpAddrEdit.h"
#include "widgets/FancyMessageBox.h"
#include "widgets/FreezeTableWidget.h"

// The device manager page against the real library and the emulator: a LAN search on
// loopback, adding a found device, its state in the tree, renaming, removing, the change of
// address through the emulator, and the device dialog's refusals.
class tst_devicemanager : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    CDeviceManagerWidget *page = nullptr;

    static CModelManager *mm() { return DeviceTestKit::models(); }
    static QStandardItemModel *model(int id) { return DeviceTestKit::model(id); }

    // The open name editor of the added-device table (earlier ones may wait for deletion).
    QLineEdit *nameEditor() const
    {
        for (QLineEdit *e : page->addedTable()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    // Which device of the first emulator an added device is, by its port.
    int emulatedIndex(long id)
    {
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        kit.logic()->getDeviceInfo(id, &d);
        return d.Port == kit.emu.port(0) ? 0 : 1;
    }

    static int showOnly(QDialog *dialog)
    {
        dialog->show();
        return 0;
    }
    static void pressYes(CMessageBox *box)
    {
        if (!box->buttons().isEmpty())
            box->buttons().first()->click();
    }

    // The open network-settings editor of the search table (earlier ones may wait for deletion).
    CModifyIPWidget *addressEditor() const
    {
        for (CModifyIPWidget *e : page->findChildren<CModifyIPWidget *>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    bool search()
    {
        CSearchDeviceThread *t = page->searchThread();
        QueuedSignalSpy ended(t, &CSearchDeviceThread::searchEnded); // emitted on the search thread
        page->onSearchDevice();
        if (!t->isRunning() && ended.isEmpty())
            return false;
        // The search lasts its time-out (6 s); then the rows arrive queued.
        return QTest::qWaitFor([&] { return !ended.isEmpty(); }, 30000);
    }

private slots:
    void initTestCase()
    {
        // The first emulator serves two devices, the second one (on its own address) is re-addressed.
        QVERIFY2(kit.start(2, 2, {}, 2), qPrintable(kit.emu.errorString()));
        CDeviceManagerWidget::setDialogRunner(&showOnly);
        CMessageBox::setPromptHook(&pressYes);
        page = new CDeviceManagerWidget;
        page->resize(1200, 700);
        page->show();
    }

    void cleanupTestCase()
    {
        delete page;
        DeviceTestKit::stop();
    }

    void searchListsTheEmulatedDevicesAndAddsOne()
    {
        QVERIFY(search());
        QTRY_COMPARE_WITH_TIMEOUT(model(LanSearch)->rowCount(), 2, 10000);
        QTRY_VERIFY(page->ipv4SearchButton()->isEnabled());
        QStandardItem *first = model(LanSearch)->item(0, 0);
        QCOMPARE(first->data(AddressRole).toString(), kit.emu.address(0));
        QVERIFY(first->data(SerialRole).toString().startsWith(QLatin1String("zv")));
        QVERIFY(!first->data(MacRole).toString().isEmpty());

        // Nothing ticked: the page says so.
        page->onAddSearchedDevice();
        QCOMPARE(model(AddedDevices)->rowCount(), 0);

        first->setCheckState(Qt::Checked);
        page->onAddSearchedDevice();
        QCOMPARE(model(AddedDevices)->rowCount(), 1);
        QCOMPARE(model(LanSearch)->rowCount(), 1);
        const long id = long(model(AddedDevices)->item(0, 0)->data(IdRole).toLongLong());
        // Its per-row buttons are there.
        QVERIFY(page->editGroup()->button(int(id)));
        QVERIFY(page->diskGroup()->button(int(id)));
        QVERIFY(page->modifyGroup()->button(int(id)));

        // The device comes online in the tree, and goes offline when the emulator drops it.
        QTRY_VERIFY_WITH_TIMEOUT(mm()->findDeviceItem(DeviceTree, id)->data(DeviceIdRole).toInt() > 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(mm()->findDeviceItem(DeviceTree, id)->rowCount(), 2, 10000);
        const QString kill = QStringLiteral("%1 %2").arg(QLatin1String("kill")).arg(emulatedIndex(id));
        QVERIFY(kit.emu.ok(kill));
        QTRY_COMPARE_WITH_TIMEOUT(mm()->findDeviceItem(DeviceTree, id)->data(DeviceIdRole).toInt(), 0, 30000);
        QCOMPARE(mm()->findDeviceItem(DeviceTree, id)->rowCount(), 0);
        QVERIFY(kit.emu.ok(QStringLiteral("restart %1").arg(emulatedIndex(id))));
        QTRY_VERIFY_WITH_TIMEOUT(mm()->findDeviceItem(DeviceTree, id)->data(DeviceIdRole).toInt() > 0, 30000);

        // The second found device has the same address: the library refuses it, the row stays.
        model(LanSearch)->item(0, 0)->setCheckState(Qt::Checked);
        page->onAddSearchedDevice();
        QCOMPARE(model(LanSearch)->rowCount(), 1);
        QCOMPARE(model(AddedDevices)->rowCount(), 1);
    }

    // The search table's address cell: its editor changes a found device's network settings
    // without a log-in, through the emulator; refusals send nothing or show the library's text.
    void networkSettingsOfAFoundDevice()
    {
        // The row left by the first search: the first emulator's second device, which was not
        // added (its address is taken).
        QCOMPARE(model(LanSearch)->rowCount(), 1);
        const int row = 0;
        QStandardItem *first = model(LanSearch)->item(row, 0);
        const int port = first->data(PortRole).toInt();
        const int index = port == kit.emu.port(0) ? 0 : 1;
        QCOMPARE(port, kit.emu.port(index));
        const QString oldAddress = first->data(AddressRole).toString();
        FreezeTableWidget *table = page->searchTable();
        const QModelIndex cell = model(LanSearch)->index(row, 3);
        table->edit(cell);
        CModifyIPWidget *editor = addressEditor();
        QVERIFY(editor);
        QCOMPARE(editor->row(), row);
        QCOMPARE(editor->searchKey(),
                 QStringLiteral("%1_%2").arg(first->data(SerialRole).toString(), first->data(MacRole).toString()));
        QCOMPARE(editor->addressText(), oldAddress);
        QCOMPARE(editor->port(), port);
        QCOMPARE(editor->userEdit()->text(), QStringLiteral("admin"));
        // A child of the page, hanging from the top of the cell, centred on it.
        QCOMPARE(editor->parentWidget(), page);
        const QRect r = table->visualRect(cell);
        const QPoint top = page->mapFromGlobal(table->viewport()->mapToGlobal(r.topLeft()));
        QCOMPARE(editor->geometry(), QRect(top.x() - (170 - r.width()) / 2, top.y(), 170, 154));

        QSignalSpy saved(editor, &CModifyIPWidget::ipSaved);
        // An empty port is refused before anything is sent.
        editor->portEdit()->clear();
        QCOMPARE(editor->port(), 0);
        editor->onSave();
        QVERIFY(!editor->requestPending());
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Port must be a number from 1 to 65535!"));

        // A wrong password: the device refuses, the toast is the library's text, nothing changes.
        editor->setPort(port);
        editor->setAddress(QStringLiteral("127.0.0.9"));
        editor->passwordEdit()->setText(QStringLiteral("nope"));
        editor->onSave();
        QVERIFY(editor->requestPending());
        QVERIFY(!editor->okButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!editor->requestPending(), 30000);
        QVERIFY(editor->okButton()->isEnabled());
        QCOMPARE(saved.count(), 0);
        QVERIFY(FancyMessageBox::instance()->text() != QStringLiteral("Success!"));
        QCOMPARE(first->data(AddressRole).toString(), oldAddress);

        // The right one: the emulated device moves and the row follows.
        editor->passwordEdit()->clear();
        editor->onSave();
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 30000);
        QCOMPARE(saved.first().at(0).toInt(), row);
        QCOMPARE(saved.first().at(1).toString(), QStringLiteral("127.0.0.9"));
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Success!"));
        QCOMPARE(first->data(AddressRole).toString(), QStringLiteral("127.0.0.9"));
        QCOMPARE(model(LanSearch)->item(row, 3)->text(), QStringLiteral("127.0.0.9:%1").arg(port));
        QCOMPARE(model(LanSearch)->item(row, 3)->data(AddressRole).toString(), QStringLiteral("127.0.0.9"));
        QCOMPARE(model(LanSearch)->item(row, 1)->text(), QStringLiteral("127.0.0.9")); // the name was the address
        // As long as the save itself may take on a machine busy with other tests.
        QTRY_VERIFY_WITH_TIMEOUT(
            kit.emu.command(QStringLiteral("device %1").arg(index)).contains(QLatin1String("127.0.0.9")), 30000);
    }

    void renameInTheTable()
    {
        QStandardItem *first = model(AddedDevices)->item(0, 0);
        const long id = long(first->data(IdRole).toLongLong());
        const QString before = model(AddedDevices)->item(0, 1)->text();
        FreezeTableWidget *table = page->addedTable();
        const QModelIndex nameCell = model(AddedDevices)->index(0, 1);

        // Escape cancels: nothing is stored.
        table->edit(nameCell);
        QLineEdit *editor = nameEditor();
        QVERIFY(editor);
        editor->setText(QStringLiteral("escaped"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!nameEditor());
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        QCOMPARE(kit.logic()->getDeviceInfo(id, &d), 1);
        QCOMPARE(QString::fromUtf8(d.Name), before);
        QCOMPARE(model(AddedDevices)->item(0, 1)->text(), before);

        // Enter stores the name; the tree follows.
        table->edit(nameCell);
        editor = nameEditor();
        QVERIFY(editor);
        editor->setText(QStringLiteral("lobby"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(mm()->findDeviceItem(DeviceTree, id)->text(), QStringLiteral("lobby"));

        // A forbidden character puts the stored name back.
        table->edit(nameCell);
        editor = nameEditor();
        editor->setText(QStringLiteral("a/b"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(model(AddedDevices)->item(0, 1)->text(), QStringLiteral("lobby"));
    }

    void changeOfAddressThroughTheEmulator()
    {
        // The device of the second emulator, found by a search and added from it.
        kit.searchAt(1);
        QVERIFY(search());
        QTRY_COMPARE_WITH_TIMEOUT(model(LanSearch)->rowCount(), 1, 10000);
        model(LanSearch)->item(0, 0)->setCheckState(Qt::Checked);
        page->onAddSearchedDevice();
        QStandardItem *added = nullptr;
        for (int row = 0; row < model(AddedDevices)->rowCount(); ++row)
            if (model(AddedDevices)->item(row, 0)->data(AddressRole).toString() == kit.emus[1]->address(0))
                added = model(AddedDevices)->item(row, 0);
        QVERIFY(added);
        const long id = long(added->data(IdRole).toLongLong());
        QTRY_VERIFY_WITH_TIMEOUT(mm()->findDeviceItem(DeviceTree, id)->data(DeviceIdRole).toInt() > 0, 30000);
        QVERIFY(search()); // the dialog starts from the last search's record of the device
        page->onModifyIP(int(id));
        CModifyDeviceIP *dlg = page->modifyDialog();
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->addressEdit()->text(), kit.emus[1]->address(0));
        QVERIFY(dlg->passwordEdit()->text().isEmpty());

        // A gateway outside the subnet is refused before anything is sent.
        dlg->addressEdit()->setText(QStringLiteral("127.0.0.7"));
        dlg->maskEdit()->setText(QStringLiteral("255.255.255.0"));
        dlg->gatewayEdit()->setText(QStringLiteral("127.0.1.1"));
        dlg->onbtnModifyIPAddress();
        QVERIFY(!dlg->requestPending());

        dlg->gatewayEdit()->setText(QStringLiteral("127.0.0.1"));
        dlg->onbtnModifyIPAddress();
        QVERIFY(dlg->requestPending());
        QVERIFY(!dlg->modifyButton()->isEnabled());
        // An answer for another device is not taken.
        emit kit.logic()->updateModifyDeviceIPResult(id + 1000, 1);
        QVERIFY(dlg->requestPending());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->requestPending(), 30000);
        QVERIFY(dlg->modifyButton()->isEnabled());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QTRY_VERIFY_WITH_TIMEOUT(kit.emus[1]->command(QStringLiteral("device 0")).contains(QLatin1String("127.0.0.7")),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(DeviceTestKit::cell(AddedDevices, id, 3).startsWith(QLatin1String("127.0.0.7:")),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(mm()->findDeviceItem(DeviceTree, id)->data(DeviceIdRole).toInt() > 0, 30000);

        // The password never carries over to the next opening.
        dlg->passwordEdit()->setText(QStringLiteral("secret"));
        QVERIFY(search());
        page->onModifyIP(int(id));
        QVERIFY(dlg->passwordEdit()->text().isEmpty());
        dlg->hide();
    }

    void deviceDialogRefusals()
    {
        page->onAddManual();
        CDeviceEditDlg *dlg = page->deviceDialog();
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Add Device"));
        const int rows = model(AddedDevices)->rowCount();
        dlg->nameEdit()->setText(QStringLiteral("manual"));
        dlg->addressEdit()->setText(QStringLiteral("127.0.0.200"));
        dlg->portEdit()->setText(QStringLiteral("70000"));
        QVERIFY(!dlg->onSaveDeviceInfo());
        QCOMPARE(model(AddedDevices)->rowCount(), rows);
        dlg->portEdit()->setText(QStringLiteral("34567"));
        QVERIFY(dlg->onSaveDeviceInfo());
        QCOMPARE(model(AddedDevices)->rowCount(), rows + 1);
        // The form is fresh for the next device; the same address is refused.
        QVERIFY(dlg->nameEdit()->text().isEmpty());
        dlg->nameEdit()->setText(QStringLiteral("again"));
        dlg->addressEdit()->setText(QStringLiteral("127.0.0.200"));
        QVERIFY(!dlg->onSaveDeviceInfo());
        // Typing an address into an empty name fills the name.
        dlg->nameEdit()->clear();
        dlg->addressEdit()->clear();
        QTest::keyClicks(dlg->addressEdit(), QStringLiteral("192"));
        QCOMPARE(dlg->nameEdit()->text(), QStringLiteral("192"));
        dlg->hide();
    }

    // An address the record cannot hold whole is refused with its message and stays in the
    // field as typed; nothing is stored.
    void deviceDialogRefusesLongAddresses_data()
    {
        QTest::addColumn<int>("loginType");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::newRow("host name of 64 characters")
            << 0 << QString(64, QLatin1Char('h')) << QStringLiteral("IP or Domain is too long!");
        QTest::newRow("host name of 100 characters") << 0 << QStringLiteral("cam.") + QString(96, QLatin1Char('x'))
                                                     << QStringLiteral("IP or Domain is too long!");
        QTest::newRow("40 two-byte characters")
            << 0 << QString(40, QChar(0xE9)) << QStringLiteral("IP or Domain is too long!");
        QTest::newRow("IPv6 of 70 characters") << 5 << QStringLiteral("fe80::") + QString(64, QLatin1Char('1'))
                                               << QStringLiteral("IPV6 address is too long!");
    }
    void deviceDialogRefusesLongAddresses()
    {
        QFETCH(int, loginType);
        QFETCH(QString, address);
        QFETCH(QString, message);
        page->onAddManual();
        CDeviceEditDlg *dlg = page->deviceDialog();
        QVERIFY(dlg->isVisible());
        const int rows = model(AddedDevices)->rowCount();
        dlg->loginTypeBox()->setCurrentIndex(dlg->loginTypeBox()->findData(loginType));
        QLineEdit *edit = loginType == 5 ? dlg->ipv6Edit() : dlg->addressEdit();
        QVERIFY(edit->isVisibleTo(dlg));
        dlg->nameEdit()->setText(QStringLiteral("long address"));
        edit->setText(address);
        dlg->portEdit()->setText(QStringLiteral("34567"));
        FancyMessageBox::instance()->setText(QString());
        dlg->saveAndContinueButton()->click();
        QCOMPARE(FancyMessageBox::instance()->text(), message);
        QCOMPARE(edit->text(), address);
        QCOMPARE(model(AddedDevices)->rowCount(), rows);
        dlg->hide();
    }

    void removeAskedAndDone()
    {
        const int rows = model(AddedDevices)->rowCount();
        QVERIFY(rows >= 2);
        model(AddedDevices)->item(rows - 1, 0)->setCheckState(Qt::Checked);
        page->onRemoveDevice();
        // The removal runs off the GUI thread; the row goes when the library has removed it.
        QTRY_COMPARE_WITH_TIMEOUT(model(AddedDevices)->rowCount(), rows - 1, 30000);
    }
};

QTEST_MAIN(tst_devicemanager)
#include "tst_devicemanager.moc"
