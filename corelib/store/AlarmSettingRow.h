#pragma once
// The rows of the alarm-setting store as read, and where they are filed.

#include <cstdint>
#include <string>
#include <vector>

// One row of the store, as read.
struct AlarmSettingRow
{
    uint32_t devId = 0;
    int32_t channel = 0;
    int32_t slot = 0;
    bool enable = false;
    bool sound = false;
    bool maxWnd = false;
    std::string soundFile;
};

// Takes the rows that CAlarmManager::readAllAlarms() read (the alarm-setting cache).
class IAlarmRowSink
{
public:
    virtual ~IAlarmRowSink() = default;
    virtual void fileRows(const std::vector<AlarmSettingRow> &rows) = 0;
};
