#pragma once
// The device manager page (function page 6): the results of the LAN search above, the added
// devices below, and the buttons and per-row buttons that search, add, edit, rename, remove,
// group, re-address and show devices. The page keeps no device data: both tables show the
// shared models, every change goes through the facade, and the tables follow the facade's
// signals. The page's rules are DeviceManagerRules and DeviceInputRules.

#include <QAbstractItemDelegate>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QTimer>

#include "widgets/CDropWidget.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class CAddGroupDlg;
class CAddedDeviceWatch;
class CColumnNeeds;
class CDeviceEditDlg;
class CItemCBGroupDelegate;
class CItemDeviceNameDelegate;
class CItemModifyIPDelegate;
class CModifyDeviceIP;
class CRowWidgetWindow;
class CSearchDeviceThread;
class CShowDimenCode;
class FreezeTableWidget;
struct Zabrel_DeviceInfo;

class CDeviceManagerWidget : public CDropWidget
{
    Q_OBJECT

public:
    // The search thread belongs to the page manager; without one the page keeps its own.
    explicit CDeviceManagerWidget(QWidget *parent = nullptr, CSearchDeviceThread *searchThread = nullptr);
    ~CDeviceManagerWidget() override;

    FreezeTableWidget *searchTable() const { return m_searchTable; }
    FreezeTableWidget *addedTable() const { return m_addedTable; }
    CSearchDeviceThread *searchThread() const { return m_search; }
    CDeviceEditDlg *deviceDialog() const { return m_editDlg; }
    CShowDimenCode *codeDialog() const { return m_codeDlg; }
    CModifyDeviceIP *modifyDialog() const { return m_modifyDlg; }
    QButtonGroup *editGroup() const { return m_editGroup; }
    QButtonGroup *diskGroup() const { return m_diskGroup; }
    QButtonGroup *recordGroup() const { return m_recordGroup; }
    QButtonGroup *modifyGroup() const { return m_modifyGroup; }
    QCheckBox *autoModifyBox() const { return m_autoModIP; }
    QPushButton *ipv4SearchButton() const { return m_ipv4Search; }
    QPushButton *removeButton() const { return m_remove; }
    void clearRowFocus(long deviceId);

    // Tests answer the modal dialogs through this hook instead of running them.
    using DialogRunner = int (*)(QDialog *dialog);
    static void setDialogRunner(DialogRunner runner);

public slots:
    void onSearchDevice();
    void onIPV6Search();
    void onAddSearchedDevice();
    void onAddManual();
    void onAddGroup();
    void onRemoveDevice();
    void onDeviceInfo(int id);
    void onModifyIP(int id);
    void onShowDimenCode(int id);
    void onRefreshDeviceStatusInfo(int id);
    void onDeviceRowAdded(const QModelIndex &parent, int first, int last);
    void onSelectAllSearchDevices(int state);
    void onSelectAllExistDevices(int state);
    void onCloseEditDeviceName(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    void onIPSaved(int row, const QString &address, int port, const QString &mask, const QString &gateway);
    void onEnableAutoModDeviceIP(int state);
    void onEnableSearchShowAddedDevices(int state);
    void onClickedExistingDevicesTable(const QModelIndex &index);
    void onClickedsearchedDevicesTable(const QModelIndex &index);
    void onSearchDeviceEnded() {}
    void onRemoveDeviceGroupBtn(long id);
    void onUpdateOemDeviceStatusInfo(long id);
    // The library's answer to a removal the page asked for.
    void onDeviceRemoveFinished(long id, int result);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The added devices' columns share the width of the table's viewport, which a scroll bar
    // that comes or goes changes without a resize of the page.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupTable(FreezeTableWidget *table, int model);
    QCheckBox *addSelectAll(FreezeTableWidget *table, QPoint at, QMargins margins);
    void addRowButtons(int row, bool cloudUser);
    void showStatus(long id, QAbstractButton *disk, QAbstractButton *record, const Zabrel_DeviceInfo &d);
    void fitAddedColumns();
    void fitFoundColumns();
    static QList<int> headerFitted(CColumnNeeds *needs, const QList<int> &shares);
    static constexpr int kConnectColumn = 6;
    static constexpr int kOperationColumn = 10; // the row's buttons
    void restoreName(long id, const QString &name);
    int runDialog(QDialog *dialog);
    QString userIniPath() const;

    QButtonGroup *m_editGroup, *m_modifyGroup, *m_codeGroup, *m_refreshGroup, *m_diskGroup, *m_recordGroup;
    CDeviceEditDlg *m_editDlg;
    CAddedDeviceWatch *m_addedWatch;
    CShowDimenCode *m_codeDlg;
    CModifyDeviceIP *m_modifyDlg = nullptr;
    CItemCBGroupDelegate *m_groupDelegate;
    CItemDeviceNameDelegate *m_nameDelegate;
    CItemModifyIPDelegate *m_ipDelegate;
    CSearchDeviceThread *m_search;
    bool m_ownsSearch = false;
    FreezeTableWidget *m_searchTable;
    FreezeTableWidget *m_addedTable;
    QCheckBox *m_showAdded;
    QCheckBox *m_autoModIP;
    QPushButton *m_ipv4Search, *m_ipv6Search, *m_add, *m_refresh, *m_addManual, *m_addGroup, *m_remove;
    int m_lanGroupColumn = 4;
    bool m_vendorColumn = false;
    // The per-row buttons live on the rows in view; the rows present when the page was built
    // keep the smaller buttons of those rows.
    CRowWidgetWindow *m_rowWidgets;
    QSet<long> m_firstRows;
    // Columns fit their texts once per batch of changes, at the next turn of the event loop.
    CColumnNeeds *m_addedNeeds, *m_foundNeeds;
    QTimer m_fitAdded, m_fitFound;
    // Devices whose removal runs: their rows cannot be checked, Remove waits until none is left.
    QSet<long> m_removing;
    void setRowRemoving(long id, bool removing);

    static DialogRunner s_runner;
};
