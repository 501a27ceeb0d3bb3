#pragma once
// The view of the electronic map page: one scene per map of the map file, keyed by map id, one
// of them shown at a time, with a navigation panel (arrows and zoom) in the top-left corner,
// the thumbnail navigator in the bottom-right corner and the edit-mode button in the
// bottom-left corner. In edit mode channels dropped from the page's channel tree become camera
// markers; outside it alarms make their markers blink and bring their map into view.

#include <QGraphicsView>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace tinyxml2 {
class XMLElement;
}
class CMapScene;
class CThumbnail;
class QAction;
class QSlider;
class QToolButton;

class CEMapView : public QGraphicsView
{
    Q_OBJECT

public:
    CEMapView(bool editMode, QWidget *parent = nullptr);
    // In edit mode.
    explicit CEMapView(QWidget *parent = nullptr);
    // In edit mode, showing one picture as a map without id (loadMap).
    CEMapView(const QString &picturePath, QWidget *parent);

    // Drops every scene and builds one for each Map element of maps (null: none).
    void loadMaps(tinyxml2::XMLElement *maps);
    // Deletes every scene; with purge each first deletes its picture and its element.
    void clearMaps(bool purge);
    void showMap(const QString &id);
    void removeMap(const QString &id);
    void removeItemFromMaps(const QString &id);
    void updateItemInMaps(const QString &id, const QString &text);
    void moveCenter(QPoint pos);
    void moveCenter(double x, double y);
    void setEditMode(bool on);
    bool editMode() const { return m_editMode; }
    CMapScene *mapScene(const QString &id) const { return m_scenes.value(id); }
    CMapScene *currentScene() const { return m_current; }
    bool addMapElement(tinyxml2::XMLElement *element, QPoint pos);
    // On the shown map, a marker that carries only a text.
    void addLabel(const QString &text, QPoint pos);
    // Shows a picture as the map id (a scene of its own, without element). 0, or -1 when the
    // picture does not load.
    int loadMap(const QString &id, const QString &picturePath);

    double zoomLevel() const { return m_zoom; }
    QPoint storedCentre() const { return m_centre; }
    CThumbnail *thumbnail() const { return m_thumbnail; }
    QToolButton *editButton() const { return m_editButton; }
    QSlider *slider() const { return m_slider; }
    // A drop on the map (public: the drag sources of tests and screenshots hand it in).
    void dropEvent(QDropEvent *event) override;
    // Whether a right click now offers "Add Map" (a top-level map is shown).
    bool offersAddMap() const;

    // Scale factor per zoom step; zoom level 50 is scale 1.
    static constexpr double kZoomStep = 1.125;

public slots:
    void on_moveCenterUp();
    void on_moveCenterRight();
    void on_moveCenterDown();
    void on_moveCenterLeft();
    void translateto(QPoint pos);
    void on_zoomLarger();
    void on_zoomSmaller();
    void on_zoomChanged(int val);
    // sId: camera key; Status 1 an alarm that begins, else one that ends. 0, or -1 when a
    // beginning alarm finds no marker.
    int on_emapAlarm(const QString &sId, int nType, int Status);
    void AllAlarmMiss(const QString &) {}
    // Registers (or reloads) the scene of a map element; with bNew links the element under
    // the maps root, with bset shows it. 0, or -1 when the element has no id.
    int setMapScene(tinyxml2::XMLElement *nodeInfo, bool bNew = true, bool bset = true);
    // Takes over an element without parent: shows the scene of its id when there is one (and
    // destroys the element), else registers it under the maps root and shows it.
    bool switchMapScene(tinyxml2::XMLElement *mapSource);
    bool switchMapScene(CMapScene *scene, QPointF center);
    bool switchMapScene(const QString &id, QPointF center);
    void onEdit(bool on);
    void onAddMap();
    void onMapAdded(const QString &path, const QString &name);

signals:
    void mapChanged();
    void zoomChanged(int zoom);
    void itemClicked(const QString &id);
    void itemRClicked(const QString &id);
    void itemDoubleClicked(const QString &id);
    void itemRemove(const QString &id);
    // (shown map id, picture path, map name, scene position of the right click)
    void addMap(const QString &parentId, const QString &path, const QString &name, QPoint pos);
    // (shown map id, camera key, scene position)
    void addItem(const QString &mapId, const QString &key, QPoint pos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildPanel();
    void connectScene(CMapScene *scene, bool withThumbnail);
    void showScene(CMapScene *scene, QPoint centre);
    void updateThumbnailRatio();
    void forget(CMapScene *scene);
    void onSceneItemRemoved(const QString &id);
    QPoint pictureMiddle() const;

    double m_zoom = 50;
    QMap<QString, CMapScene *> m_scenes;
    const QPixmap *m_picture = nullptr;
    QWidget *m_panel = nullptr;
    QSlider *m_slider = nullptr;
    CThumbnail *m_thumbnail = nullptr;
    tinyxml2::XMLElement *m_mapsRoot = nullptr;
    QPoint m_pressPos;
    bool m_pressOnItem = false;
    bool m_editMode;
    QToolButton *m_editButton = nullptr;
    CMapScene *m_current = nullptr;
    QPoint m_centre;
    QPoint m_menuPos;
    QAction *m_addMapAction = nullptr;
};
