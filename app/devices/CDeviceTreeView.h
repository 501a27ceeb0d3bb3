#pragma once
// The tree view of the device tree panel: reports left and right clicks on the item under the
// cursor, toggles check boxes in the 25 pixels at an item's left edge, and reports the drag
// gesture of an online device or channel (the receiving page starts its own drag).

#include <QPoint>
#include <QTreeView>

class CDeviceTreeView : public QTreeView
{
    Q_OBJECT

public:
    CDeviceTreeView(QWidget *parent, int usage);

    void clickIndex(const QModelIndex &index);
    void selectDevice(long deviceId);
    int usage() const { return m_usage; }

    // The (device, channel) an item stands for: a channel gives its device and index; an
    // online device its id with channel 0 (camera) or -1 (whole recorder); anything else (0, -1).
    static void deviceAndChannel(const QModelIndex &index, long *device, int *channel);

signals:
    void leftClicked(const QModelIndex &index);
    void rightClicked(const QModelIndex &index);
    void checkChanged(const QModelIndex &index);
    void triggerBackContext();
    void dragStart(long device, int channel, int usage);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_pressPos;
    long m_dragDevice = 0;
    int m_dragChannel = -1;
    int m_usage;
};
