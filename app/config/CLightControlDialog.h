#pragma once
// The parameters of one lighting channel: name, control mode, gear powers, switch times,
// protection temperature and unit, illumination threshold, the protection models and the
// controller's clock. The channel widget loads it with freshly read settings, runs it modally
// and, when it is accepted, takes its record and clock offset; the dialog sends nothing.

#include <QDateTime>

#include "ObrinLightingRecords.h"
#include "pagekit/FormParts.h"
#include "widgets/CBoxDialog.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

class CLightControlDialog : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CLightControlDialog(int channelIndex, QWidget *parent = nullptr);

    void setFallbackName(const QString &name) { m_fallbackName = name; }
    void setControllerTime(const QDateTime &time) { m_controllerTime = time; }
    void initLightSet(const Zabrel_EBM_Cfg &cfg);
    const Zabrel_EBM_Cfg &record() const { return m_record; }
    qint64 clockOffset() const { return m_offset; }

    template <class T> T *part(const char *formName) const { return FormParts::find<T>(this, formName); }

public slots:
    void checkBtnRemoteClicked();
    void checkBtnTimeClicked();
    void checkBtnTempClicked();
    void checkBtnLlluminationClicked();
    void OnControlNameChange();
    void tempModeChanged(int index);
    void tempControlModelChange(int index);
    void lightControlModelChange(int index);
    void setBtnClicked();

private:
    void setPower();
    void getPower();
    void setUnitLabel(bool fahrenheit);

    int m_channel;
    Zabrel_EBM_Cfg m_record{};
    int m_gears[4] = {};
    QDateTime m_controllerTime;
    qint64 m_offset = 0;
    QString m_fallbackName;
    bool m_loading = false;

    QDateTimeEdit *m_system = nullptr;
    QComboBox *m_unit = nullptr;
    QLabel *m_title = nullptr;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_remote = nullptr;
    QCheckBox *m_timer = nullptr;
    QCheckBox *m_temp = nullptr;
    QCheckBox *m_illum = nullptr;
    QLineEdit *m_gearEdits[4] = {};
    QTimeEdit *m_open = nullptr;
    QTimeEdit *m_close = nullptr;
    QLineEdit *m_tempEdit = nullptr;
    QLabel *m_tempUnit = nullptr;
    QLineEdit *m_illumEdit = nullptr;
    QComboBox *m_tempModel = nullptr;
    QComboBox *m_illumModel = nullptr;
};
