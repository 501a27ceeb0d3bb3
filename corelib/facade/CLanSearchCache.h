#pragma once
// The devices found by the local-network searches, kept by key (serial + "_" + MAC) for the
// address services. Entries are replaced by key and never removed while the library runs.

#include <cstdint>

#include <QByteArray>
#include <QMap>
#include <QMutex>

#include "zabrel_records.h"

class CLanSearchCache
{
public:
    // The process-wide object; the device log-in model empties it at every start of the library.
    static CLanSearchCache *instance();

    // Stores a copy under the key, replacing an older one.
    void store(const QByteArray &key, const Zabrel_LanDeviceInfo &record);
    // 1 found (copied), 0 not found, -1 null output. A key holding "000000000000" is a pattern:
    // those zeros are left out and the first entry (in key order) whose key contains the rest
    // matches.
    int get(const QByteArray &key, Zabrel_LanDeviceInfo *out) const;
    // 1 when an entry's address text equals the address (first in key order), 0 none, -1 null output.
    int findByAddress(const QByteArray &address, Zabrel_LanDeviceInfo *out) const;
    int countByAddress(const QByteArray &address) const;
    void clear();

    // The address text of a record, read only up to its field's end.
    static QByteArray addressOf(const Zabrel_LanDeviceInfo &record);

private:
    mutable QMutex m_mutex;
    QMap<QByteArray, Zabrel_LanDeviceInfo> m_entries;
};
