#include "CNetEmailConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pagekit/ConfigCommandTable.h"
#include "pagekit/FormParts.h"

CNetEmailConfig::CNetEmailConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetEmailConfig", DeviceConfig_Email, int(sizeof(NET_EMAIL_CONFIG_INFO)))
{
    m_record = recordAs<NET_EMAIL_CONFIG_INFO>();
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(40, 40, 20, 20);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    grid->addWidget(m_enable, 0, 0);
    m_test = new QPushButton(tr("Test"), this);
    m_test->setObjectName(QStringLiteral("pushButtonTest"));
    m_test->setMaximumSize(80, 35);
    FormParts::setStyleName(m_test, QStringLiteral("NormalControlButton"));
    grid->addWidget(m_test, 0, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("labelStatus"));
    grid->addWidget(m_status, 0, 2, 1, 5);
    m_server = addEditor(grid, 1, tr("SMTP Server"), "lineEditSMTPServerAddr", 1);
    m_port = addEditor(grid, 2, tr("Port"), "lineEditSMTPPort", 1);
    m_port->setValidator(new QIntValidator(0, 65535, this));
    m_secure = new QCheckBox(tr("This Server Need Safe Connection"), this);
    m_secure->setObjectName(QStringLiteral("checkBoxSafeConnection"));
    grid->addWidget(m_secure, 3, 0, 1, 12);
    m_userName = addEditor(grid, 4, tr("UserName"), "lineEditUserName", 11);
    m_password = addEditor(grid, 5, tr("Password"), "lineEditPassword", 11);
    m_password->setEchoMode(QLineEdit::Password);
    m_sender = addEditor(grid, 6, tr("Sender"), "lineEditSender", 11);
    m_recipient = addEditor(grid, 7, tr("Recipient"), "lineEditRecipient", 11);
    m_subject = addEditor(grid, 8, tr("Subject"), "lineEditSubject", 11);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 7);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetEmailConfig::onCheckEnabledChanged);
    connect(m_secure, &QCheckBox::stateChanged, this, &CNetEmailConfig::onCheckSafeConnectionEnabledChanged);
    connect(m_test, &QPushButton::clicked, this, &CNetEmailConfig::onbtnTest);
}

NetEmail::Form CNetEmailConfig::shownForm() const
{
    NetEmail::Form f;
    f.enabled = m_enable->isChecked();
    f.server = m_server->text();
    f.port = m_port->text();
    f.userName = m_userName->text();
    f.password = m_password->text();
    f.secureConnection = m_secure->isChecked();
    f.sender = m_sender->text();
    f.recipient = m_recipient->text();
    f.subject = m_subject->text();
    return f;
}

void CNetEmailConfig::setEditorsEnabled(const NetEmail::Enabled &enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_test, m_server, m_port})
        w->setEnabled(enabled.server);
    m_secure->setEnabled(enabled.secureBox);
    for (QWidget *w : {m_userName, m_password, m_sender, m_recipient, m_subject})
        w->setEnabled(enabled.account);
}

void CNetEmailConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    m_device = device;
    m_channel = channel;
    const NetEmail::Form f = NetEmail::form(*m_record);
    m_enable->setChecked(f.enabled);
    m_server->setText(f.server);
    m_port->setText(f.port);
    m_sender->setText(f.sender);
    m_recipient->setText(f.recipient);
    m_subject->setText(f.subject);
    m_userName->setText(f.userName);
    m_password->setText(f.password);
    m_secure->setChecked(f.secureConnection);
    // After a read every editor follows the enable byte alone.
    const bool on = f.enabled && valid != 0;
    setEditorsEnabled(NetEmail::Enabled{on, on, on});
    m_status->clear();
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetEmailConfig::onCheckEnabledChanged(int state)
{
    setEditorsEnabled(NetEmail::enabled(state != 0 && hasRecord(), m_secure->isChecked()));
}

void CNetEmailConfig::onCheckSafeConnectionEnabledChanged(int state)
{
    setEditorsEnabled(NetEmail::enabled(m_enable->isChecked() && hasRecord(), state != 0));
}

void CNetEmailConfig::onSaveConfig()
{
    if (!hasRecord())
        return;
    NetEmail::write(shownForm(), *m_record);
    CConfigPageBase::onSaveConfig();
}

void CNetEmailConfig::onbtnTest()
{
    if (!hasRecord())
        return;
    NetEmail::write(shownForm(), *m_record);
    m_test->setEnabled(false);
    m_status->setText(tr("Checking..."));
    // The test goes through the frame like a save; its result comes back to this page only.
    emit saveConfig(DeviceConfig_EmailTest, record(), length());
}

void CNetEmailConfig::onUpdateNetEmailTestResult(long device, int channel, int result)
{
    m_test->setEnabled(true);
    m_status->setText(NetEmail::testResultText(device == m_device && channel == m_channel, result));
}
