#include "CRebootDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CRebootDialog::CRebootDialog(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowTitle(tr("Reboot Device"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, titleHeight() + 20, 20, 20);
    auto *text = new QLabel(tr("Whether to restart immediately?"), this);
    text->setObjectName(QStringLiteral("labelText"));
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_yes = new QPushButton(tr("Yes"), this);
    m_no = new QPushButton(tr("No"), this);
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addStretch();
    layout->addLayout(buttons);
    m_no->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    resize(320, 150);
    finishForm(QStringLiteral("CRebootDialog"));
}
