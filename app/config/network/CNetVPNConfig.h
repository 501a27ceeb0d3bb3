#pragma once
// The "VPN" tab (DeviceConfig_Vpn): the device's VPN client. The record's first byte, set by the
// device, switches the form at every fill between the server by name and port and the server
// by address.

#include "CNetServicePage.h"
#include "VpnRecord.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class CNetVPNConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetVPNConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_VPN_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_serverNameLabel = nullptr;
    QLineEdit *m_serverName = nullptr;
    QLabel *m_serverAddressLabel = nullptr;
    QLineEdit *m_serverAddress = nullptr;
    QLineEdit *m_address = nullptr;
    QLabel *m_portLabel = nullptr;
    QLineEdit *m_port = nullptr;
};
