#pragma once
// The rows of the record list: one row per found recording, seven columns, and the recording and
// its download states kept on the item of column 0 under fixed item-data roles (user roles, the
// progress first, which the progress delegate paints). Rows are only
// appended and removed all together, so a row number stays a row's id until the next search.

#include <QStandardItemModel>

#include "zabrel_client.h"

class RecordListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column { DeviceName, ChannelName, Type, Begin, End, Length, Operation, ColumnCount };
    enum Role {
        ProgressRole = Qt::UserRole, // file download per mille, on columns 0 and 5
        WndRole = Qt::UserRole + 22,
        DeviceRole = Qt::UserRole + 23,
        ChannelRole = Qt::UserRole + 24,
        TypeRole = Qt::UserRole + 26,
        StartRole = Qt::UserRole + 27, // seconds since 1970, 64-bit
        EndRole = Qt::UserRole + 28,
        SizeRole = Qt::UserRole + 29,   // KB
        SourceRole = Qt::UserRole + 30, // 1 from a device search, 0 local
        FileNameRole = Qt::UserRole + 36,
        LocalPathRole = Qt::UserRole + 37,    // the file a file download writes
        HandleRole = Qt::UserRole + 38,       // the running download's handle
        FileStateRole = Qt::UserRole + 39,    // 1 running, 0 finished, -1 failed or stopped; absent: never started
        TimeFileRole = Qt::UserRole + 40,     // the file a finished download by time wrote
        TimeStateRole = Qt::UserRole + 41,    // 0 none, 1 running, 2 finished
        TimePartialRole = Qt::UserRole + 42,  // the file a running download by time writes
        CancelRole = Qt::UserRole + 43,       // the operator asked to cancel the running download
        LastProgressRole = Qt::UserRole + 45, // clock reading (ms) of the last progress of a running download
        ProviderRole = Qt::UserRole + 44,
    };
    enum FileState { FileFailed = -1, FileFinished = 0, FileRunning = 1 };
    enum TimeState { TimeNone = 0, TimeRunning = 1, TimeFinished = 2 };

    explicit RecordListModel(QObject *parent = nullptr);

    // Appends a row: the texts of columns 0 to 5 and the record's fields under their roles.
    int appendRecord(const Zabrel_RecordInfo &record, int source, const QStringList &texts);
    // The record of a row rebuilt from its roles (zero-filled, the name cut to stay terminated).
    Zabrel_RecordInfo record(int row) const;
    // The first row of a recording, by device, channel and device file name; -1 when none.
    int findRow(long device, int channel, const QString &fileName) const;
    bool matches(int row, long device, int channel, const QString &fileName) const;
    // The row whose file or time download runs; -1 when none.
    int runningRow() const;
    bool anyDownloading() const;

    QVariant value(int row, int role) const;
    void setValue(int row, int role, const QVariant &value);
    int fileState(int row) const; // -2 when never started
    int timeState(int row) const;
    // The file download's progress, on columns 0 and 5.
    void setProgress(int row, int perMille);
    int progress(int row) const;
};
