#pragma once
// "Add Group Dlg" and "Modify Group Dlg": a group of the device with its name, memo and the
// device's authorities it grants, added (DeviceConfig_AddGroup) or changed (DeviceConfig_ModifyGroup, the group chosen
// at the top).

#include "CUserDialog.h"
#include "UserManageRules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class UserAuthorityTable;

class CUserManagerAddGroup : public CUserDialog
{
    Q_OBJECT
public:
    explicit CUserManagerAddGroup(QWidget *parent = nullptr);
    ~CUserManagerAddGroup() override;

    // 0 for a null record (nothing changes), else 1; the command picks the mode.
    int initDialog(long loginId, int channel, int command, char *userManageInfo, AuthorityNameLists *names);
    void showGroup(int index);
    bool checkGroupName(const QString &name);
    int authorityIndex(const QString &identifier) const { return m_lists.indexOf(identifier); }

    QComboBox *groupBox() const { return m_groups; }
    QLabel *groupLabel() const { return m_groupsLabel; }
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *memoEdit() const { return m_memo; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    UserAuthorityTable *table() const { return m_table.get(); }

public slots:
    void onbtnOK();
    void onIsSelectAll(int state);
    void onGroupNameChanged(int index);
    void onUpdateAddGroupResult(int result);
    void onUpdateModifyGroupResult(int result);

private:
    bool modifying() const { return command() == DeviceConfig_ModifyGroup; }

    _USER_GROUP_INFO m_add{};
    _CONF_MODIFYGROUP m_modify{};
    AuthorityNameLists m_lists;
    QLabel *m_groupsLabel = nullptr;
    QComboBox *m_groups = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_memo = nullptr;
    QCheckBox *m_selectAll = nullptr;
    std::unique_ptr<UserAuthorityTable> m_table;
};
