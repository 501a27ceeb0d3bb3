/*
 * Turns stored rows into insert lines and such lines back into bound values. On the way out the
 * declared column type picks each literal's form, and LineReader reads that form back, so
 * formatValue and LineReader::value have to change together. An import takes a line through
 * parsing, column checks, the row rules, the stored rows and the device limit, in that order, and
 * the first stage that objects decides which counter the line lands in. The import opens no
 * transaction: rows inserted before a later line fails stay in the table.
 */
#include "CDeviceBackupFile.h"

#include <algorithm>

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include "CSqliteStore.h"
#include "DeviceRowRules.h"
#include "StoreEvents.h"
#include "StorePasswords.h"

namespace {
const QString kTable = QStringLiteral("Devices");

enum class ValueKind { Number, Blob, Text };

// Matches by substring, so a length in the type does not matter: VARCHAR(64) contains CHAR and
// gives Text, INTEGER contains INT and gives Number. The text words are tried first and win when a
// type contains both. An empty or unknown type ends as Text.
ValueKind kindOf(const QString &declaredType)
{
    const QString t = declaredType.toUpper();
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return ValueKind::Text;
    if (t.contains(QLatin1String("BLOB")))
        return ValueKind::Blob;
    static const char *const numberTypes[] = {"INT", "REAL", "DOUB", "FLOA", "NUMERIC", "DECIMAL", "BOOL"};
    for (const char *n : numberTypes) {
        if (t.contains(QLatin1String(n)))
            return ValueKind::Number;
    }
    return ValueKind::Text;
}

// The form has to be one LineReader::value accepts. Text doubles its quotes, which quoted()
// undoes: Bob's gate is written as 'Bob''s gate'.
QByteArray formatValue(ValueKind kind, const QVariant &value)
{
    switch (kind) {
    case ValueKind::Number:
        // A NULL number is written as null so that the line reads back.
        return value.isNull() ? QByteArrayLiteral("null") : value.toString().toUtf8();
    case ValueKind::Blob:
        return value.isNull() ? QByteArrayLiteral("null") : "E'" + value.toByteArray().toHex() + "'";
    case ValueKind::Text:
        break;
    }
    // Text has no null form: a NULL becomes '' in the line and comes back as an empty string.
    QByteArray text = value.isNull() ? QByteArray() : value.toString().toUtf8();
    text.replace('\'', "''");
    return '\'' + text + '\'';
}

// A small reader over one line.
class LineReader
{
public:
    // Keeps a reference, not a copy: the line must outlive the reader, as it does in parseLine,
    // where the reader is a local.
    explicit LineReader(const QByteArray &line)
        : m_s(line)
    {
    }

    void skipSpace()
    {
        // The carriage return counts as space so that a line with a CRLF ending still reaches
        // atEnd() once importFrom has cut its line feed.
        while (m_pos < m_s.size() && (m_s.at(m_pos) == ' ' || m_s.at(m_pos) == '\t' || m_s.at(m_pos) == '\r'))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSpace();
        return m_pos >= m_s.size();
    }
    // On a mismatch nothing but spaces has been passed, so the caller can try another token at the
    // same place.
    bool take(char c)
    {
        skipSpace();
        if (m_pos < m_s.size() && m_s.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool takeWord(const char *word)
    {
        skipSpace();
        const QByteArray w(word);
        if (m_s.mid(m_pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        // The word has to end here: "values(" matches "values", "valuesX" does not. The position
        // moves only on a match, which lets value() try null first and then go on to a number.
        const int after = m_pos + w.size();
        if (after < m_s.size() && isIdentChar(m_s.at(after)))
            return false;
        m_pos = after;
        return true;
    }
    QString identifier()
    {
        skipSpace();
        const int start = m_pos;
        while (m_pos < m_s.size() && isIdentChar(m_s.at(m_pos)))
            ++m_pos;
        return QString::fromLatin1(m_s.mid(start, m_pos - start));
    }
    // Two kinds of nothing leave this method and must be kept apart: nullopt says the text is no
    // literal and fails the line, an invalid QVariant is the literal null.
    std::optional<QVariant> value()
    {
        skipSpace();
        if (m_pos >= m_s.size())
            return std::nullopt;
        const char c = m_s.at(m_pos);
        if (c == '\'')
            return quoted();
        if ((c == 'E' || c == 'e') && m_pos + 1 < m_s.size() && m_s.at(m_pos + 1) == '\'') {
            ++m_pos;
            const std::optional<QVariant> hex = quoted();
            // The digits are checked before decoding because QByteArray::fromHex skips characters
            // that are not hex digits instead of failing. Lower case is what toHex writes: E'0aff'
            // gives the two bytes 0a and ff.
            static const QRegularExpression hexDigits(QStringLiteral("^[0-9a-f]+$"));
            if (!hex || !hexDigits.match(hex->toString()).hasMatch())
                return std::nullopt;
            return QVariant(QByteArray::fromHex(hex->toString().toLatin1()));
        }
        if (takeWord("null"))
            return QVariant();
        const int start = m_pos;
        if (m_pos < m_s.size() && m_s.at(m_pos) == '-')
            ++m_pos;
        const int digits = m_pos;
        while (m_pos < m_s.size() && m_s.at(m_pos) >= '0' && m_s.at(m_pos) <= '9')
            ++m_pos;
        if (m_pos == digits)
            return std::nullopt;
        bool ok = false;
        // A number beyond 64 bits clears ok and fails the line, so it is not stored as some other
        // number.
        const qlonglong n = m_s.mid(start, m_pos - start).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(n);
    }

private:
    static bool isIdentChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
    // Called with the position on the opening quote. Bytes are gathered first and decoded as UTF-8
    // at the end, so a character of several bytes is not split.
    std::optional<QVariant> quoted()
    {
        ++m_pos; // opening quote
        QByteArray text;
        while (m_pos < m_s.size()) {
            const char c = m_s.at(m_pos++);
            if (c != '\'') {
                text.append(c);
                continue;
            }
            // Two quotes in a row are one quote of the text: in 'a''b' the quote after a is
            // followed by another, so one is kept and reading goes on to give a'b. A quote
            // followed by anything else ends the value.
            if (m_pos < m_s.size() && m_s.at(m_pos) == '\'') {
                text.append('\'');
                ++m_pos;
                continue;
            }
            return QVariant(QString::fromUtf8(text));
        }
        return std::nullopt; // unterminated
    }

    const QByteArray &m_s;
    int m_pos = 0;
};
} // namespace

// The two lists run in parallel and grow together, or the insert would bind values to the wrong
// columns. A line that lacks a needed column is turned down before anything is appended.
QString CDeviceBackupFile::completeLine(QStringList *columns, QVariantList *values)
{
    const auto holds = [columns](const char *column) {
        return columns->contains(QLatin1String(column), Qt::CaseInsensitive);
    };
    // What a device row cannot be without (the table's NOT NULL columns): refused, with the
    // column named.
    for (const char *column : {"GroupID", "Name", "Port", "UserName", "LoginType"}) {
        if (!holds(column))
            return QStringLiteral("the line lacks the column %1").arg(QLatin1String(column));
    }
    // Counts and kinds a line may leave out are stored as the 0 the load would read, and the
    // rule checks them as such; a missing address is an empty one.
    for (const char *column : {"AnalogChan", "DigitalChan", "AlarmChan", "DeviceType", "Vendor", "AlarmInputChan"}) {
        if (!holds(column)) {
            columns->append(QLatin1String(column));
            values->append(qlonglong(0));
        }
    }
    if (!holds("Address")) {
        columns->append(QStringLiteral("Address"));
        values->append(QString(QLatin1String("")));
    }
    return QString();
}

CDeviceBackupFile::CDeviceBackupFile(CSqliteStore &store)
    : m_store(store)
{
}

QString CDeviceBackupFile::fileName(const QString &folder)
{
    return folder + QStringLiteral("/devices.backup");
}

// Column names go in bare, so parseLine reads them back only when they consist of letters, digits
// and underscores. A position beyond the end of `types` yields an empty type, which is written as
// text.
QByteArray CDeviceBackupFile::formatLine(const QString &table, const QStringList &columns, const QStringList &types,
                                         const QVariantList &values)
{
    QByteArrayList parts;
    for (int i = 0; i < values.size(); ++i)
        parts.append(formatValue(kindOf(types.value(i)), values.at(i)));
    return QStringLiteral("insert into %1(").arg(table).toUtf8() + columns.join(QLatin1Char(',')).toUtf8() + ") values("
           + parts.join(',') + ");";
}

std::optional<BackupLine> CDeviceBackupFile::parseLine(const QByteArray &line)
{
    LineReader r(line);
    BackupLine parsed;
    if (!r.takeWord("insert") || !r.takeWord("into"))
        return std::nullopt;
    parsed.table = r.identifier();
    if (parsed.table.isEmpty() || !r.take('('))
        return std::nullopt;
    // At least one column is needed, and a comma must be followed by another name: "(ID,)" fails
    // on the empty identifier.
    do {
        const QString column = r.identifier();
        if (column.isEmpty())
            return std::nullopt;
        parsed.columns.append(column);
    } while (r.take(','));
    if (!r.take(')') || !r.takeWord("values") || !r.take('('))
        return std::nullopt;
    do {
        const std::optional<QVariant> v = r.value();
        if (!v)
            return std::nullopt;
        parsed.values.append(*v);
    } while (r.take(','));
    if (!r.take(')'))
        return std::nullopt;
    // The semicolon may be missing, but only spaces may follow it, so a second statement on the
    // line fails the whole line. So does a count that differs: two columns with one value have no
    // pairing.
    r.take(';');
    if (!r.atEnd() || parsed.values.size() != parsed.columns.size())
        return std::nullopt;
    return parsed;
}

int CDeviceBackupFile::exportTo(const QString &folder)
{
    QByteArrayList lines;
    const QStringList tables = m_store.tables();
    for (const QString &table : tables) {
        if (!table.startsWith(kTable))
            continue;
        QStringList columns, types;
        for (const auto &column : m_store.columnTypes(table)) {
            columns.append(column.first);
            types.append(column.second);
        }
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        // The values are paired with columnTypes by position, so both have to list the columns in
        // table order. Sorting by ID also means that an import into a nearly full list takes the
        // lowest IDs first.
        const SqlResult rows = m_store.run(QStringLiteral("SELECT * FROM \"%1\" ORDER BY ID").arg(quoted));
        for (const QVariantList &row : rows.rows)
            lines.append(formatLine(table, columns, types, row));
    }
    // QSaveFile writes beside the old file and replaces it in commit(), so a return before that
    // leaves the old file as it was. A failed write is remembered and makes commit() fail, which
    // is why write() is not checked. The permissions are narrowed to the owner before the first
    // row, with its user name and password text, is written.
    QSaveFile file(fileName(folder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return -1;
    for (const QByteArray &line : lines)
        file.write(line + '\n');
    return file.commit() ? 0 : -1;
}

int CDeviceBackupFile::importFrom(const QString &folder, DeviceImportReport *report)
{
    QFile file(fileName(folder));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QSet<QString> known;
    QHash<QString, QString> canonical; // column names as the table spells them
    for (const auto &column : m_store.columnTypes(kTable)) {
        known.insert(column.first.toLower());
        canonical.insert(column.first.toLower(), column.first);
    }
    // Counted once and then raised with each insert, so the limit check needs no query per line.
    const SqlResult countRows = m_store.run(QStringLiteral("SELECT COUNT(*) FROM Devices"));
    int stored = countRows.ok && !countRows.rows.isEmpty() ? countRows.rows.first().value(0).toInt() : 0;
    const auto groupExists = [this](qlonglong id) {
        const SqlResult r = m_store.run(QStringLiteral("SELECT 1 FROM Groups WHERE ID = ?"), {id});
        return r.ok && !r.rows.isEmpty();
    };
    // `where` is spliced into the statement and must be fixed text of this code; what comes from
    // the line goes in as the bound value.
    const auto holds = [this](const QString &where, const QVariant &value) {
        const SqlResult r = m_store.run(QStringLiteral("SELECT 1 FROM Devices WHERE %1 LIMIT 1").arg(where), {value});
        return r.ok && !r.rows.isEmpty();
    };
    // What the stored rows refuse: a name or address another device has (as adding by hand
    // refuses them), a group that holds as many devices as its list can show.
    const auto storedRowProblem = [this, &holds](const QHash<QString, QVariant> &row) {
        const QVariant name = row.value(QStringLiteral("name"));
        if (!name.isNull() && holds(QStringLiteral("Name = ?"), name))
            return QStringLiteral("the name is taken");
        const QVariant address = row.value(QStringLiteral("address"));
        if (!address.toString().isEmpty() && holds(QStringLiteral("Address = ?"), address))
            return QStringLiteral("the address is taken");
        const SqlResult inGroup = m_store.run(QStringLiteral("SELECT COUNT(*) FROM Devices WHERE GroupID = ?"),
                                              {row.value(QStringLiteral("groupid"), 0)});
        if (inGroup.ok && !inGroup.rows.isEmpty()
            && inGroup.rows.first().value(0).toInt() >= DeviceRowRules::kMaxGroupDevices)
            return QStringLiteral("the group holds %1 devices").arg(DeviceRowRules::kMaxGroupDevices);
        return QString();
    };
    DeviceImportReport counts;
    QStringList unreadable; // devices stored without their password
    int lineNumber = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        ++lineNumber;
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<BackupLine> parsed = parseLine(line);
        bool usable = parsed && parsed->table == kTable;
        QStringList columns;
        QSet<QString> seen;
        if (usable) {
            for (const QString &column : parsed->columns) {
                const QString key = column.toLower();
                // Keys are in lower case, so "Name" and "NAME" in one line count as the same
                // column given twice.
                if (!known.contains(key) || seen.contains(key)) {
                    usable = false;
                    break;
                }
                seen.insert(key);
                columns.append(canonical.value(key));
            }
        }
        if (!usable) {
            ++counts.malformed;
            writeStoreLog(QStringLiteral("import devices: line %1 skipped, not a device row").arg(lineNumber));
            continue;
        }
        QVariantList values = parsed->values;
        QString problem = completeLine(&columns, &values);
        QHash<QString, QVariant> row;
        for (int i = 0; i < columns.size(); ++i)
            row.insert(columns.at(i).toLower(), values.at(i));
        if (problem.isEmpty())
            problem = DeviceRowRules::problem(row, groupExists);
        // The ID is looked up before name and address. When an export is read back into its own
        // store, row 3 finds itself here and counts as failed; storedRowProblem would find the
        // row's own name taken and count it as refused.
        if (problem.isEmpty() && row.contains(QStringLiteral("id"))
            && holds(QStringLiteral("ID = ?"), row.value(QStringLiteral("id")))) {
            ++counts.failed; // the row is there already
            continue;
        }
        if (problem.isEmpty())
            problem = storedRowProblem(row);
        if (!problem.isEmpty()) {
            ++counts.refused;
            writeStoreLog(QStringLiteral("import devices: line %1 refused, %2").arg(lineNumber).arg(problem));
            continue;
        }
        // Checked last, so only lines that could have been stored count as over the limit. Reading
        // goes on, and later lines still reach their own counters.
        if (stored >= DeviceRowRules::kDeviceLimit) {
            ++counts.overLimit;
            writeStoreLog(QStringLiteral("import devices: line %1 left out, the list holds %2 devices")
                              .arg(lineNumber)
                              .arg(DeviceRowRules::kDeviceLimit));
            continue;
        }
        QStringList placeholders;
        for (int i = 0; i < columns.size(); ++i)
            placeholders.append(QStringLiteral("?"));
        // Changes only `values`; `row` keeps the name that is reported below. The column names in
        // the statement are the table's own spelling from `canonical`, and the values are bound.
        const bool passwordKept = keepReadablePassword(columns, &values);
        const SqlResult r = m_store.run(QStringLiteral("INSERT INTO Devices (%1) VALUES (%2)")
                                            .arg(columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(','))),
                                        values);
        if (r.ok) {
            ++counts.imported;
            ++stored;
            if (!passwordKept)
                unreadable.append(row.value(QStringLiteral("name")).toString());
        } else {
            ++counts.failed;
            writeStoreLog(QStringLiteral("import devices: line %1 not stored, %2").arg(lineNumber).arg(r.error.text()));
        }
    }
    // Said once for the whole file: which devices came without their password.
    raiseRowsDamaged(fileName(folder), unreadable);
    writeStoreLog(QStringLiteral("import devices: %1 stored, %2 not device rows, %3 failed, %4 refused, %5 beyond "
                                 "the limit, %6 without their password")
                      .arg(counts.imported)
                      .arg(counts.malformed)
                      .arg(counts.failed)
                      .arg(counts.refused)
                      .arg(counts.overLimit)
                      .arg(unreadable.size()));
    if (report)
        *report = counts;
    return 0;
}

bool CDeviceBackupFile::keepReadablePassword(const QStringList &columns, QVariantList *values)
{
    const auto column = std::find_if(columns.begin(), columns.end(), [](const QString &name) {
        return name.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0;
    });
    // A line without a password column has lost nothing, so its device is not reported as
    // unreadable.
    if (column == columns.end())
        return true;
    const qsizetype at = column - columns.begin();
    QByteArray clear;
    if (readStoredDevicePassword(values->at(at), &clear))
        return true;
    // Another installation's key (or a damaged file): the device comes without a password,
    // never with the noise its text deciphers to here.
    (*values)[at] = encipherDevicePassword(QByteArray());
    return false;
}
