// The rules of the system family of configuration pages, without a device: time-zone codes,
// the general record's form and what writing it back keeps, the serial-line lists, the PTZ
// protocol list and address, the daylight-saving dialog's round trip of its rule points, and
// the reboot page's question.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "config/CDSTSettingDlg.h"
#include "config/COtherToolFunctionConfig.h"
#include "config/CRebootDevcie.h"
#include "config/CRebootDialog.h"
#include "config/CResumeDefaultConfig.h"
#include "config/CToolManagerConfig.h"
#include "config/GeneralConfigRecord.h"
#include "config/SerialPortRecords.h"
#include "config/users/CUserManagerConfig.h"
#include "pagekit/CurrentConfigTarget.h"
#include "widgets/CMessageBox.h"

Q_DECLARE_METATYPE(DSTRulePoint)

namespace {
void setName(char (&field)[64], const char *name)
{
    std::strncpy(field, name, 63);
}
} // namespace

class TestSystemPageRules : public QObject
{
    Q_OBJECT
private slots:
    void timeZone_data();
    void timeZone();
    void formKeepsWhatItCannotShow();
    void languagesAndStandards();
    void serialLine_data();
    void serialLine();
    void ptzProtocolsAndAddress();
    void dstRoundTrip_data();
    void dstRoundTrip();
    void dstModeSwitchResets();
    void rebootAsksEveryShowing();
    void toolContainerAppliesTheTabInFront();
};

void TestSystemPageRules::timeZone_data()
{
    QTest::addColumn<int>("bias");
    QTest::addColumn<QString>("shown"); // empty: no item
    QTest::newRow("+05:30") << -330 << QStringLiteral("[UTC+05:30]");
    QTest::newRow("-03:30") << 210 << QStringLiteral("[UTC-03:30]");
    QTest::newRow("+08:00") << -480 << QStringLiteral("[UTC+08:00]");
    QTest::newRow("+00:00") << 0 << QStringLiteral("[UTC+00:00]");
    QTest::newRow("+05:45") << -345 << QStringLiteral("[UTC+05:45]");
    QTest::newRow("-12:00") << 720 << QStringLiteral("[UTC-12:00]");
    QTest::newRow("unlisted") << 90 << QString();
}

void TestSystemPageRules::timeZone()
{
    QFETCH(int, bias);
    QFETCH(QString, shown);
    GENERAL_CONFIG_INFO r{};
    r.showTimeZone = 1;
    r.timeZoneBias = bias;
    SystemConfig::Form f = SystemConfig::formFromRecord(r);
    if (shown.isEmpty()) {
        QCOMPARE(f.timeZone, -1);
    } else {
        QVERIFY(f.timeZone >= 0);
        QCOMPARE(QLatin1String(SystemConfig::kTimeZones[f.timeZone].text), shown);
    }
    // Written back unchanged, the bias is the one read, listed or not.
    SystemConfig::writeForm(r, f);
    QCOMPARE(r.timeZoneBias, bias);
}

// A save writes what the operator could see and choose; the rest keeps the device's values.
void TestSystemPageRules::formKeepsWhatItCannotShow()
{
    GENERAL_CONFIG_INFO r{};
    r.showTimeZone = 1;
    r.hideTimeZone = 1; // hidden row
    r.timeZoneBias = -330;
    r.systemYear = 2026, r.systemMonth = 12, r.systemDay = 28, r.systemHour = 23, r.systemMinute = 59;
    r.dateFormat = 3; // outside the list
    r.videoStandardCount = 2;
    setName(r.videoStandardNames[0], "PAL");
    setName(r.videoStandardNames[1], "NTSC");
    r.videoStandard = 2; // outside the device's two names
    r.languageCount = 2;
    setName(r.languageNames[0], "English");
    setName(r.languageNames[1], "German");
    r.language = 5; // not among the device's languages
    r.timeFormat = 1;
    r.standbyMinutes = 10;
    const GENERAL_CONFIG_INFO before = r;

    SystemConfig::Form f = SystemConfig::formFromRecord(r);
    QVERIFY(!f.timeZoneShown);
    QCOMPARE(f.dateFormat, -1);
    QCOMPARE(f.videoStandard, -1);
    QCOMPARE(f.language, -1);
    QCOMPARE(f.timeFormat, 1);
    QCOMPARE(f.standby, QStringLiteral("10"));
    f.timeZone = 0;             // a choice on the hidden row writes nothing
    f.date = QDate(2020, 1, 1); // not marked as edited: the clock stays
    SystemConfig::writeForm(r, f);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&r), sizeof r),
             QByteArray(reinterpret_cast<const char *>(&before), sizeof before));

    // Edited and chosen values are written.
    f.clockEdited = true;
    f.time = QTime(8, 30, 5);
    f.language = 1;
    f.standby = QString();
    SystemConfig::writeForm(r, f);
    QCOMPARE(r.systemYear, 2020);
    QCOMPARE(r.systemHour, 8);
    QCOMPARE(r.systemSecond, 5);
    QCOMPARE(r.language, 8);
    QCOMPARE(r.standbyMinutes, 0);
}

void TestSystemPageRules::languagesAndStandards()
{
    GENERAL_CONFIG_INFO r{};
    r.languageCount = 4;
    setName(r.languageNames[0], "English");
    setName(r.languageNames[1], "Klingon");
    setName(r.languageNames[2], "german"); // the table's names match with their letter case only
    setName(r.languageNames[3], "German");
    const QList<SystemConfig::Language> offered = SystemConfig::offeredLanguages(r);
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered[0].value, 0);
    QCOMPARE(offered[1].value, 8);

    // Counts beyond the arrays read no further than the arrays; names without a terminator
    // end with their field.
    r.languageCount = 100000;
    r.videoStandardCount = 7;
    std::memset(r.videoStandardNames, 'P', sizeof r.videoStandardNames);
    QCOMPARE(SystemConfig::offeredLanguages(r).size(), 2);
    const QStringList standards = SystemConfig::videoStandards(r);
    QCOMPARE(standards.size(), 3);
    QCOMPARE(standards[2].size(), 64);
    r.languageCount = -3;
    QVERIFY(SystemConfig::offeredLanguages(r).isEmpty());
}

void TestSystemPageRules::serialLine_data()
{
    QTest::addColumn<QList<int>>("stored");    // data bits, stop bits, parity, baud
    QTest::addColumn<QList<int>>("positions"); // baud, data bits, stop bits, parity
    QTest::newRow("common") << QList<int>{8, 1, 0, 9600} << QList<int>{3, 3, 0, 0};
    QTest::newRow("ends of the lists") << QList<int>{5, 2, 4, 115200} << QList<int>{7, 0, 1, 4};
    QTest::newRow("none listed") << QList<int>{9, 3, 5, 300} << QList<int>{-1, -1, -1, -1};
    QTest::newRow("below the lists") << QList<int>{4, 0, -1, 0} << QList<int>{-1, -1, -1, -1};
}

void TestSystemPageRules::serialLine()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, positions);
    SerialLineSettings s{stored[0], stored[1], stored[2], stored[3]};
    const SerialLine::Positions p = SerialLine::positions(s);
    QCOMPARE((QList<int>{p.baudRate, p.dataBits, p.stopBits, p.parity}), positions);
    // Written back as shown, nothing changes (lists without a selection keep their values).
    SerialLine::write(s, p);
    QCOMPARE((QList<int>{s.dataBits, s.stopBits, s.parity, s.baudRate}), stored);
    SerialLine::write(s, SerialLine::Positions{6, 2, 1, 3});
    QCOMPARE((QList<int>{s.dataBits, s.stopBits, s.parity, s.baudRate}), (QList<int>{7, 2, 3, 57600}));
}

void TestSystemPageRules::ptzProtocolsAndAddress()
{
    auto r = std::make_unique<PTZ_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    r->protocolCount = 3;
    std::strcpy(r->protocols[0], "PELCOD");
    std::strcpy(r->protocols[1], "PELCOP");
    std::strcpy(r->protocols[2], "PELCOD");
    const QStringList list = SerialLine::ptzProtocols(*r);
    QCOMPARE(list.size(), 3);
    QCOMPARE(SerialLine::ptzProtocolPosition(list, QStringLiteral("PELCOD")), 2); // the last equal name
    QCOMPARE(SerialLine::ptzProtocolPosition(list, QStringLiteral("VISCA")), -1);
    r->protocolCount = 5000;
    std::memset(r->protocols[319], 'X', 32); // no terminator: the name ends with its field
    QCOMPARE(SerialLine::ptzProtocols(*r).size(), 320);
    QCOMPARE(SerialLine::ptzProtocols(*r).last().size(), 32);
    r->protocolCount = 0;
    QVERIFY(SerialLine::ptzProtocols(*r).isEmpty());
    QVERIFY(SerialLine::ptzEntry(*r, 63) == &r->channels[63]);
    QVERIFY(!SerialLine::ptzEntry(*r, 64));
    QVERIFY(!SerialLine::ptzEntry(*r, -1));

    const struct
    {
        const char *typed;
        const char *shown;
    } cases[] = {{"300", "255"}, {"-5", "1"}, {"255", "255"}, {"0", "0"}, {"abc", "abc"}, {"", ""}};
    for (const auto &c : cases)
        QCOMPARE(SerialLine::boundedAddressText(QLatin1String(c.typed)), QLatin1String(c.shown));
}

void TestSystemPageRules::dstRoundTrip_data()
{
    const int year = QDate::currentDate().year();
    QTest::addColumn<DSTRulePoint>("begin");
    QTest::addColumn<DSTRulePoint>("end");
    QTest::addColumn<bool>("weekMode");
    QTest::addColumn<DSTRulePoint>("beginBack");
    QTest::addColumn<DSTRulePoint>("endBack");
    QTest::newRow("by week") << DSTRulePoint{2024, 3, 2, 0, 2, 0} << DSTRulePoint{2024, 11, 1, 0, 2, 0} << true
                             << DSTRulePoint{2024, 3, 2, 0, 2, 0} << DSTRulePoint{2024, 11, 1, 0, 2, 0};
    QTest::newRow("by date") << DSTRulePoint{2024, 10, 0, 27, 3, 0} << DSTRulePoint{2025, 3, 0, 30, 2, 30} << false
                             << DSTRulePoint{2024, 10, 0, 27, 3, 0} << DSTRulePoint{2025, 3, 0, 30, 2, 30};
    QTest::newRow("day 0 counts as 1") << DSTRulePoint{2024, 4, 0, 0, 1, 0} << DSTRulePoint{2024, 9, 0, 0, 1, 0}
                                       << false << DSTRulePoint{2024, 4, 0, 1, 1, 0}
                                       << DSTRulePoint{2024, 9, 0, 1, 1, 0};
    QTest::newRow("year 0 by date") << DSTRulePoint{0, 4, 0, 5, 1, 0} << DSTRulePoint{0, 31, 0, 31, 1, 0} << false
                                    << DSTRulePoint{year, 5, 0, 1, 1, 0} << DSTRulePoint{year, 10, 0, 1, 1, 0};
    QTest::newRow("year 0 by week") << DSTRulePoint{0, 3, 5, 6, 1, 0} << DSTRulePoint{0, 10, 5, 9, 1, 0} << true
                                    << DSTRulePoint{year, 3, 5, 6, 1, 0} << DSTRulePoint{year, 10, 5, 6, 1, 0};
    // The end point stored by date under a week rule: its ordinal list has no selection and
    // keeps its week 0; its weekday list shows the day capped at Saturday.
    QTest::newRow("end by date under week")
        << DSTRulePoint{2024, 3, 2, 0, 2, 0} << DSTRulePoint{2024, 10, 0, 27, 3, 0} << true
        << DSTRulePoint{2024, 3, 2, 0, 2, 0} << DSTRulePoint{2024, 10, 0, 6, 3, 0};
}

void TestSystemPageRules::dstRoundTrip()
{
    QFETCH(DSTRulePoint, begin);
    QFETCH(DSTRulePoint, end);
    QFETCH(bool, weekMode);
    QFETCH(DSTRulePoint, beginBack);
    QFETCH(DSTRulePoint, endBack);
    CDSTSettingDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("BoxDialog_CDSTSettingDlg"));
    dialog.setDSTRule(&begin, &end);
    QCOMPARE(dialog.weekButton()->isChecked(), weekMode);
    QCOMPARE(dialog.dateButton()->isChecked(), !weekMode);
    auto *monthBegin = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxMonthBegin"));
    auto *dateBegin = dialog.findChild<QDateEdit *>(QStringLiteral("dateEditBegin"));
    QCOMPARE(monthBegin->isHidden(), !weekMode);
    QCOMPARE(dateBegin->isHidden(), weekMode);
    dialog.onSaveConfig();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    DSTRulePoint b{}, e{};
    dialog.getDSTRule(&b, &e);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&b), 24),
             QByteArray(reinterpret_cast<const char *>(&beginBack), 24));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&e), 24),
             QByteArray(reinterpret_cast<const char *>(&endBack), 24));
    // Null pointers change nothing.
    dialog.getDSTRule(&b, nullptr);
    dialog.setDSTRule(nullptr, &end);
}

void TestSystemPageRules::dstModeSwitchResets()
{
    const DSTRulePoint begin{2024, 3, 2, 0, 2, 0};
    const DSTRulePoint end{2024, 11, 1, 3, 2, 0};
    CDSTSettingDlg dialog;
    dialog.setDSTRule(&begin, &end);
    auto *weekEnd = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxWeekEnd"));
    auto *dateBegin = dialog.findChild<QDateEdit *>(QStringLiteral("dateEditBegin"));
    weekEnd->setCurrentIndex(5);
    dialog.dateButton()->setChecked(true);
    QVERIFY(!dateBegin->isHidden());
    dateBegin->setDate(QDate(2024, 6, 6));
    dialog.weekButton()->setChecked(true);
    QCOMPARE(weekEnd->currentIndex(), 3);
    QCOMPARE(dateBegin->date(), QDate(2024, 3, 1));
    // Accepted by date: the rows' dates give month and day.
    dialog.dateButton()->setChecked(true);
    dialog.onSaveConfig();
    DSTRulePoint b{}, e{};
    dialog.getDSTRule(&b, &e);
    QCOMPARE((QList<int>{b.year, b.month, b.week, b.day}), (QList<int>{2024, 3, 0, 1}));
    QCOMPARE((QList<int>{e.year, e.month, e.week, e.day}), (QList<int>{2024, 11, 0, 3}));
}

// Each showing of the reboot page asks; only "Yes" asks for the bound device's reboot.
void TestSystemPageRules::rebootAsksEveryShowing()
{
    CurrentConfigTarget::instance().device = 7;
    CRebootDevcie page;
    QSignalSpy reboots(&page, &CRebootDevcie::rebootDevice);
    for (bool yes : {false, true}) {
        bool asked = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<CRebootDialog *>(QApplication::activeModalWidget())) {
                poll.stop();
                asked = true;
                (yes ? dialog->yesButton() : dialog->noButton())->click();
            }
        });
        poll.start();
        page.show();
        QVERIFY(QTest::qWaitFor([&] { return asked; }, 10000));
        page.hide();
        QCOMPARE(reboots.count(), yes ? 1 : 0);
    }
    QCOMPARE(reboots.first().at(0).toLongLong(), 7LL);
    CurrentConfigTarget::reset();
}

// Apply reaches only the page in front, the defaults page still asking first; showing the
// container again brings the first tab to the front.
void TestSystemPageRules::toolContainerAppliesTheTabInFront()
{
    CToolManagerConfig tools;
    QSignalSpy defaultsSaves(tools.defaultsPage(), &CConfigPageBase::saveConfig);
    QSignalSpy usersSaves(tools.usersPage(), &CConfigPageBase::saveConfig);
    QSignalSpy toolsSaves(tools.toolsPage(), &CConfigPageBase::saveConfig);
    QSignalSpy back(&tools, &CToolManagerConfig::returnToMainPanel);
    CurrentConfigTarget::reset();
    CurrentConfigTarget::instance().device = 1;
    CurrentConfigTarget::instance().channel = -1;
    // Each showing of a tab asks for its record; the frame's answer is given here by hand.
    const auto answer = [&](int tab) {
        tools.tabs()->setCurrentIndex(tab);
        auto *page = qobject_cast<CConfigPageBase *>(tools.tabs()->currentWidget());
        page->onUpdateConfig(page->command(), 1, -1, page->record(), 1);
    };
    tools.show();
    QCOMPARE(tools.tabs()->currentIndex(), 0);
    tools.tabs()->setCurrentIndex(2);
    tools.applyButton()->click(); // before the tab's record has arrived: nothing is sent
    QCOMPARE(toolsSaves.count(), 0);
    answer(2);
    tools.applyButton()->click();
    QCOMPARE(toolsSaves.count(), 1);
    QCOMPARE(defaultsSaves.count() + usersSaves.count(), 0);
    QCOMPARE(back.count(), 0);

    static int s_questions;
    s_questions = 0;
    CMessageBox::setPromptHook([](CMessageBox *box) {
        ++s_questions;
        box->buttons().last()->click(); // "Cancel"
    });
    answer(0);
    tools.okButton()->click();
    CMessageBox::setPromptHook(nullptr);
    QCOMPARE(s_questions, 1);
    QCOMPARE(defaultsSaves.count(), 0);
    QCOMPARE(back.count(), 1);

    tools.tabs()->setCurrentIndex(1);
    tools.cancelButton()->click();
    QCOMPARE(back.count(), 2);
    QCOMPARE(usersSaves.count() + toolsSaves.count(), 1);
    // The pages' own Cancel leaves the container too (the page is covered here: no device).
    emit tools.defaultsPage()->returnToMainPanel();
    emit tools.usersPage()->returnToMainPanel();
    QCOMPARE(back.count(), 4);
    tools.tabs()->setCurrentIndex(2);
    tools.hide();
    tools.show();
    QCOMPARE(tools.tabs()->currentIndex(), 0);
}

QTEST_MAIN(TestSystemPageRules)
#include "tst_systempagerules.moc"
