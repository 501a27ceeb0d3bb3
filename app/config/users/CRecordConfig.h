#pragma once
// The record schedule page (ConfigFunction_RecordSchedule, DeviceConfig_RecordSetting): the bound channel's record
// mode, week of time sections with their record types, record length, pre-record time, redundancy and the SD
// and USB recording the device offers.

#include "CSchedulePage.h"
#include "ScheduleRecords.h"

class QCheckBox;
class QLineEdit;

class CRecordConfig : public CSchedulePage
{
    Q_OBJECT
public:
    explicit CRecordConfig(QWidget *parent = nullptr);

    QCheckBox *redundancyBox() const { return m_redundancy; }
    QCheckBox *sdBox() const { return m_sd; }
    QCheckBox *usbBox() const { return m_usb; }
    QLineEdit *recordLengthEdit() const { return m_length; }
    QLineEdit *preRecordEdit() const { return m_preRecord; }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;

protected:
    bool checkFields() override;
    QString timeCheckMessage() const override;

private:
    RECORDSETTING_CONFIG *m_record = nullptr;
    QCheckBox *m_redundancy = nullptr;
    QCheckBox *m_sd = nullptr;
    QCheckBox *m_usb = nullptr;
    QLineEdit *m_length = nullptr;
    QLineEdit *m_preRecord = nullptr;
};
