#include "CBatchUpgradeWidget.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "core/CGlobalLogic.h"
#include "core/LunvikLog.h"
#include "devices/CModelManager.h"
#include "devices/DeviceInputRules.h"
#include "pagekit/ColumnFit.h"
#include "widgets/CFileDialog.h"
#include "widgets/CItemProcessbarDelegate.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

CBatchUpgradeWidget::FilePicker CBatchUpgradeWidget::s_picker = nullptr;

void CBatchUpgradeWidget::setFilePicker(FilePicker picker)
{
    s_picker = picker;
}

CBatchUpgradeWidget::CBatchUpgradeWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CBatchUpgradeWidget"));
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(30, 30, 30, 30);
    outer->setSpacing(10);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    outer->addLayout(grid, 0, 0);
    auto *note = new QLabel(
        tr("Note:During the upgrade, do not modify the device, remove the device, or restart the device!"), this);
    note->setObjectName(QStringLiteral("label"));
    note->setMinimumHeight(25);
    grid->addWidget(note, 0, 0, 1, 9);
    auto *fileLabel = new QLabel(tr("Upgrade File"), this);
    fileLabel->setObjectName(QStringLiteral("labelUpgradeFile"));
    fileLabel->setMinimumWidth(120); // wider where the language needs it
    fileLabel->setFixedHeight(30);
    grid->addWidget(fileLabel, 1, 0, 1, 2);
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("lineEditUpgradeFilePath"));
    m_path->setEnabled(false);
    m_path->setMinimumSize(400, 30);
    m_path->setMaximumHeight(30);
    grid->addWidget(m_path, 1, 2, 1, 5);
    m_browse = new QToolButton(this);
    m_browse->setObjectName(QStringLiteral("CommonToolButton"));
    m_browse->setText(tr("Browse"));
    m_browse->setMinimumSize(100, 30);
    grid->addWidget(m_browse, 1, 7);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 8, 2, 1);
    m_all = new QCheckBox(tr("Select All"), this);
    m_all->setObjectName(QStringLiteral("checkBoxSelectAll"));
    grid->addWidget(m_all, 2, 0);
    m_allIpc = new QCheckBox(tr("Select All IPC"), this);
    m_allDvr = new QCheckBox(tr("Select All DVR"), this);
    m_allNvr = new QCheckBox(tr("Select All NVR"), this);
    auto *hint = new QLabel(tr("(The default selection, online devices)"), this);
    grid->addWidget(m_allIpc, 2, 1, 1, 2);
    grid->addWidget(m_allDvr, 2, 3);
    grid->addWidget(m_allNvr, 2, 4);
    grid->addWidget(hint, 2, 5);
    for (QWidget *w : {static_cast<QWidget *>(m_allIpc), static_cast<QWidget *>(m_allDvr),
                       static_cast<QWidget *>(m_allNvr), static_cast<QWidget *>(hint)})
        w->hide();
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 6);
    m_upgrade = new QToolButton(this);
    m_upgrade->setObjectName(QStringLiteral("CommonToolButton"));
    m_upgrade->setText(tr("Upgrade"));
    m_upgrade->setMinimumSize(100, 30);
    grid->addWidget(m_upgrade, 2, 7);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewDeviceUpgrade"));
    grid->addWidget(m_table, 3, 0, 1, 9);

    m_table->setModel(CModelManager::Instance()->model(UpgradeList));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {30, 200, 150, 100, 100, 250, 150};
    for (int c = 0; c < 7; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->setItemDelegateForColumn(5, new CItemProcessbarDelegate(m_table));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    connect(m_browse, &QToolButton::clicked, this, &CBatchUpgradeWidget::onBtnUpgradeFileBroswe);
    connect(m_upgrade, &QToolButton::clicked, this, &CBatchUpgradeWidget::onBtnUpgrade);
    connect(m_all, &QCheckBox::stateChanged, this, &CBatchUpgradeWidget::onSelectAllChanged);
    connect(m_allIpc, &QCheckBox::stateChanged, this, &CBatchUpgradeWidget::onSelectAllIPCChanged);
    connect(m_allDvr, &QCheckBox::stateChanged, this, &CBatchUpgradeWidget::onSelectAllDVRChanged);
    connect(m_allNvr, &QCheckBox::stateChanged, this, &CBatchUpgradeWidget::onSelectAllNVRChanged);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::updateDeviceBatchUpgradeProgress, this,
            &CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress);
}

void CBatchUpgradeWidget::resizeEvent(QResizeEvent *event)
{
    CDropWidget::resizeEvent(event);
    const int a = m_table->width() - 30;
    // The columns' shares of the width, none narrower than its header's text.
    const QList<int> shares{4 * a / 19, 3 * a / 19, 2 * a / 19, 2 * a / 19, 5 * a / 19, 3 * a / 19 - 20};
    QList<int> needs;
    for (int c = 1; c <= shares.size(); ++c)
        needs << m_table->horizontalHeader()->sectionSizeHint(c);
    const QList<int> widths = ColumnFit::fitToHeaders(shares, needs);
    for (int c = 1; c <= widths.size(); ++c)
        m_table->setColumnWidth(c, widths[c - 1]);
}

void CBatchUpgradeWidget::onBtnUpgradeFileBroswe()
{
    const QString path = s_picker ? s_picker(this)
                                  : CFileDialog::getOpenFileName(this, tr("Upgrade File"), QStringLiteral("/"),
                                                                 QStringLiteral("*.zip *.bin"));
    if (path.isEmpty())
        return;
    if (path.size() > kMaxPathLength) {
        FancyMessageBox::showToast(tr("The upgrade file path is too long!"));
        return;
    }
    m_path->setText(path);
}

QList<int> CBatchUpgradeWidget::upgradeTargets(int *skipped)
{
    QList<int> ids;
    *skipped = 0;
    QStandardItemModel *m = CModelManager::Instance()->model(UpgradeList);
    for (int row = 0; row < m->rowCount(); ++row) {
        QStandardItem *first = m->item(row, 0);
        if (!first || first->checkState() != Qt::Checked)
            continue;
        const int id = first->data(IdRole).toInt();
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        if (CGlobalLogic::Instance()->getDeviceInfo(id, &d) <= 0 || d.LoginID <= 0) {
            ++*skipped; // an offline device cannot take the file
            continue;
        }
        if (ids.size() < kMaxDevices)
            ids << id;
    }
    return ids;
}

void CBatchUpgradeWidget::onBtnUpgrade()
{
    if (m_path->text().isEmpty()) {
        FancyMessageBox::showToast(tr("Please select one upgrade file"));
        return;
    }
    int skipped = 0;
    const QList<int> ids = upgradeTargets(&skipped);
    if (ids.isEmpty()) {
        FancyMessageBox::showToast(skipped ? tr("The selected devices are offline") : tr("Please select one device"));
        return;
    }
    QString text = tr("Upgrade %1 device(s) with this file?").arg(ids.size());
    if (skipped)
        text += QLatin1Char('\n') + tr("%1 offline device(s) will be skipped.").arg(skipped);
    if (CMessageBox::question(this, tr("Prompt"), text, tr("Yes"), tr("No")) != 0)
        return;
    m_selected = ids;
    std::fill(std::begin(m_ids), std::end(m_ids), 0);
    for (int i = 0; i < ids.size(); ++i)
        m_ids[i] = ids[i];
    const QByteArray path = m_path->text().toUtf8();
    CGlobalLogic::Instance()->startDeviceBatchUpgrade(path.constData(), int(m_path->text().size()), m_ids,
                                                      int(ids.size()));
    m_upgrade->setEnabled(false);
}

void CBatchUpgradeWidget::onSelectAllChanged(int state)
{
    if (!m_guard)
        return;
    m_guard = false;
    if (state == Qt::Checked)
        for (QCheckBox *b : {m_allIpc, m_allDvr, m_allNvr})
            b->setChecked(false);
    QStandardItemModel *m = CModelManager::Instance()->model(UpgradeList);
    for (int row = 0; row < m->rowCount(); ++row)
        m->item(row, 0)->setCheckState(state == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    m_guard = true;
}

void CBatchUpgradeWidget::uncheckOthers(QCheckBox *keep)
{
    if (!m_guard)
        return;
    m_guard = false;
    for (QCheckBox *b : {m_all, m_allIpc, m_allDvr, m_allNvr})
        if (b != keep)
            b->setChecked(false);
    m_guard = true;
}

void CBatchUpgradeWidget::onSelectAllIPCChanged(int state)
{
    if (state == Qt::Checked)
        uncheckOthers(m_allIpc);
}

void CBatchUpgradeWidget::onSelectAllDVRChanged(int state)
{
    if (state == Qt::Checked)
        uncheckOthers(m_allDvr);
}

void CBatchUpgradeWidget::onSelectAllNVRChanged(int state)
{
    if (state == Qt::Checked)
        uncheckOthers(m_allNvr);
}

QString CBatchUpgradeWidget::stepText(int step)
{
    switch (step) {
    case 0:
        return tr("Upgrade Failed");
    case 1:
        return tr("Upgrade Success");
    case 2:
        return tr("Start Upgrade");
    case 3:
        return tr("Downloading");
    case 4:
        return tr("SendData");
    case 5:
        return tr("Upgrading");
    default:
        return QString();
    }
}

void CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress(long device, long a, int b, int progress, int step,
                                                             int error)
{
    if (device == -1) {
        qCDebug(lcLvDevices) << "CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress " << device << a << b
                             << progress << step << error;
        m_upgrade->setEnabled(true);
        return;
    }
    QStandardItem *first = CModelManager::Instance()->findDeviceItem(UpgradeList, device);
    if (!first || step < 0 || step > 5)
        return;
    Zabrel_DeviceInfo d;
    Zabrel_DeviceInfo::init(&d);
    QString name;
    if (CGlobalLogic::Instance()->getDeviceInfo(device, &d) > 0)
        name = DeviceInputRules::fieldText(d.Name);
    QStandardItemModel *m = CModelManager::Instance()->model(UpgradeList);
    const int row = first->row();
    QStandardItem *progressCell = m->item(row, 5);
    if (!progressCell) {
        progressCell = new QStandardItem;
        m->setItem(row, 5, progressCell);
    }
    QStandardItem *resultCell = m->item(row, 6);
    if (!resultCell) {
        resultCell = new QStandardItem;
        m->setItem(row, 6, resultCell);
    }
    progressCell->setText(stepText(step));
    progressCell->setData(step == 0 ? -1000 : progress * 10, Qt::UserRole);
    if (step == 0) {
        resultCell->setText(CGlobalLogic::upgradeErrorText(error));
        FancyMessageBox::showToast(tr("Device:") + name + QLatin1Char(' ') + tr("Upgrade Failed"));
    } else if (step == 1) {
        resultCell->setText(QString());
        FancyMessageBox::showToast(tr("Device:") + name + QLatin1Char(' ') + tr("Upgrade Success"));
    }
    m_table->viewport()->update();
}
