#pragma once
// "Delete Group Dlg": removes groups of the device one request at a time (DeviceConfig_DeleteGroup); a
// deleted group leaves the chooser and the dialog's copy, so several can go in a row.

#include "CUserDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CUserManagerDeleteGroup : public CUserDialog
{
    Q_OBJECT
public:
    explicit CUserManagerDeleteGroup(QWidget *parent = nullptr);

    // 0 for a null record, else 1.
    int initDialog(long loginId, int channel, int command, char *userManageInfo);
    void showGroup(int index);

    QComboBox *groupBox() const { return m_groups; }
    QLineEdit *nameEdit() const { return m_name; }

public slots:
    void onbtnOK();
    void onGroupNameChanged(int index);
    void onUpdateDeleteGroupResult(int result);

private:
    _USER_GROUP_INFO m_request{};
    int m_sentPosition = -1; // the chooser entry of the last request sent
    QComboBox *m_groups = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_memoLabel = nullptr;
    QLineEdit *m_memo = nullptr;
};
