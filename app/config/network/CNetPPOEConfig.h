#pragma once
// The PPPoE tab (DeviceConfig_Pppoe): the dial-up switch, its user name and password (shown masked)
// and the address the device holds on that link.

#include "CNetServicePage.h"
#include "NetPppoeRecord.h"

class CMyIpAddrEdit;
class QCheckBox;
class QLineEdit;

class CNetPPOEConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetPPOEConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);

private:
    NET_PPPOE_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    CMyIpAddrEdit *m_address = nullptr;
};
