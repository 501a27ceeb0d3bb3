#pragma once
// The system page (ConfigFunction_System, DeviceConfig_General): time zone, device clock, daylight saving (the
// rule in CDSTSettingDlg), date and time formats, language, disk-full action, video standard
// and standby. The widgets show a SystemConfig::Form; the rules live beside the record.

#include <QDate>
#include <QTime>

#include "GeneralConfigRecord.h"
#include "pagekit/CConfigPageBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QToolButton;

class CSystemConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CSystemConfig(QWidget *parent = nullptr);

    GENERAL_CONFIG_INFO *generalRecord() const { return m_record; }
    QComboBox *combo(const char *objectName) const;
    QDateEdit *dateEdit() const { return m_date; }
    QTimeEdit *timeEdit() const { return m_time; }
    QCheckBox *dstBox() const { return m_dst; }
    QToolButton *dstButton() const { return m_dstSetting; }
    QLineEdit *standbyEdit() const { return m_standby; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void returnToMainPanel();

public slots:
    void onSaveConfig() override;
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onBtnDstSetting();
    void onEnableDst(int state);
    void onOK();
    void onApply();

private:
    void showForm(const SystemConfig::Form &form);
    SystemConfig::Form takeForm() const;

    GENERAL_CONFIG_INFO *m_record = nullptr;
    QLabel *m_timeZoneLabel = nullptr;
    QComboBox *m_timeZone = nullptr;
    QDateEdit *m_date = nullptr;
    QTimeEdit *m_time = nullptr;
    QCheckBox *m_dst = nullptr;
    QToolButton *m_dstSetting = nullptr;
    QComboBox *m_dateFormat = nullptr;
    QComboBox *m_dateSeparator = nullptr;
    QComboBox *m_timeFormat = nullptr;
    QComboBox *m_language = nullptr;
    QComboBox *m_diskFull = nullptr;
    QComboBox *m_videoStandard = nullptr;
    QLineEdit *m_standby = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
    SystemConfig::Form m_shown; // what the last answer showed (its language list)
    bool m_clockEdited = false; // the operator changed the date or the time since then
};
