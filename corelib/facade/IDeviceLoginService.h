#pragma once
// What the data facade asks of the device log-in model and the reachability probe.
//
// The facade never owns the implementation: the log-in model registers itself with
// CDataCenter::setDeviceLoginService() when it starts and unregisters (nullptr) before it is
// destroyed. Without a registered service the facade behaves as if no device answered and no
// device were logged in. Every call may come from any thread; none of them blocks for long
// except probeAddress(), which waits at most its time-out. When another client user logs in,
// the previous user's device records are marked Removed and leave the list; a model that still
// holds one should drop it.

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QString>

// Facts that a local-network search learnt about a device; filled from the search cache.
struct LanDeviceFacts
{
    QByteArray address; // IPv4 address, dotted text
    uint32_t tcpPort = 0;
    QByteArray mac;    // MAC address text
    QByteArray serial; // cloud serial number
};

class IDeviceLoginService
{
public:
    virtual ~IDeviceLoginService() = default;

    // One reachability probe of an address (a dotted IPv4 text or a host name); true when it
    // answered within timeoutMs. A failed probe only decides the queue, never the log-in.
    virtual bool probeAddress(const QByteArray &address, int timeoutMs) = 0;

    // Queues a device for log-in: the answering queue when `answering`, else the
    // not-answering queue. A device sits in at most one queue.
    virtual void queueDevice(uint32_t deviceId, bool answering) = 0;

    // Probes `address` (none when empty) and queues the device as `queueDevice` does, then calls
    // `probed` with the probe's answer. A service with threads of its own does this off the
    // caller's thread and returns at once; this one does it in the call.
    virtual void probeAndQueue(uint32_t deviceId, const QByteArray &address, int timeoutMs,
                               std::function<void(bool answered)> probed)
    {
        const bool answered = !address.isEmpty() && probeAddress(address, timeoutMs);
        queueDevice(deviceId, answered);
        if (probed)
            probed(answered);
    }

    // The device's log-in data changed: log it out with its stored handle, then queue it on
    // the answering queue.
    virtual void relogin(uint32_t deviceId) = 0;

    // The device is being removed: close everything that shows it (its windows, talk), log it
    // out, then call `done` exactly once, on any thread, with the removal result (0 or more:
    // logged out, the facade purges the device; below 0: the removal failed, the device stays).
    virtual void logoutForRemoval(uint32_t deviceId, std::function<void(int result)> done) = 0;

    // One link-status sweep over the devices just loaded (after each loader pass). Called with
    // the facade's loader mutex held: start the sweep's own thread and return; do not wait here
    // for the device or group list exports, which take that mutex.
    virtual void startSweep() = 0;

    // The device was purged: drop its run-time state (status, configuration block, channel
    // states).
    virtual void dropDeviceState(uint32_t deviceId) = 0;

    // Local-network search cache: the result found at this IPv4 address, if any.
    virtual bool findLanDeviceByAddress(const QByteArray &address, LanDeviceFacts *out) = 0;

    // Local-network search cache: the result kept under key (serial + "_" + MAC), if any.
    virtual bool lanDeviceByKey(const QString &key, LanDeviceFacts *out) = 0;
};
