#pragma once
// The device users page (ConfigFunction_DeviceUsers, DeviceConfig_UserManager): the accounts kept on the bound device
// in a table, and the buttons of the user and group operations. The page owns the five dialogs,
// prepares each with a copy of its record before opening it, and passes the device's result of
// an operation to the dialog that sent it; after every success it reads the list again
// (DeviceConfig_UserList). Deleting a user is the page's own request.

#include <QList>

#include "UserManageRules.h"
#include "pagekit/CConfigPageBase.h"

class CUserManagerAddGroup;
class CUserManagerAddUser;
class CUserManagerDeleteGroup;
class CUserManagerModifyPassword;
class CUserManagerModifyUser;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CUserManagerConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    static constexpr int kRecordSize = int(sizeof(_USER_MANAGE_INFO));

    explicit CUserManagerConfig(QWidget *parent = nullptr);
    ~CUserManagerConfig() override;

    QTableView *table() const { return m_table; }
    QStandardItemModel *model() const { return m_model; }
    // A button by its object name ("toolButtonAddUser" ...).
    QToolButton *button(const char *name) const;
    CUserManagerAddUser *addUserDialog() const { return m_addUser; }
    CUserManagerAddGroup *groupDialog() const { return m_addGroup; }
    CUserManagerDeleteGroup *deleteGroupDialog() const { return m_deleteGroup; }
    CUserManagerModifyPassword *passwordDialog() const { return m_password; }
    CUserManagerModifyUser *modifyUserDialog() const { return m_modifyUser; }
    long loginId() const { return m_loginId; }
    int channel() const { return m_channel; }
    const AuthorityNameLists &authorityNames() const { return m_names; }

signals:
    void returnToMainPanel();
    // A user operation for the library: the frame sends a copy and answers with its result.
    void sendUserRequest(long device, int channel, int command, char *request, int length);
    void updateAddUserResult(int result);
    void updateAddGroupResult(int result);
    void updateModifyUserResult(int result);
    void updateModifyGroupResult(int result);
    void updateModifyPasswordResult(int result);
    void updateDeleteGroupResult(int result);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    // The tool container's Apply: user changes travel one operation at a time, not as a record.
    void onApply() {}
    void onUpdateUserManagerResult(long device, int channel, int command, int result);
    void onUpdateUserManagerInfo(long device, int channel, int command, char *record, int result);
    void onAddUser();
    void onAddGroup();
    void onModifyUser();
    void onModifyGroup();
    void onModifyPassword();
    void onDeleteUser();
    void onDeleteGroup();
    void onRefrush();

private:
    _USER_MANAGE_INFO *info() const { return reinterpret_cast<_USER_MANAGE_INFO *>(record()); }
    void setChildrenEnabled(bool enabled);
    void fillUserTable();

    long m_loginId = -1;
    int m_channel = -1;
    bool m_hideDefaultUser = false;
    AuthorityNameLists m_names;
    QTableView *m_table = nullptr;
    QStandardItemModel *m_model = nullptr;
    QList<QToolButton *> m_buttons;
    QToolButton *m_cancel = nullptr;
    _USER_INFO m_deleteRequest{};
    CUserManagerAddGroup *m_addGroup = nullptr;
    CUserManagerAddUser *m_addUser = nullptr;
    CUserManagerDeleteGroup *m_deleteGroup = nullptr;
    CUserManagerModifyPassword *m_password = nullptr;
    CUserManagerModifyUser *m_modifyUser = nullptr;
};
