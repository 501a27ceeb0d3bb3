#pragma once
// The alarm input page (ConfigFunction_AlarmIn, DeviceConfig_AlarmIn): the alarm of the bound channel, either the
// device's own alarm input or the alarm its IP camera reports, with its switch, sensor type,
// schedule, interval and linkage. One entry is shown at a time; a save writes the shown one.

#include "AlarmInputRecord.h"
#include "pagekit/CConfigPageBase.h"
#include "pagekit/FormParts.h"

class AlarmLinkageEditor;
class CAlarmPeriod;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

class CAlarmInputConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CAlarmInputConfig(QWidget *parent = nullptr);

    // A part of the form by its object name (tests).
    template <class T> T *part(const char *name) const { return FormParts::find<T>(this, name); }
    CAlarmPeriod *periodDialog() const { return m_period; }
    AlarmLinkageEditor *editor() const { return m_editor; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    // Writes the widgets into the entry of a source index; false when a check refused them.
    bool saveAlarmInput(int sourceIndex);
    void setChildrenEnabled(bool enabled);

signals:
    void returnToMainPanel();

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onBtnPeriodSetting();
    void onEnableCheckStatusChanged(int state);
    void onAlarmTypeSelected(int index);
    void onOK();
    void onApply();
    void onGetAlarmPeriod();

private:
    void showEntry(const AlarmInputEntry &entry, bool local);
    void setRowVisible(const QList<QWidget *> &row, bool visible);
    QWidget *addPart(QWidget *w, const char *name);

    ALARM_IN_CONFIG_INFO *m_record = nullptr;
    CAlarmPeriod *m_period = nullptr;
    AlarmLinkageEditor *m_editor = nullptr;
    AlarmInputs::Sources m_sources;
    bool m_localShown = true; // the local entry is shown, not a camera's
    bool m_valid = false;     // the last read delivered the record
    QComboBox *m_alarmType = nullptr;
    QLabel *m_alarmTypeLabel = nullptr;
    QCheckBox *m_enable = nullptr;
    QComboBox *m_sensorType = nullptr;
    QToolButton *m_periodButton = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
    QList<QWidget *> m_sourceRow, m_alarmOutRow, m_recordRow, m_snapshotRow, m_tourRow, m_ptzRow;
    QList<QWidget *> m_logPair, m_phonePair, m_ftpPair, m_messagePair, m_hiddenPairs;
    QList<QWidget *> m_switchable; // what the alarm's switch enables
};
