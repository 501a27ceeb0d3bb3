#pragma once
// The scrolled area of the record-plan channels: takes drops of a device tree channel (or a
// whole device) in the "recordChannel_id" format and reports them.

#include <QScrollArea>

class CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget *parent = nullptr);

signals:
    void addDevicePlanByDrag(long device, int channel);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
