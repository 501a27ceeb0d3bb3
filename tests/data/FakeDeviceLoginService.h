/*
 * Answers log-in, probe and LAN look-ups from preset fields and keeps a list of the device ids and
 * addresses it was called with. The lists are appended under one mutex, so calls may come from
 * several threads.
 */
#pragma once
// Test double of the device log-in model and the probe: records what the facade asks of it.

#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include "IDeviceLoginService.h"

class FakeDeviceLoginService : public IDeviceLoginService
{
public:
    // NeverAnswer drops the callback uncalled, which lets a test see what the caller does while a
    // removal stays open.
    enum class Removal { Succeed, Fail, NeverAnswer };

    bool probeAnswers = true;
    Removal removal = Removal::Succeed;
    QMap<QByteArray, LanDeviceFacts> lanByAddress;
    QMap<QString, LanDeviceFacts> lanByKey;

    bool probeAddress(const QByteArray &address, int) override
    {
        QMutexLocker lock(&m_lock);
        probed.append(address);
        return probeAnswers;
    }
    void queueDevice(uint32_t deviceId, bool answering) override
    {
        QMutexLocker lock(&m_lock);
        queued.append({deviceId, answering});
    }
    void relogin(uint32_t deviceId) override
    {
        QMutexLocker lock(&m_lock);
        relogins.append(deviceId);
    }
    void logoutForRemoval(uint32_t deviceId, std::function<void(int)> done) override
    {
        {
            // The lock ends with this inner block, before done is called: the mutex is not
            // recursive, so a callback that enters this object again would otherwise block itself.
            QMutexLocker lock(&m_lock);
            removals.append(deviceId);
        }
        if (removal == Removal::Succeed)
            done(0);
        else if (removal == Removal::Fail)
            done(-3);
    }
    void startSweep() override
    {
        QMutexLocker lock(&m_lock);
        ++sweeps;
    }
    void dropDeviceState(uint32_t deviceId) override
    {
        QMutexLocker lock(&m_lock);
        dropped.append(deviceId);
    }
    bool findLanDeviceByAddress(const QByteArray &address, LanDeviceFacts *out) override
    {
        // An unknown address leaves the caller's record untouched; lanDeviceByKey does the same
        // for an unknown key.
        if (!lanByAddress.contains(address))
            return false;
        *out = lanByAddress.value(address);
        return true;
    }
    bool lanDeviceByKey(const QString &key, LanDeviceFacts *out) override
    {
        if (!lanByKey.contains(key))
            return false;
        *out = lanByKey.value(key);
        return true;
    }

    // The counter is private and read under the lock, so a test may poll it while another thread
    // starts a sweep.
    int sweepCount()
    {
        QMutexLocker lock(&m_lock);
        return sweeps;
    }

    QVector<QByteArray> probed;
    QVector<QPair<uint32_t, bool>> queued;
    QVector<uint32_t> relogins;
    QVector<uint32_t> removals;
    QVector<uint32_t> dropped;

private:
    QMutex m_lock;
    int sweeps = 0;
};
