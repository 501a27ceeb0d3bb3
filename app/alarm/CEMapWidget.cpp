/*
 * Keeps three things in step for the electronic map page: the XML map document, the tree model
 * held by CModelManager and the scenes of the map view. Loading runs from the file into the
 * document and from there into the scenes and the tree. Edits made in the view come back as
 * signals, on which the tree is adjusted and the document saved. Removals through the page's menu
 * and removed devices end in a full reload, while additions patch tree and view in place. Alarms
 * and device updates are matched through the key "device_channel", which markers and tree items
 * share.
 */
#include "CEMapWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTabWidget>
#include <cstdio>
#include <cstring>

#include <tinyxml2.h>

#include "CEMapView.h"
#include "CEditMapSources.h"
#include "CMapDocument.h"
#include "CMapScene.h"
#include "EMapTreeRoles.h"
#include "MyMimeData.h"
#include "core/CGlobalLogic.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

using tinyxml2::XMLElement;

namespace {
QString deviceName(long id)
{
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    CGlobalLogic::Instance()->getDeviceInfo(id, &info);
    // strnlen bounds the read by the array size, so a name that fills the array without a
    // terminator is still read correctly.
    return QString::fromLocal8Bit(info.Name, qsizetype(strnlen(info.Name, sizeof info.Name)));
}

// The tree text of a camera key: device name, colon, channel number from 1.
QString cameraText(const QString &key)
{
    int device = 0, channel = 0;
    // Channels count from 0 in the key and from 1 in the text: "12_3" becomes the name of device
    // 12 followed by ":4". A key that does not parse leaves both zeros standing.
    std::sscanf(key.toLatin1().constData(), "%d_%d", &device, &channel);
    return QStringLiteral("%1:%2").arg(deviceName(device)).arg(channel + 1);
}

// Clicks, lookups and removals work on the id and kind stored in the roles; the text is only for
// display. The item belongs to the caller until it is appended to a model or a parent item.
QStandardItem *newItem(const QString &text, const QString &id, const QString &kind, const QString &icon)
{
    auto *item = new QStandardItem(text);
    item->setData(id, EMapIdRole);
    item->setData(kind, EMapKindRole);
    item->setEditable(false);
    if (!icon.isEmpty())
        item->setIcon(CSkin::listIcon(icon));
    return item;
}

// Removes the first item below parent whose id is id, searching each child's subtree before
// the next child.
bool removeTreeItem(QStandardItem *parent, const QString &id)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row);
        if (!child)
            continue;
        // removeRow destroys the child with its whole subtree, so the search has to stop here. One
        // call removes one item; a further item with the same id stays.
        if (child->data(EMapIdRole).toString() == id) {
            parent->removeRow(row);
            return true;
        }
        if (removeTreeItem(child, id))
            return true;
    }
    return false;
}
} // namespace

CEMapWidget::CEMapWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CEMapWidget"));
    setWindowTitle(QStringLiteral("CEMapWidget"));
    resize(742, 513);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_showPreview = new QCheckBox(tr("Show Priview When Alarm"), this);
    m_showPreview->setObjectName(QStringLiteral("checkBoxShowPriviewWhenAlarm"));
    grid->addWidget(m_tabs, 0, 0);
    grid->addWidget(m_showPreview, 1, 0);

    CModelManager *models = CModelManager::Instance();
    m_channelTree = new CDeviceTreeView(m_tabs, 0);
    m_channelTree->setModel(models->model(DeviceTree));
    m_channelTree->header()->hide();
    m_channelTree->expandAll();
    m_mapTree = new CDeviceTreeView(m_tabs, 0);
    m_mapTree->setModel(models->model(EMapTree));
    m_mapTree->header()->hide();
    m_tabs->addTab(m_mapTree, tr("Maps"));
    m_tabs->addTab(m_channelTree, tr("All Channels"));
    m_tabs->setFixedWidth(240);

    m_addMapAction = new QAction(tr("Add Map"), this);
    connect(m_addMapAction, &QAction::triggered, this, &CEMapWidget::onAddMap);
    m_removeAction = new QAction(tr("Remove"), this);
    connect(m_removeAction, &QAction::triggered, this, &CEMapWidget::onRemove);

    m_view = new CEMapView(false, this);
    grid->addWidget(m_view, 0, 1, 2, 1);

    connect(m_mapTree, &CDeviceTreeView::leftClicked, this, &CEMapWidget::onViewItemLClicked);
    connect(m_mapTree, &CDeviceTreeView::rightClicked, this, &CEMapWidget::onViewItemRClicked);
    connect(m_mapTree, &CDeviceTreeView::triggerBackContext, this, &CEMapWidget::onTriggerTreeBackContex);
    connect(m_view, &CEMapView::itemDoubleClicked, this, &CEMapWidget::onViewItemDoubleClicked);
    connect(m_view, &CEMapView::itemRemove, this, &CEMapWidget::onItemRemove);
    // onMapAdded is overloaded; this picks the four-argument form, which carries the parent map
    // and the position of the right click.
    connect(m_view, &CEMapView::addMap, this,
            qOverload<const QString &, const QString &, const QString &, QPoint>(&CEMapWidget::onMapAdded));
    connect(m_view, &CEMapView::addItem, this, &CEMapWidget::onItemAdded);
    connect(m_view, &CEMapView::mapChanged, this, &CEMapWidget::onMapChanged);
    connect(m_channelTree, &CDeviceTreeView::dragStart, this, &CEMapWidget::onChannelDraged);
    // Both buttons record the channel, because onChannelDraged builds its key from m_channelIndex
    // and not from the arguments of dragStart.
    connect(m_channelTree, &CDeviceTreeView::leftClicked, this, &CEMapWidget::onChannelItemLClicked);
    connect(m_channelTree, &CDeviceTreeView::rightClicked, this, &CEMapWidget::onChannelItemLClicked);

    // The user's folder comes first: a new map file is written into it.
    if (!picturesFolder().isEmpty())
        QDir().mkpath(picturesFolder());
    onUpdateMap(mapFilePath());
    // Only after the load, since expandAll reaches just the items that exist when it is called.
    m_mapTree->expandAll();

    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::alarmInfo, this, &CEMapWidget::onEmapAlarm);
    connect(logic, &CGlobalLogic::updateDeviceInfo, this, &CEMapWidget::onUpdateDeviceInfo);
    connect(logic, &CGlobalLogic::deviceRemoved, this, &CEMapWidget::onDeviceRemoved);

    m_showPreview->setChecked(true);
    m_showPreview->hide();
}

// The view is a child widget and would be destroyed by the base class destructor, after the
// members and so after the document; hence the explicit clearing in the body.
CEMapWidget::~CEMapWidget()
{
    // The scenes point into the document: they go first.
    m_view->clearMaps(false);
}

// Empty when there is no user folder; loadMapFile then leaves the page without a document.
QString CEMapWidget::mapFilePath()
{
    const QString folder = CGlobalLogic::Instance()->loginedUserFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/map.xml");
}

QString CEMapWidget::picturesFolder()
{
    const QString folder = CGlobalLogic::Instance()->loginedUserFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/maps");
}

QStandardItemModel *CEMapWidget::mapModel() const
{
    return CModelManager::Instance()->model(EMapTree);
}

// The key a dragged tree entry stands for. A channel entry with device 12 and id 3 gives "12_3". A
// device entry counts only when its Kind2Role is 1, and then stands for its channel 0, as in
// "12_0". Everything else gives an empty key, which makes onChannelDraged give up.
QString CEMapWidget::channelDragKey(const QModelIndex &index)
{
    if (!index.isValid())
        return QString();
    switch (index.data(KindRole).toInt()) {
    case ChannelItem:
        return QStringLiteral("%1_%2").arg(index.data(DeviceIdRole).toLongLong()).arg(index.data(IdRole).toInt());
    case DeviceItem:
        if (index.data(Kind2Role).toInt() == 1)
            return QStringLiteral("%1_0").arg(index.data(IdRole).toLongLong());
        return QString();
    default:
        return QString();
    }
}

// ---- The map file ----

void CEMapWidget::onUpdateMap(const QString &path)
{
    loadMapFile(path);
}

// The document is destroyed last, because both the scenes and m_mapsElement point into it. Calling
// this without a document is harmless.
void CEMapWidget::releaseDocument()
{
    mapModel()->removeRows(0, mapModel()->rowCount());
    // Nothing may keep elements of the document that goes.
    m_view->clearMaps(false);
    m_mapsElement = nullptr;
    m_document.reset();
}

// The shown map and its centre are noted before releaseDocument clears the scenes; fillMapTree
// uses them to return to the same place. With an empty path the method ends with no document, a
// state that save and onMapAdded check for.
void CEMapWidget::loadMapFile(const QString &path)
{
    CMapScene *shown = m_view->currentScene();
    m_keepMapId = shown ? shown->id() : QString();
    m_keepCentre = m_view->storedCentre();
    releaseDocument();
    if (path.isEmpty())
        return;
    m_document = std::make_unique<CMapDocument>(path, picturesFolder());
    if (m_document->loadOrCreate())
        fillMapTree();
    else
        m_view->loadMaps(nullptr);
}

void CEMapWidget::fillMapTree()
{
    m_mapsElement = m_document ? m_document->mapsElement() : nullptr;
    m_view->loadMaps(m_mapsElement);
    mapModel()->removeRows(0, mapModel()->rowCount());
    // Needs the scenes that loadMaps has just built. If no map was shown before, the view stays as
    // loadMaps left it.
    if (!m_keepMapId.isEmpty())
        m_view->switchMapScene(m_keepMapId, m_keepCentre);
    if (!m_mapsElement)
        return;
    // Maps without an id are left out together with everything below them, since the page
    // addresses maps by id.
    for (XMLElement *map = m_mapsElement->FirstChildElement("Map"); map; map = map->NextSiblingElement("Map")) {
        if (!map->Attribute("id"))
            continue;
        QStandardItem *item = newItem(CMapDocument::text(map, "name"), CMapDocument::text(map, "id"),
                                      QStringLiteral("Map"), QStringLiteral("/icons/map.png"));
        mapModel()->appendRow(item);
        appendChildItems(map, item);
    }
}

// Mirrors the children of a map element as tree rows, descending only into sub-maps. Elements
// without an id are skipped, as nothing could find them again.
void CEMapWidget::appendChildItems(XMLElement *element, QStandardItem *parent)
{
    for (XMLElement *child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (!child->Attribute("id"))
            continue;
        const QString id = CMapDocument::text(child, "id");
        const QString tag = QString::fromLatin1(child->Name());
        QStandardItem *item = nullptr;
        if (tag == QLatin1String("Map")) {
            const QString name = CMapDocument::text(child, "name");
            item = newItem(name, id, tag, QStringLiteral("/icons/map.png"));
            item->setData(name, EMapNameRole);
            appendChildItems(child, item);
        } else if (tag == QLatin1String("Camera")) {
            item = newItem(cameraText(id), id, tag, QStringLiteral("/icons/IPC_Connected.png"));
        } else if (tag == QLatin1String("Device")) {
            item = newItem(id, id, tag, QStringLiteral("/icons/DVR_Connected.png"));
        } else {
            item = newItem(id, id, tag, QString());
            // newItem makes items read-only; this opens the remaining tags for editing again,
            // except AlarmDev.
            item->setEditable(tag != QLatin1String("AlarmDev"));
        }
        const QPoint pos = CMapDocument::position(child);
        // The position is kept on the item so that a click in the tree can centre the view on the
        // marker without going back to the document.
        item->setData(pos.x(), EMapPosXRole);
        item->setData(pos.y(), EMapPosYRole);
        parent->appendRow(item);
    }
}

void CEMapWidget::save()
{
    // Without a document there is nothing to write, so the call passes silently; only a failed
    // write shows the message.
    if (m_document && !m_document->save())
        FancyMessageBox::showToast(tr("Saving the map file failed!"));
}

// ---- The map tree ----

void CEMapWidget::onViewItemLClicked(const QModelIndex &index)
{
    // Noted for each kind of item, because onRemove works on this index later.
    m_selectedIndex = index;
    if (index.data(EMapKindRole).toString() == QLatin1String("Map")) {
        m_view->showMap(index.data(EMapIdRole).toString());
        m_currentMapIndex = index;
        return;
    }
    // An item that is not a map lies on its parent's map. That map is shown first, since the
    // stored position refers to its scene.
    m_view->showMap(index.parent().data(EMapIdRole).toString());
    m_view->moveCenter(index.data(EMapPosXRole).toDouble(), index.data(EMapPosYRole).toDouble());
}

void CEMapWidget::onViewItemRClicked(const QModelIndex &index)
{
    // Treated as a left click first, so that Remove acts on the item under the cursor and not on
    // an earlier selection.
    onViewItemLClicked(index);
    QMenu menu(this);
    menu.addAction(m_removeAction);
    menu.exec(QCursor::pos());
}

void CEMapWidget::onTriggerTreeBackContex()
{
    QMenu menu(this);
    menu.addAction(m_addMapAction);
    menu.exec(QCursor::pos());
}

void CEMapWidget::onViewItemDoubleClicked(const QString &id)
{
    m_view->showMap(id);
    // mapItem returns null for an id below its two levels; the tree selection then stays as it
    // was.
    if (QStandardItem *item = mapItem(id))
        m_mapTree->clickIndex(item->index());
}

QStandardItem *CEMapWidget::mapItem(const QString &id) const
{
    // Two levels: the top-level maps and what lies directly on them.
    QStandardItemModel *model = mapModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *top = model->item(row);
        if (top->data(EMapIdRole).toString() == id)
            return top;
        for (int r = 0; r < top->rowCount(); ++r) {
            if (top->child(r)->data(EMapIdRole).toString() == id)
                return top->child(r);
        }
    }
    return nullptr;
}

// Finds the tree row of the shown map when it is a top-level one. Only a true result means that
// m_currentMapIndex matches the shown scene; on false it keeps its old value.
bool CEMapWidget::selectCurrentSceneItem()
{
    CMapScene *shown = m_view->currentScene();
    if (!shown || shown->isSubMap())
        return false;
    QStandardItemModel *model = mapModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row)->data(EMapIdRole).toString() == shown->id()) {
            m_currentMapIndex = model->item(row)->index();
            m_mapTree->clickIndex(m_currentMapIndex);
            return true;
        }
    }
    return false;
}

void CEMapWidget::onItemRemove(const QString &id)
{
    removeTreeItem(mapModel()->invisibleRootItem(), id);
    save();
}

void CEMapWidget::onMapChanged()
{
    save();
}

void CEMapWidget::onRemove()
{
    if (m_selectedIndex.isValid()) {
        const QString id = m_selectedIndex.data(EMapIdRole).toString();
        // An item without a valid parent index is a top-level map. Anything deeper, whether marker
        // or sub-map, goes the other way.
        if (!m_selectedIndex.parent().isValid()) {
            m_view->removeMap(id);
        } else {
            // Moved up to the parent before the view removes the item, as the removal can delete
            // the row through onItemRemove. The id was copied beforehand for the same reason.
            m_selectedIndex = m_selectedIndex.parent();
            m_view->removeItemFromMaps(id);
        }
    }
    // Tree and scenes are rebuilt from the file, so a removal lasts only if it has been saved by
    // now, as onItemRemove and onMapChanged do.
    loadMapFile(mapFilePath());
}

// ---- Adding maps and cameras ----

void CEMapWidget::onAddMap()
{
    const QString path = CEditMapSources::choosePicture(this);
    if (path.isEmpty())
        return;
    CEditMapSources dialog(nullptr);
    // The two-argument overload adds a top-level map. The signal arrives while exec runs, and the
    // connection ends with the dialog at the end of this method.
    connect(&dialog, &CEditMapSources::addMap, this,
            qOverload<const QString &, const QString &>(&CEMapWidget::onMapAdded));
    dialog.setPicturePath(path);
    dialog.exec();
}

void CEMapWidget::onMapAdded(const QString &path, const QString &name)
{
    // An empty parent id stands for the top level, where the position is not used for the tree
    // item.
    onMapAdded(QString(), path, name, QPoint());
}

void CEMapWidget::onMapAdded(const QString &parentId, const QString &path, const QString &name, QPoint pos)
{
    if (!m_document) {
        FancyMessageBox::showToast(tr("The map file cannot be read!"));
        return;
    }
    QString id;
    XMLElement *element = nullptr;
    // The first three results return before view or tree is touched. SaveFailed only warns and
    // then goes on like Added, so the new map still appears on the page.
    switch (m_document->addMap(parentId, path, name, pos, &id, &element)) {
    case CMapDocument::AddResult::NameExists:
        FancyMessageBox::showToast(tr("Map name is exist!"));
        return;
    case CMapDocument::AddResult::CopyFailed:
        FancyMessageBox::showToast(tr("FileName Error or File is Exist!"));
        return;
    case CMapDocument::AddResult::NoMapFile:
        FancyMessageBox::showToast(tr("The map file cannot be read!"));
        return;
    case CMapDocument::AddResult::SaveFailed:
        FancyMessageBox::showToast(tr("Saving the map file failed!"));
        break;
    case CMapDocument::AddResult::Added:
        break;
    }
    QStandardItem *item = newItem(name, id, QStringLiteral("Map"), QStringLiteral("/icons/map.png"));
    if (parentId.isEmpty()) {
        // The element already sits in the document, so it is not linked again (first false), and
        // it is not shown by this call (second false).
        m_view->setMapScene(element, false, false);
        mapModel()->appendRow(item);
    } else {
        // The parent's scene is built again, which builds the new sub-map's scene too.
        m_view->setMapScene(m_document->topLevelMap(parentId), false, false);
        item->setData(name, EMapNameRole);
        item->setData(pos.x(), EMapPosXRole);
        item->setData(pos.y(), EMapPosYRole);
        QStandardItem *parent = mapItem(parentId);
        if (!parent) {
            // Without a parent row nothing would own the item, so it is deleted here.
            delete item;
            return;
        }
        parent->appendRow(item);
    }
    // The index is valid only now that the item is part of the model.
    m_mapTree->clickIndex(item->index());
}

void CEMapWidget::onItemAdded(const QString &mapId, const QString &key, QPoint pos)
{
    // The marker's item goes under the map it was placed on.
    QStandardItem *parent = mapItem(mapId);
    // Falls back to the row of the shown top-level map when the given id has no row within reach
    // of mapItem.
    if (!parent && selectCurrentSceneItem())
        parent = mapModel()->itemFromIndex(m_currentMapIndex);
    if (!parent)
        return;
    // Same text, kind and icon as the Camera branch of appendChildItems, so the row looks no
    // different after a reload.
    QStandardItem *item = newItem(cameraText(key), key, QStringLiteral("Camera"),
                                  QStringLiteral("/icons/IPC_Connected.png"));
    item->setData(pos.x(), EMapPosXRole);
    item->setData(pos.y(), EMapPosYRole);
    parent->appendRow(item);
}

// ---- Channels ----

void CEMapWidget::onChannelItemLClicked(const QModelIndex &index)
{
    m_channelIndex = index;
}

void CEMapWidget::onChannelDraged(long, int, int usage)
{
    if (usage != 0 && usage != 9)
        return;
    const QString key = channelDragKey(m_channelIndex);
    if (key.isEmpty())
        return;
    // exec runs its own event loop until the drop; the flag makes onEmapAlarm ignore alarms
    // meanwhile, so the shown map does not change under the drag. Such alarms are dropped, not
    // queued.
    m_dragging = true;
    auto *data = new MyMimeData;
    data->setData(QStringLiteral("id"), key.toLocal8Bit());
    QDrag drag(this);
    // The drag takes ownership of the data.
    drag.setMimeData(data);
    drag.exec(Qt::MoveAction);
    m_dragging = false;
}

// ---- Events of the library ----

void CEMapWidget::onEmapAlarm(Zabrel_LogInfo record)
{
    if (m_dragging || !m_view)
        return;
    // The channel number goes in unchanged, without the 1 that the display text adds.
    const QString key = QStringLiteral("%1_%2").arg(record.DeviceID).arg(record.ChannelID);
    m_view->on_emapAlarm(key, int(record.SubLogType), alarmBegins(record) ? 1 : 0);
}

void CEMapWidget::onUpdateDeviceInfo(Zabrel_DeviceInfo device)
{
    // Analog and digital channels share one numbering from 0: 4 analog and 2 digital ones give the
    // keys ending in _0 to _5.
    const int channels = int(device.AnalogChan + device.DigitalChan);
    const QString name = QString::fromLocal8Bit(device.Name, qsizetype(strnlen(device.Name, sizeof device.Name)));
    QStandardItemModel *model = mapModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *top = model->item(row);
        for (int r = 0; r < top->rowCount(); ++r) {
            QStandardItem *child = top->child(r);
            for (int n = 0; n < channels; ++n) {
                const QString key = QStringLiteral("%1_%2").arg(device.ID).arg(n);
                if (child->data(EMapIdRole).toString() != key)
                    continue;
                // The name comes from the record that arrived with the signal, so no lookup
                // through deviceName is needed. Tree row and marker get the same text.
                const QString text = QStringLiteral("%1:%2").arg(name).arg(n + 1);
                child->setText(text);
                m_view->updateItemInMaps(key, text);
            }
        }
    }
}

void CEMapWidget::onDeviceRemoved(Zabrel_DeviceInfo device)
{
    m_selectedIndex = QPersistentModelIndex();
    const int channels = int(device.AnalogChan + device.DigitalChan);
    const bool offline = device.LoginID < 1;
    // An online device with 6 channels has keys 0 to 5 removed. For an offline one the loop runs
    // to at least 64, so with a reported count of 0 it still covers 0 to 63, and with 80 it covers
    // 0 to 79.
    for (int n = 0; n < channels || (offline && n < 64); ++n)
        m_view->removeItemFromMaps(QStringLiteral("%1_%2").arg(device.ID).arg(n));
    loadMapFile(mapFilePath());
}
