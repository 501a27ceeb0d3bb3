// Screenshots of the alarm centre against the real library and the emulator: the alarm
// settings page and the alarm list with alarms the emulated device raised, one of them handled.

#include <QApplication>
#include <QStandardItemModel>

#include "EmulatorProcess.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "alarm/CAlarmConfigWidget.h"
#include "alarm/CAlarmInfoWidget.h"
#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/FunctionPageId.h"
#include "ProgramFolder.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lunvik"));
    ShotKit::out = qEnvironmentVariable("KV_SHOT_DIR");
    EmulatorProcess emulator;
    if (!ShotSession::start(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CGlobalData::Instance()->setSoundDir(programFolder() + QStringLiteral("/sound/English/"));
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(), QStringLiteral("admin"),
                                        QString(), QStringLiteral("Front door"), 0, 0, 2);
    auto online = [&] {
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        return logic->getDeviceInfo(device, &info) > 0 && info.LoginID > 0;
    };
    if (!ShotSession::waitFor(online, 30000))
        qWarning("the emulated device did not come online");

    CMainIni::setMotionDetect(true);
    CMainIni::setSoundMD(true);
    CMainIni::setIOAlarm(true);
    CMainIni::setVideoLoss(true);
    CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
    QWidget *config = pages->createWidget(FunctionPage::AlarmConfig);
    config->resize(1100, 720);
    config->show();
    ShotKit::settle();
    ShotKit::save(config->grab(), QStringLiteral("alarm-config.png"));

    QStandardItemModel *alarms = CModelManager::Instance()->model(AlarmList);
    const struct { int channel, code; } raised[] = {{0, 4}, {2, 1}, {1, 5}, {3, 4}};
    for (const auto &a : raised) {
        const int before = alarms->rowCount();
        bool sent = false;   // sent once, as soon as the device's link listens for alarms
        ShotSession::waitFor([&] {
            sent = sent || emulator.command(QStringLiteral("alarm 0 %1 %2").arg(a.channel).arg(a.code)) == "ok sent=1";
            return sent;
        }, 30000);
        if (!ShotSession::waitFor([&] { return alarms->rowCount() > before; }, 30000))
            qWarning("alarm %d on channel %d did not arrive", a.code, a.channel);
    }
    auto *list = qobject_cast<CAlarmInfoWidget *>(pages->createWidget(FunctionPage::AlarmInfo));
    list->resize(1100, 600);
    list->show();
    list->onItemDoubleClicked(alarms->index(1, 1));
    ShotKit::settle();
    ShotKit::save(list->grab(), QStringLiteral("alarm-list.png"));

    CFuncWidgetManager::UnInstance();
    CModelManager::Instance()->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
