#include "CPlaceholderPage.h"

#include <QLabel>
#include <QVBoxLayout>

CPlaceholderPage::CPlaceholderPage(int id, const QString &title, QWidget *parent)
    : CDropWidget(parent)
    , m_id(id)
{
    setObjectName(QStringLiteral("PlaceholderPage"));
    auto *layout = new QVBoxLayout(this);
    auto *name = new QLabel(title, this);
    name->setObjectName(QStringLiteral("PlaceholderTitle"));
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    auto *note = new QLabel(tr("This page is not available in this version yet."), this);
    note->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(name);
    layout->addWidget(note);
    layout->addStretch();
}
