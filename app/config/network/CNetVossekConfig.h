#pragma once
// The "Vossek" tab (command 29): the main and the extra address and port of the surveillance
// platform the device uses.

#include "PlatformRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QLineEdit;

class CNetVossekConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetVossekConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_VOSSEK_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_mainAddress = nullptr;
    QLineEdit *m_mainPort = nullptr;
    QLineEdit *m_extraAddress = nullptr;
    QLineEdit *m_extraPort = nullptr;
};
