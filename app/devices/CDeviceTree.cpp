#include "CDeviceTree.h"

#include <QCursor>
#include <QMenu>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "devices/CDeviceTreeDelegate.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "widgets/FilterWidget.h"
#include "zabrel_vendor.h"

CDeviceTree::CDeviceTree(QWidget *parent, int usage)
    : QFrame(parent)
    , m_view(new CDeviceTreeView(this, usage))
    , m_usage(usage)
{
    setObjectName(QStringLiteral("DeviceTreeFrame"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 5, 1, 3);
    layout->setSpacing(0);
    // The filter box stands above the tree, hidden; nothing filters the tree yet.
    m_filter = new FilterWidget(this, 1);
    m_filter->setFixedHeight(20);
    layout->addWidget(m_filter);
    m_filter->hide();
    layout->addWidget(m_view);

    m_view->setIndentation(15);
    m_view->setItemDelegate(new CDeviceTreeDelegate(m_view));
    const bool checks = usage == PlaybackDevice || usage == PlaybackLocal;
    QStandardItemModel *model = CModelManager::Instance()->model(checks ? PlaybackTree : DeviceTree);
    m_view->setModel(model);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAutoExpandDelay(800);
    m_view->setAnimated(true);
    m_view->setHeaderHidden(true);
    m_view->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->expandAll();

    connect(m_view, &QTreeView::doubleClicked, this, &CDeviceTree::onDoubleClicked);
    connect(m_view, &CDeviceTreeView::leftClicked, this, &CDeviceTree::onLeftClicked);
    connect(m_view, &CDeviceTreeView::rightClicked, this, &CDeviceTree::onRightClicked);
    connect(m_view, &CDeviceTreeView::checkChanged, this, &CDeviceTree::onCheckChanged);
    connect(m_view, &CDeviceTreeView::dragStart, this, &CDeviceTree::dragStart);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CDeviceTree::onRowsInsert);
    connect(this, &CDeviceTree::config, CGlobalLogic::Instance(), &CGlobalLogic::config);
}

void CDeviceTree::selectItem(QStandardItem *item)
{
    if (item)
        m_view->setCurrentIndex(item->index());
}

void CDeviceTree::selectDevice(long deviceId)
{
    m_view->selectDevice(deviceId);
}

void CDeviceTree::onRowsInsert(const QModelIndex &parent, int, int)
{
    if (parent.isValid())
        m_view->expand(parent);
}

void CDeviceTree::onCheckChanged(const QModelIndex &index)
{
    m_current = index;
}

void CDeviceTree::onLeftClicked(const QModelIndex &index)
{
    m_current = index;
    const long device = long(index.data(DeviceIdRole).toLongLong());
    const int id = index.data(IdRole).toInt();
    switch (m_usage) {
    case PlaybackDevice:
        emit GetRecordDevice(device, id);
        break;
    case PlaybackLocal:
    case Thessor:
        emit GetRecordLocal(device, id);
        break;
    default: {
        long d = 0;
        int c = -1;
        CDeviceTreeView::deviceAndChannel(index, &d, &c);
        emit channelClicked(d, c);
        break;
    }
    }
}

int CDeviceTree::doubleClickOperation(const QModelIndex &index, long *device, int *channel) const
{
    if (!index.isValid() || (m_usage != LiveView && m_usage != TourConfig && m_usage != Thessor))
        return -1;
    const int kind = index.data(KindRole).toInt();
    if (kind == ChannelItem) {
        *device = long(index.data(DeviceIdRole).toLongLong());
        *channel = index.data(IdRole).toInt();
        if (index.data(SourceStateRole).toInt() == 0)
            return -1;
    } else if (kind == DeviceItem) {
        if (index.data(Kind2Role).toInt() != 1)
            return -1;
        *device = long(index.data(IdRole).toLongLong());
        *channel = 0;
        if (index.data(DeviceIdRole).toInt() <= 0 && m_usage != TourConfig)
            return -1;
    } else {
        if (m_usage == LiveView)
            return -1;
        *device = 0;
        *channel = 0;
    }
    if (m_usage == Thessor)
        return OpAddToThessor;
    if (m_usage == LiveView && index.data(PlayingRole).toInt() != 0)
        return OpClose;
    Zabrel_DeviceInfo d;
    Zabrel_DeviceInfo::init(&d);
    if (*device > 0 && CGlobalLogic::Instance()->getDeviceInfo(*device, &d) > 0
        && (d.LoginType == 2 || d.LoginType == 4))
        return OpOpenSub;
    return OpOpenMain;
}

void CDeviceTree::onDoubleClicked(const QModelIndex &index)
{
    m_current = index;
    long device = 0;
    int channel = 0;
    const int op = doubleClickOperation(index, &device, &channel);
    if (op >= 0)
        onDeviceOperation(op, device, channel, DoubleClick);
}

namespace {

QAction *addEntry(QMenu *menu, const QString &text, int op, bool checkable = false, bool checked = false)
{
    QAction *a = menu->addAction(text);
    a->setData(op);
    a->setCheckable(checkable);
    a->setChecked(checked);
    return a;
}

} // namespace

QMenu *CDeviceTree::buildMenu(const QModelIndex &index)
{
    if (!index.isValid() || (m_usage != LiveView && m_usage != TourConfig))
        return nullptr;
    auto *menu = new QMenu(this);
    const int kind = index.data(KindRole).toInt();
    const bool camera = kind == DeviceItem && index.data(Kind2Role).toInt() == 1;
    const bool online = index.data(DeviceIdRole).toInt() > 0;
    const bool live = m_usage == LiveView;
    if (kind == GroupItem) {
        if (index.data(IdRole).toLongLong() != 0)
            addEntry(menu, tr("Remove"), OpRemoveGroup);
        addEntry(menu, tr("Sync all device System Time"), OpSyncGroupTime);
        return menu;
    }
    const long deviceId = kind == ChannelItem ? long(index.data(DeviceIdRole).toLongLong())
                                              : long(index.data(IdRole).toLongLong());
    DeviceEntry *entry = CGlobalData::Instance()->findDeviceEntry(deviceId);
    const int vendor = entry ? entry->kind : -1;
    const bool talking = entry && entry->talk;
    if ((kind == ChannelItem || (camera && online)) && index.data(SourceStateRole).toInt() > 0) {
        const int stream = index.data(PlayStreamRole).toInt();
        addEntry(menu, tr("Main Stream"), OpOpenMain, true, live && stream == 0);
        addEntry(menu, tr("Extra Stream"), OpOpenSub, true, live && stream == 1);
        if (live && stream != 2)
            addEntry(menu, tr("Close"), OpClose);
        if (camera && live && vendorControlsChannel(vendor)) {
            addEntry(menu, tr("Reboot Device"), OpReboot);
            addEntry(menu, tr("Sync The System Time"), OpSyncTime);
            addEntry(menu, tr("Talk"), OpTalk, true, talking);
            addEntry(menu, tr("Config"), OpConfig);
        }
    }
    if (kind == DeviceItem && !camera && online && live) {
        addEntry(menu, tr("OpenAll By Main Stream"), OpOpenAllMain);
        addEntry(menu, tr("OpenAll By Sub Stream"), OpOpenAllSub);
        addEntry(menu, tr("CloseAll Channels"), OpCloseAll);
        addEntry(menu, tr("Reboot Device"), OpReboot);
        addEntry(menu, tr("Sync The System Time"), OpSyncTime);
        if (vendorIsTern(vendor))
            addEntry(menu, tr("Talk"), OpTalk, true, talking);
        addEntry(menu, tr("Config"), OpConfig);
    }
    if (menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

void CDeviceTree::onRightClicked(const QModelIndex &index)
{
    m_current = index;
    QMenu *menu = buildMenu(index);
    if (!menu)
        return;
    connect(menu, &QMenu::triggered, this, &CDeviceTree::onCommand);
    menu->exec(QCursor::pos());
    menu->deleteLater();
}

void CDeviceTree::onCommand(QAction *action)
{
    if (!m_current.isValid() || !action)
        return;
    long device = long(m_current.data(IdRole).toLongLong());
    int channel = 0;
    if (m_current.data(KindRole).toInt() == ChannelItem) {
        device = long(m_current.data(DeviceIdRole).toLongLong());
        channel = m_current.data(IdRole).toInt();
    }
    onDeviceOperation(action->data().toInt(), device, channel, ContextMenu);
}

void CDeviceTree::onDeviceOperation(int operation, long device, int channel, int source)
{
    switch (operation) {
    case OpOpenMain:
        emit realPlay(device, channel, 0, source);
        break;
    case OpOpenSub:
        emit realPlay(device, channel, 1, source);
        break;
    case OpClose:
        emit stopRealPlay(device, channel);
        break;
    case OpOpenAllMain:
        emit playDevice(device, 0);
        break;
    case OpOpenAllSub:
        emit playDevice(device, 1);
        break;
    case OpCloseAll:
        emit stopDevice(device);
        break;
    case OpReboot:
        emit rebootDevice(device);
        break;
    case OpSyncTime:
        emit synDeviceTime(device);
        break;
    case OpRemoveGroup:
        emit removeGroup(device);
        break;
    case OpTalk:
        emit talk(device);
        break;
    case OpConfig:
        emit config(device);
        break;
    case OpSyncGroupTime:
        emit syncDeviceTimeByGroup(device);
        break;
    case OpAddToThessor: {
        QStandardItem *item = CModelManager::Instance()->findDeviceItem(DeviceTree, device);
        if (!item)
            return;
        QStandardItem *child = item->child(channel);
        emit addDeviceToThessor(device, channel, child ? child->text() : QString());
        break;
    }
    default:
        break;
    }
}
