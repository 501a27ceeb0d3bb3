#pragma once
// The "PMS" tab (command 24): the device's push-message service on or off. The form's server,
// box and subscriber parts and its Clear button stay hidden. The clear request (command 25)
// leaves as emitclearPhoneInfoNum and its result comes back to onUpdateNetPMSClearPhoneInfoNum.

#include "CloudRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QLabel;

class CNetPMSConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetPMSConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

signals:
    void emitclearPhoneInfoNum(int command, char *buffer, int length);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onstateChanged(int) {}
    void onbtnClear();
    void onUpdateNetPMSClearPhoneInfoNum(int result);

private:
    NET_PMS_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    // The library reads the request after the emitting call has returned.
    NET_PMS_CLEAR_PHONE_INFO m_clear{0};
    QCheckBox *m_enable = nullptr;
    QLabel *m_maxSub = nullptr;
};
