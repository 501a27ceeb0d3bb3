// The system family of configuration pages against an emulated device, through the one page
// harness: the system page (with its daylight-saving dialog), the UART page and the PTZ serial
// page. Each row seeds the device's record, opens the page, edits, applies and checks that the
// device's record changed in the edited fields only.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <functional>

#include "ConfigPageHarness.h"
#include "config/CDSTSettingDlg.h"
#include "config/CPTZConfig.h"
#include "config/CSerialLineFields.h"
#include "config/CSystemConfig.h"
#include "config/cuartconfig.h"

using Fields = QList<QPair<int, int>>;
using GeneralTweak = std::function<void(GENERAL_CONFIG_INFO &)>;
using SystemEdit = std::function<void(CSystemConfig *)>;
using UartTweak = std::function<void(UART_CONFIG_INFO &)>;
using UartEdit = std::function<void(cuartconfig *)>;
using PtzTweak = std::function<void(PtzChannelEntry &)>;
using PtzEdit = std::function<void(CPTZConfig *)>;
// QFETCH and addColumn pass values through the meta-type system, so each column type has to be
// declared to it. The aliases also matter to the macro: the comma inside QPair<int, int> would
// otherwise split its argument in two.
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(GeneralTweak)
Q_DECLARE_METATYPE(SystemEdit)
Q_DECLARE_METATYPE(UartTweak)
Q_DECLARE_METATYPE(UartEdit)
Q_DECLARE_METATYPE(PtzTweak)
Q_DECLARE_METATYPE(PtzEdit)

namespace {
// Takes a copy of the object's raw memory, padding included, so a seed and the record read back
// can be compared byte for byte. This suits plain records only; a type holding pointers would be
// copied as addresses.
template <class T> QByteArray bytes(const T &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
}

// N is deduced from the array, so a char pointer will not compile here. strncpy fills the rest of
// the first N - 1 bytes with zeros but the last byte is not written, which is why callers zero the
// field first.
template <size_t N> void setName(char (&field)[N], const char *name)
{
    std::strncpy(field, name, N - 1);
}

// The baseline record for the system page tests. Values are chosen so that an edit in a row
// differs from what is stored; an edit to an equal value would leave its range unchanged.
GENERAL_CONFIG_INFO generalSeed()
{
    GENERAL_CONFIG_INFO r;
    std::memset(&r, 0x5a, sizeof r); // bytes no page owns carry a pattern
    r.showTimeZone = 1;
    r.hideTimeZone = 0;
    // The stored bias has the opposite sign of the label: -330 minutes is 5 hours 30 minutes and
    // shows as [UTC+05:30].
    r.timeZoneBias = -330;
    r.languageCount = 3;
    std::memset(r.languageNames, 0, sizeof r.languageNames);
    setName(r.languageNames[0], "English");
    setName(r.languageNames[1], "SimpChinese");
    setName(r.languageNames[2], "German");
    // The language is stored as a code, not as a row: 8 shows as "German", which is row 2 of the
    // names above.
    r.language = 8;
    r.videoStandardCount = 2;
    std::memset(r.videoStandardNames, 0, sizeof r.videoStandardNames);
    setName(r.videoStandardNames[0], "PAL");
    setName(r.videoStandardNames[1], "NTSC");
    r.videoStandard = 0;
    r.systemYear = 2026, r.systemMonth = 12, r.systemDay = 28;
    r.systemHour = 23, r.systemMinute = 10, r.systemSecond = 5;
    r.dateFormat = 0, r.dateSeparator = 1, r.timeFormat = 0;
    r.diskFullAction = 1;
    r.standbyMinutes = 10;
    r.dstEnable = 1;
    // Both rules carry the same year as systemYear. The dialog brings the years in line with the
    // device's year, so equal years let the "rule edited" row expect a change in the month alone.
    r.dstBegin = {2026, 3, 2, 0, 2, 0};
    r.dstEnd = {2026, 11, 1, 0, 2, 0};
    return r;
}

// Answers the daylight-saving dialog once it runs.
void answerDstDialog(std::function<void(CDSTSettingDlg *)> answer)
{
    // The poll has to be armed before the button that opens the dialog is clicked, because it
    // fires from the event loop that runs while the dialog is up. Until a dialog of this type is
    // the active modal widget the cast gives null and the next tick tries again.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto *dialog = qobject_cast<CDSTSettingDlg *>(QApplication::activeModalWidget())) {
            // Stopping first keeps a second tick from answering again if the answer itself runs an
            // event loop. Deletion is deferred because this lambda, with the answer it captured,
            // belongs to a connection of the timer that is emitting.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}
} // namespace

class TestSystemPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void systemPageShowsRecord();
    void systemPage_data();
    void systemPage();
    void uartPage_data();
    void uartPage();
    void ptzPage_data();
    void ptzPage();
    void failedOrForeignAnswers_data();
    void failedOrForeignAnswers();

private:
    ConfigPageHarness h;
    // Makes the given channel the current target and waits for it to take effect; false means it
    // did not within 30 seconds. The binding outlives the test that made it, so a test that picks
    // a channel goes back to -1 at its end.
    bool bind(int channel);
};

void TestSystemPages::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so they may rely on a started harness.
    QVERIFY(h.start());
}

void TestSystemPages::cleanupTestCase()
{
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

bool TestSystemPages::bind(int channel)
{
    // Any page still open is left before the target changes underneath it.
    h.frame->onReturnMainPanel();
    emit h.frame->bindDeviceChannel(h.device, channel);
    // Both conditions are needed: the target can already name the channel while the panel is not
    // yet enabled for use.
    return QTest::qWaitFor(
        [&] { return CurrentConfigTarget::instance().channel == channel && h.frame->panel()->isEnabled(); }, 30000);
}

void TestSystemPages::systemPageShowsRecord()
{
    // The record is stored before the page opens, so that what the page reads is this seed.
    QVERIFY(h.seed(DeviceConfig_General, bytes(generalSeed())));
    auto *page = h.open<CSystemConfig>(ConfigFunction_System);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("DeviceConfigWidget_CSystemConfig"));
    QCOMPARE(page->combo("comboBoxTimeZone")->currentText(), QStringLiteral("[UTC+05:30]"));
    // isHidden() reports an explicit hide and does not depend on whether the parent window is on
    // screen, unlike isVisible().
    QVERIFY(!page->combo("comboBoxTimeZone")->isHidden());
    QComboBox *language = page->combo("comboBoxLanguage");
    QCOMPARE(language->count(), 3);
    QCOMPARE(language->currentText(), QStringLiteral("German"));
    QCOMPARE(page->combo("comboBoxVideoStandard")->currentText(), QStringLiteral("PAL"));
    QCOMPARE(page->combo("comboBoxDateSeparator")->currentText(), QStringLiteral("-"));
    QCOMPARE(page->combo("comboBoxOprWhenDiskFull")->currentIndex(), 1);
    QCOMPARE(page->dateEdit()->date(), QDate(2026, 12, 28));
    QCOMPARE(page->standbyEdit()->text(), QStringLiteral("10"));
    QVERIFY(page->dstBox()->isChecked());
    QVERIFY(page->dstButton()->isEnabled());
    // The seed has daylight saving on, so one click turns it off and the button for the rule must
    // follow.
    page->dstBox()->click();
    QVERIFY(!page->dstButton()->isEnabled());
    // The standby field refuses a number above 60.
    page->standbyEdit()->clear();
    // Keys are sent one at a time because setText() skips the input checks made on typing. The 7
    // is accepted; the 5 would make 75 and is dropped, which leaves "7".
    QTest::keyClicks(page->standbyEdit(), QStringLiteral("75"));
    QCOMPARE(page->standbyEdit()->text(), QStringLiteral("7"));
}

// A row's tweak changes the seed before it is stored, its edit acts on the open page, and its
// fields list {offset, length} ranges in bytes that may differ after Apply.
void TestSystemPages::systemPage_data()
{
    QTest::addColumn<GeneralTweak>("tweak");
    QTest::addColumn<SystemEdit>("edit");
    QTest::addColumn<Fields>("fields");
    const GeneralTweak none = [](GENERAL_CONFIG_INFO &) {};
    // Apply is still clicked in this row, so the empty list demands that a save without edits
    // gives back the same bytes, clock included.
    QTest::newRow("no edit: the clock and the bias stay") << none << SystemEdit([](CSystemConfig *) {}) << Fields{};
    QTest::newRow("time zone") << none << SystemEdit([](CSystemConfig *p) {
        p->combo("comboBoxTimeZone")
            ->setCurrentIndex(p->combo("comboBoxTimeZone")->findText(QStringLiteral("[UTC+08:00]")));
    }) << Fields{{220, 4}};
    // From 2026-12-28 to 2027-01-02 the year, month and day all differ: three four-byte numbers,
    // 12 bytes. The hour, minute and second lie outside the range and must stay.
    QTest::newRow("clock") << none << SystemEdit([](CSystemConfig *p) { p->dateEdit()->setDate(QDate(2027, 1, 2)); })
                           << Fields{{8620, 12}};
    // Each of the three lists moves off its seeded value (0 to 2, 1 to 2, 0 to 1), and the range
    // covers three adjacent four-byte numbers.
    QTest::newRow("formats") << none << SystemEdit([](CSystemConfig *p) {
        p->combo("comboBoxDateFormat")->setCurrentIndex(2);
        p->combo("comboBoxDateSeparator")->setCurrentIndex(2);
        p->combo("comboBoxTimeFormat")->setCurrentIndex(1);
    }) << Fields{{8744, 12}};
    // This range ends where the one of the "formats" row begins: 8732 + 12 = 8744.
    QTest::newRow("language, standard, standby") << none << SystemEdit([](CSystemConfig *p) {
        p->combo("comboBoxLanguage")->setCurrentIndex(1);
        p->combo("comboBoxVideoStandard")->setCurrentIndex(1);
        p->standbyEdit()->setText(QStringLiteral("45"));
    }) << Fields{{8732, 12}};
    QTest::newRow("daylight saving off") << none << SystemEdit([](CSystemConfig *p) { p->dstBox()->click(); })
                                         << Fields{{8756, 4}};
    // A value that has no item in its list cannot be shown. Saving must then leave the stored
    // number alone instead of writing the first item or -1.
    QTest::newRow("unlisted values keep their bytes") << GeneralTweak([](GENERAL_CONFIG_INFO &r) {
        r.timeZoneBias = 90;
        r.dateFormat = 3;
        r.language = 5;
        r.videoStandard = 2;
    }) << SystemEdit([](CSystemConfig *) {}) << Fields{};
    QTest::newRow("hidden time zone writes nothing")
        << GeneralTweak([](GENERAL_CONFIG_INFO &r) { r.hideTimeZone = 1; }) << SystemEdit([](CSystemConfig *p) {
               // A check that fails inside a lambda returns from the lambda only; the failure is
               // recorded and systemPage() goes on to Apply.
               QVERIFY(p->combo("comboBoxTimeZone")->isHidden());
               p->combo("comboBoxTimeZone")->setCurrentIndex(0);
           })
        << Fields{};
    // The begin rule starts at 8764 with its year, so its month is at 8768. The dialog's own save
    // is followed by the page's Apply, which sends the record.
    QTest::newRow("rule edited") << none << SystemEdit([](CSystemConfig *p) {
        answerDstDialog([](CDSTSettingDlg *d) {
            d->findChild<QComboBox *>(QStringLiteral("comboBoxMonthBegin"))->setCurrentIndex(3);
            d->onSaveConfig();
        });
        p->dstButton()->click();
    }) << Fields{{8768, 4}};
    // The rule's years take the device's year even when the dialog is cancelled.
    QTest::newRow("rule cancelled") << GeneralTweak([](GENERAL_CONFIG_INFO &r) {
        // The device's year is 2026, so both years change from 2020. A rule is six four-byte
        // numbers, which puts the end rule's year 24 bytes after the begin rule's: 8764 + 24 =
        // 8788.
        r.dstBegin.year = r.dstEnd.year = 2020;
    }) << SystemEdit([](CSystemConfig *p) {
        answerDstDialog([](CDSTSettingDlg *d) { d->reject(); });
        p->dstButton()->click();
    }) << Fields{{8764, 4}, {8788, 4}};
}

void TestSystemPages::systemPage()
{
    QFETCH(GeneralTweak, tweak);
    QFETCH(SystemEdit, edit);
    QFETCH(Fields, fields);
    GENERAL_CONFIG_INFO seed = generalSeed();
    // The tweaked seed is both what the device gets and what the result is compared with, so the
    // tweak itself does not count as a change.
    tweak(seed);
    QVERIFY(h.seed(DeviceConfig_General, bytes(seed)));
    auto *page = h.open<CSystemConfig>(ConfigFunction_System);
    QVERIFY(page);
    edit(page);
    page->applyButton()->click();
    // The read below must wait for the write to finish, or it could return the record as it was
    // before Apply.
    QVERIFY(h.settled());
    const QByteArray after = h.read(DeviceConfig_General, int(sizeof seed));
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytes(seed), after, fields));
}

void TestSystemPages::uartPage_data()
{
    QTest::addColumn<UartTweak>("tweak");
    QTest::addColumn<UartEdit>("edit");
    QTest::addColumn<Fields>("fields");
    const UartTweak none = [](UART_CONFIG_INFO &) {};
    QTest::newRow("no edit") << none << UartEdit([](cuartconfig *p) {
        QCOMPARE(p->functionList()->currentText(), QStringLiteral("GPS"));
        QCOMPARE(p->line()->baudRate()->currentText(), QStringLiteral("9600"));
        QCOMPARE(p->line()->parity()->currentIndex(), 2);
    }) << Fields{};
    // The function is stored by name in a 32-byte field at the start of the record, so the whole
    // field may change.
    QTest::newRow("function") << none << UartEdit([](cuartconfig *p) { p->functionList()->setCurrentIndex(4); })
                              << Fields{{0, 32}};
    // Data bits, stop bits, parity and baud rate are four numbers of four bytes, 16 in all,
    // starting at 36.
    QTest::newRow("line") << none << UartEdit([](cuartconfig *p) {
        p->line()->dataBits()->setCurrentIndex(0);
        p->line()->stopBits()->setCurrentIndex(1);
        p->line()->parity()->setCurrentIndex(4);
        p->line()->baudRate()->setCurrentIndex(7);
    }) << Fields{{36, 16}};
    QTest::newRow("unlisted values keep their bytes") << UartTweak([](UART_CONFIG_INFO &r) {
        setName(r.function, "Bogus");
        r.line = {9, 3, 5, 300};
    }) << UartEdit([](cuartconfig *p) {
        // An index of -1 is a combo box without a current item: the value is not replaced by a
        // neighbouring one.
        QCOMPARE(p->functionList()->currentIndex(), -1);
        QCOMPARE(p->line()->baudRate()->currentIndex(), -1);
        QCOMPARE(p->line()->dataBits()->currentIndex(), -1);
    }) << Fields{};
}

void TestSystemPages::uartPage()
{
    QFETCH(UartTweak, tweak);
    QFETCH(UartEdit, edit);
    QFETCH(Fields, fields);
    UART_CONFIG_INFO seed;
    // The pattern marks bytes the page should not touch. The name field is zeroed after it, since
    // setName() leaves the last byte as it finds it.
    std::memset(&seed, 0x33, sizeof seed);
    std::memset(seed.function, 0, sizeof seed.function);
    setName(seed.function, "GPS");
    seed.line = {8, 1, 2, 9600};
    tweak(seed);
    QVERIFY(h.seed(DeviceConfig_Uart, bytes(seed)));
    auto *page = h.open<cuartconfig>(ConfigFunction_Uart);
    QVERIFY(page);
    edit(page);
    page->okButton()->click();
    // This has to be checked before settled(): it shows that the page is left without waiting for
    // the write to complete.
    QCOMPARE(h.frame->currentPage(), h.frame->panel()); // OK leaves at once
    QVERIFY(h.settled());
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytes(seed), h.read(DeviceConfig_Uart, int(sizeof seed)), fields));
}

void TestSystemPages::ptzPage_data()
{
    QTest::addColumn<PtzTweak>("tweak");
    QTest::addColumn<PtzEdit>("edit");
    QTest::addColumn<Fields>("fields");
    const PtzTweak none = [](PtzChannelEntry &) {};
    // Channel entries are 60 bytes each and the first starts at 3084, so channel 1 starts at 3144.
    // Within an entry the protocol name takes bytes 0 to 31, the address starts at 32 and the baud
    // rate at 56.
    constexpr int entry = 3084 + 60; // channel 1
    QTest::newRow("no edit") << none << PtzEdit([](CPTZConfig *p) {
        QCOMPARE(p->protocolList()->count(), 3);
        // The seed lists "PELCOD" at 0 and 2. Either row would save the same name, so the record
        // stays equal although the later one is selected.
        QCOMPARE(p->protocolList()->currentIndex(), 2); // the last equal name
        QCOMPARE(p->addressEdit()->text(), QStringLiteral("3"));
    }) << Fields{};
    QTest::newRow("protocol and address") << none << PtzEdit([](CPTZConfig *p) {
        p->protocolList()->setCurrentIndex(1);
        p->addressEdit()->setText(QStringLiteral("17"));
    }) << Fields{{entry, 32}, {entry + 32, 4}};
    QTest::newRow("baud rate") << none << PtzEdit([](CPTZConfig *p) { p->line()->baudRate()->setCurrentIndex(0); })
                               << Fields{{entry + 56, 4}};
    QTest::newRow("typed address bounded") << none << PtzEdit([](CPTZConfig *p) {
        p->addressEdit()->clear();
        // After "30" the last 0 makes 300, which becomes 255. The standby field of the system page
        // differs: there the extra digit is refused.
        QTest::keyClicks(p->addressEdit(), QStringLiteral("300"));
        QCOMPARE(p->addressEdit()->text(), QStringLiteral("255"));
    }) << Fields{{entry + 32, 4}};
    // A stored address above 255 shows as 255 and is written so.
    QTest::newRow("stored address above 255")
        << PtzTweak([](PtzChannelEntry &e) { e.address = 1000; })
        << PtzEdit([](CPTZConfig *p) { QCOMPARE(p->addressEdit()->text(), QStringLiteral("255")); })
        << Fields{{entry + 32, 4}};
    // Text that is no number is not taken as 0; the stored 3 stays.
    QTest::newRow("letters keep the address")
        << none << PtzEdit([](CPTZConfig *p) { p->addressEdit()->setText(QStringLiteral("ab")); }) << Fields{};
}

void TestSystemPages::ptzPage()
{
    QFETCH(PtzTweak, tweak);
    QFETCH(PtzEdit, edit);
    QFETCH(Fields, fields);
    auto seed = std::make_unique<PTZ_CONFIG_INFO>();
    std::memset(seed.get(), 0x44, sizeof *seed);
    seed->protocolCount = 3;
    std::memset(seed->protocols, 0, sizeof seed->protocols);
    setName(seed->protocols[0], "PELCOD");
    setName(seed->protocols[1], "PELCOP");
    setName(seed->protocols[2], "PELCOD");
    // Each channel gets valid values, so a save that landed in another channel's entry would show
    // up outside the expected ranges.
    for (PtzChannelEntry &e : seed->channels) {
        std::memset(e.protocol, 0, sizeof e.protocol);
        setName(e.protocol, "PELCOD");
        e.address = 3;
        e.line = {8, 1, 0, 9600};
    }
    tweak(seed->channels[1]);
    // The page edits the entry of the bound channel, so the binding comes before the page is
    // opened.
    QVERIFY(bind(1));
    QVERIFY(h.seed(DeviceConfig_Ptz, bytes(*seed)));
    auto *page = h.open<CPTZConfig>(ConfigFunction_Ptz);
    // From here results are kept in variables and checked after bind(-1). A failing QVERIFY
    // returns at once and would leave channel 1 bound for the tests that follow.
    const bool opened = page != nullptr;
    if (opened) {
        edit(page);
        page->applyButton()->click();
    }
    const bool settled = h.settled();
    const QByteArray after = h.read(DeviceConfig_Ptz, int(sizeof *seed));
    QVERIFY(bind(-1));
    QVERIFY(opened);
    QVERIFY(settled);
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytes(*seed), after, fields));
}

// A failed read leaves only Cancel usable; an answer for another channel changes nothing,
// though the UART record is the same for every channel.
void TestSystemPages::failedOrForeignAnswers_data()
{
    QTest::addColumn<int>("functionId");
    QTest::newRow("system") << int(ConfigFunction_System);
    QTest::newRow("uart") << int(ConfigFunction_Uart);
    QTest::newRow("ptz") << int(ConfigFunction_Ptz);
}

void TestSystemPages::failedOrForeignAnswers()
{
    QFETCH(int, functionId);
    QVERIFY(bind(functionId == 19 ? 1 : -1));
    // Opening through the base class lets one body serve the three pages; the test uses only what
    // they share.
    CConfigPageBase *page = h.open<CConfigPageBase>(functionId);
    QVERIFY(page);
    // Finds a button by its visible text, or gives null. The cast in the last return keeps both
    // return types equal, as the lambda's deduced type requires.
    const auto buttons = [page](const char *name) {
        for (QToolButton *b : page->findChildren<QToolButton *>())
            if (b->text() == QLatin1String(name))
                return b;
        return static_cast<QToolButton *>(nullptr);
    };
    QToolButton *apply = buttons("Apply");
    QToolButton *cancel = buttons("Cancel");
    QVERIFY(apply && cancel);
    QVERIFY(apply->isEnabled());
    // A copy, because record() points at the page's own buffer and a later change there would
    // otherwise also change the expected value.
    const QByteArray before(page->record(), page->length());
    const int channel = CurrentConfigTarget::instance().channel;
    // The last argument, 0, reports a failed read. Only the channel differs from the next call, so
    // an Apply button that stays enabled shows the answer was ignored because of its channel.
    page->onUpdateConfig(page->command(), h.device, channel + 1, page->record(), 0);
    QVERIFY(apply->isEnabled());
    page->onUpdateConfig(page->command(), h.device, channel, page->record(), 0);
    QVERIFY(!apply->isEnabled());
    QVERIFY(cancel->isEnabled());
    QCOMPARE(QByteArray(page->record(), page->length()), before);
    cancel->click();
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    QVERIFY(bind(-1));
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestSystemPages)
#include "tst_systempages.moc"
