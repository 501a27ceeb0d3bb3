#pragma once
// The form and the cycle shared by the detection pages (motion, camera masking, video loss,
// blur, plate and face): the alarm's own switch, the period button and the alarm linkage rows,
// laid out in one grid; rows the device does not support are hidden. The pages add their own
// head fields (the masking sensitivity, a detection area) through readHead and writeHead.
//
// A save sends nothing until a read of the bound channel has delivered its record, so a page
// whose read failed never sends a zeroed record, or another channel's, to the device. A save
// refused by a check leaves the record as it was.

#include <QList>

#include "AlarmLinkageEditor.h"
#include "DetectionAlarmRecords.h"
#include "pagekit/CConfigPageBase.h"

class CAlarmPeriod;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QToolButton;

class CDetectionAlarmPage : public CConfigPageBase
{
    Q_OBJECT
public:
    struct Form
    {
        const char *context;     // class name: translation context and object name
        const char *periodLabel; // object names of the period row
        const char *periodButton;
        const char *debugText; // written at every read; null: none
        bool messageFirst;     // first option row: Show Message, Send Email, Write Log (else Write Log first)
        bool interval = false; // an interval row after the period row
        int enableOffset = int(sizeof(DetectionRecordHead)); // the alarm's enable byte in the record
        bool buzzerRowFirst = false;     // the Buzzer, FTP, Phone Report row above the other options
        bool keepHiddenAlarmOut = false; // a hidden alarm-output row is neither checked nor saved
    };

    QCheckBox *enableBox() const { return m_enable; }
    QToolButton *periodButton() const { return m_periodButton; }
    CAlarmPeriod *alarmPeriod() const { return _alarmPeriod; }
    const AlarmLinkageEditor::Widgets &linkageWidgets() const { return m_w; }
    bool recordDelivered() const { return m_valid; }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    virtual void onEnableCheckStatusChanged(int state);
    void onBtnPeriodSetting();
    void onGetAlarmPeriod();

protected:
    CDetectionAlarmPage(QWidget *parent, const Form &form, int command, int length, int linkageOffset);

    // The grid row after the alarm's own switch, for a page's head rows; the linkage rows follow.
    QGridLayout *grid() const { return m_grid; }
    QLabel *formLabel(const char *name, const char *text);
    // Builds the period and linkage rows from grid row `row` on; the constructor of a page calls
    // it after its own head rows.
    void buildLinkageRows(int row);

    // The enable switch leaves these alone (the motion page's region dialogs).
    void keepFromEnableSwitch(QWidget *w) { m_keep << w; }
    virtual void readHead() {}
    virtual void writeHead() {}
    void setChildWidgetsEnabled(bool enabled);

private:
    QString text(const char *source) const;
    void setRowVisible(const QList<QWidget *> &row, bool visible);
    DetectionRecordHead &head() const;
    AlarmLinkageBlock &linkage() const;
    uint8_t &enableByte() const;

    Form m_form;
    int m_linkageOffset = 0;
    bool m_valid = false;
    QGridLayout *m_grid = nullptr;
    QCheckBox *m_enable = nullptr;
    QToolButton *m_periodButton = nullptr;
    CAlarmPeriod *_alarmPeriod = nullptr;
    AlarmLinkageEditor *m_editor = nullptr;
    AlarmLinkageEditor::Widgets m_w;
    QList<QWidget *> m_alarmOutRow, m_recordRow, m_snapshotRow, m_tourRow, m_ptzRow;
    QList<QWidget *> m_keep;
    QList<QWidget *> m_messagePair, m_logPair, m_phonePair, m_ftpPair;
};
