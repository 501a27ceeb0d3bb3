/*
 * Builds the alarm list page over the shared alarm model and turns clicks on it into calls to the
 * model manager. The page changes no alarm itself: the count button, a double-click on a status
 * cell and the clear button go to CModelManager, and the count text comes back through its
 * updateUnprocessedAlarmNum signal. The row limit and the hidden log-number box take their first
 * values from CMainIni in the constructor.
 */
#include "CAlarmInfoWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"

namespace {
constexpr int kStatusColumn = 1;

QToolButton *commonButton(QWidget *parent, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    b->setText(text);
    return b;
}
} // namespace

CAlarmInfoWidget::CAlarmInfoWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CAlarmInfoWidget"));
    m_maxAlarmInfoNum = CMainIni::getMaxAlarmInfoNum();
    CModelManager *models = CModelManager::Instance();
    QStandardItemModel *alarms = models->model(AlarmList);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(35, 30, 35, 30);
    grid->addWidget(new QLabel(tr("Untreated") + QLatin1Char('/') + tr("All"), this), 0, 0);
    // Until the manager's first signal arrives, the rows all count as unhandled: 12 rows read
    // "12/12".
    m_count = commonButton(this, QStringLiteral("%1/%1").arg(alarms->rowCount()));
    grid->addWidget(m_count, 0, 1);
    m_clear = commonButton(this, tr("Clear List"));
    grid->addWidget(m_clear, 0, 2);
    auto *gap = new QWidget(this);
    // The gap takes the spare width of the top row, which keeps the count and clear buttons
    // together on the left.
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(gap, 0, 3);
    // The log-number choice is kept in the settings but not offered.
    auto *logsLabel = new QLabel(tr("Log Number"), this);
    grid->addWidget(logsLabel, 0, 4);
    m_logsNumber = new QComboBox(this);
    for (int i = 1; i <= 3; ++i)
        m_logsNumber->addItem(QString::number(3 * i), i);
    // Restored before the signal is connected below, so loading the stored index does not write it
    // back. The setting is the position in the box, not the number shown: index 1 is the entry
    // "6".
    m_logsNumber->setCurrentIndex(CMainIni::getLogsNumType());
    grid->addWidget(m_logsNumber, 0, 5);
    logsLabel->hide();
    m_logsNumber->hide();

    m_table = new QTableView(this);
    m_table->verticalHeader()->hide();
    m_table->setModel(alarms);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // These widths hold until the first resizeEvent, which replaces them with those of
    // columnWidths.
    const int initial[] = {40, 300, 180, 180, 180, 180};
    for (int c = 0; c < 6; ++c)
        m_table->setColumnWidth(c, initial[c]);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    grid->addWidget(m_table, 1, 0, 1, 6);

    connect(models, &CModelManager::updateUnprocessedAlarmNum, this, &CAlarmInfoWidget::onUpdateAlarmNum);
    connect(m_count, &QToolButton::clicked, this, &CAlarmInfoWidget::onProcessAllInfo);
    connect(m_table, &QTableView::doubleClicked, this, &CAlarmInfoWidget::onItemDoubleClicked);
    connect(m_logsNumber, &QComboBox::currentIndexChanged, this, &CAlarmInfoWidget::onLogsNumChanged);
    connect(m_clear, &QToolButton::clicked, models, &CModelManager::onClearList);
}

// The 110 taken off is the two side margins of 35 plus the fixed first column of 40. A page 1310
// wide leaves w = 1200, so the columns are 40, 400 and four times 200, together 1240, exactly the
// room between the margins.
QList<int> CAlarmInfoWidget::columnWidths(int pageWidth)
{
    const int w = pageWidth - 110;
    return {40, (2 * w) / 6, w / 6, w / 6, w / 6, w / 6};
}

void CAlarmInfoWidget::onUpdateAlarmNum(int total, int unprocessed)
{
    // The signal gives the total first, the text shows it last: total 12 with 3 unhandled reads
    // "3/12".
    m_count->setText(QStringLiteral("%1/%2").arg(unprocessed).arg(total));
}

void CAlarmInfoWidget::onProcessAllInfo()
{
    // Row -1 addresses the whole list instead of one alarm.
    CModelManager::Instance()->onProcessSatusChanged(-1, true);
}

void CAlarmInfoWidget::onItemDoubleClicked(const QModelIndex &index)
{
    if (index.column() != kStatusColumn)
        return;
    // The cell's own value is the present state, so passing its opposite makes the double-click a
    // toggle.
    const bool handled = index.data(ValueRole).toBool();
    CModelManager::Instance()->onProcessSatusChanged(index.row(), !handled);
}

void CAlarmInfoWidget::onLogsNumChanged(int index)
{
    // A combo box reports -1 when it has no current entry, which must not reach the settings.
    if (index != -1)
        CMainIni::setLogsNumType(index);
}

void CAlarmInfoWidget::resizeEvent(QResizeEvent *event)
{
    const QList<int> widths = columnWidths(event->size().width());
    for (int c = 0; c < widths.size(); ++c)
        m_table->setColumnWidth(c, widths[c]);
    CDropWidget::resizeEvent(event);
}
