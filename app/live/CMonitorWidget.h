#pragma once
// The cell of the live grids: the window's text, fish-eye mode and aspect lists and the record,
// snapshot, audio, PTZ, colour and close buttons on the title bar. Every button first makes the
// cell active and then reports itself to the grid; the display widget and the page act on it.

#include "live/CVideoWidget.h"

class QComboBox;
class QToolButton;

class CMonitorWidget : public CVideoWidget
{
    Q_OBJECT

public:
    CMonitorWidget(QWidget *grid, int index, int translucency);

    void OnActive(bool active, bool raise) override;
    void showFishEyeTools(bool visible, int kind) override;

    QToolButton *recordButton() const { return m_record; }
    QToolButton *audioButton() const { return m_audio; }
    QToolButton *snapshotButton() const { return m_snapshot; }
    QToolButton *ptzButton() const { return m_ptz; }
    QToolButton *colorButton() const { return m_color; }
    QToolButton *closeButton() const { return m_close; }
    // Shown by the plate camera panel's host while the window plays a plate camera.
    QToolButton *plateButton() const { return m_plate; }
    QComboBox *fishModeList() const { return m_fishMode; }
    QComboBox *aspectList() const { return m_aspect; }

signals:
    void sig_onPtzClicked();
    void sig_onSetRender(int window, bool on);

public slots:
    void slot_onAudioClick();
    void slot_onRecordClick();
    void slot_onStopClick();
    void slot_onCaptureClick();
    void onPtzClick();
    void onColorClick();
    void onShowPtzWidget(bool show);
    void slot_setBtnCheck(Btn_Type_EX button, bool checked) override;
    void slot_resetWnd() override;

protected:
    void enterEvent(QEnterEvent *) override {}
    void leaveEvent(QEvent *) override {}
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *) override {}
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The aspect list steps aside in a cell too narrow for it beside the buttons.
    void fitTitleBar();
    QToolButton *makeButton(const QString &tip, const QIcon &icon, bool checkable, bool painted);
    void report(Btn_Type_EX button);

    QComboBox *m_fishMode = nullptr;
    QComboBox *m_aspect = nullptr;
    QToolButton *m_record = nullptr;
    QToolButton *m_snapshot = nullptr;
    QToolButton *m_audio = nullptr;
    QToolButton *m_ptz = nullptr;
    QToolButton *m_color = nullptr;
    QToolButton *m_close = nullptr;
    QToolButton *m_plate = nullptr;
};
