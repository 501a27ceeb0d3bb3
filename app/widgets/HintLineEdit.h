#pragma once
// The line edit of the filter box. With "refuse focus" set it takes no focus from the keyboard
// or from the window coming back, only from a click into it.

#include <QLineEdit>

class HintLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit HintLineEdit(QWidget *parent = nullptr);

    bool refuseFocus() const { return m_refuseFocus; }
    void setRefuseFocus(bool refuse);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    const Qt::FocusPolicy m_defaultFocusPolicy;
    bool m_refuseFocus = false;
};
