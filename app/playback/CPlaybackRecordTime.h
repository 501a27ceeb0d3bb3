#pragma once
// The time-bar view of the playback page: one row of time bars per device channel of the
// search results (at most 16), row r playing in page window r. A click on a bar plays that
// row's files from the clicked time; with synchronous play every operation acts on all rows,
// each in its own window. The rows' rules live in RecordTimeRows; the view turns them into
// time-panel calls and facade requests.

#include <QDateTime>
#include <QList>

#include "playback/CPlaybackRecordBase.h"
#include "playback/RecordTimeRows.h"

class CTimePanel;

class CPlaybackRecordTime : public CPlaybackRecordBase
{
    Q_OBJECT

public:
    CPlaybackRecordTime(int windowBase, QWidget *parent = nullptr);

    CTimePanel *timePanel() const { return m_panel; }
    const RecordTimeRows &rows() const { return m_rows; }
    bool syncPlay() const { return m_sync != 0; }
    QDate date() const { return m_date; }
    // The device's name as the library stores it; empty for a device it does not know.
    static QString deviceName(long device);

signals:
    void playRecords(int row, QList<Zabrel_RecordInfo> records, QDateTime start);
    void currentItemChanged(int row);

public slots:
    void onPlayOrPause(int row) override;
    void StopPlayback(int window) override;
    void onPreFrame(int) override {}
    void onNextFrame(int window) override;
    void onPlayRecord(int row) override;
    void onPlaybackFasted(int row) override;
    void onPlaybackSlowed(int row) override;

    void onClearRecordList();
    void onRecordSearched(long first, long second, Zabrel_RecordInfo record, int result);
    void onSeekTime(int row, QDateTime time);
    void onChangeCurrentItem(int index);
    void setItemCurrentTime(int row, QDateTime time);
    void onPlayRecordsDirect(int row, QList<Zabrel_RecordInfo> records);
    void onSynPlayStateChanged(int state) { m_sync = state; }
    void onRecordTypeSearch(int) {}

private:
    // Draws a record on its row: the row exists, is titled after the device channel and gets
    // the record's bar; the date follows the first record shown.
    void showOnRow(int row, const Zabrel_RecordInfo &record);
    // Applies a facade operation to the windows of the rows an operation on row acts on.
    void forRows(int row, int (*call)(int window));

    CTimePanel *m_panel;
    RecordTimeRows m_rows;
    QDate m_date;
    int m_sync = 0;
    QDateTime m_earliest;
};
