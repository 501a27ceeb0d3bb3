#pragma once
// The IPFiliter tab (DeviceConfig_IpFilter): the device's address filter switch and its black and white
// lists. The page edits a working copy of the record: the list chooser only picks which list
// the table shows and edits, Add and Delete change the copy, and a save sends both lists.

#include "CNetServicePage.h"
#include "NetIpFilterRecord.h"

class CMyIpAddrEdit;
class QCheckBox;
class QComboBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CNetIPFiliter : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetIPFiliter(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onCurrentChangedIndexRestrictType(int index);
    void onAddIPAddress();
    void onDeleteIPAddress();
    void onstateChanged(int state);

private:
    uint32_t (&shownList())[NetIpFilter::kEntries];
    void showList(const uint32_t (&list)[NetIpFilter::kEntries]);
    void appendRow(uint32_t word);
    void storeShownList();
    void setEditorsEnabled(bool enabled);

    QStandardItemModel *m_model = nullptr;
    NET_IP_FILTER_CONFIG_INFO *m_record = nullptr;
    NET_IP_FILTER_CONFIG_INFO m_work{}; // the lists as Add and Delete leave them
    QCheckBox *m_enable = nullptr;
    QComboBox *m_type = nullptr;
    CMyIpAddrEdit *m_address = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_delete = nullptr;
    QTableView *m_table = nullptr;
    bool m_typeConnected = false;
};
