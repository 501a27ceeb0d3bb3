#include "CNetLocalSDKPlatformConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "NetPageForm.h"

CNetLocalSDKPlatformConfig::CNetLocalSDKPlatformConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetLocalSDKPlatformConfig", DeviceConfig_PlatformAccess,
                      int(sizeof(NET_LOCAL_SDK_PLATFORM_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetLocalSDKPlatformConfig"));
    m_record = recordAs<NET_LOCAL_SDK_PLATFORM_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnable", tr("Enable"), 0, 0);
    form.label("labelNetISP", tr("NetISP"), 1, 0);
    m_isp = form.comboBox("comboBoxNetISP", 1, 1);
    m_isp->addItems(LocalPlatform::operatorTexts());
    form.label("labelDeviceName", tr("DeviceName"), 1, 2);
    m_hidden << form.lineEdit("lineEditDeviceName", 1, 3);
    m_port = form.row("labelHostPort", tr("Port"), "lineEditHostPort", 2);
    form.label("labelDomionID", tr("DomionID"), 2, 2);
    m_hidden << form.lineEdit("lineEditDomionID", 2, 3);
    m_id = form.row("labelID", tr("ID"), "lineEditID", 3, 16);
    m_userName = form.row("labelUserName", tr("UserName"), "lineEditUserName", 4, 16);
    form.label("labelPassWord", tr("Password"), 5, 0);
    m_password = form.passwordEdit("lineEditPassWord", 5, 1, 150, 16);
    m_address = form.row("labelIPAddress", tr("IP"), "lineEditIPAddress", 6);
    m_netService = form.row("labelNetService", tr("NetService"), "lineEditNetService", 7, 16);
    auto group = [&](const char *name, const QString &title, int row, const char *first, const QString &firstText,
                     const char *second, const QString &secondText) {
        auto *box = new QGroupBox(title, this);
        box->setObjectName(QLatin1String(name));
        auto *layout = new QHBoxLayout(box);
        for (const auto &[buttonName, text] : {std::pair{first, firstText}, std::pair{second, secondText}}) {
            auto *b = new QRadioButton(text, box);
            b->setObjectName(QLatin1String(buttonName));
            layout->addWidget(b);
            m_hidden << b;
        }
        form.grid()->addWidget(box, row, 2, 2, 2);
    };
    group("groupBoxMediaMode", tr("Media Mode"), 3, "radioButtonMediaUDP", tr("UDP"), "radioButtonMediaTCP", tr("TCP"));
    group("groupBoxPlaybackMode", tr("Playback Mode"), 6, "radioButtonPlaybackTCP", tr("TCP"), "radioButtonPlaybackUDP",
          tr("UDP"));
    for (QWidget *w : m_hidden)
        w->hide();
    form.spacers(2, 4, 8, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetLocalSDKPlatformConfig::onStateChanged);
}

void CNetLocalSDKPlatformConfig::onStateChanged(int state)
{
    const bool on = state == Qt::Checked;
    NetPageForm::setEnabled({m_isp, m_port, m_id, m_address, m_netService, m_password, m_userName}, on);
    for (QWidget *w : m_hidden)
        w->setEnabled(on);
}

void CNetLocalSDKPlatformConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const LocalPlatform::Form f = LocalPlatform::read(*m_record);
    m_enable->setChecked(f.enabled);
    m_isp->setCurrentIndex(f.isp);
    m_netService->setText(f.netService);
    m_id->setText(f.id);
    m_password->setText(f.password);
    m_userName->setText(f.userName);
    m_address->setText(f.address);
    m_port->setText(f.port);
    onStateChanged(f.enabled && hasRecord() ? Qt::Checked : Qt::Unchecked);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetLocalSDKPlatformConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    LocalPlatform::Form f;
    f.enabled = m_enable->isChecked();
    f.isp = m_isp->currentIndex();
    f.netService = m_netService->text();
    f.id = m_id->text();
    f.userName = m_userName->text();
    f.password = m_password->text();
    f.address = m_address->text();
    f.port = m_port->text();
    LocalPlatform::write(*m_record, f);
    CNetServicePage::onSaveConfig();
}
