#pragma once
// The graphics scene of one map: the map picture as background, with 500 units of margin on
// every side, and one item per camera marker, sub-map icon or map link stored under the map's
// element of the map file. The scene keeps its items in step with that element, deletes the
// pictures of removed sub-maps, and passes the items' clicks and changes on as its own signals.

#include <QGraphicsScene>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace tinyxml2 {
class XMLElement;
}
class CEMapView;
class QGraphicsPixmapItem;
class QGraphicsWidget;

class CMapScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // view: the map view that registers the scenes of sub-maps (may be null).
    CMapScene(CEMapView *view, bool editable, bool isSubMap);
    // The same, with its picture loaded.
    CMapScene(const QString &picturePath, CEMapView *view, bool editable, bool isSubMap);

    bool loadPicture(const QString &path);
    // Builds the items of the element's children and keeps the element (not owned).
    void loadItems(tinyxml2::XMLElement *mapElement);
    // Places a Camera element (its "pos" is set, it is linked under the map) or links the map
    // an "IMG" element names (a new IIMG element; the IMG element stays with the caller).
    // False when the element is refused; the caller then still owns it.
    bool addElement(tinyxml2::XMLElement *element, QPoint pos);
    // Deletes the map's picture and destroys its element with everything below it.
    void deleteMapData();
    // A marker that carries only a text: no element, not in the item table.
    void addLabel(const QString &id, QPointF pos);

    QMap<QString, QGraphicsWidget *> itemMap() const { return m_items; }
    QGraphicsWidget *itemById(const QString &id) const { return m_items.value(id); }
    bool containsItem(const QString &id) const { return m_items.contains(id); }
    QStringList subMapIds() const;
    QStringList childIds() const;
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    const QPixmap *picture() const { return &m_picture; }
    bool isSubMap() const { return m_isSubMap; }
    tinyxml2::XMLElement *mapElement() const { return m_mapElement; }

    const QString &id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    int alarmCount() const { return m_alarmCount; }
    void setAlarmCount(int count) { m_alarmCount = count; }

public slots:
    // Loads the picture (as loadPicture, without the result).
    void done(const QString &path) { loadPicture(path); }
    void removeItem(const QString &id);
    void removeItem(QGraphicsItem *item);
    void updateItem(const QString &id, const QString &text);
    void removeAll();

signals:
    void itemClicked(const QString &id);
    void itemRClicked(const QString &id);
    void itemDoubleClicked(const QString &id);
    void itemChanged();
    void updateItems(QMap<QString, QGraphicsWidget *> &items);
    void itemRemove(const QString &id);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    void place(class CMapLabelItem *item, const QString &id, QPoint pos);

    QPixmap m_picture;
    QGraphicsPixmapItem *m_background = nullptr;
    tinyxml2::XMLElement *m_mapElement = nullptr;
    QMap<QString, QGraphicsWidget *> m_items;
    CEMapView *m_view;
    bool m_editable;
    bool m_isSubMap;
    QString m_id;
    int m_alarmCount = 0;
};
