#include "CLogInfoDevice.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <cstring>

#include "DeviceLogTexts.h"
#include "LogViewParts.h"
#include "core/CGlobalLogic.h"
#include "widgets/CComboWidthKeeper.h"
#include "widgets/FancyMessageBox.h"

namespace {
QString fieldText(const char *field, size_t size)
{
    return QString::fromLocal8Bit(field, qsizetype(strnlen(field, size)));
}
} // namespace

CLogInfoDevice::CLogInfoDevice(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    auto *beginLabel = new QLabel(tr("Begin Time:"), this);
    beginLabel->setFixedWidth(120);
    grid->addWidget(beginLabel, 0, 0);
    const QDate today = QDate::currentDate();
    m_beginEdit = LogViewParts::makeTimeEdit(this, QDateTime(today, QTime(0, 0, 0)));
    grid->addWidget(m_beginEdit, 0, 1);
    grid->addWidget(new QLabel(tr("End Time:"), this), 0, 2);
    m_endEdit = LogViewParts::makeTimeEdit(this, QDateTime(today, QTime(23, 59, 59)));
    m_endEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(m_endEdit, 0, 3);
    grid->addWidget(new QLabel(tr("Type:"), this), 1, 0);
    m_typeBox = new QComboBox(this);
    m_typeBox->setFixedWidth(220);
    m_typeBox->addItem(tr("All"));
    for (int category = 1; category <= 7; ++category)
        m_typeBox->addItem(deviceLogCategoryText(category));
    grid->addWidget(m_typeBox, 1, 1);
    grid->addWidget(new QLabel(tr("Device Name:"), this), 1, 2);
    m_deviceBox = new QComboBox(this);
    m_deviceBox->setFixedWidth(220);
    grid->addWidget(m_deviceBox, 1, 3);
    m_searchButton = LogViewParts::makeButton(this, QStringLiteral("CommonToolButton"), tr("Search"), QSize(100, 40));
    grid->addWidget(m_searchButton, 0, 4, 2, 1);
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(spacer, 0, 5, 2, 1);

    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Time"), tr("User Name"), tr("Type"), tr("Remark")});
    m_table = LogViewParts::makeTable(this, m_model, {40, 150, 100, 150, 300});
    grid->addWidget(m_table, 2, 0, 1, 7);

    m_previousButton = LogViewParts::makeButton(this, QStringLiteral("EnableToolButton"), tr("Previous Page"),
                                                QSize(100, 35));
    m_nextButton = LogViewParts::makeButton(this, QStringLiteral("EnableToolButton"), tr("Next Page"), QSize(100, 35));
    grid->addLayout(LogViewParts::pageRow(this, m_previousButton, m_nextButton), 3, 0, 1, 7);
    m_previousButton->setEnabled(false);
    m_nextButton->setEnabled(false);

    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(m_previousButton, &QToolButton::clicked, this, &CLogInfoDevice::onSearchPreviousLogInfo);
    connect(m_nextButton, &QToolButton::clicked, this, &CLogInfoDevice::onSearchNextLogInfo);
    connect(m_searchButton, &QToolButton::clicked, this, &CLogInfoDevice::onSearchDeviceLogInfo);
    connect(logic, &CGlobalLogic::deviceLogInfoSearch, this, &CLogInfoDevice::onDeviceLogInfoSearch);
    connect(logic, &CGlobalLogic::emitLoginfoDeviceBtnState, this, &CLogInfoDevice::onSetBtnState);
    connect(m_deviceBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLogInfoDevice::onCurrenIndexDeviceName);
    connect(m_typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLogInfoDevice::onCurrenIndexType);
    connect(m_endEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoDevice::onDateTimeChangedEnd);
    connect(m_beginEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoDevice::onDateTimeChangedBegin);
    CComboWidthKeeper::keepAllUnder(this);
}

void CLogInfoDevice::clearLogTable()
{
    m_model->removeRows(0, m_model->rowCount());
}

LogPageRules::DeviceLogFilter CLogInfoDevice::currentFilter() const
{
    return {m_beginEdit->dateTime(), m_endEdit->dateTime(), m_typeBox->currentIndex(), m_deviceBox->currentIndex()};
}

void CLogInfoDevice::setPageButtons(bool previous, bool next)
{
    m_previousButton->setEnabled(previous);
    m_nextButton->setEnabled(next);
}

void CLogInfoDevice::onSearchDeviceLogInfo()
{
    const LogPageRules::DeviceLogFilter filter = currentFilter();
    if (!LogPageRules::validRange(filter.begin, filter.end)) {
        FancyMessageBox::showToast(tr("Begin time more than end time"));
        return;
    }
    clearLogTable();
    onSetBtnState(0, 0, 0);
    m_searched = filter;
    if (m_deviceBox->count() == 0) {
        FancyMessageBox::showToast(tr("There is no device!"));
        return;
    }
    m_deviceId = m_deviceBox->currentData().toInt();
    CGlobalLogic::Instance()->queryDeviceLogInfo(m_deviceBox->currentText(), 0, filter.type, filter.begin, filter.end,
                                                 0);
}

void CLogInfoDevice::askPage(int direction)
{
    clearLogTable();
    onSetBtnState(0, 0, 0);
    if (m_deviceBox->count() == 0) {
        FancyMessageBox::showToast(tr("There is no device!"));
        return;
    }
    CGlobalLogic::Instance()->queryDeviceLogInfo(m_deviceBox->currentText(), 0, m_typeBox->currentIndex(),
                                                 m_beginEdit->dateTime(), m_endEdit->dateTime(), direction);
}

void CLogInfoDevice::onSearchPreviousLogInfo()
{
    askPage(1);
}

void CLogInfoDevice::onSearchNextLogInfo()
{
    askPage(2);
}

void CLogInfoDevice::onDeviceLogInfoSearch(Zabrel_LogInfo entry, int count)
{
    if (count == 0) {
        FancyMessageBox::showToast(tr("No logs"));
        return;
    }
    const int row = m_model->rowCount();
    const QDateTime time(QDate(int(entry.Year), int(entry.Month), int(entry.Day)),
                         QTime(int(entry.Hour), int(entry.Minute), int(entry.Second)));
    const DeviceLogTexts texts = makeDeviceLogTexts(int(entry.SubLogType), int(entry.Status),
                                                    fieldText(entry.Info, sizeof entry.Info));
    LogViewParts::appendRow(m_model, {QString::number(row + 1), time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                      fieldText(entry.DeviceName, sizeof entry.DeviceName), texts.type, texts.remark});
}

void CLogInfoDevice::onSetBtnState(long, int previous, int next)
{
    m_previousAllowed = previous != 0;
    m_nextAllowed = next != 0;
    setPageButtons(m_previousAllowed, m_nextAllowed);
}

void CLogInfoDevice::filterChanged()
{
    if (currentFilter() == m_searched)
        setPageButtons(m_previousAllowed, m_nextAllowed);
    else
        setPageButtons(false, false);
}

void CLogInfoDevice::onCurrenIndexDeviceName(int index)
{
    if (m_deviceListReady && index >= 0)
        m_deviceId = m_deviceBox->itemData(index).toInt();
    filterChanged();
}

void CLogInfoDevice::onCurrenIndexType(int)
{
    filterChanged();
}

void CLogInfoDevice::onDateTimeChangedEnd(const QDateTime &)
{
    filterChanged();
}

void CLogInfoDevice::onDateTimeChangedBegin(const QDateTime &)
{
    filterChanged();
}

void CLogInfoDevice::onUpdateDevicesInfo(int flag)
{
    if (flag == 0) {
        m_deviceListReady = false;
        return;
    }
    m_deviceListReady = true;
    const int found = m_deviceBox->findData(int(m_deviceId));
    if (found >= 0) {
        m_deviceBox->setCurrentIndex(found);
        return;
    }
    m_deviceBox->setCurrentIndex(m_deviceBox->count() > 0 ? 0 : -1);
    if (m_deviceBox->count() > 0)
        m_deviceId = m_deviceBox->itemData(0).toInt();
    clearLogTable();
}

void CLogInfoDevice::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LogViewParts::setColumnWidths(m_table, LogPageRules::deviceColumnWidths(m_table->width()));
}
