#include "PanelCloseButton.h"

#include <QEvent>
#include <QToolButton>
#include <QWidget>

QToolButton *PanelCloseButton::attach(QWidget *panel, const QString &name)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(name);
    button->setText(QStringLiteral("\u00d7"));
    button->setToolTip(QObject::tr("Close"));
    button->setAutoRaise(true);
    button->setFixedSize(18, 18);
    QObject::connect(button, &QToolButton::clicked, panel, &QWidget::hide);
    new PanelCloseButton(panel, button);
    return button;
}

PanelCloseButton::PanelCloseButton(QWidget *panel, QToolButton *button)
    : QObject(panel), m_panel(panel), m_button(button)
{
    panel->installEventFilter(this);
    place();
}

bool PanelCloseButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QObject::eventFilter(watched, event);
}

void PanelCloseButton::place()
{
    m_button->move(m_panel->width() - m_button->width() - 2, 2);
    m_button->raise();
}
