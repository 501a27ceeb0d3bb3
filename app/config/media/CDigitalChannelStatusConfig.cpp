#include "CDigitalChannelStatusConfig.h"

#include <QDebug>
#include <QGridLayout>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "core/LunvikLog.h"
#include "pagekit/ConfigListTable.h"
#include "pagekit/ConfigPageButtons.h"

CDigitalChannelStatusConfig::CDigitalChannelStatusConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CDigitalChannelStatusConfig"));
    setWindowTitle(tr("CDigitalChannelStatusConfig"));
    resize(891, 670);
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_DecoderStatus, &record, int(sizeof(SDK_NetDecorderChnStatusAll)));
    m_record = static_cast<SDK_NetDecorderChnStatusAll *>(record);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(10);
    grid->setContentsMargins(30, 40, 20, 20);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewDigitalChannelStatus"));
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setMinimumSize(750, 450);
    m_table->setMaximumWidth(750);
    grid->addWidget(m_table, 0, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels({tr("Channel"), tr("Max Resolution"), tr("Current Resolution"),
                                        tr("Connect Status")});
    m_table->setModel(m_model);
    ConfigListTable::setUp(m_table, false, false);
    const int widths[] = {100, 150, 150, 150};
    for (int c = 0; c < 4; ++c)
        m_table->setColumnWidth(c, widths[c]);

    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CDigitalChannelStatusConfig",
                                                                "NormalControlButton");
    m_cancel = buttons.cancel;
    QHBoxLayout *row = buttons.row();
    row->setSpacing(10);
    grid->addLayout(row, 2, 0, 1, 2);
    buttons.ok->hide();
    buttons.apply->hide();
    buttons.connectTo(this);
}

void CDigitalChannelStatusConfig::setChildrenEnabled(bool enabled)
{
    enableChildWidgets(enabled, m_cancel);
}

void CDigitalChannelStatusConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    qCDebug(lcLvConfig) << "update DigitalChannelStatusConfig";
    setChildrenEnabled(valid != 0);
    m_model->removeRows(0, m_model->rowCount());
    for (const DigitalChannelStatus::Row &r : DigitalChannelStatus::rows(*m_record))
        m_model->appendRow({ConfigListTable::cell(r.name), ConfigListTable::cell(r.maxResolution),
                            ConfigListTable::cell(r.currentResolution), ConfigListTable::cell(r.state)});
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CDigitalChannelStatusConfig::onSaveConfig()
{
    CConfigPageBase::onSaveConfig();
}

void CDigitalChannelStatusConfig::onOK()
{
    onApply();
    emit returnToMainPanel();
}

void CDigitalChannelStatusConfig::onApply()
{
    onSaveConfig();
}
