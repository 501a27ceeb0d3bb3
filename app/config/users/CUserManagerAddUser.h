#pragma once
// "Add User Dlg": a new account on the device (DeviceConfig_AddUser) with its name, password, memo,
// group and the rights of that group the operator leaves ticked.

#include "CUserDialog.h"
#include "UserManageRules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class UserAuthorityTable;

class CUserManagerAddUser : public CUserDialog
{
    Q_OBJECT
public:
    explicit CUserManagerAddUser(QWidget *parent = nullptr);
    ~CUserManagerAddUser() override;

    // 0 for a null record (nothing changes), else 1.
    int initDialog(long loginId, int channel, int command, char *userManageInfo, AuthorityNameLists *names);

    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *passwordEdit() const { return m_password; }
    QLineEdit *confirmEdit() const { return m_confirm; }
    QLineEdit *memoEdit() const { return m_memo; }
    QComboBox *groupBox() const { return m_group; }
    QCheckBox *sharableBox() const { return m_sharable; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    UserAuthorityTable *table() const { return m_table.get(); }

public slots:
    void onbtnOK();
    void onIsSelectAll(int state);
    void onUpdateAddUserResult(int result);
    void onGroupNameChanged(int index);

private:
    void resetForm();

    _USER_INFO m_request{};
    AuthorityNameLists m_lists;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_confirm = nullptr;
    QLineEdit *m_memo = nullptr;
    QComboBox *m_group = nullptr;
    QCheckBox *m_sharable = nullptr;
    QCheckBox *m_selectAll = nullptr;
    std::unique_ptr<UserAuthorityTable> m_table;
};
