// The disk, exception events and maintenance pages against an emulated device, through the one
// page harness: what each page shows of the device's record, the disk operations the emulator
// carries out, the bytes a save changes, the configuration file round trip and a firmware
// upgrade's progress on the panel.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstring>

#include "ConfigPageHarness.h"
#include "config/AbnormalAlarmRecord.h"
#include "config/AutoMaintainRecord.h"
#include "config/CDiskConfig.h"
#include "config/CDiskPartitionWidget.h"
#include "config/CExceptionHandling.h"
#include "config/COtherToolFunctionConfig.h"
#include "pagekit/ConfigFileDialogs.h"
#include "widgets/FancyMessageBox.h"

namespace {
QString s_chosenFile;
QString s_chosenFolder;
QString s_question;

template <class T> QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

void setPartition(StoragePartition &p, int32_t type, int32_t total, int32_t free, int32_t state = 0)
{
    std::memset(&p, 0, sizeof p);
    p.type = type, p.totalMB = total, p.freeMB = free, p.state = state;
    p.start = {2026, 12, 1, 0, 8, 30, 0, 0};
    p.end = {2026, 12, 28, 0, 23, 59, 59, 0};
}

// Two disks as a recorder reports them: the disk numbered 1 first in the array.
STORAGEDEVICEINFO_CONFIG diskSeed()
{
    STORAGEDEVICEINFO_CONFIG r{};
    r.snapshotFlag = 1;
    r.operationsFlag = 1;
    r.diskCount = 2;
    r.disks[0].number = 1;
    r.disks[0].partitionCount = 3;
    setPartition(r.disks[0].partitions[0], obrin::ReadWrite, 4096, 1024);
    setPartition(r.disks[0].partitions[1], obrin::ReadOnly, 2048, 2048);
    setPartition(r.disks[0].partitions[2], obrin::Redundant, 1536, 100, 7);
    r.disks[1].number = 0;
    r.disks[1].partitionCount = 2;
    setPartition(r.disks[1].partitions[0], obrin::ReadWrite, 3000, 10);
    setPartition(r.disks[1].partitions[1], obrin::Snapshot, 2000, 2000);
    return r;
}
} // namespace

class TestConfigSystem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void diskTable();
    void diskOperation_data();
    void diskOperation();
    void diskPartition();
    void exceptionEvents();
    void maintenanceLoadAndSave();
    void configFileRoundTrip();
    void configFileRefused_data();
    void configFileRefused();
    void upgradeProgress();

private:
    ConfigPageHarness h;
    QTemporaryDir m_dir;

    CDiskConfig *openDisk(const STORAGEDEVICEINFO_CONFIG &seed)
    {
        if (!h.seedRaw(1004, -1, bytesOf(seed)))
            return nullptr;
        return h.open<CDiskConfig>(ConfigFunction_Disk);
    }
    void clickRow(CDiskConfig *page, const QString &label)
    {
        for (int row = 0; row < page->model()->rowCount(); ++row)
            if (page->model()->item(row, 0)->text() == label)
                return page->onClickedTableViewDisk(page->model()->index(row, 0));
        QFAIL(qPrintable(QStringLiteral("no row ") + label));
    }
    static QString toast() { return FancyMessageBox::instance()->text(); }
    static void answerAndRemember(bool yes)
    {
        static bool s_yes;
        s_yes = yes;
        s_question.clear();
        CMessageBox::setPromptHook([](CMessageBox *box) {
            s_question = box->textLabel()->text();
            (s_yes ? box->buttons().first() : box->buttons().last())->click();
        });
    }
};

void TestConfigSystem::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(h.start());
    ConfigFileDialogs::setHooks([](const QString &, const QString &) { return s_chosenFile; },
                                [](const QString &) { return s_chosenFolder; });
}

void TestConfigSystem::cleanupTestCase()
{
    ConfigFileDialogs::setHooks(nullptr, nullptr);
    CDiskConfig::setPartitionRunner(nullptr);
    CMessageBox::setPromptHook(nullptr);
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

void TestConfigSystem::diskTable()
{
    STORAGEDEVICEINFO_CONFIG seed = diskSeed();
    seed.snapshotFlag = 0;
    seed.operationsFlag = 0;
    CDiskConfig *page = openDisk(seed);
    QVERIFY(page);
    QStandardItemModel *m = page->model();
    QCOMPARE(m->rowCount(), 6);
    const QStringList first = {QStringLiteral("All"), QStringLiteral("2-1"), QStringLiteral("2-2"),
                               QStringLiteral("2-3"), QStringLiteral("1-1"), QStringLiteral("1-2")};
    for (int row = 0; row < m->rowCount(); ++row)
        QCOMPARE(m->item(row, 0)->text(), first[row]);
    QCOMPARE(m->item(0, 3)->text(), QStringLiteral("12.38GB"));
    QCOMPARE(m->item(3, 1)->text(), QStringLiteral("Redundant"));
    QCOMPARE(m->item(3, 2)->text(), QStringLiteral("Error"));
    QCOMPARE(m->item(3, 4)->text(), QStringLiteral("100MB"));
    QCOMPARE(m->item(1, 5)->text(), QStringLiteral("2026-12-01 08:30:00"));
    // Without the flags: no snapshot button, the operations disabled.
    QVERIFY(page->button("toolButtonSnapshotDisk")->isHidden());
    for (const char *b : {"toolButtonRWDisk", "toolButtonFormat", "toolButtonRecover", "toolButtonPartition"})
        QVERIFY2(!page->button(b)->isEnabled(), b);
    QVERIFY(page->button("toolButtonCancel")->isEnabled());
    // "All" selects nothing.
    page->onClickedTableViewDisk(m->index(0, 0));
    QCOMPARE(page->selectedDiskIndex(), -1);
}

// One operation button on one row: the record field the emulator changes, and its new value.
void TestConfigSystem::diskOperation_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    const int disk0 = int(offsetof(STORAGEDEVICEINFO_CONFIG, disks));
    const int part = int(offsetof(StorageDisk, partitions));
    const int p1 = disk0 + part + int(sizeof(StoragePartition));
    const int p2 = disk0 + part + 2 * int(sizeof(StoragePartition));
    QTest::newRow("read-only to read/write") << "toolButtonRWDisk"
                                             << "2-2" << true << p1 << 0;
    QTest::newRow("snapshot") << "toolButtonSnapshotDisk"
                              << "2-2" << true << p1 << 4;
    QTest::newRow("format frees the space")
        << "toolButtonFormat"
        << "2-1" << true << disk0 + part + int(offsetof(StoragePartition, freeMB)) << 4096;
    QTest::newRow("recover the disk numbered 1") << "toolButtonRecover"
                                                 << "2-3" << true << p2 + int(offsetof(StoragePartition, state)) << 0;
    QTest::newRow("declined") << "toolButtonFormat"
                              << "2-1" << false << -1 << 0;
}

void TestConfigSystem::diskOperation()
{
    QFETCH(QString, button);
    QFETCH(QString, row);
    QFETCH(bool, yes);
    QFETCH(int, offset);
    QFETCH(int, value);
    const STORAGEDEVICEINFO_CONFIG seed = diskSeed();
    CDiskConfig *page = openDisk(seed);
    QVERIFY(page);
    // Nothing selected yet.
    page->button(button.toLatin1().constData())->click();
    QCOMPARE(toast(), QStringLiteral("Please select a storage!"));
    clickRow(page, row);
    QSignalSpy saves(page, &CConfigPageBase::saveConfig);
    QSignalSpy refreshes(page, &CDiskConfig::getConfigByRefush);
    answerAndRemember(yes);
    page->button(button.toLatin1().constData())->click();
    QVERIFY(!s_question.isEmpty());
    if (!yes) {
        QCOMPARE(saves.count(), 0);
        QCOMPARE(h.read(DeviceConfig_Disk, 5224), bytesOf(seed));
        return;
    }
    QCOMPARE(saves.count(), 1);
    // One operation at a time: the buttons wait for its result.
    QVERIFY(page->operationPending());
    QVERIFY(!page->button("toolButtonRecover")->isEnabled());
    QVERIFY(h.settled());
    QCOMPARE(toast(), QStringLiteral("Save success"));
    QCOMPARE(refreshes.count(), 1);
    QVERIFY(QTest::qWaitFor([&] { return page->isEnabled() && !page->operationPending(); }, 30000));
    const QByteArray after = h.read(DeviceConfig_Disk, 5224);
    int32_t now = 0;
    std::memcpy(&now, after.constData() + offset, 4);
    QCOMPARE(now, value);
    // Nothing but the operated partition changed (a format also ends its recordings).
    const int first = int(offsetof(STORAGEDEVICEINFO_CONFIG, disks) + offsetof(StorageDisk, partitions));
    const int partition = (offset - first) / int(sizeof(StoragePartition));
    for (int o : ConfigPageHarness::changedOffsets(bytesOf(seed), after))
        QVERIFY2(o >= first && (o - first) / int(sizeof(StoragePartition)) == partition,
                 qPrintable(QString::number(o)));
    QVERIFY(page->button("toolButtonRecover")->isEnabled());
}

void TestConfigSystem::diskPartition()
{
    const STORAGEDEVICEINFO_CONFIG seed = diskSeed();
    CDiskConfig *page = openDisk(seed);
    QVERIFY(page);
    static int s_shownRecord, s_shownPicture;
    CDiskConfig::setPartitionRunner([](CDiskPartitionWidget *dialog) {
        s_shownRecord = dialog->recordSize();
        s_shownPicture = dialog->pictureSize();
        dialog->show();
        dialog->pictureField()->setText(QStringLiteral("1500")); // the record field takes the rest
        dialog->okButton()->click();
        return dialog->result();
    });
    // A disk with a read-only partition is not partitioned, whichever of its rows is chosen.
    clickRow(page, QStringLiteral("2-1"));
    QSignalSpy saves(page, &CConfigPageBase::saveConfig);
    page->button("toolButtonPartition")->click();
    QCOMPARE(toast(), QStringLiteral("Just read the disk can not be partitioned"));
    QCOMPARE(saves.count(), 0);

    clickRow(page, QStringLiteral("1-1"));
    answerAndRemember(false); // the confirmation and then the restart question: "No" to both
    static int s_questions;
    s_questions = 0;
    CMessageBox::setPromptHook([](CMessageBox *box) {
        ++s_questions;
        s_question = box->textLabel()->text();
        (s_questions == 1 ? box->buttons().first() : box->buttons().last())->click();
    });
    page->button("toolButtonPartition")->click();
    QCOMPARE(s_shownRecord, 3000);
    QCOMPARE(s_shownPicture, 2000);
    QCOMPARE(saves.count(), 1);
    QVERIFY(h.settled());
    // The emulator needs a restart for new partitions: the frame asks, "No" keeps the device up.
    QCOMPARE(s_questions, 2);
    QVERIFY2(s_question.contains(QStringLiteral("Whether to restart immediately?")), qPrintable(s_question));
    QCOMPARE(toast(), QStringLiteral("Partition success,Need to reboot!"));
    QVERIFY(h.online());
    STORAGEDEVICEINFO_CONFIG after;
    const QByteArray read = h.read(DeviceConfig_Disk, 5224);
    QCOMPARE(read.size(), 5224);
    std::memcpy(&after, read.constData(), sizeof after);
    QCOMPARE(after.disks[1].partitionCount, 2);
    QCOMPARE(after.disks[1].partitions[0].totalMB, 3500);
    QCOMPARE(after.disks[1].partitions[1].totalMB, 1500);
    QCOMPARE(after.disks[1].partitions[1].type, int32_t(obrin::Snapshot));
    CDiskConfig::setPartitionRunner(nullptr);

    // The dialog alone: a split below 1 GB is refused and the dialog stays open.
    CDiskPartitionWidget dialog;
    dialog.setSizes(3000, 2000, 5000);
    dialog.show();
    dialog.recordField()->setText(QStringLiteral("4500"));
    QCOMPARE(dialog.pictureField()->text(), QStringLiteral("500"));
    dialog.okButton()->click();
    QCOMPARE(toast(), QStringLiteral("Snap partition size can not be less than 1G"));
    QVERIFY(dialog.isVisible());
    dialog.pictureField()->setText(QStringLiteral("-4"));
    QCOMPARE(dialog.pictureField()->text(), QStringLiteral("0"));
    QCOMPARE(dialog.recordField()->text(), QStringLiteral("5000"));
    dialog.cancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestConfigSystem::exceptionEvents()
{
    auto seed = std::make_unique<ABNORMAL_ALARM_CONFIG_INFO>();
    std::memset(seed.get(), 0, sizeof *seed);
    seed->head[1] = 1;                   // e-mail offered
    seed->head[2] = 1;                   // buzzer offered
    seed->head[8] = 1;                   // low space
    seed->head[6] = 1;                   // network abort
    seed->head[10] = seed->head[11] = 1; // recording on network abort; no screen tip
    seed->lowSpaceLimit = 12;
    seed->lowSpace.flag(AlarmLinkageBlock::FlagEmail) = 1;
    seed->netAbortEnable = 1;
    seed->netAbort.recordChannels[1] = 1;
    seed->netAbort.flag(AlarmLinkageBlock::FlagMessage) = 1; // hidden box: kept
    const QByteArray before = bytesOf(*seed);
    QVERIFY(h.seedRaw(1012, -1, before));
    auto *page = h.open<CExceptionHandling>(ConfigFunction_Exception);
    QVERIFY(page);
    QCOMPARE(page->eventList()->count(), 2);
    QCOMPARE(page->eventList()->itemText(0), QStringLiteral("Storage Space Lack Alarm"));
    QCOMPARE(page->lowerLimitField()->text(), QStringLiteral("12"));
    QVERIFY(!page->lowerLimitField()->isHidden());
    QVERIFY(page->actionBox(ExceptionEvents::Email)->isChecked());
    QVERIFY(page->actionBox(ExceptionEvents::ScreenTip)->isHidden());
    // Unchecked "Enable": the actions wait, the list and the buttons do not.
    QVERIFY(!page->enableBox()->isChecked());
    QVERIFY(!page->actionBox(ExceptionEvents::Buzzer)->isEnabled());
    QVERIFY(page->eventList()->isEnabled() && page->applyButton()->isEnabled());
    page->lowerLimitField()->setText(QStringLiteral("5"));

    // Another condition drops the edit of the first.
    page->eventList()->setCurrentIndex(1);
    QVERIFY(page->lowerLimitField()->isHidden());
    QVERIFY(page->actionBox(ExceptionEvents::Email)->isHidden());
    QVERIFY(page->enableBox()->isChecked());
    QVERIFY(!page->recordChannelList()->isHidden());
    QCOMPARE(page->recordChannelList()->count(), CurrentConfigTarget::instance().analogChannels);
    QCOMPARE(page->recordChannelList()->itemText(1), QStringLiteral("Channel2 Enable"));
    page->actionBox(ExceptionEvents::Buzzer)->click();
    page->recordChannelList()->setCurrentIndex(0);
    page->recordBox()->click();
    QCOMPARE(page->recordChannelList()->itemText(0), QStringLiteral("Channel1 Enable"));
    page->applyButton()->click();
    QVERIFY(h.settled());
    const QByteArray after = h.read(DeviceConfig_Exception, 12828);
    const int block = int(offsetof(ABNORMAL_ALARM_CONFIG_INFO, netAbort));
    const std::set<int> expected = {block + 0, block + AlarmLinkageBlock::FlagBuzzer};
    QCOMPARE(ConfigPageHarness::changedOffsets(before, after), expected);
}

void TestConfigSystem::maintenanceLoadAndSave()
{
    AUTOMAINTAIN_CONFIG seed{};
    seed.maintainSupported = 1;
    seed.autoRebootDay = 0;
    seed.autoRebootHour = 3;
    seed.autoDeleteDays = 300; // more than the field takes
    seed.autoUpgradeSupported = 0;
    seed.autoUpgradeEnabled = 1;
    std::strcpy(seed.hardwareName, "ZR4402K_71M33P_W06");
    seed.buildYear = 2014, seed.buildMonth = 9, seed.buildDay = 26;
    seed.onlineCheckResult = 1;
    seed.onlineUpgradeSupported = 1;
    seed.onlineVersionAvailable = 1;
    std::strcpy(seed.onlineVersionName, "General_NVR_V4.03.R11.20150101");
    std::strcpy(seed.onlineVersionDate, "2015-01-01");
    const QByteArray before = bytesOf(seed);
    // The library reads the record as the maintenance part and the upgrade part.
    QVERIFY(h.seedRaw(1030, -1, before.left(96)));
    QVERIFY(h.seedRaw(1031, -1, before.mid(96, 2988)));
    auto *page = h.open<COtherToolFunctionConfig>(ConfigFunction_MaintenanceTools);
    QVERIFY(page);
    QVERIFY(page->part<QLineEdit>("lineEditFilePath")->isHidden()); // the board rule
    QVERIFY(!page->part<QWidget>("groupBoxUpgrade")->isHidden());
    QCOMPARE(page->part<QLabel>("labelOnlineUpgradeVersion")->text(), QStringLiteral("V4.03.R11.20150101"));
    QVERIFY(!page->part<QToolButton>("toolButtonOnlineUpgrade")->isHidden());
    QVERIFY(page->part<QComboBox>("comboBoxAtTime")->isHidden()); // "Never"
    QCOMPARE(page->part<QComboBox>("comboBoxAutoDelete")->currentIndex(), 1);
    QCOMPARE(page->part<QLineEdit>("lineEditDaysAgo")->text(), QStringLiteral("255"));
    QVERIFY(page->part<QCheckBox>("checkBoxAutoUpgrade")->isHidden());

    page->part<QComboBox>("comboBoxAutoReboot")->setCurrentIndex(3);
    QVERIFY(!page->part<QComboBox>("comboBoxAtTime")->isHidden());
    page->part<QLineEdit>("lineEditDaysAgo")->setText(QStringLiteral("30"));
    QSignalSpy back(page, &COtherToolFunctionConfig::returnToMainPanel);
    page->part<QToolButton>("toolButtonOK")->click();
    QCOMPARE(back.count(), 1);
    QVERIFY(h.settled());
    const QByteArray after = h.read(DeviceConfig_AutoMaintain, 3084);
    // Day 0 -> 3 and days 300 -> 30: the low bytes of two fields; the upgrade block as read.
    QCOMPARE(ConfigPageHarness::changedOffsets(before, after), (std::set<int>{4, 12, 13}));

    // The online upgrade hands the frame the version block.
    QVERIFY(h.open<COtherToolFunctionConfig>(ConfigFunction_MaintenanceTools));
    QSignalSpy upgrades(page, &COtherToolFunctionConfig::startUpgrade);
    QObject::disconnect(page, &COtherToolFunctionConfig::startUpgrade, h.frame, nullptr);
    QObject::connect(page, &COtherToolFunctionConfig::startUpgrade, page, [](char *data, int length, int type) {
        QCOMPARE(type, 1);
        QCOMPARE(length, 144);
        QCOMPARE(QByteArray(data), QByteArray("General_NVR_V4.03.R11.20150101"));
        QCOMPARE(QByteArray(data + 128), QByteArray("2015-01-01"));
    });
    page->part<QToolButton>("toolButtonOnlineUpgrade")->click();
    QCOMPARE(upgrades.count(), 1);
    QObject::disconnect(page, &COtherToolFunctionConfig::startUpgrade, page, nullptr);
    QObject::connect(page, &COtherToolFunctionConfig::startUpgrade, h.frame, &CDeviceConfigWidget::onStartUpgrade);
    // Back to a device that takes a local upgrade, for the tests that follow.
    QVERIFY(h.seedRaw(1031, -1, QByteArray(2988, '\0')));
}

void TestConfigSystem::configFileRoundTrip()
{
    auto *page = h.open<COtherToolFunctionConfig>(ConfigFunction_MaintenanceTools);
    QVERIFY(page);
    s_chosenFolder = m_dir.path();
    page->part<QToolButton>("toolButtonExportConfig")->click();
    QVERIFY(page->transferPending());
    QVERIFY(!page->part<QToolButton>("toolButtonImportConfig")->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return !page->transferPending(); }, 30000));
    QCOMPARE(toast(), QStringLiteral("Export Config Success!"));
    QStringList files = QDir(m_dir.path()).entryList({QStringLiteral("Cfg_ZV-Device-0_*_.cfg")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile exported(m_dir.filePath(files.first()));
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QVERIFY(exported.readAll().startsWith("[device]"));
    exported.close();

    // The operator's file goes in and comes back out.
    const QByteArray mine = QByteArray("[device]\nname=changed\n") + QByteArray(40000, 'x');
    QFile in(m_dir.filePath(QStringLiteral("mine.cfg")));
    QVERIFY(in.open(QIODevice::WriteOnly));
    in.write(mine);
    in.close();
    s_chosenFile = in.fileName();
    answerAndRemember(true);
    page->part<QToolButton>("toolButtonImportConfig")->click();
    QVERIFY(s_question.contains(QStringLiteral("mine.cfg")));
    QVERIFY(QTest::qWaitFor([&] { return !page->transferPending(); }, 30000));
    QCOMPARE(toast(), QStringLiteral("Import Config Success!"));
    QVERIFY(exported.remove());
    page->part<QToolButton>("toolButtonExportConfig")->click();
    QVERIFY(QTest::qWaitFor([&] { return !page->transferPending(); }, 30000));
    files = QDir(m_dir.path()).entryList({QStringLiteral("Cfg_*.cfg")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile back(m_dir.filePath(files.first()));
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), mine);
}

// Files that never reach the device, and the words that say why.
void TestConfigSystem::configFileRefused_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << -1 << true << "The config file can not be read!";
    QTest::newRow("empty") << 0 << true << "The config file is empty!";
    QTest::newRow("oversized") << 65537 << true << "The config file is larger than 64 KB!";
    QTest::newRow("declined") << 100 << false << "";
}

void TestConfigSystem::configFileRefused()
{
    QFETCH(int, size);
    QFETCH(bool, yes);
    QFETCH(QString, message);
    auto *page = h.open<COtherToolFunctionConfig>(ConfigFunction_MaintenanceTools);
    QVERIFY(page);
    s_chosenFile = m_dir.filePath(QStringLiteral("refused.cfg"));
    QFile::remove(s_chosenFile);
    if (size >= 0) {
        QFile f(s_chosenFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'c'));
    }
    FancyMessageBox::instance()->setText(QString());
    answerAndRemember(yes);
    QSignalSpy saves(page, &CConfigPageBase::saveConfig);
    page->part<QToolButton>("toolButtonImportConfig")->click();
    QCOMPARE(saves.count(), 0);
    QCOMPARE(toast(), message);
    QCOMPARE(s_question.isEmpty(), size < 1 || size > 65536);
}

void TestConfigSystem::upgradeProgress()
{
    auto *page = h.open<COtherToolFunctionConfig>(ConfigFunction_MaintenanceTools);
    QVERIFY(page);
    auto *path = page->part<QLineEdit>("lineEditFilePath");
    QVERIFY(!path->isHidden());
    page->part<QToolButton>("toolButtonLocalUpgrade")->click();
    QCOMPARE(toast(), QStringLiteral("Please select a upgrade file!"));
    s_chosenFile = QStringLiteral("/") + QString(300, QLatin1Char('a'));
    page->part<QToolButton>("toolButtonBrowse")->click();
    QCOMPARE(toast(), QStringLiteral("The upgrade filepath is too long!"));
    QVERIFY(path->text().isEmpty());

    QFile firmware(m_dir.filePath(QStringLiteral("firmware.bin")));
    QVERIFY(firmware.open(QIODevice::WriteOnly));
    firmware.write(QByteArray(300000, 'f'));
    firmware.close();
    s_chosenFile = firmware.fileName();
    page->part<QToolButton>("toolButtonBrowse")->click();
    QCOMPARE(path->text(), firmware.fileName());
    CDeviceConfigPanel *panel = h.frame->panel();
    QStringList stages;
    QObject::connect(h.kit.logic(), &CGlobalLogic::updateDeviceUpgradeProgress, panel,
                     [&](long, long, int, int, int stage, int) {
                         stages << panel->upgradeText()->text() + QLatin1Char(' ')
                                       + QString::number(panel->upgradeProgress()->value());
                         Q_UNUSED(stage);
                     });
    page->part<QToolButton>("toolButtonLocalUpgrade")->click();
    QCOMPARE(h.frame->currentPage(), panel); // the panel shows the progress
    QVERIFY(QTest::qWaitFor([&] { return toast().contains(QLatin1String("Upgrade Success")); }, 60000));
    QVERIFY2(stages.contains(QStringLiteral("Upgrading 50")), qPrintable(stages.join(QLatin1Char('|'))));
    QVERIFY(panel->upgradeText()->isHidden());
    // The device restarts with its new firmware and the frame binds it again.
    QVERIFY(QTest::qWaitFor([&] { return h.online(); }, 60000));
}

QTEST_MAIN(TestConfigSystem)
#include "tst_configsystem.moc"
