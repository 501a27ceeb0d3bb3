#include "CPictureDetectionPage.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "pagekit/FormParts.h"

CPictureDetectionPage::CPictureDetectionPage(QWidget *parent, const Form &form, int command, int length,
                                             int linkageOffset)
    : CDetectionAlarmPage(parent, form, command, length, linkageOffset)
{
}

void CPictureDetectionPage::buildSettingRow(const char *labelName, const char *labelText, const char *buttonName,
                                            QDialog *dialog)
{
    grid()->addWidget(formLabel(labelName, labelText), 1, 0);
    m_setting = new QToolButton(this);
    m_setting->setObjectName(QLatin1String(buttonName));
    m_setting->setText(QCoreApplication::translate(metaObject()->className(), "Setting"));
    m_setting->setFixedSize(80, 25);
    grid()->addWidget(m_setting, 1, 1);
    FormParts::setStyleName(m_setting, QStringLiteral("NormalControlButton"));
    connect(m_setting, &QToolButton::clicked, this, &CPictureDetectionPage::onBtnLprInfoSetting);
    m_dialog = dialog;
    m_dialog->hide();
    keepFromEnableSwitch(m_dialog);
}

void CPictureDetectionPage::onBtnLprInfoSetting()
{
    if (recordDelivered())
        emit catchPicture();
}

void CPictureDetectionPage::onUpdateCapturePic(const QString &path)
{
    if (!isVisible() || m_dialog->isVisible() || !recordDelivered())
        return;
    setDialogPicture(path);
    m_dialog->open();
}
