#pragma once
// The lighting controller root: the device tree on the left and the controller page on the
// right. It binds the page to the controller the operator clicks, and polling runs only while
// the root is shown with a controller bound.

#include "widgets/CDropWidget.h"

class CBallastSetWidget;
class CDeviceTreeWidget;

class CBallastConfigWidget : public CDropWidget
{
    Q_OBJECT
public:
    explicit CBallastConfigWidget(QWidget *parent = nullptr);

    CBallastSetWidget *page() const { return m_page; }
    CDeviceTreeWidget *tree() const { return m_tree; }

signals:
    void deviceChanged(long device, int channel);
    void updateBallastThreadStatus(bool on);

public slots:
    void onBindDeviceChannel(long device, int channel);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitTree();
    CDeviceTreeWidget *m_tree = nullptr;
    CBallastSetWidget *m_page = nullptr;
    long m_device = 0;
    int m_channel = -1;
};
