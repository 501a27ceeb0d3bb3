// Screenshots of the electronic map page against the real library and the emulator: a floor
// plan with camera markers of an emulated recorder and a sub-map icon, the thumbnail unfolded,
// one marker blinking on an alarm; the page in edit mode; the add-map dialog.

#include <QApplication>
#include <QDropEvent>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include "EmulatorProcess.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "alarm/CEMapView.h"
#include "alarm/CEMapWidget.h"
#include "alarm/CEditMapSources.h"
#include "alarm/CMapLabelItem.h"
#include "alarm/CMapScene.h"
#include "alarm/CThumbnail.h"
#include "alarm/MyMimeData.h"
#include "core/CGlobalLogic.h"
#include "core/FunctionPageId.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CModelManager.h"
#include "shell/CFuncWidgetManager.h"

namespace {
// A floor plan: rooms with walls, doors and their names.
QImage floorPlan()
{
    // The plan is 1200 by 800 pixels, and main() picks its marker positions against these room
    // boundaries, so moving a wall here means checking the points passed to place() too.
    QImage plan(1200, 800, QImage::Format_RGB32);
    plan.fill(QColor(246, 244, 238));
    QPainter p(&plan);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 96), 8));
    p.drawRect(20, 20, 1160, 760);
    p.setPen(QPen(QColor(90, 90, 96), 5));
    // Doors are gaps left between wall segments: this wall at x = 420 stops at y = 330 and resumes
    // at 430, a 100-pixel opening, and the Lobby/Storage wall ends at x = 330, 90 pixels short of
    // it.
    p.drawLine(420, 20, 420, 330);
    p.drawLine(420, 430, 420, 780);
    p.drawLine(20, 400, 330, 400);
    p.drawLine(800, 20, 800, 500);
    p.drawLine(800, 600, 800, 780);
    p.drawLine(420, 520, 800, 520);
    p.setPen(QColor(120, 120, 130));
    QFont f = p.font();
    // A size in pixels rather than points keeps the lettering in the same proportion to the rooms
    // whatever the screen's resolution.
    f.setPixelSize(28);
    p.setFont(f);
    p.drawText(QRect(20, 20, 400, 380), Qt::AlignCenter, QStringLiteral("Lobby"));
    p.drawText(QRect(20, 400, 400, 380), Qt::AlignCenter, QStringLiteral("Storage"));
    p.drawText(QRect(420, 20, 380, 500), Qt::AlignCenter, QStringLiteral("Hall"));
    p.drawText(QRect(420, 520, 380, 260), Qt::AlignCenter, QStringLiteral("Office"));
    p.drawText(QRect(800, 20, 380, 760), Qt::AlignCenter, QStringLiteral("Loading bay"));
    return plan;
}

// A smaller picture, used both for the sub-map behind the icon and as the chosen picture in the
// add-map dialog.
QImage yardPlan()
{
    QImage plan(600, 400, QImage::Format_RGB32);
    plan.fill(QColor(214, 228, 204));
    QPainter p(&plan);
    p.fillRect(QRect(40, 150, 520, 100), QColor(180, 180, 176));
    p.setPen(QColor(90, 100, 90));
    p.drawText(QRect(40, 150, 520, 100), Qt::AlignCenter, QStringLiteral("Gate road"));
    return plan;
}

// Puts a camera marker on the map by handing the view a drop event built here, with no real drag.
// The key is the device id and a channel index from 0, so device 7 and its second channel give
// "7_1"; the point is in scene coordinates.
void place(CEMapView *view, const QString &key, QPoint at)
{
    MyMimeData data;
    data.setData(QStringLiteral("id"), key.toLocal8Bit());
    // The event carries a view position, so the scene point is converted first and the drop lands
    // on the same spot of the plan at whatever zoom or scroll the view has. The event only points
    // to the mime data, which therefore has to outlive the direct call below.
    QDropEvent drop(QPointF(view->mapFromScene(at)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    view->dropEvent(&drop);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CModelManager *models = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Warehouse NVR"));

    // Owns the picture files and deletes them when main() returns, so the page and the dialog can
    // read them by path for the whole run.
    QTemporaryDir dir;
    const QString floor = dir.filePath(QStringLiteral("warehouse.png"));
    const QString yard = dir.filePath(QStringLiteral("yard.png"));
    floorPlan().save(floor);
    yardPlan().save(yard);

    auto *page = qobject_cast<CEMapWidget *>(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Map));
    page->resize(1100, 700);
    page->move(20, 20);
    page->show();
    page->channelTree()->expandAll();
    page->onMapAdded(floor, QStringLiteral("Warehouse"));
    CEMapView *view = page->view();
    emit view->addMap(QStringLiteral("1"), yard, QStringLiteral("Yard"), QPoint(1000, 120));
    page->onViewItemLClicked(page->mapModel()->item(0)->index());
    view->setEditMode(true);
    // One camera per room: (220, 200) falls in the Lobby, (600, 160) in the Hall, (560, 640) in
    // the Office and (950, 560) in the Loading bay. Storage gets none.
    place(view, QStringLiteral("%1_0").arg(device), QPoint(220, 200));
    place(view, QStringLiteral("%1_1").arg(device), QPoint(600, 160));
    place(view, QStringLiteral("%1_2").arg(device), QPoint(560, 640));
    place(view, QStringLiteral("%1_3").arg(device), QPoint(950, 560));
    ShotKit::settle();
    ShotKit::save(page->grab(), QStringLiteral("emap-edit.png"));
    view->setEditMode(false);
    page->mapTree()->expandAll();

    // An alarm on the hall camera; then the operator looks at the whole floor through the
    // unfolded overview.
    Zabrel_LogInfo alarm{};
    alarm.LogType = 1;
    alarm.SubLogType = 2;
    alarm.DeviceID = uint32_t(device);
    // The same channel as the key ending in "_1", whose marker was dropped in the Hall.
    alarm.ChannelID = 1;
    alarm.Status = 1;
    emit logic->alarmInfo(alarm);
    view->thumbnail()->toggleButton()->click();
    view->slider()->setValue(46);
    // (600, 400) is the middle of the 1200 by 800 plan; it is centred after the slider has set the
    // zoom, so the position is worked out at the final scale.
    view->translateto(QPoint(600, 400));
    // Waits past one blink interval, so that the picture is taken after the marker has had time to
    // change.
    ShotKit::settle(CMapLabelItem::kBlinkMs + 200);
    ShotKit::save(page->grab(), QStringLiteral("emap-page.png"));

    CEditMapSources dialog;
    dialog.setPicturePath(yard);
    dialog.show();
    ShotKit::settle();
    ShotKit::save(dialog.grab(), QStringLiteral("emap-add-map.png"));
    dialog.hide();

    page->hide();
    // The pages go first, while the logic and the models they use still exist; the models' thread
    // is stopped before the logic is released.
    CFuncWidgetManager::UnInstance();
    models->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
