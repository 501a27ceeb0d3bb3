/*
 * Asks for a scheme name in a modal dialog. getText() fills a dialog on the stack and runs it;
 * while the user types, eventFilter() swallows refused characters, and the OK button leads to
 * accept(), which closes the dialog only when the name passes its checks.
 */
#include "CInputDialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "widgets/CMessageBox.h"

CInputDialog::CInputDialog(QWidget *parent)
    : CBoxDialog(parent)
{
    m_prompt = new QLabel(this);
    m_text = new QLineEdit(this);
    m_ok = new QPushButton(tr("OK"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(40, 60, 40, 20);
    grid->addWidget(m_prompt, 0, 0, 1, 2);
    grid->addWidget(m_text, 1, 0, 1, 2);
    grid->addWidget(m_ok, 2, 0);
    grid->addWidget(m_cancel, 2, 1);
    for (QWidget *w : {static_cast<QWidget *>(m_prompt), static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_ok),
                       static_cast<QWidget *>(m_cancel)})
        w->setMinimumHeight(25);
    setWindowTitle(tr("New Scheme"));
    resize(243, 175);
    connect(m_ok, &QPushButton::clicked, this, &CInputDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CInputDialog::reject);
    m_text->installEventFilter(this);
    finishForm(QStringLiteral("CInputDialog"));
}

CInputDialog::~CInputDialog() = default;

// The text comes back after a cancel too, so a caller has to look at *ok before using it; ok may
// be null.
QString CInputDialog::getText(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                              const QString &text, bool *ok, Qt::WindowFlags)
{
    CInputDialog dialog(parent);
    dialog.setOwner(parent);
    dialog.setWindowTitle(title);
    dialog.m_prompt->setText(label);
    dialog.m_text->setEchoMode(mode);
    dialog.m_text->setText(text);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return dialog.m_text->text();
}

bool CInputDialog::refusedCharacter(QChar c)
{
    return QStringLiteral("\"*/:<>?\\|").contains(c);
}

// Returning before QDialog::accept() leaves the dialog open with the text intact, so the user can
// correct the name.
void CInputDialog::accept()
{
    const QString name = m_text->text();
    if (name.isEmpty()) {
        CMessageBox::warning(this, tr("Prompt"), tr("Scheme name can't be empty"), tr("Ok"));
        return;
    }
    bool exists = false;
    // The owner is asked by method name, so it needs an invokable isSchemeNameExist(QString) that
    // returns bool. Without an owner or such a method the condition is false and the name counts
    // as free.
    if (m_owner
        && QMetaObject::invokeMethod(m_owner, "isSchemeNameExist", Q_RETURN_ARG(bool, exists), Q_ARG(QString, name))
        && exists) {
        CMessageBox::warning(this, tr("Prompt"), tr("Scheme name has existing"), tr("Ok"));
        return;
    }
    QDialog::accept();
}

bool CInputDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        // Keys such as the arrows carry no text and pass through, so moving the cursor still
        // works.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.size() == 1 && refusedCharacter(typed.at(0)))
            return true;
    }
    return CBoxDialog::eventFilter(watched, event);
}
