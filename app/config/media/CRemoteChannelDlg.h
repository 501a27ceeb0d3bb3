#pragma once
// "Remote Channel Config": one remote configuration of a recorder's digital channel (address,
// port, protocol, credentials, remote channel, stream). Every use asks the recorder what it
// offers (DeviceConfig_RemoteChannel) and fills the fields from the answer; the operator may search the
// recorder's own network for cameras (DeviceConfig_RemoteSearch), take a found camera by clicking its row,
// and change a found camera's address through "Net Set" (DeviceConfig_CameraAddress).
//
// Requests leave as signals with the dialog's own buffers; the digital channel page hands them
// to the configuration frame, which copies each answer into the buffer named before it calls
// the reply slots here.

#include <QString>
#include <map>
#include <memory>

#include "RemoteChannelRecords.h"
#include "widgets/CBoxDialog.h"

class CMyIpAddrEdit;
class CRemoteNetSetDlg;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CRemoteChannelDlg : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CRemoteChannelDlg(QWidget *parent = nullptr, int unused = 0);
    ~CRemoteChannelDlg() override;

    // Prepares a use: entry is the entry to edit (a NAT entry gets the default port written
    // into it first) or null for a new one, index the new entry's row; then asks the recorder
    // for its capabilities.
    void setRemoteChannel(RemoteChannelEntry *entry, int index, int, long device, int channel);
    // Copies the dialog's entry out.
    RemoteChannelEntry *remoteChannel(RemoteChannelEntry *out) const;

    CRemoteNetSetDlg *netSetDialog() const { return m_netSet; }
    QStandardItemModel *resultModel() const { return m_model; }
    QTableView *resultTable() const { return m_table; }
    QLineEdit *nameEdit() const { return m_name; }
    QComboBox *deviceTypeList() const { return m_devType; }
    QComboBox *protocolList() const { return m_protocol; }
    QComboBox *streamList() const { return m_stream; }
    QComboBox *searchProtocolList() const { return m_searchProtocol; }
    QLineEdit *remoteChannelEdit() const { return m_remoteChannel; }
    QLineEdit *portEdit() const { return m_port; }
    QLineEdit *userNameEdit() const { return m_user; }
    QLineEdit *passwordEdit() const { return m_password; }
    QLineEdit *otherAddressEdit() const { return m_otherAddress; }
    CMyIpAddrEdit *addressEdit() const { return m_address; }
    QLabel *addressLabel() const { return m_addressLabel; }
    QToolButton *netConfigButton() const { return m_netConfig; }
    QToolButton *searchButton() const { return m_search; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void searchStateChanged(bool searching);
    // A read into one of the dialog's buffers (flag: the search value, -1 for none).
    void getConfig(int command, int channel, char *buffer, int length, int flag);
    void saveConfig(int command, int channel, char *record, int length);

public slots:
    void onUpdateDeviceCofnig(long device, int channel, int command, char *buffer, int result);
    void onUpdateSearchDevice(long device, int channel, int command, char *buffer, int result, int searchValue);
    void onUpdateModifyDeviceIP(long device, int channel, int command, int result);
    void onClickedRow(const QModelIndex &index);
    void onbtnCancel();
    void onbtnOK();
    void onbtnSetNetConfig();
    void onbtnSearch();
    void onProtocolChanged(int index);

protected:
    // The list's columns share the shown list's width, none narrower than its header's text.
    void loadOnShow() override;

private:
    void buildForm();
    void setSourceWidgetsVisible(bool visible);
    void showFreeText(bool shown);
    void appendResultRow(const QString &name, const QString &mac, uint32_t address, int32_t port);
    void clearResults();
    void replaceNetRecord();
    int protocolData(int index) const;
    void selectProtocol(int data);

    long m_device = 0;
    int m_channel = 0;
    int m_newIndex = -1;
    RemoteChannelEntry m_entry = {};
    DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO m_capability = {};
    std::unique_ptr<SDK_NetDevList> m_list;
    std::unique_ptr<char[]> m_legacy;
    SDK_IPSetCfg m_ipSet = {};
    SDK_CONFIG_NET_COMMON m_lastChanged = {};
    bool m_listSearch = false;
    std::map<int32_t, SDK_CONFIG_NET_COMMON> m_legacyResults;
    int m_selectedRow = -1;
    int m_previousRow = -1;
    QString m_lastChangedAddress;

    QStandardItemModel *m_model = nullptr;
    CRemoteNetSetDlg *m_netSet = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_devType = nullptr;
    QLabel *m_protocolLabel = nullptr;
    QComboBox *m_protocol = nullptr;
    QLineEdit *m_remoteChannel = nullptr;
    QLabel *m_streamLabel = nullptr;
    QComboBox *m_stream = nullptr;
    QLabel *m_addressLabel = nullptr;
    CMyIpAddrEdit *m_address = nullptr;
    QLineEdit *m_otherAddress = nullptr;
    QToolButton *m_netConfig = nullptr;
    QLabel *m_portLabel = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_searchLabel = nullptr;
    QComboBox *m_searchProtocol = nullptr;
    QToolButton *m_search = nullptr;
    QTableView *m_table = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
