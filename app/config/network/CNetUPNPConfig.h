#pragma once
// The UPNP tab (DeviceConfig_Upnp): the port-mapping switch and, shown only, the three ports the
// device maps on the router.

#include "CNetServicePage.h"
#include "NetPppoeRecord.h"

class QCheckBox;
class QLineEdit;

class CNetUPNPConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetUPNPConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;

private:
    NET_UPNP_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_ports[3] = {};
};
