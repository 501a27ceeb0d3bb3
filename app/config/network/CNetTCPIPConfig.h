#pragma once
// The TCP/IP tab (DeviceConfig_TcpIp): the device's wired IPv4 settings, its TCP, HTTP and ONVIF ports,
// its MAC address, high-speed download and transmission policy.

#include "CNetServicePage.h"
#include "NetConfigRecord.h"

class CMyIpAddrEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CNetTCPIPConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetTCPIPConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onEnableDHCP(int state);
    void onTCPPortChanged(const QString &text);
    void onHttpPortChanged(const QString &text);
    void onOnvifPortChanged(const QString &text);

private:
    NET_CONFIG_INFO *m_record = nullptr;
    QComboBox *m_interfaces = nullptr;
    QCheckBox *m_dhcp = nullptr;
    CMyIpAddrEdit *m_ip = nullptr;
    CMyIpAddrEdit *m_mask = nullptr;
    CMyIpAddrEdit *m_gateway = nullptr;
    CMyIpAddrEdit *m_primaryDns = nullptr;
    CMyIpAddrEdit *m_secondaryDns = nullptr;
    QLineEdit *m_tcpPort = nullptr;
    QLineEdit *m_httpPort = nullptr;
    QLabel *m_onvifLabel = nullptr;
    QLineEdit *m_onvifPort = nullptr;
    QLineEdit *m_mac = nullptr;
    QCheckBox *m_highSpeed = nullptr;
    QComboBox *m_policy = nullptr;
};
