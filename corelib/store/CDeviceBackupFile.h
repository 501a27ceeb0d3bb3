#pragma once
// The device list file "devices.backup": one insert line per stored device, written from and
// read back into the Devices table of a store's connection.
//
// Writing turns each row into a line: insert into Devices(ID,GroupID,...) values(3,0,'Gate',...);
// Reading parses each line into a column list and literal values and binds them into an insert
// of our own making; a line is never run as SQL. Lines that do not parse, name another table or
// an unknown column are skipped, and so are rows that break the rules of a device added by hand
// (DeviceRowRules; a name or address taken, a full group) and rows beyond the device limit. A
// password that does not decipher under this installation's key (a file of another
// installation) is stored as no password, and the devices so stored are named in event (7, 4).

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

class CSqliteStore;

struct DeviceImportReport
{
    int imported = 0;  // rows inserted
    int malformed = 0; // non-empty lines that did not parse or named another table or column
    int failed = 0;    // parsed lines whose insert failed (an ID that exists already, ...)
    int refused = 0;   // device rows that break a rule of a device added by hand (a value the
                       // record cannot hold, a name or address taken, a full group)
    int overLimit = 0; // device rows left out because the list was full
};

// One parsed line: the table, its columns and the values in column order.
struct BackupLine
{
    QString table;
    QStringList columns;
    QVariantList values;
};

class CDeviceBackupFile
{
public:
    explicit CDeviceBackupFile(CSqliteStore &store);

    // 0 written, -1 the file cannot be opened for writing (an existing file is then untouched).
    int exportTo(const QString &folder);
    // 0 read to its end, -1 missing or unreadable.
    int importFrom(const QString &folder, DeviceImportReport *report = nullptr);

    // The line of one row; `types` are the declared column types.
    static QByteArray formatLine(const QString &table, const QStringList &columns, const QStringList &types,
                                 const QVariantList &values);
    // Parses one line in the form formatLine writes; nothing when it does not parse.
    static std::optional<BackupLine> parseLine(const QByteArray &line);

    static QString fileName(const QString &folder);

private:
    // A parsed line's columns made whole: the reason it is refused when it lacks a column a
    // device row cannot be without, else the columns it may leave out added with their values.
    static QString completeLine(QStringList *columns, QVariantList *values);
    // Replaces the password among `values` (in the order of `columns`) by the stored form of no
    // password when it does not decipher under this installation's key; false when it did so.
    static bool keepReadablePassword(const QStringList &columns, QVariantList *values);

    CSqliteStore &m_store;
};
