/*
 * Groups records by device channel into numbered rows and answers which rows and records an
 * operation touches. add gives a new key the next row and moves m_lastRow on; setDirect fills a
 * row without moving m_lastRow, so rowsFor leaves out a row beyond it. clear resets rows, keys and
 * m_lastRow together.
 */
#include "playback/RecordTimeRows.h"

#include "widgets/SkinColorIndex.h"

QString RecordTimeRows::channelKey(const Zabrel_RecordInfo &record)
{
    return QStringLiteral("%1-%2").arg(record.DeviceID).arg(record.Channel);
}

QPair<QDateTime, QDateTime> RecordTimeRows::barSpan(const Zabrel_RecordInfo &record)
{
    const QDateTime begin = QDateTime::fromSecsSinceEpoch(record.StartTime);
    QDateTime end = QDateTime::fromSecsSinceEpoch(record.EndTime);
    // A file from 23:50 to 00:10 is cut at 23:59:59, and so is one that ends exactly at midnight.
    if (end.date() != begin.date())
        end = QDateTime(begin.date(), QTime(23, 59, 59));
    return {begin, end};
}

int RecordTimeRows::colourIndex(uint32_t recordType)
{
    switch (recordType) {
    case 1:
        return RecordIOAlarm;
    case 2:
        return RecordMotion;
    case 3:
        return RecordRegular;
    default:
        return RecordMannal;
    }
}

int RecordTimeRows::add(const Zabrel_RecordInfo &record)
{
    const QString key = channelKey(record);
    int row = m_keys.value(key, -1);
    if (row < 0) {
        // Tested before the increment: at m_lastRow 15 a new channel changes nothing, while known
        // channels still take records.
        if (m_lastRow + 1 >= kMaxRows)
            return -1;
        row = ++m_lastRow;
        m_keys.insert(key, row);
    }
    m_rows[row].insert(record.StartTime, record);
    return row;
}

bool RecordTimeRows::setDirect(int row, const Zabrel_RecordInfo &record)
{
    if (row < 0 || row >= kMaxRows)
        return false;
    m_rows[row].clear();
    const QString key = channelKey(record);
    if (!m_keys.contains(key))
        m_keys.insert(key, row);
    m_rows[row].insert(record.StartTime, record);
    return true;
}

void RecordTimeRows::clear()
{
    m_rows.clear();
    m_keys.clear();
    m_lastRow = -1;
}

QList<Zabrel_RecordInfo> RecordTimeRows::recordsFrom(int row, qint64 t) const
{
    QList<Zabrel_RecordInfo> out;
    const QMap<qint64, Zabrel_RecordInfo> files = m_rows.value(row);
    if (files.isEmpty() || t < files.first().StartTime)
        return out;
    // With files 100-200 and 300-400, t = 200 or 250 gives the second file alone, so a click in a
    // gap plays on from the next file.
    for (const Zabrel_RecordInfo &record : files)
        if (record.EndTime > t)
            out.append(record);
    return out;
}

QList<int> RecordTimeRows::rowsFor(int row, bool sync) const
{
    QList<int> out;
    if (sync) {
        for (int i = 0; i <= m_lastRow; ++i)
            out.append(i);
    } else if (row >= 0 && row <= m_lastRow) {
        out.append(row);
    }
    return out;
}
