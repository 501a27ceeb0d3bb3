#pragma once
// The "User Manager" function page: the list of the client's users.

#include "widgets/CDropWidget.h"

class CUserListWidget;

class CUserManageWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CUserManageWidget(QWidget *parent = nullptr);

    CUserListWidget *list() const { return m_list; }

private:
    CUserListWidget *m_list;
};
