#pragma once
// The time periods of the user's backup plan, grouped in numbered weeks, read from
// "backupPeriod.xml" in the user folder at each log-in. The library keeps the values as read
// and never writes the file. Only the loader thread touches the object.

#include <cstdint>
#include <vector>

struct CXmlBackupPeriod
{
    int32_t index = 0; // 0 for the first period of its week, then 1, 2, ...
    int32_t Status = 0;
    int32_t StartTime = 0;
    int32_t EndTime = 0;
};

struct CXmlBackupWeek
{
    int32_t WeekNo = 0;
    std::vector<CXmlBackupPeriod> periods;
};

class CXmlBackupPeriodTimeManager
{
public:
    // Reads the file at `path` (local 8-bit): 0, or -101 no path, -102 the file cannot be
    // loaded or parsed, -201 no "BackupManager" element. The weeks are emptied first, whatever
    // the result.
    int loadFile(const char *path);

    void clear() { m_weeks.clear(); }
    const std::vector<CXmlBackupWeek> &weeks() const { return m_weeks; }

private:
    std::vector<CXmlBackupWeek> m_weeks;
};
