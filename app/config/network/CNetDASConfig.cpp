#include "CNetDASConfig.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLineEdit>

#include "NetPageForm.h"

CNetDASConfig::CNetDASConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetDASConfig", DeviceConfig_AutoRegistration, int(sizeof(NET_DAS_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetDASConfig"));
    m_record = recordAs<NET_DAS_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnable", tr("Enable"), 0, 0, 4);
    auto edit = [&form](const char *labelName, const QString &text, const char *editName, int row, int maxLength) {
        form.label(labelName, text, row, 0);
        QLineEdit *e = form.lineEdit(editName, row, 3, 0, maxLength);
        e->setMinimumWidth(150);
        return e;
    };
    m_serial = edit("label", tr("SerialNO"), "lineEditSerialNO", 1, 63);
    m_address = edit("label_2", tr("Server Address"), "lineEditServerAddr", 2, 0);
    m_port = edit("label_3", tr("Server Port"), "lineEditServerPort", 3, 0);
    m_port->setValidator(new QIntValidator(0, 65535, m_port));
    m_userName = edit("label_4", tr("UserName"), "lineEditUserName", 4, 64);
    m_password = edit("label_5", tr("Password"), "lineEditPassword", 5, 64);
    m_password->setEchoMode(QLineEdit::Password);
    form.spacers(0, 4, 6, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetDASConfig::onCheckEnabledChanged);
}

void CNetDASConfig::onCheckEnabledChanged(int state)
{
    NetPageForm::setEnabled({m_serial, m_address, m_port, m_userName, m_password}, state != Qt::Unchecked);
}

void CNetDASConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const Das::Form f = Das::read(*m_record);
    m_enable->setChecked(f.enabled);
    m_serial->setText(f.serialNumber);
    m_userName->setText(f.userName);
    m_address->setText(f.address);
    m_port->setText(f.port);
    m_password->setText(f.password);
    onCheckEnabledChanged(f.enabled && hasRecord() ? Qt::Checked : Qt::Unchecked);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetDASConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    Das::write(*m_record, {m_enable->isChecked(), m_serial->text(), m_address->text(), m_port->text(),
                           m_userName->text(), m_password->text()});
    CNetServicePage::onSaveConfig();
}
