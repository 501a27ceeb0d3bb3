/*
 * Keeps three things in step: the graphics items, the table m_items that finds them by id, and the
 * child elements of the map's element. loadItems() sets the element and builds the items from it;
 * addElement() depends on that and refuses new elements before it. Changes to the table are
 * announced with updateItems, which hands out the table itself by reference. Because removeItem is
 * overloaded here, taking an item out of the scene without touching the document needs the
 * qualified QGraphicsScene::removeItem.
 */
#include "CMapScene.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneDragDropEvent>

#include <tinyxml2.h>

#include "CEMapView.h"
#include "CMapDocument.h"
#include "CMapImageItem.h"
#include "core/LunvikLog.h"

using tinyxml2::XMLElement;

CMapScene::CMapScene(CEMapView *view, bool editable, bool isSubMap)
    : QGraphicsScene(view)
    , m_view(view)
    , m_editable(editable)
    , m_isSubMap(isSubMap)
{
    setObjectName(QStringLiteral("CMapScene"));
}

CMapScene::CMapScene(const QString &picturePath, CEMapView *view, bool editable, bool isSubMap)
    : CMapScene(view, editable, isSubMap)
{
    loadPicture(picturePath);
}

void CMapScene::addLabel(const QString &id, QPointF pos)
{
    auto *label = new CMapLabelItem(id, m_editable);
    label->setPos(pos);
    addItem(label);
}

bool CMapScene::loadPicture(const QString &path)
{
    m_picture = QPixmap(path);
    if (m_picture.isNull()) {
        qCDebug(lcLvAlarm).noquote() << tr("Load picture from %1 false!").arg(path);
        return false;
    }
    if (m_background) {
        QGraphicsScene::removeItem(m_background);
        delete m_background;
    }
    // An 800 x 600 picture gives a scene of 1800 x 1600 starting at -500,-500. The picture stays
    // at 0,0, so item positions are picture pixels.
    setSceneRect(-500, -500, m_picture.width() + 1000, m_picture.height() + 1000);
    m_background = addPixmap(m_picture);
    m_background->setPos(0, 0);
    m_background->setZValue(-1);
    return true;
}

// The item must be in the scene before connectToScene(), which looks the scene up. The table key
// and the item's id must be equal, since the item's signals carry the id and removeItem() searches
// by it.
void CMapScene::place(CMapLabelItem *item, const QString &id, QPoint pos)
{
    item->setPos(pos);
    addItem(item);
    item->connectToScene();
    m_items.insert(id, item);
    item->setId(id);
}

// A null element empties the scene's item table and leaves the scene without a map element.
void CMapScene::loadItems(XMLElement *mapElement)
{
    // Reloading shows every child once: the old items go, their elements stay in the document.
    for (QGraphicsWidget *item : std::as_const(m_items)) {
        QGraphicsScene::removeItem(item);
        delete item;
    }
    m_items.clear();
    for (XMLElement *child = mapElement ? mapElement->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        const QString id = CMapDocument::text(child, "id");
        if (!child->Attribute("id"))
            continue;
        CMapLabelItem *item = nullptr;
        if (qstrcmp(child->Name(), "Map") == 0) {
            item = new CMapImageItem(child, m_editable);
            // A nested map is also handed to the view; its own children get no items in this
            // scene.
            if (m_view)
                m_view->setMapScene(child, false, false);
        } else {
            item = new CMapLabelItem(child, m_editable);
        }
        place(item, id, CMapDocument::position(child));
    }
    m_mapElement = mapElement;
    emit updateItems(m_items);
}

// The id checks come before any change, so an element refused by them is untouched. A null element
// only announces the current items again. Ids are unique across cameras and links, as both share
// one table.
bool CMapScene::addElement(XMLElement *element, QPoint pos)
{
    if (!element) {
        emit updateItems(m_items);
        return true;
    }
    if (!element->Attribute("id") || !m_mapElement)
        return false;
    const QString id = CMapDocument::text(element, "id");
    if (m_items.contains(id))
        return false;
    CMapLabelItem *item = nullptr;
    if (qstrcmp(element->Name(), "Camera") == 0) {
        CMapDocument::setText(element, "pos", CMapDocument::positionText(pos));
        m_mapElement->InsertEndChild(element);
        item = new CMapLabelItem(element, m_editable);
    } else if (qstrcmp(element->Name(), "IMG") == 0) {
        if (CMapDocument::text(m_mapElement, "id") == id)
            return false; // a map is never linked onto itself
        XMLElement *link = m_mapElement->GetDocument()->NewElement("IIMG");
        CMapDocument::setText(link, "id", id);
        link->SetAttribute("posx", pos.x());
        link->SetAttribute("posy", pos.y());
        if (const char *name = element->Attribute("name"))
            link->SetAttribute("name", name);
        m_mapElement->InsertEndChild(link);
        item = new CMapImageItem(link, m_editable);
    } else {
        return false;
    }
    place(item, id, pos);
    emit updateItems(m_items);
    return true;
}

// The picture goes first because its name is read from the element. The items stay in the scene,
// so their element pointers must be cleared before a later release could write through them.
void CMapScene::deleteMapData()
{
    if (!m_mapElement)
        return;
    CMapDocument::deletePicture(m_mapElement);
    if (tinyxml2::XMLNode *parent = m_mapElement->Parent())
        parent->DeleteChild(m_mapElement);
    else
        m_mapElement->GetDocument()->DeleteNode(m_mapElement);
    m_mapElement = nullptr;
    // The items' elements went with the map's element.
    for (QGraphicsWidget *item : std::as_const(m_items))
        static_cast<CMapLabelItem *>(item)->forgetElement();
}

QStringList CMapScene::subMapIds() const
{
    QStringList ids;
    for (XMLElement *m = m_mapElement ? m_mapElement->FirstChildElement("Map") : nullptr; m;
         m = m->NextSiblingElement("Map"))
        ids.append(CMapDocument::text(m, "id"));
    return ids;
}

// Reads the document, not the item table, and skips children without an id.
QStringList CMapScene::childIds() const
{
    QStringList ids;
    for (XMLElement *c = m_mapElement ? m_mapElement->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        if (c->Attribute("id"))
            ids.append(CMapDocument::text(c, "id"));
    }
    return ids;
}

// The item's setEditable() doesn't repaint, so update() is called here to show or hide the close
// button.
void CMapScene::setEditable(bool editable)
{
    for (QGraphicsWidget *item : std::as_const(m_items)) {
        static_cast<CMapLabelItem *>(item)->setEditable(editable);
        item->update();
    }
    m_editable = editable;
}

// Pictures are deleted before the overload below destroys the element that names them. An id not
// in the table does nothing, not even a signal.
void CMapScene::removeItem(const QString &id)
{
    QGraphicsWidget *item = m_items.value(id);
    if (!item)
        return;
    for (XMLElement *c = m_mapElement ? m_mapElement->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        if (qstrncmp(c->Name(), "Map", 3) == 0 && CMapDocument::text(c, "id") == id)
            CMapDocument::deletePicture(c);
    }
    removeItem(static_cast<QGraphicsItem *>(item));
    emit itemRemove(id);
}

void CMapScene::removeItem(QGraphicsItem *item)
{
    auto *label = dynamic_cast<CMapLabelItem *>(item);
    // For a label outside the table key() returns a default id, so the id is looked up again to
    // confirm the match. Such items are only taken out and deleted, without a signal.
    const QString id = label ? m_items.key(label) : QString();
    if (label && m_items.value(id) == label) {
        label->removeElement();
        m_items.remove(id);
        // Taking an item out of the scene passes its ownership to the caller, hence the delete.
        // The signals follow once the table no longer holds the item.
        QGraphicsScene::removeItem(item);
        delete item;
        emit itemChanged();
        emit updateItems(m_items);
        return;
    }
    QGraphicsScene::removeItem(item);
    delete item;
}

void CMapScene::updateItem(const QString &id, const QString &)
{
    if (auto *item = static_cast<CMapLabelItem *>(m_items.value(id)))
        item->loadFromElement();
}

// Unlike the clearing in loadItems(), this also destroys the items' elements in the document. Each
// pass shrinks the table by one.
void CMapScene::removeAll()
{
    while (!m_items.isEmpty())
        removeItem(static_cast<QGraphicsItem *>(m_items.first()));
}

void CMapScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

// By default a scene ignores a drag move that no item accepts; accepting here keeps empty parts of
// the map open to drags.
void CMapScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}
