#pragma once
// The file list of the playback page: one row per recording a search found, on a device or on
// the local disk. From it the operator plays a recording, downloads a device file (progress in
// the row), cancels the download, shows a local recording or a downloaded file in its folder,
// and downloads part of a recording's span. One download runs at a time per list. The
// downloads run on the library's threads; their events arrive here queued, and a download
// that fails or stalls is reported, and its unfinished file removed.

#include <functional>

#include <QList>

#include "Clock.h"
#include "playback/CPlaybackRecordBase.h"
#include "zabrel_client.h"

class QButtonGroup;
class QTableView;
class QTimer;
class QToolButton;
class RecordListModel;

class CPlaybackRecordList : public CPlaybackRecordBase
{
    Q_OBJECT

public:
    // A running download without progress for this long counts as failed.
    static constexpr qint64 kStallMs = 30000;

    CPlaybackRecordList(int windowBase, QWidget *parent = nullptr);

    RecordListModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    QToolButton *fileButton(int row) const;
    QToolButton *timeButton(int row) const;
    bool downloadRunning() const { return m_downloadRunning; }
    int recordSource() const { return m_source; }
    // The clock whose steady reading times the stall watchdog (tests pass time with their
    // own; it outlives the list).
    void setClock(const Clock &clock) { m_clock = &clock; }

signals:
    void playAlarmRecord(Zabrel_RecordInfo record);
    void playRecords(QList<Zabrel_RecordInfo> records);
    void playbackStoped(bool stopped);
    void playbackPaused(bool paused);
    void emitSetPos(int, int);

public slots:
    void onRecordSearched(long device, long channel, Zabrel_RecordInfo record, int result);
    void onClearRecordList();
    void onIsDownloading(bool &downloading);
    void onDoubleClickedRow(const QModelIndex &index);
    void onRecordTypeSearch(int type) { m_typeFilter = type; }
    void onGetRecordSource(int tab);
    void onOpenFile(int row);
    void onTimeDownloadBtnClicked(int row);
    void onUpdateDownloadFilesPos(long device, int channel, int handle, const QString &fileName,
                                  const QString &localPath, long position);
    void onUpdateDownloadFileState(long device, int channel, const QString &fileName, int state);
    void onDownloadByTimePosChanged(long device, int channel, int handle, const QString &writtenFile,
                                    const QString &recordingFile, long position);
    void onDownloadByTimeState(long device, int channel, const QString &recordingFile, int state);
    // A download the library could not start (mode 2 by file, 3 by time).
    void onPlaybackStartFailed(int handle, int mode, int result, const QString &text);
    // Fails a running download whose progress stopped for kStallMs.
    void onWatchdog();

    void onPlayOrPause(int row) override;
    void StopPlayback(int window) override;
    void onPreFrame(int window) override;
    void onNextFrame(int window) override;
    void onPlayRecord(int row) override;
    void onPlaybackFasted(int row) override;
    void onPlaybackSlowed(int row) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The columns' shares of the table's width, each widened to what its header and shown
    // cells need (the length's with a running download's percentage), the widening taken from
    // the columns with room to spare.
    void fitColumns();
    void addOperationButtons(int row, const Zabrel_RecordInfo &record);
    QToolButton *rowButton(int row, QButtonGroup *group, const QString &icon, const QString &tip);
    void setButton(QToolButton *button, const QString &icon, const QString &tip);
    void startFileDownload(int row);
    void requestTimeRange(int row);
    void markRunning(int row);
    // Ends the row's running download as failed: resets the row, removes the unfinished file,
    // clears the running flag and shows the toast (none when empty).
    void failDownload(int row, bool timeDownload, const QString &toast);
    void removeUnfinished(const QString &path);
    void showInFolder(const QString &file);
    QString downloadFolder() const;
    qint64 now() const;

    int m_typeFilter = 0;
    int m_source = 1;
    RecordListModel *m_model;
    QTableView *m_table;
    QButtonGroup *m_fileButtons;
    QButtonGroup *m_timeButtons;
    bool m_downloadRunning = false;
    int64_t m_recordSpan = 1000;
    int64_t m_chosenSpan = 1000;
    QTimer *m_watchdog;
    QTimer *m_fit; // fits the columns once after a burst of rows
    const Clock *m_clock = &Clock::system();
};
