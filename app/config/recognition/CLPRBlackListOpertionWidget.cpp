#include "CLPRBlackListOpertionWidget.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "TextCodec.h"
#include "config/recognition/CLprFunctionClient.h"
#include "config/recognition/LprRecords.h"
#include "widgets/FancyMessageBox.h"

namespace {
// The library reads up to this many entries of the record in a seek.
constexpr int kSeekSize = LprRecord::kSeekCapacity;
} // namespace

CLPRBlackListOpertionWidget::CLPRBlackListOpertionWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CLPRBlackListOpertionWidget"));
    resize(847, 550);
    const auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    const auto tool = [&](const char *name, const QString &text) {
        auto *b = new QToolButton(this);
        named(b, name);
        b->setText(text);
        return b;
    };

    auto *listLabel = new QLabel(tr("Black Or White List"), this);
    named(listLabel, "labelBlackWhiteList");
    m_list = new QComboBox(this);
    named(m_list, "comboBoxBlackWhiteList");
    m_list->setMinimumWidth(100);
    auto *modeLabel = new QLabel(tr("Seek Mode"), this);
    named(modeLabel, "labelSeekMode");
    m_seekMode = new QComboBox(this);
    named(m_seekMode, "comboBoxSeekMode");
    m_seekMode->setMinimumSize(100, 20);
    m_plateLabel = new QLabel(tr("Date"), this);
    named(m_plateLabel, "labelPlate");
    m_plate = new QLineEdit(this);
    named(m_plate, "lineEditPlate");
    const QDate today = QDate::currentDate();
    m_begin = new QDateEdit(today, this);
    named(m_begin, "dateEditBegin");
    m_end = new QDateEdit(today.addDays(1), this);
    named(m_end, "dateEditEnd");
    QToolButton *seek = tool("toolButtonSeek", tr("Seek"));

    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels({tr("Plate"), tr("Begin Time"), tr("End Time")});
    m_table = new QTableView(this);
    named(m_table, "tableViewShow");
    m_table->setModel(m_model);
    m_table->setFixedWidth(390);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->setColumnWidth(0, 100);
    m_table->setColumnWidth(1, 100);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    QToolButton *add = tool("toolButtonAdd", tr("Add"));
    QToolButton *remove = tool("toolButtonDelete", tr("Delete"));
    QToolButton *update = tool("toolButtonUpdate", tr("Update"));

    auto *grid = new QGridLayout(this);
    grid->setSpacing(15);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(listLabel, 0, 0);
    grid->addWidget(m_list, 0, 1, Qt::AlignLeft);
    grid->addWidget(modeLabel, 1, 0);
    grid->addWidget(m_seekMode, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_plateLabel, 2, 0);
    auto *key = new QHBoxLayout;
    key->setSpacing(15);
    key->addWidget(m_plate);
    key->addWidget(m_begin);
    key->addWidget(m_end);
    key->addWidget(seek);
    key->addStretch(1);
    grid->addLayout(key, 2, 1);
    auto *results = new QHBoxLayout;
    results->setSpacing(15);
    results->addWidget(m_table);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(update);
    buttons->addStretch(1);
    results->addLayout(buttons);
    results->addStretch(1);
    grid->addLayout(results, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    m_list->addItems({tr("White List"), tr("Black List")});
    m_seekMode->addItems({tr("Plate"), tr("Date")});
    m_list->setCurrentIndex(-1);
    m_seekMode->setCurrentIndex(-1);
    connect(m_list, &QComboBox::currentIndexChanged, this, &CLPRBlackListOpertionWidget::onStateChangedBlackWhiteList);
    connect(m_seekMode, &QComboBox::currentIndexChanged, this, &CLPRBlackListOpertionWidget::onStateChangedSeekMode);
    connect(seek, &QToolButton::clicked, this, &CLPRBlackListOpertionWidget::onBtnSeek);
    connect(add, &QToolButton::clicked, this, &CLPRBlackListOpertionWidget::onBtnAdd);
    connect(update, &QToolButton::clicked, this, &CLPRBlackListOpertionWidget::onBtnUpdate);
    connect(remove, &QToolButton::clicked, this, &CLPRBlackListOpertionWidget::onBtnDelete);
    m_list->setCurrentIndex(0);
    m_seekMode->setCurrentIndex(0);
}

CLPRBlackListOpertionWidget::~CLPRBlackListOpertionWidget() = default;

void CLPRBlackListOpertionWidget::setDeviceChannel(long deviceId, int channel)
{
    m_device = deviceId;
    m_channel = channel;
}

void CLPRBlackListOpertionWidget::onBtnAdd()
{
}

void CLPRBlackListOpertionWidget::onBtnDelete()
{
}

void CLPRBlackListOpertionWidget::onBtnUpdate()
{
}

void CLPRBlackListOpertionWidget::onStateChangedBlackWhiteList(int)
{
}

void CLPRBlackListOpertionWidget::onStateChangedSeekMode(int index)
{
    if (index != 0 && index != 1)
        return;
    const bool byDate = index == 1;
    m_begin->setVisible(byDate);
    m_end->setVisible(byDate);
    m_plate->setVisible(!byDate);
    m_plateLabel->setText(byDate ? tr("Date") : tr("Plate"));
}

void CLPRBlackListOpertionWidget::onBtnSeek()
{
    if (!m_records)
        m_records = std::make_unique<LprListRecords>();
    std::memset(m_records.get(), 0, sizeof(LprListRecords));
    LprListEntry &key = m_records->entries[0];
    if (m_seekMode->currentIndex() == 1) {
        const QString format = QStringLiteral("yyyy-MM-dd");
        copyToField(key.begin, sizeof key.begin, m_begin->date().toString(format));
        copyToField(key.end, sizeof key.end, m_end->date().toString(format));
    } else {
        // A plate longer than the field is cut on a character boundary.
        copyToField(key.plate, sizeof key.plate, m_plate->text());
        if (key.plate[0] == '\0') {
            FancyMessageBox::showToast(tr("Empty Plate Code"));
            return;
        }
    }
    // The rows go; the column headers stay.
    m_model->removeRows(0, m_model->rowCount());
    const int list = m_list->currentIndex() == 1 ? LprRecord::BlackList : LprRecord::WhiteList;
    CLprFunctionClient::instance()->getFrom(m_device, m_channel, LPRBlackWhiteImportExportConfig, m_records.get(),
                                            int(sizeof(LprListRecords)),
                                            LprRecord::listSubCode(LprRecord::ListKind(list), LprRecord::Seek),
                                            kSeekSize, QByteArray(), true);
}
