#pragma once
// The Email tab (DeviceConfig_Email): the SMTP server and account the device sends its alarm e-mails
// through. Test sends the editors' values as DeviceConfig_EmailTest; the device tries the server and the
// outcome shows in the status label.

#include "CNetServicePage.h"
#include "NetEmailRecord.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CNetEmailConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetEmailConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);
    void onCheckSafeConnectionEnabledChanged(int state);
    void onbtnTest();
    void onUpdateNetEmailTestResult(long device, int channel, int result);

private:
    NetEmail::Form shownForm() const;
    void setEditorsEnabled(const NetEmail::Enabled &enabled);

    NET_EMAIL_CONFIG_INFO *m_record = nullptr;
    long m_device = 0;
    int m_channel = 0;
    QCheckBox *m_enable = nullptr;
    QPushButton *m_test = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_port = nullptr;
    QCheckBox *m_secure = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_sender = nullptr;
    QLineEdit *m_recipient = nullptr;
    QLineEdit *m_subject = nullptr;
};
