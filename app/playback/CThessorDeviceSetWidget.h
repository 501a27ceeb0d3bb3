#pragma once
// The "Device Set" tab of the record-plan page: the channels the record-plan program records
// (at most 36), as entries in a scrolled grid beside a device tree. A channel is added by a
// double-click in the tree or by dragging it (or a whole device) into the grid, and removed
// with its entry's close button; every change goes to the library's record-plan store at once,
// and the list is read back from the store whenever the tab is shown. The rules are
// ThessorChannelRules.

#include <QList>
#include <QWidget>

#include "zabrel_client.h"

class QGridLayout;
class CDeviceTreeWidget;
class CScrollArea;
class CThessorDeviceSetItem;

class CThessorDeviceSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CThessorDeviceSetWidget(QWidget *parent = nullptr);

    const QList<CThessorDeviceSetItem *> &items() const { return m_items; }
    QWidget *content() const { return m_content; }
    CScrollArea *scrollArea() const { return m_scroll; }
    CDeviceTreeWidget *treePanel() const { return m_tree; }
    bool isChannelAdded(long device, int channel) const;
    // Reloads the list from the store (as showing the tab does).
    void reload();

public slots:
    void onAddDeviceToThessor(long device, int channel, const QString &name = QString());
    void onAddDevicePlanByDrag(long device, int channel);
    void onRemoveDevice(long device, int channel, long entry);
    void onBtnSave();
    void onDragStart(long device, int channel, int usage);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int storeChannel(const ThessorDeviceInfo &info);
    void setChannels(const ThessorDeviceInfo *records, int count);
    CThessorDeviceSetItem *newItem();
    void updateItemListLayout();

    CDeviceTreeWidget *m_tree;
    CScrollArea *m_scroll;
    QWidget *m_content;
    QGridLayout *m_grid;
    QList<CThessorDeviceSetItem *> m_items;
};
