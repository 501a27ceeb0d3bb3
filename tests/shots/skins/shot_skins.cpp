// Screenshots of the controls whose colours each skin sets, in both skins, each in a process of
// its own started in it as the program starts in its kept skin: the live page with a cell playing
// and a selected row of the device tree (the current tab's icon above it), the cell's strip, the
// colour panel the cell opens, the batch upgrade with a row in progress, the user cards with an
// operator's delete cross, the alarm outputs' radio buttons, the TV-wall dialogs' title bands and
// the device manager with its disk-status icon; the forms of a ground of their own (the lighting
// controller's page and channel dialog, the plate camera panel as a window), the address editor's
// dots and a page waiting for its device under its loading overlay.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "EmulatorProcess.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "config/CBallastChannelSetWidget.h"
#include "config/CBallastConfigWidget.h"
#include "config/CBallastSetWidget.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/CLightControlDialog.h"
#include "config/DeviceConfigFunctionId.h"
#include "config/alarm/CAlarmIOConfig.h"
#include "config/alarm/CAlarmPeriod.h"
#include "config/recognition/CLPRRealPlayConfigWidget.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "decoder/CDigiChannelCfgPanel.h"
#include "decoder/CRemoteChannelCfgPanel.h"
#include "devicemanager/CModifyDeviceIP.h"
#include "live/CColorControlWidget.h"
#include "live/CDisplayWidget.h"
#include "live/CMonitorWidget.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWnd.h"
#include "pagekit/CConfigPageBase.h"
#include "shell/CAboutDialog.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CLunvikMainWidget.h"

namespace {
using ShotKit::save;
using ShotKit::settle;

// The live page: the device's first channel playing in the first cell and the device's row
// selected in the page's tree.
void saveLive(CLunvikMainWidget &window, int device, const QString &theme)
{
    window.onSelectedFuction(FunctionPage::Monitor1);
    settle(600);
    auto *page = qobject_cast<CRealPlayWidget *>(window.currentPage());
    if (!page) {
        qWarning("no live page");
        ShotKit::ok = false;
        return;
    }
    page->setCurrentWindow(0);
    page->onRealPlay(device, 0, 1, 0);
    CVideoWnd *grid = page->displayWidget()->grid();
    auto *cell = qobject_cast<CMonitorWidget *>(grid->cellAt(0));
    if (!cell || !ShotSession::waitFor([&] { return cell->videoFrame()->hasPicture(); }, 30000)) {
        qWarning("the cell shows no video");
        ShotKit::ok = false;
        return;
    }
    for (QTreeView *tree : page->findChildren<QTreeView *>()) {
        if (!tree->isVisible() || !tree->model() || tree->model()->rowCount() == 0)
            continue;
        const QModelIndex group = tree->model()->index(0, 0);
        tree->expand(group);
        const QModelIndex row = tree->model()->rowCount(group) > 0 ? tree->model()->index(0, 0, group) : group;
        tree->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    }
    settle(800);
    save(window.grab(), QStringLiteral("skins-%1-live.png").arg(theme));
    save(cell->grab(), QStringLiteral("skins-%1-live-cell.png").arg(theme));
    QTest::mouseClick(cell->colorButton(), Qt::LeftButton);
    settle(600);
    if (CColorControlWidget *colour = grid->colorControl(); colour && colour->isVisible()) {
        save(colour->grab(), QStringLiteral("skins-%1-colour-panel.png").arg(theme));
        colour->hide();
    } else {
        qWarning("the colour panel did not open");
        ShotKit::ok = false;
    }
    page->onStopVideo(0);
    settle(300);
}

// The device configuration's alarm outputs page, its radio buttons per channel.
void saveAlarmOutputs(CLunvikMainWidget &window, int device, const QString &theme)
{
    window.onConfig(device);
    auto *frame = qobject_cast<CDeviceConfigWidget *>(
        CFuncWidgetManager::Instance()->existingWidget(FunctionPage::DeviceConfig));
    if (!frame || !ShotSession::waitFor([&] { return frame->panel()->isEnabled(); }, 30000)) {
        qWarning("the device configuration did not open");
        ShotKit::ok = false;
        return;
    }
    frame->onFunctionSelected(ConfigFunction_AlarmOut);
    if (CConfigPageBase *page = frame->page(ConfigFunction_AlarmOut))
        ShotSession::waitFor([&] { return page->isEnabled(); }, 10000);
    settle(600);
    save(window.grab(), QStringLiteral("skins-%1-alarm-outputs.png").arg(theme));
    frame->onReturnMainPanel();
}

template <typename T> void saveDialog(const QString &name)
{
    T dialog;
    dialog.show();
    settle(600);
    save(dialog.grab(), name);
}

// The lighting controller's page once the device's sensors have been read, and a channel's
// dialog: their dark ground is the same in every skin.
void saveLighting(int device, const QString &theme)
{
    CBallastConfigWidget lighting;
    lighting.resize(CMainIni::getWindowSize());
    lighting.show();
    lighting.onBindDeviceChannel(device, 0);
    if (!ShotSession::waitFor(
            [&] { return lighting.page()->sensors().temperature1 != Zabrel_EBMSensorInfo::kNotConnected; }, 30000))
        qWarning("no sensor reading");
    settle(600);
    save(lighting.grab(), QStringLiteral("skins-%1-lighting.png").arg(theme));
    CLightControlDialog *dialog = lighting.page()->channelWidget(0)->dialog();
    dialog->initLightSet(lighting.page()->settings().channels[0]);
    dialog->show();
    settle(600);
    save(dialog->grab(), QStringLiteral("skins-%1-lighting-dialog.png").arg(theme));
    dialog->hide();
}

int runTheme(const QString &theme)
{
    // The skin as the program takes it at its start, from its settings.
    CMainIni::setTheme(theme);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->addUser(QStringLiteral("operator"), QStringLiteral("pw"), 1) <= 0) {
        qWarning("no operator added");
        ShotKit::ok = false;
    }
    const int device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Front door"));
    if (device <= 0) {
        qWarning("the device did not come on line");
        return 1;
    }
    {
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        window.resize(CMainIni::getWindowSize());
        window.show();
        QApplication::setActiveWindow(&window);
        settle(600);
        saveLive(window, device, theme);
        window.onSelectedFuction(FunctionPage::DeviceManager);
        settle(800);
        save(window.grab(), QStringLiteral("skins-%1-devicemanager.png").arg(theme));
        window.onSelectedFuction(FunctionPage::BatchUpgrade);
        settle(600);
        emit logic->updateDeviceBatchUpgradeProgress(device, 0, 0, 18, 4, 0);
        settle(600);
        save(window.grab(), QStringLiteral("skins-%1-batch-upgrade.png").arg(theme));
        window.onSelectedFuction(FunctionPage::UserManager);
        settle(800);
        save(window.grab(), QStringLiteral("skins-%1-user-cards.png").arg(theme));
        saveAlarmOutputs(window, device, theme);
        window.onSelectedFuction(FunctionPage::PlayBack);
        settle(800);
        save(window.grab(), QStringLiteral("skins-%1-playback.png").arg(theme));
        for (int id = FunctionPage::Monitor1; id <= FunctionPage::Monitor4; ++id)
            CFuncWidgetManager::Instance()->releaseLivePage(id);
    }
    CFuncWidgetManager::UnInstance();
    saveDialog<CDigiChannelCfgPanel>(QStringLiteral("skins-%1-tvwall-digital.png").arg(theme));
    saveDialog<CRemoteChannelCfgPanel>(QStringLiteral("skins-%1-tvwall-remote.png").arg(theme));
    saveLighting(device, theme);
    saveDialog<CLPRRealPlayConfigWidget>(QStringLiteral("skins-%1-plate-panel.png").arg(theme));
    saveDialog<CModifyDeviceIP>(QStringLiteral("skins-%1-modify-ip.png").arg(theme));
    // Without a device the page waits for its answer for good: the loading overlay over it.
    saveDialog<CAlarmIOConfig>(QStringLiteral("skins-%1-page-loading.png").arg(theme));
    saveDialog<CPtzCtrlPanel>(QStringLiteral("skins-%1-ptz.png").arg(theme));
    {
        // Its buttons as a camera without PTZ leaves them: the pictures of the disabled face.
        CPtzCtrlPanel ptz;
        for (QAbstractButton *b : ptz.findChildren<QAbstractButton *>())
            b->setEnabled(false);
        ptz.show();
        settle(600);
        save(ptz.grab(), QStringLiteral("skins-%1-ptz-disabled.png").arg(theme));
    }
    saveDialog<CAboutDialog>(QStringLiteral("skins-%1-about.png").arg(theme));
    saveDialog<CAlarmPeriod>(QStringLiteral("skins-%1-alarm-period.png").arg(theme));
    {
        // Qt's own file dialog, as the program opens it (its widgets, not the desktop's).
        QFileDialog files(nullptr, QStringLiteral("Open"), QDir::homePath());
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.show();
        settle(600);
        save(files.grab(), QStringLiteral("skins-%1-file-dialog.png").arg(theme));
    }
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return ShotKit::runThemes(runTheme);
}
