#pragma once
// The local-network search over the device connections, the merge of their answers, and the
// address change of a searched device without log-in. Runs on the caller's thread.

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "zabrel_records.h"

struct IpChangeRequest;

class CLanSearch
{
public:
    // A search result as the facade makes it: zeroed, TCP port 34567.
    static Zabrel_LanDeviceInfo defaultRecord();
    // The key a result is kept under, by its kind of answer: 0 serial_MAC, 1 and 5
    // serial_serial, 3 MAC_MAC, any other kind an empty key.
    static QByteArray keyOf(const Zabrel_LanDeviceInfo &record);
    // Drops results with neither a 17-character MAC nor a serial, keeps one result per MAC (or
    // serial); a later answer of kind 3 never replaces an earlier one of kind 0. Orders the rest
    // by address text, and results of one address by their merge key, greater first.
    static std::vector<Zabrel_LanDeviceInfo> mergeAndOrder(const std::vector<Zabrel_LanDeviceInfo> &results);

    // Searches the connections (mode 0: the maker's, Dahua and ONVIF; else the maker's only),
    // keeps every result in the search cache when `store` is set (moving stored devices it
    // matches), and copies into `buffer` at most *count results, leaving out devices already
    // added unless `includeAdded`. *count gets the number copied.
    static void search(Zabrel_LanDeviceInfo *buffer, int32_t *count, bool includeAdded, bool store, int32_t timeoutMs,
                       int32_t mode);

    // The change of a searched device's address without log-in; the result of the maker's
    // connection, 0 without it. When it is above 0 the changed record is kept under `key`.
    static int32_t modifyIpWithoutLogin(const QByteArray &key, const char *address, int32_t port, const char *mask,
                                        const char *gateway, const char *user, const char *password);

    // Keeps a search result and moves the stored device it belongs to.
    static void storeResult(const QByteArray &key, const Zabrel_LanDeviceInfo &record);
};
