/*
 * Implements the device connection on top of the DahuaLayer library. ConnectDevice yields the
 * login number that streams, PTZ, record search, playback and alarm calls take; ConnectChanel and
 * the playback calls yield handles of their own, to be closed with the matching stop call. Library
 * records are turned into the program's own types on the way out, and a recording's file name
 * carries what is needed to ask for it again. Times are exchanged with the library as local
 * calendar time.
 */
#include "CDHConnect.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include <QDebug>

#include "DahuaLayer.h"
#include "KovalinLog.h"
#include "SdkErrorTranslation.h"
#include "SearchTarget.h"
#include "TextCodec.h"
#include "VendorLogin.h"
#include "zabrel_records.h"

namespace {

constexpr int32_t kLoginTypeCloud = 2;
constexpr int32_t kMaxRecordsPerPass = 4096; // bounds the search buffer whatever the query asks

// Serves both snprintf and sscanf, so a name written by recordFileName can be read back by
// parseRecordFileName. Any change here must suit both, and their argument lists follow its order.
// The bracketed numbers are hexadecimal: a startCluster of 26 appears as 1a.
const char kRecordNameFormat[] = "/idea0/%04d-%02d-%02d/%03d/%02d.%02d.%02d-%02d.%02d.%02d[%x %x][%x %x][%x].h264";

// Uses this computer's time zone. tm counts years from 1900 and months from 0, so tm_year 124 with
// tm_mon 4 becomes year 2024, month 5.
DahuaLayerTime layerTime(int64_t seconds)
{
    const time_t t = time_t(seconds);
    tm local{};
    localtime_r(&t, &local);
    return DahuaLayerTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
}

DeviceTime deviceTime(const DahuaLayerTime &t)
{
    DeviceTime d;
    d.year = t.year;
    d.month = t.month;
    d.day = t.day;
    d.hour = t.hour;
    d.minute = t.minute;
    d.second = t.second;
    return d;
}

} // namespace

ISocketInterFace *makeDHConnect()
{
    return new CDHConnect;
}

// Passes this object as the user pointer, through which the static onDisconnect finds its way
// back; the destructor's cleanup is the counterpart of this Init.
CDHConnect::CDHConnect()
{
    DahuaLayer_Init(&CDHConnect::onDisconnect, this);
    DahuaLayer_SetAutoReconnect(nullptr, nullptr);
}

CDHConnect::~CDHConnect()
{
    DahuaLayer_Cleanup();
}

void CDHConnect::onDisconnect(int32_t login, const char *, int32_t, void *user)
{
    auto *self = static_cast<CDHConnect *>(user);
    void *cbUser = nullptr;
    // Looked up at each event, so a callback registered or changed after construction takes
    // effect. With none registered the event is dropped.
    const DisconnectCallBack cb = self->m_callbacks.disconnect(&cbUser);
    if (cb)
        cb(0, login, cbUser);
}

// Returns the login number on success. Otherwise it gives -25 for a cloud login, 0 when the host
// name cannot be resolved, or the translated library error, which is also stored in the copy's
// LoginStatus when there is a copy.
int32_t CDHConnect::ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy)
{
    DahuaLayer_SetConnectTime(5000, 2);
    DahuaLayerNetParam net{};
    net.waitTimeMs = 8000;
    net.connectTimeMs = 3000;
    net.connectTries = 3;
    net.subConnectSpaceMs = 100;
    DahuaLayer_SetNetworkParam(&net);
    if (int32_t(record.LoginType) == kLoginTypeCloud)
        return -25;
    VendorLoginTarget target;
    if (!vendorLoginTarget(record, &target))
        return 0; // an unknown host name: the copy stays as it was
    DahuaLayerDeviceInfo info{};
    int32_t error = 0;
    const int32_t login = DahuaLayer_Login(target.address.constData(), target.port, target.user.constData(),
                                           target.password.constData(), &info, &error);
    // A login of 1 or less counts as failure, so numbers handed out start at 2.
    if (login <= 1) {
        const int32_t result = translateSdkError(DahuaLayer_GetLastError(), SdkKindDahua);
        if (copy)
            copy->LoginStatus = result;
        return result;
    }
    storeVendorLogin(copy, info.channels, 0, info.alarmInputs);
    SycDeviceTime(login); // the device keeps this computer's time; the answer is not read
    return login;
}

bool CDHConnect::DisconnectDevice(int32_t login)
{
    return DahuaLayer_Logout(login) != 0;
}

// Opens the stream, then gives the library the caller's callback. Returns the play handle, or 0
// when the library refuses. The lock keeps opens from different threads from interleaving between
// these steps.
int32_t CDHConnect::ConnectChanel(int32_t login, int32_t channel, int32_t streamType, void *,
                                  StreamDataCallBack callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    // Stream type 0 is main and 1 is sub; other values go to the library as play type 0.
    const int32_t playType = streamType == 0 ? DAHUALAYER_PLAY_MAIN : streamType == 1 ? DAHUALAYER_PLAY_SUB : 0;
    const int32_t handle = DahuaLayer_RealPlayEx(login, channel, 0, playType);
    if (handle == 0) {
        qCDebug(lcKvDevices, "start real play failed: login %d channel %d stream %d error %u", login, channel,
                streamType, DahuaLayer_GetLastError());
        return 0;
    }
    // The library calls the stream callback itself; the table entry lets it be found.
    if (DahuaLayer_SetRealDataCallBack(handle, callback, user))
        addStream(handle, callback, user);
    return handle;
}

bool CDHConnect::DisconnectChanel(int32_t stream, int32_t, int32_t)
{
    const bool ok = DahuaLayer_StopRealPlay(stream) != 0;
    // Removed whether or not the stop succeeded, so the table keeps no entry for a stream the
    // caller has given up.
    removeStream(stream);
    return ok;
}

int32_t CDHConnect::MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType)
{
    return DahuaLayer_MakeKeyFrame(login, channel, streamType) ? 1 : 0;
}

// Translates the interface's command number and three values into the library's command and
// parameters, and chooses between the basic and the extended call. Nothing is sent here;
// PTZControl does that.
CDHConnect::VendorPtz CDHConnect::vendorPtz(int32_t command, const PTZParam &param)
{
    const int32_t a = param.value1, b = param.value2, c = param.value3;
    VendorPtz v;
    v.command = command;
    // Commands 0 to 13 use the basic call, all others the extended one. The cases that assign a
    // whole record overwrite this flag, so each must give it again as its last value.
    v.extended = command < 0 || command > 13;
    switch (command) {
    case 0:
    case 1:
    case 2:
    case 3:
        v.param2 = a;
        break;
    case 4:
        // For commands 4 to 7 the first value fills two parameters: command 4 with value1 = 5
        // becomes library command 32 with 5 and 5.
        v = {32, a, a, 0, false};
        break;
    case 5:
        v = {34, a, a, 0, false};
        break;
    case 6:
        v = {33, a, a, 0, false};
        break;
    case 7:
        v = {35, a, a, 0, false};
        break;
    case 8:
        // Command 8 takes its number from value1, whereas 9 to 13 take theirs from value2.
        v = {5, 0, a, 0, false};
        break;
    case 9:
        v = {4, 0, b, 0, false};
        break;
    case 10:
        v = {7, 0, b, 0, false};
        break;
    case 11:
        v = {6, 0, b, 0, false};
        break;
    case 12:
        v = {8, 0, b, 0, false};
        break;
    case 13:
        v = {9, 0, b, 0, false};
        break;
    case 17:
        v = {11, 0, a, 0, true};
        break;
    case 18:
        v = {12, 0, a, 0, true};
        break;
    case 19:
        v = {10, 0, a, 0, true};
        break;
    case 26:
        v = {36, a, b, c, true};
        break;
    case 27:
        v = {37, a, b, c, true};
        break;
    case 28:
        // Commands 28 and 29 share library command 13 and differ in the third parameter, 76 or 96.
        v = {13, a, 0, 76, true};
        break;
    case 29:
        v = {13, a, 0, 96, true};
        break;
    case 30:
        v = {38, a, 0, 0, true};
        break;
    default:
        break; // the same number, parameters 0
    }
    return v;
}

bool CDHConnect::PTZControl(int32_t login, int32_t command, int32_t channel, const PTZParam *param)
{
    // A missing parameter record is replaced by a default one, so the mapping needs no null test.
    const PTZParam none;
    const PTZParam &p = param ? *param : none;
    const VendorPtz v = vendorPtz(command, p);
    bool ok;
    if (!v.extended) {
        // The basic call takes its parameters as bytes, so the low 8 bits of a value are what
        // counts. It also carries the stop flag, which the extended call below is not given.
        ok = DahuaLayer_PTZControl(login, channel, v.command, uint8_t(v.param1), uint8_t(v.param2), 0, p.stop, nullptr)
             != 0;
        qCDebug(lcKvDevices) << "PTZ control result" << ok << "error "
                             << (ok ? 0 : int64_t(DahuaLayer_GetLastError()) - 2147483648LL);
    } else {
        ok = DahuaLayer_PTZControlEx(login, channel, v.command, v.param1, v.param2, v.param3, 0) != 0;
        qCDebug(lcKvDevices) << "PTZ control extended result" << ok << "error "
                             << (ok ? 0 : int64_t(DahuaLayer_GetLastError()) - 2147483648LL);
    }
    return ok;
}

int32_t CDHConnect::StopTalk(int32_t, int32_t)
{
    return 0;
}

void CDHConnect::recordFileName(const DahuaLayerRecordFile &f, char *out, size_t size)
{
    std::snprintf(out, size, kRecordNameFormat, f.begin.year, f.begin.month, f.begin.day, int(f.channel), f.begin.hour,
                  f.begin.minute, f.begin.second, f.end.hour, f.end.minute, f.end.second, f.driveNo, f.startCluster,
                  unsigned(f.recordFileType), unsigned(f.important), unsigned(f.hint));
}

// The reverse of recordFileName. The file size is not part of the name, so the caller has to
// supply it.
bool CDHConnect::parseRecordFileName(const char *name, DahuaLayerRecordFile *f)
{
    if (!name || !f)
        return false;
    int channel = 0;
    // %x stores a full unsigned int, so these are read into wide variables and narrowed to the
    // record's byte fields afterwards.
    unsigned type = 0, important = 0, hint = 0;
    DahuaLayerTime b{}, e{};
    const int n = std::sscanf(name, kRecordNameFormat, &b.year, &b.month, &b.day, &channel, &b.hour, &b.minute,
                              &b.second, &e.hour, &e.minute, &e.second, &f->driveNo, &f->startCluster, &type,
                              &important, &hint);
    // All 15 numbers must be found. On failure driveNo and startCluster may already have been
    // written, so the record must not be used.
    if (n != 15)
        return false;
    // The name holds one date, which serves for begin and end alike.
    e.year = b.year;
    e.month = b.month;
    e.day = b.day;
    f->channel = uint32_t(channel);
    f->begin = b;
    f->end = e;
    f->recordFileType = uint8_t(type);
    f->important = uint8_t(important);
    f->hint = uint8_t(hint);
    return true;
}

// Returns 1 in every case; the outcome goes to the callback before this method returns. A count of
// -1 means the query failed, 0 that nothing was found, and a positive count comes with that many
// records.
int32_t CDHConnect::QueryRecordFile(RecordSearchQuery query, RecordFileCallBack callback, void *user)
{
    const DahuaLayerTime begin = layerTime(query.begin), end = layerTime(query.end);
    // Keeps the buffer between 1 and 4096 records: a perPass of 0 becomes 1, and 10000 becomes
    // 4096.
    const int32_t capacity = std::clamp(query.perPass, 1, kMaxRecordsPerPass);
    std::vector<DahuaLayerRecordFile> files(static_cast<size_t>(capacity));
    int32_t found = 0;
    const bool ok = DahuaLayer_QueryRecordFile(query.login, query.channel, query.recordType, &begin, &end, nullptr,
                                               files.data(), int32_t(files.size() * sizeof(DahuaLayerRecordFile)),
                                               &found, 5000, false)
                    != 0;
    if (!callback)
        return 1;
    if (!ok) {
        callback(query.login, nullptr, -1, user);
        return 1;
    }
    // The library's count is held to the buffer size before it serves as a loop limit.
    found = std::clamp(found, 0, capacity);
    if (found == 0) {
        callback(query.login, nullptr, 0, user);
        return 1;
    }
    std::vector<DeviceRecordFile> records(static_cast<size_t>(found), DeviceRecordFile{});
    for (int32_t i = 0; i < found; ++i) {
        const DahuaLayerRecordFile &f = files[size_t(i)];
        DeviceRecordFile &r = records[size_t(i)];
        r.channel = int32_t(f.channel);
        r.fileSize = int32_t(f.size);
        recordFileName(f, r.fileName, sizeof r.fileName);
        r.begin = deviceTime(f.begin);
        r.end = deviceTime(f.end);
    }
    // The records live in a local vector, so the receiver must copy what it wants to keep before
    // it returns.
    callback(query.login, records.data(), found, user);
    return 1;
}

// Asks by the entry's begin and end times, not by its file name. Both callbacks get the same user
// pointer.
int32_t CDHConnect::PlaybackByRecordFile(int32_t login, int32_t channel, const RecordFileEntry *entry,
                                         PlayPosCallBack pos, PlayDataCallBack data, void *user)
{
    if (!entry)
        return 0;
    const DahuaLayerTime begin = layerTime(entry->begin), end = layerTime(entry->end);
    return DahuaLayer_PlayBackByTimeEx(login, channel, &begin, &end, 0, pos, user, data, user);
}

// Rebuilds the library's record from the file name QueryRecordFile gave out. The channel comes
// from that name too, which is why the channel argument is not used.
int32_t CDHConnect::DownLoadByRecordFile(int32_t login, int32_t, const RecordFileEntry *entry, const char *savePath,
                                         PlayPosCallBack pos, void *user)
{
    if (!entry)
        return 0;
    DahuaLayerRecordFile file{};
    // One byte longer than the field and zeroed, so sscanf finds an end even when the name fills
    // the whole field.
    char name[sizeof entry->fileName + 1] = {};
    std::memcpy(name, entry->fileName, sizeof entry->fileName);
    if (!parseRecordFileName(name, &file))
        return 0; // not a name this connection gave: nothing to ask the device for
    file.size = entry->fileSize;
    return DahuaLayer_DownloadByRecordFile(login, &file, savePath, pos, user);
}

bool CDHConnect::PausePlayback(int32_t play, bool pause)
{
    return DahuaLayer_PausePlayBack(play, pause ? 1 : 0) != 0;
}

// A handle of 0 means nothing was opened; it gives false without a call to the library.
bool CDHConnect::StopPlayback(int32_t play)
{
    return play != 0 && DahuaLayer_StopPlayBack(play) != 0;
}

bool CDHConnect::StopDownload(int32_t play)
{
    return play != 0 && DahuaLayer_StopDownload(play) != 0;
}

bool CDHConnect::SeekPlayback(int32_t play, int32_t seconds, int32_t byteOffset)
{
    return DahuaLayer_SeekPlayBack(play, uint32_t(seconds), uint32_t(byteOffset)) != 0;
}

// On entry *count is the number of results wanted, on success the number filled in. When false is
// returned it is unchanged.
bool CDHConnect::SearchDevice(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs)
{
    if (!results || !count || capacity <= 0)
        return false;
    const SearchTarget target = searchTarget();
    // Must come before the search, which takes no target of its own.
    DahuaLayer_SetSearchTarget(target.address.constData(), target.port);
    std::vector<DahuaLayerSearchRecord> found(static_cast<size_t>(capacity));
    int32_t bytes = 0;
    if (!DahuaLayer_SearchDevices(reinterpret_cast<char *>(found.data()),
                                  int32_t(found.size() * sizeof(DahuaLayerSearchRecord)), &bytes, timeoutMs, nullptr))
        return false;
    // The library reports bytes, not records.
    const int32_t returned = bytes / int32_t(sizeof(DahuaLayerSearchRecord));
    if (returned <= 0)
        return false;
    // Never more results than the array holds, whatever count the caller passed in.
    const int32_t wanted = std::min(*count, capacity);
    int32_t filled = 0;
    // The limit applies to records looked at, not to records kept: with 5 wanted and one of the
    // first five skipped, 4 are returned.
    for (int32_t i = 0; i < returned && i < wanted; ++i) {
        const DahuaLayerSearchRecord &r = found[size_t(i)];
        // Drops records without a usable address; even the shortest dotted IPv4 address has 7
        // characters.
        if (strnlen(r.address, sizeof r.address) < 6)
            continue;
        Zabrel_LanDeviceInfo &out = results[filled++];
        // strnlen is bounded by the field size because a field filled to its last byte has no
        // terminator.
        copyToField(out.IP, sizeof out.IP, QByteArray(r.address, int(strnlen(r.address, sizeof r.address))));
        copyToField(out.Mask, sizeof out.Mask, QByteArray(r.mask, int(strnlen(r.mask, sizeof r.mask))));
        copyToField(out.Gateway, sizeof out.Gateway, QByteArray(r.gateway, int(strnlen(r.gateway, sizeof r.gateway))));
        // The MAC serves as serial number as well, so both result fields hold the same text.
        const QByteArray mac(r.mac, int(strnlen(r.mac, sizeof r.mac)));
        copyToField(out.SerialNo, sizeof out.SerialNo, mac);
        copyToField(out.MAC, sizeof out.MAC, mac);
        out.TcpPort = r.tcpPort;
        out.AnswerKind = 3;
        std::memset(out.Extra, 0, 4);
        qCDebug(lcKvSearch) << "DH Search---->>>"
                            << "IP:" << out.IP << "Mac:" << out.MAC << "CloudSn" << out.SerialNo
                            << "Port:" << out.TcpPort << "Mask:" << out.Mask << "GateWay:" << out.Gateway;
    }
    *count = filled;
    return true;
}

// Sends this computer's current local time to the device; ConnectDevice does this after each
// successful login.
bool CDHConnect::SycDeviceTime(int32_t login)
{
    const DahuaLayerTime now = layerTime(time(nullptr));
    return DahuaLayer_SetupDeviceTime(login, &now) != 0;
}

int32_t CDHConnect::SetAlarmListen(int32_t login, bool on)
{
    return (on ? DahuaLayer_StartListenEx(login) : DahuaLayer_StopListen(login)) ? 1 : 0;
}

int32_t CDHConnect::RebootDevice(int32_t login)
{
    return DahuaLayer_RebootDev(login) ? 1 : 0;
}

// Stores the callback in the table that onDisconnect reads from.
int32_t CDHConnect::SetCallBack(int32_t kind, void *callback, void *user)
{
    return m_callbacks.set(kind, callback, user);
}
