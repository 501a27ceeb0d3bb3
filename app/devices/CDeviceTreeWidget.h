#pragma once
// The device tree panel that every working page embeds: a title button "Devices" over the
// shared device tree, a title button "View" over the saved views. The page passes its usage
// type and connects the signals it needs; the panel keeps no device data of its own.

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QPair>

class QAction;
class QToolButton;
class CDeviceTree;
class CMyListView;

class CDeviceTreeWidget : public QFrame
{
    Q_OBJECT

public:
    CDeviceTreeWidget(QWidget *parent, int usage);

    // (device, channel) of the checked channels of the playback tree, in model order.
    QList<QPair<long, int>> checkedChannels() const;
    void selectDevice(long deviceId);
    CDeviceTree *tree() const { return m_tree; }
    CMyListView *viewList() const { return m_viewList; }
    int usage() const { return m_usage; }

signals:
    void realPlay(long device, int channel, int stream, int source);
    void stopRealPlay(long device, int channel);
    void playDevice(long device, int stream);
    void stopDevice(long device);
    void rebootDevice(long device);
    void synDeviceTime(long device);
    void syncDeviceTimeByGroup(long group);
    void talk(long device);
    void removeGroup(long group);
    void channelSelected(long device, int channel);
    void noticeHasSelectedChannels(bool any);
    void channelClicked(long device, int channel);
    void doubleClickedView(int view);
    void addDeviceToThessor(long device, int channel, const QString &name);
    void dragStart(long device, int channel, int usage);

public slots:
    void onGetSelectedChannels();
    void onSelectDeviceChannel(long device, int channel);
    void onChangeDeviceTreeStatue(int) {}
    void onViewRowDoubleClicked(const QModelIndex &index);
    void onViewRowClicked(const QModelIndex &index);
    void onViewRightClicked(const QModelIndex &index);
    void onViewCommand(int command);

protected:
    void showEvent(QShowEvent *) override {}

private:
    CDeviceTree *m_tree;
    int m_usage;
    CMyListView *m_viewList;
    QAction *m_removeView;
    QModelIndex m_viewRow;
    QToolButton *m_devicesButton;
    QToolButton *m_viewsButton;
};
