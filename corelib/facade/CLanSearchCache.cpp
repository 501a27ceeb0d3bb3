#include "CLanSearchCache.h"

#include <cstring>

#include <QMutexLocker>

namespace {
const QByteArray kAnySerial("000000000000");
}

CLanSearchCache *CLanSearchCache::instance()
{
    static CLanSearchCache object;
    return &object;
}

QByteArray CLanSearchCache::addressOf(const Zabrel_LanDeviceInfo &record)
{
    return QByteArray(record.IP, int(strnlen(record.IP, sizeof record.IP)));
}

void CLanSearchCache::store(const QByteArray &key, const Zabrel_LanDeviceInfo &record)
{
    QMutexLocker lock(&m_mutex);
    m_entries.insert(key, record);
}

int CLanSearchCache::get(const QByteArray &key, Zabrel_LanDeviceInfo *out) const
{
    if (!out)
        return -1;
    QMutexLocker lock(&m_mutex);
    if (!key.contains(kAnySerial)) {
        auto it = m_entries.constFind(key);
        if (it == m_entries.constEnd())
            return 0;
        *out = it.value();
        return 1;
    }
    QByteArray rest = key;
    rest.replace(kAnySerial, QByteArray());
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        if (it.key().contains(rest)) {
            *out = it.value();
            return 1;
        }
    }
    return 0;
}

int CLanSearchCache::findByAddress(const QByteArray &address, Zabrel_LanDeviceInfo *out) const
{
    if (!out)
        return -1;
    QMutexLocker lock(&m_mutex);
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        if (addressOf(it.value()) == address) {
            *out = it.value();
            return 1;
        }
    }
    return 0;
}

int CLanSearchCache::countByAddress(const QByteArray &address) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it)
        if (addressOf(it.value()) == address)
            ++n;
    return n;
}

void CLanSearchCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}
