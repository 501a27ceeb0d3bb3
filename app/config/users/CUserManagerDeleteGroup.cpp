#include "CUserManagerDeleteGroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "UserDialogParts.h"
#include "widgets/FancyMessageBox.h"

CUserManagerDeleteGroup::CUserManagerDeleteGroup(QWidget *parent)
    : CUserDialog(parent)
{
    resize(484, 267);
    QGridLayout *grid = formGrid();
    using namespace UserDialogParts;
    grid->addWidget(label(this, "labelGroup", tr("Group")), 0, 0);
    m_groups = chooser(this, "comboBoxGroup", 110);
    grid->addWidget(m_groups, 0, 1);
    grid->addWidget(label(this, "labelGroupName", tr("GroupName")), 1, 0);
    m_name = field(this, "lineEditGroupName", 16, 110);
    grid->addWidget(m_name, 1, 1);
    m_memoLabel = label(this, "labelDescribe", tr("Memo"));
    grid->addWidget(m_memoLabel, 2, 0);
    m_memo = field(this, "lineEditDescribe", 25, 200);
    grid->addWidget(m_memo, 2, 1);
    m_memoLabel->hide();
    m_memo->hide();
    grid->addLayout(buttonRow("CUserManagerDeleteGroup"), 3, 0, 1, 2);
    connect(okButton(), &QToolButton::clicked, this, &CUserManagerDeleteGroup::onbtnOK);
    connect(m_groups, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CUserManagerDeleteGroup::onGroupNameChanged);
    finishForm(QStringLiteral("CUserManagerDeleteGroup"));
}

int CUserManagerDeleteGroup::initDialog(long loginId, int channel, int command, char *userManageInfo)
{
    if (!userManageInfo)
        return 0;
    m_groups->clear();
    takeRecord(loginId, channel, command, userManageInfo);
    m_request = _USER_GROUP_INFO{};
    m_sentPosition = -1;
    UserDialogParts::fillGroups(m_groups, *info());
    showGroup(0);
    return 1;
}

void CUserManagerDeleteGroup::showGroup(int index)
{
    const _USER_MANAGE_INFO *r = info();
    if (index < 0 || !r || index >= kMaxGroups)
        return;
    m_name->setText(UserRules::text(r->groups[index].name));
    m_memo->setText(UserRules::text(r->groups[index].memo));
}

void CUserManagerDeleteGroup::onGroupNameChanged(int index)
{
    showGroup(index);
}

void CUserManagerDeleteGroup::onbtnOK()
{
    const int p = m_groups->currentIndex();
    if (p < 0 || p >= kMaxGroups || !info())
        return;
    m_request = info()->groups[p];
    m_sentPosition = p;
    send(DeviceConfig_DeleteGroup, &m_request, int(sizeof m_request));
}

void CUserManagerDeleteGroup::onUpdateDeleteGroupResult(int result)
{
    if (result > 0) {
        FancyMessageBox::showToast(tr("Delete Group Success!"));
        // The group sent leaves the list, even when the operator chose another one meanwhile.
        const int p = m_sentPosition;
        m_sentPosition = -1;
        if (p < 0 || p >= m_groups->count())
            return;
        UserRules::removeGroup(*workingCopy(), p);
        m_groups->removeItem(p);
        m_groups->setCurrentIndex(m_groups->count() > 0 ? 0 : -1);
        showGroup(0);
    } else if (result == -1013) {
        FancyMessageBox::showToast(tr("It exists Users in this Group!"));
    } else if (result == -1010) {
        FancyMessageBox::showToast(tr("This Group is not existing!"));
    } else {
        FancyMessageBox::showToast(tr("Delete Group Failed!"));
    }
}
