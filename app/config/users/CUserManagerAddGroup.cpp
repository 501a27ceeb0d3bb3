#include "CUserManagerAddGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "UserAuthorityTable.h"
#include "UserDialogParts.h"
#include "widgets/FancyMessageBox.h"

CUserManagerAddGroup::CUserManagerAddGroup(QWidget *parent)
    : CUserDialog(parent)
{
    resize(522, 647);
    QGridLayout *grid = formGrid();
    using namespace UserDialogParts;
    m_groupsLabel = label(this, "labelGroupName", tr("GroupName"));
    grid->addWidget(m_groupsLabel, 0, 0);
    m_groups = chooser(this, "comboBoxGroupName", 110);
    grid->addWidget(m_groups, 0, 1);
    grid->addWidget(label(this, "labelGroup", tr("Group")), 1, 0);
    m_name = field(this, "lineEditGroup", 15, 110);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(label(this, "labelDescribe", tr("Memo")), 2, 0);
    m_memo = field(this, "lineEditDescribe", 25, 170);
    grid->addWidget(m_memo, 2, 1);
    grid->setColumnStretch(2, 1);
    m_selectAll = checkBox(this, "checkBoxSelectAll", tr("SelectAll"));
    m_selectAll->setFixedSize(120, 25);
    grid->addWidget(m_selectAll, 3, 0);
    m_table = std::make_unique<UserAuthorityTable>(this, "CUserManagerAddGroup");
    grid->addWidget(m_table->view(), 4, 0, 1, 3);
    grid->addLayout(buttonRow("CUserManagerAddGroup"), 5, 0, 1, 3);

    m_selectAll->setChecked(false);
    connect(okButton(), &QToolButton::clicked, this, &CUserManagerAddGroup::onbtnOK);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &CUserManagerAddGroup::onIsSelectAll);
    connect(m_groups, qOverload<int>(&QComboBox::currentIndexChanged), this, &CUserManagerAddGroup::onGroupNameChanged);
    finishForm(QStringLiteral("CUserManagerAddGroup"));
}

CUserManagerAddGroup::~CUserManagerAddGroup() = default;

int CUserManagerAddGroup::initDialog(long loginId, int channel, int command, char *userManageInfo,
                                     AuthorityNameLists *names)
{
    if (!userManageInfo)
        return 0;
    // The chooser is emptied before the new record is taken, so its signals see no old rows.
    m_groups->clear();
    takeRecord(loginId, channel, command, userManageInfo);
    m_add = _USER_GROUP_INFO{};
    m_modify = _CONF_MODIFYGROUP{};
    m_lists = names ? *names : AuthorityNameLists{};
    m_selectAll->setChecked(false);
    const _USER_MANAGE_INFO &r = *info();
    m_table->clear();
    m_groupsLabel->setVisible(modifying());
    m_groups->setVisible(modifying());
    if (modifying())
        UserDialogParts::fillGroups(m_groups, r);
    UserDialogParts::listAuthorities(*m_table, m_lists, r.authorities, UserRules::authorityCount(r));
    showGroup(0);
    return 1;
}

void CUserManagerAddGroup::showGroup(int index)
{
    const _USER_MANAGE_INFO *r = info();
    if (index < 0 || !r)
        return;
    if (!modifying()) {
        m_name->clear();
        m_memo->clear();
        m_table->setAllTicked(true);
        return;
    }
    if (index >= UserRules::groupCount(*r))
        return;
    const _USER_GROUP_INFO &group = r->groups[index];
    m_name->setText(UserRules::text(group.name));
    m_memo->setText(UserRules::text(group.memo));
    UserDialogParts::tickHeld(*m_table, r->authorities, group.authorities, UserRules::authorityCount(group));
}

void CUserManagerAddGroup::onGroupNameChanged(int index)
{
    if (index >= 0)
        showGroup(index);
}

void CUserManagerAddGroup::onIsSelectAll(int state)
{
    m_table->setAllTicked(state == Qt::Checked);
}

bool CUserManagerAddGroup::checkGroupName(const QString &name)
{
    if (UserRules::nameAccepted(name))
        return true;
    FancyMessageBox::showToast(tr("Group name can not contain .[ ] %\\ can not begin with &, also can not be empty"));
    return false;
}

void CUserManagerAddGroup::onbtnOK()
{
    const _USER_MANAGE_INFO *r = info();
    if (!r || !checkGroupName(m_name->text()))
        return;
    _USER_GROUP_INFO &group = modifying() ? m_modify.group : m_add;
    if (modifying())
        UserRules::setText(m_modify.oldName, m_groups->currentData().toString());
    UserRules::setText(group.memo, m_memo->text());
    UserRules::setText(group.name, m_name->text());
    group.authorityCount = UserRules::copyAuthorities(group.authorities, r->authorities, UserRules::authorityCount(*r),
                                                      m_table->tickedRows());
    if (group.authorityCount == 0) {
        FancyMessageBox::showToast(tr("Empty Authority"));
        return;
    }
    if (modifying())
        send(DeviceConfig_ModifyGroup, &m_modify, int(sizeof m_modify));
    else
        send(DeviceConfig_AddGroup, &m_add, int(sizeof m_add));
}

void CUserManagerAddGroup::onUpdateAddGroupResult(int result)
{
    showResult(result, "CUserManagerAddGroup", QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Add Group Success!"),
               QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Add Group Failed!"));
}

void CUserManagerAddGroup::onUpdateModifyGroupResult(int result)
{
    showResult(result, "CUserManagerAddGroup", QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Modify Group Success!"),
               QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Modify Group Failed!"));
}
