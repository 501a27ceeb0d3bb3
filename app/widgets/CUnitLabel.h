#pragma once
// The unit after a number the operator types or picks: the label shows the unit in the plural
// form that the language gives the number beside it (the numerus forms of the program's
// catalogue): "1 segundo", "60 segundos"; "1 секунда", "3 секунды", "10 секунд".

#include <QLabel>

class QLineEdit;
class QSpinBox;

class CUnitLabel : public QLabel
{
    Q_OBJECT

public:
    // The number a text that is no number reads as: the form of "many".
    static constexpr int kNoNumber = 10;

    // `unit` (marked with QT_TRANSLATE_N_NOOP) is looked up in `context`; both are kept.
    CUnitLabel(const char *context, const char *unit, QWidget *parent = nullptr);

    // The unit follows the number of the edit or the box from now on.
    void follow(QLineEdit *edit);
    void follow(QSpinBox *box);
    void setNumber(int number);

private:
    const char *m_context;
    const char *m_unit;
};
