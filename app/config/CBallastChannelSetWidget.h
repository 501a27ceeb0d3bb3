#pragma once
// One lighting channel inside the controller page: its name and state, power and gears,
// switch times, control mode and threshold. The operator switches it off, picks a gear, dims
// it with the slider or opens the parameter dialog (always on freshly read settings). Every
// change leaves as ballastCfgChange, which the page saves; the widget never calls the library.

#include <QWidget>

#include <QDateTime>

#include "ObrinLightingRecords.h"
#include "pagekit/FormParts.h"

class CLightControlDialog;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;

class CBallastChannelSetWidget : public QWidget
{
    Q_OBJECT
public:
    CBallastChannelSetWidget(QWidget *parent, int number);
    ~CBallastChannelSetWidget() override;

    int channelIndex() const { return m_index; }
    const Zabrel_EBM_Cfg &channel() const { return m_record.channels[m_index]; }
    void setClockOffset(qint64 offset) { m_offset = offset; }
    void setFahrenheitDisplay(bool on) { m_fahrenheit = on; }
    CLightControlDialog *dialog() const { return m_dialog; }
    template <class T> T *part(const char *formName) const { return FormParts::find<T>(this, formName); }

    // Runs the parameter dialog modally (tests answer it instead).
    using DialogRunner = int (*)(CLightControlDialog *dialog);
    static void setDialogRunner(DialogRunner runner);
    QSize minimumSizeHint() const override;

signals:
    void ballastCfgChange(Zabrel_EBM_Cfg *cfg, int channelIndex, int clockOffset, int changeFlag);
    void refreshBtnClicked(int channelIndex);
    void ballastStatusThreadControl(bool on);

public slots:
    void setDialog();
    void btnAClicked();
    void btnBClicked();
    void btnCClicked();
    void btnDClicked();
    void btnOpenClicked();
    void btnReFreshClicked();
    void powerStatusChange(int percent);
    void powerSave();
    void decInfoChange(Zabrel_EBM_CfgAll *record);
    void updateDevInfo(Zabrel_EBM_Cfg cfg);
    void blinkStatus();
    void updateBallastStatus(Zabrel_EBMSensorInfo *sensors);
    void clearBallastCfg();

private:
    struct Live
    {
        int32_t power, mode, status, tempThreshold, illumThreshold;
    };
    void showLive(const Live &live);
    void showPower(int32_t power);
    void showMode(int32_t mode, int32_t tempThreshold, int32_t illumThreshold);
    void checkGear(int percent);
    void showOff();
    void gearClicked(int gear);
    void emitChange(int flag);
    void setControlsEnabled(bool on);
    QDateTime controllerTime() const;

    const int m_index;
    CLightControlDialog *m_dialog;
    Zabrel_EBM_CfgAll m_record{};
    QString m_title;
    int m_gears[4] = {};
    qint64 m_offset = 0;
    QString m_runStatus;
    QString m_threshold;
    bool m_blinking = false;
    bool m_abnormal = false;
    bool m_timeCheck = false;
    bool m_dialogRequested = false;
    bool m_blinkPhase = false;
    bool m_fahrenheit = false;
    QTimer *m_blink = nullptr;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_channelStatus = nullptr;
    QToolButton *m_gearButtons[4] = {};
    QToolButton *m_open = nullptr;
    QToolButton *m_set = nullptr;
    QToolButton *m_refresh = nullptr;
    QLabel *m_powerStatus = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_sliderLabel = nullptr;
    QLabel *m_bootTime = nullptr;
    QLabel *m_shutdownTime = nullptr;
    QLabel *m_controlKind = nullptr;
    QLabel *m_thresholdLabel = nullptr;
    QLabel *m_unit = nullptr;
    QLabel *m_runStatusLabel = nullptr;
};
