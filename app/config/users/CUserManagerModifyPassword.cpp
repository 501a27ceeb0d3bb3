#include "CUserManagerModifyPassword.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cstring>

#include "UserDialogParts.h"
#include "widgets/FancyMessageBox.h"

CUserManagerModifyPassword::CUserManagerModifyPassword(QWidget *parent)
    : CUserDialog(parent)
{
    resize(448, 314);
    QGridLayout *grid = formGrid();
    using namespace UserDialogParts;
    grid->addWidget(label(this, "labelUserName", tr("UserName"), 140), 0, 0);
    m_user = chooser(this, "comboBoxUserName", 160);
    grid->addWidget(m_user, 0, 1);
    grid->addWidget(label(this, "labelOldPassword", tr("Old Password"), 140), 1, 0);
    m_old = field(this, "lineEditOldPassword", 16, 160, true);
    grid->addWidget(m_old, 1, 1);
    grid->addWidget(label(this, "labelNewPassword", tr("New Password"), 140), 2, 0);
    m_new = field(this, "lineEditNewPassword", 16, 160, true);
    grid->addWidget(m_new, 2, 1);
    grid->addWidget(label(this, "labelConfirmPassword", tr("Confirm Password"), 140), 3, 0);
    m_confirm = field(this, "lineEditConfirmPassword", 16, 160, true);
    grid->addWidget(m_confirm, 3, 1);
    grid->addLayout(buttonRow("CUserManagerModifyPassword"), 4, 0, 1, 2);
    connect(okButton(), &QToolButton::clicked, this, &CUserManagerModifyPassword::onbtnOK);
    finishForm(QStringLiteral("CUserManagerModifyPassword"));
}

int CUserManagerModifyPassword::initDialog(long loginId, int channel, int command, char *userManageInfo)
{
    if (!takeRecord(loginId, channel, command, userManageInfo))
        return -1;
    m_request = _CONF_MODIFY_PSW{};
    m_hideDefaultUser = channel != -1;
    for (QLineEdit *e : {m_old, m_new, m_confirm})
        e->clear();
    UserDialogParts::fillUsers(m_user, *workingCopy(), m_hideDefaultUser, false);
    return 1;
}

void CUserManagerModifyPassword::onbtnOK()
{
    if (m_new->text() != m_confirm->text()) {
        FancyMessageBox::showToast(tr("The New Password is not the same with the Confirm Password !"));
        return;
    }
    UserRules::setText(m_request.userName, m_user->currentData().toString());
    UserRules::setText(m_request.oldPassword, m_old->text());
    UserRules::setText(m_request.newPassword, m_new->text());
    send(DeviceConfig_ModifyPassword, &m_request, int(sizeof m_request));
    // The frame sends its own copy; no password stays in this buffer.
    std::memset(&m_request, 0, sizeof m_request);
}

void CUserManagerModifyPassword::onUpdateModifyPasswordResult(int result)
{
    showResult(result, "CUserManagerModifyPassword",
               QT_TRANSLATE_NOOP("CUserManagerModifyPassword", "Modify Password Success!"),
               QT_TRANSLATE_NOOP("CUserManagerModifyPassword", "Modify Password Failed!"));
}
