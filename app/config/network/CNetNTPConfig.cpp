#include "CNetNTPConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include "widgets/CMyIpAddrEdit.h"

CNetNTPConfig::CNetNTPConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetNTPConfig", DeviceConfig_Ntp, int(sizeof(NET_NTP_CONFIG_INFO)))
{
    m_record = recordAs<NET_NTP_CONFIG_INFO>();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 20, 20);
    grid->setSpacing(10);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnableNtp"));
    grid->addWidget(m_enable, 0, 0);
    grid->addWidget(new QLabel(tr("Address"), this), 1, 0);
    m_server = new CMyIpAddrEdit(this);
    m_server->setObjectName(QStringLiteral("lineEditHostIP"));
    m_server->setFixedSize(200, 25);
    grid->addWidget(m_server, 1, 1);
    grid->addWidget(new QLabel(tr("Port"), this), 2, 0);
    m_port = new QLineEdit(this);
    m_port->setObjectName(QStringLiteral("lineEditHostPort"));
    m_port->setMaximumWidth(150);
    m_port->setValidator(new QIntValidator(1, 65535, this));
    grid->addWidget(m_port, 2, 1);
    grid->addWidget(new QLabel(tr("Time Zone"), this), 3, 0);
    m_zone = new QComboBox(this);
    m_zone->setObjectName(QStringLiteral("comboBoxTimeZone"));
    m_zone->setMaximumWidth(150);
    m_zone->addItems(NetNtp::zoneNames());
    grid->addWidget(m_zone, 3, 1);
    grid->addWidget(new QLabel(tr("Update Interval"), this), 4, 0);
    m_interval = new QLineEdit(this);
    m_interval->setObjectName(QStringLiteral("lineEditUpdateInterval"));
    m_interval->setMaximumWidth(150);
    m_interval->setValidator(new QIntValidator(1, 99999, this));
    grid->addWidget(m_interval, 4, 1);
    grid->addWidget(new QLabel(tr("Min"), this), 4, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetNTPConfig::onstateChanged);
}

void CNetNTPConfig::setEditorsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_server, m_port, m_zone, m_interval})
        w->setEnabled(enabled);
}

void CNetNTPConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const NetNtp::Form f = NetNtp::form(*m_record);
    m_enable->setChecked(f.enabled);
    setEditorsEnabled(f.enabled && valid != 0);
    m_server->setText(f.server);
    m_shownServer = m_server->text();
    m_port->setText(f.port);
    m_zone->setCurrentIndex(f.zone);
    m_interval->setText(f.interval);
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetNTPConfig::onstateChanged(int state)
{
    if (state == Qt::Unchecked)
        setEditorsEnabled(false);
    else if (state == Qt::Checked)
        setEditorsEnabled(hasRecord());
}

void CNetNTPConfig::onSaveConfig()
{
    if (!hasRecord())
        return;
    NetNtp::Form f;
    f.enabled = m_enable->isChecked();
    f.server = m_server->text();
    f.port = m_port->text();
    f.interval = m_interval->text();
    f.zone = m_zone->currentIndex();
    NetNtp::write(f, m_shownServer, *m_record);
    CConfigPageBase::onSaveConfig();
}
