// Screenshots of a recorder's channel pages against the real library and the emulator: the
// channel mode table, the digital channel status list, the digital channel page, its remote
// channel dialog with the cameras the recorder found, and the camera network settings dialog.

#include <QApplication>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "ChannelRecordKit.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/media/CChannelModeConfig.h"
#include "config/media/CDigitalChannelConfig.h"
#include "config/media/CDigitalChannelStatusConfig.h"
#include "config/media/CRemoteChannelDlg.h"
#include "config/media/CRemoteNetSetDlg.h"
#include "devices/CModelManager.h"
#include "shell/CFuncWidgetManager.h"

namespace {
using ShotSession::waitFor;

using namespace ChannelRecordKit;

// Turns the record into hex exactly as it lies in memory and hands it to the emulator as "record 0
// raw channel hex". T therefore has to be a plain structure without pointers or Qt members, laid
// out as the record is on the device.
template <class T> void storeRecord(EmulatorProcess &emulator, int raw, int channel, const T &record)
{
    const QByteArray bytes(reinterpret_cast<const char *>(&record), int(sizeof record));
    emulator.command(QStringLiteral("record 0 %1 %2 %3").arg(raw).arg(channel).arg(QString::fromLatin1(bytes.toHex())));
}

// Fills the device with what the pages will read. The channel modes and the digital channels are
// written through the client's logic, so the device has to be online by then; the status list, the
// capabilities and the found cameras go straight to the emulator through storeRecord().
void seedRecords(EmulatorProcess &emulator, CGlobalLogic *logic, long device)
{
    CHANNEL_MODE_CONFIG mode{};
    mode.playbackOffered = 1;
    mode.modeCount = 4;
    mode.chosenMode = 1;
    // One row for each mode, with the columns AHDH, D1, 1080P and 5M. Row 1, {4, 4, 2, 0}, gives
    // mode 1 virt[3] = 4, virt[0] = 4, net[3] = 2 and net[10] = 0. The array positions are not in
    // column order, so a new column needs its own index below.
    const int counts[4][4] = {{8, 0, 0, 0}, {4, 4, 2, 0}, {0, 8, 4, 2}, {0, 0, 8, 8}};
    for (int m = 0; m < 4; ++m) {
        mode.modes[m].virt[3] = uint8_t(counts[m][0]); // AHDH
        mode.modes[m].virt[0] = uint8_t(counts[m][1]); // D1
        mode.modes[m].net[3] = uint8_t(counts[m][2]);  // 1080P
        mode.modes[m].net[10] = uint8_t(counts[m][3]); // 5M
        mode.modes[m].net[6] = 8;
        mode.modes[m].virt[6] = uint8_t(m == 1 ? 4 : 8);
    }
    logic->setDeviceConfig(device, -1, DeviceConfig_ChannelMode, reinterpret_cast<const char *>(&mode),
                           int(sizeof mode));

    auto status = std::make_unique<SDK_NetDecorderChnStatusAll>();
    // Cleared as a block, padding included, because the whole structure is sent byte for byte. It
    // also leaves the entries after the four filled ones at zero.
    std::memset(status.get(), 0, sizeof *status);
    const char *rows[][4] = {{"D01", "2592x1944", "1920x1080", "Connected"},
                             {"D02", "1920x1080", "1920x1080", "Connected"},
                             {"D03", "0x0", "0x0", "NoConfig"},
                             {"D04", "Unknown", "Unknown", "Offline"}};
    for (int i = 0; i < 4; ++i) {
        DigitalChannelStatusEntry &e = status->entries[i];
        put(e.name, rows[i][0]);
        put(e.maxResolution, rows[i][1]);
        put(e.currentResolution, rows[i][2]);
        put(e.state, rows[i][3]);
    }
    storeRecord(emulator, 1033, -1, *status);

    auto digital = std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>();
    std::memset(digital.get(), 0, sizeof *digital);
    digital->decodeChoice = 1;
    digital->channelCount = 4;
    digital->channelBase = 4;
    const uint32_t options[7] = {10, 20, 30, 40, 50, 60, 70};
    // Copies 7 * 4 = 28 bytes, so decodeOptions has to have room for seven 32-bit values.
    std::memcpy(digital->decodeOptions, options, sizeof options);
    DigitalChannelEntry &first = digital->channels[0];
    first.enable = 1;
    first.linkMode = 1;
    first.tourTime = 30;
    const char *sources[][2] = {{"chConfig1", "192.168.1.21"}, {"chConfig2", "192.168.1.22"}, {"yard", "192.168.1.35"}};
    // The first two sources get enabled 1 and deviceType 0. The third, "yard", gets enabled 0 and
    // deviceType 1, so that the list shows both kinds of entry.
    for (int k = 0; k < 3; ++k) {
        RemoteChannelEntry &s = first.remotes[k];
        put(s.configName, sources[k][0]);
        put(s.address, sources[k][1]);
        put(s.userName, "admin");
        s.port = 34567;
        s.enabled = k < 2 ? 1 : 0;
        s.deviceType = k == 2 ? 1 : 0;
    }
    // 30 is one of the decodeOptions set above; a value outside that list would have no matching
    // choice.
    for (int i = 0; i < 4; ++i)
        digital->decodeValues[i] = 30;
    logic->setDeviceConfig(device, -1, DeviceConfig_DigitalChannels, reinterpret_cast<const char *>(digital.get()),
                           int(sizeof *digital));

    DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO cap{};
    put(cap.identification, "NVR-0800");
    cap.protocolChoice = 1;
    cap.listSearch = 1;
    cap.addressChange = 1;
    cap.address = ip(192, 168, 1, 100);
    cap.mask = ip(255, 255, 255, 0);
    cap.gateway = ip(192, 168, 1, 1);
    storeRecord(emulator, 1027, -1, cap);

    auto list = std::make_unique<SDK_NetDevList>();
    std::memset(list.get(), 0, sizeof *list);
    list->count = 3;
    const char *found[][2] = {
        {"IPC-A", "00:12:31:0a:11:21"}, {"IPC-B", "00:12:31:0a:11:22"}, {"Dome", "00:12:31:0a:11:40"}};
    for (int j = 0; j < 3; ++j) {
        NetDevListEntry &e = list->entries[j];
        put(e.name, found[j][0]);
        put(e.mac, found[j][1]);
        e.address = ip(192, 168, 1, 21 + j * 10);
        e.mask = cap.mask;
        e.gateway = cap.gateway;
        e.tcpPort = 34567;
    }
    storeRecord(emulator, 1040, 129, *list);
}

// Goes back to the function panel before choosing the page, so it can be called whichever page is
// open. A page counts as loaded when it becomes enabled; after 30 seconds without that the result
// is false.
bool openPage(CDeviceConfigWidget *frame, int id)
{
    frame->onReturnMainPanel();
    frame->onFunctionSelected(id);
    return waitFor([&] { return frame->page(DeviceConfigFunctionId(id))->isEnabled(); }, 30000);
}

// Notes a failure without stopping, so the remaining pictures are still tried. The flag is shared
// with ShotKit and decides the exit code at the end of main().
void check(bool done, const char *what)
{
    if (!done) {
        qWarning("%s", what);
        ShotKit::ok = false;
    }
}
} // namespace

// Brings one emulated recorder online, seeds it, and then drives a single configuration frame from
// page to page. The dialogs come last because they hang on the digital channel page opened before
// them.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(), QStringLiteral("admin"),
                                        QString(), QStringLiteral("Recorder"), 0, 0, 2);
    // Asks anew at each call, with a freshly initialised structure. Both a positive result and a
    // LoginStatus of at least 1 are needed, so a device that is known but not logged in yet still
    // counts as offline.
    auto online = [&] {
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        return logic->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
    };
    check(waitFor(online, 30000), "the emulated device did not come online");
    seedRecords(emulator, logic, device);
    ShotKit::settle(1000);

    auto *frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
    QStackedWidget host;
    host.addWidget(frame);
    host.setGeometry(20, 20, 1100, 720);
    host.show();
    emit frame->bindDeviceChannel(device, -1);
    // An enabled panel alone is not enough here: the requests sent on binding must be answered
    // too, before the first page is opened.
    waitFor([&] { return frame->panel()->isEnabled() && frame->pendingRequests() == 0; }, 30000);

    check(openPage(frame, 38), "the channel mode page got no record");
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("channels-mode.png"));
    check(openPage(frame, 39), "the status page got no record");
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("channels-status.png"));
    check(openPage(frame, 37), "the digital channel page got no record");
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("channels-digital.png"));

    // The remote channel dialog of a new entry, after a search of the recorder's network.
    auto *page = qobject_cast<CDigitalChannelConfig *>(frame->page(ConfigFunction_DigitalChannels));
    CRemoteChannelDlg *dialog = page->remoteDialog();
    int capabilities = 0;
    // Connected before setRemoteChannel(), so that an answer arriving at once is counted as well.
    // The lambda changes a local variable of main(), which the wait below watches while it runs
    // events.
    QObject::connect(page, &CDigitalChannelConfig::updateDigRemoteChannelConfig, [&] { ++capabilities; });
    dialog->setRemoteChannel(nullptr, 3, 0, device, 0);
    dialog->show();
    check(waitFor([&] { return capabilities > 0; }, 30000), "no capabilities for the remote channel dialog");
    dialog->searchButton()->click();
    check(waitFor([&] { return dialog->resultModel()->rowCount() > 0; }, 30000), "the search found nothing");
    // selectRow() only highlights the row. The click handler is called by hand with an index of
    // the same row, since no mouse click takes place; the two row numbers have to agree.
    dialog->resultTable()->selectRow(1);
    dialog->onClickedRow(dialog->resultModel()->index(1, 0));
    ShotKit::settle();
    ShotKit::save(dialog->grab(), QStringLiteral("channels-remote.png"));

    CRemoteNetSetDlg *net = dialog->netSetDialog();
    // The fields are filled before show(), in place of the values a found camera would bring. The
    // address is that of the second camera seeded, 192.168.1.31.
    net->fromSearch = true;
    net->net.address = ip(192, 168, 1, 31);
    net->net.mask = ip(255, 255, 255, 0);
    net->net.gateway = ip(192, 168, 1, 1);
    net->userName = QStringLiteral("admin");
    net->show();
    ShotKit::settle();
    ShotKit::save(net->grab(), QStringLiteral("channels-netset.png"));
    net->hide();
    dialog->hide();

    // removeWidget() takes the frame out of the stack without deleting it. After that the order
    // counts: the pages go first, then the model thread is stopped, then the logic is released,
    // and the model manager itself goes last.
    host.removeWidget(frame);
    CFuncWidgetManager::UnInstance();
    CModelManager::Instance()->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
