#pragma once
// The electronic map page: on the left the "Maps" tree (the user's maps, their sub-maps and
// camera markers) and the "All Channels" device tree from which channels are dragged; on the
// right the map view. The page owns the user's map file, keeps the tree in step with the view,
// saves the file when the view reports a change, passes alarms to the view so that markers
// blink, and follows renamed and removed devices.

#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>
#include <memory>

#include "core/AlarmState.h"
#include "core/CGlobalLogic.h"
#include "widgets/CDropWidget.h"

namespace tinyxml2 {
class XMLElement;
}
class CDeviceTreeView;
class CEMapView;
class CMapDocument;
class QAction;
class QCheckBox;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;

class CEMapWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CEMapWidget(QWidget *parent = nullptr);
    ~CEMapWidget() override;

    CEMapView *view() const { return m_view; }
    CDeviceTreeView *mapTree() const { return m_mapTree; }
    CDeviceTreeView *channelTree() const { return m_channelTree; }
    CMapDocument *document() const { return m_document.get(); }
    QStandardItemModel *mapModel() const;
    bool isDragging() const { return m_dragging; }

    // The user's map file and pictures folder; empty while no user is logged in.
    static QString mapFilePath();
    static QString picturesFolder();
    // The camera key a drag of a channel-tree item carries: "<device>_<channel>" for a channel
    // and "<device>_0" for an IP camera; empty for anything else.
    static QString channelDragKey(const QModelIndex &index);
    // Whether an alarm record begins an alarm (else it ends one).
    static bool alarmBegins(const Zabrel_LogInfo &record) { return AlarmState::begins(record); }

public slots:
    void onViewItemLClicked(const QModelIndex &index);
    void onViewItemRClicked(const QModelIndex &index);
    void onTriggerTreeBackContex();
    void onViewItemDoubleClicked(const QString &id);
    void onItemRemove(const QString &id);
    void onMapChanged();
    void onMapAdded(const QString &parentId, const QString &path, const QString &name, QPoint pos);
    void onMapAdded(const QString &path, const QString &name);
    void onItemAdded(const QString &mapId, const QString &key, QPoint pos);
    void onAddMap();
    void onRemove();
    void onChannelItemLClicked(const QModelIndex &index);
    void onChannelDraged(long device, int channel, int usage);
    void onEmapAlarm(Zabrel_LogInfo record);
    void onUpdateDeviceInfo(Zabrel_DeviceInfo device);
    void onDeviceRemoved(Zabrel_DeviceInfo device);
    void onUpdateMap(const QString &path);

signals:
    void sig_emapAlarm(long device, int channel, int type, int status);

private:
    void loadMapFile(const QString &path);
    void releaseDocument();
    void fillMapTree();
    void appendChildItems(tinyxml2::XMLElement *element, QStandardItem *parent);
    bool selectCurrentSceneItem();
    QStandardItem *mapItem(const QString &id) const;
    void save();

    QTabWidget *m_tabs;
    QCheckBox *m_showPreview;
    CEMapView *m_view = nullptr;
    QAction *m_addMapAction;
    QAction *m_removeAction;
    QPersistentModelIndex m_currentMapIndex;
    QPersistentModelIndex m_selectedIndex;
    QPersistentModelIndex m_channelIndex;
    CDeviceTreeView *m_mapTree;
    CDeviceTreeView *m_channelTree;
    bool m_dragging = false;
    std::unique_ptr<CMapDocument> m_document;
    tinyxml2::XMLElement *m_mapsElement = nullptr;
    // The map shown and its centre when the file is read again, so the same place stays in sight.
    QString m_keepMapId;
    QPoint m_keepCentre;
};
