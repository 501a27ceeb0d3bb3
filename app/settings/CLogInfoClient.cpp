/*
 * Shows the client's operation log page by page in a table. Search, previous and next all end in
 * query(), which differs only by a direction number, empties the table and asks the shared log
 * store. The store answers by signals that are connected just for that one call: one slot appends
 * a row per entry, the other takes the page and count and sets the paging buttons. Choosing a type
 * refills the kind box, whose item data goes into the query.
 */
#include "CLogInfoClient.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <cstring>

#include "LogPageRules.h"
#include "LogViewParts.h"
#include "core/CGlobalLogic.h"
#include "core/CSqlLogManager.h"
#include "widgets/CComboWidthKeeper.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Stored as the type item's data and passed to the log store as the log type.
constexpr int kOperationLog = 0;
}

CLogInfoClient::CLogInfoClient(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    auto *beginLabel = new QLabel(tr("BeginTime:"), this);
    beginLabel->setFixedWidth(120);
    grid->addWidget(beginLabel, 0, 0);
    const QDate today = QDate::currentDate();
    // The fields start with the whole of today, from 00:00:00 to 23:59:59.
    m_beginEdit = LogViewParts::makeTimeEdit(this, QDateTime(today, QTime(0, 0, 0)));
    grid->addWidget(m_beginEdit, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("EndTime:"), this), 0, 3);
    m_endEdit = LogViewParts::makeTimeEdit(this, QDateTime(today, QTime(23, 59, 59)));
    m_endEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(m_endEdit, 0, 4);
    m_searchButton = LogViewParts::makeButton(this, QStringLiteral("CommonToolButton"), tr("Search"), QSize(100, 40));
    grid->addWidget(m_searchButton, 0, 5, 2, 1);
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(spacer, 0, 6, 2, 1);
    grid->addWidget(new QLabel(tr("Type:"), this), 1, 0);
    m_typeBox = new QComboBox(this);
    m_typeBox->setFixedWidth(130);
    grid->addWidget(m_typeBox, 1, 1);
    m_kindBox = new QComboBox(this);
    m_kindBox->setFixedWidth(165);
    grid->addWidget(m_kindBox, 1, 2);

    m_model = new QStandardItemModel(0, 7, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Time"), tr("User Name"), tr("Type"), tr("Device"), tr("Channel"),
                                        tr("Remark")});
    m_table = LogViewParts::makeTable(this, m_model, {40, 150, 100, 150, 150, 150, 100});
    grid->addWidget(m_table, 3, 0, 1, 7);
    m_previousButton = LogViewParts::makeButton(this, QStringLiteral("EnableToolButton"), tr("Previous Page"),
                                                QSize(100, 35));
    m_nextButton = LogViewParts::makeButton(this, QStringLiteral("EnableToolButton"), tr("Next Page"), QSize(100, 35));
    // Paging stays off until the summary of a search has said which pages exist.
    m_previousButton->setEnabled(false);
    m_nextButton->setEnabled(false);
    grid->addLayout(LogViewParts::pageRow(this, m_previousButton, m_nextButton), 4, 0, 1, 7);

    // Connected before the item is added: the first item moves the empty box from index -1 to 0,
    // and that change runs onChangeTypeItem(), which fills the kind box. Connected afterwards, the
    // kind box would start empty.
    connect(m_typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLogInfoClient::onChangeTypeItem);
    m_typeBox->addItem(tr("Operation Log"), kOperationLog);
    connect(m_kindBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLogInfoClient::onChangeSubTypeItem);
    connect(m_beginEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoClient::onBeginDateTimeChanged);
    connect(m_endEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoClient::onEndDateTimeChanged);
    connect(m_searchButton, &QToolButton::clicked, this, &CLogInfoClient::onSearchLogInfo);
    connect(m_previousButton, &QToolButton::clicked, this, &CLogInfoClient::onSearchPreviousLogInfo);
    connect(m_nextButton, &QToolButton::clicked, this, &CLogInfoClient::onSearchNextLogInfo);
    CComboWidthKeeper::keepAllUnder(this);
}

void CLogInfoClient::onChangeTypeItem(int index)
{
    m_kindBox->clear();
    // Index -1 or a type other than the first leaves the kind box empty; query() would then send
    // kind 0, since an invalid QVariant converts to 0.
    if (index != 0)
        return;
    // The code travels as item data and the text is for display only, so query() does not depend
    // on the language. Code 0 is the entry for all kinds.
    for (int code : LogPageRules::clientKindCodes())
        m_kindBox->addItem(code == 0 ? tr("All") : LogPageRules::clientKindText(code), code);
}

void CLogInfoClient::onChangeSubTypeItem(int)
{
}
void CLogInfoClient::onBeginDateTimeChanged(const QDateTime &)
{
}
void CLogInfoClient::onEndDateTimeChanged(const QDateTime &)
{
}

void CLogInfoClient::onClearLogInfo()
{
    // Removes the rows only; QStandardItemModel::clear() would take the column headers along.
    m_model->removeRows(0, m_model->rowCount());
}

void CLogInfoClient::onSearchLogInfo()
{
    // A wrong range stops before query(), so the table and the paging buttons keep the last
    // result.
    if (!LogPageRules::validRange(m_beginEdit->dateTime(), m_endEdit->dateTime())) {
        FancyMessageBox::showToast(tr("Begin time more than end time"));
        return;
    }
    query(0);
}

void CLogInfoClient::onSearchPreviousLogInfo()
{
    query(1);
}

void CLogInfoClient::onSearchNextLogInfo()
{
    query(2);
}

// Direction 0 is a new search, 1 the previous page and 2 the next. The time, type and kind fields
// are read afresh for each call. The table is emptied first, so it holds one page at a time.
void CLogInfoClient::query(int direction)
{
    onClearLogInfo();
    Zabrel_UserInfo user{};
    CGlobalLogic::Instance()->getLoginedUser(&user);
    // strnlen() stops at the end of the array, so a name that fills it without a closing zero is
    // not read past. The name is kept in a member for the row slot, which runs during queryLogs().
    m_userName = QString::fromLocal8Bit(user.Name, qsizetype(strnlen(user.Name, sizeof user.Name)));
    std::memset(user.Password, 0, sizeof user.Password);
    // The log store belongs to the logged-in user and is shared with the alarm pages: only the
    // rows of this query reach the table.
    CSqlLogManager *logs = CSqlLogManager::Instance();
    // A direct connection runs the slot inside the emission itself, so a row is in the table
    // before the store moves on to its next one.
    const QMetaObject::Connection rows = connect(logs, &CSqlLogManager::queryLogInfoResult, this,
                                                 &CLogInfoClient::onQueryLogInfoResult, Qt::DirectConnection);
    const QMetaObject::Connection summary = connect(logs, &CSqlLogManager::getQueryLogInfoNumResult, this,
                                                    &CLogInfoClient::ongetQueryLogInfoNumResult, Qt::DirectConnection);
    logs->queryLogs(LogPageRules::kClientPageRows, m_beginEdit->dateTime(), m_endEdit->dateTime(),
                    m_typeBox->currentData().toInt(), m_kindBox->currentData().toInt(), -1, direction);
    // Without these, each further search would add another pair of connections, and an entry would
    // then appear twice, three times and so on.
    disconnect(rows);
    disconnect(summary);
}

QString CLogInfoClient::deviceText(long device) const
{
    // Zero or a negative number means no device, and the cell stays blank.
    if (device <= 0)
        return QString();
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    const int result = CGlobalLogic::Instance()->getDeviceInfo(device, &info);
    // A failed lookup puts the error text into the cell in place of the name, so the entry is
    // still listed.
    if (result < 1)
        return CGlobalLogic::errorText(result);
    return QString::fromLocal8Bit(info.Name, qsizetype(strnlen(info.Name, sizeof info.Name)));
}

void CLogInfoClient::onQueryLogInfoResult(Zabrel_LogInfo entry)
{
    // The number is counted from the rows present, so it starts again at 1 on each page.
    const int row = m_model->rowCount();
    const QDateTime time = CSqlLogManager::recordTime(entry);
    // Channels are stored from 0 and shown from 1: 0 appears as "1", while -1 leaves the cell
    // blank.
    const int channel = int(entry.ChannelID);
    // The device number passes through int32_t, so 0xFFFFFFFF becomes -1 and deviceText() returns
    // a blank. The remark is read up to a zero byte or 64 characters.
    LogViewParts::appendRow(m_model, {QString::number(row + 1), time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                      m_userName, LogPageRules::clientKindText(int(entry.SubLogType)),
                                      deviceText(long(int32_t(entry.DeviceID))),
                                      channel >= 0 ? QString::number(channel + 1) : QString(),
                                      QString::fromLocal8Bit(entry.Info, qsizetype(strnlen(entry.Info, 64)))});
}

// Runs for an empty result too, so the buttons are set anew after the toast and do not keep the
// state of the query before.
void CLogInfoClient::ongetQueryLogInfoNumResult(int page, int count, int, int)
{
    if (count == 0)
        FancyMessageBox::showToast(tr("No logs"));
    const LogPageRules::PageButtons buttons = LogPageRules::clientPageButtons(page, count);
    m_previousButton->setEnabled(buttons.previous);
    m_nextButton->setEnabled(buttons.next);
}

void CLogInfoClient::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The column widths are worked out again from the table's width at each resize.
    LogViewParts::setColumnWidths(m_table, LogPageRules::clientColumnWidths(m_table->width()));
}
