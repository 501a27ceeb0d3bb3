#pragma once
// The "Key Board" tab (command 30): the device's network keyboard service, its protocols
// chosen from the lists the device sends in the record.

#include "KeyboardPhoneRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class CNetKeyBoardConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetKeyBoardConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_KEYBOARD_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    Keyboard::Form m_shown; // the lists the combo boxes hold
    QCheckBox *m_enable = nullptr;
    QComboBox *m_transfer = nullptr;
    QLineEdit *m_port = nullptr;
    QComboBox *m_protocol = nullptr;
    QLineEdit *m_address = nullptr;
};
