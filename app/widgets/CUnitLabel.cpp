/*
 * Shows a translated unit in the plural form of a number; each follow connects to the source's
 * change signal and also applies its present value at once.
 */
#include "CUnitLabel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>

CUnitLabel::CUnitLabel(const char *context, const char *unit, QWidget *parent)
    : QLabel(parent)
    , m_context(context)
    , m_unit(unit)
{
    setNumber(kNoNumber);
}

void CUnitLabel::follow(QLineEdit *edit)
{
    const auto update = [this](const QString &text) {
        bool number = false;
        // Empty text, other text and numbers beyond an int clear the flag.
        const int value = text.trimmed().toInt(&number);
        setNumber(number ? value : kNoNumber);
    };
    connect(edit, &QLineEdit::textChanged, this, update);
    update(edit->text());
}

void CUnitLabel::follow(QSpinBox *box)
{
    connect(box, &QSpinBox::valueChanged, this, &CUnitLabel::setNumber);
    setNumber(box->value());
}

void CUnitLabel::setNumber(int number)
{
    setText(QCoreApplication::translate(m_context, m_unit, nullptr, number));
}
