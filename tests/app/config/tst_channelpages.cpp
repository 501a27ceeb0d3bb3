// The channel pages through the real configuration frame against an emulated recorder: the
// channel mode table and its save, the digital channel status list, and the digital channel
// page with its remote channel dialog (capabilities, the recorder's own search, the camera
// address change) and which bytes its saves change.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <functional>
#include <memory>

#include "ChannelRecordKit.h"
#include "ConfigPageHarness.h"
#include "config/media/CChannelModeConfig.h"
#include "config/media/CDigitalChannelConfig.h"
#include "config/media/CDigitalChannelStatusConfig.h"
#include "config/media/CRemoteChannelDlg.h"
#include "config/media/CRemoteNetSetDlg.h"
#include "widgets/CMyIpAddrEdit.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Command numbers handed directly to seedRaw. Its second argument is 129 for the device list and
// -1 for the other records.
constexpr int kRawCapability = 1027, kRawStatus = 1033, kRawList = 1040, kRawLocal = 1041;

using namespace ChannelRecordKit;

// Two digital channels numbered 3 and 4; channel 0 holds two remote configurations, the second
// in use (SingleLink); the bytes no page writes are marked.
std::unique_ptr<DIGIT_CHANNEL_CONFIG_INFO> digitalSeed()
{
    // The record takes about 1.2 MB, so it lives on the heap. Clearing every byte, padding
    // included, makes the later byte comparisons dependable.
    auto r = std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    r->decodeChoice = 1;
    r->channelCount = 2;
    // A channel is shown as base + index + 1, so index 0 appears as 3 and index 1 as 4.
    r->channelBase = 2;
    // The decode value 30 given to the channels below is the third option, which the page shows as
    // list index 2.
    const uint32_t options[7] = {10, 20, 30, 40, 50, 60, 70};
    std::memcpy(r->decodeOptions, options, sizeof options);
    // All 64 entries are marked although channelCount is 2, so a save that spills into an unused
    // channel can be detected.
    for (int i = 0; i < 64; ++i) {
        DigitalChannelEntry &e = r->channels[i];
        std::memset(e.reserved1, 0x11, sizeof e.reserved1);
        std::memset(e.tail, 0x22, sizeof e.tail);
        e.tourTime = 30;
        r->decodeValues[i] = 30;
    }
    r->channels[0].enable = 1;
    // The number counts from 1: 2 stands for remotes[1], and 0 means that no configuration is in
    // use.
    r->channels[0].currentConfig = 2;
    // The remote sources are record contents only: the page stores and shows them, and nothing
    // connects to them (the only peer is the emulated recorder on loopback).
    for (int k = 0; k < 2; ++k) {
        RemoteChannelEntry &s = r->channels[0].remotes[k];
        put(s.address, k == 0 ? "10.0.0.11" : "10.0.0.12");
        put(s.configName, k == 0 ? "door" : "yard");
        s.port = 34567;
        // Stored from 0 but shown from 1, so the second source appears as channel 2.
        s.remoteChannel = k;
        std::memset(s.reserved348, 0x44, sizeof s.reserved348);
    }
    return r;
}

// The recorder offers the list search (or the legacy one) and the address change.
DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO capabilitySeed(bool listSearch)
{
    DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO c{};
    put(c.identification, "NVR-0800");
    c.protocolChoice = 1;
    c.listSearch = listSearch ? 1 : 0;
    c.addressChange = 1;
    c.address = ip(192, 168, 1, 100);
    c.mask = ip(255, 255, 255, 0);
    c.gateway = ip(192, 168, 1, 1);
    return c;
}

// Runs answer once a dialog of type D is the modal window and ready says so; a dialog the
// answer leaves open is closed.
template <class D>
void whenModal(
    std::function<void(D *)> answer, std::function<bool()> ready = [] { return true; })
{
    // Opening a dialog with a click blocks the caller until the dialog closes, so the answer has
    // to come from a timer armed before that click. The timer has no parent and removes itself
    // after the first match; until then it looks again every 10 ms.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, ready] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget()); dialog && ready()) {
            // Stopped before answer runs, because answer may wait in a nested event loop, where
            // the timer would fire again and answer the same dialog twice. deleteLater is used
            // since the timer is still emitting its signal here.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
            if (dialog->isVisible()) // a failed check left it open
                dialog->reject();
        }
    });
    timer->start();
}

// A cell without an item gives a null string, so a missing cell fails the comparison instead of
// crashing the test.
QString cellText(const QStandardItemModel *m, int row, int column)
{
    const QStandardItem *item = m->item(row, column);
    return item ? item->text() : QString();
}
} // namespace

// Qt Test runs the slots in the order of declaration, with initTestCase first and cleanupTestCase
// last. The tests share one harness and thus one frame and its pages, so a test that depends on a
// record's contents has to seed it before opening the page.
class TestChannelPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void channelModeSavesTheCheckedRow();
    void statusListsTheChannels();
    void digitalChannelShowsAll();
    void leavingAChannelKeepsItsValues();
    void addThroughTheDialog_data();
    void addThroughTheDialog();
    void deleteAndSingleLinkCheck();
    void natEntryOpensLocked();
    void addressChangeOfAFoundCamera();
    void searchFindsTheOtherDevices();
    void dialogAnswersThatAreNotRelayed_data();
    void dialogAnswersThatAreNotRelayed();
    void saveThenCloseAtOnce();

private:
    ConfigPageHarness h;
    // Grows over the whole run and is never reset. A test notes the value before it opens a dialog
    // and waits for a larger one, which means that the capability answer for that dialog has
    // arrived.
    int m_capabilityAnswers = 0;
    CDigitalChannelConfig *openDigital(const DIGIT_CHANNEL_CONFIG_INFO &seed);
};

void TestChannelPages::initTestCase()
{
    QVERIFY(h.start(2)); // the second emulated device is what the recorder's search finds
    auto *digital = qobject_cast<CDigitalChannelConfig *>(h.frame->page(ConfigFunction_DigitalChannels));
    QVERIFY(digital);
    // Connected once for the whole run; connecting again in a test would count an answer twice.
    connect(digital, &CDigitalChannelConfig::updateDigRemoteChannelConfig, this, [this] { ++m_capabilityAnswers; });
}

void TestChannelPages::cleanupTestCase()
{
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

// Returns null when seeding, settling or opening fails, and the caller checks for that: QVERIFY
// contains a plain return and cannot be used in a function that returns a pointer. The record is
// on the device before the page opens.
CDigitalChannelConfig *TestChannelPages::openDigital(const DIGIT_CHANNEL_CONFIG_INFO &seed)
{
    if (!h.seed(DeviceConfig_DigitalChannels, bytesOf(seed)) || !h.settled())
        return nullptr;
    return h.open<CDigitalChannelConfig>(ConfigFunction_DigitalChannels);
}

void TestChannelPages::channelModeSavesTheCheckedRow()
{
    CHANNEL_MODE_CONFIG seed{};
    seed.playbackOffered = 1;
    seed.modeCount = 3;
    seed.chosenMode = 0;
    std::memset(seed.reserved1, 0x5A, sizeof seed.reserved1);
    // The first column values are 4, 3 and 2. The playback maximum is 4 in all three modes, while
    // its virtual counterpart is 4, 4 and 2, so only the last mode has two different playback
    // numbers.
    for (int m = 0; m < 3; ++m) {
        seed.modes[m].net[3] = uint8_t(4 - m); // "1080P"
        seed.modes[m].net[6] = 4;              // playback maximum
        seed.modes[m].virt[6] = m == 2 ? 2 : 4;
    }
    // One mode with a value is enough to give the resolution a column; the rows of the other modes
    // show a dot there.
    seed.modes[1].net[8] = 2; // "960P" of the second mode only
    QVERIFY(h.seed(DeviceConfig_ChannelMode, bytesOf(seed)));
    auto *page = h.open<CChannelModeConfig>(ConfigFunction_ChannelMode);
    QVERIFY(page);
    QStandardItemModel *m = page->model();
    // One leading column plus the two resolutions that have a value in some mode.
    QCOMPARE(m->columnCount(), 3);
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("1080P"));
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("960P"));
    QCOMPARE(cellText(m, 0, 2), QStringLiteral("."));
    QCOMPARE(cellText(m, 1, 2), QStringLiteral("2"));
    QCOMPARE(page->checkedRow(), 0);
    QVERIFY(page->virtualLabel()->isHidden());
    QVERIFY(!page->netLabel()->isHidden());
    QVERIFY(!page->playbackMaxLabel()->isHidden());
    // Row 0 has 4 for both playback numbers, so no separate default is shown. Row 2, clicked
    // below, has 4 and 2, and the label appears with 2.
    QVERIFY(page->playbackDefaultLabel()->isHidden());

    // The click lands in a value column, not in the first one, and still has to check the row.
    page->onClickedDevicesTable(m->index(2, 1));
    QCOMPARE(page->checkedRow(), 2);
    QVERIFY(!page->playbackDefaultLabel()->isHidden());
    QCOMPARE(page->playbackDefaultLabel()->text(), QStringLiteral("2"));
    page->okButton()->click();
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_ChannelMode, int(sizeof seed));
    // Moving the choice from 0 to 2 may change a single byte of the record. The 0x5A bytes and the
    // mode table have to come back as they were seeded.
    QCOMPARE(h.changedOffsets(bytesOf(seed), saved), (std::set<int>{2184}));
}

void TestChannelPages::statusListsTheChannels()
{
    auto r = std::make_unique<SDK_NetDecorderChnStatusAll>();
    std::memset(r.get(), 0, sizeof *r);
    put(r->entries[0].name, "D01");
    put(r->entries[0].maxResolution, "1920x1080");
    // A resolution of 0x0 is not shown as it stands; the table has to say "UnKnown".
    put(r->entries[0].currentResolution, "0x0");
    put(r->entries[0].state, "Connected");
    put(r->entries[1].name, "D02");
    put(r->entries[1].state, "NoConfig");
    // Entry 2 has no name and ends the list, so this entry must not appear and the table keeps two
    // rows.
    put(r->entries[3].name, "behind an empty entry");
    QVERIFY(h.seedRaw(kRawStatus, -1, bytesOf(*r)));
    auto *page = h.open<CDigitalChannelStatusConfig>(ConfigFunction_ChannelStatus);
    QVERIFY(page);
    QStandardItemModel *m = page->model();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(cellText(m, 0, 1), QStringLiteral("1920x1080"));
    QCOMPARE(cellText(m, 0, 2), QStringLiteral("UnKnown"));
    QCOMPARE(cellText(m, 1, 3), QStringLiteral("NoConfig"));
    QVERIFY(!page->cancelButton()->isHidden());
    page->cancelButton()->click();
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
}

void TestChannelPages::digitalChannelShowsAll()
{
    auto *page = openDigital(*digitalSeed());
    QVERIFY(page);
    QComboBox *channels = page->channelList();
    // Two channels and the "All" entry behind them, which is selected when the page opens.
    QCOMPARE(channels->count(), 3);
    QCOMPARE(channels->itemText(0), QStringLiteral("3"));
    QCOMPARE(channels->itemText(2), QStringLiteral("All"));
    QCOMPARE(channels->currentIndex(), 2);
    QVERIFY(channels->isEnabled());
    QStandardItemModel *m = page->model();
    // With "All" selected the page shows the values of channel 0, hence its two remote
    // configurations.
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(cellText(m, 1, 1), QStringLiteral("yard"));
    QCOMPARE(cellText(m, 1, 3), QStringLiteral("10.0.0.12"));
    QCOMPARE(cellText(m, 1, 4), QStringLiteral("2"));
    QCOMPARE(m->item(0, 0)->checkState(), Qt::Unchecked);
    // currentConfig is 2, so the second row carries the check mark.
    QCOMPARE(m->item(1, 0)->checkState(), Qt::Checked);
    QVERIFY(page->enableBox()->isChecked());
    QCOMPARE(page->decodeList()->currentIndex(), 2);
    // Channel 0 is in SingleLink mode, where the tour time has no use and stays hidden.
    QVERIFY(page->tourTimeEdit()->isHidden());
}

void TestChannelPages::leavingAChannelKeepsItsValues()
{
    auto seed = digitalSeed();
    auto *page = openDigital(*seed);
    QVERIFY(page);
    page->channelList()->setCurrentIndex(1); // channel 4: nothing of "All" is stored
    QVERIFY(!page->enableBox()->isChecked());
    QCOMPARE(page->model()->rowCount(), 0);
    page->enableBox()->setChecked(true);
    page->modeList()->setCurrentIndex(1);
    page->tourTimeEdit()->setText(QStringLiteral("700"));
    // The edit limits its value to 600 as soon as the text is set, before anything is stored.
    QCOMPARE(page->tourTimeEdit()->text(), QStringLiteral("600"));
    page->channelList()->setCurrentIndex(0); // leaving channel 4 stores it
    page->applyButton()->click();
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_DigitalChannels, int(sizeof *seed));
    // Channel entries start at offset 296 and take 19356 bytes each, so channel index 1 begins at
    // 19652. Only its enable byte and the four bytes of the mode at 19656 may differ after the
    // save.
    const int entry1 = 296 + 19356;
    QVERIFY(h.changedOnlyIn(bytesOf(*seed), saved, {{entry1, 1}, {entry1 + 4, 4}}));
    // MulLink without rows writes no tour time.
    QCOMPARE(reinterpret_cast<const DIGIT_CHANNEL_CONFIG_INFO *>(saved.constData())->channels[1].tourTime, 30);
}

void TestChannelPages::addThroughTheDialog_data()
{
    QTest::addColumn<bool>("listSearch");
    QTest::newRow("list search") << true;
    QTest::newRow("legacy search") << false;
}

void TestChannelPages::addThroughTheDialog()
{
    QFETCH(bool, listSearch);
    QVERIFY(h.seedRaw(kRawCapability, -1, bytesOf(capabilitySeed(listSearch))));
    auto list = std::make_unique<SDK_NetDevList>();
    std::memset(list.get(), 0, sizeof *list);
    list->count = 2;
    for (int j = 0; j < 2; ++j) {
        NetDevListEntry &e = list->entries[j];
        put(e.name, j == 0 ? "cam-a" : "cam-b");
        e.address = ip(192, 168, 1, 20 + j);
        e.tcpPort = 34560 + j;
        e.protocolKind = j; // the second speaks ONVIF
        put(e.mac, j == 0 ? "00:12:4e:a1:b2:c3" : "00:12:4e:a1:b2:c4");
    }
    QVERIFY(h.seedRaw(kRawList, 129, bytesOf(*list))); // the "VELDO" search
    // The single answer of the legacy search. Its address and port differ from both list entries,
    // which shows which of the two searches filled the table.
    SDK_CONFIG_NET_COMMON local{};
    // Search results are records the emulated recorder answers with; no one connects to them.
    put(local.name, "cam-l");
    local.address = ip(192, 168, 1, 30);
    local.tcpPort = 34567;
    put(local.mac, "00:12:4e:a1:b2:c5");
    QVERIFY(h.seedRaw(kRawLocal, -1, bytesOf(local)));

    auto seed = digitalSeed();
    auto *page = openDigital(*seed);
    QVERIFY(page);
    CRemoteChannelDlg *dialog = page->remoteDialog();
    // Read before the button is clicked, since the capability answer can arrive while the dialog
    // is opening.
    const int answersBefore = m_capabilityAnswers;
    bool checked = false;
    // Armed here but run inside the click on the add button further down, which returns only when
    // the dialog has closed. The lambda can therefore refer to the locals of this test.
    whenModal<CRemoteChannelDlg>(
        [&](CRemoteChannelDlg *d) {
            // A new entry starts with defaults: the name takes the next number after the two
            // existing configurations, and the remote channel is 1.
            QCOMPARE(d->nameEdit()->text(), QStringLiteral("chConfig3"));
            QCOMPARE(d->userNameEdit()->text(), QStringLiteral("admin"));
            QCOMPARE(d->portEdit()->text(), QStringLiteral("34567"));
            QCOMPARE(d->remoteChannelEdit()->text(), QStringLiteral("1"));
            QCOMPARE(d->protocolList()->currentText(), QStringLiteral("VELDO"));
            d->searchButton()->click();
            // The table is locked while a search runs, so no old row can be picked; the results
            // unlock it.
            QVERIFY(!d->resultTable()->isEnabled());
            QVERIFY(QTest::qWaitFor([&] { return d->resultModel()->rowCount() > 0; }, 30000));
            QVERIFY(d->resultTable()->isEnabled());
            // The list search is tested with its second result, the ONVIF camera, and the legacy
            // search with its only one.
            const int row = listSearch ? 1 : 0;
            QCOMPARE(d->resultModel()->rowCount(), listSearch ? 2 : 1);
            // Each answer's MAC address on one line: its column holds it whole.
            const QModelIndex mac = d->resultModel()->index(row, 2);
            QVERIFY(!mac.data().toString().isEmpty());
            QVERIFY2(d->resultTable()->columnWidth(2) >= d->resultTable()->sizeHintForIndex(mac).width(),
                     qPrintable(QStringLiteral("%1 < %2")
                                    .arg(d->resultTable()->columnWidth(2))
                                    .arg(d->resultTable()->sizeHintForIndex(mac).width())));
            d->onClickedRow(d->resultModel()->index(row, 0));
            QCOMPARE(d->addressEdit()->text(),
                     listSearch ? QStringLiteral("192.168.1.21") : QStringLiteral("192.168.1.30"));
            QCOMPARE(d->protocolList()->currentText(), listSearch ? QStringLiteral("ONVIF") : QStringLiteral("VELDO"));
            // The address change is offered for the VELDO result but not for the ONVIF one.
            QCOMPARE(d->netConfigButton()->isEnabled(), !listSearch);
            d->remoteChannelEdit()->setText(QStringLiteral("3"));
            // A failed check leaves only the lambda, not the test. The flag is set after the last
            // check, so the test can tell that the answer ran through to the end.
            checked = true;
            d->okButton()->click();
        },
        [&] { return m_capabilityAnswers > answersBefore; });
    page->addButton()->click();
    QVERIFY(checked);
    QCOMPARE(dialog->resultModel()->rowCount(), 0); // OK empties the results
    QCOMPARE(page->model()->rowCount(), 3);
    QCOMPARE(cellText(page->model(), 2, 0), QStringLiteral("3"));
    // The added configuration is not put in use by itself; the second row stays the current one.
    QCOMPARE(page->model()->item(2, 0)->checkState(), Qt::Unchecked);
    page->applyButton()->click(); // "All": channel 0 goes over channel 1
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_DigitalChannels, int(sizeof *seed));
    const auto *r = reinterpret_cast<const DIGIT_CHANNEL_CONFIG_INFO *>(saved.constData());
    const RemoteChannelEntry &added = r->channels[0].remotes[2];
    QCOMPARE(QByteArray(added.address), listSearch ? QByteArray("192.168.1.21") : QByteArray("192.168.1.30"));
    // 34561 is the port of cam-b, 34560 + 1, taken over from the chosen row instead of the default
    // 34567.
    QCOMPARE(added.port, listSearch ? 34561 : 34567);
    QCOMPARE(added.protocol, listSearch ? 1 : 0);
    // The dialog was given channel 3, which is stored counting from 0.
    QCOMPARE(added.remoteChannel, 2);
    QCOMPARE(QByteArray(added.configName), QByteArray("chConfig3"));
    // The whole entry is copied, marked bytes included, not just the fields that the page shows.
    QVERIFY(std::memcmp(&r->channels[1], &r->channels[0], sizeof(DigitalChannelEntry)) == 0);
    QCOMPARE(r->decodeValues[1], 30u);
    // The third entry lies beyond channelCount, so "All" must leave it as seeded.
    QVERIFY(std::memcmp(&r->channels[2], &seed->channels[2], sizeof(DigitalChannelEntry)) == 0);
}

void TestChannelPages::deleteAndSingleLinkCheck()
{
    auto seed = digitalSeed();
    // Two more sources make four rows, enough to see entries move up when one in the middle is
    // deleted.
    put(seed->channels[0].remotes[2].address, "10.0.0.13");
    put(seed->channels[0].remotes[3].address, "10.0.0.14");
    auto *page = openDigital(*seed);
    QVERIFY(page);
    QStandardItemModel *m = page->model();
    QCOMPARE(m->rowCount(), 4);
    // SingleLink: checking the third row unchecks the others and makes it the one in use.
    m->item(2, 0)->setCheckState(Qt::Checked);
    // Setting the check state changes only the model. The page takes it up in its click handler,
    // so the test calls that as a mouse click would.
    page->onClickedRow(m->index(2, 0));
    QCOMPARE(m->item(1, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(page->config()->channels[0].currentConfig, 3);
    m->item(2, 0)->setCheckState(Qt::Unchecked);
    page->onClickedRow(m->index(2, 0));
    // Unchecking the row in use leaves no configuration in use, and no other row steps in.
    QCOMPARE(page->config()->channels[0].currentConfig, 0);

    page->onClickedRow(m->index(1, 1));
    page->deleteButton()->click();
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(cellText(m, 1, 0), QStringLiteral("3")); // numbers stay until the channel is shown again
    const DigitalChannelEntry &e = page->config()->channels[0];
    QCOMPARE(QByteArray(e.remotes[1].address), QByteArray("10.0.0.13"));
    QCOMPARE(QByteArray(e.remotes[2].address), QByteArray("10.0.0.14"));
    QCOMPARE(e.remotes[3].address[0], '\0');
    page->deleteButton()->click(); // no row selected: nothing
    QCOMPARE(m->rowCount(), 3);
    page->cancelButton()->click();
    QVERIFY(h.settled());
    QCOMPARE(h.read(DeviceConfig_DigitalChannels, int(sizeof *seed)), bytesOf(*seed)); // Cancel sent nothing
}

void TestChannelPages::natEntryOpensLocked()
{
    DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO cap = capabilitySeed(true);
    cap.nat = 1;
    QVERIFY(h.seedRaw(kRawCapability, -1, bytesOf(cap)));
    auto seed = digitalSeed();
    seed->channels[0].remotes[0].protocol = 3;
    // An odd port on purpose: it lets the check after the dialog see that the value was replaced.
    seed->channels[0].remotes[0].port = 1;
    // The second source has a device type that locks most of its dialog; it is opened in the
    // second half of the test.
    seed->channels[0].remotes[1].deviceType = 3;
    auto *page = openDigital(*seed);
    QVERIFY(page);
    const int before = m_capabilityAnswers;
    bool nat = false;
    whenModal<CRemoteChannelDlg>(
        [&](CRemoteChannelDlg *d) {
            // For a NAT source the dialog asks for a serial ID in place of an address, so the
            // port, the search and its results are hidden, and the stored address text appears in
            // the other edit.
            QCOMPARE(d->addressLabel()->text(), QStringLiteral("SeriesID"));
            QVERIFY(d->portEdit()->isHidden());
            QVERIFY(d->searchButton()->isHidden());
            QVERIFY(d->resultTable()->isHidden());
            QVERIFY(!d->otherAddressEdit()->isHidden());
            QCOMPARE(d->otherAddressEdit()->text(), QStringLiteral("10.0.0.11"));
            nat = true;
            d->cancelButton()->click();
        },
        [&] { return m_capabilityAnswers > before; });
    page->onDoubleClickedRow(page->model()->index(0, 1));
    QVERIFY(nat);
    // The dialog was cancelled, yet the stored port has gone from 1 to 34567.
    QCOMPARE(page->config()->channels[0].remotes[0].port, 34567); // the NAT port is the default one

    // The first dialog has already raised the counter. With the old value the condition would hold
    // at once, before the answer for the second dialog.
    const int again = m_capabilityAnswers;
    bool locked = false;
    whenModal<CRemoteChannelDlg>(
        [&](CRemoteChannelDlg *d) {
            QVERIFY(!d->deviceTypeList()->isEnabled());
            QVERIFY(!d->protocolList()->isEnabled());
            QVERIFY(!d->remoteChannelEdit()->isEnabled());
            QVERIFY(!d->searchButton()->isEnabled());
            // The port that the NAT source hid has to be visible again for an ordinary one.
            QVERIFY(!d->portEdit()->isHidden());
            d->nameEdit()->setText(QStringLiteral("gate"));
            locked = true;
            d->okButton()->click();
        },
        [&] { return m_capabilityAnswers > again; });
    page->onDoubleClickedRow(page->model()->index(1, 1));
    QVERIFY(locked);
    // The type cannot be edited in the locked dialog, and OK must keep it instead of writing a
    // default.
    QCOMPARE(page->config()->channels[0].remotes[1].deviceType, 3);
    QCOMPARE(QByteArray(page->config()->channels[0].remotes[1].configName), QByteArray("gate"));
    QCOMPARE(cellText(page->model(), 1, 1), QStringLiteral("gate"));
    QCOMPARE(page->model()->item(1, 0)->checkState(), Qt::Checked); // the check mark stays
}

void TestChannelPages::addressChangeOfAFoundCamera()
{
    QVERIFY(h.seedRaw(kRawCapability, -1, bytesOf(capabilitySeed(true))));
    auto list = std::make_unique<SDK_NetDevList>();
    std::memset(list.get(), 0, sizeof *list);
    list->count = 1;
    put(list->entries[0].name, "Hikvision");
    list->entries[0].address = ip(192, 168, 1, 20);
    // Differs from the usual 34567, so the request for the address change shows whether it carries
    // the camera's own port.
    list->entries[0].tcpPort = 8000;
    QVERIFY(h.seedRaw(kRawList, 129, bytesOf(*list)));
    auto *page = openDigital(*digitalSeed());
    QVERIFY(page);
    const int before = m_capabilityAnswers;
    bool changed = false;
    whenModal<CRemoteChannelDlg>(
        [&](CRemoteChannelDlg *d) {
            d->searchButton()->click();
            QVERIFY(QTest::qWaitFor([&] { return d->resultModel()->rowCount() == 1; }, 30000));
            d->onClickedRow(d->resultModel()->index(0, 0));
            QVERIFY(d->netConfigButton()->isEnabled());
            QSignalSpy results(page, &CDigitalChannelConfig::updateDigitalChannelModifyDeviceIP);
            // A second dialog opens on top of the first, so its answer is armed from within the
            // first answer, just before the click that opens it. It needs no ready condition, as
            // its fields are filled from the chosen row.
            whenModal<CRemoteNetSetDlg>([](CRemoteNetSetDlg *n) {
                QCOMPARE(n->addressEdit()->text(), QStringLiteral("192.168.1.20"));
                n->autoButton()->click();
                QCOMPARE(n->addressEdit()->text(), QStringLiteral("192.168.1.101"));
                QCOMPARE(n->maskEdit()->text(), QStringLiteral("255.255.255.0"));
                n->passwordEdit()->setText(QStringLiteral("pw"));
                n->okButton()->click();
            });
            d->netConfigButton()->click();
            const SDK_IPSetCfg &sent = d->netSetDialog()->ipSetCfg();
            QCOMPARE(sent.deviceType, 0);
            QCOMPARE(sent.net.tcpPort, 8000); // from the search: the camera's own ports
            // The field is read with its full length of 32, not up to a zero. Decoded from Base64
            // it has to begin with the password and a terminating zero.
            QCOMPARE(QByteArray::fromBase64(QByteArray(sent.password, 32)).left(3), QByteArray("pw\0", 3));
            QVERIFY(QTest::qWaitFor([&] { return results.count() == 1; }, 30000));
            // The fourth argument of the signal is the result, and a value above 0 means success.
            QVERIFY(results.at(0).at(3).toInt() > 0);
            QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Modify Device IP Success!"));
            // The new address has to reach both the result row and the address edit, or OK would
            // store the one the camera has just given up.
            QCOMPARE(cellText(d->resultModel(), 0, 3), QStringLiteral("192.168.1.101"));
            QCOMPARE(d->addressEdit()->text(), QStringLiteral("192.168.1.101"));
            changed = true;
            d->cancelButton()->click();
        },
        [&] { return m_capabilityAnswers > before; });
    page->addButton()->click();
    QVERIFY(changed);
    QCOMPARE(page->model()->rowCount(), 2); // Cancel added nothing
}

void TestChannelPages::searchFindsTheOtherDevices()
{
    QVERIFY(h.seedRaw(kRawCapability, -1, bytesOf(capabilitySeed(true))));
    auto *page = openDigital(*digitalSeed());
    QVERIFY(page);
    const int before = m_capabilityAnswers;
    QStringList found;
    whenModal<CRemoteChannelDlg>(
        [&](CRemoteChannelDlg *d) {
            d->searchProtocolList()->setCurrentIndex(d->searchProtocolList()->findText(QStringLiteral("All")));
            d->searchButton()->click();
            // Waits for the table to be unlocked, which marks the end of the search, and not for a
            // first row.
            QVERIFY(QTest::qWaitFor([&] { return d->resultTable()->isEnabled(); }, 30000));
            for (int r = 0; r < d->resultModel()->rowCount(); ++r)
                found << cellText(d->resultModel(), r, 1) + QLatin1Char('@') + cellText(d->resultModel(), r, 3);
            d->cancelButton()->click();
        },
        [&] { return m_capabilityAnswers > before; });
    page->addButton()->click();
    // Compares the complete list, so a duplicate or an additional device fails as well as a
    // missing one.
    QCOMPARE(found, QStringList{QStringLiteral("ZV-Device-1@") + h.kit.emu.address(0)});
}

void TestChannelPages::dialogAnswersThatAreNotRelayed_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("length"); // -1: as the library answered
    QTest::addColumn<int>("result"); // 0: as the library answered
    QTest::addColumn<bool>("otherDevice");
    QTest::addColumn<bool>("relayed");

    // The two unaltered rows show that the detour through the rewrite relays answers at all. In
    // the other rows a single value is changed, so that value alone explains why nothing is
    // relayed.
    QTest::newRow("capability as answered") << int(DeviceConfig_RemoteChannel) << -1 << 0 << false << true;
    QTest::newRow("capability of another size") << int(DeviceConfig_RemoteChannel) << 215 << 0 << false << false;
    QTest::newRow("capability of another device") << int(DeviceConfig_RemoteChannel) << -1 << 0 << true << false;
    QTest::newRow("search as answered") << int(DeviceConfig_RemoteSearch) << -1 << 0 << false << true;
    QTest::newRow("failed search") << int(DeviceConfig_RemoteSearch) << -1 << -1 << false << false;
    QTest::newRow("search of another device") << int(DeviceConfig_RemoteSearch) << -1 << 0 << true << false;
}

void TestChannelPages::dialogAnswersThatAreNotRelayed()
{
    QFETCH(int, command);
    QFETCH(int, length);
    QFETCH(int, result);
    QFETCH(bool, otherDevice);
    QFETCH(bool, relayed);

    QVERIFY(h.seedRaw(kRawCapability, -1, bytesOf(capabilitySeed(true))));
    auto *page = qobject_cast<CDigitalChannelConfig *>(h.frame->page(ConfigFunction_DigitalChannels));
    // Lets earlier requests finish first, so that none of their answers passes through the rewrite
    // or reaches the spies.
    QVERIFY(h.settled());
    if (length >= 0) // a record of another size: the frame says so in its warnings
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("settings command %1 .*answered %2 bytes").arg(command).arg(length)));
    // The library's answers pass through a rewrite on their way to the frame.
    CGlobalLogic *logic = h.kit.logic();
    CDeviceConfigWidget *frame = h.frame;
    // Without this the frame would get each answer twice, once as sent and once rewritten.
    QObject::disconnect(logic, SIGNAL(deviceConfigUpdated(long, int, int, const char *, int, int)), frame, nullptr);
    auto rewrite = QObject::connect(logic, &CGlobalLogic::deviceConfigUpdated, frame,
                                    [=](long device, int channel, int cmd, const char *record, int len, int res) {
                                        // Only answers to the command under test are altered;
                                        // others pass through unchanged.
                                        if (cmd == command) {
                                            len = length >= 0 ? length : len;
                                            res = result != 0 ? result : res;
                                            device = otherDevice ? device + 1 : device;
                                        }
                                        // Calls the slot by name, which works whatever its C++
                                        // access. In the frame's own thread the call is direct, so
                                        // the record pointer is still valid while the slot runs.
                                        QMetaObject::invokeMethod(frame, "onDeviceConfigUpdate", Q_ARG(long, device),
                                                                  Q_ARG(int, channel), Q_ARG(int, cmd),
                                                                  Q_ARG(const char *, record), Q_ARG(int, len),
                                                                  Q_ARG(int, res));
                                    });
    QSignalSpy capability(page, &CDigitalChannelConfig::updateDigRemoteChannelConfig);
    QSignalSpy search(page, &CDigitalChannelConfig::updateDigRemoteChannelSearchDevice);
    // The answers are written into these two buffers, so they have to live until the harness has
    // settled.
    auto list = std::make_unique<SDK_NetDevList>();
    DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO cap{};
    // 64 asks for the capability and 65 starts the search, whose last argument is the search value
    // 129.
    if (command == DeviceConfig_RemoteChannel)
        emit page->getRemoteConfig(64, -1, reinterpret_cast<char *>(&cap), int(sizeof cap), -1);
    else
        emit page->getRemoteConfig(65, -1, reinterpret_cast<char *>(list.get()), int(sizeof *list), 129);
    // Kept in a variable and checked later: a failing QVERIFY returns at once and would leave the
    // rewrite in place for the tests that follow.
    const bool settled = h.settled();
    QObject::disconnect(rewrite);
    QObject::connect(logic, SIGNAL(deviceConfigUpdated(long, int, int, const char *, int, int)), frame,
                     SLOT(onDeviceConfigUpdate(long, int, int, const char *, int, int)));
    QVERIFY(settled);
    // Both signals are counted together, so an answer that must be dropped cannot slip out through
    // the other one.
    QCOMPARE(capability.count() + search.count(), relayed ? 1 : 0);
    if (relayed && command == DeviceConfig_RemoteChannel) {
        // The signal hands back the caller's own buffer, and the answer is already in it.
        QCOMPARE(capability.at(0).at(3).value<char *>(), reinterpret_cast<char *>(&cap));
        QCOMPARE(QByteArray(cap.identification), QByteArray("NVR-0800"));
    }
    if (relayed && command == DeviceConfig_RemoteSearch)
        QCOMPARE(search.at(0).at(5).toInt(), 129); // the search value in place of the length
}

// Apply of the 1.2 MB digital channel record with the page and its frame destroyed at once,
// over and over: the device ends with what the last page sent, and nothing reads memory the
// frame has freed (the library sends a copy taken at the call).
void TestChannelPages::saveThenCloseAtOnce()
{
    QVERIFY(h.seed(DeviceConfig_DigitalChannels, bytesOf(*digitalSeed())) && h.settled());
    QByteArray sent;
    for (int round = 0; round < 6; ++round) {
        // A frame of its own for each round, because it is deleted below while the harness frame
        // is needed until the end of the run.
        auto *frame = new CDeviceConfigWidget;
        frame->resize(1000, 700);
        frame->show();
        emit frame->bindDeviceChannel(h.device, -1);
        QVERIFY(QTest::qWaitFor([&] { return frame->panel()->isEnabled(); }, 30000));
        frame->onFunctionSelected(ConfigFunction_DigitalChannels);
        auto *page = qobject_cast<CDigitalChannelConfig *>(frame->page(ConfigFunction_DigitalChannels));
        QVERIFY(page);
        // The record must have arrived before a byte is changed, or the load would overwrite the
        // mark.
        QVERIFY(QTest::qWaitFor([&] { return page->isEnabled() && page->recordIsCurrent(); }, 30000));
        // Rounds 0 to 5 write 0x40 to 0x45, so the last byte on the device tells which round's
        // record arrived last.
        page->record()[page->length() - 1] = char(0x40 + round); // a byte the page does not show
        QToolButton *apply = nullptr;
        for (QToolButton *b : page->findChildren<QToolButton *>())
            if (b->text() == QLatin1String("Apply"))
                apply = b;
        QVERIFY(apply && apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
        // A deep copy, taken while the page still exists, since record() points to memory that
        // goes with it.
        sent = QByteArray(page->record(), page->length());
        // No event loop runs between the click and this line, so the save may still be under way
        // when the page disappears.
        delete frame;
    }
    // Polls, because the save finishes in its own time. Only the record of the last round counts;
    // those of earlier rounds may be on the device for a while.
    QVERIFY(QTest::qWaitFor(
        [&] { return h.read(DeviceConfig_DigitalChannels, int(sizeof(DIGIT_CHANNEL_CONFIG_INFO))) == sent; }, 30000));
}

// Creates the QApplication that the widgets need and runs the test class. The generated moc code
// is included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestChannelPages)
#include "tst_channelpages.moc"
