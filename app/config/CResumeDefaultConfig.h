#pragma once
// Restore defaults: one check box per group of settings the device offers and "All Default";
// Apply or OK asks first and then sends DeviceConfig_ResumeDefault.

#include "ResumeDefaultRecord.h"
#include "pagekit/CConfigPageBase.h"

class QCheckBox;
class QToolButton;

class CResumeDefaultConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CResumeDefaultConfig(QWidget *parent = nullptr);

    QCheckBox *groupBox(int group) const { return m_boxes[group]; }
    QCheckBox *allBox() const { return m_all; }
    QToolButton *applyButton() const { return m_apply; }

signals:
    void returnToMainPanel();

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onApply();
    void onOK();

private:
    bool confirm();
    void onGroupChanged();
    void onAllClicked(bool checked);

    RESUME_DEFAULT_INFO *m_record = nullptr;
    QCheckBox *m_all = nullptr;
    QCheckBox *m_boxes[ResumeDefault::Count] = {};
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
