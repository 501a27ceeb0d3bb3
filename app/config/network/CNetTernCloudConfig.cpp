#include "CNetTernCloudConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include "NetPageForm.h"

CNetTernCloudConfig::CNetTernCloudConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetTernCloudConfig", DeviceConfig_CloudService, int(sizeof(NET_TERNCLOUD_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CTernCloudConfig"));
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnabe", tr("Enable"), 0, 0, 2);
    form.label("labelMTU", tr("MTU"), 1, 0);
    m_mtu = form.lineEdit("lineEditMTU", 1, 1, 0);
    m_mtu->setMinimumWidth(150);
    m_mtu->setValidator(new QIntValidator(0, 65535, m_mtu));
    form.label("labelBytes", tr("Bytes"), 1, 2);
    // The status row and the app pictures are part of the form but never shown.
    const QList<QLabel *> hidden = {
        form.label("labelStatus", tr("Quivera Status:"), 2, 0), form.label("labelConnect", tr("Connect"), 2, 1),
        form.label("labelIphone", tr("iPhone APP"), 3, 0),      form.label("labelAndroid", tr("Android APP"), 3, 1),
        form.label("labelQuiveraId", tr("Quivera ID"), 3, 2),   form.label("labelIphonePicture", QString(), 4, 0),
        form.label("labelAndroidPicture", QString(), 4, 1),     form.label("labelQuiveraIdPicture", QString(), 4, 2)};
    for (QLabel *l : hidden)
        l->hide();
    form.spacers(0, 3, 5, 0);
    m_record = recordAs<NET_TERNCLOUD_CONFIG_INFO>();
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetTernCloudConfig::onCheckEnabledChanged);
}

void CNetTernCloudConfig::onCheckEnabledChanged(int state)
{
    m_mtu->setEnabled(state != Qt::Unchecked);
}

void CNetTernCloudConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const TernCloud::Form f = TernCloud::read(*m_record);
    m_enable->setChecked(f.enabled);
    m_mtu->setEnabled(f.enabled && hasRecord());
    m_mtu->setText(f.mtu);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetTernCloudConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    TernCloud::write(*m_record, {m_enable->isChecked(), m_mtu->text()});
    CNetServicePage::onSaveConfig();
}
