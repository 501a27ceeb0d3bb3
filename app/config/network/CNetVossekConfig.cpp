#include "CNetVossekConfig.h"

#include <QCheckBox>
#include <QLineEdit>

#include "NetPageForm.h"

CNetVossekConfig::CNetVossekConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetVossekConfig", DeviceConfig_SurveillancePlatform,
                      int(sizeof(NET_VOSSEK_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetVossekConfig"));
    m_record = recordAs<NET_VOSSEK_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnable", tr("Enable"), 0, 0);
    m_mainAddress = form.row("labelMainAddress", tr("MainAddress"), "lineEditMainAddress", 1, 64);
    form.label("labelMainAddressTips", tr("AddressTips"), 1, 2);
    m_mainPort = form.row("labelMainPort", tr("MainPort"), "lineEditMainPort", 2);
    form.label("labelMainPortTips", tr("PortTips"), 2, 2);
    m_extraAddress = form.row("labelExtraAddress", tr("ExtraAddress"), "lineEditExtraAddress", 3, 64);
    form.label("labelExtraAddressTips", tr("AddressTips"), 3, 2);
    m_extraPort = form.row("labelExtraPort", tr("ExtraPort"), "lineEditExtraPort", 4);
    form.label("labelExtraPortTips", tr("PortTips"), 4, 2);
    form.spacers(0, 3, 5, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetVossekConfig::onStateChanged);
}

void CNetVossekConfig::onStateChanged(int state)
{
    NetPageForm::setEnabled({m_mainAddress, m_mainPort, m_extraAddress, m_extraPort}, state == Qt::Checked);
}

void CNetVossekConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const Vossek::Form f = Vossek::read(*m_record);
    m_enable->setChecked(f.enabled);
    onStateChanged(f.enabled && hasRecord() ? Qt::Checked : Qt::Unchecked);
    m_mainAddress->setText(f.mainAddress);
    m_mainPort->setText(f.mainPort);
    m_extraAddress->setText(f.extraAddress);
    m_extraPort->setText(f.extraPort);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetVossekConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    Vossek::write(*m_record, {m_enable->isChecked(), m_mainAddress->text(), m_mainPort->text(), m_extraAddress->text(),
                              m_extraPort->text()});
    CNetServicePage::onSaveConfig();
}
