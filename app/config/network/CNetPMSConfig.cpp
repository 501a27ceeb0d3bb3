#include "CNetPMSConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "NetPageForm.h"

CNetPMSConfig::CNetPMSConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetPMSConfig", DeviceConfig_PushMessageServer, int(sizeof(NET_PMS_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetPMSConfig"));
    m_record = recordAs<NET_PMS_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnable", tr("Enable"), 0, 0);
    QList<QWidget *> hidden;
    hidden << form.label("labelServerName", tr("Server Address"), 1, 0);
    QLineEdit *server = form.lineEdit("lineEditServerName", 1, 1);
    hidden << server << form.label("labelHostPort", tr("Server Port"), 2, 0);
    QLineEdit *port = form.lineEdit("lineEditHostPort", 2, 1);
    port->setValidator(new QIntValidator(1, 65535, port));
    hidden << port << form.label("labelBoxID", tr("BoxID"), 3, 0);
    m_maxSub = form.label("labelMaxSub", tr("MaxSub"), 4, 0, 2);
    auto *clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("toolButtonClear"));
    clear->setText(tr("Clear"));
    clear->setMinimumSize(80, 30);
    form.grid()->addWidget(clear, 4, 2);
    hidden << m_maxSub << clear;
    for (QWidget *w : hidden)
        w->hide();
    form.spacers(4, 3, 5, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetPMSConfig::onstateChanged);
}

void CNetPMSConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    m_enable->setChecked(m_record->enable != 0);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetPMSConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    m_record->enable = m_enable->isChecked() ? 1 : 0;
    CNetServicePage::onSaveConfig();
}

void CNetPMSConfig::onbtnClear()
{
    m_clear.value = 0;
    emit emitclearPhoneInfoNum(DeviceConfig_PushMessageClear, reinterpret_cast<char *>(&m_clear), int(sizeof(m_clear)));
}

void CNetPMSConfig::onUpdateNetPMSClearPhoneInfoNum(int result)
{
    if (result < 1)
        return;
    m_record->subscribers = 0; // goes to the device with the next save
    m_maxSub->setText(QStringLiteral("%1 %2").arg(tr("MaxSub")).arg(m_record->subscribers));
}
