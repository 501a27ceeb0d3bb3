// Screenshots of the intelligent-alarm tabs against the real library and the emulator: the plate
// and face detection pages of the configuration frame, and their two area dialogs opened by the
// pages' Setting buttons on a snapshot of the emulated camera's channel.

#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstring>

#include "ShotKit.h"
#include "ShotSession.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/recognition/CFaceDetectConfig.h"
#include "config/recognition/CFaceDetectSelectAreaConfig.h"
#include "config/recognition/CIntelligentAlarmConfig.h"
#include "config/recognition/CLPRConfig.h"
#include "config/recognition/CLPRDetectConfig.h"
#include "core/CGlobalLogic.h"
#include "shell/CFuncWidgetManager.h"

namespace {
using ShotSession::waitFor;

template <class R> R detectionRecord()
{
    R r;
    std::memset(&r, 0, sizeof r);
    r.head.recordSupported = 1;
    r.head.snapshotSupported = 1;
    r.head.ptzSupported = 1;
    r.head.logSupported = 1;
    r.head.ftpSupported = 1;
    r.head.channelCountA = 4;
    r.head.alarmOutCount = 1;
    r.enable = 1;
    r.linkage.recordDelay = 30;
    r.linkage.alarmOutDelay = 20;
    r.linkage.interval = 60;
    r.linkage.recordChannels[0] = 1;
    r.linkage.ptz[0] = {1, 5};
    r.linkage.flag(AlarmLinkageBlock::FlagLog) = 1;
    return r;
}

// Opens the tab's page, shoots it, then presses its Setting button and shoots the dialog.
void shootTab(QWidget &host, CIntelligentAlarmConfig *tabs, int index, const QString &pageShot, QWidget *dialog,
              const QString &dialogShot)
{
    tabs->tabs()->setCurrentIndex(index);
    auto *page = qobject_cast<CPictureDetectionPage *>(tabs->tabs()->widget(index));
    waitFor([&] { return page->isEnabled() && page->recordDelivered(); }, 30000);
    ShotKit::settle();
    ShotKit::save(host.grab(), pageShot);
    page->settingButton()->click();
    if (!waitFor([&] { return dialog->isVisible(); }, 30000)) {
        qWarning("the dialog of %s did not open", qPrintable(pageShot));
        ShotKit::ok = false;
        return;
    }
    ShotKit::settle();
    ShotKit::save(dialog->grab(), dialogShot);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const long device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Gate"));
    QTemporaryDir pictures;
    logic->setCapturePath(pictures.path());

    QByteArray capability(185, '\0');
    capability[168] = 1;
    capability[171] = 1;
    emulator.command(QStringLiteral("record 0 1000 -1 ") + QString::fromLatin1(capability.toHex()));
    auto plate = detectionRecord<PLATE_CHECK_ALARM_CONFIG_INFO>();
    plate.recognition.province = 6;   // 粤
    plate.recognition.cityLetter = 2; // C
    plate.recognition.area = {1024, 3072, 6144, 3072};
    plate.recognition.maxPlateWidth = 200;
    plate.recognition.minPlateWidth = 80;
    logic->setDeviceConfig(device, 0, DeviceConfig_PlateCheck, reinterpret_cast<const char *>(&plate),
                           int(sizeof plate));
    auto face = detectionRecord<FACE_CHECK_ALARM_CONFIG_INFO>();
    face.area = {2048, 1024, 4096, 5120};
    logic->setDeviceConfig(device, 0, DeviceConfig_FaceCheck, reinterpret_cast<const char *>(&face), int(sizeof face));
    ShotKit::settle(1000);

    auto *frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
    QStackedWidget host;
    host.addWidget(frame);
    host.setGeometry(20, 20, 1100, 760);
    host.show();
    emit frame->bindDeviceChannel(device, 0);
    waitFor([&] { return frame->panel()->isEnabled() && frame->pendingRequests() == 0; }, 30000);
    frame->onFunctionSelected(ConfigFunction_IntelligentAlarm);
    auto *tabs = qobject_cast<CIntelligentAlarmConfig *>(frame->container(ConfigFunction_IntelligentAlarm));
    if (!tabs || tabs->tabs()->count() != 2) {
        qWarning("the plate and face tabs are missing");
        CFuncWidgetManager::UnInstance();
        return 1;
    }
    shootTab(host, tabs, 0, QStringLiteral("recognition-plate.png"), tabs->platePage()->lprDialog(),
             QStringLiteral("recognition-plate-dialog.png"));
    if (tabs->platePage()->lprDialog()->isVisible())
        tabs->platePage()->lprDialog()->cancelButton()->click();
    shootTab(host, tabs, 1, QStringLiteral("recognition-face.png"), tabs->facePage()->areaDialog(),
             QStringLiteral("recognition-face-area.png"));
    if (tabs->facePage()->areaDialog()->isVisible())
        tabs->facePage()->areaDialog()->cancelButton()->click();
    host.removeWidget(frame);

    CFuncWidgetManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
