/*
 * Lets a test run the log-in model without network or database and look at what it did. The test
 * puts records into FakeStore and a result per device id into ScriptedConnection; what a connect
 * learns comes back to the store through mergeLoginResult. Messages end up in CaptureRouter,
 * client events in EventLog, and TableProbe answers the reachability checks. Each of these classes
 * guards its records with a mutex of its own, because a test reads them while other threads write.
 * The mutexes are not recursive, so no method calls a locking one while it holds the lock.
 */
#pragma once
// Test doubles for the device log-in model: an in-memory device store, a scripted connection,
// a router stand-in that keeps every message sent to it, and a recorder of client events.

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>

#include <atomic>
#include <cstring>
#include <map>
#include <vector>

#include "CClientCenter.h"
#include "CPingProbe.h"
#include "CProcessBase.h"
#include "ILoginDeviceStore.h"
#include "ISocketInterFace.h"
#include "IpChangeRequest.h"
#include "TextCodec.h"

// The braces zero the whole record, so fields not set below, such as LoginID and MAC, start as
// zero or empty. DeviceType starts as 2 while a scripted connect reports 7, which lets a test tell
// a learnt type from the initial one.
inline Zabrel_DeviceInfo makeDevice(uint32_t id, const char *address, uint32_t vendor = 0)
{
    Zabrel_DeviceInfo d{};
    d.ID = id;
    copyToField(d.Name, sizeof d.Name, QByteArray(address));
    copyToField(d.Address, sizeof d.Address, QByteArray(address));
    copyToField(d.UserName, sizeof d.UserName, QByteArray("admin"));
    d.Port = 34567;
    d.DeviceType = 2;
    d.Vendor = vendor;
    d.UseCount = 1;
    return d;
}

class FakeStore : public ILoginDeviceStore
{
public:
    void put(const Zabrel_DeviceInfo &d)
    {
        QMutexLocker l(&m);
        devices[d.ID] = d;
    }
    // An unknown id adds a zeroed record to the map, which deviceIds() then lists too. Use
    // device() to ask whether an id exists.
    Zabrel_DeviceInfo get(uint32_t id)
    {
        QMutexLocker l(&m);
        return devices[id];
    }
    void erase(uint32_t id)
    {
        QMutexLocker l(&m);
        devices.erase(id);
    }

    // Hands out a copy, so the caller can work on it without the lock; on an unknown id *out stays
    // untouched.
    bool device(uint32_t id, Zabrel_DeviceInfo *out) override
    {
        QMutexLocker l(&m);
        auto it = devices.find(id);
        if (it == devices.end())
            return false;
        *out = it->second;
        return true;
    }
    std::vector<uint32_t> deviceIds() override
    {
        QMutexLocker l(&m);
        std::vector<uint32_t> ids;
        for (auto &p : devices)
            ids.push_back(p.first);
        return ids;
    }
    // Searches in ascending id order and the first match wins. Records from makeDevice have
    // LoginID 0, so a search for 0 finds the first one that has no handle yet.
    bool deviceByLoginId(int32_t loginId, uint32_t *id) override
    {
        QMutexLocker l(&m);
        for (auto &p : devices)
            if (p.second.LoginID == loginId) {
                *id = p.first;
                return true;
            }
        return false;
    }
    // The key is CloudID, an underscore and MAC. After a scripted connect of device 7 is merged
    // with its CloudID, and with MAC still empty, the matching key is "SERIAL7_".
    bool deviceByCloudSerial(const QByteArray &key, Zabrel_DeviceInfo *out) override
    {
        QMutexLocker l(&m);
        for (auto &p : devices) {
            const QByteArray mine = QByteArray(p.second.CloudID) + '_' + QByteArray(p.second.MAC);
            if (mine == key) {
                *out = p.second;
                return true;
            }
        }
        return false;
    }
    void addUse(uint32_t id) override
    {
        QMutexLocker l(&m);
        devices[id].UseCount++;
    }
    // Merges into the stored record itself under the lock, so no other store call sees half a
    // merge. For an erased device it returns false and leaves *changed as it was.
    bool mergeLoginResult(uint32_t id, const Zabrel_DeviceInfo &attempted, const Zabrel_DeviceInfo &learnt,
                          int32_t loginId, bool *changed) override
    {
        QMutexLocker l(&m);
        auto it = devices.find(id);
        return it != devices.end() && mergeLearntLoginFacts(it->second, attempted, learnt, loginId, changed);
    }
    // The check keeps a late status from bringing an erased device back, since operator[] would
    // create the record again. setLoginId does the same.
    void setLoginStatus(uint32_t id, int32_t s) override
    {
        QMutexLocker l(&m);
        if (devices.count(id))
            devices[id].LoginStatus = s;
    }
    void setLoginId(uint32_t id, int32_t h) override
    {
        QMutexLocker l(&m);
        if (devices.count(id))
            devices[id].LoginID = h;
    }
    // Replaces the whole record, or adds it when the id is new; edits counts both cases.
    int editDevice(uint32_t id, const Zabrel_DeviceInfo &r) override
    {
        QMutexLocker l(&m);
        devices[id] = r;
        ++edits;
        return 0;
    }
    // type and planned are read without the lock, so set them before the model's threads start.
    int32_t clientType() override { return type; }
    bool inRecordPlan(uint32_t id) override { return planned.contains(id); }
    bool autoSyncTime() override { return false; }

    QMutex m;
    std::map<uint32_t, Zabrel_DeviceInfo> devices;
    int edits = 0;
    int32_t type = 0;
    QList<uint32_t> planned;
};

// Answers ConnectDevice from a table: device id -> handle (>= 1) or failure code.
class ScriptedConnection : public ISocketInterFace
{
public:
    // An id without a scripted outcome fails with -10. Success fills the learnt fields of the copy
    // and returns the handle; any outcome below 1, zero included, is also written to LoginStatus.
    int32_t ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy) override
    {
        int32_t outcome;
        {
            QMutexLocker l(&m);
            attempts.append(record.ID);
            outcome = outcomes.count(record.ID) ? outcomes[record.ID] : -10;
        }
        // Runs after the lock is released, so the hook may call setOutcome() or attemptList(), or
        // block, without a deadlock. The outcome was read before it, so a change made in the hook
        // counts from the next attempt.
        if (onConnect)
            onConnect(record.ID);
        if (outcome >= 1) {
            copy->LoginStatus = 1;
            copy->AnalogChan = 4;
            copy->DeviceType = 7;
            copyToField(copy->CloudID, sizeof copy->CloudID, QByteArray("SERIAL") + QByteArray::number(record.ID));
        } else {
            copy->LoginStatus = outcome;
        }
        return outcome;
    }
    bool DisconnectDevice(int32_t h) override
    {
        QMutexLocker l(&m);
        disconnected.append(h);
        return true;
    }
    int32_t ConnectChanel(int32_t, int32_t, int32_t, void *, StreamDataCallBack, void *) override { return 0; }
    bool DisconnectChanel(int32_t, int32_t, int32_t) override { return true; }
    int32_t MakeKeyFrame(int32_t, int32_t, int32_t) override { return 0; }
    int32_t RebootDevice(int32_t) override { return 0; }
    int32_t ModifyIPWithoutLogin(const IpChangeRequest *r) override
    {
        QMutexLocker l(&m);
        changes.append(*r);
        return modifyResult;
    }
    int32_t SetAlarmListen(int32_t, bool) override { return 1; }
    // Keeps the function and its user pointer so that a test can raise a disconnect or a message
    // itself. Other kinds are ignored but still answered with 1.
    int32_t SetCallBack(int32_t kind, void *cb, void *user) override
    {
        QMutexLocker l(&m);
        if (kind == CallbackDisconnect) {
            disconnectCb = reinterpret_cast<DisconnectCallBack>(cb);
            disconnectUser = user;
        } else if (kind == CallbackMessage) {
            messageCb = reinterpret_cast<MessageCallBack>(cb);
            messageUser = user;
        }
        return 1;
    }
    void setOutcome(uint32_t id, int32_t outcome)
    {
        QMutexLocker l(&m);
        outcomes[id] = outcome;
    }
    // A copy of its own, as CaptureRouter::taken() below.
    QList<uint32_t> attemptList()
    {
        QMutexLocker l(&m);
        return QList<uint32_t>(attempts.cbegin(), attempts.cend());
    }
    int attemptsOf(uint32_t id) { return int(attemptList().count(id)); }

    QMutex m;
    std::map<uint32_t, int32_t> outcomes;
    QList<uint32_t> attempts;
    QList<int32_t> disconnected;
    QList<IpChangeRequest> changes;
    int32_t modifyResult = 1;
    std::function<void(uint32_t)> onConnect;
    DisconnectCallBack disconnectCb = nullptr;
    void *disconnectUser = nullptr;
    MessageCallBack messageCb = nullptr;
    void *messageUser = nullptr;
};

// Stands in for the router: keeps the messages the model sends.
class CaptureRouter : public CProcessBase
{
public:
    CaptureRouter()
        : CProcessBase(nullptr, true)
    {
        // Started in the body, when the mutex and the list already exist for route().
        startThread();
    }
    // Stops the thread here because the mutex, the list and this class's route() are gone once the
    // base destructor runs.
    ~CaptureRouter() override { StopThread(5000); }
    // A copy of its own: a copy sharing the list's data would be let go outside the lock while
    // the model's thread grows the list in place, and Qt Core reads the share count there with
    // no ordering the thread checker can see.
    QList<LogicMessage> taken()
    {
        QMutexLocker l(&m);
        return QList<LogicMessage>(messages.cbegin(), messages.cend());
    }
    // Counts in a copy from taken(), so the lock is not held during the loop and new messages do
    // not disturb it.
    int count(int32_t code, uint32_t deviceId)
    {
        int n = 0;
        for (const LogicMessage &msg : taken())
            if (msg.code() == code && uint32_t(msg.deviceId()) == deviceId)
                ++n;
        return n;
    }

protected:
    int32_t route(const RoutedMessage &msg) override
    {
        QMutexLocker l(&m);
        messages.append(msg.msg);
        return 0;
    }

private:
    QMutex m;
    QList<LogicMessage> messages;
};

// Records client events (raised on the library's threads: read them only through the
// locked accessors).
class EventLog
{
public:
    struct Event
    {
        int32_t cls, code, v1, v2, v3;
    };
    // Returns a reference to one shared pointer, so a test can assign it. callback() does not use
    // it; it finds its log through the user argument.
    static EventLog *&current()
    {
        static EventLog *log = nullptr;
        return log;
    }
    static void callback(int32_t cls, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t, int32_t, int32_t,
                         void *user)
    {
        auto *self = static_cast<EventLog *>(user);
        QMutexLocker l(&self->m);
        self->events.append({cls, code, v1, v2, v3});
    }
    // Registers the bare address of this log, so call uninstall() before the log is destroyed.
    void install() { CClientCenter::instance()->setCallback(&EventLog::callback, this); }
    void uninstall() { CClientCenter::instance()->setCallback(nullptr, nullptr); }
    QList<Event> of(int32_t cls, int32_t code)
    {
        QMutexLocker l(&m);
        QList<Event> out;
        for (const Event &e : events)
            if (e.cls == cls && e.code == code)
                out.append(e);
        return out;
    }
    int size()
    {
        QMutexLocker l(&m);
        return int(events.size());
    }

private:
    QMutex m;
    QList<Event> events;
};

// A probe that answers from a table of addresses; others get the default outcome.
class TableProbe : public IReachabilityProbe
{
public:
    ProbeResult probe(const QByteArray &address, int, uint16_t) override
    {
        // Waits before taking the lock, so set() still works while a probe is held, and a result
        // set meanwhile is the one returned. The address joins probed only after the wait; each
        // release of the semaphore lets one probe through.
        if (gate)
            gate->acquire(); // held until the test lets the probe answer
        QMutexLocker l(&m);
        probed.append(address);
        return results.value(address, fallback);
    }
    void set(const QByteArray &address, ProbeResult r)
    {
        QMutexLocker l(&m);
        results[address] = r;
    }
    QMutex m;
    QMap<QByteArray, ProbeResult> results;
    ProbeResult fallback = ProbeResult::NoAnswer;
    QList<QByteArray> probed;
    QSemaphore *gate = nullptr;
};
