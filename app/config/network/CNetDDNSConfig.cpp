#include "CNetDDNSConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "pagekit/ConfigCommandTable.h"
#include "pagekit/ConfigFieldRules.h"
#include "pagekit/FormParts.h"
#include "widgets/FancyMessageBox.h"

namespace {
// The domain under which the registration service publishes the registered host names.
const char kRegisterDomain[] = ".ddns.example.net";

const char *const kNotes[] = {
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "Notes:"),
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "1. To add the domain name"),
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "   - Check Enable"),
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "   - Input the domain name and press Apply button at first,then "),
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "     press OK button"),
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "2. To remove the domain name "),
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "   - Uncheck the Enable and press Apply button at first,then press "),
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "     OK button"),
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "3. Domain name field accepts only alpha numeric characters(a-z,0-9)"),
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "   are valid"),
};
} // namespace

CNetDDNSConfig::CNetDDNSConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetDDNSConfig", DeviceConfig_Ddns, int(sizeof(NET_DDNS_CONFIG_INFO)))
{
    m_record = recordAs<NET_DDNS_CONFIG_INFO>();
    auto *grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(40, 40, 20, 20);
    auto label = [this, grid](int row, int column, const QString &text, const char *name) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, row, column);
        return l;
    };
    auto editor = [this, grid](int row, const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumSize(200, 25);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        grid->addWidget(e, row, 1);
        return e;
    };
    label(0, 0, tr("DDNS Type"), "label_2");
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("comboBoxDDNSType"));
    m_type->setMinimumSize(200, 25);
    grid->addWidget(m_type, 0, 1);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    grid->addWidget(m_enable, 0, 2);
    label(1, 0, tr("Domain"), "label_3");
    m_domain = editor(1, "lineEditDomain");
    QLabel *suffix = label(1, 2, QString::fromLatin1(kRegisterDomain), "labelDomainText");
    m_register = new QToolButton(this);
    m_register->setObjectName(QStringLiteral("toolButtonApply"));
    m_register->setText(tr("APPly"));
    m_register->setMinimumSize(90, 25);
    grid->addWidget(m_register, 1, 3);
    label(2, 0, tr("UserName"), "label_4");
    m_userName = editor(2, "lineEditUserName");
    label(3, 0, tr("Password"), "label_5");
    m_password = editor(3, "lineEditPassword");
    m_password->setEchoMode(QLineEdit::Password);
    QLabel *mac = label(4, 0, tr("Mac"), "labelMac");
    QLabel *macText = label(4, 1, QStringLiteral("00-00-00-00-00-00"), "labelMacText");
    QLabel *status = label(5, 0, tr("DDNS Status"), "labelDDNSStatus");
    m_statusText = label(5, 1, tr("Status"), "labelDDNSStatusText");
    QStringList notes;
    for (const char *line : kNotes)
        notes << tr(line);
    auto *notesLabel = new QLabel(notes.join(QLatin1Char('\n')), this);
    notesLabel->setObjectName(QStringLiteral("labelDDNSNotes"));
    notesLabel->setWordWrap(false);
    grid->addWidget(notesLabel, 6, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 4);
    m_registerControls = {suffix, m_register, mac, macText, status, m_statusText, notesLabel};

    connect(m_type, &QComboBox::currentIndexChanged, this, &CNetDDNSConfig::onSelectDDNS);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetDDNSConfig::onCheckEnabledChanged);
    connect(m_register, &QToolButton::clicked, this, &CNetDDNSConfig::onBtnApply);
    FormParts::setStyleName(m_register, QStringLiteral("NormalControlButton"));
}

void CNetDDNSConfig::setEditorsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_domain, m_userName, m_password, m_register})
        w->setEnabled(enabled);
}

void CNetDDNSConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    m_type->clear();
    for (const NetDdns::Type &t : NetDdns::types(*m_record))
        m_type->addItem(tr(t.name.toUtf8().constData()), t.entry);
    m_type->setCurrentIndex(0);
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetDDNSConfig::onSelectDDNS(int index)
{
    if (index < 0)
        return;
    const DDNS_SERVER_ENTRY &e = m_record->servers[m_type->itemData(index).toInt()];
    m_enable->setChecked(e.enable != 0);
    m_domain->setText(ConfigField::fieldText(e.domain));
    m_userName->setText(ConfigField::fieldText(e.userName));
    m_password->setText(ConfigField::fieldText(e.password));
    setEditorsEnabled(e.enable != 0 && hasRecord());
    for (QWidget *w : m_registerControls)
        w->hide();
}

void CNetDDNSConfig::onCheckEnabledChanged(int state)
{
    setEditorsEnabled(state != 0 && hasRecord());
}

void CNetDDNSConfig::onSaveConfig()
{
    if (!hasRecord())
        return;
    if (m_type->currentIndex() >= 0) {
        DDNS_SERVER_ENTRY &e = m_record->servers[m_type->currentData().toInt()];
        e.enable = m_enable->isChecked() ? 1 : 0;
        ConfigField::setFieldText(e.domain, m_domain->text());
        ConfigField::setFieldText(e.userName, m_userName->text());
        ConfigField::setFieldText(e.password, m_password->text());
    }
    CConfigPageBase::onSaveConfig();
}

void CNetDDNSConfig::onBtnApply()
{
    if (!hasRecord())
        return;
    if (!NetDdns::validDomain(m_domain->text())) {
        refuse(QStringLiteral("Domain Name is Invalid (Domain Name should be between 3 to 16 characters. "
                              "No special characters are allowed)"));
        return;
    }
    DDNS_SERVER_ENTRY &e = m_record->servers[NetDdns::registerEntry(*m_record, m_type->currentText())];
    e.enable = m_enable->isChecked() ? 1 : 0;
    ConfigField::setFieldText(e.domain, m_domain->text());
    // Sent through the frame like a save; its result comes back to this page only.
    emit saveConfig(DeviceConfig_DdnsApply, record(), length());
    FancyMessageBox::showToast(tr("Connecting..."));
    emit showLoading();
}

void CNetDDNSConfig::onUpdateConfigByType(long, int, int command, char *, int result)
{
    if (command == DeviceConfig_DdnsApply) {
        emit hideLoading();
        if (result == -907)
            m_domain->setText(m_lastDomain);
        FancyMessageBox::showToast(NetDdns::registerResultText(result));
        m_lastDomain = m_domain->text();
        emit getConfig(DeviceConfig_DdnsStatus, reinterpret_cast<char *>(&m_record->status),
                       int(sizeof m_record->status));
    } else if (command == DeviceConfig_DdnsStatus) {
        // A failed or short read shows as such, never as the state of an empty record.
        m_statusText->setText(result > 0 ? NetDdns::statusText(m_record->status) : tr("Get DDNS status failed."));
    }
}
