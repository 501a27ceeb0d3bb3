// Screenshots of the live tools against the real library and the device emulator: a fish-eye
// channel with the cell's fish-eye tool bar open (ball, then four perspective views), the PTZ
// cruise editor, and the window tool bar.

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QToolButton>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "live/CDisplayWidget.h"
#include "live/CMonitorToolBar.h"
#include "live/CPointTourDialog.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CRealPlayWidget.h"
#include "live/CVRToolWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "live/QSubWidget.h"
#include "widgets/CSkin.h"

namespace {
using ShotKit::save;
using ShotKit::settle;

// Tests the condition before each pass of the event loop, so a condition that already holds
// returns at once. The events handled in between are what let signals, timers and repaints change
// the state that done() looks at. Returns false once ms milliseconds have run out.
bool waitUntil(const std::function<bool()> &done, int ms = 30000)
{
    for (QDeadlineTimer t(ms); !t.hasExpired();) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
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
    if (!emulator.start(1, 4, {QStringLiteral("--fisheye-channel"), QStringLiteral("0")})) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return 1;
    }
    if (!LiveSessionKit::loginAdmin()) {
        qWarning("log-in failed");
        return 1;
    }
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const long device = LiveSessionKit::addEmulatorDevice(emulator, QStringLiteral("Hall"), 4);
    if (device <= 0) {
        qWarning("cannot add the device: %ld", device);
        return 1;
    }
    logic->loadLocalDevices();

    CRealPlayWidget page(nullptr, 0);
    page.setGeometry(60, 40, 1200, 800);
    page.show();
    settle();
    page.setWindowMode(4);
    page.setCurrentWindow(0);
    page.onPlayDevice(device, 1);
    CVideoWnd *grid = page.displayWidget()->grid();
    CVideoWidget *cell = grid->cellAt(0);
    QSubWidget *surface = cell->surface();
    // The tool button and the first picture are separate conditions, and the ball view needs both.
    // A timeout only warns, so the code below still has to test the button for null.
    if (!waitUntil([&] { return surface->vrToolButton() && cell->videoFrame()->hasPicture(); }))
        qWarning("the fish-eye tools did not appear");
    // Window indexes start at 0 and the titles at 1, so window 0 reads "Hall - CH1".
    for (int i = 0; i < 4; ++i)
        grid->setWndText(grid->getWndByIndex(i), QStringLiteral("Hall - CH%1").arg(i + 1));
    if (surface->vrToolButton())
        surface->vrToolButton()->click();
    settle(1500);
    save(page.grab(), QStringLiteral("livetools-fisheye-ball.png"));
    // Asked for only after the click above. Without a bar, the four-view and tool bar pictures are
    // skipped and the run goes on with the cruise editor. If the group has no button with id 7,
    // button() returns null and only the click is left out.
    if (CVRToolWidget *bar = surface->vrToolBar()) {
        if (QAbstractButton *grid4 = bar->buttonGroup()->button(7))
            grid4->click();
        settle(2000);
        save(page.grab(), QStringLiteral("livetools-fisheye-grid4.png"));
        save(bar->grab(), QStringLiteral("livetools-fisheye-toolbar.png"));
    }

    CPointTourDialog *editor = grid->ptzPanel()->cruiseEditor();
    editor->setCruise(3);
    editor->show();
    settle(500);
    save(editor->grab(), QStringLiteral("livetools-cruise-editor.png"));
    editor->hide();

    // A separate bar without a parent, not the one in the page, so its window count and button
    // state are set by hand here.
    CMonitorToolBar bar;
    bar.resize(900, 25);
    bar.SetShowWndNo(4);
    bar.setWndBtnState(BtnRecord, 1);
    bar.show();
    settle(500);
    save(bar.grab(), QStringLiteral("livetools-window-toolbar.png"));

    // The preview is stopped and events run for another 300 ms before shutDown(). The page and the
    // emulator are locals of main, so both still exist during these steps.
    logic->stopDevicePreview(device);
    settle(300);
    LiveSessionKit::shutDown();
    return ShotKit::ok ? 0 : 1;
}
