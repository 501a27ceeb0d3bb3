#pragma once
// The DDNS tab (DeviceConfig_Ddns): for each service type the device offers, whether it keeps its
// host name registered, the host name and the account. The register controls (in view until
// a type is chosen) register or remove a host name at once (DeviceConfig_DdnsApply) and show the
// registration status the device reports (DeviceConfig_DdnsStatus).

#include "CNetServicePage.h"
#include "NetDdnsRecord.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class CNetDDNSConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetDDNSConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onSelectDDNS(int index);
    void onCheckEnabledChanged(int state);
    void onBtnApply();
    void onUpdateConfigByType(long device, int channel, int command, char *data, int result);

private:
    void setEditorsEnabled(bool enabled);

    NET_DDNS_CONFIG_INFO *m_record = nullptr;
    QString m_lastDomain; // the domain editor's text after the last register result
    QComboBox *m_type = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_domain = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QToolButton *m_register = nullptr;
    QLabel *m_statusText = nullptr;
    QList<QWidget *> m_registerControls;
};
