// Screenshots of the image and encoding pages against the real library and the emulator: the
// encode tab with both streams and the library's bit-rate lists, the camera image page, and the
// video overlay page with its title, time and a mask over a snapshot of the channel.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <memory>

#include "EmulatorProcess.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/media/CCameraParamConfig.h"
#include "config/media/CEncodeConfig.h"
#include "config/media/CEncodeMediaConfig.h"
#include "config/media/COutputModeConfig.h"
#include "core/CGlobalLogic.h"
#include "shell/CFuncWidgetManager.h"

namespace {
// Copies the object's memory into the array, so the result stays valid after a temporary such as
// cameraRecord() is gone. T has to be a flat record: a pointer or a Qt string inside it would be
// copied as an address, not as content.
template <class T> QByteArray bytesOf(const T &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof r));
}

// Turns the asynchronous save into a blocking step. It sends one record, then runs events until
// deviceConfigSaved reports the same command or 30 seconds pass. The caller's array lives through
// the whole wait, so the bytes stay readable until the answer.
void store(CGlobalLogic *logic, long device, int command, const QByteArray &record)
{
    bool saved = false;
    // Connected before the record is sent, so that an early answer is not missed. Answers to other
    // commands leave the flag as it is.
    auto c = QObject::connect(logic, &CGlobalLogic::deviceConfigSaved,
                              [&](long, int, int cmd, int) { saved = saved || cmd == command; });
    logic->setDeviceConfig(device, 0, command, record.constData(), int(record.size()));
    ShotSession::waitFor([&] { return saved; }, 30000);
    // The lambda refers to locals of this function, so the connection must not outlive the call.
    QObject::disconnect(c);
}

// Fills channel 0 with two streams, together with the lists of choices they are picked from. The
// values in the stream blocks have to agree with those lists.
QByteArray encodeRecord()
{
    auto r = std::make_unique<ENCODE_CONFIG_INFO>();
    // Clears the padding as well as the fields, since the whole memory of the record is sent as it
    // lies.
    std::memset(r.get(), 0, sizeof *r);
    r->analogCount = 4;
    r->mainFpsCeiling = r->extraFpsCeiling = 25;
    r->totalPower = 100000000;
    r->mainCompressions[7] = r->mainCompressions[8] = 1;
    r->extraCompressions[7] = r->extraCompressions[8] = 1;
    // The size lists are indexed by size code, and 1 marks a code as offered: here 11, 14 and 20
    // for the main stream, 0 and 3 for the extra one.
    for (int code : {11, 14, 20})
        r->mainSizes[code] = 1;
    r->extraSizes[0] = r->extraSizes[3] = 1;
    r->offeredProfiles = 7;
    r->chosenProfile = 2;
    r->smartSecondForm = 1;
    // The 7 and 14 that open this block are marked in mainCompressions and mainSizes, and 25
    // equals the frame rate ceiling. The next block's 7 and 3 are marked in the extra lists in the
    // same way, and its 15 stays below the ceiling.
    r->analog[0].streams[0] = EncodeStreamBlock{7, 14, 0, 4, 25, 2048, 2, {}, 1, 0, {}};
    r->analog[0].streams[1] = EncodeStreamBlock{7, 3, 1, 3, 15, 512, 2, {}, 1, 1, {}};
    return QByteArray(reinterpret_cast<const char *>(r.get()), int(sizeof *r));
}

CAMERA_PARAM_INFO cameraRecord()
{
    CAMERA_PARAM_INFO r;
    std::memset(&r, 0, sizeof r);
    r.clearFogSupported = 1;
    r.exposureLower = 100;
    r.exposureUpper = 40000;
    // Has to equal the number of entries in times below. All four lie between exposureLower and
    // exposureUpper, from 1000 up to 40000.
    r.manualCount = 4;
    const uint32_t times[4] = {40000, 20000, 10000, 1000};
    // Copies four 32-bit values, 16 bytes; the rest of manualTimes keeps the zeros from the
    // memset.
    std::memcpy(r.manualTimes, times, sizeof times);
    r.dncThreshold = 30;
    r.aeReference = 50;
    r.aeSensitivity = 5;
    r.agcOn = 1;
    r.agcLevel = 60;
    r.wideDynamicLevel = 40;
    r.slowShutter = 2;
    r.dayNtLevel = 3;
    r.nightNtLevel = 4;
    r.ircut = 1;
    r.clearFogLevel = 20;
    return r;
}

QByteArray overlayRecord()
{
    auto r = std::make_unique<OUTPUT_MODE_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    r->analogCount = 4;
    r->transparency = 200;
    r->recordStatus = 1;
    OverlayChannelEntry &e = r->channels[0];
    e.title = OverlayItem{{}, 300, 7200, 0, 0, 0, 1, {}};
    qstrcpy(e.titleText, "Front door");
    // The same title is held twice, in the channel's entry and in the record's title list, so
    // change both together.
    qstrcpy(r->titles[0], "Front door");
    e.time = OverlayItem{{}, 4500, 300, 0, 0, 0, 1, {}};
    // The title and the time set the first two numbers and leave the next two at 0; this item sets
    // all four.
    e.items[0] = OverlayItem{{}, 5200, 4400, 7000, 6500, 0, 1, {}};
    // The same moment and the same 0, 1, 0 formats are written into the general record in main.
    // Keep the two in step, or the records will disagree about the clock.
    r->year = 2026, r->month = 12, r->day = 29, r->hour = 14, r->minute = 5, r->second = 9;
    r->dateOrder = 0, r->dateSeparator = 1, r->timeFormat = 0;
    return QByteArray(reinterpret_cast<const char *>(r.get()), int(sizeof *r));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const long device = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(),
                                         QStringLiteral("admin"), QString(), QStringLiteral("Front door"), 0, 0, 2);
    // The device is added at once but logs in later, so this is polled. The info structure is
    // initialised afresh for each query.
    auto online = [&] {
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        return logic->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
    };
    if (!ShotSession::waitFor(online, 30000))
        qWarning("the emulated device did not come online");
    // Captured pictures go to a temporary folder, which QTemporaryDir deletes when main returns.
    QTemporaryDir pictures;
    logic->setCapturePath(pictures.path());
    // The records are stored one after the other, each waiting for its answer, before the frame is
    // created, so the pages find them when they load.
    store(logic, device, 41, encodeRecord());
    store(logic, device, 45, bytesOf(cameraRecord()));
    QByteArray general(8812, '\0'); // the device clock and formats the time label shows
    // Year, month, day, a 0, then hour, minute and second. The seven 32-bit values take 28 bytes,
    // offsets 8620 to 8647 of the 8812.
    const int32_t clock[] = {2026, 12, 29, 0, 14, 5, 9};
    std::memcpy(general.data() + 8620, clock, sizeof clock);
    const int32_t formats[] = {0, 1, 0};
    std::memcpy(general.data() + 8744, formats, sizeof formats);
    store(logic, device, 39, general);
    store(logic, device, 42, overlayRecord());

    auto *frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
    QStackedWidget host;
    host.addWidget(frame);
    host.setGeometry(20, 20, 1240, 760);
    host.show();
    emit frame->bindDeviceChannel(device, 0);
    // Lets the frame finish its own requests before a function is chosen.
    ShotSession::waitFor([&] { return frame->panel()->isEnabled() && frame->pendingRequests() == 0; }, 30000);

    frame->onFunctionSelected(ConfigFunction_Encode);
    auto *encode = qobject_cast<CEncodeConfig *>(frame->container(ConfigFunction_Encode));
    CEncodeMediaConfig *media = encode->mediaPage();
    // An enabled page alone is not enough: the picture should also show the bit-rate choices, so
    // the wait goes on until that list has entries.
    if (!ShotSession::waitFor(
            [&] { return media->isEnabled() && media->list(1, CEncodeMediaConfig::BitRate)->count() > 0; }, 30000)) {
        qWarning("the encode page got no record");
        // The run goes on and still saves the picture, but the exit code becomes 1.
        ShotKit::ok = false;
    }
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("media-encode.png"));

    // Goes back to the main panel before the next function is selected, as is done again before
    // the overlay page.
    frame->onReturnMainPanel();
    frame->onFunctionSelected(ConfigFunction_CameraParam);
    if (!ShotSession::waitFor([&] { return frame->page(ConfigFunction_CameraParam)->isEnabled(); }, 30000)) {
        qWarning("the camera page got no record");
        ShotKit::ok = false;
    }
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("media-camera.png"));

    frame->onReturnMainPanel();
    frame->onFunctionSelected(ConfigFunction_VideoOverlay);
    auto *overlay = qobject_cast<COutputModeConfig *>(frame->page(ConfigFunction_VideoOverlay));
    // The record enables the page, while the snapshot shows up as a pixmap with a width above 0.
    // Both are awaited, because the mask is drawn over the snapshot.
    if (!ShotSession::waitFor([&] { return overlay->isEnabled() && overlay->picture()->pixmap().width() > 0; },
                              30000)) {
        qWarning("the overlay page got no record or snapshot");
        ShotKit::ok = false;
    }
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("media-overlay.png"));

    // removeWidget takes the frame out of the stack without deleting it. The manager that created
    // it is then released while host still exists.
    host.removeWidget(frame);
    CFuncWidgetManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
