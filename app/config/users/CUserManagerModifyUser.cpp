#include "CUserManagerModifyUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>

#include "UserAuthorityTable.h"
#include "UserDialogParts.h"
#include "widgets/FancyMessageBox.h"

CUserManagerModifyUser::CUserManagerModifyUser(QWidget *parent)
    : CUserDialog(parent)
{
    resize(590, 677);
    // The form stands at fixed places: a grid at (50, 70), the two buttons below it.
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("layoutWidget"));
    form->setGeometry(50, 70, 491, 521);
    auto *grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    using namespace UserDialogParts;
    grid->addWidget(label(form, "labelUserName", tr("UserName")), 0, 0);
    m_users = new QComboBox(form);
    m_users->setObjectName(QStringLiteral("comboBoxUserName"));
    grid->addWidget(m_users, 0, 1, 1, 2);
    grid->addWidget(label(form, "labelUser", tr("User")), 1, 0);
    m_name = new QLineEdit(form);
    m_name->setObjectName(QStringLiteral("lineEditUser"));
    m_name->setMaxLength(16);
    grid->addWidget(m_name, 1, 1, 1, 3);
    m_sharable = checkBox(form, "checkBoxSharable", tr("Sharable"));
    grid->addWidget(m_sharable, 1, 4);
    grid->addWidget(label(form, "labelDescribe", tr("Memo")), 2, 0);
    m_memo = new QLineEdit(form);
    m_memo->setObjectName(QStringLiteral("lineEditDescribe"));
    m_memo->setMaxLength(25);
    grid->addWidget(m_memo, 2, 1, 1, 4);
    grid->addWidget(label(form, "labelGroup", tr("Group")), 3, 0);
    m_groups = new QComboBox(form);
    m_groups->setObjectName(QStringLiteral("comboBoxGroup"));
    grid->addWidget(m_groups, 3, 1, 1, 2);
    m_selectAll = checkBox(form, "checkBoxSelectAll", tr("SelectAll"));
    grid->addWidget(m_selectAll, 5, 0);
    m_table = std::make_unique<UserAuthorityTable>(form, "CUserManagerModifyUser");
    grid->addWidget(m_table->view(), 6, 0, 1, 5);

    createButtons("CUserManagerModifyUser", "toolButtonModify", "Modify");
    okButton()->setFixedSize(81, 31);
    cancelButton()->setFixedSize(81, 31);
    okButton()->move(190, 610);
    cancelButton()->move(290, 610);

    m_selectAll->setChecked(false);
    m_sharable->setChecked(true);
    connect(okButton(), &QToolButton::clicked, this, &CUserManagerModifyUser::onbtnOK);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &CUserManagerModifyUser::onIsSelectAll);
    connect(m_users, qOverload<int>(&QComboBox::currentIndexChanged), this, &CUserManagerModifyUser::onUserNameChanged);
    connect(m_groups, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CUserManagerModifyUser::onGroupNameChanged);
    finishForm(QStringLiteral("CUserManagerModifyUser"));
}

CUserManagerModifyUser::~CUserManagerModifyUser() = default;

int CUserManagerModifyUser::initDialog(long loginId, int channel, int command, char *userManageInfo,
                                       AuthorityNameLists *names)
{
    if (!userManageInfo)
        return 0;
    {
        // Emptied before the new record is taken, so their signals see no old rows.
        const QSignalBlocker users(m_users), groups(m_groups);
        m_users->clear();
        m_groups->clear();
    }
    takeRecord(loginId, channel, command, userManageInfo);
    m_request = _CONF_MODIFYUSER{};
    m_hideDefaultUser = channel != -1;
    m_selectAll->setChecked(false);
    m_sharable->setChecked(true);
    m_lists = names ? *names : AuthorityNameLists{};
    {
        const QSignalBlocker users(m_users);
        UserDialogParts::fillUsers(m_users, *info(), m_hideDefaultUser, true);
    }
    showUser(0);
    return 1;
}

int CUserManagerModifyUser::currentUser() const
{
    const int entry = m_users->currentIndex();
    return entry >= 0 ? m_users->itemData(entry).toInt() : -1;
}

void CUserManagerModifyUser::showUser(int entry)
{
    const _USER_MANAGE_INFO *r = info();
    const int j = entry >= 0 && entry < m_users->count() ? m_users->itemData(entry).toInt() : 0;
    if (!r || j < 0 || j >= kMaxUsers)
        return;
    const _USER_INFO &user = r->users[j];
    m_name->setText(UserRules::text(user.name));
    m_memo->setText(UserRules::text(user.memo));
    int g = 0;
    {
        const QSignalBlocker block(m_groups);
        UserDialogParts::fillGroups(m_groups, *r);
        const int match = m_groups->findText(UserRules::text(user.groupName),
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
        g = match >= 0 ? match : 0;
        m_groups->setCurrentIndex(m_groups->count() > 0 ? g : -1);
    }
    m_table->clear();
    if (g < UserRules::groupCount(*r)) {
        const _USER_GROUP_INFO &group = r->groups[g];
        UserDialogParts::listAuthorities(*m_table, m_lists, group.authorities, UserRules::authorityCount(group));
        UserDialogParts::tickHeld(*m_table, group.authorities, user.authorities, UserRules::authorityCount(user));
    }
}

void CUserManagerModifyUser::onUserNameChanged(int entry)
{
    if (entry >= 0)
        showUser(entry);
}

void CUserManagerModifyUser::onGroupNameChanged(int index)
{
    m_table->clear();
    const _USER_MANAGE_INFO *r = info();
    if (!r || index < 0 || index >= UserRules::groupCount(*r) || m_users->currentIndex() < 0)
        return;
    const _USER_GROUP_INFO &group = r->groups[index];
    UserDialogParts::listAuthorities(*m_table, m_lists, group.authorities, UserRules::authorityCount(group));
    const int j = UserRules::findUser(*r, m_users->currentText());
    if (j >= 0)
        UserDialogParts::tickHeld(*m_table, group.authorities, r->users[j].authorities,
                                  UserRules::authorityCount(r->users[j]));
}

void CUserManagerModifyUser::onIsSelectAll(int state)
{
    m_table->setAllTicked(state == Qt::Checked);
}

bool CUserManagerModifyUser::checkUserName(const QString &name)
{
    if (UserRules::nameAccepted(name))
        return true;
    FancyMessageBox::showToast(tr("User name can not contain .[ ] %\\ can not begin with &, also can not be empty"));
    return false;
}

void CUserManagerModifyUser::onbtnOK()
{
    const _USER_MANAGE_INFO *r = info();
    if (!r || !checkUserName(m_name->text()))
        return;
    const int j = currentUser();
    const int g = m_groups->currentIndex();
    _USER_INFO &user = m_request.user;
    UserRules::setText(m_request.oldName, m_users->currentText());
    UserRules::setText(user.name, m_name->text());
    UserRules::setText(user.memo, m_memo->text());
    UserRules::setText(user.groupName, m_groups->currentData().toString());
    user.reserved = j >= 0 && j < kMaxUsers ? r->users[j].reserved : 0;
    user.sharable = m_sharable->isChecked() ? 1 : 0;
    user.authorityCount = 0;
    if (g >= 0 && g < UserRules::groupCount(*r))
        user.authorityCount = UserRules::copyAuthorities(user.authorities, r->groups[g].authorities,
                                                         UserRules::authorityCount(r->groups[g]),
                                                         m_table->tickedRows());
    if (user.authorityCount == 0) {
        FancyMessageBox::showToast(tr("Empty Authority"));
        return;
    }
    send(DeviceConfig_ModifyUser, &m_request, int(sizeof m_request));
}

void CUserManagerModifyUser::onUpdateModifyUserResult(int result)
{
    showResult(result, "CUserManagerModifyUser", QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Modify User Success!"),
               QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Modify User Failed!"));
}
