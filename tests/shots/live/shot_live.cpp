// Screenshots of the live view against the real library and the device emulator: the live
// page 4 x 4 with 16 channels playing, 64 cells with 64 sub streams, 4 x 4 with 16 main
// streams, a maximised cell with the zoom band, and the PTZ panel.

#include <QApplication>
#include <QDeadlineTimer>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "live/CDisplayWidget.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "widgets/CSkin.h"

namespace {
using ShotKit::save;
using ShotKit::settle;

// Waits until the first n cells show pictures (or the time is up).
void waitForVideo(CVideoWnd *grid, int n, int ms = 30000)
{
    for (QDeadlineTimer t(ms); !t.hasExpired();) {
        // The count starts again on every pass, so all n cells must have a picture in the same
        // pass. A missing cell counts as 0, as does one without a picture.
        int playing = 0;
        for (int i = 0; i < n; ++i)
            playing += grid->cellAt(i) && grid->cellAt(i)->videoFrame()->hasPicture();
        if (playing == n)
            return;
        // Events have to run here, or the page could not take in new frames while this loop waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Running out of time gives only a warning: the caller carries on and grabs the cells as they
    // are.
    qWarning("not every cell shows video");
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
    // 64 channels fill the largest layout; the 4 x 4 shots use 16 of them.
    if (!emulator.start(1, 64)) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return 1;
    }
    if (!LiveSessionKit::loginAdmin()) {
        qWarning("log-in failed");
        return 1;
    }
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const long device = LiveSessionKit::addEmulatorDevice(emulator, QStringLiteral("Lobby"), 64);
    if (device <= 0) {
        qWarning("cannot add the device: %ld", device);
        return 1;
    }
    logic->loadLocalDevices();
    logic->waitForLocalDevices(30000);

    CRealPlayWidget page(nullptr, 0);
    page.setGeometry(60, 40, 1200, 800);
    page.show();
    settle();
    // The layout is set and the first cell made current before playing, so that the channels fill
    // the grid from cell 0. The later layouts repeat this order.
    page.setWindowMode(16);
    page.setCurrentWindow(0);
    // The last argument picks the stream: 1 is the sub stream, 0 the main stream used further
    // down.
    page.onPlayDevice(device, 1);
    CVideoWnd *grid = page.displayWidget()->grid();
    waitForVideo(grid, 16);
    for (int i = 0; i < 16; ++i)
        grid->setWndText(grid->getWndByIndex(i), QStringLiteral("Lobby - CH%1").arg(i + 1));
    settle(800);
    save(page.grab(), QStringLiteral("live-4x4.png"));

    page.setWindowMode(64);
    page.setCurrentWindow(0);
    page.onPlayDevice(device, 1);
    waitForVideo(grid, 64);
    settle(1500);
    save(page.grab(), QStringLiteral("live-64.png"));

    // The sub streams are stopped before the grid shrinks, so the 16 cells start again on main
    // streams.
    logic->stopDevicePreview(device);
    settle(500);
    page.setWindowMode(16);
    page.setCurrentWindow(0);
    page.onPlayDevice(device, 0);
    waitForVideo(grid, 16);
    settle(1500);
    save(page.grab(), QStringLiteral("live-4x4-main.png"));
    settle(500);
    void *handle = grid->getWndByIndex(5);
    // Calls the double-click slot directly to maximise the sixth cell; the second call with the
    // same handle, after the shot, restores the grid.
    grid->slot_dbWndClick(handle);
    settle(1500);
    CVideoWidget *cell = grid->cellOf(handle);
    cell->setMouseMode(2);
    // The band is measured from the cell's size, so it is set only after the cell has been
    // maximised. A cell of 1000 by 600 gives corners (250, 150) and (600, 360); multiplying by 3
    // before dividing by 5 keeps the integer arithmetic from yielding 0.
    cell->videoFrame()->setBand(QRect(QPoint(cell->width() / 4, cell->height() / 4),
                                      QPoint(cell->width() * 3 / 5, cell->height() * 3 / 5)));
    settle(500);
    save(page.grab(), QStringLiteral("live-maximised-zoom.png"));
    grid->slot_dbWndClick(handle);

    CPtzCtrlPanel *ptz = grid->ptzPanel();
    ptz->show();
    settle(500);
    save(ptz->grab(), QStringLiteral("live-ptz.png"));
    ptz->hide();

    logic->stopDevicePreview(device);
    // Lets the stopped previews wind down in the event loop before the session is shut down.
    settle(300);
    LiveSessionKit::shutDown();
    return ShotKit::ok ? 0 : 1;
}
