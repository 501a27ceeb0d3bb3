#pragma once
// The IPV6 tab (DeviceConfig_Ipv6): the device's IPv6 address with its prefix length and its IPv6
// default gateway.

#include "CNetServicePage.h"
#include "NetIpv6Record.h"

class QLineEdit;

class CNetIpv6Config : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetIpv6Config(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;

private:
    NET_IPV6_CONFIG_INFO *m_record = nullptr;
    QLineEdit *m_address = nullptr;
    QLineEdit *m_prefix = nullptr;
    QLineEdit *m_gateway = nullptr;
};
