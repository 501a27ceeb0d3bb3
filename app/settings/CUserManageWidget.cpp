/*
 * Fills the page with the user list through a stacked layout whose single entry is that list.
 */
#include "CUserManageWidget.h"

#include <QStackedLayout>

#include "CUserListWidget.h"

CUserManageWidget::CUserManageWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_UserManageWidget"));
    auto *stack = new QStackedLayout(this);
    m_list = new CUserListWidget(this);
    stack->addWidget(m_list);
}
