#include "playback/CPlaybackRecordList.h"

#include <cstring>

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "ZabrelClientError.h"
#include "core/CGlobalLogic.h"
#include "core/LunvikLog.h"
#include "devices/CModelManager.h"
#include "pagekit/ColumnFit.h"
#include "playback/CDownloadByTimeDialog.h"
#include "playback/CDownloadByTimeFinishedDialog.h"
#include "playback/FolderOpener.h"
#include "playback/RecordListModel.h"
#include "playback/RecordListRules.h"
#include "playback/RecordType.h"
#include "widgets/CItemOperationWidget.h"
#include "widgets/CItemProcessbarDelegate.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"
#include "zabrel_vendor.h"

namespace {

const char *const kDownloadIcon = "/icons/download.png";
const char *const kTimeDownloadIcon = "/icons/TimeDownload.png";
const char *const kFlagIcon = "/icons/flag.png";
const char *const kCancelIcon = "/icons/delete.png";

QString timeText(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss"));
}

bool isEmptyRecord(const Zabrel_RecordInfo &record)
{
    static const Zabrel_RecordInfo zero{};
    return std::memcmp(&record, &zero, sizeof record) == 0;
}

} // namespace

CPlaybackRecordList::CPlaybackRecordList(int windowBase, QWidget *parent)
    : CPlaybackRecordBase(windowBase, parent)
    , m_model(new RecordListModel(this))
    , m_table(new QTableView(this))
    , m_fileButtons(new QButtonGroup(this))
    , m_timeButtons(new QButtonGroup(this))
    , m_watchdog(new QTimer(this))
    , m_fit(new QTimer(this))
{
    const QStringList headers = {tr("Device Name"), tr("Channel Name"),  tr("Record Type"), tr("Begin Time"),
                                 tr("End Time"),    tr("Record Length"), tr("Operation")};
    m_model->setHorizontalHeaderLabels(headers);
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[] = {120, 120, 120, 150, 150, 120, 25};
    for (int c = 0; c < RecordListModel::ColumnCount; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->setItemDelegateForColumn(RecordListModel::Length, new CItemProcessbarDelegate(m_table));
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_fileButtons->setExclusive(false);
    m_timeButtons->setExclusive(false);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_table);

    m_fit->setSingleShot(true);
    m_fit->setInterval(0);
    connect(m_fit, &QTimer::timeout, this, &CPlaybackRecordList::fitColumns);
    connect(m_model, &QAbstractItemModel::rowsInserted, m_fit, qOverload<>(&QTimer::start));
    m_watchdog->setInterval(1000);
    connect(m_watchdog, &QTimer::timeout, this, &CPlaybackRecordList::onWatchdog);
    connect(m_table, &QTableView::doubleClicked, this, &CPlaybackRecordList::onDoubleClickedRow);
    connect(m_fileButtons, &QButtonGroup::idClicked, this, &CPlaybackRecordList::onOpenFile);
    connect(m_timeButtons, &QButtonGroup::idClicked, this, &CPlaybackRecordList::onTimeDownloadBtnClicked);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateDownloadFilesPos, this, &CPlaybackRecordList::onUpdateDownloadFilesPos);
    connect(logic, &CGlobalLogic::downloadByTimePosChanged, this, &CPlaybackRecordList::onDownloadByTimePosChanged);
    connect(logic, &CGlobalLogic::updateDownloadFileState, this, &CPlaybackRecordList::onUpdateDownloadFileState);
    connect(logic, &CGlobalLogic::downloadByTimeState, this, &CPlaybackRecordList::onDownloadByTimeState);
    connect(logic, &CGlobalLogic::playbackStartFailed, this, &CPlaybackRecordList::onPlaybackStartFailed);
}

QToolButton *CPlaybackRecordList::fileButton(int row) const
{
    return qobject_cast<QToolButton *>(m_fileButtons->button(row));
}

QToolButton *CPlaybackRecordList::timeButton(int row) const
{
    return qobject_cast<QToolButton *>(m_timeButtons->button(row));
}

void CPlaybackRecordList::resizeEvent(QResizeEvent *event)
{
    CPlaybackRecordBase::resizeEvent(event);
    fitColumns();
}

void CPlaybackRecordList::fitColumns()
{
    const int w = m_table->width();
    const int shares[RecordListModel::ColumnCount] = {4, 4, 4, 5, 5, 4, 3};
    QList<int> widths, needs;
    QHeaderView *header = m_table->horizontalHeader();
    for (int c = 0; c < RecordListModel::ColumnCount; ++c) {
        widths << w * shares[c] / 30;
        // The operation column holds its buttons as widgets of their own: its header's text.
        const int cells = c == RecordListModel::Operation
                              ? 0
                              : static_cast<const QAbstractItemView *>(m_table)->sizeHintForColumn(c);
        needs << qMax(header->sectionSizeHint(c), cells);
    }
    widths = ColumnFit::fitToHeaders(widths, needs);
    for (int c = 0; c < RecordListModel::ColumnCount; ++c)
        m_table->setColumnWidth(c, widths[c]);
}

// ---- search results -------------------------------------------------------------------------

void CPlaybackRecordList::onRecordSearched(long device, long channel, Zabrel_RecordInfo record, int result)
{
    Zabrel_DeviceInfo info;
    std::memset(&info, 0, sizeof info);
    CGlobalLogic::Instance()->getDeviceInfo(device, &info);
    const QString deviceName = QString::fromLocal8Bit(info.Name, int(strnlen(info.Name, sizeof info.Name)));
    // A round that found nothing arrives as one all-zero record: no row dated 1970.
    if (result == ZabrelClient_Failure || (result >= 0 && isEmptyRecord(record))) {
        FancyMessageBox::showToast(deviceName + tr("channel:") + QString::number(channel + 1) + tr("no record file"));
        return;
    }
    if (result < 0) {
        if (result == ZabrelClient_NotSupported)
            FancyMessageBox::showToast(tr("Function does not support"));
        return;
    }
    const QString length = RecordListRules::durationText(record.EndTime - record.StartTime, tr("Hours"), tr("Minutes"),
                                                         tr("Seconds"))
                           + QLatin1Char(' ') + RecordListRules::sizeText(record.FileSizeKiB);
    const QStringList texts = {
        deviceName,
        CModelManager::Instance()->channelText(long(record.DeviceID), int(record.Channel)),
        QCoreApplication::translate("RecordType", RecordTypes::sourceText(int(record.RecordType))),
        timeText(record.StartTime),
        timeText(record.EndTime),
        length};
    const int row = m_model->appendRecord(record, m_source, texts);
    m_table->setRowHeight(row, 20);
    record.OnDevice = uint32_t(m_source);
    addOperationButtons(row, record);
}

void CPlaybackRecordList::addOperationButtons(int row, const Zabrel_RecordInfo &record)
{
    QList<QToolButton *> buttons;
    if (record.OnDevice != 0) {
        buttons << rowButton(row, m_fileButtons, QLatin1String(kDownloadIcon), tr("Download"));
        if (record.FileSizeKiB != 0)
            buttons << rowButton(row, m_timeButtons, QLatin1String(kTimeDownloadIcon), tr("Time Download"));
    } else if (record.RecordType != RecordType_MotionAlarm) {
        buttons << rowButton(row, m_fileButtons, QLatin1String(kFlagIcon), tr("Go to File"));
    }
    if (buttons.isEmpty())
        return;
    auto *cell = new CItemOperationWidget(m_table);
    for (QToolButton *b : buttons)
        cell->addWidget(b);
    m_table->setIndexWidget(m_model->index(row, RecordListModel::Operation), cell);
}

QToolButton *CPlaybackRecordList::rowButton(int row, QButtonGroup *group, const QString &icon, const QString &tip)
{
    auto *b = new QToolButton;
    b->setFixedSize(18, 18);
    b->setIconSize(QSize(18, 18));
    b->setObjectName(QStringLiteral("EditDeviceButton"));
    setButton(b, icon, tip);
    group->addButton(b, row);
    return b;
}

void CPlaybackRecordList::setButton(QToolButton *button, const QString &icon, const QString &tip)
{
    if (button == nullptr)
        return;
    button->setIcon(QIcon(CSkin::picture(icon)));
    button->setToolTip(tip);
}

void CPlaybackRecordList::onClearRecordList()
{
    for (QAbstractButton *b : m_fileButtons->buttons())
        m_fileButtons->removeButton(b);
    for (QAbstractButton *b : m_timeButtons->buttons())
        m_timeButtons->removeButton(b);
    // The operation widgets are the table's index widgets: removing the rows deletes them.
    m_model->removeRows(0, m_model->rowCount());
}

void CPlaybackRecordList::onIsDownloading(bool &downloading)
{
    downloading = m_model->anyDownloading();
}

void CPlaybackRecordList::onGetRecordSource(int tab)
{
    if (tab >= 0)
        m_source = tab == 0 ? 1 : 0;
}

// ---- playing --------------------------------------------------------------------------------

void CPlaybackRecordList::onDoubleClickedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const Zabrel_RecordInfo record = m_model->record(index.row());
    qCDebug(lcLvPlayback) << "begin:" << record.StartTime << "end:" << record.EndTime;
    if (record.RecordType == RecordType_MotionAlarm)
        emit playAlarmRecord(record);
    else
        emit playRecords({record});
}

void CPlaybackRecordList::onPlayRecord(int)
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        FancyMessageBox::showToast(tr("Please select a record file!"));
        emit playbackStoped(true);
        emit playbackPaused(true);
        return;
    }
    emit playRecords({m_model->record(selected.first().row())});
}

void CPlaybackRecordList::onPlayOrPause(int row)
{
    CGlobalLogic::Instance()->pausePlayback(windowBase() + row);
}
void CPlaybackRecordList::StopPlayback(int window)
{
    CGlobalLogic::Instance()->stopPlayback(window);
}
void CPlaybackRecordList::onPreFrame(int)
{
}
void CPlaybackRecordList::onNextFrame(int window)
{
    CGlobalLogic::Instance()->playbackNextFrame(window);
}
void CPlaybackRecordList::onPlaybackFasted(int row)
{
    CGlobalLogic::Instance()->fastPlayback(windowBase() + row);
}
void CPlaybackRecordList::onPlaybackSlowed(int row)
{
    CGlobalLogic::Instance()->slowPlayback(windowBase() + row);
}

// ---- downloads by file ----------------------------------------------------------------------

void CPlaybackRecordList::onOpenFile(int row)
{
    const Zabrel_RecordInfo record = m_model->record(row);
    if (m_model->item(row, 0) == nullptr)
        return;
    if (record.OnDevice == 0) {
        showInFolder(QString::fromLocal8Bit(record.FileName));
        return;
    }
    if (!vendorKeepsDownloads(record.Provider))
        return;
    const int p = m_model->progress(row);
    if (p >= 1000) {
        const QString path = m_model->value(row, RecordListModel::LocalPathRole).toString();
        if (RecordListRules::isInside(downloadFolder(), path))
            showInFolder(path);
    } else if (p > 0) {
        const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                                 tr("Sure to cancel download?"), tr("Yes"), tr("No"));
        if (answer == 0 && m_model->fileState(row) == RecordListModel::FileRunning) {
            m_model->setValue(row, RecordListModel::CancelRole, true);
            CGlobalLogic::Instance()->stopDownloadRecordFile(m_model->value(row, RecordListModel::HandleRole).toInt());
            // The library reports no end of a stopped download: the row ends here.
            failDownload(row, false, QString());
        }
    } else if (m_downloadRunning) {
        FancyMessageBox::showToast(tr("the record is downloading, please wait a moment"));
    } else {
        startFileDownload(row);
    }
}

void CPlaybackRecordList::startFileDownload(int row)
{
    Zabrel_RecordInfo record = m_model->record(row);
    if (CGlobalLogic::Instance()->startDownloadRecordFile(&record) <= 0)
        return;
    m_model->setValue(row, RecordListModel::FileStateRole, RecordListModel::FileRunning);
    m_model->setValue(row, RecordListModel::CancelRole, false);
    setButton(fileButton(row), QLatin1String(kCancelIcon), tr("Cancel Download"));
    markRunning(row);
}

void CPlaybackRecordList::markRunning(int row)
{
    m_downloadRunning = true;
    m_model->setValue(row, RecordListModel::LastProgressRole, now());
    m_watchdog->start();
}

void CPlaybackRecordList::onUpdateDownloadFilesPos(long device, int channel, int handle, const QString &fileName,
                                                   const QString &localPath, long position)
{
    const int row = m_model->findRow(device, channel, fileName);
    if (row < 0)
        return;
    m_model->setValue(row, RecordListModel::LocalPathRole, localPath);
    m_model->setValue(row, RecordListModel::HandleRole, handle);
    if (m_model->item(row, RecordListModel::Length) == nullptr)
        return;
    if (m_model->fileState(row) != RecordListModel::FileRunning)
        return;
    m_model->setValue(row, RecordListModel::LastProgressRole, now());
    m_model->setProgress(row, int(position));
    m_table->viewport()->update();
    if (position >= 1000) {
        m_model->setValue(row, RecordListModel::FileStateRole, RecordListModel::FileFinished);
        setButton(fileButton(row), QLatin1String(kFlagIcon), tr("Go to File"));
        // The library sends no state event after a finished download: the list is free again.
        m_downloadRunning = m_model->anyDownloading();
    }
}

void CPlaybackRecordList::onUpdateDownloadFileState(long device, int channel, const QString &fileName, int state)
{
    qCDebug(lcLvPlayback) << "CPlaybackRecordList::onUpdateDownloadFileState" << device << fileName << state;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->matches(row, device, channel, fileName))
            continue;
        if (state == -1) {
            failDownload(row, false, tr("The current channel is being downloaded, please waiting!"));
            return;
        }
        if (state != -2)
            return;
        const int before = m_model->fileState(row);
        if (before == RecordListModel::FileFinished || before == -2) {
            m_downloadRunning = m_model->anyDownloading();
            return;
        }
        const bool cancelled = m_model->value(row, RecordListModel::CancelRole).toBool();
        failDownload(row, false,
                     before == RecordListModel::FileRunning && !cancelled ? tr("The download did not finish")
                                                                          : QString());
    }
}

// ---- downloads by time ----------------------------------------------------------------------

void CPlaybackRecordList::onTimeDownloadBtnClicked(int row)
{
    if (m_model->item(row, RecordListModel::DeviceName) == nullptr)
        return;
    switch (m_model->timeState(row)) {
    case RecordListModel::TimeNone:
        if (m_downloadRunning)
            FancyMessageBox::showToast(tr("the record is downloading, please wait a moment"));
        else
            requestTimeRange(row);
        break;
    case RecordListModel::TimeRunning:
        FancyMessageBox::showToast(tr("the record is downloading, please wait a moment"));
        break;
    case RecordListModel::TimeFinished: {
        CDownloadByTimeFinishedDialog finished(this);
        finished.exec();
        if (finished.choice() == CDownloadByTimeFinishedDialog::OpenFilePath) {
            const QString file = RecordListRules::downloadedFile(
                downloadFolder(), m_model->value(row, RecordListModel::TimeFileRole).toString());
            showInFolder(file);
        } else if (finished.choice() == CDownloadByTimeFinishedDialog::ContinueDownload) {
            if (m_downloadRunning)
                FancyMessageBox::showToast(tr("the record is downloading, please wait a moment"));
            else
                requestTimeRange(row);
        }
        break;
    }
    default:
        break;
    }
}

void CPlaybackRecordList::requestTimeRange(int row)
{
    Zabrel_RecordInfo record = m_model->record(row);
    CDownloadByTimeDialog range(&record, this);
    m_recordSpan = record.EndTime - record.StartTime;
    if (range.exec() != QDialog::Accepted)
        return;
    const int64_t begin = range.beginTime().toSecsSinceEpoch();
    const int64_t end = range.endTime().toSecsSinceEpoch();
    // The library reads the span at the download layout's offsets; the name is the recording's.
    Zabrel_RecordInfo request;
    std::memset(&request, 0, sizeof request);
    request.DeviceID = record.DeviceID;
    request.Channel = record.Channel;
    std::memcpy(reinterpret_cast<char *>(&request) + ZabrelDownloadSpanBeginOffset, &begin, sizeof begin);
    std::memcpy(reinterpret_cast<char *>(&request) + ZabrelDownloadSpanEndOffset, &end, sizeof end);
    std::memcpy(request.FileName, record.FileName, sizeof request.FileName);
    request.StartTime = begin;
    request.EndTime = end;
    m_model->setValue(row, RecordListModel::TimeStateRole, RecordListModel::TimeRunning);
    m_model->setValue(row, RecordListModel::CancelRole, false);
    m_chosenSpan = end - begin;
    if (CGlobalLogic::Instance()->downloadByTime(&request) > 0) {
        markRunning(row);
        setButton(timeButton(row), RecordListRules::timeDownloadIcon(0, m_chosenSpan, m_recordSpan),
                  tr("Time Download"));
    } else {
        // A refused request leaves the row free for the next one.
        m_model->setValue(row, RecordListModel::TimeStateRole, RecordListModel::TimeNone);
        FancyMessageBox::showToast(tr("The download did not start"));
    }
}

void CPlaybackRecordList::onDownloadByTimePosChanged(long device, int channel, int handle, const QString &writtenFile,
                                                     const QString &recordingFile, long position)
{
    if (position <= 0)
        return;
    const int row = m_model->findRow(device, channel, recordingFile);
    if (row < 0 || m_model->timeState(row) != RecordListModel::TimeRunning)
        return;
    m_model->setValue(row, RecordListModel::LastProgressRole, now());
    m_model->setValue(row, RecordListModel::TimePartialRole, writtenFile);
    m_model->setValue(row, RecordListModel::HandleRole, handle);
    if (position < 1000) {
        m_model->setValue(row, RecordListModel::TimeStateRole, RecordListModel::TimeRunning);
    } else {
        m_model->setValue(row, RecordListModel::TimeFileRole, writtenFile);
        m_model->setValue(row, RecordListModel::TimePartialRole, QVariant());
        m_model->setValue(row, RecordListModel::TimeStateRole, RecordListModel::TimeFinished);
        m_downloadRunning = m_model->anyDownloading();
    }
    setButton(timeButton(row), RecordListRules::timeDownloadIcon(int(position), m_chosenSpan, m_recordSpan),
              tr("Time Download"));
}

void CPlaybackRecordList::onDownloadByTimeState(long device, int channel, const QString &recordingFile, int state)
{
    const int row = m_model->findRow(device, channel, recordingFile);
    if (row < 0 || m_model->timeState(row) == RecordListModel::TimeFinished)
        return;
    const bool running = m_model->timeState(row) == RecordListModel::TimeRunning;
    if (state == -1) {
        failDownload(row, true, tr("The current channel is being downloaded, please waiting!"));
    } else if (state == -2) {
        const bool cancelled = m_model->value(row, RecordListModel::CancelRole).toBool();
        failDownload(row, true, running && !cancelled ? tr("The download did not finish") : QString());
    } else {
        m_model->setValue(row, RecordListModel::TimeStateRole, RecordListModel::TimeNone);
    }
}

// ---- failures -------------------------------------------------------------------------------

void CPlaybackRecordList::onPlaybackStartFailed(int, int mode, int result, const QString &text)
{
    if (mode != 2 && mode != 3)
        return;
    // One download runs at a time: the failure is the running row's.
    const int row = m_model->runningRow();
    if (row < 0)
        return;
    const bool byTime = m_model->timeState(row) == RecordListModel::TimeRunning;
    if ((mode == 3) != byTime)
        return;
    QString toast = result == 2 ? tr("The current channel is being downloaded, please waiting!")
                                : tr("The download did not start");
    if (result != 2 && !text.isEmpty())
        toast += QStringLiteral(": ") + text;
    failDownload(row, byTime, toast);
}

void CPlaybackRecordList::onWatchdog()
{
    const int row = m_model->runningRow();
    if (row < 0) {
        m_watchdog->stop();
        return;
    }
    if (now() - m_model->value(row, RecordListModel::LastProgressRole).toLongLong() < kStallMs)
        return;
    const bool byTime = m_model->timeState(row) == RecordListModel::TimeRunning;
    const int handle = m_model->value(row, RecordListModel::HandleRole).toInt();
    if (handle > 0)
        CGlobalLogic::Instance()->stopDownloadRecordFile(handle);
    failDownload(row, byTime, tr("The download stopped, the device sends no more data"));
}

void CPlaybackRecordList::failDownload(int row, bool timeDownload, const QString &toast)
{
    if (timeDownload) {
        removeUnfinished(m_model->value(row, RecordListModel::TimePartialRole).toString());
        m_model->setValue(row, RecordListModel::TimePartialRole, QVariant());
        m_model->setValue(row, RecordListModel::TimeStateRole, RecordListModel::TimeNone);
        setButton(timeButton(row), QLatin1String(kTimeDownloadIcon), tr("Download"));
    } else {
        if (m_model->fileState(row) != RecordListModel::FileFinished)
            removeUnfinished(m_model->value(row, RecordListModel::LocalPathRole).toString());
        m_model->setValue(row, RecordListModel::FileStateRole, RecordListModel::FileFailed);
        m_model->setProgress(row, 0);
        m_table->viewport()->update();
        setButton(fileButton(row), QLatin1String(kDownloadIcon), tr("Download"));
    }
    m_downloadRunning = m_model->anyDownloading();
    if (!toast.isEmpty())
        FancyMessageBox::showToast(toast);
}

void CPlaybackRecordList::removeUnfinished(const QString &path)
{
    // Only a file of the download folder is ever removed.
    if (!path.isEmpty() && RecordListRules::isInside(downloadFolder(), path))
        QFile::remove(path);
}

void CPlaybackRecordList::showInFolder(const QString &file)
{
    FolderOpener::showFile(file);
}

QString CPlaybackRecordList::downloadFolder() const
{
    return CGlobalLogic::Instance()->getDownloadPath();
}

qint64 CPlaybackRecordList::now() const
{
    return m_clock->steadyMs();
}
