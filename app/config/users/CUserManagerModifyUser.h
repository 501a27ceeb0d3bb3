#pragma once
// "Modify User Dlg": an account of the device with its name, memo, group, sharing and the
// rights of its group (DeviceConfig_ModifyUser). The password is changed by its own dialog; this one
// never sends one.

#include "CUserDialog.h"
#include "UserManageRules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class UserAuthorityTable;

class CUserManagerModifyUser : public CUserDialog
{
    Q_OBJECT
public:
    explicit CUserManagerModifyUser(QWidget *parent = nullptr);
    ~CUserManagerModifyUser() override;

    // 0 for a null record, else 1.
    int initDialog(long loginId, int channel, int command, char *userManageInfo, AuthorityNameLists *names);
    void showUser(int entry);
    bool checkUserName(const QString &name);
    int authorityIndex(const QString &identifier) const { return m_lists.indexOf(identifier); }

    QComboBox *userBox() const { return m_users; }
    QComboBox *groupBox() const { return m_groups; }
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *memoEdit() const { return m_memo; }
    QCheckBox *sharableBox() const { return m_sharable; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    UserAuthorityTable *table() const { return m_table.get(); }

public slots:
    void onbtnOK();
    void onIsSelectAll(int state);
    void onUserNameChanged(int entry);
    void onGroupNameChanged(int index);
    void onUpdateModifyUserResult(int result);

private:
    // The record position of the user of the chooser's current entry, or -1.
    int currentUser() const;

    _CONF_MODIFYUSER m_request{};
    AuthorityNameLists m_lists;
    bool m_hideDefaultUser = false;
    QComboBox *m_users = nullptr;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_sharable = nullptr;
    QLineEdit *m_memo = nullptr;
    QComboBox *m_groups = nullptr;
    QCheckBox *m_selectAll = nullptr;
    std::unique_ptr<UserAuthorityTable> m_table;
};
