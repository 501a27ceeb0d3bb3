#pragma once
// The motion detection page (DeviceConfig_MotionAlarm): the alarm switch, sensitivity, the watched cells of
// the picture (chosen in a region dialog over a fresh snapshot), the alarm interval and the
// alarm linkage. With humanoid detection the region is one rectangle.

#include "CDetectionAlarmPage.h"

class CAreaSelect;
class CWexAreaSelect;

class CVDMotionDetect : public CDetectionAlarmPage
{
    Q_OBJECT
public:
    explicit CVDMotionDetect(QWidget *parent = nullptr);

    QComboBox *sensitivityBox() const { return m_sensitivity; }
    QCheckBox *humanoidBox() const { return m_humanoid; }
    QToolButton *regionButton() const { return m_regionButton; }
    CAreaSelect *areaDialog() const { return m_area; }
    CWexAreaSelect *humanoidAreaDialog() const { return m_wexArea; }

signals:
    void catchPicture();

public slots:
    void onEnableCheckStatusChanged(int state) override;
    void onBtnRegionSetting();
    void onUpdateCapturePic(const QString &path);
    void onUpdateHumanoidDetectCheckState(bool checked);

protected:
    void readHead() override;
    void writeHead() override;

private:
    bool gridUsable() const;
    // The grid size the dialogs get: the record's when it says it is valid, else none.
    void dialogGrid(short &rows, short &columns) const;

    MOTION_ALARM_CONFIG_INFO *m_record = nullptr;
    QComboBox *m_sensitivity = nullptr;
    QCheckBox *m_humanoid = nullptr;
    QToolButton *m_regionButton = nullptr;
    CAreaSelect *m_area = nullptr;
    CWexAreaSelect *m_wexArea = nullptr;
    bool m_regionLoaded = false; // the last read gave the dialogs its region
};
