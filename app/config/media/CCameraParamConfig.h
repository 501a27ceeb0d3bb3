#pragma once
// The camera image page (ConfigFunction_CameraParam, DeviceConfig_CameraParam): exposure (automatic within a window or
// one of the camera's manual times), day and night switching, scene, profile, slow shutter, NT
// levels, AGC, wide dynamic range, AE, IR-CUT, clear fog, the fish-eye scene and six switches.

#include "CameraParamRecord.h"
#include "pagekit/CConfigPageBase.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

class CCameraParamConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CCameraParamConfig(QWidget *parent = nullptr);

    // A part of the form by its form name ("comboBoxAGC", "lineEditAEReference" ...).
    template <class T> T *part(const char *name) const;
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

    // Checks the exposure window, writes the form into the record and saves it; false (and a
    // toast, nothing saved) when the window is out of range.
    bool saveSettings();

signals:
    void returnToMainPanel();

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSliderValueChangedDNCT(int value);
    void onSliderValueChangedAE(int value);
    void onSliderValueChangedSP(int value);
    void onCurrentIndexChangedScene(int index);
    void onCurrentIndexAGC(int index);
    void onCurrentIndexWideDynamic(int index);
    void onCurrentIndexClearFogChanged(int index);
    void onCurrentIndexDayNightModeChanged(int index);
    void onApply();
    void onOK();
    void onLeExposureModeTimeChanged();

private:
    void buildForm();
    QComboBox *addCombo(const char *name, const QStringList &items, int minWidth, int maxWidth);
    QLineEdit *addEdit(const char *name, bool noMenu);
    QLabel *addLabel(const char *name, const QString &text, Qt::Alignment align = {});
    void setAdjustmentRow(bool shown);
    bool intelligentLight() const;
    bool writesAdjustment() const;

    CAMERA_PARAM_INFO *m_record = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
    QComboBox *m_exposure = nullptr;
    QComboBox *m_dayNight = nullptr;
    QComboBox *m_fisheyeApp = nullptr;
    QComboBox *m_fisheyeScene = nullptr;
    QLineEdit *m_lower = nullptr;
    QLineEdit *m_upper = nullptr;
    QSlider *m_dnc = nullptr;
    QSlider *m_ae = nullptr;
    QSlider *m_adjust = nullptr;
    bool m_valid = false; // the shown record was delivered by the device
};

template <class T> T *CCameraParamConfig::part(const char *name) const
{
    return findChild<T *>(QLatin1String(name));
}
