#pragma once
// The "3G" tab: the device's dial-up link over a mobile network (command 18).

#include "config/frame/CConfigPageBase.h"
#include "MobileNetRecords.h"

class CMyIpAddrEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CNet3GConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNet3GConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onstateChanged(int state);

private:
    void enableEditors(bool enabled);

    NET_3G_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    QCheckBox *m_enable = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_accessPoint = nullptr;
    QLineEdit *m_dialNumber = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    CMyIpAddrEdit *m_address = nullptr;
};
