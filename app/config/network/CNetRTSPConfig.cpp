#include "CNetRTSPConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

CNetRTSPConfig::CNetRTSPConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetRTSPConfig", DeviceConfig_Rtsp, int(sizeof(NET_CONFIG_INFO)))
{
    m_record = recordAs<NET_CONFIG_INFO>();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 20);
    grid->setSpacing(10);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    grid->addWidget(m_enable, 1, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Port"), this), 2, 0);
    m_port = new QLineEdit(this);
    m_port->setObjectName(QStringLiteral("lineEditPort"));
    m_port->setFixedSize(200, 25);
    m_port->setValidator(new QIntValidator(1, 65535, this));
    grid->addWidget(m_port, 2, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetRTSPConfig::onCheckEnabledChanged);
    connect(m_port, &QLineEdit::cursorPositionChanged, this, &CNetRTSPConfig::onPortChanged);
}

void CNetRTSPConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const NetConfig::RtspForm f = NetConfig::rtspForm(*m_record);
    m_enable->setChecked(f.enabled);
    m_port->setText(f.port);
    m_port->setEnabled(f.enabled && valid != 0);
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetRTSPConfig::onCheckEnabledChanged(int state)
{
    m_port->setEnabled(state != 0 && hasRecord());
}

void CNetRTSPConfig::onPortChanged(int, int)
{
    correctPort(m_port);
}

void CNetRTSPConfig::onSaveConfig()
{
    if (hasRecord())
        sendUnless(NetConfig::writeRtsp(NetConfig::RtspForm{m_enable->isChecked(), m_port->text()}, *m_record));
}
