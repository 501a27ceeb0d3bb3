#include "CNetSPVMNConfig.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "NetPageForm.h"

CNetSPVMNConfig::CNetSPVMNConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetSPVMNConfig", DeviceConfig_VideoNetworkPlatform, int(sizeof(NET_SPVMN_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetSPVMNConfig"));
    // The outer form holds the server grid, a separator and the channel and alarm grid.
    NetPageForm outer(this, 16);
    auto *serverHolder = new QWidget(this);
    serverHolder->setObjectName(QStringLiteral("widgetServer"));
    auto *channelHolder = new QWidget(this);
    channelHolder->setObjectName(QStringLiteral("widgetChannel"));
    outer.grid()->addWidget(serverHolder, 0, 0);
    outer.label("label_16", QString(80, QLatin1Char('-')), 1, 0);
    outer.grid()->addWidget(channelHolder, 2, 0);
    outer.spacers(0, 1, 3, 0);

    NetPageForm server(serverHolder);
    server.grid()->setContentsMargins(0, 0, 0, 0);
    server.checkBox("checkBoxEnable", tr("Enable"), 0, 0);
    struct Entry
    {
        const char *label;
        const char *text;
        const char *edit;
    };
    static const Entry kServer[] = {{"labelSerSerialNo", QT_TR_NOOP("SerSerialNo"), "lineEditSerSerialNo"},
                                    {"labelSerDNS", QT_TR_NOOP("SerDNS"), "lineEditSerDNS"},
                                    {"labelSerIP", QT_TR_NOOP("SerIP"), "lineEditSerIP"},
                                    {"labelSerPort", QT_TR_NOOP("SerPort"), "lineEditSerPort"},
                                    {"labelDevNo", QT_TR_NOOP("DevNo"), "lineEditDevNo"},
                                    {"labelRegPasswd", QT_TR_NOOP("RegPasswd"), "lineEditRegPasswd"},
                                    {"labelLocalSer", QT_TR_NOOP("LocalSer"), "lineEditLocalSer"},
                                    {"labelRegEffect", QT_TR_NOOP("RegEffect"), "lineEdit_9"},
                                    {"labelHeartBeat", QT_TR_NOOP("HeartBeat"), "lineEditHeartBeat"}};
    for (int i = 0; i < int(std::size(kServer)); ++i) {
        const int row = 1 + i / 2, column = (i % 2) * 2;
        server.label(kServer[i].label, tr(kServer[i].text), row, column);
        QLineEdit *e = server.lineEdit(kServer[i].edit, row, column + 1, 0);
        if (i == 5)
            e->setEchoMode(QLineEdit::Password);
    }

    NetPageForm channels(channelHolder);
    channels.grid()->setContentsMargins(0, 0, 0, 0);
    channels.label("labelChannel", tr("Channel"), 0, 0);
    channels.comboBox("comboBoxChannel", 0, 1, 0);
    channels.label("labelChanSerialNo", tr("ChanSerialNo"), 1, 0);
    channels.lineEdit("lineEditChanSerialNo", 1, 1, 0);
    channels.label("labelChannelAlarmLevel", tr("AlarmLevel"), 1, 2);
    channels.lineEdit("lineEditChannelAlarmLevel", 1, 3, 0);
    channels.label("labelAlarm", tr("Alarm"), 2, 0);
    channels.comboBox("comboBoxAlarm", 2, 1, 0);
    channels.label("labelAlarmSerialNo", tr("AlarmSerialNo"), 3, 0);
    channels.lineEdit("lineEditAlarmSerialNo", 3, 1, 0);
    channels.label("labelAlarmLevel", tr("AlarmLevel"), 3, 2);
    channels.lineEdit("lineEditAlarmLevel", 3, 3, 0);
}

void CNetSPVMNConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetSPVMNConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    CNetServicePage::onSaveConfig(); // the record goes back as the device sent it
}
