#include "CUserManagerConfig.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "CUserManagerAddGroup.h"
#include "CUserManagerAddUser.h"
#include "CUserManagerDeleteGroup.h"
#include "CUserManagerModifyPassword.h"
#include "CUserManagerModifyUser.h"
#include "core/LunvikLog.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/FormParts.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

namespace {
struct ButtonRow
{
    const char *name;
    const char *text;
};
const ButtonRow kButtons[] = {
    {"toolButtonModifyUser", QT_TRANSLATE_NOOP("CUserManagerConfig", "Modify User")},
    {"toolButtonModifyGroup", QT_TRANSLATE_NOOP("CUserManagerConfig", "Modify Group")},
    {"toolButtonModifyPassword", QT_TRANSLATE_NOOP("CUserManagerConfig", "Modify Password")},
    {"toolButtonAddUser", QT_TRANSLATE_NOOP("CUserManagerConfig", "Add User")},
    {"toolButtonAddGroup", QT_TRANSLATE_NOOP("CUserManagerConfig", "Add Group")},
    {"toolButtonDeleteUser", QT_TRANSLATE_NOOP("CUserManagerConfig", "Delete User")},
    {"toolButtonDeleteGroup", QT_TRANSLATE_NOOP("CUserManagerConfig", "Delete Group")},
    {"toolButtonRefrush", QT_TRANSLATE_NOOP("CUserManagerConfig", "Refresh")},
    {"toolButtonCancel", QT_TRANSLATE_NOOP("CUserManagerConfig", "Cancel")},
};
} // namespace

CUserManagerConfig::CUserManagerConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CUserManagerConfig"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_UserManager, &record, kRecordSize);

    auto *layout = new QHBoxLayout(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewUser"));
    m_table->setFixedSize(450, 460);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    layout->addWidget(m_table, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    for (const ButtonRow &row : kButtons) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(row.name));
        b->setText(tr(row.text));
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
        column->addWidget(b);
        m_buttons << b;
    }
    // The column is 150 wide, or as wide as its longest text needs in the button's style.
    int widest = 150;
    for (QToolButton *b : std::as_const(m_buttons)) {
        b->ensurePolished();
        widest = qMax(widest, b->sizeHint().width());
    }
    for (QToolButton *b : std::as_const(m_buttons))
        b->setFixedSize(widest, 30);
    m_cancel = m_buttons.last();
    ConfigPageButtons::markAsRow({m_cancel});
    column->addStretch();
    layout->addLayout(column);
    layout->addStretch();

    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("User Name"), tr("Group")});
    m_table->setModel(m_model);
    m_table->setColumnWidth(0, 40);
    m_table->setColumnWidth(1, 200);
    m_table->setColumnWidth(2, 200);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_addGroup = new CUserManagerAddGroup(this);
    m_addUser = new CUserManagerAddUser(this);
    m_deleteGroup = new CUserManagerDeleteGroup(this);
    m_password = new CUserManagerModifyPassword(this);
    m_modifyUser = new CUserManagerModifyUser(this);
    for (CUserDialog *d :
         std::initializer_list<CUserDialog *>{m_addGroup, m_addUser, m_deleteGroup, m_password, m_modifyUser}) {
        d->hide();
        connect(d, &CUserDialog::sendRequest, this, &CUserManagerConfig::sendUserRequest);
    }
    m_names = AuthorityNameLists::standard();

    connect(button("toolButtonModifyUser"), &QToolButton::clicked, this, &CUserManagerConfig::onModifyUser);
    connect(button("toolButtonModifyGroup"), &QToolButton::clicked, this, &CUserManagerConfig::onModifyGroup);
    connect(button("toolButtonModifyPassword"), &QToolButton::clicked, this, &CUserManagerConfig::onModifyPassword);
    connect(button("toolButtonAddUser"), &QToolButton::clicked, this, &CUserManagerConfig::onAddUser);
    connect(button("toolButtonAddGroup"), &QToolButton::clicked, this, &CUserManagerConfig::onAddGroup);
    connect(button("toolButtonDeleteUser"), &QToolButton::clicked, this, &CUserManagerConfig::onDeleteUser);
    connect(button("toolButtonDeleteGroup"), &QToolButton::clicked, this, &CUserManagerConfig::onDeleteGroup);
    connect(button("toolButtonRefrush"), &QToolButton::clicked, this, &CUserManagerConfig::onRefrush);
    connect(m_cancel, &QToolButton::clicked, this, &CUserManagerConfig::returnToMainPanel);
    connect(this, &CUserManagerConfig::updateAddUserResult, m_addUser, &CUserManagerAddUser::onUpdateAddUserResult);
    connect(this, &CUserManagerConfig::updateAddGroupResult, m_addGroup, &CUserManagerAddGroup::onUpdateAddGroupResult);
    connect(this, &CUserManagerConfig::updateModifyUserResult, m_modifyUser,
            &CUserManagerModifyUser::onUpdateModifyUserResult);
    connect(this, &CUserManagerConfig::updateModifyGroupResult, m_addGroup,
            &CUserManagerAddGroup::onUpdateModifyGroupResult);
    connect(this, &CUserManagerConfig::updateModifyPasswordResult, m_password,
            &CUserManagerModifyPassword::onUpdateModifyPasswordResult);
    connect(this, &CUserManagerConfig::updateDeleteGroupResult, m_deleteGroup,
            &CUserManagerDeleteGroup::onUpdateDeleteGroupResult);
}

CUserManagerConfig::~CUserManagerConfig() = default;

QToolButton *CUserManagerConfig::button(const char *name) const
{
    return FormParts::find<QToolButton>(this, name);
}

void CUserManagerConfig::setChildrenEnabled(bool enabled)
{
    enableChildWidgets(enabled, m_cancel);
}

void CUserManagerConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    qCDebug(lcLvConfig, "updateSystemConfig");
    setChildrenEnabled(valid != 0);
    m_loginId = device;
    m_channel = channel;
    m_hideDefaultUser = channel != -1;
    fillUserTable();
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CUserManagerConfig::onSaveConfig()
{
    // The list is never saved as a record.
}

void CUserManagerConfig::fillUserTable()
{
    m_model->removeRows(0, m_model->rowCount());
    const _USER_MANAGE_INFO &r = *info();
    int row = 0;
    for (int i : UserRules::listedUsers(r, m_hideDefaultUser)) {
        const QString name = UserRules::text(r.users[i].name);
        const QString group = UserRules::text(r.users[i].groupName);
        auto *number = new QStandardItem(QStringLiteral("%1").arg(++row));
        number->setData(name, Qt::ToolTipRole);
        number->setData(group, Qt::StatusTipRole);
        auto *nameItem = new QStandardItem(name);
        auto *groupItem = new QStandardItem(group);
        for (QStandardItem *item : {number, nameItem, groupItem})
            item->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow({number, nameItem, groupItem});
    }
}

void CUserManagerConfig::onUpdateUserManagerResult(long, int, int command, int result)
{
    switch (command) {
    case DeviceConfig_AddUser:
        emit updateAddUserResult(result);
        break;
    case DeviceConfig_AddGroup:
        emit updateAddGroupResult(result);
        break;
    case DeviceConfig_ModifyUser:
        emit updateModifyUserResult(result);
        break;
    case DeviceConfig_ModifyGroup:
        emit updateModifyGroupResult(result);
        break;
    case DeviceConfig_ModifyPassword:
        emit updateModifyPasswordResult(result);
        break;
    case DeviceConfig_DeleteGroup:
        emit updateDeleteGroupResult(result);
        break;
    case DeviceConfig_DeleteUser:
        FancyMessageBox::showToast(result > 0 ? tr("Delete User Success!") : tr("Delete User Failed!"));
        break;
    default:
        return;
    }
    if (result > 0)
        onRefrush();
}

void CUserManagerConfig::onUpdateUserManagerInfo(long device, int channel, int, char *data, int)
{
    if (!isCurrentAnswer(command(), device, channel) || !data)
        return;
    if (data != record())
        std::memcpy(record(), data, size_t(kRecordSize));
    fillUserTable();
}

void CUserManagerConfig::onRefrush()
{
    emit getConfig(DeviceConfig_UserList, record(), kRecordSize);
}

void CUserManagerConfig::onAddUser()
{
    if (info()->userCount >= kMaxUsers - 1) {
        FancyMessageBox::showToast(tr("The number of users isn't more than 60 !"));
        return;
    }
    if (!isVisible())
        return;
    m_addUser->setWindowTitle(tr("Add User Dlg"));
    m_addUser->initDialog(m_loginId, m_channel, DeviceConfig_AddUser, record(), &m_names);
    m_addUser->exec();
}

void CUserManagerConfig::onAddGroup()
{
    if (info()->groupCount >= kMaxGroups - 1) {
        FancyMessageBox::showToast(tr("The number of groups isn't more than 50 !"));
        return;
    }
    if (!isVisible() || m_addGroup->initDialog(m_loginId, m_channel, DeviceConfig_AddGroup, record(), &m_names) < 1)
        return;
    m_addGroup->setWindowTitle(tr("Add Group Dlg"));
    m_addGroup->exec();
}

void CUserManagerConfig::onModifyUser()
{
    if (!isVisible())
        return;
    m_modifyUser->setWindowTitle(tr("Modify User Dlg"));
    if (m_modifyUser->initDialog(m_loginId, m_channel, DeviceConfig_ModifyUser, record(), &m_names) > 0)
        m_modifyUser->exec();
}

void CUserManagerConfig::onModifyGroup()
{
    if (!isVisible() || m_addGroup->initDialog(m_loginId, m_channel, DeviceConfig_ModifyGroup, record(), &m_names) < 1)
        return;
    m_addGroup->setWindowTitle(tr("Modify Group Dlg"));
    m_addGroup->exec();
}

void CUserManagerConfig::onModifyPassword()
{
    if (!isVisible() || m_password->initDialog(m_loginId, m_channel, DeviceConfig_ModifyPassword, record()) < 1)
        return;
    m_password->setWindowTitle(tr("Modify Password Dlg"));
    m_password->exec();
}

void CUserManagerConfig::onDeleteGroup()
{
    if (!isVisible() || m_deleteGroup->initDialog(m_loginId, m_channel, DeviceConfig_DeleteGroup, record()) < 1)
        return;
    m_deleteGroup->setWindowTitle(tr("Delete Group Dlg"));
    m_deleteGroup->exec();
}

void CUserManagerConfig::onDeleteUser()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    const int row = selected.isEmpty() ? -1 : selected.last().row();
    if (row < 0 || row >= m_model->rowCount()) {
        FancyMessageBox::showToast(tr("Please Select One User!"));
        return;
    }
    const QStandardItem *item = m_model->item(row, 0);
    if (!item)
        return;
    const int user = UserRules::findUser(*info(), item->data(Qt::ToolTipRole).toString());
    if (user < 0)
        return;
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), tr("Are you sure to delete this User?"),
                              tr("Yes"), tr("No"))
        != 0)
        return;
    // The frame sends its own copy, so a second delete may reuse this buffer at once.
    m_deleteRequest = info()->users[user];
    emit sendUserRequest(m_loginId, m_channel, DeviceConfig_DeleteUser, reinterpret_cast<char *>(&m_deleteRequest),
                         int(sizeof m_deleteRequest));
}
