#pragma once
// The Wifi tab (DeviceConfig_Wifi): the device's wireless link, the access point it joins and its
// address on that link. Search asks the device for the access points it sees (DeviceConfig_WifiSearch,
// answered into the page's own search buffer); a click on a listed one takes it over at the
// next save.

#include <optional>

#include "CNetServicePage.h"
#include "NetWifiRecord.h"

class CMyIpAddrEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CNetWifiConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetWifiConfig(QWidget *parent = nullptr);

signals:
    void emitSearchWifiDevices(char *buffer);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onstateChangedWifi(int state);
    void onstateChangedDHCP(int state);
    void onIndexChangedKeyType(int index);
    void onbtnSearch();
    void ongetSeviceWifiDevices(char *data);
    void onClickedRow(const QModelIndex &index);

private:
    void setAddressesEnabled(bool enabled);
    void showKeyType(bool shown);

    NET_WIFI_CONFIG_INFO *m_record = nullptr;
    WIFI_SEARCH_RESULT m_search{};             // the answer of the last search
    std::optional<WIFI_ACCESS_POINT> m_chosen; // a copy of the access point last clicked
    int m_keyType = 1;                         // the key type last shown, to notice a change
    QStandardItemModel *m_model = nullptr;
    QTableView *m_list = nullptr;
    QToolButton *m_searchButton = nullptr;
    QCheckBox *m_enable = nullptr;
    QCheckBox *m_dhcp = nullptr;
    QLineEdit *m_ssid = nullptr;
    QComboBox *m_encryption = nullptr;
    QLabel *m_keyTypeLabel = nullptr;
    QComboBox *m_keyTypeBox = nullptr;
    QLineEdit *m_key = nullptr;
    CMyIpAddrEdit *m_ip = nullptr;
    CMyIpAddrEdit *m_mask = nullptr;
    CMyIpAddrEdit *m_gateway = nullptr;
};
