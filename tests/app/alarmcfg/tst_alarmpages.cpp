// The alarm input and output pages and their tab container, through the real configuration
// frame against an emulated device: what they show of a seeded record, and which bytes a save
// changes.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "ConfigPageHarness.h"
#include "config/alarm/CAlarmIOConfig.h"
#include "config/alarm/CAlarmInputConfig.h"
#include "config/alarm/CAlarmOutputConfig.h"
#include "config/alarm/CAlarmPeriod.h"
#include "widgets/FancyMessageBox.h"

namespace {
constexpr int kInputSize = 166432, kOutputSize = 528;

template <class T> QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

// An alarm input record of the given counts; each entry tells itself apart by its record delay
// (100 + entry, 99 for the local one) and carries valid delays.
std::unique_ptr<ALARM_IN_CONFIG_INFO> inputSeed(int analog, int ip, int local)
{
    auto r = std::make_unique<ALARM_IN_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    r->head[ALARM_IN_CONFIG_INFO::IpcOffered] = 1;
    r->head[ALARM_IN_CONFIG_INFO::RecordOffered] = 1;
    r->head[ALARM_IN_CONFIG_INFO::PtzOffered] = 1;
    r->analogChannels = analog, r->ipChannels = ip, r->localInputs = local, r->alarmOutputs = 1;
    for (int i = 0; i < 64; ++i) {
        r->ipc[i].linkage.recordDelay = 100 + i;
        r->ipc[i].linkage.alarmOutDelay = 20;
        r->ipc[i].enable = 1;
    }
    r->local.linkage.recordDelay = 99;
    r->local.linkage.alarmOutDelay = 20;
    r->local.linkage.flag(AlarmLinkageBlock::FlagFtp) = 1;
    r->local.sensorType = 1;
    std::memset(r->tail, 0x77, sizeof r->tail);
    return r;
}
} // namespace

class TestAlarmPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void outputShowsAndSaves();
    void outputRefusesBadCount_data();
    void outputRefusesBadCount();
    void inputChoosesEntry_data();
    void inputChoosesEntry();
    void inputSavesCameraEntryOnly();
    void inputRefusedSaveSendsNothing();
    void containerSavesCurrentTab();

private:
    ConfigPageHarness h;
    QTemporaryDir m_dir;

    static QString toast() { return FancyMessageBox::instance()->text(); }
    bool bind(int channel)
    {
        emit h.frame->bindDeviceChannel(h.device, channel);
        return QTest::qWaitFor([&] { return h.frame->channel() == channel && h.frame->panel()->isEnabled(); }, 30000);
    }
    template <class T> T *part(CAlarmInputConfig *page, const char *name) { return page->part<T>(name); }
};

void TestAlarmPages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(h.start());
}

void TestAlarmPages::cleanupTestCase()
{
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

void TestAlarmPages::outputShowsAndSaves()
{
    QVERIFY(bind(-1));
    ALARM_OUT_CONFIG_INFO seed{};
    std::memset(seed.head, 0x5a, sizeof seed.head);
    seed.count = 3;
    const int modes[] = {0, 1, 3};
    for (int i = 0; i < 64; ++i)
        seed.outputs[i] = {i < 3 ? modes[i] : 2, i % 2 == 0 ? 1 : 0};
    QVERIFY(h.seed(DeviceConfig_AlarmOut, bytesOf(seed)));
    CurrentConfigTarget::instance().alarmOutputs = 1;
    auto *page = h.open<CAlarmOutputConfig>(ConfigFunction_AlarmOut);
    QVERIFY(page);
    QVERIFY(page->allButton(AlarmOutputs::Manual)->isHidden()); // one output: no "All" column
    CurrentConfigTarget::instance().alarmOutputs = 3;
    page = h.open<CAlarmOutputConfig>(ConfigFunction_AlarmOut);
    QVERIFY(page);
    QVERIFY(!page->allButton(AlarmOutputs::Manual)->isHidden());
    QVERIFY(!page->modeButton(2, AlarmOutputs::Auto)->isHidden());
    QVERIFY(page->modeButton(3, AlarmOutputs::Auto)->isHidden());
    QVERIFY(page->modeButton(0, AlarmOutputs::Auto)->isChecked());
    QVERIFY(page->modeButton(1, AlarmOutputs::Manual)->isChecked());
    QVERIFY(page->statusBox(0)->isChecked() && !page->statusBox(1)->isChecked());
    QVERIFY(!page->statusBox(0)->isEnabled());

    // "All" moves every shown output; one output's own choice clears it again.
    page->allButton(AlarmOutputs::Manual)->click();
    for (int i = 0; i < 3; ++i)
        QVERIFY(page->modeButton(i, AlarmOutputs::Manual)->isChecked());
    QVERIFY(page->allButton(AlarmOutputs::Manual)->isChecked());
    QVERIFY(!page->modeButton(3, AlarmOutputs::Manual)->isChecked()); // hidden: untouched
    page->modeButton(0, AlarmOutputs::Auto)->click();
    QVERIFY(!page->allButton(AlarmOutputs::Manual)->isChecked());
    page->applyButton()->click();
    QVERIFY(h.settled());
    // Output 1's state cleared, output 3 from mode 3 to manual with its state cleared.
    const std::set<int> expected = {20, 32, 36};
    QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(seed), h.read(DeviceConfig_AlarmOut, kOutputSize)), expected);
    CurrentConfigTarget::instance().alarmOutputs = 1;
}

void TestAlarmPages::outputRefusesBadCount_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("nine") << 9;
}

void TestAlarmPages::outputRefusesBadCount()
{
    QFETCH(int, count);
    QVERIFY(bind(-1));
    ALARM_OUT_CONFIG_INFO seed{};
    seed.count = count;
    QVERIFY(h.seed(DeviceConfig_AlarmOut, bytesOf(seed)));
    h.frame->onReturnMainPanel();
    h.frame->onFunctionSelected(ConfigFunction_AlarmOut);
    auto *page = qobject_cast<CAlarmOutputConfig *>(h.frame->page(ConfigFunction_AlarmOut));
    QVERIFY(QTest::qWaitFor([&] { return h.frame->pendingRequests() == 0; }, 30000));
    QTest::qWait(50);
    QVERIFY(!page->isEnabled());
    page->onSaveConfig(); // as the tab container's Apply would
    QCOMPARE(h.frame->pendingRequests(), 0);
}

void TestAlarmPages::inputChoosesEntry_data()
{
    QTest::addColumn<int>("analog");
    QTest::addColumn<int>("ip");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("delays"); // the record delay each source shows
    QTest::newRow("local input") << 4 << 4 << 4 << 0 << QStringList{"Local Alarm"} << QStringList{"99"};
    QTest::newRow("camera alarm") << 4 << 4 << 4 << 5 << QStringList{"IPC Alarm"} << QStringList{"101"};
    QTest::newRow("both") << 0 << 2 << 2 << 1 << QStringList{"Local Alarm", "IPC Alarm"} << QStringList{"99", "101"};
}

void TestAlarmPages::inputChoosesEntry()
{
    QFETCH(int, analog);
    QFETCH(int, ip);
    QFETCH(int, local);
    QFETCH(int, channel);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, delays);
    QVERIFY(bind(channel));
    auto seed = inputSeed(analog, ip, local);
    QVERIFY(h.seed(DeviceConfig_AlarmIn, bytesOf(*seed)));
    auto *page = h.open<CAlarmInputConfig>(ConfigFunction_AlarmIn);
    QVERIFY(page);
    auto *list = part<QComboBox>(page, "comboBoxAlarmType");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    QCOMPARE(shown, sources);
    QCOMPARE(part<QComboBox>(page, "comboBoxRecordChannel")->count(), analog + ip);
    QCOMPARE(part<QComboBox>(page, "comboBoxAlarmOutChannel")->count(), 1);
    QVERIFY(part<QComboBox>(page, "comboBoxMultiMedia")->isHidden());
    QVERIFY(part<QLabel>(page, "labelSnapshot")->isHidden()); // not offered by the head
    QCOMPARE(part<QLineEdit>(page, "lineEditRecordDelay")->text(), delays[0]);
    // Another source and back again: each shown as received, the unsaved edit dropped.
    for (int i : {1, 0}) {
        if (list->count() < 2)
            break;
        part<QLineEdit>(page, "lineEditRecordDelay")->setText(QStringLiteral("42"));
        list->setCurrentIndex(i);
        QCOMPARE(part<QLineEdit>(page, "lineEditRecordDelay")->text(), delays[i]);
    }
}

void TestAlarmPages::inputSavesCameraEntryOnly()
{
    QVERIFY(bind(5));
    auto seed = inputSeed(4, 4, 4);
    seed->ipc[1].linkage.flag(AlarmLinkageBlock::FlagAlarmOut) = 1; // no output chosen: saved as 0
    QVERIFY(h.seed(DeviceConfig_AlarmIn, bytesOf(*seed)));
    auto *page = h.open<CAlarmInputConfig>(ConfigFunction_AlarmIn);
    QVERIFY(page);
    // The camera's alarm cannot be switched on the device, but its linkage follows its state.
    QVERIFY(!part<QCheckBox>(page, "checkBoxEnable")->isEnabled());
    QVERIFY(part<QComboBox>(page, "comboBoxRecordChannel")->isEnabled());
    part<QComboBox>(page, "comboBoxRecordChannel")->setCurrentIndex(6);
    part<QCheckBox>(page, "checkBoxEnableRecord")->click();

    // The schedule goes into the entry at once when the dialog's OK takes it; Cancel gives nothing.
    part<QToolButton>(page, "toolButtoPeriodSetting")->click();
    CAlarmPeriod *dialog = page->periodDialog();
    QVERIFY(dialog->isVisible());
    dialog->sectionBox(0)->setChecked(true);
    dialog->timeField(0, 2)->setText(QStringLiteral("5"));
    dialog->cancelButton()->click();
    part<QToolButton>(page, "toolButtoPeriodSetting")->click();
    QVERIFY(!dialog->sectionBox(0)->isChecked());
    dialog->sectionBox(0)->setChecked(true);
    dialog->timeField(0, 2)->setText(QStringLiteral("5"));
    dialog->okButton()->click();
    QVERIFY(!dialog->isVisible());

    page->applyButton()->click();
    QVERIFY(h.settled());
    const int entry = int(offsetof(ALARM_IN_CONFIG_INFO, ipc)) + 2560 + 8;
    const int today = int(QDate::currentDate().dayOfWeek()) % 7;
    const int section = entry + int(offsetof(AlarmLinkageBlock, week)) + 168 * today;
    const std::set<int> expected = {entry + 6,
                                    entry + AlarmLinkageBlock::FlagRecord,
                                    entry + AlarmLinkageBlock::FlagAlarmOut,
                                    entry + AlarmLinkageBlock::FlagPtz,
                                    section,       // enable
                                    section + 16}; // end hour
    QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(*seed), h.read(DeviceConfig_AlarmIn, kInputSize, 0)), expected);
}

void TestAlarmPages::inputRefusedSaveSendsNothing()
{
    QVERIFY(bind(0));
    auto seed = inputSeed(4, 0, 4);
    QVERIFY(h.seed(DeviceConfig_AlarmIn, bytesOf(*seed)));
    auto *page = h.open<CAlarmInputConfig>(ConfigFunction_AlarmIn);
    QVERIFY(page);
    QVERIFY(part<QComboBox>(page, "comboBoxAlarmType")->isHidden() == false);
    part<QLineEdit>(page, "lineEditRecordDelay")->setText(QStringLiteral("5"));
    QSignalSpy sent(page, &CConfigPageBase::saveConfig);
    page->okButton()->click();
    QCOMPARE(toast(), QStringLiteral("The time of record delay must be more than the 10!"));
    QCOMPARE(sent.count(), 0);
    QCOMPARE(h.frame->currentPage(), static_cast<QWidget *>(h.frame->panel()));
    QCOMPARE(h.read(DeviceConfig_AlarmIn, kInputSize, 0), bytesOf(*seed));
}

void TestAlarmPages::containerSavesCurrentTab()
{
    QVERIFY(bind(0));
    auto seed = inputSeed(4, 0, 4);
    QVERIFY(h.seed(DeviceConfig_AlarmIn, bytesOf(*seed)));
    ALARM_OUT_CONFIG_INFO out{};
    out.count = 1;
    out.outputs[0] = {2, 1};
    QVERIFY(h.seed(DeviceConfig_AlarmOut, bytesOf(out)));
    h.frame->onReturnMainPanel();
    CAlarmIOConfig container;
    container.resize(900, 700);
    for (int pass = 0; pass < 2; ++pass) {
        container.show();
        QCOMPARE(container.tabs()->count(), 2);
        QCOMPARE(container.findChildren<CConfigPageBase *>().size(), 2);
        QVERIFY(QTest::qWaitFor([&] { return container.tabs()->widget(0)->isEnabled(); }, 30000));
        container.hide();
    }
    container.show();
    container.tabs()->setCurrentIndex(1);
    auto *output = qobject_cast<CAlarmOutputConfig *>(container.tabs()->widget(1));
    QVERIFY(QTest::qWaitFor([&] { return output->isEnabled(); }, 30000));
    QVERIFY(h.settled());
    QSignalSpy saved(h.kit.logic(), &CGlobalLogic::deviceConfigSaved);
    output->modeButton(0, AlarmOutputs::Manual)->click();
    container.applyButton()->click();
    QVERIFY(h.settled());
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(2).toInt(), DeviceConfig_AlarmOut);
    QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(out), h.read(DeviceConfig_AlarmOut, kOutputSize)),
             (std::set<int>{16, 20}));
    // A page's own Cancel leaves the container as well.
    QSignalSpy left(&container, &CAlarmIOConfig::returnToMainPanel);
    output->cancelButton()->click();
    QCOMPARE(left.count(), 1);
}

QTEST_MAIN(TestAlarmPages)
#include "tst_alarmpages.moc"
