#include "CNetIpv6Config.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CNetIpv6Config::CNetIpv6Config(QWidget *parent)
    : CNetServicePage(parent, "CNetIpv6Config", DeviceConfig_Ipv6, int(sizeof(NET_IPV6_CONFIG_INFO)))
{
    m_record = recordAs<NET_IPV6_CONFIG_INFO>();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 20);
    grid->setSpacing(10);
    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    grid->addWidget(label("labelLinkAddress", tr("LinkAddress")), 0, 0);
    // A sample of the form's; the record holds no link-local address to show.
    grid->addWidget(label("labelLinkAddress_2", QStringLiteral("fe80::1/64")), 0, 1);
    grid->addWidget(label("labelIpv6Address", tr("IPv6 Address")), 1, 0);
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("lineEditIpv6Address"));
    m_address->setFixedWidth(310);
    QLabel *delimiter = label("labelDelimiter", QStringLiteral("/"));
    delimiter->setFixedWidth(10);
    m_prefix = new QLineEdit(this);
    m_prefix->setObjectName(QStringLiteral("lineEditEffctive"));
    m_prefix->setFixedWidth(30);
    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(m_address);
    addressRow->addWidget(delimiter);
    addressRow->addWidget(m_prefix);
    addressRow->addStretch();
    grid->addLayout(addressRow, 1, 1);
    grid->addWidget(label("labelDefaultGateWay", tr("DefaultGateWay")), 2, 0);
    m_gateway = new QLineEdit(this);
    m_gateway->setObjectName(QStringLiteral("lineEditDefaultGateWay"));
    m_gateway->setFixedWidth(310);
    grid->addWidget(m_gateway, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
}

void CNetIpv6Config::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const NetIpv6::Form f = NetIpv6::form(*m_record);
    m_address->setText(f.address);
    m_prefix->setText(f.prefixLength);
    m_gateway->setText(f.gateway);
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetIpv6Config::onSaveConfig()
{
    if (hasRecord())
        sendUnless(NetIpv6::write(NetIpv6::Form{m_address->text(), m_prefix->text(), m_gateway->text()}, *m_record));
}
