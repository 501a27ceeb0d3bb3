#pragma once
// "Net Set": a new address, mask and gateway for a camera on a recorder's own network, sent
// through the recorder. The remote channel dialog fills the members before every exec() and,
// after OK, sends the SDK_IPSetCfg record built here; this dialog sends nothing itself.

#include <QString>

#include "RemoteChannelRecords.h"
#include "widgets/CBoxDialog.h"

class QLineEdit;
class QToolButton;

class CRemoteNetSetDlg : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CRemoteNetSetDlg(QWidget *parent = nullptr);

    // Written by the remote channel dialog before every use.
    QString userName;
    QString password;
    QString configuredAddress; // the configured entry's address (a record not from a search)
    QString newAddress;
    bool fromSearch = false;
    int32_t deviceType = 0;
    int32_t channel = 0;
    SDK_CONFIG_NET_COMMON net = {}; // kept from one use to the next
    uint32_t configuredMask = 0;
    uint32_t configuredGateway = 0;
    uint32_t recorderAddress = 0;
    uint32_t recorderMask = 0;
    uint32_t recorderGateway = 0;

    // The record OK built.
    const SDK_IPSetCfg &ipSetCfg() const { return m_cfg; }

    QLineEdit *addressEdit() const { return m_address; }
    QLineEdit *maskEdit() const { return m_mask; }
    QLineEdit *gatewayEdit() const { return m_gateway; }
    QLineEdit *userNameEdit() const { return m_user; }
    QLineEdit *passwordEdit() const { return m_password; }
    QToolButton *autoButton() const { return m_auto; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

public slots:
    void onBtnAuto();
    void onbtnOK();
    void onbtnCancel();

protected:
    void loadOnShow() override;

private:
    SDK_IPSetCfg m_cfg = {};
    QLineEdit *m_address = nullptr;
    QLineEdit *m_mask = nullptr;
    QLineEdit *m_gateway = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QToolButton *m_auto = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
