#include "CNetIPFiliter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkInterface>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <cstring>

#include "NetConfigRecord.h"
#include "pagekit/ConfigListTable.h"
#include "pagekit/FormParts.h"
#include "widgets/CMyIpAddrEdit.h"

namespace {

// This computer's IPv4 addresses as record words, read from its interfaces (no lookup that
// could block the page).
QList<uint32_t> ownAddresses()
{
    QList<uint32_t> words;
    for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
        uint32_t word = 0;
        if (a.protocol() == QAbstractSocket::IPv4Protocol && NetConfig::parseAddress(a.toString(), word))
            words << word;
    }
    return words;
}
} // namespace

CNetIPFiliter::CNetIPFiliter(QWidget *parent)
    : CNetServicePage(parent, "CNetIPFiliter", DeviceConfig_IpFilter, int(sizeof(NET_IP_FILTER_CONFIG_INFO)))
{
    m_record = recordAs<NET_IP_FILTER_CONFIG_INFO>();
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("IP")});
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(40, 40, 20, 20);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnableIPFiliter"));
    grid->addWidget(m_enable, 0, 0);

    auto *typeRow = new QHBoxLayout;
    typeRow->setSpacing(6);
    auto *typeLabel = new QLabel(tr("Restrict Type"), this);
    typeLabel->setMaximumWidth(120);
    typeRow->addWidget(typeLabel);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("comboBoxRestrictType"));
    m_type->setMinimumWidth(120);
    m_type->setMaximumWidth(150);
    m_type->addItems({tr("Black list"), tr("White list")});
    typeRow->addWidget(m_type);
    typeRow->addStretch();
    grid->addLayout(typeRow, 1, 0, 1, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);

    auto *addRow = new QHBoxLayout;
    addRow->setSpacing(6);
    m_address = new CMyIpAddrEdit(this);
    m_address->setObjectName(QStringLiteral("lineEditIPAddress"));
    m_address->setFixedSize(200, 25);
    addRow->addWidget(m_address);
    m_add = new QToolButton(this);
    m_add->setObjectName(QStringLiteral("toolButtonAddIPAddress"));
    m_add->setText(tr("Add"));
    m_delete = new QToolButton(this);
    m_delete->setObjectName(QStringLiteral("toolButtonDeleteIPaddress"));
    m_delete->setText(tr("Delete"));
    for (QToolButton *b : {m_add, m_delete}) {
        FormParts::setStyleName(b, QStringLiteral("NormalFunctionToolButton"));
        addRow->addWidget(b);
    }
    addRow->addStretch();
    grid->addLayout(addRow, 2, 0, 1, 3);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewIPAddressList"));
    m_table->setMaximumWidth(300);
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The number and address columns, each at least as wide as its header in the language.
    ConfigListTable::fitColumns(m_table, {40, 200});
    m_table->verticalHeader()->hide();
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    grid->addWidget(m_table, 4, 0, 1, 3);
    grid->setRowStretch(4, 1);

    connect(m_add, &QToolButton::clicked, this, &CNetIPFiliter::onAddIPAddress);
    connect(m_delete, &QToolButton::clicked, this, &CNetIPFiliter::onDeleteIPAddress);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetIPFiliter::onstateChanged);
}

uint32_t (&CNetIPFiliter::shownList())[NetIpFilter::kEntries]
{
    return m_type->currentIndex() == 1 ? m_work.trusted : m_work.banned;
}

void CNetIPFiliter::setEditorsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_type, m_address, m_add, m_delete, m_table})
        w->setEnabled(enabled);
}

void CNetIPFiliter::appendRow(uint32_t word)
{
    auto *box = new QStandardItem;
    box->setCheckable(true);
    box->setCheckState(Qt::Unchecked);
    box->setTextAlignment(Qt::AlignCenter);
    auto *address = new QStandardItem(NetConfig::addressText(word));
    address->setTextAlignment(Qt::AlignCenter);
    address->setData(word);
    m_model->appendRow({box, address});
    m_table->setRowHeight(m_model->rowCount() - 1, 20);
}

void CNetIPFiliter::showList(const uint32_t (&list)[NetIpFilter::kEntries])
{
    m_model->removeRows(0, m_model->rowCount());
    for (uint32_t word : NetIpFilter::usedEntries(list))
        appendRow(word);
}

void CNetIPFiliter::storeShownList()
{
    QList<uint32_t> rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        rows << m_model->item(row, 1)->data().toUInt();
    NetIpFilter::storeRows(shownList(), rows);
}

void CNetIPFiliter::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    std::memcpy(&m_work, m_record, sizeof m_work);
    m_enable->setChecked(m_work.enable != 0);
    setEditorsEnabled(m_work.enable != 0 && valid != 0);
    m_type->setCurrentIndex(0);
    showList(m_work.banned);
    if (!m_typeConnected) {
        connect(m_type, &QComboBox::currentIndexChanged, this, &CNetIPFiliter::onCurrentChangedIndexRestrictType);
        m_typeConnected = true;
    }
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetIPFiliter::onCurrentChangedIndexRestrictType(int index)
{
    if (index == 0)
        showList(m_work.banned);
    else if (index == 1)
        showList(m_work.trusted);
}

void CNetIPFiliter::onAddIPAddress()
{
    uint32_t word = 0;
    const QString refusal = NetIpFilter::addRefusal(m_address->text(), m_work, ownAddresses(), word);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    appendRow(word);
    storeShownList();
}

void CNetIPFiliter::onDeleteIPAddress()
{
    QList<int> checked;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row, 0)->checkState() == Qt::Checked)
            checked << row;
    if (checked.isEmpty()) {
        refuse(tr("Please select one item!"));
        return;
    }
    for (auto it = checked.crbegin(); it != checked.crend(); ++it)
        m_model->removeRow(*it);
    storeShownList();
}

void CNetIPFiliter::onstateChanged(int state)
{
    if (state == Qt::Unchecked)
        setEditorsEnabled(false);
    else if (state == Qt::Checked)
        setEditorsEnabled(hasRecord());
}

void CNetIPFiliter::onSaveConfig()
{
    if (!hasRecord())
        return;
    m_work.enable = m_enable->isChecked() ? 1 : 0;
    std::memcpy(m_record, &m_work, sizeof m_work);
    CConfigPageBase::onSaveConfig();
}
