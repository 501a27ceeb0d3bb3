/*
 * Keeps a row of user cards in step with the library's users. Cards are made in onUserAdded()
 * alone, which answers the logic's signal, so users found while loading and users added with the
 * button take the same path. A card asks for its removal by a signal carrying the user's ID, and
 * it leaves the row only after the logic has removed the user.
 */
#include "CUserListWidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <cstring>

#include "CUserInfoWidget.h"
#include "core/CGlobalLogic.h"

namespace {
constexpr int kMostCardsWithAdd = 5;
// 65535 has the low sixteen bits set, so every row of the rights dialog starts checked for a new
// user.
constexpr uint32_t kNewUserRights = 65535;
constexpr int kLastNameNumber = 254;
} // namespace

CUserListWidget::CUserListWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(38, 18, 38, 18);
    auto *group = new QGroupBox(tr("User List"), this);
    group->setObjectName(QStringLiteral("ButtonPanelGroup"));
    grid->addWidget(group, 0, 0);
    m_row = new QHBoxLayout(group);
    m_add = new QToolButton(group);
    m_add->setObjectName(QStringLiteral("AddUserButton"));
    m_add->setFixedSize(150, 115);
    m_add->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_add->setToolTip(tr("Add"));
    m_filler = new QFrame(group);
    m_filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_row->addWidget(m_add);
    m_row->addWidget(m_filler);

    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(m_add, &QToolButton::clicked, this, &CUserListWidget::onAddUser);
    // Connected before loadUsers(), so that users announced during loading already get their
    // cards.
    connect(logic, &CGlobalLogic::userAdded, this, &CUserListWidget::onUserAdded);
    logic->loadUsers();
}

void CUserListWidget::onUserAdded(Zabrel_UserInfo user)
{
    auto *card = new CUserInfoWidget(this);
    card->initUserInfo(user);
    std::memset(user.Password, 0, sizeof user.Password);
    // The cards come first in the layout, so their count is the index just before the add button:
    // with two cards the new one goes to index 2.
    m_row->insertWidget(int(m_cards.size()), card);
    m_cards.append(card);
    connect(card, &CUserInfoWidget::removeUser, this, &CUserListWidget::onUserRemoved);
    if (m_cards.size() >= kMostCardsWithAdd)
        m_add->hide();
}

void CUserListWidget::onAddUser()
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->addUser(QStringLiteral("operator"), QString(), int(kNewUserRights)) > 0)
        return;
    // "operator" is tried first, then "operator2" up to "operator254" until one is accepted. If
    // all are refused, no user is added.
    for (int n = 2; n <= kLastNameNumber; ++n) {
        if (logic->addUser(QStringLiteral("operator%1").arg(n), QString(), int(kNewUserRights)) > 0)
            return;
    }
}

void CUserListWidget::onUserRemoved(long id)
{
    for (CUserInfoWidget *card : std::as_const(m_cards)) {
        const Zabrel_UserInfo user = card->userInfo();
        if (long(user.ID) != id)
            continue;
        const QString name = QString::fromLocal8Bit(user.Name, qsizetype(strnlen(user.Name, sizeof user.Name)));
        if (!CGlobalLogic::Instance()->removeUser(name))
            return;
        // Changing the list inside its own loop is possible only because the method returns right
        // after it.
        m_cards.removeOne(card);
        m_row->removeWidget(card);
        card->hide();
        // The card is still sending the signal that led here, so it is deleted later from the
        // event loop and only hidden now.
        card->deleteLater();
        if (m_cards.size() < kMostCardsWithAdd)
            m_add->show();
        return;
    }
}
