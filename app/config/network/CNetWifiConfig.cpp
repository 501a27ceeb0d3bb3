#include "CNetWifiConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "NetConfigRecord.h"
#include "core/LunvikLog.h"
#include "pagekit/ConfigFieldRules.h"
#include "pagekit/ConfigListTable.h"
#include "pagekit/FormParts.h"
#include "widgets/CMyIpAddrEdit.h"

namespace {

template <size_t N> QString latin1(const char (&field)[N])
{
    return ConfigField::text(field);
}

QStandardItem *centred(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
} // namespace

CNetWifiConfig::CNetWifiConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetWifiConfig", DeviceConfig_Wifi, int(sizeof(NET_WIFI_CONFIG_INFO)))
{
    m_record = recordAs<NET_WIFI_CONFIG_INFO>();
    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels({tr("SSID"), tr("AuthMode"), tr("Signal")});
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 30, 20, 20);
    grid->setSpacing(8);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("tableViewAPList"));
    m_list->setMinimumWidth(500);
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // 150 pixels a column, or as wide as its header in the language.
    ConfigListTable::fitColumns(m_list, {150, 150, 150});
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setSortIndicatorShown(true);
    m_list->verticalHeader()->hide();
    m_list->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_list->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    grid->addWidget(m_list, 0, 0, 1, 3);
    auto *searchRow = new QHBoxLayout;
    m_searchButton = new QToolButton(this);
    m_searchButton->setObjectName(QStringLiteral("toolButtonSearch"));
    m_searchButton->setText(tr("Search"));
    m_searchButton->setFixedSize(80, 30);
    FormParts::setStyleName(m_searchButton, QStringLiteral("NormalFunctionToolButton"));
    searchRow->addWidget(m_searchButton);
    searchRow->addStretch();
    grid->addLayout(searchRow, 1, 0, 1, 3);

    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnableWifi"));
    grid->addWidget(m_enable, 3, 0);
    m_dhcp = new QCheckBox(tr("DHCP"), this);
    m_dhcp->setObjectName(QStringLiteral("checkBoxEnableNetDHCP"));
    grid->addWidget(m_dhcp, 3, 1);
    grid->addWidget(new QLabel(tr("SSID"), this), 4, 0);
    m_ssid = new QLineEdit(this);
    m_ssid->setObjectName(QStringLiteral("lineEditSSID"));
    m_ssid->setMaximumWidth(150);
    m_ssid->setEnabled(false); // the SSID comes from the device or a listed access point
    grid->addWidget(m_ssid, 4, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Encryp Type"), this), 5, 0);
    m_encryption = new QComboBox(this);
    m_encryption->setObjectName(QStringLiteral("comboBoxEncrypType"));
    m_encryption->setMaximumWidth(150);
    grid->addWidget(m_encryption, 5, 1, 1, 2);
    m_keyTypeLabel = new QLabel(tr("Key Type"), this);
    grid->addWidget(m_keyTypeLabel, 6, 0);
    m_keyTypeBox = new QComboBox(this);
    m_keyTypeBox->setObjectName(QStringLiteral("comboBoxKeyType"));
    m_keyTypeBox->setMaximumWidth(150);
    m_keyTypeBox->addItems({tr("Hex"), tr("ASCII")});
    grid->addWidget(m_keyTypeBox, 6, 1, 1, 2);
    grid->addWidget(new QLabel(tr("PPPoE Password"), this), 7, 0);
    m_key = new QLineEdit(this);
    m_key->setObjectName(QStringLiteral("lineEditPPPoEPassWord"));
    m_key->setEchoMode(QLineEdit::Password);
    m_key->setMaximumWidth(150);
    grid->addWidget(m_key, 7, 1, 1, 2);
    const struct
    {
        CMyIpAddrEdit **edit;
        const char *name;
        const char *text;
    } addresses[] = {
        {&m_ip, "lineEditIPAddress", QT_TR_NOOP("IP")},
        {&m_mask, "lineEditNetMask", QT_TR_NOOP("SubMask")},
        {&m_gateway, "lineEditDefaultGateWay", QT_TR_NOOP("Default GateWay")},
    };
    int row = 8;
    for (const auto &a : addresses) {
        grid->addWidget(new QLabel(tr(a.text), this), row, 0);
        *a.edit = new CMyIpAddrEdit(this);
        (*a.edit)->setObjectName(QLatin1String(a.name));
        (*a.edit)->setFixedSize(200, 25);
        grid->addWidget(*a.edit, row++, 1);
    }
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 4);
    grid->setRowStretch(11, 1);
    showKeyType(false);

    connect(m_enable, &QCheckBox::stateChanged, this, &CNetWifiConfig::onstateChangedWifi);
    connect(m_dhcp, &QCheckBox::stateChanged, this, &CNetWifiConfig::onstateChangedDHCP);
    connect(m_keyTypeBox, &QComboBox::currentIndexChanged, this, &CNetWifiConfig::onIndexChangedKeyType);
    connect(m_searchButton, &QToolButton::clicked, this, &CNetWifiConfig::onbtnSearch);
    connect(m_list, &QTableView::clicked, this, &CNetWifiConfig::onClickedRow);
}

void CNetWifiConfig::showKeyType(bool shown)
{
    m_keyTypeBox->setVisible(shown);
    m_keyTypeLabel->setVisible(shown);
}

void CNetWifiConfig::setAddressesEnabled(bool enabled)
{
    for (CMyIpAddrEdit *e : {m_ip, m_mask, m_gateway})
        static_cast<QWidget *>(e)->setEnabled(enabled);
}

void CNetWifiConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const NET_WIFI_CONFIG_INFO &r = *m_record;
    m_dhcp->setChecked(false);
    m_ssid->setEnabled(false);
    m_enable->setChecked(r.enable != 0);
    m_ssid->setText(ConfigField::fieldText(r.ssid));
    m_ip->setText(NetConfig::addressText(r.ip));
    m_mask->setText(NetConfig::addressText(r.mask));
    m_gateway->setText(NetConfig::addressText(r.gateway));
    m_key->setText(ConfigField::fieldText(r.key));
    m_model->removeRows(0, m_model->rowCount());
    m_encryption->clear();
    const QString encryption = ConfigField::fieldText(r.encryption);
    if (!encryption.isEmpty())
        m_encryption->addItem(encryption);
    if (!NetWifi::isWep(r.encryption)) {
        m_keyTypeBox->setCurrentIndex(1);
        m_keyType = 1;
        showKeyType(false);
    } else {
        m_keyTypeBox->setCurrentIndex(ConfigField::position(r.keyType, 0, 2));
        m_keyType = r.keyType;
        showKeyType(true);
    }
    m_encryption->setCurrentIndex(0);
    m_key->setText(ConfigField::fieldText(r.key));
    m_dhcp->setVisible(r.dhcpOffered != 0);
    m_dhcp->setChecked(r.dhcpOn != 0);
    onstateChangedWifi(m_enable->checkState()); // editors follow the link switch, changed or not
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetWifiConfig::onstateChangedWifi(int state)
{
    const bool on = state != 0 && hasRecord();
    for (QWidget *w : std::initializer_list<QWidget *>{m_key, m_encryption, m_keyTypeBox})
        w->setEnabled(on);
    setAddressesEnabled(on && !m_dhcp->isChecked());
}

void CNetWifiConfig::onstateChangedDHCP(int state)
{
    setAddressesEnabled(m_enable->isChecked() && state == 0 && hasRecord());
}

void CNetWifiConfig::onIndexChangedKeyType(int index)
{
    if (index == -1 || index == m_keyType)
        return;
    m_key->clear(); // a key typed for the other kind is no use
    m_keyType = index;
}

void CNetWifiConfig::onbtnSearch()
{
    emit emitSearchWifiDevices(reinterpret_cast<char *>(&m_search));
}

void CNetWifiConfig::ongetSeviceWifiDevices(char *)
{
    m_model->removeRows(0, m_model->rowCount());
    for (int i = 0; i < NetWifi::accessPoints(m_search); ++i) {
        const WIFI_ACCESS_POINT &ap = m_search.entries[i];
        m_model->appendRow({centred(latin1(ap.ssid)), centred(ConfigField::fieldText(ap.authMode)),
                            centred(NetWifi::levelText(ap.level))});
        m_list->setRowHeight(i, 20);
    }
}

void CNetWifiConfig::onClickedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    if (row < 0 || row >= NetWifi::accessPoints(m_search)) {
        m_chosen.reset();
        return;
    }
    m_chosen = m_search.entries[row];
    m_encryption->clear();
    m_encryption->addItem(latin1(m_chosen->encryption));
    m_encryption->setCurrentIndex(0);
    const bool wep = NetWifi::isWep(m_chosen->encryption);
    showKeyType(wep);
    if (wep)
        m_keyTypeBox->setCurrentIndex(0);
    m_ssid->setText(latin1(m_chosen->ssid));
}

void CNetWifiConfig::onSaveConfig()
{
    if (!hasRecord())
        return;
    NetWifi::Form f;
    f.enabled = m_enable->isChecked();
    f.ssid = m_ssid->text();
    f.key = m_key->text();
    f.keyTypePosition = m_keyTypeBox->currentIndex();
    f.ip = m_ip->text();
    f.mask = m_mask->text();
    f.gateway = m_gateway->text();
    f.dhcp = m_dhcp->isChecked();
    qCDebug(lcLvConfig) << "Wifi IP:" << f.ip << "Wifi Submask:" << f.mask << "Wifi Gateway:" << f.gateway;
    sendUnless(NetWifi::write(f, m_chosen, *m_record));
}
