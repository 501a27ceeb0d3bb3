/*
 * Builds the small form that asks for a view's name and turns a press of Save into either a toast
 * or the viewSaved signal. onSave passes the field's text to checkName, whose empty answer means
 * the name is good. The dialog stays open after a failed check, so the operator can correct the
 * text. Cancel closes it without a signal.
 */
#include "CAddViewProjectDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "live/TourProjectRules.h"
#include "widgets/FancyMessageBox.h"

CAddViewProjectDlg::CAddViewProjectDlg(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("BoxDialog_CAddViewProjectDlg"));
    setWindowTitle(tr("Add View"));
    setFixedSize(350, 200);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 30, 60, 30);
    layout->setSpacing(20);
    layout->addSpacing(titleHeight() / 2);
    auto *nameRow = new QHBoxLayout;
    auto *label = new QLabel(tr("Name:"), this);
    label->setFixedHeight(30);
    m_name = new QLineEdit(this);
    m_name->setFixedHeight(30);
    m_name->setPlaceholderText(tr("Input view name please"));
    nameRow->addWidget(label);
    nameRow->addWidget(m_name);
    layout->addLayout(nameRow);
    auto *buttons = new QHBoxLayout;
    m_save = new QToolButton(this);
    m_save->setText(tr("Save"));
    m_save->setFixedSize(80, 35);
    m_cancel = new QToolButton(this);
    m_cancel->setText(tr("Cancel"));
    m_cancel->setFixedSize(80, 35);
    for (QToolButton *b : {m_save, m_cancel}) {
        b->setObjectName(QStringLiteral("CommonToolButton"));
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(m_save, &QToolButton::clicked, this, &CAddViewProjectDlg::onSave);
    connect(m_cancel, &QToolButton::clicked, this, &CAddViewProjectDlg::onCancel);
}

QString CAddViewProjectDlg::checkName(const QString &name)
{
    // The limit counts encoded bytes, not characters: 21 Chinese characters of three bytes each
    // make 63 and pass, a 22nd makes 66 and fails. Blanks count like other characters, as nothing
    // is trimmed.
    const int bytes = int(name.toUtf8().size());
    if (bytes == 0)
        return tr("Input view name!");
    if (bytes > TourProjectRules::NameBytes)
        return QStringLiteral("%1 %2 %3")
            .arg(tr("View name"), tr("Maximum character limit is"))
            .arg(TourProjectRules::NameBytes);
    if (name.contains(QLatin1Char('\'')))
        return tr("View name can't contains American single quotes!");
    return {};
}

void CAddViewProjectDlg::onSave()
{
    const QString text = m_name->text();
    const QString failure = checkName(text);
    if (!failure.isEmpty()) {
        FancyMessageBox::showToast(failure);
        return;
    }
    // The signal goes out before accept(), so a directly connected slot runs while the dialog is
    // still open. It carries the same text that was checked.
    emit viewSaved(text);
    accept();
}

void CAddViewProjectDlg::onCancel()
{
    close();
}
