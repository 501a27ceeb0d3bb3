#include "CDiskConfig.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "CDiskPartitionWidget.h"
#include "StorageDiskRules.h"
#include "core/LunvikLog.h"
#include "pagekit/ConfigCommandTable.h"
#include "pagekit/ConfigListTable.h"
#include "pagekit/CurrentConfigTarget.h"
#include "pagekit/FormParts.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

namespace {
int execPartition(CDiskPartitionWidget *dialog)
{
    return dialog->exec();
}
CDiskConfig::PartitionRunner s_runner = execPartition;

constexpr int kDiskIndexRole = Qt::UserRole + 1;
constexpr int kPartitionIndexRole = Qt::UserRole + 2;

struct OperationButton
{
    const char *name;
    const char *text;
};
// Grid rows 0-6 of the button column.
const OperationButton kButtons[] = {
    {"toolButtonRWDisk", QT_TRANSLATE_NOOP("CDiskConfig", "R/W Disk")},
    {"toolButtonSnapshotDisk", QT_TRANSLATE_NOOP("CDiskConfig", "Snapshot Disk")},
    {"toolButtonReadOnlyDisk", QT_TRANSLATE_NOOP("CDiskConfig", "Read Only Disk")},
    {"toolButtonRedundantDisk", QT_TRANSLATE_NOOP("CDiskConfig", "Redundant Disk")},
    {"toolButtonFormat", QT_TRANSLATE_NOOP("CDiskConfig", "Format")},
    {"toolButtonRecover", QT_TRANSLATE_NOOP("CDiskConfig", "Recover")},
    {"toolButtonPartition", QT_TRANSLATE_NOOP("CDiskConfig", "Partition")},
};
const char *const kHeaders[StorageRules::kColumns] = {
    QT_TRANSLATE_NOOP("CDiskConfig", "No."),
    QT_TRANSLATE_NOOP("CDiskConfig", "Type"),
    QT_TRANSLATE_NOOP("CDiskConfig", "Status"),
    QT_TRANSLATE_NOOP("CDiskConfig", "Total Size"),
    QT_TRANSLATE_NOOP("CDiskConfig", "Free Size"),
    QT_TRANSLATE_NOOP("CDiskConfig", "Record StartTime"),
    QT_TRANSLATE_NOOP("CDiskConfig", "Record EndTime"),
};
const int kFirstWidths[StorageRules::kColumns] = {60, 80, 80, 70, 70, 130, 130};
} // namespace

void CDiskConfig::setPartitionRunner(PartitionRunner runner)
{
    s_runner = runner ? runner : execPartition;
}

CDiskConfig::CDiskConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CDiskConfig"));
    setWindowTitle(tr("CDiskConfig"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_Disk, &record, int(sizeof(STORAGEDEVICEINFO_CONFIG)));
    m_record = static_cast<STORAGEDEVICEINFO_CONFIG *>(record);

    resize(915, 505);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 20, 20);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(15);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewDisk"));
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setMinimumSize(600, 300);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setContextMenuPolicy(Qt::NoContextMenu);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    grid->addWidget(m_table, 0, 0, 8, 1);
    int row = 0;
    for (const OperationButton &b : kButtons) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(b.name));
        button->setText(tr(b.text));
        // At least 120 wide, wider where the text needs it.
        button->setMinimumWidth(120);
        button->setFixedHeight(30);
        grid->addWidget(button, row++, 1, 1, 2);
        m_operations.append(button);
    }
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 1, 1, 2);
    m_cancel = new QToolButton(this);
    m_cancel->setObjectName(QStringLiteral("toolButtonCancel"));
    m_cancel->setText(tr("Cancel"));
    m_cancel->setMinimumSize(80, 35);
    grid->addWidget(m_cancel, 8, 2);
    for (QToolButton *b : findChildren<QToolButton *>())
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));

    m_model = new QStandardItemModel(0, StorageRules::kColumns, this);
    for (int c = 0; c < StorageRules::kColumns; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tr(kHeaders[c]));
    m_table->setModel(m_model);
    for (int c = 0; c < StorageRules::kColumns; ++c)
        m_table->setColumnWidth(c, kFirstWidths[c]);

    connect(m_table, &QTableView::clicked, this, &CDiskConfig::onClickedTableViewDisk);
    connect(m_operations[0], &QToolButton::clicked, this, &CDiskConfig::onClickedBtnReadWriteDisk);
    connect(m_operations[1], &QToolButton::clicked, this, &CDiskConfig::onClickedBtnSnapshotDisk);
    connect(m_operations[2], &QToolButton::clicked, this, &CDiskConfig::onClickedBtnReadOnlyDisk);
    connect(m_operations[3], &QToolButton::clicked, this, &CDiskConfig::onClickedBtnRedundantDisk);
    connect(m_operations[4], &QToolButton::clicked, this, &CDiskConfig::onClickedBtnFormatDisk);
    connect(m_operations[5], &QToolButton::clicked, this, &CDiskConfig::onClickedBtnRecoverDisk);
    connect(m_operations[6], &QToolButton::clicked, this, &CDiskConfig::onClickedBtnPartitionDisk);
    connect(m_cancel, &QToolButton::clicked, this, &CDiskConfig::returnToMainPanel);
}

QToolButton *CDiskConfig::button(const char *formName) const
{
    return FormParts::find<QToolButton>(this, formName);
}

void CDiskConfig::resizeEvent(QResizeEvent *event)
{
    CConfigPageBase::resizeEvent(event);
    fitTable();
}

void CDiskConfig::fitTable()
{
    // The table's shares, no column narrower than its header's text or its disks' texts.
    const int w = m_table->width();
    QList<int> shares(5, w / 10);
    shares << w / 4 << w - 5 * (w / 10) - w / 4 - 2;
    ConfigListTable::fitColumns(m_table, shares);
}

void CDiskConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    if (command != this->command() || device != target.device || channel != target.channel)
        return;
    qCDebug(lcLvConfig) << "Update StorageInfo";
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_cancel)
            w->setEnabled(valid != 0);
    m_model->removeRows(0, m_model->rowCount());
    for (const StorageRules::Row &row : StorageRules::rows(*m_record)) {
        QList<QStandardItem *> items;
        for (const QString &text : row.cells) {
            auto *item = new QStandardItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            item->setEditable(false);
            items.append(item);
        }
        items[0]->setData(row.diskIndex, kDiskIndexRole);
        items[0]->setData(row.partitionIndex, kPartitionIndexRole);
        m_model->appendRow(items);
    }
    fitTable();
    m_diskNumber = m_partitionIndex = m_diskIndex = -1;
    m_pending = false;
    updateOperationButtons();
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CDiskConfig::updateOperationButtons()
{
    m_operations[1]->setVisible(m_record->snapshotFlag != 0);
    for (QToolButton *b : m_operations)
        b->setEnabled(m_record->operationsFlag != 0 && !m_pending);
}

void CDiskConfig::onClickedTableViewDisk(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QStandardItem *first = m_model->item(index.row(), 0);
    int disk = -1, partition = -1;
    if (!first || !StorageRules::parseRowLabel(first->text(), &disk, &partition)) {
        m_diskNumber = m_partitionIndex = m_diskIndex = -1;
        return;
    }
    m_diskNumber = disk;
    m_partitionIndex = partition;
    m_diskIndex = first->data(kDiskIndexRole).toInt();
}

bool CDiskConfig::hasSelection()
{
    if (m_diskNumber >= 0 && m_partitionIndex >= 0 && m_diskIndex >= 0)
        return true;
    FancyMessageBox::showToast(tr("Please select a storage!"));
    return false;
}

bool CDiskConfig::confirm(const QString &question)
{
    return CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), question, tr("Yes"), tr("No")) == 0;
}

void CDiskConfig::send()
{
    m_pending = true;
    updateOperationButtons();
    onSaveConfig();
}

void CDiskConfig::runOperation(int32_t action, int32_t type, const QString &question)
{
    if (m_pending || !hasSelection() || !confirm(question))
        return;
    StorageRules::setOperation(*m_record, action, m_diskIndex, m_partitionIndex, type);
    send();
}

void CDiskConfig::onClickedBtnReadWriteDisk()
{
    runOperation(obrin::SetType, obrin::ReadWrite,
                 tr("This Operation will Set the Storage Equipment As Work Disk ,can be read or written"));
}

void CDiskConfig::onClickedBtnSnapshotDisk()
{
    runOperation(obrin::SetType, obrin::Snapshot,
                 tr("This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are "
                    "You Sure to Execute?"));
}

void CDiskConfig::onClickedBtnReadOnlyDisk()
{
    runOperation(obrin::SetType, obrin::ReadOnly,
                 tr("This Operation will Set the Storage Equipment Read Only, All the Video Record will not be "
                    "Covered, Are You Sure to Execute?"));
}

void CDiskConfig::onClickedBtnRedundantDisk()
{
    runOperation(obrin::SetType, obrin::Redundant,
                 tr("This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are "
                    "You Sure to Execute?"));
}

void CDiskConfig::onClickedBtnFormatDisk()
{
    // The question names the buttons it offers.
    runOperation(obrin::Format, 0,
                 tr("This Operation Will Clear All Video Record In the Storage Equipment, Click Yes to Continue, "
                    "Click No to Suspend"));
}

void CDiskConfig::onClickedBtnRecoverDisk()
{
    runOperation(obrin::Recover, 0, tr("Are You Sure to Execute?"));
}

void CDiskConfig::onClickedBtnPartitionDisk()
{
    if (m_pending || !hasSelection())
        return;
    if (StorageRules::hasReadOnlyPartition(*m_record, m_diskIndex)) {
        FancyMessageBox::showToast(tr("Just read the disk can not be partitioned"));
        return;
    }
    int32_t recordMB = 0, pictureMB = 0;
    StorageRules::currentSplit(*m_record, m_diskIndex, &recordMB, &pictureMB);
    CDiskPartitionWidget dialog(nullptr);
    dialog.setSizes(recordMB, pictureMB, recordMB + pictureMB);
    if (s_runner(&dialog) != QDialog::Accepted || !confirm(tr("Are You Sure to Execute?")))
        return;
    StorageRules::setOperation(*m_record, obrin::Partition, m_diskIndex, 0, 0, dialog.recordSize(),
                               dialog.pictureSize());
    send();
}

void CDiskConfig::onUpdateSaveOpertionStorageInfoResult(long device, int, int command, int result)
{
    if (device != CurrentConfigTarget::instance().device || command != this->command())
        return;
    m_pending = false;
    updateOperationButtons();
    const StorageRules::Outcome outcome = StorageRules::outcome(result, m_record->operation.action);
    FancyMessageBox::showToast(outcome.toast);
    // A restart the device asks for goes through the frame's question.
    if (outcome.refresh) {
        setEnabled(false);
        emit getConfigByRefush(this->command(), this->record(), length());
    }
}
