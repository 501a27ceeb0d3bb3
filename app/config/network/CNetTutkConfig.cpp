#include "CNetTutkConfig.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "NetPageForm.h"

CNetTutkConfig::CNetTutkConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetTutkConfig", DeviceConfig_PeerToPeer, int(sizeof(NET_TUTK_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetTutkConfig"));
    m_record = recordAs<NET_TUTK_CONFIG_INFO>();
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
    if (!takeAnswer(command, device, channel, valid))
        return;
    const Tutk::Form f = Tutk::read(*m_record);
    m_enable->setChecked(f.enabled);
    m_uid->setText(f.uid);
    m_uid->setEnabled(false); // shown, never edited
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetTutkConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    Tutk::write(*m_record, {m_enable->isChecked(), m_uid->text()});
    CNetServicePage::onSaveConfig();
}
