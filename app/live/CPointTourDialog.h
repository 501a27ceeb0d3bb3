#pragma once
// The cruise editor of a PTZ panel: adds a preset with a stay time to one of the camera's
// cruises, removes a preset from it, or deletes the whole cruise. It keeps no list and reads
// nothing back: each button sends one command as cruiseControl(code, cruise, preset, stay)
// (codes 19 add, 20 remove, 21 delete) and shows a toast. The form keeps its values between
// uses; the panel writes the cruise number before each run.

#include "widgets/CBoxDialog.h"

class QComboBox;
class QLineEdit;
class QToolButton;

class CPointTourDialog : public CBoxDialog
{
    Q_OBJECT

public:
    // The shortest stay at a preset that Add accepts, in seconds.
    static constexpr int MinStayTime = 5;

    explicit CPointTourDialog(QWidget *parent = nullptr);

    void setCruise(int cruise);
    QLineEdit *cruiseEdit() const { return m_cruise; }
    QComboBox *presetBox() const { return m_preset; }
    QLineEdit *stayEdit() const { return m_stay; }
    QToolButton *addButton() const { return m_add; }
    QToolButton *removeButton() const { return m_remove; }
    QToolButton *clearButton() const { return m_clear; }
    QToolButton *closeButton() const { return m_close; }

signals:
    void cruiseControl(int code, int cruise, int preset, int stay);

public slots:
    void onAddPreset();
    void onRemovePreset();
    void onClearPreset();
    void onBtnClose();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int cruise() const;
    int preset() const;
    int stayTime() const;

    QLineEdit *m_cruise = nullptr;
    QComboBox *m_preset = nullptr;
    QLineEdit *m_stay = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_remove = nullptr;
    QToolButton *m_clear = nullptr;
    QToolButton *m_close = nullptr;
};
