#include "CUserManagerAddUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <cstring>

#include "UserAuthorityTable.h"
#include "UserDialogParts.h"
#include "widgets/FancyMessageBox.h"

CUserManagerAddUser::CUserManagerAddUser(QWidget *parent)
    : CUserDialog(parent)
{
    resize(630, 679);
    QGridLayout *grid = formGrid();
    using namespace UserDialogParts;
    grid->addWidget(label(this, "labelUserName", tr("UserName"), 140), 0, 0);
    m_name = field(this, "lineEditUserName", 15, 120);
    grid->addWidget(m_name, 0, 1);
    m_sharable = checkBox(this, "checkBoxSharable", tr("Sharable"));
    grid->addWidget(m_sharable, 0, 2);
    grid->addWidget(label(this, "labelUserPassword", tr("User Password"), 140), 1, 0);
    m_password = field(this, "lineEditUserPassword", 16, 120, true);
    grid->addWidget(m_password, 1, 1);
    grid->addWidget(label(this, "labelConfirmPassword", tr("Confirm Password"), 140), 1, 2);
    m_confirm = field(this, "lineEditConfirmPassword", 16, 120, true);
    grid->addWidget(m_confirm, 1, 3);
    grid->addWidget(label(this, "labelDescribe", tr("Memo"), 140), 2, 0);
    m_memo = field(this, "lineEditDescribe", 25, 120);
    grid->addWidget(m_memo, 2, 1);
    grid->addWidget(label(this, "labelGroup", tr("Group"), 140), 3, 0);
    m_group = chooser(this, "comboBoxGroup", 120);
    grid->addWidget(m_group, 3, 1);
    m_selectAll = checkBox(this, "checkBoxSelectAll", tr("SelectAll"));
    grid->addWidget(m_selectAll, 4, 0);
    m_table = std::make_unique<UserAuthorityTable>(this, "CUserManagerAddUser");
    grid->addWidget(m_table->view(), 5, 0, 1, 4);
    grid->addLayout(buttonRow("CUserManagerAddUser"), 6, 0, 1, 4);

    m_selectAll->setChecked(false);
    m_sharable->setChecked(true);
    connect(okButton(), &QToolButton::clicked, this, &CUserManagerAddUser::onbtnOK);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &CUserManagerAddUser::onIsSelectAll);
    connect(m_group, qOverload<int>(&QComboBox::currentIndexChanged), this, &CUserManagerAddUser::onGroupNameChanged);
    finishForm(QStringLiteral("CUserManagerAddUser"));
}

CUserManagerAddUser::~CUserManagerAddUser() = default;

int CUserManagerAddUser::initDialog(long loginId, int channel, int command, char *userManageInfo,
                                    AuthorityNameLists *names)
{
    if (!takeRecord(loginId, channel, command, userManageInfo))
        return 0;
    m_request = _USER_INFO{};
    m_selectAll->setChecked(false);
    m_sharable->setChecked(true);
    m_lists = names ? *names : AuthorityNameLists{};
    resetForm();
    return 1;
}

void CUserManagerAddUser::resetForm()
{
    for (QLineEdit *e : {m_name, m_password, m_confirm, m_memo})
        e->clear();
    m_table->clear();
    UserDialogParts::fillGroups(m_group, *workingCopy());
}

void CUserManagerAddUser::onGroupNameChanged(int index)
{
    const _USER_MANAGE_INFO *r = info();
    if (index < 0 || !r || index >= UserRules::groupCount(*r))
        return;
    const _USER_GROUP_INFO &group = r->groups[index];
    UserDialogParts::listAuthorities(*m_table, m_lists, group.authorities, UserRules::authorityCount(group));
    // A new user starts with every right of the group that the device knows.
    UserDialogParts::tickHeld(*m_table, group.authorities, r->authorities, UserRules::authorityCount(*r));
}

void CUserManagerAddUser::onIsSelectAll(int state)
{
    m_table->setAllTicked(state == Qt::Checked);
}

void CUserManagerAddUser::onbtnOK()
{
    if (!UserRules::nameAccepted(m_name->text())) {
        FancyMessageBox::showToast(
            tr("User name can not contain .[ ] %\\ can not begin with &, also can not be empty"));
        return;
    }
    if (m_password->text() != m_confirm->text()) {
        FancyMessageBox::showToast(tr("The Password is not the same with the Confirm Password !"));
        return;
    }
    const _USER_MANAGE_INFO *r = info();
    const int g = m_group->currentIndex();
    UserRules::setText(m_request.memo, m_memo->text());
    UserRules::setText(m_request.name, m_name->text());
    UserRules::setText(m_request.password, m_password->text());
    UserRules::setText(m_request.groupName, m_group->currentData().toString());
    m_request.sharable = m_sharable->isChecked() ? 1 : 0;
    m_request.authorityCount = 0;
    if (r && g >= 0 && g < UserRules::groupCount(*r))
        m_request.authorityCount = UserRules::copyAuthorities(m_request.authorities, r->groups[g].authorities,
                                                              UserRules::authorityCount(r->groups[g]),
                                                              m_table->tickedRows());
    if (m_request.authorityCount == 0) {
        FancyMessageBox::showToast(tr("Empty Authority"));
        return;
    }
    send(DeviceConfig_AddUser, &m_request, int(sizeof m_request));
    // The frame sends its own copy; the password does not stay in this buffer.
    std::memset(m_request.password, 0, sizeof m_request.password);
}

void CUserManagerAddUser::onUpdateAddUserResult(int result)
{
    showResult(result, "CUserManagerAddUser", QT_TRANSLATE_NOOP("CUserManagerAddUser", "Add User Success!"),
               QT_TRANSLATE_NOOP("CUserManagerAddUser", "Add User Failed!"));
}
