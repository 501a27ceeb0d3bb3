#pragma once
// The snapshot schedule page (ConfigFunction_SnapshotSchedule, DeviceConfig_Snapshot): the bound channel's snapshot
// mode, week of time sections with their snapshot types, and the pre-snap count (1 to 3).

#include "CSchedulePage.h"
#include "ScheduleRecords.h"

class QLineEdit;

class CSnapConfig : public CSchedulePage
{
    Q_OBJECT
public:
    explicit CSnapConfig(QWidget *parent = nullptr);

    QLineEdit *preSnapEdit() const { return m_preSnap; }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    // Keeps the count in 1 to 3 as it is typed or filled.
    void onPrePictureChanged(const QString &text);

protected:
    QString timeCheckMessage() const override;

private:
    SDK_SnapshotConfig *m_record = nullptr;
    QLineEdit *m_preSnap = nullptr;
};
