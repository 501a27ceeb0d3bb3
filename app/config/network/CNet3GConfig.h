#pragma once
// The "3G" tab: the device's dial-up link over a mobile network (DeviceConfig_MobileDialUp).

#include "CNetServicePage.h"
#include "MobileNetRecords.h"

class CMyIpAddrEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CNet3GConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNet3GConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onstateChanged(int state);

private:
    void enableEditors(bool enabled);

    NET_3G_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_accessPoint = nullptr;
    QLineEdit *m_dialNumber = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    CMyIpAddrEdit *m_address = nullptr;
};
