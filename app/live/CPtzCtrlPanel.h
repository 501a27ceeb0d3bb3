#pragma once
// The PTZ panel of a video area: the direction pad, zoom, iris and focus buttons acting while
// held, the speed slider, presets and cruises. It holds no device: every action leaves as
// ptzContral(code, value) with the panel codes (0-13 the library's own PTZ command numbers,
// 14-21 preset and cruise actions, 24 the speed), which the live page turns into one command.
// Its cruise editor sends cruiseControl(code, cruise, preset, stay) the same way.

#include <QDialog>
#include <QFrame>
#include <QToolButton>

class CPointTourDialog;
class QComboBox;
class QSlider;

class CCommandButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CCommandButton(QWidget *parent = nullptr);
    void setCommand(int command) { m_command = command; }
    int command() const { return m_command; }

signals:
    void clicked(int command, int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_command = 0;
};

// The eight-way pad: sector buttons masked to their slice of the ring, and a disabled centre.
class CPTZButtons : public QFrame
{
    Q_OBJECT

public:
    explicit CPTZButtons(QWidget *parent = nullptr);
    CCommandButton *sector(int code) const;

signals:
    void clicked(int command, int value);

private:
    QList<CCommandButton *> m_sectors;
};

class CPtzCtrlPanel : public QDialog
{
    Q_OBJECT

public:
    explicit CPtzCtrlPanel(QWidget *parent = nullptr);
    CPTZButtons *pad() const { return m_pad; }
    QSlider *speedSlider() const { return m_speed; }
    QComboBox *presetBox() const { return m_presets; }
    QComboBox *cruiseBox() const { return m_cruises; }
    CCommandButton *lensButton(int code) const;
    CPointTourDialog *cruiseEditor() const { return m_editor; }

signals:
    void ptzContral(int code, int value);
    void cruiseControl(int code, int cruise, int preset, int stay);

public slots:
    void onSpeedValueChange(int value);
    void onGotoBtnClicked();
    void onAddBtnClicked();
    void onDelBtnClicked();
    void onStartBtnClicked();
    void onStopBtnClicked();
    void onEditBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CPTZButtons *m_pad = nullptr;
    QSlider *m_speed = nullptr;
    QComboBox *m_presets = nullptr;
    QComboBox *m_cruises = nullptr;
    QList<CCommandButton *> m_lens;
    CPointTourDialog *m_editor = nullptr;
};
