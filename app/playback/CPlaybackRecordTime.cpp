/*
 * Fills a time panel with the recordings a search reports and turns clicks on it into play
 * requests. A record goes from onRecordSearched to m_rows, which gives its row number, and on to
 * showOnRow, which draws the bar. Starting playback leaves as the playRecords signal, while pause,
 * stop, step and speed go to CGlobalLogic with a window number. The panel, m_rows, m_date and
 * m_earliest describe the same search, so they are cleared together.
 */
#include "playback/CPlaybackRecordTime.h"

#include <QGridLayout>

#include "core/CGlobalLogic.h"
#include "playback/CTimePanel.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

CPlaybackRecordTime::CPlaybackRecordTime(int windowBase, QWidget *parent)
    : CPlaybackRecordBase(windowBase, parent)
    , m_panel(new CTimePanel(this))
{
    m_panel->setObjectName(QStringLiteral("TimePanel"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panel, 0, 0);
    connect(m_panel, &CTimePanel::currentTimeChanged, this, &CPlaybackRecordTime::onSeekTime);
    connect(m_panel, &CTimePanel::currentRowChanged, this, &CPlaybackRecordTime::currentItemChanged);
}

QString CPlaybackRecordTime::deviceName(long device)
{
    Zabrel_DeviceInfo info{};
    if (CGlobalLogic::Instance()->getDeviceInfo(device, &info) <= 0)
        return QString();
    return QString::fromLocal8Bit(info.Name, int(qstrnlen(info.Name, sizeof info.Name)));
}

void CPlaybackRecordTime::onClearRecordList()
{
    m_rows.clear();
    m_panel->clear(-1);
    // An invalid m_earliest lets the next record set the start time, and a null m_date lets it set
    // the panel's date.
    m_earliest = QDateTime();
    m_date = QDate();
}

void CPlaybackRecordTime::showOnRow(int row, const Zabrel_RecordInfo &record)
{
    const QPair<QDateTime, QDateTime> span = RecordTimeRows::barSpan(record);
    if (m_date.isNull()) {
        m_date = span.first.date();
        m_panel->setDate(m_date);
    }
    // The panel grows until index row exists: a direct play on row 2 of an empty panel adds rows 0
    // to 2, the first two without a title.
    while (m_panel->rowCount() <= row)
        m_panel->addRow(QString());
    // Channel counts from 0 and is shown from 1, so channel 0 of a device named Gate is titled
    // Gate-1.
    m_panel->setRowTitle(row, QStringLiteral("%1-%2").arg(deviceName(long(record.DeviceID))).arg(record.Channel + 1));
    m_panel->addTime(row, span.first, span.second, CSkin::color(RecordTimeRows::colourIndex(record.RecordType)));
}

void CPlaybackRecordTime::onRecordSearched(long, long, Zabrel_RecordInfo record, int result)
{
    if (result < 0)
        return;
    const int row = m_rows.add(record);
    if (row < 0)
        return;
    showOnRow(row, record);
    const QDateTime begin = QDateTime::fromSecsSinceEpoch(record.StartTime);
    // m_earliest runs over the records of all rows: starts of 10:00, 08:00 and 09:00 leave it at
    // 08:00, and the row of the 09:00 record is placed at 08:00 too.
    if (!m_earliest.isValid() || m_earliest > begin)
        m_earliest = begin;
    m_panel->setCurrentTime(row, m_earliest);
}

void CPlaybackRecordTime::onPlayRecordsDirect(int row, QList<Zabrel_RecordInfo> records)
{
    if (records.isEmpty() || !m_rows.setDirect(row, records.first()))
        return;
    // Just this row's bars go, but date and earliest time start afresh, so showOnRow moves the
    // panel to the new record's day. Of the list, the first record alone is drawn.
    m_panel->clear(row);
    m_earliest = QDateTime();
    m_date = QDate();
    showOnRow(row, records.first());
    m_earliest = QDateTime::fromSecsSinceEpoch(records.first().StartTime);
    m_panel->setCurrentTime(row, m_earliest);
}

void CPlaybackRecordTime::onSeekTime(int row, QDateTime time)
{
    if (time.isNull() || !time.isValid())
        return;
    const qint64 t = time.toSecsSinceEpoch();
    for (int r : m_rows.rowsFor(row, m_sync != 0)) {
        const QList<Zabrel_RecordInfo> list = m_rows.recordsFrom(r, t);
        if (!list.isEmpty())
            emit playRecords(r, list, time);
    }
}

void CPlaybackRecordTime::onPlayRecord(int row)
{
    // With synchronous play, rows without records are passed over silently; the toast is for a
    // single row. The null start time means that no seek position is given.
    if (m_sync != 0) {
        for (int r : m_rows.rowsFor(row, true))
            if (!m_rows.isEmpty(r))
                emit playRecords(r, m_rows.records(r), QDateTime());
        return;
    }
    if (row < 0 || row > m_rows.lastRow())
        return;
    if (m_rows.isEmpty(row)) {
        FancyMessageBox::showToast(tr("This channel has not record!"));
        return;
    }
    emit playRecords(row, m_rows.records(row), QDateTime());
}

void CPlaybackRecordTime::forRows(int row, int (*call)(int window))
{
    for (int r : m_rows.rowsFor(row, m_sync != 0))
        call(windowBase() + r);
}

void CPlaybackRecordTime::onPlayOrPause(int row)
{
    if (m_sync == 0) {
        CGlobalLogic::Instance()->pausePlayback(windowBase() + row);
        return;
    }
    forRows(row, [](int w) { return CGlobalLogic::Instance()->pausePlayback(w); });
}

void CPlaybackRecordTime::StopPlayback(int window)
{
    // window is already a page window number, not a row, so it goes on without windowBase(). In
    // synchronous play it does not matter which window asked, and row 0 merely serves to look up
    // the rows.
    if (m_sync == 0) {
        CGlobalLogic::Instance()->stopPlayback(window);
        return;
    }
    forRows(0, [](int w) { return CGlobalLogic::Instance()->stopPlayback(w); });
}

void CPlaybackRecordTime::onNextFrame(int window)
{
    if (m_sync == 0) {
        CGlobalLogic::Instance()->playbackNextFrame(window);
        return;
    }
    forRows(0, [](int w) { return CGlobalLogic::Instance()->playbackNextFrame(w); });
}

void CPlaybackRecordTime::onPlaybackFasted(int row)
{
    forRows(row, [](int w) { return CGlobalLogic::Instance()->fastPlayback(w); });
}

void CPlaybackRecordTime::onPlaybackSlowed(int row)
{
    forRows(row, [](int w) { return CGlobalLogic::Instance()->slowPlayback(w); });
}

void CPlaybackRecordTime::onChangeCurrentItem(int index)
{
    m_panel->setCurrentRow(index);
}

void CPlaybackRecordTime::setItemCurrentTime(int row, QDateTime time)
{
    m_panel->setCurrentTime(row, time);
}
