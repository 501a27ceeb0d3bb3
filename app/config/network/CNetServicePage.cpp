#include "CNetServicePage.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "DirectChildren.h"
#include "core/LunvikLog.h"
#include "pagekit/ConfigFieldRules.h"
#include "widgets/FancyMessageBox.h"

CNetServicePage::CNetServicePage(QWidget *parent, const char *className, int command, int size)
    : CConfigPageBase(parent)
{
    setObjectName(QLatin1String("DeviceConfigWidget_") + QLatin1String(className));
    void *record = nullptr;
    initConfigBuffer(command, &record, size);
}

void CNetServicePage::setChildrenEnabled(bool enabled)
{
    DirectChildren::setEnabled(this, enabled);
}

bool CNetServicePage::takeAnswer(int command, long device, int channel, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return false;
    qCDebug(lcLvConfig) << "update" << objectName() << "valid" << valid;
    m_valid = valid != 0;
    setChildrenEnabled(m_valid);
    return true;
}

bool CNetServicePage::refuse(const QString &message)
{
    FancyMessageBox::showToast(message);
    return false;
}

void CNetServicePage::sendUnless(const QString &error)
{
    if (error.isEmpty())
        CConfigPageBase::onSaveConfig();
    else
        refuse(error);
}

void CNetServicePage::correctPort(QLineEdit *editor)
{
    const QString corrected = ConfigField::correctedPort(editor->text());
    if (corrected != editor->text())
        editor->setText(corrected);
}

QLineEdit *CNetServicePage::addEditor(QGridLayout *grid, int row, const QString &label, const char *name, int span)
{
    grid->addWidget(new QLabel(label, this), row, 0);
    auto *editor = new QLineEdit(this);
    editor->setObjectName(QLatin1String(name));
    editor->setMinimumWidth(150);
    grid->addWidget(editor, row, 1, 1, span);
    return editor;
}
