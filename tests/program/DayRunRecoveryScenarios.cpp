// The scenarios of the operator's day around the live page's recovery: the PTZ panel of a cell,
// cells after a device stalled, the restart under the run command and the reconnection after a
// short outage (the scenario class is declared in DayRunScenarios.h).

#include <cstdio>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardItem>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include "DayRunChecks.h"
#include "DayRunScenarios.h"
#include "core/CGlobalData.h"
#include "core/CMainIni.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CDisplayWidget.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "shell/CLunvikMainWidget.h"

using namespace DayRunChecks;

namespace {
// Runs its step however the scenario ends (a failed check returns early): the emulator device
// that a scenario stalled or killed comes back for the rows after it.
class AtEnd
{
public:
    explicit AtEnd(std::function<void()> step)
        : m_step(std::move(step))
    {
    }
    ~AtEnd() { m_step(); }

private:
    std::function<void()> m_step;
};

void note(const QString &text)
{
    std::printf("kvdayrun: %s\n", qPrintable(text));
    std::fflush(stdout);
}
} // namespace

void DayRunScenarios::doubleClickChannel(CRealPlayWidget *page, long device, int channel)
{
    auto *view = page->findChild<CDeviceTreeView *>();
    QVERIFY(view);
    QStandardItem *item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((item = CModelManager::Instance()->findDeviceItem(DeviceTree, device)) != nullptr
                                 && item->rowCount() > channel,
                             kOnlineMs);
    const QModelIndex index = item->child(channel)->index();
    view->expand(index.parent());
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    QVERIFY(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

void DayRunScenarios::openByDoubleClick(CRealPlayWidget *page, const QList<QPair<long, int>> &channels)
{
    for (int k = 0; k < channels.size(); ++k) {
        QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(channels[k].first), kOnlineMs);
        doubleClickChannel(page, channels[k].first, channels[k].second);
        QTRY_COMPARE_WITH_TIMEOUT(playingWindows(page->windowBase(), 4), k + 1, 20000);
    }
}

bool DayRunScenarios::shownOnScreen(QWidget *window)
{
    if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
        return false;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    return info.waitForFinished(5000) && info.readAllStandardOutput().contains("Map State: IsViewable");
}

bool DayRunScenarios::cellShowsVideo(CVideoWidget *cell, int withinMs)
{
    // New frames, and the cell as it is drawn holds a picture (the test pattern's colours), not
    // the plain look of an empty window.
    const auto colours = [cell] {
        const QImage drawn = cell->grab().toImage();
        QSet<QRgb> seen;
        for (int y = drawn.height() / 8; y < drawn.height(); y += qMax(1, drawn.height() / 8))
            for (int x = drawn.width() / 16; x < drawn.width(); x += qMax(1, drawn.width() / 16))
                seen.insert(drawn.pixel(x, y));
        return seen.size();
    };
    const uint64_t seen = cell->videoFrame()->presentedFrames();
    return QTest::qWaitFor([&] { return cell->videoFrame()->presentedFrames() > seen + 2 && colours() >= 5; },
                           withinMs);
}

// Channels opened by double-click in the device tree of a fresh 4-cell page: a cell's PTZ
// button shows the panel on the screen, the next press leaves it there, and the panel's close
// control hides it; the same from another cell.
void DayRunScenarios::ptzPanelFromCellButton()
{
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(page->windowMode(), 4);
    openByDoubleClick(page, {{1, 0}, {1, 1}, {1, 2}, {1, 3}});
    const QList<CVideoWidget *> cells = visibleCells(page);
    QCOMPARE(cells.size(), 4);
    for (int k = 0; k < 4; ++k)
        QVERIFY2(cellShowsVideo(cells[k], 30000), qPrintable(QString::number(k)));
    CPtzCtrlPanel *panel = page->displayWidget()->grid()->ptzPanel();
    QVERIFY(panel);
    auto *close = panel->findChild<QToolButton *>(QStringLiteral("PtzPanelClose"));
    QVERIFY(close);
    for (CVideoWidget *cell : {cells[0], cells[2]}) {
        QToolButton *ptz = nullptr;
        for (QToolButton *b : cell->findChildren<QToolButton *>())
            if (b->toolTip() == QCoreApplication::translate("CMonitorWidget", "PTZ"))
                ptz = b;
        QVERIFY(ptz);
        QTRY_VERIFY(ptz->isVisible());
        QTest::mouseClick(ptz, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(shownOnScreen(panel), "the PTZ panel is not on the screen", 10000);
        saveShot(QStringLiteral("dayrun_ptz_panel"));
        QTest::mouseClick(ptz, Qt::LeftButton);
        QTest::qWait(300);
        QVERIFY2(shownOnScreen(panel), "a second press closed the PTZ panel");
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY2(!panel->isVisible(), "the close control leaves the PTZ panel shown");
    }
}

// Two channels of a device that stalls and one of a device that does not: once the stalled
// device is back, its cells show video again without a layout change, and all three stay in the
// live layout that the close saves (stalledCellsRestored reads it back).
void DayRunScenarios::cellsBackAfterStall()
{
    CMainIni::writeIniKeys(userIni(), {{QStringLiteral("Monitor/ResumePreview"), true}});
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    openByDoubleClick(page, {{1, 0}, {1, 1}, {2, 0}});
    const QList<CVideoWidget *> cells = visibleCells(page);
    for (int k = 0; k < 3; ++k)
        QVERIFY2(cellShowsVideo(cells[k], 30000), qPrintable(QString::number(k)));
    {
        const AtEnd back([] { emulatorCommand(QStringLiteral("resume 0")); });
        QCOMPARE(emulatorCommand(QStringLiteral("stall 0")), QStringLiteral("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(!deviceOnline(1), kOnlineMs);
        QTest::qWait(15000); // log-in attempts meanwhile get no answer
    }
    QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(1), kOnlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(playingWindows(page->windowBase(), 4), 3, kOnlineMs);
    for (int k = 0; k < 3; ++k)
        QVERIFY2(cellShowsVideo(cells[k], 30000),
                 qPrintable(QStringLiteral("cell %1 shows no video after the stall").arg(k)));
    saveShot(QStringLiteral("dayrun_cells_after_stall"));
    QCOMPARE(CGlobalData::Instance()->openWindows().size(), 3);
    closeMainWindowToEnd();
}

// The layout that cellsBackAfterStall saved: its three cells come back, with video.
void DayRunScenarios::stalledCellsRestored()
{
    CRealPlayWidget *page = livePage(0);
    QVERIFY2(page, "the first live page is not open");
    QTRY_VERIFY(page->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(playingWindows(page->windowBase(), 4), 3, kOnlineMs);
    const QList<CVideoWidget *> cells = visibleCells(page);
    for (int k = 0; k < 3; ++k)
        QVERIFY2(cellShowsVideo(cells[k], 30000), qPrintable(QString::number(k)));
    saveShot(QStringLiteral("dayrun_stalled_cells_restored"));
}

// Run by the run command (scripts/run.sh), which starts its own emulator: the first run changes
// the language, which restarts the program; the run command starts it again with the emulator
// still there, and the second run finds the devices online.
void DayRunScenarios::restartUnderRunCommand()
{
    for (long id = 1; id <= 4; ++id)
        QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(id), kOnlineMs);
    const QString marker = qEnvironmentVariable("LUNVIK_HOME") + QStringLiteral("/restart-asked");
    if (QFile::exists(marker)) {
        note(QStringLiteral("restarted with the devices online"));
        return;
    }
    QFile mark(marker);
    QVERIFY(mark.open(QIODevice::WriteOnly));
    mark.close();
    QComboBox *box = nullptr;
    QToolButton *apply = nullptr;
    openSystemConfig(&box, &apply);
    QVERIFY(box && apply);
    const int other = box->findData(QStringLiteral("Russian"));
    QVERIFY(other >= 0);
    box->setCurrentIndex(other);
    CMessageBox::setPromptHook(pressYes);
    m_endsByItself = true;
    note(QStringLiteral("the language changes, the program restarts"));
    QTest::mouseClick(apply, Qt::LeftButton);
}

// A device away for several seconds (its port refuses connections) is logged in again as soon
// as it is back, not after a pause that grew while it was away; its cell shows video again.
// The bound lies far from both: a pause grown over nine seconds away lasts about seven more.
void DayRunScenarios::quickReconnectAfterShortOutage()
{
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    openByDoubleClick(page, {{3, 0}});
    CVideoWidget *cell = visibleCells(page).value(0);
    QVERIFY(cell && cellShowsVideo(cell, 30000));
    QElapsedTimer sinceBack;
    {
        const AtEnd back([] { emulatorCommand(QStringLiteral("resume 2")); });
        QCOMPARE(emulatorCommand(QStringLiteral("kill 2")), QStringLiteral("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(!deviceOnline(3), kOnlineMs);
        QTest::qWait(9000);
    }
    sinceBack.start();
    QVERIFY(QTest::qWaitFor([] { return deviceOnline(3); }, kOnlineMs));
    const qint64 online = sinceBack.elapsed();
    QVERIFY(cellShowsVideo(cell, kOnlineMs));
    note(QStringLiteral("back after the outage: online after %1 ms, video after %2 ms")
             .arg(online)
             .arg(sinceBack.elapsed()));
    QVERIFY2(online < 4000, qPrintable(QStringLiteral("online only %1 ms after the device came back").arg(online)));
}
