#pragma once
// The tree frame of the device tree panel: turns clicks, double-clicks and context-menu
// commands on the shared device tree into the operation signals of its page's usage.

#include <QFrame>
#include <QModelIndex>

#include "DeviceTreeUsage.h"

class QAction;
class QMenu;
class QStandardItem;
class CDeviceTreeView;
class FilterWidget;

class CDeviceTree : public QFrame
{
    Q_OBJECT

public:
    CDeviceTree(QWidget *parent, int usage);

    CDeviceTreeView *view() const { return m_view; }
    FilterWidget *filterBox() const { return m_filter; }
    void selectItem(QStandardItem *item);
    void selectDevice(long deviceId);
    QModelIndex currentItem() const { return m_current; }

    // The context menu of an item, for the page's usage (null when the item has none). The
    // entries carry their operation code as action data.
    QMenu *buildMenu(const QModelIndex &index);
    // The operation a double-click on the item means, or -1 for none; fills device and channel.
    int doubleClickOperation(const QModelIndex &index, long *device, int *channel) const;

signals:
    void realPlay(long device, int channel, int stream, int source);
    void stopRealPlay(long device, int channel);
    void playDevice(long device, int stream);
    void stopDevice(long device);
    void rebootDevice(long device);
    void synDeviceTime(long device);
    void syncDeviceTimeByGroup(long group);
    void removeGroup(long group);
    void talk(long device);
    void config(long device);
    void GetRecordDevice(long device, int channel);
    void GetRecordLocal(long device, int channel);
    void channelClicked(long device, int channel);
    void addDeviceToThessor(long device, int channel, const QString &name);
    void dragStart(long device, int channel, int usage);

public slots:
    void onCommand(QAction *action);
    void onDeviceOperation(int operation, long device, int channel, int source);
    void onDoubleClicked(const QModelIndex &index);
    void onLeftClicked(const QModelIndex &index);
    void onRightClicked(const QModelIndex &index);
    void onCheckChanged(const QModelIndex &index);
    void onRowsInsert(const QModelIndex &parent, int first, int last);

private:
    QModelIndex m_current;
    CDeviceTreeView *m_view;
    FilterWidget *m_filter = nullptr;
    int m_usage;
};
