/*
 * Wires a small tool button to the panel's hide slot and places it behind a stretch in a new row
 * at index 0 of the layout, so the rows already there move down.
 */
#include "PanelCloseButton.h"

#include <QBoxLayout>
#include <QObject>
#include <QToolButton>
#include <QWidget>

QToolButton *PanelCloseButton::attach(QWidget *panel, QBoxLayout *layout, const QString &name)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(name);
    button->setText(QStringLiteral("\u00d7"));
    button->setToolTip(QObject::tr("Close"));
    button->setAutoRaise(true);
    button->setFixedSize(18, 18);
    QObject::connect(button, &QToolButton::clicked, panel, &QWidget::hide);
    auto *strip = new QHBoxLayout;
    strip->setContentsMargins(0, 2, 2, 0);
    strip->addStretch(1);
    strip->addWidget(button);
    layout->insertLayout(0, strip);
    return button;
}
