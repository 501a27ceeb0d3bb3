#pragma once
// The exception events page (ConfigFunction_Exception, DeviceConfig_Exception): the device's reaction to a missing or
// failing storage device, low storage space, an IP address conflict and a broken network
// connection. One condition is shown and edited at a time; a save writes the one shown.

#include "AbnormalAlarmRecord.h"
#include "pagekit/CConfigPageBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class CExceptionHandling : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CExceptionHandling(QWidget *parent = nullptr);

    QComboBox *eventList() const { return m_events; }
    QComboBox *recordChannelList() const { return m_recordChannels; }
    QCheckBox *enableBox() const { return m_enable; }
    QCheckBox *recordBox() const { return m_enableRecord; }
    QCheckBox *actionBox(int action) const { return m_actions[action]; }
    QLineEdit *lowerLimitField() const { return m_lowerLimit; }
    QToolButton *applyButton() const { return m_apply; }
    void setChildrenEnabled(bool enabled);

signals:
    void returnToMainPanel();

public slots:
    void onSaveConfig() override;
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onEventSelected(int index);
    void onSelectRecordChannel(int index);
    void onEnableChannelRecord(int state);
    void onEnableFunction(int state);
    void onOK();
    void onApply();

private:
    int currentCondition() const;
    void setRowVisible(const QList<QWidget *> &row, bool visible);

    ABNORMAL_ALARM_CONFIG_INFO *m_record = nullptr;
    QLabel *m_eventTag = nullptr;
    QComboBox *m_events = nullptr;
    QCheckBox *m_enable = nullptr;
    QList<QWidget *> m_lowerLimitRow;
    QLineEdit *m_lowerLimit = nullptr;
    QCheckBox *m_actions[ExceptionEvents::ActionCount] = {};
    QList<QWidget *> m_recordRow;
    QComboBox *m_recordChannels = nullptr;
    QCheckBox *m_enableRecord = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
    bool m_valid = false; // the last read delivered the record
};
