/*
 * Opens the dialogs and pages on top of the shared library and models and drives them through
 * their slots and widgets. Each slot first puts devices or search answers into the models, then
 * creates the page that reads them. Message boxes and the file dialog are answered by static hooks
 * installed in initTestCase, so nothing waits for a user. The hooks and the slots exchange the
 * prompt text and the file path through two static strings.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

#include "DeviceTestKit.h"
#include "devicemanager/CBatchUpgradeWidget.h"
#include "devicemanager/CShowDimenCode.h"
#include "shell/CWizardDlg.h"
#include "widgets/CDesktopInfoTipWidget.h"
#include "widgets/CMessageBox.h"
#include "widgets/QrEncoder.h"

// The cloud-ID QR dialog (its picture read back by zbarimg), the batch upgrade page against
// the emulator's firmware upgrade, the wizard's automatic add and the desktop alarm tip.
class tst_devicepages : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    // Holds the QR picture and the firmware file, and is deleted with the test object.
    QTemporaryDir dir;
    // Text of the latest message box, kept by pressYes for the slot that opened it. Static,
    // because the hooks get no test object.
    static QString s_lastPrompt;
    static QString s_upgradeFile;

    // Answers a message box in place of the user by clicking its first button. The text is stored
    // before the click, since the click may close the box.
    static void pressYes(CMessageBox *box)
    {
        s_lastPrompt = box->textLabel()->text();
        box->buttons().first()->click();
    }
    static QString pickFile(QWidget *) { return s_upgradeFile; }

    // Reads a QR picture with an independent program. --raw prints the bare content and trimmed
    // drops the line end. If the program is absent or finds no code, the result is empty and the
    // caller's comparison fails.
    QByteArray decode(const QImage &img)
    {
        const QString path = dir.filePath(QStringLiteral("code.png"));
        img.save(path);
        QProcess p;
        p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
        p.waitForFinished(60000);
        return p.readAllStandardOutput().trimmed();
    }

    // Cell of a device in the upgrade table. The row is found through the device's first cell, so
    // it holds however the rows are ordered. Null when the device is not listed or the cell has
    // not been created.
    static QStandardItem *upgradeCell(long id, int column)
    {
        QStandardItem *first = DeviceTestKit::models()->findDeviceItem(UpgradeList, id);
        return first ? DeviceTestKit::model(UpgradeList)->item(first->row(), column) : nullptr;
    }

    // Logged in as the library sees it, which is what the upgrade page asks before sending.
    static bool loggedIn(long id)
    {
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        return CGlobalLogic::Instance()->getDeviceInfo(id, &d) > 0 && d.LoginID > 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(kit.start(1, 2), qPrintable(kit.emu.errorString()));
        // Both hooks have to be in place before a page opens a box, or the slot would stop at a
        // dialog nobody answers.
        CMessageBox::setPromptHook(&pressYes);
        CBatchUpgradeWidget::setFilePicker(&pickFile);
    }

    void cleanupTestCase() { DeviceTestKit::stop(); }

    // Shows a device with a serial and then one without in the same dialog, so the second part
    // also proves that the first picture does not stay behind.
    void qrDialogShowsTheCloudSerial()
    {
        const int id = kit.logic()->addDevice(0, 2, QString(), 0, QStringLiteral("0123456789abcdef_000000000000"),
                                              QStringLiteral("admin"), QString(), QStringLiteral("cloud camera"), 0, 1,
                                              2);
        QVERIFY(id > 0);
        const int plain = kit.logic()->addDevice(0, 0, QStringLiteral("127.0.0.40"), 1, QString(),
                                                 QStringLiteral("admin"), QString(), QStringLiteral("no serial"), 0, 0,
                                                 2);
        QVERIFY(plain > 0);
        CShowDimenCode dlg;
        dlg.setDeviceId(id);
        dlg.show();
        QCOMPARE(dlg.nameEdit()->text(), QStringLiteral("cloud camera"));
        // Only the part before the underscore is shown and encoded; the zeros behind it are left
        // out.
        QCOMPARE(dlg.serialEdit()->text(), QStringLiteral("0123456789abcdef"));
        const QImage img = dlg.shownImage();
        QVERIFY(!img.isNull());
        // Version 2 (25 modules) and a quiet zone of 4 on each side: a whole number of pixels a
        // module, within the 115-pixel label.
        QCOMPARE(img.width() % (21 + 8), 0); // version 1: ten digits and six bytes fit it
        QVERIFY(img.width() <= 115);
        // Checks the edge of the quiet zone. At 3 pixels a module, pixel 11 is still blank and
        // pixel 12 is the dark corner of the finder pattern.
        QCOMPARE(img.pixelColor(img.width() / 29 * 4 - 1, img.width() / 29 * 4 - 1), QColor(Qt::white));
        QCOMPARE(img.pixelColor(img.width() / 29 * 4, img.width() / 29 * 4), QColor(Qt::black));
        QCOMPARE(decode(img), QByteArray("0123456789abcdef"));
        dlg.hide();
        // The next device has no serial: no code at all.
        dlg.setDeviceId(plain);
        dlg.show();
        QVERIFY(dlg.shownImage().isNull());
        QVERIFY(dlg.codeLabel()->pixmap().isNull());
        dlg.hide();
        QVERIFY(kit.logic()->removeDevice(id) >= 0);
        QVERIFY(kit.logic()->removeDevice(plain) >= 0);
    }

    // Upgrades one online device while a second, offline one is selected too, first with a file
    // the emulator accepts and then with one it refuses. The upgrade button is the progress mark:
    // disabled while an upgrade runs and enabled again at its end.
    void batchUpgradeAgainstTheEmulator()
    {
        const int online = kit.addEmulated(0, QStringLiteral("upgraded"));
        const int offline = kit.logic()->addDevice(0, 0, QStringLiteral("127.0.0.41"), 1, QString(),
                                                   QStringLiteral("admin"), QString(), QStringLiteral("away"), 0, 0, 2);
        QVERIFY(online > 0 && offline > 0);
        QTRY_VERIFY_WITH_TIMEOUT(DeviceTestKit::models()->findDeviceItem(DeviceTree, online)->data(DeviceIdRole).toInt()
                                     > 0,
                                 30000);
        CBatchUpgradeWidget page;
        page.onBtnUpgrade();
        QVERIFY(page.upgradeButton()->isEnabled()); // no file: nothing sent

        s_upgradeFile = dir.filePath(QStringLiteral("firmware.bin"));
        QFile f(s_upgradeFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The emulator goes by the first four bytes: ZVFW is accepted here and FAIL is refused
        // below, with the same 64 KiB of filling behind them.
        f.write(QByteArray(64 * 1024, 'F').prepend("ZVFW"));
        f.close();
        page.onBtnUpgradeFileBroswe();
        QCOMPARE(page.pathEdit()->text(), s_upgradeFile);

        page.onSelectAllChanged(Qt::Checked);
        // Created before the upgrade starts, so that a reboot that comes early is not missed.
        QSignalSpy lost(kit.logic(), &CGlobalLogic::deviceDisconected); // the reboot after the upgrade
        page.onBtnUpgrade();
        QVERIFY2(s_lastPrompt.contains(QLatin1String("1 device")), qPrintable(s_lastPrompt));
        QVERIFY2(s_lastPrompt.contains(QLatin1String("1 offline")), qPrintable(s_lastPrompt));
        // All rows were checked, but the offline device is dropped from the selection and only
        // counted in the prompt.
        QCOMPARE(page.selectedIds(), QList<int>{online});
        QVERIFY(!page.upgradeButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(page.upgradeButton()->isEnabled(), 60000);
        QCOMPARE(upgradeCell(online, 5)->text(), QStringLiteral("Upgrade Success"));
        // The role carries the outcome next to the text: 1000 for success, -1000 for failure.
        QCOMPARE(upgradeCell(online, 5)->data(Qt::UserRole).toInt(), 1000);
        // The offline device was never sent a file, so its cell may be absent or empty, but must
        // not show a result.
        QVERIFY(!upgradeCell(offline, 5) || upgradeCell(offline, 5)->text().isEmpty());

        // A file the device refuses: failure mark and the reason. First the device goes away for
        // its reboot and comes back: logged in again in the library, which the page asks (the
        // tree's item may still show the old log-in while the models catch up with the loss).
        QTRY_VERIFY_WITH_TIMEOUT(!lost.isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(loggedIn(online), 30000);
        // Opening for writing empties the file, and the path stays the same, so the page needs no
        // second pick.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(64 * 1024, 'F').prepend("FAIL"));
        f.close();
        page.onBtnUpgrade();
        QVERIFY(!page.upgradeButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(page.upgradeButton()->isEnabled(), 60000);
        QCOMPARE(upgradeCell(online, 5)->text(), QStringLiteral("Upgrade Failed"));
        QCOMPARE(upgradeCell(online, 5)->data(Qt::UserRole).toInt(), -1000);
        QVERIFY(!upgradeCell(online, 6)->text().isEmpty());
        page.onSelectAllChanged(Qt::Unchecked);
        QVERIFY(kit.logic()->removeDevice(offline) >= 0);
    }

    // Feeds in two search answers, lets the wizard add both and then checks that its check box is
    // stored. An added device leaves the search list, so the list must end empty while the device
    // table grows by 2.
    void wizardAddsTheDevicesFound()
    {
        DeviceTestKit::models()->onStartSearchDevice();
        Zabrel_LanDeviceInfo r;
        for (const char *ip : {"127.0.0.51", "127.0.0.52"}) {
            Zabrel_LanDeviceInfo::init(&r);
            DeviceInputRules::copyToField(r.IP, QString::fromLatin1(ip));
            DeviceInputRules::copyToField(r.SerialNo, QStringLiteral("wz%1").arg(QString::fromLatin1(ip).right(2)));
            DeviceInputRules::copyToField(r.MAC,
                                          QStringLiteral("02:00:00:00:00:%1").arg(QString::fromLatin1(ip).right(2)));
            DeviceTestKit::models()->onDeviceSearched(r, 0);
        }
        QCOMPARE(DeviceTestKit::model(LanSearch)->rowCount(), 2);
        const int before = DeviceTestKit::model(AddedDevices)->rowCount();
        CWizardDlg wizard;
        QSignalSpy page(&wizard, &CWizardDlg::sig_action);
        // Replaces the waiting dialog with a function that returns at once, so the wizard's calls
        // below do not block.
        CWizardDlg::setWaitRunner([](CWaitingWidget *) {});
        wizard.onNext();
        QCOMPARE(page.count(), 1);
        QCOMPARE(page.first().at(0).toInt(), 6);
        // The fallback passed in is false, so true can only come from a value stored in the
        // settings.
        QVERIFY(CMainIni::readIniKey(CMainIni::userIniPath(), QStringLiteral("System/automodifyip"), false).toBool());
        wizard.onAddAllNearbyDevice();
        QCOMPARE(DeviceTestKit::model(LanSearch)->rowCount(), 0); // both rows, one after the other
        QCOMPARE(DeviceTestKit::model(AddedDevices)->rowCount(), before + 2);
        // The box is the inverse of the setting: checked means the wizard is not shown. It is
        // unchecked at the end, which leaves the setting on.
        wizard.dontShowBox()->setChecked(true);
        QVERIFY(!CMainIni::getShowWizard());
        wizard.dontShowBox()->setChecked(false);
        QVERIFY(CMainIni::getShowWizard());
    }

    void alarmTipCounts()
    {
        CDesktopInfoTipWidget tip;
        // The first number is the total and the second the unhandled ones; the label shows the
        // second, in red while it is above 0.
        tip.onUpdateUnprocessedInfoNum(5, 3);
        QCOMPARE(tip.countLabel()->text(), QStringLiteral("3"));
        QCOMPARE(tip.countLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
        // Under an application style sheet that colours and sizes every widget (as the skin's
        // does), the count still paints large and red.
        qApp->setStyleSheet(QStringLiteral("QWidget { color: rgb(200, 200, 200); font-size: 9pt; }"));
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        // The style sheet asks for 9 points, so 28 shows that the label's own size wins.
        QCOMPARE(tip.countLabel()->font().pointSize(), 28);
        const QImage shown = tip.countLabel()->grab().toImage();
        // Counts pixels that are clearly red, leaving some tolerance for smoothed edges. The
        // sheet's grey of 200 fails each of the three conditions.
        int red = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY2(red > 20, qPrintable(QString::number(red)));
        tip.hide();
        // The style sheet applies to the whole application, so it is removed before other widgets
        // are checked.
        qApp->setStyleSheet(QString());
        // A negative count is shown as 0, in black.
        tip.onUpdateUnprocessedInfoNum(0, -1);
        QCOMPARE(tip.countLabel()->text(), QStringLiteral("0"));
        QCOMPARE(tip.countLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QSignalSpy text(&tip, &CDesktopInfoTipWidget::setActionText);
        tip.show();
        // Toggles the tip. The emitted text names what the next call would do, so hiding it
        // announces Show alarm tip.
        tip.onSetAlarmTipWidget();
        QVERIFY(!tip.isVisible());
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Show alarm tip"));
        tip.onSetAlarmTipWidget();
        QVERIFY(tip.isVisible());
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Hide alarm tip"));
    }
};

QString tst_devicepages::s_lastPrompt;
QString tst_devicepages::s_upgradeFile;

QTEST_MAIN(tst_devicepages)
#include "tst_devicepages.moc"
