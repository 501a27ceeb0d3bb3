#include "CAddGroupDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/CGlobalLogic.h"
#include "core/GroupNameText.h"
#include "devices/DeviceInputRules.h"
#include "widgets/FancyMessageBox.h"

using namespace DeviceInputRules;

CAddGroupDlg::CAddGroupDlg(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("BoxDialog_CAddGroupDlg"));
    // 400 pixels wide, or wider where the language's button texts need it.
    setFixedHeight(200);
    setMinimumWidth(400);
    resize(400, 200);
    setWindowTitle(tr("Add Group"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 30 + titleHeight() / 2, 20, 10);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(10);
    auto *label = new QLabel(tr("Name:"), this);
    label->setFixedHeight(30);
    m_name = new QLineEdit(this);
    m_name->setFixedHeight(30);
    m_name->setPlaceholderText(tr("Input group name please"));
    nameRow->addWidget(label);
    nameRow->addWidget(m_name);
    layout->addLayout(nameRow);
    auto *buttons = new QHBoxLayout;
    auto button = [this](const QString &text, int width) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setText(text);
        b->setFixedHeight(35);
        // A button without a width of its own takes what its text needs once the skin has
        // styled it (its size hint), not a width measured before the skin's padding applies.
        if (width)
            b->setMinimumWidth(width);
        return b;
    };
    QToolButton *save = button(tr("Save"), 80);
    QToolButton *more = button(tr("Save and Continue"), 0);
    QToolButton *cancel = button(tr("Cancel"), 80);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(more);
    buttons->addWidget(cancel);
    more->ensurePolished();
    more->setMinimumWidth(more->sizeHint().width());
    layout->addLayout(buttons);
    // A minimum width of its own keeps the dialog from growing with its layout: it takes the
    // width its row of buttons needs where that is more than 400.
    setMinimumWidth(qMax(400, layout->totalMinimumSize().width()));
    resize(minimumWidth(), 200);
    connect(save, &QToolButton::clicked, this, &CAddGroupDlg::onSave);
    connect(more, &QToolButton::clicked, this, &CAddGroupDlg::onSaveAndContinue);
    connect(cancel, &QToolButton::clicked, this, &CAddGroupDlg::onCancel);
}

bool CAddGroupDlg::checkName()
{
    const QString problem = checkGroupName(m_name->text());
    if (!problem.isEmpty())
        FancyMessageBox::showToast(problem);
    return problem.isEmpty();
}

void CAddGroupDlg::onSave()
{
    if (!checkName())
        return;
    onSaveAndContinue();
    close();
}

void CAddGroupDlg::onSaveAndContinue()
{
    if (!checkName())
        return;
    const QString name = m_name->text();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    Zabrel_DeviceGroupInfo groups[128] = {};
    int count = 128;
    logic->getGroupList(groups, &count);
    for (int i = 0; i < qBound(0, count, 128); ++i) {
        // Nor may it take a name the operator reads on another group (the built-in one's in the
        // language).
        const QString stored = fieldText(groups[i].Name);
        if (stored == name || GroupNameText::shown(groups[i].ID, stored) == name) {
            FancyMessageBox::showToast(tr("Group name exist!"));
            return;
        }
    }
    if (logic->addGroup(name) > 0)
        FancyMessageBox::showToast(tr("Added Success!"));
    m_name->clear();
}

void CAddGroupDlg::onCancel()
{
    close();
}
