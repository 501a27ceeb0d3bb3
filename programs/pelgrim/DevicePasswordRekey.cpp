#include "DevicePasswordRekey.h"

#include <QFile>
#include <QList>

#include <sqlite3.h>

#include "CBlowFish.h"

namespace {
constexpr size_t kFieldBytes = 64; // a password field's cipher text, at most

struct Row
{
    qint64 id = 0;
    QString name;
    QByteArray stored;
};

const uint8_t *keyBytes(const QByteArray &key)
{
    return reinterpret_cast<const uint8_t *>(key.constData());
}

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The rows of the device table, false when the file has none with these columns.
bool readRows(sqlite3 *db, QList<Row> *rows)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT ID, Name, Password FROM Devices ORDER BY ID", -1, &st, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Row row;
        row.id = sqlite3_column_int64(st, 0);
        row.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
        row.stored = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 2)));
        rows->append(row);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}
} // namespace

bool DevicePasswordRekey::decipher(const QByteArray &stored, const QByteArray &key, QByteArray *clear)
{
    if (key.isEmpty())
        return false;
    QByteArray text;
    // Any text of whole blocks deciphers to something; only the password that enciphers back
    // to the very same text under this key is the one stored.
    if (!CBlowFish::decryptStored(stored, keyBytes(key), size_t(key.size()), &text, kFieldBytes)
        || CBlowFish::encryptStored(text, keyBytes(key), size_t(key.size())) != stored)
        return false;
    *clear = text;
    return true;
}

DevicePasswordRekey::Result DevicePasswordRekey::apply(const QString &databaseFile, const QByteArray &fromKey,
                                                       const QByteArray &toKey)
{
    Result result;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        result.ok = true; // no database: the library keeps it aside as damaged
        return result;
    }
    QList<Row> rows;
    if (!readRows(db, &rows)) {
        sqlite3_close(db);
        result.ok = true;
        return result;
    }
    sqlite3_stmt *update = nullptr;
    bool ok = exec(db, "BEGIN IMMEDIATE")
              && sqlite3_prepare_v2(db, "UPDATE Devices SET Password = ? WHERE ID = ?", -1, &update, nullptr)
                     == SQLITE_OK;
    for (const Row &row : rows) {
        if (!ok)
            break;
        if (row.stored.isEmpty())
            continue; // no password stored: nothing to decipher
        QByteArray clear;
        QByteArray restored;
        if (!decipher(row.stored, fromKey, &clear)) {
            result.unreadable.append(row.name);
        } else if (fromKey == toKey) {
            clear.fill('\0');
            continue;
        } else {
            restored = CBlowFish::encryptStored(clear, keyBytes(toKey), size_t(toKey.size()));
            clear.fill('\0');
        }
        ok = sqlite3_bind_text(update, 1, restored.constData(), int(restored.size()), SQLITE_TRANSIENT) == SQLITE_OK
             && sqlite3_bind_int64(update, 2, row.id) == SQLITE_OK && sqlite3_step(update) == SQLITE_DONE;
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    ok = ok && exec(db, "COMMIT");
    if (!ok)
        exec(db, "ROLLBACK");
    sqlite3_close(db);
    result.ok = ok;
    return result;
}
