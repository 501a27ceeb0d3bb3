/*
 * Shows the rights word of one user record as a column of check boxes and turns the boxes back
 * into a word. onShowUserAuthority() must run before the dialog is shown: it keeps a copy of the
 * record and rebuilds the rows from it. OK sends out a copy of that record with a new rights word
 * and leaves storing it to the receiver of the signal; Cancel just closes.
 */
#include "CUserAuthorityWidget.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <cstring>

#include "UserCardRules.h"

namespace {
constexpr uint32_t kAdministratorType = 0;

// The caller gives only the horizontal place: the buttons share a row at y = 400, just below the
// table, which ends at 90 + 301 = 391.
QToolButton *dialogButton(QWidget *parent, const QString &text, int x)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("EnableToolButton"));
    b->setText(text);
    b->setGeometry(x, 400, 60, 22);
    return b;
}
} // namespace

CUserAuthorityWidget::CUserAuthorityWidget(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowTitle(tr("User Rights"));
    m_selectAll = new QCheckBox(tr("Select All"), this);
    m_selectAll->setObjectName(QStringLiteral("checkBoxSelectAll"));
    m_selectAll->setGeometry(40, 70, 91, 16);
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Authority")});
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewRight"));
    m_table->setGeometry(40, 90, 361, 301);
    m_table->setModel(m_model);
    m_table->setColumnWidth(0, 70);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // This stops the texts from being edited; the check boxes still react to clicks, as they do
    // not depend on edit triggers.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_ok = dialogButton(this, tr("OK"), 120);
    m_cancel = dialogButton(this, tr("Cancel"), 230);
    resize(450, 434);
    finishForm(QStringLiteral("CUserAuthorityDlg"));
    connect(m_ok, &QToolButton::clicked, this, &CUserAuthorityWidget::onBtnOk);
    connect(m_cancel, &QToolButton::clicked, this, &CUserAuthorityWidget::onBtnCancel);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &CUserAuthorityWidget::onStateChangded);
}

CUserAuthorityWidget::~CUserAuthorityWidget()
{
    std::memset(m_user.Password, 0, sizeof m_user.Password);
}

void CUserAuthorityWidget::onShowUserAuthority(Zabrel_UserInfo user)
{
    m_user = user;
    std::memset(user.Password, 0, sizeof user.Password);
    // Removing the rows, rather than clearing the model, keeps the two header labels.
    m_model->removeRows(0, m_model->rowCount());
    for (int i = 0; i < UserCardRules::kRightRows; ++i) {
        auto *number = new QStandardItem(QString::number(i + 1));
        number->setTextAlignment(Qt::AlignCenter);
        number->setCheckable(true);
        // Row i stands for bit i of the rights word: a word of 5 (binary 101) checks the rows
        // numbered 1 and 3.
        number->setCheckState((m_user.Right >> i) & 1u ? Qt::Checked : Qt::Unchecked);
        auto *text = new QStandardItem(UserCardRules::rightText(i));
        text->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow({number, text});
    }
    // For the administrator type, the table, "Select All" and OK are disabled together, so no
    // changed word can be sent; Cancel stays usable.
    const bool editable = m_user.Type != kAdministratorType;
    m_table->setEnabled(editable);
    m_selectAll->setEnabled(editable);
    m_ok->setEnabled(editable);
}

// Works one way only: the box sets every row, and unchecking it clears them all, but changing a
// single row does not change the box.
void CUserAuthorityWidget::onStateChangded(int state)
{
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_model->item(i, 0)->setCheckState(state == Qt::Checked ? Qt::Checked : Qt::Unchecked);
}

void CUserAuthorityWidget::onBtnOk()
{
    QList<bool> checked;
    for (int i = 0; i < m_model->rowCount(); ++i)
        checked.append(m_model->item(i, 0)->checkState() == Qt::Checked);
    // Only the rights differ in the copy, so the receiver gets the name, password and ID of the
    // record as they were shown.
    Zabrel_UserInfo user = m_user;
    user.Right = UserCardRules::rightsWord(checked);
    emit setUserInfo(user);
    std::memset(user.Password, 0, sizeof user.Password);
    close();
}

void CUserAuthorityWidget::onBtnCancel()
{
    close();
}
