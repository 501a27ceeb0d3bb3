// Screenshots of the device system pages against the real library and the emulator: the disk
// page with the emulated recorder's disks and its partition dialog, the exception events page,
// the maintenance page, the lighting controller page with its channel dialog, and the panel
// while the maintenance page's firmware upgrade runs.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstring>
#include <functional>

#include "EmulatorProcess.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "config/AbnormalAlarmRecord.h"
#include "config/AutoMaintainRecord.h"
#include "config/CBallastChannelSetWidget.h"
#include "config/CBallastConfigWidget.h"
#include "config/CBallastSetWidget.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/CDiskConfig.h"
#include "config/CDiskPartitionWidget.h"
#include "config/CExceptionHandling.h"
#include "config/CLightControlDialog.h"
#include "config/COtherToolFunctionConfig.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/CSkin.h"

namespace {
// Runs events until the condition holds or the time is up, and returns the condition's final
// state, so callers can tell a timeout from success.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer t(ms);
    while (!done() && !t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Takes finished bytes instead of a structure, which lets main() store one structure as two
// records.
void storeRecord(EmulatorProcess &emulator, int raw, const QByteArray &bytes)
{
    emulator.command(QStringLiteral("record 0 %1 -1 %2").arg(raw).arg(QString::fromLatin1(bytes.toHex())));
}

// Returns to the panel first, then chooses the page and waits for it to become enabled. The result
// is false after 30 seconds.
bool openPage(CDeviceConfigWidget *frame, int id)
{
    frame->onReturnMainPanel();
    frame->onFunctionSelected(id);
    return waitFor([&] { return frame->page(DeviceConfigFunctionId(id))->isEnabled(); }, 30000);
}
} // namespace

// Stores the exception and maintenance records before the frame is bound, then takes the pages in
// turn. The upgrade comes last, as it keeps the device busy and its picture depends on running
// progress.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CModelManager *models = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Front door"));

    // The recorder's exception events: storage and network conditions with their actions.
    auto exception = std::make_unique<ABNORMAL_ALARM_CONFIG_INFO>();
    std::memset(exception.get(), 0, sizeof *exception);
    // Marks the listed positions in head; 3 and 4 are left out and stay 0 from the memset.
    for (int b : {0, 1, 2, 5, 6, 7, 8, 9, 10})
        exception->head[b] = 1;
    exception->lowSpaceEnable = 1;
    exception->lowSpaceLimit = 10;
    exception->lowSpace.flag(AlarmLinkageBlock::FlagMessage) = 1;
    exception->lowSpace.flag(AlarmLinkageBlock::FlagBuzzer) = 1;
    exception->lowSpace.flag(AlarmLinkageBlock::FlagEmail) = 1;
    storeRecord(emulator, 1012, QByteArray(reinterpret_cast<const char *>(exception.get()), int(sizeof *exception)));

    // Maintenance: reboot on Mondays at 3, delete after 30 days, an online version known.
    AUTOMAINTAIN_CONFIG maintain{};
    maintain.maintainSupported = 1;
    maintain.autoUpgradeSupported = 1;
    maintain.autoRebootDay = 3;
    maintain.autoRebootHour = 3;
    maintain.autoDeleteDays = 30;
    maintain.autoUpgradeEnabled = 1;
    qstrcpy(maintain.hardwareName, "ZV-NVR-3104");
    maintain.buildYear = 2026, maintain.buildMonth = 6, maintain.buildDay = 1;
    maintain.onlineCheckResult = 1;
    maintain.onlineUpgradeSupported = 1;
    maintain.onlineVersionAvailable = 1;
    qstrcpy(maintain.onlineVersionName, "General_NVR_V4.03.R11.20261120");
    qstrcpy(maintain.onlineVersionDate, "2026-11-20");
    const QByteArray maintainBytes(reinterpret_cast<const char *>(&maintain), int(sizeof maintain));
    // One structure on the client's side is two records on the device: bytes 0 to 95 go to 1030
    // and the next 2988, bytes 96 to 3083, to 1031. A field added before byte 96 would shift
    // everything in the second record.
    storeRecord(emulator, 1030, maintainBytes.left(96));
    storeRecord(emulator, 1031, maintainBytes.mid(96, 2988));

    auto *frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
    QStackedWidget host;
    host.addWidget(frame);
    host.setGeometry(20, 20, 1100, 720);
    host.show();
    emit frame->bindDeviceChannel(device, -1);
    waitFor([&] { return frame->panel()->isEnabled(); }, 30000);

    // A missing record gives a warning here and the picture is still taken; the same holds for the
    // two pages after this one.
    if (!openPage(frame, 27))
        qWarning("the disk page got no record");
    auto *disk = qobject_cast<CDiskConfig *>(frame->page(ConfigFunction_Disk));
    // Selecting the row only highlights it, so the click handler is called as well, with the same
    // row, to bring the page into the state a click would give.
    disk->table()->selectRow(1);
    disk->onClickedTableViewDisk(disk->model()->index(1, 0));
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("config-disk.png"));

    CDiskPartitionWidget partition;
    // The two parts add up to the total: 1860000 + 40000 = 1900000. Keep that when changing the
    // numbers.
    partition.setSizes(1860000, 40000, 1900000);
    partition.show();
    ShotKit::settle();
    ShotKit::save(partition.grab(), QStringLiteral("config-disk-partition.png"));
    partition.hide();

    if (!openPage(frame, 22))
        qWarning("the exception page got no record");
    // Index 1 is the second event in the list. The page opens the choice by itself when the index
    // changes, without a click.
    qobject_cast<CExceptionHandling *>(frame->page(ConfigFunction_Exception))->eventList()->setCurrentIndex(1);
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("config-exception.png"));

    if (!openPage(frame, 35))
        qWarning("the maintenance page got no record");
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("config-maintenance.png"));

    // The lighting controller page of the same device, once its sensors have been read.
    {
        // Lives in a block of its own, so this window and its dialog are gone before the upgrade
        // starts.
        CBallastConfigWidget lighting;
        lighting.setGeometry(20, 20, 1100, 720);
        lighting.show();
        lighting.onBindDeviceChannel(device, 0);
        // The first temperature holds kNotConnected until a reading replaces it, which tells a
        // page with real values from an empty one. A timeout only warns.
        if (!waitFor([&] { return lighting.page()->sensors().temperature1 != Zabrel_EBMSensorInfo::kNotConnected; },
                     30000))
            qWarning("no sensor reading");
        ShotKit::settle();
        ShotKit::save(lighting.grab(), QStringLiteral("config-lighting.png"));
        // The widget and the settings used below have to be of the same channel, index 3 in both.
        // The dialog gets its name and time before initLightSet() fills it.
        CLightControlDialog *dialog = lighting.page()->channelWidget(3)->dialog();
        dialog->setFallbackName(QStringLiteral("4Control bus"));
        dialog->setControllerTime(QDateTime::currentDateTime());
        dialog->initLightSet(lighting.page()->settings().channels[3]);
        dialog->show();
        ShotKit::settle();
        ShotKit::save(dialog->grab(), QStringLiteral("config-lighting-dialog.png"));
        dialog->hide();
    }

    // A local upgrade: the picture is taken while the device installs it.
    QTemporaryDir dir;
    QFile firmware(dir.filePath(QStringLiteral("NVR_V4.03.R11.bin")));
    if (firmware.open(QIODevice::WriteOnly))
        firmware.write(QByteArray(2 * 1024 * 1024, 'f'));
    // Closing writes out what is still buffered, so the upgrade finds the full 2 MiB on disk. The
    // temporary folder, a local of main(), keeps the file until the program ends.
    firmware.close();
    auto *tools = qobject_cast<COtherToolFunctionConfig *>(frame->page(ConfigFunction_MaintenanceTools));
    tools->part<QLineEdit>("lineEditFilePath")->setText(firmware.fileName());
    bool taken = false;
    // Connected before the button is clicked, so that no progress is missed. Stage 5 at 49 is
    // passed over, stage 5 at 50 or more takes the picture, and later signals do nothing because
    // taken is set.
    QObject::connect(logic, &CGlobalLogic::updateDeviceUpgradeProgress, &host,
                     [&](long, long, int, int progress, int stage, int) {
                         if (!taken && stage == 5 && progress >= 50) {
                             // Set before processEvents(), since that call may deliver the next
                             // progress signal and enter this lambda again. The events are needed
                             // so that the window shows the new progress before it is grabbed.
                             taken = true;
                             QCoreApplication::processEvents();
                             ShotKit::save(host.grab(), QStringLiteral("config-maintenance-upgrading.png"));
                         }
                     });
    tools->part<QToolButton>("toolButtonLocalUpgrade")->click();
    // The wait also keeps the upgrade moving, as its signals arrive while events run. Here a
    // timeout does count as a failure, because no picture exists then.
    if (!waitFor([&] { return taken; }, 60000)) {
        qWarning("no upgrade progress");
        ShotKit::ok = false;
    }
    // The condition is never true, so this runs events for half a second more, giving late upgrade
    // signals time to arrive before the pages are taken down.
    waitFor([] { return false; }, 500);

    // Same order as the objects depend on each other: frame out of the window, pages released,
    // thread stopped, then the logic and at last the model manager.
    host.removeWidget(frame);
    CFuncWidgetManager::UnInstance();
    models->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
