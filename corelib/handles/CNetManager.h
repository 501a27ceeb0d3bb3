#pragma once
// Starts record searches on devices (request 402 to the playback model). It also keeps the two
// callback words the client hands to the library's initialisation, which nothing reads.

#include <QObject>

#include <atomic>
#include <cstdint>

struct DeviceRecordQuery
{
    int32_t deviceId = 0;
    uint8_t channel = 0;
    uint32_t begin = 0; // seconds since 1970
    uint32_t end = 0;
    uint8_t recordType = 0;
};

class CNetManager : public QObject
{
    Q_OBJECT
public:
    static CNetManager *instance();

    // A zero word leaves the kept one unchanged.
    void setCallbacks(uintptr_t first, uintptr_t second);
    // Posts request 402 for the query with the caller's tag; 0.
    int32_t QueryDeviceRecord(const DeviceRecordQuery &query, int32_t tag);

private:
    CNetManager() = default;
    std::atomic<uintptr_t> m_first{0};
    std::atomic<uintptr_t> m_second{0};
};
