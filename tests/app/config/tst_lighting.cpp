// The lighting controller pages: the record rules, the parameter dialog and the channel widget
// without a device, and the controller page against an emulated controller (settings read,
// a gear saved and read back, the sensors polled, unbinding).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "DeviceTestKit.h"
#include "config/CBallastChannelSetWidget.h"
#include "config/CBallastConfigWidget.h"
#include "config/CBallastSetWidget.h"
#include "config/CLightControlDialog.h"
#include "config/LightingRules.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Builds a channel record from the two values the tests vary. Mode is a set of bits and power is
// in hundredths of a percent, so 7500 means 75 %.
Zabrel_EBM_Cfg channel(int32_t mode, int32_t power)
{
    Zabrel_EBM_Cfg c{};
    c.mode = mode;
    c.power = power;
    // Gears are whole percents while power is in hundredths: a power of 7500 matches gear B, and
    // 6000 matches none of the four.
    c.gearA = 100, c.gearB = 75, c.gearC = 50, c.gearD = 20;
    c.tempThreshold = 55;
    c.illumThreshold = 800;
    c.bootHour = 18, c.bootMinute = 5, c.shutdownHour = 6, c.shutdownMinute = 30;
    return c;
}
} // namespace

// The rule, dialog and channel widget tests work on records built in memory; controllerPage()
// alone talks to the emulated controller that initTestCase() adds.
class TestLighting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void units_data();
    void units();
    void modes_data();
    void modes();
    void texts();
    void dialog();
    void channelWidget();
    void controllerPage();

private:
    DeviceTestKit kit;
    // Set by initTestCase(), where a value above 0 means the device was added. Passing 0 to the
    // page unbinds it.
    long m_device = 0;
};

void TestLighting::initTestCase()
{
    QVERIFY(kit.start(1, 1));
    m_device = kit.addEmulated(0, QStringLiteral("lights"));
    QVERIFY(m_device > 0);
}

void TestLighting::cleanupTestCase()
{
    // The runner is static and channelWidget() replaces it, so it is cleared here instead of
    // outliving the test.
    CBallastChannelSetWidget::setDialogRunner(nullptr);
    DeviceTestKit::stop();
}

// The rows fit adding one half and then cutting toward zero. -40 C is -40 F, plus 0.5 is -39.5,
// cut to -39; on the way back -39 F is about -39.4 C, plus 0.5 is -38.9, cut to -38. Values below
// zero therefore do not survive a round trip, while 55 does.
void TestLighting::units_data()
{
    QTest::addColumn<int>("celsius");
    QTest::addColumn<int>("fahrenheit");
    QTest::addColumn<int>("back");
    QTest::newRow("55") << 55 << 131 << 55;
    QTest::newRow("-10") << -10 << 14 << -9; // truncated toward zero on the way back
    QTest::newRow("-40") << -40 << -39 << -38;
}

void TestLighting::units()
{
    QFETCH(int, celsius);
    QFETCH(int, fahrenheit);
    QFETCH(int, back);
    QCOMPARE(Lighting::toFahrenheit(celsius), fahrenheit);
    QCOMPARE(Lighting::toCelsius(fahrenheit), back);
}

// The rows show the bits: 1 remote, 2 timer, 4 temperature, 8 illumination, 16 Fahrenheit. So 22 =
// 16 + 4 + 2 is timer with temperature in Fahrenheit.
void TestLighting::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("abnormal");
    QTest::addColumn<bool>("remote");
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<bool>("illumination");
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<QString>("text");
    QTest::newRow("off") << 0 << true << false << false << false << false << "";
    // 255 has all of those bits set, yet none may be reported: the abnormal values 0 and 255 have
    // to be recognised before the bits are read.
    QTest::newRow("255") << 255 << true << false << false << false << false << "";
    QTest::newRow("remote + temperature") << 5 << false << true << true << false << false << "RemoteC+ TempC";
    QTest::newRow("timer + temperature, F") << 22 << false << false << true << false << true << "TimeC+ TempC";
    QTest::newRow("timer + illumination, F") << 26 << false << false << false << true << true << "TimeC+ illC";
    QTest::newRow("timer") << 2 << false << false << false << false << false << "TimeC";
}

void TestLighting::modes()
{
    QFETCH(int, mode);
    QFETCH(bool, abnormal);
    QFETCH(bool, remote);
    QFETCH(bool, temperature);
    QFETCH(bool, illumination);
    QFETCH(bool, fahrenheit);
    QFETCH(QString, text);
    const Lighting::Mode m = Lighting::decodeMode(mode);
    QCOMPARE(m.abnormal, abnormal);
    QCOMPARE(m.remote, remote);
    QCOMPARE(m.temperature, temperature);
    QCOMPARE(m.illumination, illumination);
    QCOMPARE(m.fahrenheit, fahrenheit);
    QCOMPARE(Lighting::modeText(mode), text);
}

void TestLighting::texts()
{
    // The fraction is cut, not rounded: 7550 is 75.5 % and gives 75.
    QCOMPARE(Lighting::powerPercent(7550), 75);
    QVERIFY(Lighting::powerOff(0) && Lighting::powerOff(255));
    const char version[3] = {'1', '0', '3'};
    QCOMPARE(Lighting::versionText(version), QStringLiteral("V1.03"));
    // The time is packed as hour * 100 + minute, so 1805 is 18:05.
    QCOMPARE(Lighting::switchTimeText(1805), QStringLiteral("18:05"));
    Zabrel_EBM_Cfg c{};
    // Filled with letters first, so the terminator checked below must have been written by
    // setChannelName() and was not there already.
    std::memset(c.name, 'x', sizeof c.name);
    Lighting::setChannelName(c, QString(31, QLatin1Char('a')));
    QCOMPARE(int(c.name[30]), int('a'));
    QCOMPARE(int(c.name[31]), 0);
    Lighting::setChannelName(c, QString(40, QLatin1Char('b'))); // cut to the field
    QCOMPARE(Lighting::channelName(c), QString(31, QLatin1Char('b')));
    const QDateTime now(QDate(2026, 12, 28), QTime(10, 20, 45));
    // The controller gives its time without seconds. The result is exactly 3600, not 3555, so the
    // 45 seconds of the local time do not count as a difference.
    QCOMPARE(Lighting::clockOffset(now, 2026, 12, 28, 11, 20), qint64(3600));
    Zabrel_EBM_CfgAll all{};
    // Adds the offset to the local time, 10:20:45 plus an hour, and stores the year in two digits:
    // 2026 becomes 26.
    Lighting::stampClock(all, now, 3600);
    QCOMPARE(all.clockYear, 26);
    QCOMPARE(all.clockHour, 11);
}

void TestLighting::dialog()
{
    CLightControlDialog d(1);
    Zabrel_EBM_Cfg c = channel(22, 5000);
    c.tempModel = 2;
    // A pattern in bytes the dialog does not show, checked after OK to prove that the dialog edits
    // a copy of the record and does not build a new one.
    std::memset(c.pad84, 0x5a, sizeof c.pad84);
    // Given before initLightSet(), which uses it because the record's own name is empty.
    d.setFallbackName(QStringLiteral("2Control bus"));
    d.setControllerTime(QDateTime::currentDateTime().addSecs(3600));
    d.initLightSet(c);
    // Mode 22 includes the Fahrenheit bit, so the stored 55 C is shown as 131.
    QCOMPARE(d.part<QLineEdit>("lineEdit_temp")->text(), QStringLiteral("131"));
    QCOMPARE(d.part<QComboBox>("comboBox_temp")->currentIndex(), 1);
    QCOMPARE(d.part<QLineEdit>("lineEdit_CName")->text(), QStringLiteral("2Control bus"));
    QVERIFY(d.part<QCheckBox>("checkBox_time")->isChecked() && d.part<QCheckBox>("checkBox_temp")->isChecked());
    // Remote and timer take turns; temperature and illumination exclude each other.
    d.part<QCheckBox>("checkBox_remote")->click();
    QVERIFY(!d.part<QCheckBox>("checkBox_time")->isChecked());
    d.part<QCheckBox>("checkBox_time")->click();
    QVERIFY(!d.part<QCheckBox>("checkBox_remote")->isChecked());
    d.part<QCheckBox>("checkBox_lllumination")->click();
    QVERIFY(!d.part<QCheckBox>("checkBox_temp")->isChecked());
    d.part<QCheckBox>("checkBox_temp")->click();
    // The clicks end where they began, with timer and temperature ticked. The mode of 22 expected
    // after OK depends on that.
    QVERIFY(!d.part<QCheckBox>("checkBox_lllumination")->isChecked());
    // Celsius and back.
    d.part<QComboBox>("comboBox_temp")->setCurrentIndex(0);
    QCOMPARE(d.part<QLineEdit>("lineEdit_temp")->text(), QStringLiteral("55"));
    d.part<QComboBox>("comboBox_temp")->setCurrentIndex(1);
    QCOMPARE(d.part<QLineEdit>("lineEdit_temp")->text(), QStringLiteral("131"));
    d.show();
    d.part<QPushButton>("BtnSet")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const Zabrel_EBM_Cfg &out = d.record();
    QCOMPARE(out.mode, 22);
    // The field shows 131 at this point, but the record keeps the threshold in Celsius whatever
    // unit is displayed.
    QCOMPARE(out.tempThreshold, 55);
    QCOMPARE(out.tempModel, 2);
    QCOMPARE(out.power, 5000);
    QCOMPARE(Lighting::channelName(out), QStringLiteral("2Control bus"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out.pad84), 12), QByteArray(12, 0x5a));
    // The controller time was taken from the clock earlier in the test, so the minute may turn
    // before the offset is worked out. The tolerance allows for one minute step and a second more.
    QVERIFY(qAbs(d.clockOffset() - 3600) <= 61);
}

void TestLighting::channelWidget()
{
    QWidget frame;
    CBallastChannelSetWidget w(&frame, 3);
    QVERIFY(!w.part<QToolButton>("btnA")->isEnabled()); // until the first update
    QSignalSpy changes(&w, &CBallastChannelSetWidget::ballastCfgChange);
    // Mode 6 is timer with temperature, and 7500 equals gear B's 75 %, so that button is checked.
    w.updateDevInfo(channel(6, 7500));
    QVERIFY(w.part<QToolButton>("btnB")->isChecked());
    QVERIFY(w.part<QToolButton>("btnA")->isEnabled());
    QCOMPARE(w.part<QLabel>("label_status")->text(), QStringLiteral("75 %"));
    w.updateDevInfo(channel(6, 6000));
    for (const char *b : {"btnA", "btnB", "btnC", "btnD"})
        QVERIFY2(!w.part<QToolButton>(b)->isChecked(), b);
    // The abnormal mode also blocks the Set button, so settings cannot be opened for such a
    // channel.
    w.updateDevInfo(channel(255, 6000));
    QVERIFY(!w.part<QToolButton>("btnSet")->isEnabled());
    QCOMPARE(w.part<QLabel>("label_channelStatus")->text(), QStringLiteral("channelAbnormal"));
    QCOMPARE(changes.count(), 0); // reads send nothing
    w.updateDevInfo(channel(1, 6000));
    w.part<QSlider>("horizontalSlider")->setValue(40);
    // Calls the slot by name, directly and in this thread. The count of 1 afterwards also shows
    // that moving the slider did not send a change by itself.
    QMetaObject::invokeMethod(&w, "powerSave");
    QCOMPARE(changes.count(), 1);
    // The signal carries a pointer, so the spy holds no copy of the record; it is read here before
    // the next update. The slider's 40 % becomes 4000.
    QCOMPARE(changes.at(0).at(0).value<Zabrel_EBM_Cfg *>()->power, 4000);
    // The widget was built with 3 and reports 2: the signal counts channels from 0.
    QCOMPARE(changes.at(0).at(1).toInt(), 2);
    QCOMPARE(changes.at(0).at(3).toInt(), 1);

    // Set asks for fresh settings first; a cancelled dialog sends nothing.
    CBallastChannelSetWidget::setDialogRunner([](CLightControlDialog *) { return int(QDialog::Rejected); });
    QSignalSpy refresh(&w, &CBallastChannelSetWidget::refreshBtnClicked);
    w.part<QToolButton>("btnSet")->click();
    QCOMPARE(refresh.count(), 1);
    // This update stands for the answer to the refresh request. The dialog opens on it, and the
    // runner set above rejects at once instead of blocking the test in a modal loop.
    w.updateDevInfo(channel(1, 6000));
    QCOMPARE(changes.count(), 1);
}

void TestLighting::controllerPage()
{
    // Adding the device does not mean it is logged in, so the login state is polled for up to a
    // minute before the page is bound.
    QVERIFY(QTest::qWaitFor(
        [&] {
            Zabrel_DeviceInfo info;
            Zabrel_DeviceInfo::init(&info);
            return kit.logic()->getDeviceInfo(m_device, &info) > 0 && info.LoginStatus >= 1;
        },
        60000));
    CBallastConfigWidget root;
    root.resize(1100, 700);
    root.show();
    CBallastSetWidget *page = root.page();
    QCOMPARE(page->label("labelValue")->text(), QStringLiteral(" NC"));
    QVERIFY(!page->polling()); // nothing bound
    root.onBindDeviceChannel(m_device, 0);
    // Loading must be reported as soon as the bind call returns; otherwise the wait below could
    // end before the read had begun.
    QVERIFY(page->loading());
    QVERIFY(QTest::qWaitFor([&] { return !page->loading(); }, 30000));
    QCOMPARE(page->label("label_Version")->text(), QStringLiteral("V1.03"));
    CBallastChannelSetWidget *first = page->channelWidget(0);
    QCOMPARE(first->channel().power, 7500);
    // The sensors arrive by polling.
    QVERIFY(QTest::qWaitFor([&] { return page->sensors().temperature1 == 31; }, 30000));
    // A channel in Fahrenheit (mode 22) shows every temperature of the page in Fahrenheit.
    QCOMPARE(page->label("labelValue")->text(), QStringLiteral("88 "));
    // The sensor's 31 C is 87.8 F, shown above as 88, and the unit label has to change along with
    // the value.
    QCOMPARE(page->label("labelUnit")->text(), QStringLiteral("F"));

    // Gear A on channel 1: saved, then read again for that channel.
    first->part<QToolButton>("btnA")->click();
    // The message box is one shared object, so its text is polled until the save's answer replaces
    // whatever it showed before.
    QVERIFY(QTest::qWaitFor([&] { return FancyMessageBox::instance()->text() == QStringLiteral("Save Success !"); },
                            30000));
    QVERIFY(QTest::qWaitFor([&] { return !page->loading() && page->currentChannel() == 0; }, 30000));
    // 10000 is gear A's 100 % in hundredths. It is read from the page's settings, which shows that
    // the new power came back from the controller.
    QVERIFY(QTest::qWaitFor([&] { return page->settings().channels[0].power == 10000; }, 30000));
    QVERIFY(first->part<QToolButton>("btnA")->isChecked());

    // A group click unbinds.
    root.onBindDeviceChannel(0, -1);
    QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Device Disconnected"));
    // Unbinding has to stop the sensor polling as well; a late answer could otherwise overwrite
    // the " NC" checked next.
    QVERIFY(!page->polling());
    QCOMPARE(page->label("labelValue")->text(), QStringLiteral(" NC"));
}

QTEST_MAIN(TestLighting)
#include "tst_lighting.moc"
