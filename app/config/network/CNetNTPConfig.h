#pragma once
// The NTP tab (DeviceConfig_Ntp): clock synchronisation with a time server, its address and port,
// the device's time zone and the synchronisation interval.

#include "CNetServicePage.h"
#include "NetNtpRecord.h"

class CMyIpAddrEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CNetNTPConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetNTPConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onstateChanged(int state);

private:
    void setEditorsEnabled(bool enabled);

    NET_NTP_CONFIG_INFO *m_record = nullptr;
    QString m_shownServer; // what the last read put into the address editor
    QCheckBox *m_enable = nullptr;
    CMyIpAddrEdit *m_server = nullptr;
    QLineEdit *m_port = nullptr;
    QComboBox *m_zone = nullptr;
    QLineEdit *m_interval = nullptr;
};
