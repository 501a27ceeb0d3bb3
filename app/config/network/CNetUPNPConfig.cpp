#include "CNetUPNPConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTextBrowser>

CNetUPNPConfig::CNetUPNPConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetUPNPConfig", DeviceConfig_Upnp, int(sizeof(NET_UPNP_CONFIG_INFO)))
{
    m_record = recordAs<NET_UPNP_CONFIG_INFO>();
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("widget"));
    inner->setGeometry(41, 42, 231, 231);
    auto *grid = new QGridLayout(inner);
    m_enable = new QCheckBox(tr("Enable"), inner);
    m_enable->setObjectName(QStringLiteral("checkBoxEnableUPNP"));
    grid->addWidget(m_enable, 0, 0, 1, 2);
    const struct
    {
        const char *label, *editor, *text;
    } rows[] = {
        {"labelHttpPort", "lineEditHttpPort", QT_TR_NOOP("Http Port")},
        {"labelTcpPort", "lineEditTcpPort", QT_TR_NOOP("Tcp Port")},
        {"labelMobilePort", "lineEditMobilePort", QT_TR_NOOP("Mobile Port")},
    };
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(tr(rows[i].text), inner);
        label->setObjectName(QLatin1String(rows[i].label));
        grid->addWidget(label, i + 1, 0);
        m_ports[i] = new QLineEdit(inner);
        m_ports[i]->setObjectName(QLatin1String(rows[i].editor));
        m_ports[i]->setMaximumWidth(150);
        m_ports[i]->setEnabled(false); // the device's ports are shown, never edited
        grid->addWidget(m_ports[i], i + 1, 1);
    }
    auto *tipLabel = new QLabel(tr("UPNP Tip"), inner);
    tipLabel->setObjectName(QStringLiteral("labelUPNPTip"));
    grid->addWidget(tipLabel, 4, 0);
    auto *tip = new QTextBrowser(inner);
    tip->setObjectName(QStringLiteral("textBrowser"));
    tip->setText(tr("Make sure UPNP is running on rounter,before using this."));
    tip->setFrameShape(QFrame::NoFrame);
    tip->setStyleSheet(QStringLiteral("QTextBrowser{background:transparent;}"));
    grid->addWidget(tip, 4, 1, 2, 1);
}

void CNetUPNPConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    m_enable->setChecked(m_record->enable != 0);
    const QStringList ports = NetPppoe::upnpPorts(*m_record);
    for (int i = 0; i < 3; ++i)
        m_ports[i]->setText(ports.at(i));
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetUPNPConfig::onSaveConfig()
{
    if (!hasRecord())
        return;
    m_record->enable = m_enable->isChecked() ? 1 : 0;
    CConfigPageBase::onSaveConfig();
}
