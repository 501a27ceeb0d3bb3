#include "CNetTCPIPConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include "pagekit/ConfigFieldRules.h"
#include "pagekit/CurrentConfigTarget.h"
#include "widgets/CMyIpAddrEdit.h"

CNetTCPIPConfig::CNetTCPIPConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetTCPIPConfig", DeviceConfig_TcpIp, int(sizeof(NET_CONFIG_INFO)))
{
    m_record = recordAs<NET_CONFIG_INFO>();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 20);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    auto label = [this, grid](int row, const QString &text) {
        auto *l = new QLabel(text, this);
        grid->addWidget(l, row, 0);
        return l;
    };
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };

    label(0, tr("Interface"));
    m_interfaces = new QComboBox(this);
    named(m_interfaces, "comboBoxInterfaces")->setMinimumWidth(150);
    m_dhcp = new QCheckBox(tr("Enable DHCP"), this);
    named(m_dhcp, "checkBoxEnableDHCP");
    auto *first = new QHBoxLayout;
    first->addWidget(m_interfaces);
    first->addWidget(m_dhcp);
    first->addStretch();
    grid->addLayout(first, 0, 1);

    const struct
    {
        CMyIpAddrEdit **edit;
        const char *name;
        const char *text;
    } addresses[] = {
        {&m_ip, "lineEditIP", QT_TR_NOOP("IP")},
        {&m_mask, "lineEditSubmask", QT_TR_NOOP("Submask")},
        {&m_gateway, "lineEditGateway", QT_TR_NOOP("Gateway")},
        {&m_primaryDns, "lineEditPrimaryDNS", QT_TR_NOOP("Primary DNS")},
        {&m_secondaryDns, "lineEditSecDNS", QT_TR_NOOP("Secondary DNS")},
    };
    int row = 1;
    for (const auto &a : addresses) {
        label(row, tr(a.text));
        *a.edit = new CMyIpAddrEdit(this);
        named(*a.edit, a.name)->setFixedSize(200, 25);
        grid->addWidget(*a.edit, row++, 1, Qt::AlignLeft);
    }

    label(row, tr("TCP Port"));
    auto *validator = new QIntValidator(0, 65535, this);
    auto port = [this, validator](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(75);
        e->setValidator(validator);
        return e;
    };
    m_tcpPort = port("lineEditTCPPort");
    m_httpPort = port("lineEditHttpPort");
    m_onvifPort = port("lineEditOnvifPort");
    m_onvifLabel = new QLabel(tr("Onvif Port"), this);
    m_onvifLabel->setObjectName(QStringLiteral("labelOnvifPort"));
    auto *ports = new QHBoxLayout;
    ports->addWidget(m_tcpPort);
    ports->addWidget(new QLabel(tr("Http Port"), this));
    ports->addWidget(m_httpPort);
    ports->addWidget(m_onvifLabel);
    ports->addWidget(m_onvifPort);
    ports->addStretch();
    grid->addLayout(ports, row++, 1);

    label(row, tr("MAC Address"));
    m_mac = new QLineEdit(this);
    named(m_mac, "lineEditMAC")->setMinimumWidth(150);
    m_mac->setReadOnly(true);
    grid->addWidget(m_mac, row++, 1, Qt::AlignLeft);
    m_highSpeed = new QCheckBox(tr("Enable High Speed Download"), this);
    named(m_highSpeed, "checkBoxEnableHSD");
    grid->addWidget(m_highSpeed, row++, 1);
    label(row, tr("Network Transmission Policy"));
    m_policy = new QComboBox(this);
    named(m_policy, "comboBoxTransPolicy")->setMinimumWidth(120);
    grid->addWidget(m_policy, row++, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);

    connect(m_dhcp, &QCheckBox::stateChanged, this, &CNetTCPIPConfig::onEnableDHCP);
    connect(m_tcpPort, &QLineEdit::textChanged, this, &CNetTCPIPConfig::onTCPPortChanged);
    connect(m_httpPort, &QLineEdit::textChanged, this, &CNetTCPIPConfig::onHttpPortChanged);
    connect(m_onvifPort, &QLineEdit::textChanged, this, &CNetTCPIPConfig::onOnvifPortChanged);
}

void CNetTCPIPConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    m_dhcp->setChecked(false);
    m_interfaces->clear();
    m_interfaces->addItem(tr("Wired Interface"));
    m_interfaces->setEnabled(false);
    const NET_CONFIG_INFO &r = *m_record;
    const NetConfig::TcpIpForm f = NetConfig::tcpIpForm(r);
    m_dhcp->setVisible(r.dhcpOffered != 0);
    m_dhcp->setChecked(f.dhcp);
    m_ip->setText(f.ip);
    m_mask->setText(f.mask);
    m_gateway->setText(f.gateway);
    m_primaryDns->setText(f.primaryDns);
    m_secondaryDns->setText(f.secondaryDns);
    m_tcpPort->setText(f.tcpPort);
    m_httpPort->setText(f.httpPort);
    m_onvifLabel->setVisible(r.onvifPortPresent != 0);
    m_onvifPort->setVisible(r.onvifPortPresent != 0);
    if (r.onvifPortPresent)
        m_onvifPort->setText(f.onvifPort);
    m_mac->setText(ConfigField::text(r.mac));
    m_highSpeed->setChecked(f.highSpeedDownload);
    m_policy->clear();
    const char *policies[] = {QT_TR_NOOP("Adaptive"), QT_TR_NOOP("QualityPre"), QT_TR_NOOP("FluencyPre"),
                              QT_TR_NOOP("TransMission")};
    for (int i = 0; i < NetConfig::policyCount(CurrentConfigTarget::instance().deviceKind); ++i)
        m_policy->addItem(tr(policies[i]));
    m_policy->setCurrentIndex(ConfigField::position(f.policy, 0, m_policy->count()));
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetTCPIPConfig::onEnableDHCP(int state)
{
    // A page whose read failed keeps every editor disabled.
    const bool manual = state != Qt::Checked && hasRecord();
    for (CMyIpAddrEdit *e : {m_ip, m_mask, m_gateway})
        e->setEnabled(manual);
}

void CNetTCPIPConfig::onTCPPortChanged(const QString &)
{
    correctPort(m_tcpPort);
}

void CNetTCPIPConfig::onHttpPortChanged(const QString &)
{
    correctPort(m_httpPort);
}

void CNetTCPIPConfig::onOnvifPortChanged(const QString &)
{
    correctPort(m_onvifPort);
}

void CNetTCPIPConfig::onSaveConfig()
{
    if (!hasRecord())
        return;
    NetConfig::TcpIpForm f;
    f.dhcp = m_dhcp->isChecked();
    f.ip = m_ip->text();
    f.mask = m_mask->text();
    f.gateway = m_gateway->text();
    f.primaryDns = m_primaryDns->text();
    f.secondaryDns = m_secondaryDns->text();
    f.tcpPort = m_tcpPort->text();
    f.httpPort = m_httpPort->text();
    f.onvifPort = m_onvifPort->text();
    f.highSpeedDownload = m_highSpeed->isChecked();
    f.policy = m_policy->currentIndex();
    sendUnless(NetConfig::writeTcpIp(f, *m_record));
}
