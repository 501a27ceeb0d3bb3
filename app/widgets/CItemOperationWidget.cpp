/*
 * Puts widgets in a row without gaps or margins; addWidget relies on the constructor's QHBoxLayout
 * for its cast, and ignores null.
 */
#include "CItemOperationWidget.h"

#include <QHBoxLayout>

CItemOperationWidget::CItemOperationWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ItemOperationWidget"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

void CItemOperationWidget::addWidget(QWidget *widget)
{
    if (!widget)
        return;
    static_cast<QHBoxLayout *>(layout())->addWidget(widget, 0);
}
