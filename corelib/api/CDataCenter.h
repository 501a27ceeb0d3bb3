#pragma once
// The data facade: devices, groups, users and the user's data.

#include <cstdint>

class CDataCenter
{
public:
    static CDataCenter *instance();
    static void UnInstance();

    // 0 main program, 1 record-plan program (ZabrelClientType).
    void setClientType(int32_t type) { m_clientType = type; }
    int32_t clientType() const { return m_clientType; }

    // Writes the in-memory record of the device back to its store.
    void saveDeviceRecord(int32_t deviceId);

private:
    CDataCenter() = default;
    int32_t m_clientType = 0;
};
