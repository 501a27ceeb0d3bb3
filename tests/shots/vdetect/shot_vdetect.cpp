// Screenshots of the video detection settings against the real library and the emulator: the
// two motion region dialogs over a snapshot of the emulated camera's channel, and the camera
// motion, camera masking and video loss tabs of the configuration frame.

#include <QApplication>
#include <QDeadlineTimer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstring>
#include <functional>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/alarm/CAreaSelect.h"
#include "config/alarm/CMotionDetectArea.h"
#include "config/alarm/CVDBlindDetect.h"
#include "config/alarm/CVDMotionDetect.h"
#include "config/alarm/CVDVideoLoss.h"
#include "config/alarm/CVideoDetectConfig.h"
#include "config/alarm/CWexAreaSelect.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/CSkin.h"

namespace {
// Runs the event loop until done() holds or the time is up, so answers delivered as events can
// arrive meanwhile. done() is called repeatedly and once more at the end, so it must be cheap and
// repeatable.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer t(ms);
    while (!done() && !t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked again rather than assumed false, so a condition met during the last round of events
    // still counts as success.
    return done();
}

// A snapshot of channel 0 of the device, asked the way the configuration frame asks it.
QString snapshot(CGlobalLogic *logic, long device)
{
    QString path;
    // The connection comes before the request so that its answer is not missed.
    auto c = QObject::connect(logic, &CGlobalLogic::capturePictureByDeviceConfig,
                              [&](long, int, int, const QString &p) { path = p; });
    logic->captureByChannel(device, 0, 0, 0);
    if (!waitFor([&] { return !path.isEmpty(); }, 30000))
        qWarning("no snapshot arrived");
    // The lambda holds a reference to the local path, so it must be disconnected before the
    // function returns, or a later capture would write to a dead variable. After a time-out the
    // returned path is empty.
    QObject::disconnect(c);
    return path;
}

// Fills the head, enable and linkage parts that the three alarm records have in common; the caller
// adds the fields of its own type. R has to be a plain structure, since it is cleared with memset.
template <class R> R detectionRecord()
{
    R r;
    std::memset(&r, 0, sizeof r);
    r.head.recordSupported = 1;
    r.head.snapshotSupported = 1;
    r.head.ptzSupported = 1;
    r.head.logSupported = 1;
    r.head.channelCountA = 4;
    r.head.alarmOutCount = 1;
    r.enable = 1;
    r.linkage.recordDelay = 30;
    r.linkage.alarmOutDelay = 20;
    r.linkage.recordChannels[0] = 1;
    r.linkage.ptz[0] = {1, 5};
    r.linkage.flag(AlarmLinkageBlock::FlagLog) = 1;
    return r;
}

// The video detection tabs of the frame bound to channel 1 of the device.
void shootTabs(CGlobalLogic *logic, EmulatorProcess &emulator, long device)
{
    // 185 bytes, all zero but numbers 10 to 12, sent to the emulator as 370 hex digits. This is
    // done before the frame is created and bound.
    QByteArray capability(185, '\0');
    capability[10] = 1;
    capability[11] = 1;
    capability[12] = 1;
    emulator.command(QStringLiteral("record 0 1000 -1 ") + QString::fromLatin1(capability.toHex()));
    auto blind = detectionRecord<SHELTER_ALARM_CONFIG_INFO>();
    blind.sensitivity = 3;
    logic->setDeviceConfig(device, 0, DeviceConfig_ShelterAlarm, reinterpret_cast<const char *>(&blind),
                           int(sizeof blind));
    auto motion = detectionRecord<MOTION_ALARM_CONFIG_INFO>();
    motion.sensitivity = 4;
    motion.gridRows = 18, motion.gridColumns = 22, motion.gridSizeValid = 1;
    motion.linkage.interval = 30;
    // Each row is a bit mask with one bit per column. 0xFF00 sets bits 8 to 15, so rows 6 to 11
    // mark a block of 6 rows by 8 columns, inside the 18 x 22 grid given above.
    for (int i = 6; i < 12; ++i)
        motion.region.rows[i] = 0xFF00;
    logic->setDeviceConfig(device, 0, DeviceConfig_MotionAlarm, reinterpret_cast<const char *>(&motion),
                           int(sizeof motion));
    auto loss = detectionRecord<VIDEO_LOSS_ALARM_CONFIG_INFO>();
    logic->setDeviceConfig(device, 0, DeviceConfig_VideoLossAlarm, reinterpret_cast<const char *>(&loss),
                           int(sizeof loss));
    // Gives the three records time to be written before the frame is bound to the channel.
    ShotKit::settle(1000);

    auto *frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
    QStackedWidget host;
    host.addWidget(frame);
    host.setGeometry(20, 20, 1100, 720);
    host.show();
    emit frame->bindDeviceChannel(device, 0);
    // Both conditions are needed: the panel has to be enabled and no request may still be pending
    // before a function is chosen.
    waitFor([&] { return frame->panel()->isEnabled() && frame->pendingRequests() == 0; }, 30000);
    frame->onFunctionSelected(ConfigFunction_VideoDetect);
    auto *tabs = qobject_cast<CVideoDetectConfig *>(frame->container(ConfigFunction_VideoDetect));
    // The loop below indexes three names and three tabs, so any other count ends here as a
    // failure.
    if (!tabs || tabs->tabs()->count() != 3) {
        qWarning("the video detection tabs are missing");
        ShotKit::ok = false;
        return;
    }
    const char *names[] = {"vdetect-motion.png", "vdetect-masking.png", "vdetect-videoloss.png"};
    for (int i = 0; i < 3; ++i) {
        tabs->tabs()->setCurrentIndex(i);
        // Switching to a tab may leave its page disabled for a while; the picture is taken once it
        // is enabled, or after 30 seconds as it stands.
        waitFor([&] { return tabs->tabs()->widget(i)->isEnabled(); }, 30000);
        ShotKit::settle();
        ShotKit::save(host.grab(), QLatin1String(names[i]));
    }
    // The motion page's region button: a snapshot of the channel under the record's region.
    tabs->tabs()->setCurrentIndex(0);
    waitFor([&] { return tabs->tabs()->widget(0)->isEnabled(); }, 30000);
    CVDMotionDetect *page = tabs->motionPage();
    // The dialog does not have to be open when click() returns, so its visibility is waited for
    // below.
    page->regionButton()->click();
    CMotionRegionDialog *dialog = page->areaDialog();
    if (waitFor([&] { return dialog->isVisible(); }, 30000)) {
        ShotKit::settle();
        ShotKit::save(dialog->grab(), QStringLiteral("vdetect-motion-region.png"));
        dialog->onbtnCancel();
    } else {
        qWarning("the region dialog did not open");
        ShotKit::ok = false;
    }
    host.removeWidget(frame);
}

// Takes the common base class, so one function serves both region dialogs. The caller sets the
// region beforehand; the picture is set here, before the dialog is shown.
void shoot(CMotionRegionDialog &dlg, const QString &picture, const QString &name)
{
    dlg.setPicture(picture);
    dlg.show();
    ShotKit::settle();
    ShotKit::save(dlg.grab(), name);
    dlg.hide();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ShotKit::begin();
    if (!LiveSessionKit::loadSkin()) {
        qWarning("no built skins");
        return 1;
    }
    EmulatorProcess emulator;
    if (!emulator.start(1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")})) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return 1;
    }
    ShellTestKit::pointSearchAtLoopback(emulator.searchPort());
    if (!LiveSessionKit::loginAdmin()) {
        qWarning("log-in failed");
        return 1;
    }
    CGlobalLogic *logic = CGlobalLogic::Instance();
    // The stored list shown first, so the frame's device tree gets the device added below.
    Zabrel_DeviceGroupInfo group{};
    // Waits until group 0 can be read before the local devices are loaded.
    waitFor([&] { return logic->getGroupInfo(0, &group) == 1; }, 20000);
    logic->loadLocalDevices();
    logic->waitForLocalDevices(30000);
    const long device = LiveSessionKit::addEmulatorDevice(emulator, QStringLiteral("Front door"), 0);
    // On line means that the device's record can be read and its LoginStatus is at least 1. The
    // record is initialised anew for each poll.
    auto online = [&] {
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        return logic->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
    };
    if (!waitFor(online, 30000))
        qWarning("the emulated device did not come online");

    // The folder is deleted with this object at the end of main, so the snapshot file outlasts the
    // dialogs that show it. The capture path is set before the snapshot is asked for.
    QTemporaryDir pictures;
    logic->setCapturePath(pictures.path());
    const QString picture = snapshot(logic, device);

    // A region of the device's 18 x 22 grid: a band along the top and a block lower right.
    MotionRegionMask mask = {};
    // 0x3FFFFF has bits 0 to 21 set, which is all 22 columns, in rows 0 to 2.
    for (int i = 0; i < 3; ++i)
        mask.rows[i] = 0x3FFFFF;
    // 0x3F000 has bits 12 to 17 set: six columns in rows 10 to 15.
    for (int i = 10; i < 16; ++i)
        mask.rows[i] = 0x3F000;
    CAreaSelect free;
    free.setRegion(18, 22, &mask);
    shoot(free, picture, QStringLiteral("vdetect-area.png"));

    MotionRegionMask box = {};
    // 0x7F80 has bits 7 to 14 set, so rows 4 to 11 form one solid rectangle of 8 by 8 cells.
    for (int i = 4; i < 12; ++i)
        box.rows[i] = 0x7F80;
    CWexAreaSelect rect;
    rect.setRegion(18, 22, &box);
    shoot(rect, picture, QStringLiteral("vdetect-area-humanoid.png"));

    shootTabs(logic, emulator, device);

    // The function widgets are released first, while the session they work with still exists.
    CFuncWidgetManager::UnInstance();
    LiveSessionKit::shutDown();
    return ShotKit::ok ? 0 : 1;
}
