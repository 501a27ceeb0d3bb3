// Screenshots of tours and views against the real library and the device emulator: the tours
// page with its tiles, the tour editor with bound windows, the save-view dialog and the capture
// dialog showing a snapshot of a live window.

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QStackedWidget>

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
#include "live/CAddViewProjectDlg.h"
#include "live/CCaptureDialog.h"
#include "live/CDisplayWidget.h"
#include "live/CRealPlayWidget.h"
#include "live/CTourConfigWidget.h"
#include "live/CTourProjectConfig.h"
#include "live/CVToolBtnPanel.h"
#include "live/CVideoWnd.h"
#include "widgets/CSkin.h"

#include <QToolButton>

namespace {
using ShotKit::save;
using ShotKit::settle;

// Adds one tour whose first windows show the device's channels 0 to 3. The other windows stay
// unbound: a 64-window tour gets four bound, a one-window tour just channel 0.
void addTour(CGlobalLogic *logic, const char *name, int stay, int windows, long device)
{
    // Zeroed first, so the windows past the fourth carry Valid 0 and no leftover device or
    // channel.
    Zabrel_ProjectInfo tour{};
    std::strncpy(tour.Tour.Name, name, 63);
    tour.Tour.StayTime = uint32_t(stay);
    tour.Tour.WndMode = uint32_t(windows);
    for (int i = 0; i < 4 && i < windows; ++i) {
        tour.Tour.Wnd[i].Valid = 1;
        tour.Tour.Wnd[i].DeviceID = uint32_t(device);
        tour.Tour.Wnd[i].Channel = uint32_t(i);
    }
    logic->appendTourProject(&tour);
}
} // namespace

// Sets up the skin, emulator, log-in and device, where a failure ends the run with 1 at once.
// After that a failed step only clears ShotKit::ok, so the remaining pictures are still taken and
// the session is still shut down.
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
        qWarning("log-in failed");
        return 1;
    }
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const long device = LiveSessionKit::addEmulatorDevice(emulator, QStringLiteral("Lobby"), 4);
    if (device <= 0) {
        qWarning("cannot add the device: %ld", device);
        return 1;
    }
    logic->loadLocalDevices();
    logic->waitForLocalDevices(30000);
    // The window counts run from 1 to 64 and the stay times from 10 to 320, so the tiles show
    // differing layouts and both two- and three-digit times.
    addTour(logic, "Entrance", 20, 4, device);
    addTour(logic, "Parking", 45, 9, device);
    addTour(logic, "Lobby wide", 30, 6, device);
    addTour(logic, "Night round", 40, 8, device);
    addTour(logic, "Single", 10, 1, device);
    addTour(logic, "All floors", 320, 64, device);
    addTour(logic, "Stairs", 80, 16, device);

    // Shown the way the main window shows its pages: in a stack with the page background.
    QStackedWidget host;
    host.setGeometry(60, 40, 1200, 700);
    // Made on the heap because the stacked widget takes ownership when the page is added; the
    // reference below must not be used after host is gone.
    auto *pagePtr = new CTourConfigWidget;
    CTourConfigWidget &page = *pagePtr;
    host.addWidget(pagePtr);
    host.show();
    settle(800);
    save(host.grab(), QStringLiteral("tours-page.png"));

    // Opens the second tile in the editor, so the page must hold at least two tours by now.
    page.onEditProject(page.tileIds().at(1));
    CTourProjectConfig *editor = page.editor();
    editor->move(200, 120);
    settle(300);
    editor->grid()->SetActiveWnd(4);
    editor->deviceTree()->tree()->view()->expandAll();
    settle(800);
    save(editor->grab(), QStringLiteral("tour-editor.png"));
    editor->close();

    CRealPlayWidget live(nullptr, 0);
    live.setGeometry(60, 40, 1200, 800);
    live.show();
    settle();
    live.setCurrentWindow(0);
    live.onRealPlay(device, 0, 0, 1);
    // Leaves as soon as window 0 plays, checking after each 100 ms settle, and after 30 seconds at
    // the latest. A time-out does not end the run.
    for (QDeadlineTimer t(30000); !logic->isWindowPlaying(0) && !t.hasExpired();)
        settle(100);
    settle(1500);

    CAddViewProjectDlg view;
    view.nameEdit()->setText(QStringLiteral("Front door"));
    view.show();
    settle(500);
    save(view.grab(), QStringLiteral("save-view-dialog.png"));
    view.close();

    QString snapshot;
    // Connected before the capture is asked for, so the answer cannot come too early to be
    // noticed. With app as the context the lambda runs in the main thread, where the loop below
    // reads the path without a lock.
    QObject::connect(logic, &CGlobalLogic::capturePicture, &app,
                     [&](long, int, int, const QString &path) { snapshot = path; });
    logic->captureByWnd(0, 0, nullptr);
    for (QDeadlineTimer t(20000); snapshot.isEmpty() && !t.hasExpired();)
        settle(100);
    CCaptureDialog capture;
    // An empty path means the wait ran out, and then the dialog is not asked at all. A negative
    // result from the dialog counts as the same failure.
    if (snapshot.isEmpty() || capture.setCaptureInfo(int(device), 0, 0, snapshot) < 0) {
        qWarning("no snapshot: %s", qPrintable(snapshot));
        ShotKit::ok = false;
    } else {
        capture.show();
        settle(500);
        save(capture.grab(), QStringLiteral("capture-dialog.png"));
        capture.close();
    }

    // The preview started for window 0 is stopped and given a moment to settle before the session
    // under it is shut down.
    logic->stopPreviewByWnd(0);
    settle(300);
    LiveSessionKit::shutDown();
    return ShotKit::ok ? 0 : 1;
}
