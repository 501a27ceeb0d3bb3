/*
 * Shows a scheme as screen items and writes drops and removals straight back into it. Each item
 * points at a DecoderWnd owned by the scheme, so the items must go before their windows are freed;
 * forgetScheme does this for a whole scheme. m_screens finds a screen by decoder id and holds one
 * screen per id, even where the scheme has two. Drops are taken only in edit state and with a
 * scheme loaded.
 */
#include "QTVWallScene.h"

#include <QBrush>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

#include <algorithm>

#include "CDecoderItem.h"
#include "DecoderProgram.h"
#include "ItemModelDrag.h"
#include "devices/DeviceTreeRoles.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
// The DeviceKindRole value a dragged tree item must carry to be taken as a decoder.
constexpr int kDecoderType = 3;
}

QTVWallScene::QTVWallScene(QObject *parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(QBrush(CSkin::color(TVWallSceneBack)));
}

// Only the lookup map is emptied here; the base class destructor deletes the items still in the
// scene.
QTVWallScene::~QTVWallScene()
{
    m_screens.clear();
}

QStringList QTVWallScene::mimeTypes() const
{
    return {ItemModelDrag::mimeType()};
}

// The item needs its window set beforehand, since the map key is read from it. The scene takes
// ownership of the item. A second screen with the same id replaces the first in the map, though
// both stay in the scene.
CDecoderItem *QTVWallScene::addScreen(CDecoderItem *item)
{
    addItem(item);
    m_screens.insert(item->window()->devID, item);
    connect(item, &CDecoderItem::doubleClicked, this, &QTVWallScene::doubleClicked);
    connect(item, &CDecoderItem::rightClicked, this, &QTVWallScene::rightClicked);
    return item;
}

// Null leaves the wall as it was. The items get plain pointers into the scheme, so it has to
// outlive them.
void QTVWallScene::loadScheme(DecoderProgram *scheme)
{
    if (!scheme)
        return;
    clear();
    m_scheme = scheme;
    for (const auto &wnd : scheme->windows) {
        if (!wnd)
            continue;
        auto *item = new CDecoderItem();
        item->setWindow(wnd.get());
        addScreen(item);
    }
}

void QTVWallScene::setEditStatus(bool on)
{
    m_edit = on;
    for (CDecoderItem *item : std::as_const(m_screens))
        item->setEditable(on);
    // A scheme holding one decoder twice keeps an older screen out of the map; it follows too.
    for (QGraphicsItem *item : items())
        if (item->type() == CDecoderItem::Type)
            static_cast<CDecoderItem *>(item)->setEditable(on);
}

bool QTVWallScene::removeScreen(long deviceId)
{
    CDecoderItem *item = m_screens.take(deviceId);
    if (!item)
        return false;
    // Read before the item is deleted, because the erase below finds the entry by this address.
    // Erasing it frees the window, so the item goes first.
    const DecoderWnd *window = item->window();
    removeItem(item);
    delete item;
    // Only the screen's own entry goes: a scheme may hold one decoder twice, and the other
    // screen still shows (and writes) its entry.
    if (m_scheme) {
        auto &w = m_scheme->windows;
        w.erase(std::remove_if(w.begin(), w.end(), [&](const auto &wnd) { return wnd.get() == window; }), w.end());
    }
    // If decoder 7 is on the wall twice, the map knew only one of its screens. The one left over
    // is entered now, so that lookups and a further removeScreen(7) find it.
    for (QGraphicsItem *other : items()) {
        if (other->type() != CDecoderItem::Type || other->parentItem())
            continue;
        auto *screen = static_cast<CDecoderItem *>(other);
        if (screen->window() && screen->window()->devID == deviceId) {
            m_screens.insert(deviceId, screen);
            break;
        }
    }
    return true;
}

// Hides QGraphicsScene::clear and deletes only the screens, leaving other top-level items in
// place. Child items are deleted by their screen. m_scheme stays set, and the scheme's windows are
// untouched.
void QTVWallScene::clear()
{
    for (QGraphicsItem *item : items()) {
        if (item->type() == CDecoderItem::Type && !item->parentItem()) {
            removeItem(item);
            delete item;
        }
    }
    m_screens.clear();
}

void QTVWallScene::forgetScheme()
{
    clear();
    m_scheme = nullptr;
}

void QTVWallScene::onDeviceDisconnect(long deviceId)
{
    // A decoder without a screen yields null here and is passed over.
    if (CDecoderItem *item = m_screens.value(deviceId)) {
        item->setColor(CDecoderItem::kOffline);
        item->update();
    }
}

void QTVWallScene::onDeviceConnect(long deviceId)
{
    if (CDecoderItem *item = m_screens.value(deviceId)) {
        item->setColor(CDecoderItem::kOnline);
        item->update();
    }
}

void QTVWallScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    QGraphicsScene::dragEnterEvent(event);
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasFormat(mimeTypes().first()))
        return;
    for (const ItemModelDragRecord &record : ItemModelDrag::read(data))
        m_decoderDrag = record.intRole(DeviceKindRole) == kDecoderType;
    // The event is accepted but reports IgnoreAction, so an item view that started a move does not
    // remove the dragged row.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void QTVWallScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // The base class ignores a move where no item below the cursor takes drops, and then no drop
    // could follow on the empty wall.
    if (m_decoderDrag)
        event->accept();
    else
        QGraphicsScene::dragMoveEvent(event);
}

void QTVWallScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!m_edit) {
        FancyMessageBox::showToast(tr("Not Edit Status!"));
        return;
    }
    const QMimeData *data = event->mimeData();
    if (!m_scheme || !data || !data->hasFormat(mimeTypes().first()))
        return;
    // Records are handled one by one; a refused one ends the drop, and screens added before it
    // stay.
    for (const ItemModelDragRecord &record : ItemModelDrag::read(data)) {
        if (record.intRole(DeviceKindRole) != kDecoderType) {
            event->ignore();
            QGraphicsScene::dropEvent(event);
            return;
        }
        const long id = record.intRole(IdRole);
        // Refuses a decoder that already has a screen, and items from any tree but the decoder
        // tree. A missing role reads as -1.
        if (m_screens.contains(id) || record.intRole(TreeRole) != DecoderTree) {
            event->ignore();
            return;
        }
        auto *item = new CDecoderItem(record.roles.value(NameRole).toString());
        auto wnd = std::make_unique<DecoderWnd>();
        wnd->devID = int(id);
        wnd->name = item->name();
        const QPointF at = event->scenePos();
        // The drop point becomes the top left corner, with fractions cut off: (120.7, 80.2) gives
        // 120, 80. The size is the one the new item has by default.
        wnd->rect = QRect(int(at.x()), int(at.y()), int(item->boundingRect().width()),
                          int(item->boundingRect().height()));
        // Taken before the move empties wnd. The address stays valid when the vector grows,
        // because only the unique_ptrs move.
        DecoderWnd *raw = wnd.get();
        m_scheme->windows.push_back(std::move(wnd));
        item->setWindow(raw);
        item->setEditable(true);
        addScreen(item);
    }
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    QGraphicsScene::dropEvent(event);
}
