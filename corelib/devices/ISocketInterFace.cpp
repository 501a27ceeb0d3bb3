/*
 * Keeps one connection object per protocol family and gives the base behaviour that the protocol
 * connections inherit. A protocol value is mapped to a family by familyOf, and the family indexes
 * a process-wide registry of objects and factories under one mutex. getConnection fills a slot on
 * demand and releaseConnection empties it. Each object also has its own stream table under a
 * separate mutex, through which dispatchStream finds the callback for incoming data. The remaining
 * methods are the answers a connection gives for operations it does not override.
 */
#include "ISocketInterFace.h"

#include <array>

#include "CDHConnect.h"
#include "CHKConnect.h"
#include "COnvifConnect.h"
#include "CTernConnect.h"
#include "zabrel_vendor.h"

namespace {

// The mutex guards both arrays, which are indexed by Family and start out null. FamilyCount is
// their size, so it must stay the last enumerator.
struct Registry
{
    std::mutex mutex;
    std::array<ISocketInterFace *, ISocketInterFace::FamilyCount> objects{};
    std::array<ISocketInterFace::Factory, ISocketInterFace::FamilyCount> factories{};
};

Registry &registry()
{
    // Made on the first call, so the registry is ready even when a static initialiser of another
    // source file calls setFactory.
    static Registry r;
    return r;
}

ISocketInterFace::Factory builtInFactory(ISocketInterFace::Family family)
{
    switch (family) {
    case ISocketInterFace::FamilyMaker:
        return makeTernConnect;
    case ISocketInterFace::FamilyOnvif:
        return makeOnvifConnect;
    case ISocketInterFace::FamilyHik:
        return makeHKConnect;
    case ISocketInterFace::FamilyDahua:
        return makeDHConnect;
    default:
        return nullptr; // connections of the other protocols register their factories
    }
}

} // namespace

// Several protocol values can share a family: 0, 8 and 9 all give FamilyMaker and so reach the
// same object. FamilyCount is no valid index, so callers must test for it before touching the
// registry.
ISocketInterFace::Family ISocketInterFace::familyOf(int32_t vendor)
{
    if (vendorIsTern(vendor))
        return FamilyMaker;
    switch (vendor) {
    case Vendor_Onvif:
        return FamilyOnvif;
    case Vendor_Hik:
        return FamilyHik;
    case Vendor_Dahua:
        return FamilyDahua;
    default:
        return FamilyCount;
    }
}

void ISocketInterFace::setFactory(Family family, Factory factory)
{
    if (family >= FamilyCount)
        return;
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // An object already in the slot stays in use; the new factory is called only once the slot is
    // empty again.
    r.factories[family] = factory;
}

ISocketInterFace *ISocketInterFace::getConnection(int32_t, int32_t vendor)
{
    const Family family = familyOf(vendor);
    if (family == FamilyCount)
        return nullptr;
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex); // made exactly once, even when two threads ask
    if (!r.objects[family]) {
        // A registered factory wins over the built-in one. It runs with the registry lock held,
        // and the mutex is not recursive, so a factory or the constructor it calls must not come
        // back to getConnection or setFactory. With no factory the slot stays null and the next
        // call tries again.
        Factory f = r.factories[family] ? r.factories[family] : builtInFactory(family);
        if (f)
            r.objects[family] = f();
    }
    return r.objects[family];
}

void ISocketInterFace::releaseConnection(int32_t, int32_t vendor)
{
    const Family family = familyOf(vendor);
    // The Hikvision object is left in place, as are values without a family. Releasing 8 also ends
    // the connection used for 0 and 9, and pointers that getConnection gave out earlier must no
    // longer be used.
    if (family != FamilyMaker && family != FamilyOnvif && family != FamilyDahua)
        return;
    ISocketInterFace *doomed = nullptr;
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        doomed = r.objects[family];
        // The slot is emptied before the delete, so a thread asking meanwhile gets a new object
        // and not the one being destroyed.
        r.objects[family] = nullptr;
    }
    delete doomed; // outside the registry lock: a destructor may wait for its library's threads
}

void ISocketInterFace::forgetRecordSearchesEverywhere(void *user)
{
    std::array<ISocketInterFace *, FamilyCount> made;
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        // Only the pointers are copied; the objects must outlive the loop below.
        made = r.objects;
    }
    // Outside the registry lock: a callback waited for may ask for a connection. The library's
    // end releases the connections only after its models have gone.
    for (ISocketInterFace *connection : made)
        if (connection)
            connection->forgetRecordSearches(user);
}

ISocketInterFace::~ISocketInterFace() = default;

int ISocketInterFace::addStream(int32_t stream, StreamDataCallBack callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    // Adding a handle that is already in the table replaces its callback and user.
    m_streams[stream] = StreamEntry{callback, user};
    return 0;
}

int ISocketInterFace::findStream(int32_t stream, StreamEntry *out) const
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    auto it = m_streams.find(stream);
    if (it == m_streams.end())
        return -1;
    // With a null out the call only tests whether the handle is known.
    if (out)
        *out = it->second;
    return 0;
}

int ISocketInterFace::removeStream(int32_t stream)
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    // erase gives the number of entries removed, so an unknown handle answers -1.
    return m_streams.erase(stream) ? 0 : -1;
}

void ISocketInterFace::dispatchStream(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length) const
{
    // Works on a copy of the entry, so the callback may itself add or remove streams without
    // locking m_streamMutex twice. An entry with a null user is dropped like an unknown handle.
    StreamEntry entry;
    if (findStream(stream, &entry) != 0 || !entry.callback || !entry.user)
        return;
    entry.callback(stream, dataType, data, length, entry.user); // no lock held while it runs
}

// What a connection answers for an operation its protocol does not offer.
int32_t ISocketInterFace::ConnectDeviceByInfo(const Zabrel_DeviceInfo &, Zabrel_DeviceInfo *)
{
    return 0;
}
int32_t ISocketInterFace::ReservedOperationA(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                             int32_t)
{
    return 0;
}
int32_t ISocketInterFace::GetDevConfig(int32_t, int32_t, int32_t, int32_t, void *, int32_t, int32_t *, bool)
{
    // Neither the buffer nor the returned count is written, so a caller must check the result
    // before reading them.
    return -25;
}
int32_t ISocketInterFace::SetDevConfig(int32_t, int32_t, int32_t, int32_t, const void *, int32_t, bool)
{
    return -25;
}
bool ISocketInterFace::ReservedOperationB(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    return false;
}
bool ISocketInterFace::PTZControl(int32_t, int32_t, int32_t, const PTZParam *)
{
    return false;
}
int32_t ISocketInterFace::StartTalk(int32_t, const void *, TalkDataCallBack, void *)
{
    return -25;
}
int32_t ISocketInterFace::StopTalk(int32_t, int32_t)
{
    return 0;
}
int32_t ISocketInterFace::SendTalkData(int32_t, const char *, uint32_t)
{
    return -25;
}
int32_t ISocketInterFace::QueryRecordFile(RecordSearchQuery query, RecordFileCallBack callback, void *user)
{
    // The refusal also goes through the callback, once and before this call returns, with a record
    // that is zero except for its channel. A caller that waits for the callback is thus answered
    // too.
    if (callback) {
        DeviceRecordFile empty{};
        empty.channel = query.channel;
        callback(query.login, &empty, -25, user);
    }
    return -25;
}
void ISocketInterFace::forgetRecordSearches(void *)
{
}
int32_t ISocketInterFace::PlaybackByRecordFile(int32_t, int32_t, const RecordFileEntry *, PlayPosCallBack,
                                               PlayDataCallBack, void *)
{
    return -25;
}
int32_t ISocketInterFace::DownLoadByTime(int32_t, int32_t, int64_t, int64_t, char *, const char *, PlayPosCallBack,
                                         void *)
{
    // The result here is -1, where the other download and playback starts give -25; a test for -25
    // alone misses it.
    return -1;
}
int32_t ISocketInterFace::DownLoadByRecordFile(int32_t, int32_t, const RecordFileEntry *, const char *, PlayPosCallBack,
                                               void *)
{
    return -25;
}
int32_t ISocketInterFace::PlaybackByTime(int32_t, int32_t, int64_t, int64_t, PlayPosCallBack, PlayDataCallBack, void *)
{
    return -25;
}
bool ISocketInterFace::PausePlayback(int32_t, bool)
{
    return false;
}
bool ISocketInterFace::StepPlayback(int32_t)
{
    return false;
}
bool ISocketInterFace::StopPlayback(int32_t)
{
    return false;
}
bool ISocketInterFace::StopDownload(int32_t)
{
    return false;
}
bool ISocketInterFace::SeekPlayback(int32_t, int32_t, int32_t)
{
    return false;
}
int32_t ISocketInterFace::FastPlayback(int32_t, int32_t, int32_t)
{
    return 0;
}
int32_t ISocketInterFace::SlowPlayback(int32_t, int32_t, int32_t)
{
    return 0;
}
bool ISocketInterFace::SearchDevice(Zabrel_LanDeviceInfo *, int32_t, int32_t *, int32_t)
{
    return false;
}
bool ISocketInterFace::SearchDevice_V2(Zabrel_LanDeviceInfo *, int32_t, int32_t *, int32_t, int32_t)
{
    return false;
}
bool ISocketInterFace::SycDeviceTime(int32_t)
{
    return false;
}
int32_t ISocketInterFace::ModifyIPWithoutLogin(const IpChangeRequest *)
{
    return -25;
}
int32_t ISocketInterFace::SetAlarmListen(int32_t, bool)
{
    return 0;
}
int32_t ISocketInterFace::QueryDeviceLog(int32_t, const void *, void *, int32_t)
{
    return -25;
}
