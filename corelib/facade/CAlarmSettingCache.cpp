/*
 * Keeps alarm settings per device channel in one process-wide map, behind one mutex. Rows read
 * from the store come in through fileRows and edits through store; copyTo hands the values out.
 * Both writers go through recordFor, which makes a missing record, while copyTo only looks one up.
 * Callers get copies, so no reference into the map outlives the lock.
 */
#include "CAlarmSettingCache.h"

#include <optional>

#include <QMutexLocker>

namespace {
void copyFields(const AlarmSettingEntry &from, AlarmSettingEntry &to)
{
    to.Enable = from.Enable;
    to.Sound = from.Sound;
    to.SoundFile = from.SoundFile;
    to.MaxWnd = from.MaxWnd;
    to.ExtraValue = from.ExtraValue;
}
} // namespace

CAlarmSettingCache &CAlarmSettingCache::instance()
{
    static CAlarmSettingCache cache;
    return cache;
}

AlarmSettingRecord &CAlarmSettingCache::recordFor(std::map<Key, AlarmSettingRecord> &records, uint32_t devId,
                                                  int32_t channel, bool *created)
{
    // Leaves an existing record untouched; only a new one gets its key fields written, so map key
    // and record always agree. The caller must hold m_lock.
    const auto [it, added] = records.try_emplace(Key{devId, channel});
    if (added) {
        it->second.DevID = devId;
        it->second.Channel = channel;
    }
    if (created)
        *created = added;
    return it->second;
}

void CAlarmSettingCache::fileRows(const std::vector<AlarmSettingRow> &rows)
{
    QMutexLocker lock(&m_lock);
    for (const AlarmSettingRow &row : rows) {
        AlarmSettingRecord &record = recordFor(m_records, row.devId, row.channel);
        if (row.slot < 0 || row.slot >= AlarmSettingSlotCount)
            continue;
        // ExtraValue is not among the row's fields, so filing a row leaves whatever store() put
        // there.
        AlarmSettingEntry &entry = record.Entries[row.slot];
        entry.Enable = row.enable;
        entry.Sound = row.sound;
        entry.SoundFile = row.soundFile;
        entry.MaxWnd = row.maxWnd;
    }
}

void CAlarmSettingCache::store(const AlarmSettingRecord &values,
                               const std::function<void(const AlarmSettingRecord *created)> &persist)
{
    QMutexLocker lock(&m_lock);
    bool created = false;
    AlarmSettingRecord &record = recordFor(m_records, values.DevID, values.Channel, &created);
    std::optional<AlarmSettingRecord> fresh;
    // The copy is taken before the new values go in, so persist sees the record with its default
    // entries.
    if (created)
        fresh = record;
    for (int i = 0; i < AlarmSettingSlotCount; ++i)
        copyFields(values.Entries[i], record.Entries[i]);
    if (persist)
        persist(fresh ? &*fresh : nullptr);
}

bool CAlarmSettingCache::copyTo(AlarmSettingRecord *out) const
{
    QMutexLocker lock(&m_lock);
    const auto it = m_records.find(Key{out->DevID, out->Channel});
    if (it == m_records.end())
        return false;
    for (int i = 0; i < AlarmSettingSlotCount; ++i)
        copyFields(it->second.Entries[i], out->Entries[i]);
    out->Channel = it->second.Channel;
    return true;
}

void CAlarmSettingCache::clear()
{
    QMutexLocker lock(&m_lock);
    m_records.clear();
}

int CAlarmSettingCache::count() const
{
    QMutexLocker lock(&m_lock);
    return static_cast<int>(m_records.size());
}
