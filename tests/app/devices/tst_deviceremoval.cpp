// Removing devices from the device manager while they answer and while they do not: the
// button returns at once, the page shows that it waits (the rows cannot be ticked, Remove is
// disabled), and each row goes when the library has removed its device. How late the GUI
// thread runs meanwhile is a figure of bench_guistall.

#include <QtTest>

#include <signal.h>

#include <QButtonGroup>
#include <QPushButton>

#include "DeviceTestKit.h"
#include "devicemanager/CDeviceManagerWidget.h"
#include "widgets/CMessageBox.h"

namespace {
enum Silence { Answers, Stalled, Stopped };
}

class tst_deviceremoval : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    CDeviceManagerWidget *page = nullptr;

    static QStandardItemModel *added() { return DeviceTestKit::model(AddedDevices); }
    static QStandardItem *rowOf(long id) { return DeviceTestKit::treeDevice(AddedDevices, id); }
    static void pressYes(CMessageBox *box)
    {
        if (!box->buttons().isEmpty())
            box->buttons().first()->click();
    }

private slots:
    void initTestCase()
    {
        // One emulator per device; the keep-alive of a real device, so a silent one is not
        // dropped before the removal.
        QVERIFY2(kit.start(4, 2, {QStringLiteral("--keepalive"), QStringLiteral("10000")}),
                 qPrintable(kit.emu.errorString()));
        CMessageBox::setPromptHook(&pressYes);
        page = new CDeviceManagerWidget;
        page->resize(1200, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }

    void cleanupTestCase()
    {
        delete page;
        DeviceTestKit::stop();
    }

    void removal_data()
    {
        QTest::addColumn<int>("silence");
        QTest::newRow("answering device") << int(Answers);
        QTest::newRow("stalled device") << int(Stalled);
        QTest::newRow("device process stopped") << int(Stopped);
    }

    void removal()
    {
        QFETCH(int, silence);
        const int index = silence;
        const long id = kit.addEmulated(index, QStringLiteral("Removed%1").arg(index));
        QVERIFY2(id > 0, qPrintable(QString::number(id)));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(id) && DeviceTestKit::treeDevice(DeviceTree, id)
                                     && DeviceTestKit::treeDevice(DeviceTree, id)->data(DeviceIdRole).toInt() > 0,
                                 30000);
        if (silence == Stalled)
            QVERIFY(kit.control(index, QStringLiteral("stall 0")));
        const qint64 pid = kit.emus[size_t(index)]->processId();
        if (silence == Stopped)
            QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        rowOf(id)->setCheckState(Qt::Checked);

        QTest::mouseClick(page->removeButton(), Qt::LeftButton);
        // The page waits: the row is still there but cannot be ticked, Remove is disabled.
        QVERIFY(rowOf(id));
        QVERIFY(!rowOf(id)->isEnabled());
        QVERIFY(!page->removeButton()->isEnabled());
        // The library answers within its own bounds (the log-out of a silent device gives up).
        QTRY_VERIFY_WITH_TIMEOUT(!rowOf(id) || rowOf(id)->isEnabled(), 60000);
        QVERIFY2(!rowOf(id), "the library refused the removal");
        if (silence == Stopped)
            ::kill(pid_t(pid), SIGCONT);
        QVERIFY(page->removeButton()->isEnabled());
        QVERIFY(!page->editGroup()->button(int(id)));
        if (silence == Stalled)
            QVERIFY(kit.control(index, QStringLiteral("resume 0")));
    }

    // Removing a group removes its devices the same way: the call returns at once though one of
    // them no longer answers, and the device goes when the library has logged it out. The group
    // goes after its last device, so a device is never left in a group nobody lists.
    void groupRemoval()
    {
        const int group = CGlobalLogic::Instance()->addGroup(QStringLiteral("Removed group"));
        QVERIFY2(group > 0, qPrintable(QString::number(group)));
        const long id = kit.addEmulated(3, QStringLiteral("InGroup"), QString(), group);
        QVERIFY2(id > 0, qPrintable(QString::number(id)));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(id) && DeviceTestKit::treeDevice(DeviceTree, id)
                                     && DeviceTestKit::treeDevice(DeviceTree, id)->data(DeviceIdRole).toInt() > 0,
                                 30000);
        const qint64 pid = kit.emus[3]->processId();
        QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        QSignalSpy removed(CGlobalLogic::Instance(), &CGlobalLogic::deviceRemoved);

        QSignalSpy groupGone(CGlobalLogic::Instance(), &CGlobalLogic::groupRemoved);
        QVERIFY(CGlobalLogic::Instance()->removeGroup(group) > 0);
        // The call came back before the device was logged out and removed; its group is there.
        QVERIFY(rowOf(id));
        QCOMPARE(removed.count(), 0);
        Zabrel_DeviceGroupInfo info{};
        QCOMPARE(CGlobalLogic::Instance()->getGroupInfo(group, &info), 1);
        QCOMPARE(groupGone.count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!rowOf(id), 60000);
        ::kill(pid_t(pid), SIGCONT);
        QCOMPARE(removed.count(), 1);
        QTRY_COMPARE(groupGone.count(), 1);
        QCOMPARE(CGlobalLogic::Instance()->getGroupInfo(group, &info), 0);
    }
};

QTEST_MAIN(tst_deviceremoval)
#include "tst_deviceremoval.moc"
