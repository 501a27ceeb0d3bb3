/*
 * Shows maps as graphics scenes, one CMapScene for each map id, and handles moving, zooming,
 * editing, dropped cameras and blinking alarms on them. loadMaps builds the scenes from the map
 * elements; showScene puts one up and sets m_current, m_picture, m_centre and the thumbnail
 * together, and forget takes it down again. The slider leads the zoom: buttons and wheel set its
 * value, and on_zoomChanged scales the view. m_centre is the stored middle of the view in scene
 * units, from which the arrow buttons and resizing work.
 */
#include "CEMapView.h"

#include <QAction>
#include <QDebug>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QTime>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include <tinyxml2.h>

#include "CEditMapSources.h"
#include "CMapDocument.h"
#include "CMapLabelItem.h"
#include "CMapScene.h"
#include "CThumbnail.h"
#include "core/LunvikLog.h"
#include "widgets/FancyMessageBox.h"

using tinyxml2::XMLElement;

namespace {
QToolButton *panelButton(QWidget *panel, const char *name, int x, int y, const QString &icon)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, 16, 16);
    // Without focus, a click on the panel leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(QIcon(icon));
    return b;
}
} // namespace

CEMapView::CEMapView(bool editMode, QWidget *parent)
    : QGraphicsView(parent)
    , m_editMode(editMode)
{
    m_editButton = new QToolButton(this);
    m_editButton->setCheckable(true);
    m_editButton->setChecked(false);
    m_editButton->setObjectName(QStringLiteral("CommonToolButton"));
    // As wide as the longer of its two texts needs in the skin's padding, 150 pixels at least.
    int width = 150;
    // Polishing applies the style sheet first; otherwise sizeHint would measure without the skin's
    // padding.
    m_editButton->ensurePolished();
    // The order matters: the loop leaves the last text, "Enter the edit mode", on the button,
    // which fits its unchecked state.
    for (const QString &text : {tr("Cancel the editor"), tr("Enter the edit mode")}) {
        m_editButton->setText(text);
        width = qMax(width, m_editButton->sizeHint().width());
    }
    m_editButton->setFixedSize(width, 25);
    m_editButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_editButton, &QToolButton::clicked, this, &CEMapView::onEdit);
    auto *corner = new QHBoxLayout(this);
    corner->addWidget(m_editButton);
    corner->setContentsMargins(10, 0, 0, 30);
    corner->setAlignment(Qt::AlignBottom | Qt::AlignLeft);

    setMouseTracking(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAcceptDrops(true);
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    buildPanel();
    setObjectName(QStringLiteral("CEMapView"));
    m_thumbnail = new CThumbnail(this);
    // Zoom 50 is scale 1, as the scale is kZoomStep to the power of zoom minus 50. Zoom and slider
    // are set to the same value before the slider is connected, so setting up scales nothing.
    m_zoom = 50;
    m_slider->setRange(1, 100);
    m_slider->setValue(50);
    m_addMapAction = new QAction(tr("Add Map"), this);
    connect(m_addMapAction, &QAction::triggered, this, &CEMapView::onAddMap);
    connect(m_slider, &QSlider::valueChanged, this, &CEMapView::on_zoomChanged);
    connect(m_thumbnail, &CThumbnail::translateto, this, &CEMapView::translateto);
}

CEMapView::CEMapView(QWidget *parent)
    : CEMapView(true, parent)
{
}

CEMapView::CEMapView(const QString &picturePath, QWidget *parent)
    : CEMapView(true, parent)
{
    loadMap(QString(), picturePath);
}

void CEMapView::buildPanel()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("ContralPanel"));
    m_panel->setWindowTitle(QStringLiteral("Form"));
    m_panel->resize(56, 218);
    m_panel->setStyleSheet(QStringLiteral("QToolButton{border:1px solid rgb(102, 136, 204);border-radius:4px;}\n"
                                          "QToolButton:pressed{border-style:inset;}"));
    QToolButton *up = panelButton(m_panel, "up", 20, 0, QStringLiteral(":/images/up.png"));
    QToolButton *down = panelButton(m_panel, "down", 20, 40, QStringLiteral(":/images/down.png"));
    QToolButton *left = panelButton(m_panel, "left", 10, 20, QStringLiteral(":/images/left.png"));
    QToolButton *right = panelButton(m_panel, "right", 30, 20, QStringLiteral(":/images/right.png"));
    QToolButton *larger = panelButton(m_panel, "larger", 20, 59, QStringLiteral(":/images/larger.png"));
    QToolButton *smaller = panelButton(m_panel, "smaller", 20, 200, QStringLiteral(":/images/smaller.png"));
    m_slider = new QSlider(Qt::Vertical, m_panel);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setGeometry(18, 72, 21, 131);
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:vertical{width:10px;border-image:url(:/images/groove.png);margin:3px;}"
        "QSlider::handle:vertical{border-image:url(:/images/block.png);width:20px;height:9px;margin:0px -3px;}"));
    m_panel->move(10, 10);
    connect(up, &QToolButton::clicked, this, &CEMapView::on_moveCenterUp);
    connect(right, &QToolButton::clicked, this, &CEMapView::on_moveCenterRight);
    connect(down, &QToolButton::clicked, this, &CEMapView::on_moveCenterDown);
    connect(left, &QToolButton::clicked, this, &CEMapView::on_moveCenterLeft);
    connect(larger, &QToolButton::clicked, this, &CEMapView::on_zoomLarger);
    connect(smaller, &QToolButton::clicked, this, &CEMapView::on_zoomSmaller);
}

// ---- Scenes ----

void CEMapView::loadMaps(XMLElement *maps)
{
    // Must come before m_mapsRoot is set, because clearMaps resets it. With false, the scenes go
    // but the map data is not purged.
    clearMaps(false);
    m_mapsRoot = maps;
    for (XMLElement *e = maps ? maps->FirstChildElement("Map") : nullptr; e; e = e->NextSiblingElement())
        setMapScene(e, false, false);
}

// The table and the shared pointers are emptied before the scenes are deleted, so nothing reached
// during the deletion can find a dying scene through them.
void CEMapView::clearMaps(bool purge)
{
    const QList<CMapScene *> scenes = m_scenes.values();
    m_scenes.clear();
    setScene(nullptr);
    m_current = nullptr;
    m_picture = nullptr;
    m_mapsRoot = nullptr;
    for (CMapScene *scene : scenes) {
        if (purge)
            scene->deleteMapData();
        delete scene;
    }
    m_thumbnail->setMapPixmap(nullptr);
}

// Creates the scene of a map element, or reloads the scene already kept under that id. bNew also
// hangs the element under the maps root, and bset shows the scene. The result is 0 on success and
// for a null element, and -1 for an element without an id.
int CEMapView::setMapScene(XMLElement *nodeInfo, bool bNew, bool bset)
{
    if (!nodeInfo)
        return 0;
    const tinyxml2::XMLElement *parent = nodeInfo->Parent() ? nodeInfo->Parent()->ToElement() : nullptr;
    // A map element directly inside another map element is a sub-map, for which offersAddMap
    // refuses the menu.
    const bool subMap = parent && qstrcmp(parent->Name(), "Map") == 0;
    if (!nodeInfo->Attribute("id"))
        return -1;
    const QString id = CMapDocument::text(nodeInfo, "id");
    CMapScene *scene = m_scenes.value(id);
    const bool created = !scene;
    if (created)
        scene = new CMapScene(this, m_editMode, subMap);
    scene->setId(id);
    scene->loadPicture(CMapDocument::text(nodeInfo, "image"));
    scene->loadItems(nodeInfo);
    m_scenes.insert(id, scene);
    if (bset)
        showScene(scene, QPoint());
    if (bNew && m_mapsRoot)
        m_mapsRoot->InsertEndChild(nodeInfo);
    // A reloaded scene is connected already; connecting it again would deliver each of its signals
    // twice.
    if (created)
        connectScene(scene, true);
    return 0;
}

void CEMapView::connectScene(CMapScene *scene, bool withThumbnail)
{
    connect(scene, &CMapScene::itemClicked, this, &CEMapView::itemClicked);
    connect(scene, &CMapScene::itemDoubleClicked, this, &CEMapView::itemDoubleClicked);
    connect(scene, &CMapScene::itemRClicked, this, &CEMapView::itemRClicked);
    // Only the shown scene's items are the thumbnail's dots.
    if (withThumbnail) {
        connect(scene, &CMapScene::updateItems, this, [this, scene](QMap<QString, QGraphicsWidget *> &items) {
            if (scene == m_current)
                m_thumbnail->updateItems(items);
        });
    }
    connect(scene, &CMapScene::itemChanged, this, &CEMapView::mapChanged);
    connect(scene, &CMapScene::itemRemove, this, &CEMapView::onSceneItemRemoved);
}

// The picture is loaded into a new scene first, so a picture that fails to load returns -1 and
// leaves the scene kept under this id untouched. After success the old scene is forgotten and
// deleted before the new one takes its key.
int CEMapView::loadMap(const QString &id, const QString &picturePath)
{
    auto *scene = new CMapScene(this, m_editMode, false);
    if (!scene->loadPicture(picturePath)) {
        delete scene;
        return -1;
    }
    if (CMapScene *old = m_scenes.value(id)) {
        forget(old);
        delete old;
    }
    m_scenes.insert(id, scene);
    scene->setId(id);
    showScene(scene, QPoint());
    connectScene(scene, false);
    return 0;
}

void CEMapView::addLabel(const QString &text, QPoint pos)
{
    if (!m_current)
        return;
    m_current->addLabel(text, pos);
    emit mapChanged();
}

bool CEMapView::switchMapScene(XMLElement *mapSource)
{
    if (!mapSource)
        return false;
    if (CMapScene *scene = m_scenes.value(CMapDocument::text(mapSource, "id")); scene && mapSource->Attribute("id")) {
        showScene(scene, QPoint());
        // The kept scene already has its own element, so a source that hangs nowhere is destroyed
        // here. The caller must not use such an element after the call.
        if (!mapSource->Parent())
            mapSource->GetDocument()->DeleteNode(mapSource);
        return true;
    }
    setMapScene(mapSource, true, true);
    return true;
}

void CEMapView::onSceneItemRemoved(const QString &id)
{
    // A sub-map removed from its parent took its element along: its scene goes too, so that
    // nothing keeps the destroyed element.
    if (CMapScene *gone = m_scenes.value(id)) {
        forget(gone);
        // Deleting waits for the event loop, because this slot runs while a scene is still
        // emitting.
        gone->deleteLater();
    }
    emit itemRemove(id);
}

// Drops the scene from the table, clears the pointers to it if it is shown, and cuts its signals
// to the view. It does not delete the scene; that is left to the caller, who has to do it
// afterwards.
void CEMapView::forget(CMapScene *scene)
{
    m_scenes.remove(m_scenes.key(scene));
    if (scene == m_current) {
        setScene(nullptr);
        m_current = nullptr;
        m_picture = nullptr;
        m_thumbnail->setMapPixmap(nullptr);
    }
    disconnect(scene, nullptr, this, nullptr);
}

QPoint CEMapView::pictureMiddle() const
{
    return m_picture ? QPoint(m_picture->width() / 2, m_picture->height() / 2) : QPoint();
}

void CEMapView::showScene(CMapScene *scene, QPoint centre)
{
    setScene(scene);
    m_current = scene;
    // A missing picture is kept as a null pointer, so the other methods need just one test.
    m_picture = scene->picture()->isNull() ? nullptr : scene->picture();
    // The point (0, 0) stands for "no centre given" and yields the middle of the picture: for 800
    // by 600 that is (400, 300).
    m_centre = centre.isNull() ? pictureMiddle() : centre;
    moveCenter(m_centre);
    m_thumbnail->setMapPixmap(m_picture);
    m_thumbnail->refreshItems(scene->itemMap());
    updateThumbnailRatio();
    // moveCenter has already placed the thumbnail's frame, but picture and ratio were set after
    // that, so it is placed once more.
    m_thumbnail->translate(m_centre);
}

void CEMapView::showMap(const QString &id)
{
    CMapScene *scene = m_scenes.value(id);
    if (!scene || scene == m_current)
        return;
    // Has to precede the switch, because setEditMode works on the current scene: it locks the map
    // being left and saves the file if editing was on.
    setEditMode(false);
    showScene(scene, QPoint());
}

bool CEMapView::switchMapScene(CMapScene *scene, QPointF center)
{
    if (!scene)
        return false;
    showScene(scene, center.toPoint());
    return true;
}

bool CEMapView::switchMapScene(const QString &id, QPointF center)
{
    return switchMapScene(m_scenes.value(id), center);
}

void CEMapView::removeMap(const QString &id)
{
    CMapScene *scene = m_scenes.value(id);
    if (!scene)
        return;
    // A sub-map's element lies inside its parent's, so the sub-maps are cleared first, while their
    // elements still exist. For each map itemRemove is emitted after forget, when the table no
    // longer holds it.
    for (const QString &subId : scene->subMapIds()) {
        if (CMapScene *sub = m_scenes.value(subId)) {
            sub->deleteMapData();
            forget(sub);
            emit itemRemove(subId);
            delete sub;
        }
    }
    scene->deleteMapData();
    forget(scene);
    emit itemRemove(id);
    delete scene;
}

void CEMapView::removeItemFromMaps(const QString &id)
{
    // Removing an item can make onSceneItemRemoved take a sub-map's scene out of m_scenes, so the
    // loop runs over a copy. The guarded pointers turn null for deleted scenes, and the key test
    // skips those forgotten but still waiting for deletion.
    QList<QPointer<CMapScene>> scenes;
    for (CMapScene *s : std::as_const(m_scenes))
        scenes.append(s);
    for (const QPointer<CMapScene> &s : scenes) {
        if (s && m_scenes.key(s.data()) != QString())
            s->removeItem(id);
    }
}

void CEMapView::updateItemInMaps(const QString &id, const QString &text)
{
    for (CMapScene *s : std::as_const(m_scenes))
        s->updateItem(id, text);
}

bool CEMapView::offersAddMap() const
{
    return m_current && !m_current->isSubMap();
}

// ---- Navigation ----

void CEMapView::moveCenter(QPoint pos)
{
    moveCenter(double(pos.x()), double(pos.y()));
}

void CEMapView::moveCenter(double x, double y)
{
    // centerOn stops at the edge of the scrollable area, while the thumbnail is given the wanted
    // point. m_centre is not changed here; callers set it first where it has to follow.
    centerOn(x, y);
    m_thumbnail->translate(int(x), int(y));
}

void CEMapView::on_moveCenterUp()
{
    // The button moves the picture, not the view: the centre goes down the scene, from (400, 300)
    // to (400, 350), and the picture slides up. The other three arrows work the same way. The step
    // is in scene units, so it looks larger when zoomed in.
    m_centre.ry() += 50;
    moveCenter(m_centre);
}

void CEMapView::on_moveCenterRight()
{
    m_centre.rx() -= 50;
    moveCenter(m_centre);
}

void CEMapView::on_moveCenterDown()
{
    m_centre.ry() -= 50;
    moveCenter(m_centre);
}

void CEMapView::on_moveCenterLeft()
{
    m_centre.rx() += 50;
    moveCenter(m_centre);
}

void CEMapView::translateto(QPoint pos)
{
    m_centre = pos;
    moveCenter(m_centre);
}

void CEMapView::on_zoomLarger()
{
    // The slider's valueChanged signal leads to on_zoomChanged, and its range of 1 to 100 stops
    // the step at the ends.
    m_slider->setValue(int(m_zoom) + 1);
}

void CEMapView::on_zoomSmaller()
{
    m_slider->setValue(int(m_zoom) - 1);
}

void CEMapView::updateThumbnailRatio()
{
    if (!m_picture || viewport()->width() <= 0)
        return;
    // The ratio is the scaled picture width over the visible width: a picture 800 wide at zoom 50
    // in a viewport 400 wide gives 2. The check above also prevents a division by zero.
    m_thumbnail->scaled(m_picture->width() * std::pow(kZoomStep, m_zoom - 50) / viewport()->width());
}

void CEMapView::on_zoomChanged(int val)
{
    if (val == int(m_zoom) || val < 1 || val > 100 || !m_picture)
        return;
    // scale multiplies the present transform, so the factor covers just the difference: from 50 to
    // 53 it is kZoomStep cubed. The total thus stays kZoomStep to the power of m_zoom minus 50, on
    // which updateThumbnailRatio and mouseReleaseEvent rely.
    const double factor = std::pow(kZoomStep, val - m_zoom);
    scale(factor, factor);
    m_zoom = val;
    updateThumbnailRatio();
    m_thumbnail->translate(m_centre);
    emit zoomChanged(int(m_zoom));
}

void CEMapView::wheelEvent(QWheelEvent *event)
{
    // The wheel only zooms; it never scrolls.
    const double delta = event->angleDelta().y();
    // Qt counts the wheel in eighths of a degree, and a usual notch is 15 degrees: a delta of 120
    // gives one step, here downwards, from 50 to 49.
    m_slider->setValue(int(m_zoom + (-delta / 8.0) / 15.0));
    event->accept();
}

void CEMapView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    const QSize visible = viewport()->size();
    // The thumbnail takes the viewport's shape before it is moved, because its place in the bottom
    // right corner is worked out from its size.
    if (visible.width() > 0)
        m_thumbnail->setAspectRatio(double(visible.height()) / visible.width());
    m_thumbnail->move(visible.width() - m_thumbnail->width(), visible.height() - m_thumbnail->height());
    moveCenter(m_centre);
    updateThumbnailRatio();
    m_thumbnail->translate(m_centre);
}

void CEMapView::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->position().toPoint();
    // Noted before the base class handles the press; mouseReleaseEvent needs it to tell a dragged
    // marker from a dragged background.
    m_pressOnItem = dynamic_cast<CMapLabelItem *>(itemAt(m_pressPos)) != nullptr;
    QGraphicsView::mousePressEvent(event);
}

void CEMapView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    const QPoint release = event->position().toPoint();
    // A hand drag of the background scrolled the view: the stored centre follows, in scene
    // units. Moving a marker scrolls nothing.
    if (!m_pressOnItem) {
        // Screen pixels are divided by the scale: at scale 2, a press at x 300 released at 200
        // moves the centre 50 units to the right.
        const double s = std::pow(kZoomStep, m_zoom - 50);
        const QPointF moved = QPointF(m_pressPos - release) / s;
        m_centre += moved.toPoint();
    }
    m_thumbnail->translate(m_centre);
    if (event->button() == Qt::RightButton && offersAddMap()) {
        // Kept in view pixels, because the mouse will have moved on by the time the dialog reports
        // a map; onMapAdded turns it into scene units.
        m_menuPos = release;
        QMenu menu(this);
        menu.addAction(m_addMapAction);
        menu.exec(QCursor::pos());
    }
}

// ---- Edit mode, adding maps and dropping channels ----

void CEMapView::setEditMode(bool on)
{
    // A click has already toggled the button by itself, so without a map it must be set back.
    if (!m_current) {
        m_editButton->setChecked(false);
        m_editButton->setText(tr("Enter the edit mode"));
        return;
    }
    const bool was = m_editMode;
    m_editMode = on;
    if (on) {
        m_editButton->setText(tr("Cancel the editor"));
        m_editButton->setChecked(true);
    } else {
        m_editButton->setText(tr("Enter the edit mode"));
        m_editButton->setChecked(false);
        // Saving happens on the change from on to off; a call that finds the mode already off
        // writes nothing. If saving fails, a message appears and the mode is left all the same.
        if (was && m_mapsRoot) {
            if (CMapDocument *doc = CMapDocument::of(m_mapsRoot); doc && !doc->save())
                FancyMessageBox::showToast(tr("Saving the map file failed!"));
        }
    }
    m_current->setEditable(on);
}

void CEMapView::onEdit(bool on)
{
    setEditMode(on);
}

void CEMapView::onAddMap()
{
    const QString path = CEditMapSources::choosePicture(this);
    if (path.isEmpty())
        return;
    // The dialog lives on the stack: exec blocks until it closes, so onMapAdded runs while it
    // still exists.
    CEditMapSources dialog(nullptr);
    connect(&dialog, &CEditMapSources::addMap, this, &CEMapView::onMapAdded);
    dialog.setPicturePath(path);
    dialog.exec();
}

void CEMapView::onMapAdded(const QString &path, const QString &name)
{
    // This passes on a request with the shown map's id and the point of the right-click; the view
    // itself adds no map here.
    if (m_current)
        emit addMap(m_current->id(), path, name, mapToScene(m_menuPos).toPoint());
}

// Returns true once the current map has accepted the element. On false the element stays with the
// caller, who has to free it, as dropEvent does.
bool CEMapView::addMapElement(XMLElement *element, QPoint pos)
{
    if (!element || !element->Attribute("id") || !m_current)
        return false;
    const QString id = CMapDocument::text(element, "id");
    // A map is never put inside a map that it already holds.
    if (CMapScene *named = m_scenes.value(id); named && named->containsItem(m_current->id()))
        return false;
    if (!m_current->addElement(element, pos))
        return false;
    emit mapChanged();
    return true;
}

void CEMapView::dropEvent(QDropEvent *event)
{
    if (!m_editMode) {
        FancyMessageBox::showToast(tr("Not edit mode are not allowed to drag and drop the device"));
        return;
    }
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasFormat(QStringLiteral("id")))
        return;
    const QPoint pos = mapToScene(event->position().toPoint()).toPoint();
    const QString key = QString::fromLocal8Bit(data->data(QStringLiteral("id")));
    // A channel may stand on one map only, so all scenes are searched, not just the one shown.
    for (CMapScene *s : std::as_const(m_scenes)) {
        if (s->itemById(key)) {
            FancyMessageBox::showToast(tr("Channel has been placed!"));
            return;
        }
    }
    if (!m_current || !m_current->mapElement())
        return;
    // tinyxml2 links nodes only within one document, so the camera is created in the document that
    // owns the current map.
    tinyxml2::XMLDocument *doc = m_current->mapElement()->GetDocument();
    XMLElement *camera = doc->NewElement("Camera");
    CMapDocument::setText(camera, "id", key);
    camera->SetAttribute("type", "1");
    camera->SetAttribute("direction", "0");
    if (addMapElement(camera, pos))
        emit addItem(m_current->id(), key, pos);
    else
        doc->DeleteNode(camera);
    // Tells the drag source that nothing was moved, so it has no reason to remove its own entry.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

// ---- Alarms ----

int CEMapView::on_emapAlarm(const QString &sId, int nType, int Status)
{
    // Alarms neither blink nor switch maps while the user is editing.
    if (m_editMode)
        return 0;
    if (nType == -1) {
        AllAlarmMiss(sId);
        return 0;
    }
    // Any status other than 1 counts as the end of the alarm.
    const bool begins = Status == 1;
    CMapScene *holder = m_current;
    // The cast is unchecked, so the ids passed here must belong to label items.
    auto *marker = m_current ? static_cast<CMapLabelItem *>(m_current->itemById(sId)) : nullptr;
    // A map on which an alarm runs is never left for another map's alarm; an alarm that ends
    // on a map not shown stops its marker there, whatever the shown map is doing.
    const bool mayLeave = !m_current || m_current->alarmCount() < 1;
    // Two cases need the search: a start, if no alarm runs on the shown map, and an end, whatever
    // runs there. A start takes the first map holding the id and shows it around the marker; an
    // end goes through all maps and leaves marker null.
    if (!marker && (mayLeave || !begins)) {
        for (CMapScene *s : std::as_const(m_scenes)) {
            auto *found = static_cast<CMapLabelItem *>(s->itemById(sId));
            if (!found)
                continue;
            if (begins) {
                switchMapScene(s, found->pos());
                marker = found;
                holder = s;
                break;
            }
            if (found->blinkTimerId() != 0) {
                found->stop();
                s->setAlarmCount(qMax(0, s->alarmCount() - 1));
            }
        }
    }
    // -1 reports a start that could not be shown, because no map holds the id or the shown map has
    // an alarm running. An end is complete at this point.
    if (!marker)
        return begins ? -1 : 0;
    // The count is the number of blinking markers of the map, so a repeated start or end of
    // one channel never leaves it out of step.
    const bool blinking = marker->blinkTimerId() != 0;
    if (begins) {
        marker->start();
        qCDebug(lcLvAlarm).noquote() << QTime::currentTime().toString(QStringLiteral("mm:ss")) << "Alarm accept";
        // Start, start, end on one channel takes the count from 0 to 1, leaves it at 1, then
        // returns it to 0, which again allows leaving the map.
        if (!blinking)
            holder->setAlarmCount(holder->alarmCount() + 1);
        moveCenter(marker->pos().toPoint());
    } else {
        marker->stop();
        qCDebug(lcLvAlarm).noquote() << QTime::currentTime().toString(QStringLiteral("mm:ss")) << "Alarm miss";
        if (blinking)
            holder->setAlarmCount(qMax(0, holder->alarmCount() - 1));
    }
    return 0;
}
