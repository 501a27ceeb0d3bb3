#pragma once
// "Modify Password Dlg": a new password for one account of the device (DeviceConfig_ModifyPassword). The old
// password goes to the device, which alone checks it.

#include "CUserDialog.h"

class QComboBox;
class QLineEdit;

class CUserManagerModifyPassword : public CUserDialog
{
    Q_OBJECT
public:
    explicit CUserManagerModifyPassword(QWidget *parent = nullptr);

    // -1 for a null record (nothing changes), else 1.
    int initDialog(long loginId, int channel, int command, char *userManageInfo);

    QComboBox *userBox() const { return m_user; }
    QLineEdit *oldPasswordEdit() const { return m_old; }
    QLineEdit *newPasswordEdit() const { return m_new; }
    QLineEdit *confirmEdit() const { return m_confirm; }

public slots:
    void onbtnOK();
    void onUpdateModifyPasswordResult(int result);

private:
    _CONF_MODIFY_PSW m_request{};
    bool m_hideDefaultUser = false;
    QComboBox *m_user = nullptr;
    QLineEdit *m_old = nullptr;
    QLineEdit *m_new = nullptr;
    QLineEdit *m_confirm = nullptr;
};
