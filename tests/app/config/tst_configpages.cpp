// The configuration pages against an emulated device, through the one page harness: the frame
// binding and its panel, each page's record round trip, answers that must change nothing, the
// restart question and an offline device.

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include "ConfigPageHarness.h"
#include "config/CResumeDefaultConfig.h"
#include "config/CSystemVersion.h"
#include "zabrel_configsizes.h"

class TestConfigPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void panelOffersDevicePages();
    void resumeDefaults_data();
    void resumeDefaults();
    void resumeDefaultsCancelSendsNothing();
    void versionPage();
    void foreignAnswersChangeNothing_data();
    void foreignAnswersChangeNothing();
    void restartQuestion();
    void offlineDeviceDisablesFrame();

private:
    ConfigPageHarness h;
    // Routes the library's answers to the frame through a rewrite (a device that answers with
    // another size, another command or another result).
    void rewriteAnswers(std::function<void(long &, int &, int &, int &)> update,
                        std::function<void(int &, int &)> save);
    void restoreAnswers();
};

void TestConfigPages::initTestCase()
{
    QVERIFY(h.start());
}

void TestConfigPages::cleanupTestCase()
{
    CMessageBox::setPromptHook(nullptr);
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

void TestConfigPages::panelOffersDevicePages()
{
    // Named as the other function pages are ("MainWidget_" and the class).
    QCOMPARE(h.frame->objectName(), QStringLiteral("MainWidget_CDeviceConfigWidget"));
    CDeviceConfigPanel *panel = h.frame->panel();
    QVERIFY(panel->groupsEnabled());
    QCOMPARE(CurrentConfigTarget::instance().device, int32_t(h.device));
    QCOMPARE(CurrentConfigTarget::instance().channel, -1);
    // The device as a whole offers its own settings pages.
    for (int id :
         {ConfigFunction_System, ConfigFunction_Version, ConfigFunction_ResumeDefault, ConfigFunction_MaintenanceTools})
        QVERIFY2(panel->buttonShown(id), qPrintable(QString::number(id)));
    QVERIFY(!panel->buttonShown(ConfigFunction_Ptz));
    QSignalSpy chosen(panel, &CDeviceConfigPanel::functionSelected);
    emit panel->functionSelected(ConfigFunction_ResumeDefault);
    QCOMPARE(h.frame->currentPage(), h.frame->page(ConfigFunction_ResumeDefault));
    h.frame->onReturnMainPanel();
}

// Edits of the defaults page: the boxes to tick (by group) or "All Default", and the group
// bytes (3 to 12) the save must send. Every group byte is written, those of the groups the
// device does not offer (hidden boxes) included.
void TestConfigPages::resumeDefaults_data()
{
    QTest::addColumn<std::vector<int>>("groups");
    QTest::addColumn<bool>("all");
    QTest::addColumn<std::vector<int>>("sent");
    using R = ResumeDefault::Group;
    QTest::newRow("general only") << std::vector<int>{int(R::General)} << false
                                  << std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("record and users") << std::vector<int>{int(R::Record), int(R::UserManager)} << false
                                      << std::vector<int>{0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    // "All Default" ticks the hidden common and camera groups as well.
    QTest::newRow("all default") << std::vector<int>{} << true << std::vector<int>(10, 1);
    // Every shown box ticked by hand leaves "All Default" clear: two groups are still clear.
    QTest::newRow("every shown box") << std::vector<int>{int(R::General),     int(R::Encode),    int(R::Record),
                                                         int(R::NetService),  int(R::NetCommon), int(R::Alarm),
                                                         int(R::UserManager), int(R::Display)}
                                     << false << std::vector<int>{1, 1, 1, 1, 1, 1, 0, 1, 1, 0};
}

void TestConfigPages::resumeDefaults()
{
    QFETCH(std::vector<int>, groups);
    QFETCH(bool, all);
    QFETCH(std::vector<int>, sent);
    QByteArray seed(14, '\0');
    seed[2] = 1;                       // encode offered; common and camera not
    seed[3 + ResumeDefault::Comm] = 5; // the device's own byte of a group it does not offer
    seed[13] = char(0x33);
    QVERIFY(h.seed(DeviceConfig_ResumeDefault, seed));

    auto *page = h.open<CResumeDefaultConfig>(ConfigFunction_ResumeDefault);
    QVERIFY(page);
    QVERIFY(!page->groupBox(ResumeDefault::Encode)->isHidden());
    QVERIFY(page->groupBox(ResumeDefault::Comm)->isHidden());
    QVERIFY(page->groupBox(ResumeDefault::CameraParam)->isHidden());
    for (int g = 0; g < ResumeDefault::Count; ++g)
        QVERIFY(!page->groupBox(g)->isChecked());

    for (int g : groups)
        page->groupBox(g)->click();
    if (all)
        page->allBox()->click();
    QCOMPARE(page->allBox()->isChecked(), all);
    ConfigPageHarness::answerPrompts(true);
    page->applyButton()->click();
    QVERIFY(h.settled());
    const QByteArray after = h.read(DeviceConfig_ResumeDefault, 14);
    QCOMPARE(after.size(), 14);
    QCOMPARE(after.left(3), seed.left(3));
    QCOMPARE(after[13], seed[13]);
    std::vector<int> written;
    for (int o = 3; o < 13; ++o)
        written.push_back(int(after[o]));
    QCOMPARE(written, sent);
}

void TestConfigPages::resumeDefaultsCancelSendsNothing()
{
    QByteArray seed(14, '\0');
    QVERIFY(h.seed(DeviceConfig_ResumeDefault, seed));
    auto *page = h.open<CResumeDefaultConfig>(ConfigFunction_ResumeDefault);
    QVERIFY(page);
    page->groupBox(ResumeDefault::General)->click();
    QSignalSpy saves(h.frame->page(ConfigFunction_ResumeDefault), &CConfigPageBase::saveConfig);
    ConfigPageHarness::answerPrompts(false);
    page->applyButton()->click();
    QCOMPARE(saves.count(), 0);
    QCOMPARE(h.read(DeviceConfig_ResumeDefault, 14), seed);
}

void TestConfigPages::versionPage()
{
    SYSTEM_VIRSION_INFO r{};
    std::strcpy(r.version, "V4.02.R11.0001");
    r.videoChannels = 4;
    r.extraVideoChannels = 2;
    r.alarmInputs = 3;
    r.alarmOutputs = 1;
    r.runTime = 125;
    r.buildYear = 2026, r.buildMonth = 3, r.buildDay = 9, r.buildHour = 14, r.buildMinute = 5, r.buildSecond = 7;
    r.natState = 5;
    std::strcpy(r.natText, "probe");
    r.cloudIdValid = 1;
    std::strcpy(r.cloudId, "abc123");
    std::strcpy(r.cloudText, "x");
    // The device's own record is the first 636 bytes; the library reads it into the whole record.
    QVERIFY(h.seedRaw(1001, -1, QByteArray(reinterpret_cast<const char *>(&r), 636)));
    auto *page = h.open<CSystemVersion>(ConfigFunction_Version);
    QVERIFY(page);
    QCOMPARE(page->value(QStringLiteral("labelVersionInfo"))->text(), QStringLiteral("V4.02.R11.0001"));
    QCOMPARE(page->value(QStringLiteral("labelRecordChansInfo"))->text(), QStringLiteral("6"));
    QCOMPARE(page->value(QStringLiteral("labelRunStatusInfo"))->text(), QStringLiteral("2"));
    QCOMPARE(page->value(QStringLiteral("labelBuilTimeInfo"))->text(), QStringLiteral("2026-03-09 14:05:07"));
    QCOMPARE(page->value(QStringLiteral("labelNatStatus"))->text(), QStringLiteral("probe/"));
    QCOMPARE(page->value(QStringLiteral("labelCloudID"))->text(), QStringLiteral("abc123"));
    QVERIFY(page->value(QStringLiteral("labelUUID_2"))->isHidden());
    QVERIFY(page->qrLabel()->isHidden());
    // Without the valid flag the page shows the identifier the client keeps for the device.
    r.cloudIdValid = 0;
    QVERIFY(h.seedRaw(1001, -1, QByteArray(reinterpret_cast<const char *>(&r), 636)));
    QVERIFY(h.open<CSystemVersion>(ConfigFunction_Version));
    QCOMPARE(page->value(QStringLiteral("labelCloudID"))->text(),
             QString::fromLatin1(CurrentConfigTarget::instance().serialNumber));
}

void TestConfigPages::rewriteAnswers(std::function<void(long &, int &, int &, int &)> update,
                                     std::function<void(int &, int &)> save)
{
    CGlobalLogic *logic = h.kit.logic();
    QObject::disconnect(logic, SIGNAL(deviceConfigUpdated(long, int, int, const char *, int, int)), h.frame, nullptr);
    QObject::disconnect(logic, SIGNAL(deviceConfigSaved(long, int, int, int)), h.frame, nullptr);
    CDeviceConfigWidget *frame = h.frame;
    QObject::connect(logic, &CGlobalLogic::deviceConfigUpdated, frame,
                     [frame, update](long device, int channel, int command, const char *record, int length,
                                     int result) {
                         if (update)
                             update(device, command, length, result);
                         QMetaObject::invokeMethod(frame, "onDeviceConfigUpdate", Q_ARG(long, device),
                                                   Q_ARG(int, channel), Q_ARG(int, command),
                                                   Q_ARG(const char *, record), Q_ARG(int, length), Q_ARG(int, result));
                     });
    QObject::connect(logic, &CGlobalLogic::deviceConfigSaved, frame,
                     [frame, save](long device, int channel, int command, int result) {
                         if (save)
                             save(command, result);
                         QMetaObject::invokeMethod(frame, "onDeviceConfigSaved", Q_ARG(long, device),
                                                   Q_ARG(int, channel), Q_ARG(int, command), Q_ARG(int, result));
                     });
}

void TestConfigPages::restoreAnswers()
{
    CGlobalLogic *logic = h.kit.logic();
    QObject::disconnect(logic, &CGlobalLogic::deviceConfigUpdated, h.frame, nullptr);
    QObject::disconnect(logic, &CGlobalLogic::deviceConfigSaved, h.frame, nullptr);
    QObject::connect(logic, SIGNAL(deviceConfigUpdated(long, int, int, const char *, int, int)), h.frame,
                     SLOT(onDeviceConfigUpdate(long, int, int, const char *, int, int)));
    QObject::connect(logic, SIGNAL(deviceConfigSaved(long, int, int, int)), h.frame,
                     SLOT(onDeviceConfigSaved(long, int, int, int)));
}

// Answers that change nothing; one of another size is a fault of the device or the library, and
// the frame writes a warning naming the command and both sizes.
void TestConfigPages::foreignAnswersChangeNothing_data()
{
    QTest::addColumn<int>("lengthDelta");
    QTest::addColumn<int>("otherCommand");
    QTest::addColumn<int>("otherDevice");
    QTest::addColumn<bool>("warned");
    QTest::newRow("shorter record") << -1 << 0 << 0 << true;
    QTest::newRow("longer record") << 1 << 0 << 0 << true;
    QTest::newRow("another command") << 0 << 39 << 0 << false;
    QTest::newRow("another device") << 0 << 0 << 99 << false;
}

void TestConfigPages::foreignAnswersChangeNothing()
{
    QFETCH(int, lengthDelta);
    QFETCH(int, otherCommand);
    QFETCH(int, otherDevice);
    QFETCH(bool, warned);
    const int size = deviceConfigRecordSize(DeviceConfig_ResumeDefault);
    const QRegularExpression warning(
        QStringLiteral("settings command 40 .*%1 bytes.*record of %2 bytes").arg(size + lengthDelta).arg(size));
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, warning); // fails the test unless it was written
    else
        QTest::failOnWarning(QRegularExpression(QStringLiteral("settings command")));
    QByteArray seed(size, '\0');
    seed[0] = 1; // common offered: its box shows when the record arrives
    QVERIFY(h.seed(DeviceConfig_ResumeDefault, seed));
    CConfigPageBase *page = h.frame->page(ConfigFunction_ResumeDefault);
    QByteArray before(page->record(), page->length());
    rewriteAnswers(
        [&](long &device, int &command, int &length, int &) {
            if (command != DeviceConfig_ResumeDefault)
                return;
            length += lengthDelta;
            if (otherCommand)
                command = otherCommand;
            if (otherDevice)
                device = otherDevice;
        },
        nullptr);
    QSignalSpy updates(h.frame, &CDeviceConfigWidget::updateConfig);
    h.frame->onReturnMainPanel();
    h.frame->onFunctionSelected(ConfigFunction_ResumeDefault);
    const bool answered = QTest::qWaitFor([&] { return h.frame->pendingRequests() == 0; }, 30000);
    restoreAnswers();
    QVERIFY(answered);
    for (const QList<QVariant> &u : updates)
        QVERIFY(u.at(0).toInt() != 40);
    QVERIFY(!page->isEnabled()); // still covered: no answer of its own arrived
    QCOMPARE(QByteArray(page->record(), page->length()), before);
    // A proper answer uncovers it.
    QVERIFY(h.open<CResumeDefaultConfig>(ConfigFunction_ResumeDefault));
    QCOMPARE(int(page->record()[0]), 1);
}

void TestConfigPages::restartQuestion()
{
    QVERIFY(h.open<CResumeDefaultConfig>(ConfigFunction_ResumeDefault));
    rewriteAnswers(nullptr, [](int &command, int &result) {
        if (command == DeviceConfig_ResumeDefault)
            result = -100;
    });
    static QString s_question;
    s_question.clear();
    CMessageBox::setPromptHook([](CMessageBox *box) {
        s_question = box->textLabel()->text();
        box->buttons().last()->click(); // "No": no reboot
    });
    QSignalSpy results(h.frame, &CDeviceConfigWidget::notifySaveConfigResult);
    auto *page = qobject_cast<CResumeDefaultConfig *>(h.frame->page(ConfigFunction_ResumeDefault));
    page->onSaveConfig();
    const bool settled = h.settled();
    restoreAnswers();
    QVERIFY(settled);
    QVERIFY2(s_question.contains(QStringLiteral("Whether to restart immediately?")), qPrintable(s_question));
    QCOMPARE(results.count(), 0);
    QVERIFY(h.online());
}

void TestConfigPages::offlineDeviceDisablesFrame()
{
    QVERIFY(h.open<CResumeDefaultConfig>(ConfigFunction_ResumeDefault));
    QVERIFY(h.kit.control(0, QStringLiteral("kill 0")));
    QVERIFY(QTest::qWaitFor(
        [&] { return h.frame->currentPage() == h.frame->panel() && !h.frame->panel()->groupsEnabled(); }, 60000));
    QCOMPARE(h.frame->device(), 0L);
}

QTEST_MAIN(TestConfigPages)
#include "tst_configpages.moc"
