#pragma once
// Changes the IPv4 address, mask and gateway of an added device of the maker's protocols, and
// asks the core for a free address to propose. Both requests are asynchronous: the request
// records live here until their answers arrive, Modify and Auto GetAddress stay disabled while
// theirs is pending, and only answers for the device that asked are taken. The password field
// is cleared for each device the dialog opens.

#include <memory>

#include <QString>

#include "IpChangeRequest.h"
#include "widgets/CBoxDialog.h"

class QLineEdit;
class QToolButton;
class CMyIpAddrEdit;

class CModifyDeviceIP : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CModifyDeviceIP(QWidget *parent = nullptr);
    ~CModifyDeviceIP() override;

    // Loads the device's last search record; below 1 when the last search did not find it (the
    // dialog has said so and is not to be opened).
    int setDevice(const QString &serial, const QString &mac);
    int loadLanInfo();

    CMyIpAddrEdit *addressEdit() const { return m_address; }
    CMyIpAddrEdit *maskEdit() const { return m_mask; }
    CMyIpAddrEdit *gatewayEdit() const { return m_gateway; }
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *passwordEdit() const { return m_password; }
    QToolButton *modifyButton() const { return m_modify; }
    QToolButton *autoButton() const { return m_auto; }
    bool requestPending() const { return m_request != nullptr; }

public slots:
    void onbtnAutoGetAddress();
    void onbtnModifyIPAddress();
    void onbtnClose() { close(); }
    void onUpdateGetAutoGetAddressInfo(long device, int result);
    void onUpdateModifyDeviceIPResult(long device, int result);

private:
    long deviceId() const;

    QString m_serial;
    QString m_mac;
    Zabrel_LanDeviceInfo m_lan;
    Zabrel_LanDeviceInfo m_proposal;
    std::unique_ptr<IpChangeRequest> m_request; // in flight until its answer
    long m_requestDevice = 0;
    long m_proposalDevice = 0;
    CMyIpAddrEdit *m_address;
    CMyIpAddrEdit *m_mask;
    CMyIpAddrEdit *m_gateway;
    QLineEdit *m_name;
    QLineEdit *m_password;
    QToolButton *m_auto;
    QToolButton *m_modify;
    QToolButton *m_cancel;
};
