// Screenshots of the alarm centre against the real library and the emulator: the alarm
// settings page, the alarm list with alarms the emulated device raised (one of them handled),
// the alarm linkage panel, the alarm-link project editor and its tile, and the face lists and
// face tip fed with a drawn picture.

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabWidget>
#include <cstring>
#include <vector>

#include "EmulatorProcess.h"
#include "ProgramFolder.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "alarm/AiFaceImages.h"
#include "alarm/AlarmLinkProject.h"
#include "alarm/CAIFaceTipWidget.h"
#include "alarm/CALarmSetWidget.h"
#include "alarm/CAiFaceLeftInfoWidget.h"
#include "alarm/CAiFaceRightInfoWidget.h"
#include "alarm/CAlarmConfigWidget.h"
#include "alarm/CAlarmInfoWidget.h"
#include "alarm/CAlarmLinkNodeWidget.h"
#include "alarm/CLinkProjectConfig.h"
#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CVideoWnd.h"
#include "shell/CFuncWidgetManager.h"

// Takes the pictures in one fixed sequence against a single emulated device, so each stage builds
// on the state left by the ones before: the device has to be logged in before it can raise alarms,
// and the alarms have to be in the shared model before the list page is photographed. A wait that
// runs out never ends the run; the next picture is still taken with whatever has arrived. The
// pages and models belong to singletons that are released at the end, after the panels made on the
// stack have gone out of scope.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    // Without a session the run ends here with 1, before any device is added and without the
    // releases at the end of main.
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CGlobalData::Instance()->setSoundDir(programFolder() + QStringLiteral("/sound/English/"));
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(), QStringLiteral("admin"),
                                        QString(), QStringLiteral("Front door"), 0, 0, 2);
    // Polled by waitFor. The info is initialised afresh on each call, so a login id from an
    // earlier poll cannot count; both a positive result and a positive LoginID are needed.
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
    const struct
    {
        int channel, code;
    } raised[] = {{0, 4}, {2, 1}, {1, 5}, {3, 4}};
    for (const auto &a : raised) {
        // Counted before the alarm is sent. Counted afterwards, a quick alarm could already be
        // included, and the wait for a higher count would run out.
        const int before = alarms->rowCount();
        bool sent = false; // sent once, as soon as the device's link listens for alarms
        ShotSession::waitFor(
            [&] {
                // Any answer but "ok sent=1" leaves the flag false, so the next poll tries again;
                // once it is true the || skips the command and no duplicate alarm is raised.
                sent = sent
                       || emulator.command(QStringLiteral("alarm 0 %1 %2").arg(a.channel).arg(a.code)) == "ok sent=1";
                return sent;
            },
            30000);
        // Waiting here before the next alarm goes out keeps the rows in the order of the table. An
        // alarm that was never sent also passes through this wait, so it can cost 60 seconds in
        // all.
        if (!ShotSession::waitFor([&] { return alarms->rowCount() > before; }, 30000))
            qWarning("alarm %d on channel %d did not arrive", a.code, a.channel);
    }
    auto *list = qobject_cast<CAlarmInfoWidget *>(pages->createWidget(FunctionPage::AlarmInfo));
    list->resize(1100, 600);
    list->show();
    // Calls the slot directly in place of a mouse event, on the second row and second column. It
    // needs at least two alarms in the model; with fewer, index() gives an invalid index.
    list->onItemDoubleClicked(alarms->index(1, 1));
    ShotKit::settle();
    ShotKit::save(list->grab(), QStringLiteral("alarm-list.png"));

    // The alarm linkage panel on its IO-alarm tab (every part) and its loss tab.
    {
        CALarmSetWidget panel;
        panel.resize(1000, 640);
        panel.show();
        ShotKit::settle();
        ShotKit::save(panel.grab(), QStringLiteral("alarm-linkage-io.png"));
        panel.tabs()->setCurrentIndex(3);
        ShotKit::settle();
        ShotKit::save(panel.grab(), QStringLiteral("alarm-linkage-loss.png"));
    }

    // The alarm-link project editor with a stored project of four windows: two video numbers,
    // a window labelled with a device channel, and its tile.
    {
        QSettings ini(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("AlarmGlobal/AlarmSet"), QStringLiteral("12--7"));
        ini.setValue(QStringLiteral("AlarmGlobal/AlarmName"), QStringLiteral("Entrance"));
        ini.setValue(QStringLiteral("AlarmGlobal/AlarmWndNum"), QStringLiteral("4"));
        // Writes the pending values to config.ini before the editor and the tile load the project.
        ini.sync();
        CLinkProjectConfig editor;
        editor.loadProject(0);
        editor.grid()->SetActiveWnd(1);
        editor.onBindChannel(device, 1, 0, 0);
        editor.show();
        ShotKit::settle();
        ShotKit::save(editor.grab(), QStringLiteral("alarm-link-project.png"));
        CAlarmLinkNodeWidget tile;
        tile.setProject(0, AlarmLinkProject::load());
        tile.resize(160, 130);
        tile.show();
        ShotKit::settle();
        ShotKit::save(tile.grab(), QStringLiteral("alarm-link-tile.png"));
    }

    // The face lists fed with a drawn picture of three faces, and a face tip.
    {
        QImage scene(640, 360, QImage::Format_RGB888);
        scene.fill(QColor(70, 90, 120));
        QPainter p(&scene);
        const QColor skins[] = {QColor(230, 190, 160), QColor(180, 130, 100), QColor(250, 215, 190)};
        std::vector<Zabrel_AIFaceInfo_CV_Face> faces(30);
        for (int i = 0; i < 3; ++i) {
            const QRect r(60 + i * 200, 80, 120, 150);
            p.setBrush(skins[i]);
            p.setPen(Qt::NoPen);
            p.drawEllipse(r);
            p.setBrush(Qt::black);
            p.drawEllipse(r.x() + 30, r.y() + 50, 14, 10);
            p.drawEllipse(r.x() + 76, r.y() + 50, 14, 10);
            faces[i].CV_Rect_left = r.left();
            faces[i].CV_Rect_top = r.top();
            // QRect::right() and bottom() are the last pixel inside, so one is added to pass the
            // edge just past the face: face 1 starts at x 260, is 120 wide, right() is 379 and 380
            // is stored.
            faces[i].CV_Rect_right = r.right() + 1;
            faces[i].CV_Rect_bottom = r.bottom() + 1;
            faces[i].CV_Attribute_male = i % 2;
            faces[i].CV_Attribute_age = 25 + 9 * i;
        }
        // The painter has to let go of the picture before it is read and converted.
        p.end();
        const QImage bgr = scene.rgbSwapped(); // the feed takes blue-green-red
        QWidget host;
        auto *box = new QHBoxLayout(&host);
        auto *left = new CAiFaceLeftInfoWidget(&host);
        auto *right = new CAiFaceRightInfoWidget(&host);
        box->addWidget(left);
        box->addWidget(right);
        host.resize(520, 360);
        host.show();
        ShotKit::settle();
        std::vector<unsigned char> bytes(size_t(640) * 360 * 3);
        // Copied row by row because QImage pads its rows to four bytes while the buffer is tightly
        // packed. At 640 pixels a row is 1920 bytes and needs no padding, but another width might;
        // row 2 starts at byte 3840.
        for (int y = 0; y < 360; ++y)
            std::memcpy(&bytes[size_t(y) * 640 * 3], bgr.constScanLine(y), 640 * 3);
        right->setAiFaceData(3, faces.data(), bytes.data(), 640, 360, 1);
        // The list may fill after the feed call has returned, so its count is polled; on a timeout
        // the picture is saved without a warning.
        ShotSession::waitFor([&] { return right->list()->count() == 3; }, 10000);
        ShotKit::settle();
        ShotKit::save(host.grab(), QStringLiteral("alarm-face-lists.png"));
        CAIFaceTipWidget tip(1, 0);
        const QImage cut(AiFaceImages::cutOutFile(logic->getCapturePath(), 0));
        tip.showFaceInfo(0, 1, 0, 0, 34, 0, 0, &cut);
        tip.show();
        ShotKit::settle();
        ShotKit::save(tip.grab(), QStringLiteral("alarm-face-tip.png"));
    }

    CFuncWidgetManager::UnInstance();
    // The models' thread is stopped while the logic still exists, and the model manager itself is
    // released last, after the pages that show its models.
    CModelManager::Instance()->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
