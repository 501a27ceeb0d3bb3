#pragma once
// The "Log" function page: the client's own operation log and the devices' logs in two tabs.
// The device box of the device tab lists the logged-in devices, read again whenever the page
// is shown or the tab changes.

#include <QMap>

#include "widgets/CDropWidget.h"

class CLogInfoClient;
class CLogInfoDevice;
class QTabWidget;

class CLogInfoWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CLogInfoWidget(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    CLogInfoClient *clientTab() const { return m_client; }
    CLogInfoDevice *deviceTab() const { return m_device; }

    void loadOnlineDevices();

signals:
    void updateDevicesInfo(int state);

public slots:
    void ontabShowChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reloadDevices();

    CLogInfoDevice *m_device;
    QMap<int32_t, QString> m_devices;
    CLogInfoClient *m_client;
    QTabWidget *m_tabs;
};
