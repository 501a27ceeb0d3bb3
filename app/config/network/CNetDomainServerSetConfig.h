#pragma once
// The "Domain Server" tab (command 28): the domain server the device uses and its
// credentials there. The "Heart" editor is bound to no field.

#include "PlatformRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QLineEdit;

class CNetDomainServerSetConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetDomainServerSetConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_DOMAIN_SERVER_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_serverName = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
};
