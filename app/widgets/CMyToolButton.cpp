/*
 * Ties a buddy widget's visibility to the button's checked state, through clicked() for the user
 * and checkStateSet() for code.
 */
#include "CMyToolButton.h"

CMyToolButton::CMyToolButton(const QString &text, QWidget *parent)
    : QToolButton(parent)
{
    setText(text);
    setObjectName(QStringLiteral("DeviceTreeTitleButton"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CMyToolButton::setBuddyWidget(QWidget *buddy)
{
    // Otherwise the former buddy would keep following the clicks.
    disconnect(m_link);
    m_buddy = buddy;
    if (buddy)
        m_link = connect(this, &QToolButton::clicked, buddy, &QWidget::setVisible);
}

// Needed because setChecked() emits no clicked().
void CMyToolButton::checkStateSet()
{
    QToolButton::checkStateSet();
    if (m_buddy)
        m_buddy->setVisible(isChecked());
}

void CMyToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    QToolButton::mouseReleaseEvent(event);
    update();
}

void CMyToolButton::enterEvent(QEnterEvent *event)
{
    QToolButton::enterEvent(event);
    update();
}

void CMyToolButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    update();
}
