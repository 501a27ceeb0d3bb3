#pragma once
// The alarm output page (ConfigFunction_AlarmOut, DeviceConfig_AlarmOut): each of up to eight outputs set to "Auto",
// "Manual" or "Closed", with its state shown; an "All" column sets one mode on every output.

#include "AlarmOutputRecord.h"
#include "pagekit/CConfigPageBase.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QToolButton;

class CAlarmOutputConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CAlarmOutputConfig(QWidget *parent = nullptr);

    // Output i's button of a mode (AlarmOutputs::Mode), its state box, the "All" buttons (tests).
    QRadioButton *modeButton(int output, int mode) const { return m_mode[mode][output]; }
    QRadioButton *allButton(int mode) const { return m_all[mode]; }
    QCheckBox *statusBox(int output) const { return m_status[output]; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }
    void setChildrenEnabled(bool enabled);

signals:
    void returnToMainPanel();

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onOK();
    void onApply();
    void onAutoAllToggled(bool checked) { onAllToggled(AlarmOutputs::Auto, checked); }
    void onManualAllToggled(bool checked) { onAllToggled(AlarmOutputs::Manual, checked); }
    void onCloseAllToggled(bool checked) { onAllToggled(AlarmOutputs::Closed, checked); }
    void onAutoBtnToggled(bool) { onModeToggled(AlarmOutputs::Auto); }
    void onManualBtnToggled(bool) { onModeToggled(AlarmOutputs::Manual); }
    void onCloseBtnToggled(bool) { onModeToggled(AlarmOutputs::Closed); }

private:
    void onAllToggled(int mode, bool checked);
    void onModeToggled(int mode);

    ALARM_OUT_CONFIG_INFO *m_record = nullptr;
    QRadioButton *m_mode[AlarmOutputs::ModeCount][AlarmOutputs::kMaxShown] = {};
    QRadioButton *m_all[AlarmOutputs::ModeCount] = {};
    QCheckBox *m_status[AlarmOutputs::kMaxShown] = {};
    QLabel *m_labels[AlarmOutputs::kMaxShown] = {};
    QLabel *m_allLabel = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
    int m_shown = 0;      // outputs of the record shown
    bool m_valid = false; // the shown record was delivered by the device
};
