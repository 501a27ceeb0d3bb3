#pragma once
// The "PMS" tab (DeviceConfig_PushMessageServer): the device's push-message service on or off. The form's server,
// box and subscriber parts and its Clear button stay hidden. The clear request (DeviceConfig_PushMessageClear)
// leaves as emitclearPhoneInfoNum and its result comes back to onUpdateNetPMSClearPhoneInfoNum.

#include "CNetServicePage.h"
#include "CloudRecords.h"

class QCheckBox;
class QLabel;

class CNetPMSConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetPMSConfig(QWidget *parent = nullptr);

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
    // The library reads the request after the emitting call has returned.
    NET_PMS_CLEAR_PHONE_INFO m_clear{0};
    QCheckBox *m_enable = nullptr;
    QLabel *m_maxSub = nullptr;
};
