// Screenshots of the playback page against the emulator: four channels searched and shown as
// coloured time bars, all four playing from a click on a bar with synchronous play, the time
// panel zoomed in, and the same search as the file list.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QStackedWidget>
#include <QToolButton>

#include "LiveSessionKit.h"
#include "ShotKit.h"
#include "core/CGlobalLogic.h"
#include "live/CDisplayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CPlaybackWidget.h"
#include "playback/CTimeAxle.h"
#include "playback/CTimePanel.h"
#include "playback/CTimePanelItem.h"

namespace {
using ShotKit::save;
using ShotKit::settle;

// Runs events for about 50 ms between two tests. The search below nests two of these: the inner
// one waits for one answer, the outer one repeats the whole query.
bool waitFor(const std::function<bool()> &done, int ms = 30000)
{
    for (QDeadlineTimer t(ms); !t.hasExpired(); settle(50))
        if (done())
            return true;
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
    if (!emulator.start(1, 4)) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return 1;
    }
    if (!LiveSessionKit::loginAdmin()) {
        qWarning("log-in failed");
        return 1;
    }
    const long device = LiveSessionKit::addEmulatorDevice(emulator, QStringLiteral("Lobby"), 4);
    if (device <= 0) {
        qWarning("cannot add the device: %ld", device);
        return 1;
    }
    CGlobalLogic *logic = CGlobalLogic::Instance();
    logic->loadLocalDevices();

    // Inside the main window's page stack, whose skin background the page shows through.
    QStackedWidget host;
    // Created on the heap because the stack becomes its parent; it is taken out and deleted by
    // hand at the end.
    auto *page = new CPlaybackWidget();
    host.addWidget(page);
    host.setGeometry(40, 40, 1400, 900);
    host.show();
    settle();
    page->controlPanel()->playModeCombo()->setCurrentIndex(1); // Time
    page->recordPanelToggle()->setChecked(true);
    CPlaybackRecordTime *view = page->recordTimeView();
    // Yesterday is a complete day whatever the time of the run, so 9:30 is always in the past.
    const QDate day = QDate::currentDate().addDays(-1);
    const bool found = waitFor(
        [&] {
            // Each try closes what is playing and asks for all four channels again. With 5 seconds
            // for an answer and 40 in total, that makes about eight tries.
            page->onSearchRecord_CloseAllPlayBack();
            for (int c = 0; c < 4; ++c)
                page->onQueryDeviceRecord(device, c, QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)), 0,
                                          1);
            // Rows count from 0, so a last row of 3 means that channels 0 to 3 have their bars.
            return waitFor([&] { return view->rows().lastRow() == 3; }, 5000);
        },
        40000);
    if (!found)
        qWarning("the search found no recordings");
    // Switched on before playing starts, so that the single click on row 0 below sets all four
    // channels going.
    page->controlPanel()->syncCheckBox()->setChecked(true);
    // Emits the signal directly in place of a mouse click on the first bar at 9:30.
    emit view->timePanel()->currentTimeChanged(0, QDateTime(day, QTime(9, 30)));
    CVideoWnd *grid = page->displayWidget()->grid();
    // One cell without a picture is enough to keep waiting, so the screenshot does not catch a
    // half-filled grid.
    if (!waitFor([&] {
            for (int i = 0; i < 4; ++i)
                if (!grid->cellAt(i)->videoFrame()->hasPicture())
                    return false;
            return true;
        }))
        qWarning("not every cell shows video");
    settle(2500);
    save(host.grab(), QStringLiteral("playback-4-sync.png"));

    view->timePanel()->axis()->zoomIn();
    view->timePanel()->axis()->zoomIn();
    view->timePanel()->axis()->scrollBy(200);
    // update() only queues a repaint; the settle that follows lets it happen before the grab.
    for (int r = 0; r < view->timePanel()->rowCount(); ++r)
        view->timePanel()->item(r)->update();
    settle(1200);
    // Grabs just the part of host that the time bars cover. mapTo gives the view's top left corner
    // in host's coordinates, and the stack's background stays in the picture.
    save(host.grab(QRect(view->mapTo(&host, QPoint(0, 0)), view->size())),
         QStringLiteral("playback-timebars-zoomed.png"));
    // File mode: the same search as a list of files under the grid.
    page->controlPanel()->playModeCombo()->setCurrentIndex(0);
    settle(800);
    save(host.grab(), QStringLiteral("playback-file-list.png"));

    host.removeWidget(page);
    // The page goes before shutDown(), so that it is not left using a session that has ended.
    delete page;
    LiveSessionKit::shutDown();
    return ShotKit::ok ? 0 : 1;
}
