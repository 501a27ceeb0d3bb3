#include "CNetTutkConfig.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "NetPageForm.h"

CNetTutkConfig::CNetTutkConfig(QWidget *parent) : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetTutkConfig"));
    setWindowTitle(QStringLiteral("CNetTutkConfig"));
    void *record = nullptr;
    initConfigBuffer(35, &record, int(sizeof(NET_TUTK_CONFIG_INFO)));
    m_record = static_cast<NET_TUTK_CONFIG_INFO *>(record);
    NetPageForm form(this);
    QLabel *enableLabel = form.label("labelEnable", tr("Enable"), 0, 0);
    m_enable = form.checkBox("checkBoxEnable", QString(), 0, 1);
    form.label("labelTUTKUUID", tr("UID"), 1, 0);
    m_uid = form.lineEdit("lineEditTUTKUUID", 1, 1, 0);
    form.spacers(0, 2, 2, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetTutkConfig::onStateChanged);
    enableLabel->hide();
    m_enable->hide();
    m_uid->setEnabled(false);
}

void CNetTutkConfig::onStateChanged(int state)
{
    m_uid->setEnabled(state != Qt::Unchecked);
}

void CNetTutkConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    m_valid = valid != 0;
    setChildrenEnabled(m_valid);
    const Tutk::Form f = Tutk::read(*m_record);
    m_enable->setChecked(f.enabled);
    m_uid->setText(f.uid);
    m_uid->setEnabled(false); // shown, never edited
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetTutkConfig::onSaveConfig()
{
    if (!m_valid || !isEnabled()) // no record delivered, or a read still on its way
        return;
    Tutk::write(*m_record, {m_enable->isChecked(), m_uid->text()});
    CConfigPageBase::onSaveConfig();
}
