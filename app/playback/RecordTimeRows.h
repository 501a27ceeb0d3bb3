#pragma once
// The rows of the time-bar view without widgets: up to 16 device channels, each with its
// records in start order (keyed by the 64-bit start second, so two files of one second keep
// the later one and the repeated hour at the end of summer time keeps both), which records a
// click at a time plays, and which rows an operation acts on with and without synchronous play.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "zabrel_records.h"

class RecordTimeRows
{
public:
    static constexpr int kMaxRows = 16;

    // "device-channel" in decimal: the key of the row a record belongs to.
    static QString channelKey(const Zabrel_RecordInfo &record);
    // The record's span on its bar, local time: a file that runs past midnight is drawn up to
    // 23:59:59 of its first day.
    static QPair<QDateTime, QDateTime> barSpan(const Zabrel_RecordInfo &record);
    // The skin colour index of a record type (1 alarm, 2 motion, 3 regular, 4 manual).
    static int colourIndex(uint32_t recordType);

    // Puts a search result on the row of its channel and returns that row; a 17th channel gets
    // none (-1).
    int add(const Zabrel_RecordInfo &record);
    // Shows one record played from the record list on a row (0-15) in place of what it held;
    // false for a row out of range. The searched rows do not grow.
    bool setDirect(int row, const Zabrel_RecordInfo &record);
    void clear();

    int lastRow() const { return m_lastRow; }
    bool isEmpty(int row) const { return m_rows.value(row).isEmpty(); }
    QList<Zabrel_RecordInfo> records(int row) const { return m_rows.value(row).values(); }
    // The records a click at t plays on a row: nothing when t lies before the row's first file,
    // else every file that ends after t, in start order.
    QList<Zabrel_RecordInfo> recordsFrom(int row, qint64 t) const;
    // The rows an operation given row acts on: all searched rows with synchronous play, else
    // the row itself when it is a searched row.
    QList<int> rowsFor(int row, bool sync) const;

private:
    QMap<int, QMap<qint64, Zabrel_RecordInfo>> m_rows;
    QMap<QString, int> m_keys;
    int m_lastRow = -1;
};
