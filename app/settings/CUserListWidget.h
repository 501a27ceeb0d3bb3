#pragma once
// The list of the users page: one card per client user in a row, then the add button (hidden
// while five or more cards are shown) and a filler. Filled once from the library; adding and
// removing users through the page change the row.

#include <QList>
#include <QWidget>

#include "zabrel_client.h"

class CUserInfoWidget;
class QFrame;
class QHBoxLayout;
class QToolButton;

class CUserListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CUserListWidget(QWidget *parent = nullptr);

    QToolButton *addButton() const { return m_add; }
    QList<CUserInfoWidget *> cards() const { return m_cards; }

public slots:
    void onUserAdded(Zabrel_UserInfo user);
    void onAddUser();
    void onUserRemoved(long id);

private:
    QHBoxLayout *m_row;
    QToolButton *m_add;
    QFrame *m_filler;
    QList<CUserInfoWidget *> m_cards;
};
