#include "CChannelModeConfig.h"

#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "core/LunvikLog.h"
#include "pagekit/ConfigListTable.h"
#include "pagekit/ConfigPageButtons.h"

using namespace ChannelModes;

namespace {

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

CChannelModeConfig::CChannelModeConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CChannelModeConfig"));
    setWindowTitle(tr("CChannelModeConfig"));
    resize(819, 630);
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_ChannelMode, &record, int(sizeof(CHANNEL_MODE_CONFIG)));
    m_record = static_cast<CHANNEL_MODE_CONFIG *>(record);

    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_3"));
    outer->setSpacing(10);
    outer->setContentsMargins(30, 40, 20, 20);

    auto *heads = new QGridLayout;
    heads->setObjectName(QStringLiteral("gridLayout"));
    heads->setSpacing(10);
    heads->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_virtualLabel = label(this, "labelVirtualChannel", tr("VirtualChannel"));
    m_virtualLabel->setMinimumHeight(25);
    heads->addWidget(m_virtualLabel, 0, 1);
    m_space = new QWidget(this);
    m_space->setObjectName(QStringLiteral("widgetSpace"));
    m_space->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_space->setMinimumWidth(200);
    heads->addWidget(m_space, 0, 2);
    m_netLabel = label(this, "labelNetChannel", tr("NetChannel"));
    m_netLabel->setMinimumHeight(25);
    heads->addWidget(m_netLabel, 0, 3);
    heads->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    outer->addLayout(heads, 0, 0, 1, 6);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewChannelMode"));
    m_model = new QStandardItemModel(this);
    m_table->setModel(m_model);
    ConfigListTable::setUp(m_table, false, true);
    outer->addWidget(m_table, 1, 0, 1, 6);

    m_playbackMaxTitle = label(this, "labelPlayback", tr("PlayBackMaxSupport"));
    m_playbackMax = label(this, "labelPlsybackNum", QStringLiteral("4"));
    m_playbackDefaultTitle = label(this, "labelPlaybackDefault", tr("PlaybackDefault"));
    m_playbackDefault = label(this, "labelPlaybackDefaultNum", QStringLiteral("2"));
    outer->addWidget(m_playbackMaxTitle, 3, 1);
    outer->addWidget(m_playbackMax, 3, 2);
    outer->addWidget(m_playbackDefaultTitle, 3, 3);
    outer->addWidget(m_playbackDefault, 3, 4);

    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CChannelModeConfig", "NormalControlButton");
    m_apply = buttons.apply, m_ok = buttons.ok, m_cancel = buttons.cancel;
    QHBoxLayout *row = buttons.row();
    row->setSpacing(6);
    outer->addLayout(row, 4, 0, 1, 6);
    m_apply->hide();

    connect(m_table, &QTableView::clicked, this, &CChannelModeConfig::onClickedDevicesTable);
    buttons.connectTo(this);
}

void CChannelModeConfig::setChildrenEnabled(bool enabled)
{
    enableChildWidgets(enabled, m_cancel);
}

void CChannelModeConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    qCDebug(lcLvConfig) << "update ChannelModeConfig";
    setChildrenEnabled(valid != 0);
    m_virtualLabel->show();
    m_space->show();
    m_netLabel->show();
    fillModeTable();
    showPlaybackCounts(m_record->chosenMode);
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CChannelModeConfig::fillModeTable()
{
    const QList<Column> virt = shownColumns(*m_record, Virtual);
    const QList<Column> net = shownColumns(*m_record, Net);
    const QStringList labels = headerLabels(*m_record);
    m_model->clear();
    m_model->setHorizontalHeaderLabels(labels);
    m_table->setModel(m_model);
    const int width = columnWidth(m_table->width(), int(labels.size()));
    for (int c = 0; c < labels.size(); ++c)
        m_table->setColumnWidth(c, width);
    if (net.isEmpty() && !virt.isEmpty()) {
        m_space->hide();
        m_netLabel->hide();
    } else if (virt.isEmpty() && !net.isEmpty()) {
        m_virtualLabel->hide();
        m_space->hide();
    }

    const int n = modeCount(*m_record);
    for (int r = 0; r < n; ++r) {
        QList<QStandardItem *> items;
        auto addGroup = [&](const QList<Column> &columns) {
            if (columns.isEmpty())
                return;
            auto *head = new QStandardItem;
            head->setEditable(false);
            if (items.isEmpty()) { // the first column of the row holds its check box
                head->setCheckable(true);
                head->setCheckState(r == m_record->chosenMode ? Qt::Checked : Qt::Unchecked);
            }
            items << head;
            for (const Column &c : columns)
                items << ConfigListTable::cell(cellText(count(m_record->modes[r], c)));
        };
        addGroup(virt);
        addGroup(net);
        if (!items.isEmpty())
            m_model->appendRow(items);
    }
}

int CChannelModeConfig::checkedRow() const
{
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (QStandardItem *item = m_model->item(r, 0); item && item->checkState() == Qt::Checked)
            return r;
    return -1;
}

void CChannelModeConfig::onClickedDevicesTable(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (QStandardItem *item = m_model->item(r, 0))
            item->setCheckState(r == index.row() ? Qt::Checked : Qt::Unchecked);
    m_table->setCurrentIndex(index);
    showPlaybackCounts(index.row());
}

void CChannelModeConfig::showPlaybackCounts(int mode)
{
    const Playback p = playback(*m_record, mode);
    m_playbackMaxTitle->setVisible(p.maxShown);
    m_playbackMax->setVisible(p.maxShown);
    m_playbackDefaultTitle->setVisible(p.defaultShown);
    m_playbackDefault->setVisible(p.defaultShown);
    if (p.maxShown)
        m_playbackMax->setText(QString::number(p.max));
    if (p.defaultShown)
        m_playbackDefault->setText(QString::number(p.def));
}

void CChannelModeConfig::onSaveConfig()
{
    const int row = checkedRow();
    if (row >= 0)
        m_record->chosenMode = row;
    CConfigPageBase::onSaveConfig();
}

void CChannelModeConfig::onOK()
{
    onSaveConfig();
    emit returnToMainPanel();
}

void CChannelModeConfig::onApply()
{
    onSaveConfig();
}
