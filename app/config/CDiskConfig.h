#pragma once
// The disk page (ConfigFunction_Disk, DeviceConfig_Disk): every partition of every disk of a recorder in a
// table, and the disk operations on the partition or disk picked there. An operation is a save
// of the record with its operation block filled; the operation buttons stay disabled until its
// result, and only a success reads the record again.

#include "ObrinStorageRecord.h"
#include "pagekit/CConfigPageBase.h"

class CDiskPartitionWidget;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QModelIndex;

class CDiskConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CDiskConfig(QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    QStandardItemModel *model() const { return m_model; }
    QToolButton *button(const char *formName) const;
    int selectedDiskIndex() const { return m_diskIndex; }
    bool operationPending() const { return m_pending; }

    // Runs the partition dialog modally (tests answer it instead).
    using PartitionRunner = int (*)(CDiskPartitionWidget *dialog);
    static void setPartitionRunner(PartitionRunner runner);

signals:
    void returnToMainPanel();
    void getConfigByRefush(int command, char *record, int length);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onClickedTableViewDisk(const QModelIndex &index);
    void onClickedBtnReadWriteDisk();
    void onClickedBtnSnapshotDisk();
    void onClickedBtnReadOnlyDisk();
    void onClickedBtnRedundantDisk();
    void onClickedBtnFormatDisk();
    void onClickedBtnRecoverDisk();
    void onClickedBtnPartitionDisk();
    void onUpdateSaveOpertionStorageInfoResult(long device, int channel, int command, int result);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool hasSelection();
    bool confirm(const QString &question);
    void runOperation(int32_t action, int32_t type, const QString &question);
    void send();
    void updateOperationButtons();
    void fitTable();

    STORAGEDEVICEINFO_CONFIG *m_record = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QToolButton *m_cancel = nullptr;
    QList<QToolButton *> m_operations;
    int m_diskNumber = -1;
    int m_partitionIndex = -1;
    int m_diskIndex = -1;
    bool m_pending = false;
};
