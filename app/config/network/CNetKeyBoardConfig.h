#pragma once
// The "Key Board" tab (DeviceConfig_NetworkKeyboard): the device's network keyboard service, its protocols
// chosen from the lists the device sends in the record.

#include "CNetServicePage.h"
#include "KeyboardPhoneRecords.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class CNetKeyBoardConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetKeyBoardConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_KEYBOARD_CONFIG_INFO *m_record = nullptr;
    Keyboard::Form m_shown; // the lists the combo boxes hold
    QCheckBox *m_enable = nullptr;
    QComboBox *m_transfer = nullptr;
    QLineEdit *m_port = nullptr;
    QComboBox *m_protocol = nullptr;
    QLineEdit *m_address = nullptr;
};
