#pragma once
// Device passwords of a restored device table (the `Devices` table of devices.db and
// thessor.db) put under the receiving installation's key: each stored password is deciphered
// under the key of the installation that made the backup and enciphered again under this
// one's. A password that does not decipher under that key (a backup without its key from
// another installation, a damaged row) is emptied, never left as noise, and its device named.
// See docs/backup-restore.md.

#include <QByteArray>
#include <QString>
#include <QStringList>

class DevicePasswordRekey
{
public:
    struct Result
    {
        bool ok = false;        // false: the file could not be changed (it is left unfit for use)
        QStringList unreadable; // names of the devices whose password was emptied
    };

    // A file that is no database or holds no device table with passwords is left as it is (ok).
    static Result apply(const QString &databaseFile, const QByteArray &fromKey, const QByteArray &toKey);

    // The clear text of `stored` when it is exactly what `key` makes of a password; false for
    // noise (a wrong key) and for a text that is no stored form.
    static bool decipher(const QByteArray &stored, const QByteArray &key, QByteArray *clear);
};
