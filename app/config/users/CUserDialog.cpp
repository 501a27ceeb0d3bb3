#include "CUserDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <cstring>

#include "UserManageRules.h"
#include "pagekit/FormParts.h"
#include "widgets/FancyMessageBox.h"

CUserDialog::CUserDialog(QWidget *parent)
    : CBoxDialog(parent)
{
}

CUserDialog::~CUserDialog() = default;

bool CUserDialog::takeRecord(long loginId, int channel, int command, const char *userManageInfo)
{
    if (!userManageInfo)
        return false;
    m_loginId = loginId;
    m_channel = channel;
    m_command = command;
    m_info = std::make_unique<_USER_MANAGE_INFO>();
    std::memcpy(m_info.get(), userManageInfo, sizeof(_USER_MANAGE_INFO));
    return true;
}

QGridLayout *CUserDialog::formGrid()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 60, 40, 40);
    grid->setSpacing(6);
    return grid;
}

void CUserDialog::createButtons(const char *context, const char *okName, const char *okText)
{
    m_ok = new QToolButton(this);
    m_ok->setObjectName(QLatin1String(okName));
    m_ok->setText(QCoreApplication::translate(context, okText));
    m_cancel = new QToolButton(this);
    m_cancel->setObjectName(QStringLiteral("toolButtonCancel"));
    m_cancel->setText(QCoreApplication::translate(context, "Cancel"));
    for (QToolButton *b : {m_ok, m_cancel}) {
        b->setFixedSize(90, 30);
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
    }
    connect(m_cancel, &QToolButton::clicked, this, &CUserDialog::onbtnCancel);
}

QHBoxLayout *CUserDialog::buttonRow(const char *context)
{
    createButtons(context);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    row->addStretch();
    return row;
}

void CUserDialog::onbtnCancel()
{
    close();
}

void CUserDialog::send(int command, void *request, int length)
{
    emit sendRequest(m_loginId, m_channel, command, static_cast<char *>(request), length);
}

bool CUserDialog::showResult(int result, const char *context, const char *success, const char *failed)
{
    FancyMessageBox::showToast(UserRules::resultText(context, result, success, failed));
    if (result > 0)
        accept();
    return result > 0;
}

namespace {
// The buttons are looked up in the context of their dialog.
[[maybe_unused]] const char *const kLookedUpTexts[] = {
    QT_TRANSLATE_NOOP("CUserManagerAddGroup", "OK"),       QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Cancel"),
    QT_TRANSLATE_NOOP("CUserManagerAddUser", "OK"),        QT_TRANSLATE_NOOP("CUserManagerAddUser", "Cancel"),
    QT_TRANSLATE_NOOP("CUserManagerDeleteGroup", "OK"),    QT_TRANSLATE_NOOP("CUserManagerDeleteGroup", "Cancel"),
    QT_TRANSLATE_NOOP("CUserManagerModifyPassword", "OK"), QT_TRANSLATE_NOOP("CUserManagerModifyPassword", "Cancel"),
    QT_TRANSLATE_NOOP("CUserManagerModifyUser", "OK"),     QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Cancel"),
    QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Modify"),
};
} // namespace
