#pragma once
// The FTP tab (DeviceConfig_Ftp): the server the device uploads its files to, its account (or an
// anonymous log-in), the remote folder and the largest file length.

#include "CNetServicePage.h"
#include "NetFtpRecord.h"

class QCheckBox;
class QLineEdit;

class CNetFTPConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetFTPConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);
    void oncheckBoxAnonymousChanged(int state);
    void onServerPortChanged(int oldPosition, int newPosition);

private:
    void setEditorsEnabled(const NetFtp::Enabled &enabled);

    NET_FTP_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_port = nullptr;
    QCheckBox *m_anonymous = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_maxFileLength = nullptr;
    QLineEdit *m_remotePath = nullptr;
};
