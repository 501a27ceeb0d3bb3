// Screenshots of the playback page's building blocks and the record settings page against the
// real library and the device emulator: the device search form with checked channels, the play
// control panel in Time mode, the record list of a device search with one download finished and
// one in progress, the download-by-time dialogs, and the record settings page.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "playback/CDownloadByTimeDialog.h"
#include "playback/CDownloadByTimeFinishedDialog.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CPlaybackSearchDevice.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CRecordSettings.h"
#include "playback/RecordListModel.h"
#include "widgets/CSkin.h"

namespace {
using ShotKit::save;
using ShotKit::settle;

// A page on the main window's page background, as the program shows it.
QStackedWidget *host(QWidget *page, const QSize &size)
{
    auto *stack = new QStackedWidget;
    stack->addWidget(page);
    stack->resize(size);
    stack->show();
    return stack;
}

bool waitFor(const std::function<bool()> &done, int ms = 30000)
{
    for (QDeadlineTimer t(ms); !t.hasExpired();) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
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
    if (!emulator.start(1, 4)) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return 1;
    }
    if (!LiveSessionKit::loginAdmin()) {
        qWarning("login failed");
        return 1;
    }
    CModelManager *models = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    // The user's groups are loaded before a device is added to them.
    waitFor([&] {
        Zabrel_DeviceGroupInfo groups[16];
        int count = 16;
        logic->getGroupList(groups, &count);
        return count >= 1;
    });
    logic->loadLocalDevices();
    long device = -6;
    waitFor(
        [&] {
            device = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(), QStringLiteral("admin"),
                                      QString(), QStringLiteral("Gate"), 0, 4, 1);
            return device != -6;
        },
        20000);
    if (device <= 0) {
        qWarning("no device");
        return 1;
    }
    waitFor([&] {
        QStandardItem *item = models->findDeviceItem(PlaybackTree, device);
        return item != nullptr && item->rowCount() >= 4;
    });
    logic->setDownloadPath(QDir::temp().filePath(QStringLiteral("shot_records_downloads")));

    // The device search form with two channels checked, and the control panel in Time mode.
    auto *form = new CPlaybackSearchDevice;
    QStandardItem *item = models->findDeviceItem(PlaybackTree, device);
    if (item != nullptr && item->rowCount() >= 4) {
        item->child(0)->setCheckState(Qt::Checked);
        item->child(2)->setCheckState(Qt::Checked);
    }
    QStackedWidget *formHost = host(form, QSize(220, 560));
    form->deviceTree()->tree()->view()->expandAll();
    settle(600);
    save(formHost->grab(), QStringLiteral("records_search_device.png"));

    auto *panel = new CPlaybackToolBtnPanel;
    panel->playModeCombo()->setCurrentIndex(1);
    panel->onFastedSpeed(4096);
    QStackedWidget *panelHost = host(panel, QSize(1000, 52));
    settle(300);
    save(panelHost->grab(), QStringLiteral("records_control_panel.png"));

    // The record list of a real device search: row 0 downloaded, row 1 downloading.
    auto *listPage = new CPlaybackRecordList(256);
    CPlaybackRecordList &list = *listPage;
    QObject::connect(logic, &CGlobalLogic::recordSearched, &list, &CPlaybackRecordList::onRecordSearched);
    QStackedWidget *listHost = host(listPage, QSize(1000, 220));
    const QDateTime day(QDate::currentDate().addDays(-1), QTime(8, 0));
    logic->queryDeviceRecord(device, 0, day, day.addSecs(4 * 3600 - 1), 0, 0);
    if (!waitFor([&] { return list.model()->rowCount() >= 4; }))
        qWarning("the search found too little");
    if (list.fileButton(0)) {
        list.fileButton(0)->click();
        waitFor([&] { return list.model()->progress(0) >= 1000; });
    }
    if (list.fileButton(1)) {
        // Shown at 45.7 % before the download's own events arrive.
        list.fileButton(1)->click();
        const Zabrel_RecordInfo r = list.model()->record(1);
        list.onUpdateDownloadFilesPos(device, int(r.Channel), 70001, QString::fromLocal8Bit(r.FileName), QString(),
                                      457);
        list.table()->selectRow(2);
        save(listHost->grab(), QStringLiteral("records_list_downloads.png"));
    }
    settle(300);

    // The two dialogs of a download by time.
    Zabrel_RecordInfo record = list.model()->record(2);
    CDownloadByTimeDialog range(&record);
    range.show();
    settle(300);
    save(range.grab(), QStringLiteral("records_download_range.png"));
    range.close();
    CDownloadByTimeFinishedDialog finished;
    finished.show();
    settle(300);
    save(finished.grab(), QStringLiteral("records_download_finished.png"));
    finished.close();

    // The record settings page with two record disks offered and an enabled plan.
    auto *settingsPage = new CRecordSettings;
    CRecordSettings &settings = *settingsPage;
    const QString disks = QDir::temp().filePath(QStringLiteral("shot_records_disks"));
    QDir().mkpath(disks + QStringLiteral("/disk1"));
    QDir().mkpath(disks + QStringLiteral("/disk2"));
    settings.setDiskSource([disks] {
        return QStringList{disks + QStringLiteral("/disk1"), disks + QStringLiteral("/disk2")};
    });
    QStackedWidget *settingsHost = host(settingsPage, QSize(909, 595));
    settle(300);
    for (int i = 0; i < 250 && settings.probingDisks(); ++i)
        settle(20); // the disks are found off the GUI thread
    settings.enableBox()->setChecked(true);
    settings.startEdit()->setTime(QTime(8, 0));
    settings.endEdit()->setTime(QTime(18, 30));
    if (!settings.diskBoxes().isEmpty())
        settings.diskBoxes().first()->setChecked(true);
    settle(300);
    save(settingsHost->grab(), QStringLiteral("records_settings.png"));

    logic->stopDownloadRecordFile(70001);
    for (QStackedWidget *h : {formHost, panelHost, listHost, settingsHost})
        delete h;
    LiveSessionKit::shutDown();
    return ShotKit::ok ? 0 : 1;
}
