#pragma once
// The per-channel alarm settings in memory, filled from the alarm-setting store at each
// log-in and changed by the alarm-settings exports. Records are kept by (device id, channel),
// so any channel number has its own record.
//
// The cache's lock guards the map and the records' fields; the store's statements may run
// under it (the store's statement lock is the inner one).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QMutex>

#include "AlarmSettingRow.h"
#include "zabrel_api_alarmsettings.h"

class CAlarmSettingCache : public IAlarmRowSink
{
public:
    // The process's cache, created on first use.
    static CAlarmSettingCache &instance();

    // Files rows in order: a device channel seen for the first time gets a new record; a row
    // whose slot is outside 0..7 adds only that record. Later rows of a slot win.
    void fileRows(const std::vector<AlarmSettingRow> &rows) override;

    // Keeps the five fields of each entry of `values` in the record of values' device channel.
    // Runs `persist` under the cache's lock, after the change: `created` is the new record when
    // the channel had none (its rows are still to be made), else null.
    void store(const AlarmSettingRecord &values, const std::function<void(const AlarmSettingRecord *created)> &persist);

    // Copies the five fields of each entry and the channel of out's device channel into *out;
    // false when that channel has no record.
    bool copyTo(AlarmSettingRecord *out) const;

    void clear();
    int count() const;

private:
    using Key = std::pair<uint32_t, int32_t>;
    static AlarmSettingRecord &recordFor(std::map<Key, AlarmSettingRecord> &records, uint32_t devId, int32_t channel,
                                         bool *created = nullptr);

    mutable QMutex m_lock;
    std::map<Key, AlarmSettingRecord> m_records;
};
