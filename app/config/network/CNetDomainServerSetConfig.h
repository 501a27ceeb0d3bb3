#pragma once
// The "Domain Server" tab (DeviceConfig_DomainServer): the domain server the device uses and its
// credentials there. The "Heart" editor is bound to no field.

#include "CNetServicePage.h"
#include "PlatformRecords.h"

class QCheckBox;
class QLineEdit;

class CNetDomainServerSetConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetDomainServerSetConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_DOMAIN_SERVER_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_serverName = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
};
