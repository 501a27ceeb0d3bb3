#include "HintLineEdit.h"

#include <QCursor>
#include <QFocusEvent>

HintLineEdit::HintLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_defaultFocusPolicy(focusPolicy())
{
}

void HintLineEdit::setRefuseFocus(bool refuse)
{
    if (refuse == m_refuseFocus)
        return;
    m_refuseFocus = refuse;
    setFocusPolicy(refuse ? Qt::NoFocus : m_defaultFocusPolicy);
}

void HintLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (m_refuseFocus && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    QLineEdit::mousePressEvent(event);
}

void HintLineEdit::focusInEvent(QFocusEvent *event)
{
    // The window coming back (or a pop-up closing) does not hand the focus to a refusing edit
    // unless the mouse is over it.
    if (m_refuseFocus && (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        && !rect().contains(mapFromGlobal(QCursor::pos()))) {
        event->ignore();
        return;
    }
    QLineEdit::focusInEvent(event);
}
