#include "CTernConnect.h"

#include <arpa/inet.h>
#include <cstring>
#include <ctime>
#include <netdb.h>
#include <vector>

#include <QDebug>
#include <QSettings>

#include "CTernLoginLog.h"
#include "CWriteLogThread.h"
#include "Carrow.h"
#include "DeviceHostLookup.h"
#include "IpChangeRequest.h"
#include "KovalinLog.h"
#include "ProgramFolder.h"
#include "SdkErrorTranslation.h"
#include "SearchTarget.h"
#include "TernSearchEntry.h"
#include "TextCodec.h"
#include "zabrel_records.h"

namespace {

constexpr int32_t kLoginTypeCloud = 2;
constexpr int32_t kLoginTypeRelay = 4;
constexpr int32_t kLoginTypeAddressWithPort = 5;
constexpr int32_t kConnectRelay = 6;
constexpr int kSearchBufferSize = 200000;
constexpr int32_t kModifyWrongPassword = -11315; // the address change's refusal counts as a wrong password

// A text field of a device record, read up to its terminator or the field's end.
template <std::size_t N> QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N)));
}

// A device text (GBK) for a local field (UTF-8), cut to the field and terminated.
template <std::size_t N> void copyDeviceText(char (&field)[N], const char *deviceText, std::size_t deviceMax)
{
    copyToField(field, N, fromDeviceText(deviceText, deviceMax));
}

int32_t configReadTimeout(int32_t command)
{
    switch (command) {
    case 134:
    case 192:
        return 15000;
    case 129:
    case 51:
        return 10000;
    default:
        return 3000;
    }
}

int32_t configWriteTimeout(int32_t command)
{
    return (command == 161 || command == 134 || command == 52) ? 15000 : 5000;
}

int32_t alarmTypeOfEvent(int32_t eventCode)
{
    switch (eventCode) {
    case 1:
    case 2:
    case 3:
        return AlarmExternal;
    case 4:
        return AlarmMotion;
    case 5:
        return AlarmVideoLoss;
    case 6:
        return AlarmCameraMasking;
    case 11:
        return AlarmDiskError;
    case 12:
        return AlarmDiskFull;
    case 25:
        return AlarmVideoAnalysis;
    case 34:
        return AlarmSeven;
    default:
        return AlarmVideoLoss;
    }
}

int32_t recordTypeOfName(const char *name, std::size_t max)
{
    const QByteArray n(name, int(strnlen(name, max)));
    if (n.contains("[R]"))
        return 3;
    if (n.contains("[M]"))
        return 2;
    if (n.contains("[H]"))
        return 4;
    if (n.contains("[A]"))
        return 1;
    return 3;
}

void toSix(int64_t seconds, int32_t out[6])
{
    const time_t t = time_t(seconds);
    tm local{};
    localtime_r(&t, &local);
    out[0] = local.tm_year + 1900;
    out[1] = local.tm_mon + 1;
    out[2] = local.tm_mday;
    out[3] = local.tm_hour;
    out[4] = local.tm_min;
    out[5] = local.tm_sec;
}

DeviceTime toDeviceTime(const CarrowTime &t)
{
    DeviceTime d;
    d.year = t.year;
    d.month = t.month;
    d.day = t.day;
    d.weekday = t.weekday;
    d.hour = t.hour;
    d.minute = t.minute;
    d.second = t.second;
    d.extra = t.isDst;
    return d;
}

CarrowTime toCarrowTime(int64_t seconds)
{
    const time_t t = time_t(seconds);
    tm local{};
    localtime_r(&t, &local);
    return CarrowTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
                      local.tm_hour,        local.tm_min,     local.tm_sec,  local.tm_isdst};
}

// The device library's file record of a playback worker's entry.
CarrowFileRecord fileRecordOf(const RecordFileEntry &entry)
{
    CarrowFileRecord file{};
    file.channel = entry.channel;
    file.size = entry.fileSize;
    std::memcpy(file.fileName, entry.fileName, std::min(sizeof file.fileName, sizeof entry.fileName));
    file.fileName[sizeof file.fileName - 1] = '\0';
    file.begin = toCarrowTime(entry.begin);
    file.end = toCarrowTime(entry.end);
    return file;
}

// The condition of a play or download by time.
CarrowFindCondition spanCondition(int32_t channel, int64_t begin, int64_t end)
{
    CarrowFindCondition c{};
    c.channel = channel;
    c.fileType = 0;
    toSix(begin, c.begin);
    toSix(end, c.end);
    return c;
}

// Dotted text of the first IPv4 address of a host name; empty when it cannot be resolved.
// An IPv4 text field into four bytes in network order (all zero when it is no address).
void parseIpv4(const char *text, std::size_t max, uint8_t out[4])
{
    const QByteArray t(text, int(strnlen(text, max)));
    in_addr a{};
    if (inet_pton(AF_INET, t.constData(), &a) != 1)
        a.s_addr = 0;
    std::memcpy(out, &a.s_addr, 4);
}

void applySearchTarget()
{
    const SearchTarget t = searchTarget();
    Carrow_SetSearchTarget(t.address.constData(), t.port);
}

} // namespace

ISocketInterFace *makeTernConnect()
{
    return new CTernConnect;
}

CTernConnect::CTernConnect()
{
    Carrow_Init(&CTernConnect::onDisconnect, this);
    Carrow_SetMessageCallBack(&CTernConnect::onMessage, this);
    Carrow_SetMessageCallBackEx(&CTernConnect::onMessageEx, this);
}

CTernConnect::~CTernConnect()
{
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> lock(m_recordSearchMutex);
        for (SearchSlot &slot : m_recordSearches)
            if (slot.thread.joinable())
                running.push_back(std::move(slot.thread));
    }
    for (std::thread &t : running) // outside the lock: a search's callback may start another
        t.join();
    Carrow_Cleanup();
}

int32_t CTernConnect::ConnectDeviceByInfo(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy)
{
    Carrow_SetConnectTime(10000, 1);
    return login(record, copy, kLoginTypeCloud);
}

int32_t CTernConnect::ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy)
{
    const int32_t type = int32_t(record.LoginType);
    if (type == kLoginTypeCloud)
        Carrow_SetConnectTime(15000, 3);
    else
        Carrow_SetConnectTime(5000, 2);
    return login(record, copy, type);
}

int32_t CTernConnect::login(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy, int32_t loginType)
{
    CarrowLoginAnswer answer;
    std::memset(&answer, 0, sizeof answer);
    int32_t error = 0;
    QByteArray address;
    uint16_t port = 0;
    int32_t connectType = int32_t(record.Reserved400); // the connection type of an address log-in

    if (loginType == kLoginTypeCloud) {
        CTernLoginLog::append("-->login type = cloud sn \r\n");
        address = fieldText(record.CloudID);
        connectType = CARROW_CONNECT_CLOUD;
    } else if (loginType == kLoginTypeRelay) {
        address = fieldText(record.CloudID);
        connectType = CARROW_CONNECT_CLOUD_RELAY;
    } else {
        address = fieldText(record.Address);
        port = uint16_t(record.Port & 0xffff);
        if (loginType != kLoginTypeAddressWithPort) {
            CTernLoginLog::append("-->login type = ip login \r\n");
            if (!isDottedIpv4(address)) {
                address = resolveHost(address);
                if (address.isEmpty())
                    return 0; // an unknown host name: the copy stays as it was
            }
        }
        CTernLoginLog::append(
            QStringLiteral("before login, ip=%1,port=%2").arg(QString::fromLatin1(address)).arg(record.Port).toUtf8());
    }

    const QByteArray user = toDeviceText(fromLocalField(record.UserName, sizeof record.UserName));
    QByteArray password = toDeviceText(fromLocalField(record.Password, sizeof record.Password));
    const int32_t handle = Carrow_Login(address.constData(), port, user.constData(), password.constData(), &answer,
                                        &error, connectType);
    password.fill('\0');
    if (handle <= 0) {
        CTernLoginLog::append(QStringLiteral("ip=%1,port=%2,error=%3, login failed")
                                  .arg(QString::fromLatin1(address))
                                  .arg(record.Port)
                                  .arg(error)
                                  .toUtf8());
        CWriteLogThread::note(QStringLiteral("----->>> %1 %2 %3")
                                  .arg(QString::fromLatin1(address))
                                  .arg(error)
                                  .arg(QString::fromUtf8(answer.errorText,
                                                         int(strnlen(answer.errorText, sizeof answer.errorText)))));
        if (error == 0)
            error = Carrow_GetLastError();
        int32_t result = translateSdkError(error, SdkKindMaker);
        if (result > 0)
            result = 0; // a failed log-in never reads as a success
        if (copy)
            copy->LoginStatus = result;
        return result;
    }

    CWriteLogThread::note(QStringLiteral("login id = %1").arg(handle));
    CTernLoginLog::append(QStringLiteral("ip=%1,port=%2, login succeed,device type = %3")
                              .arg(QString::fromLatin1(address))
                              .arg(record.Port)
                              .arg(answer.deviceType)
                              .toUtf8());
    if (copy) {
        copy->LoginStatus = 1;
        // Counts from the wire are kept as the device reports them, never below zero.
        copy->DeviceType = uint32_t(std::max(0, answer.deviceType));
        copy->AnalogChan = uint32_t(std::max(0, answer.analogChannels));
        copy->DigitalChan = uint32_t(std::max(0, answer.digitalChannels));
        copy->AlarmInputChan = uint32_t(std::max(0, answer.alarmInputs));
        copy->AlarmChan = uint32_t(std::max(0, answer.alarmOutputs));
        if (connectType != CARROW_CONNECT_CLOUD_RELAY && answer.serial[0] != '\0')
            copyDeviceText(copy->CloudID, answer.serial, sizeof answer.serial);
        copyDeviceText(copy->Reserved416, answer.infoText, sizeof answer.infoText);
    }
    return handle;
}

bool CTernConnect::DisconnectDevice(int32_t login)
{
    std::lock_guard<std::mutex> lock(m_closeMutex);
    return Carrow_Logout(login) != 0;
}

int32_t CTernConnect::ConnectChanel(int32_t login, int32_t channel, int32_t streamType, void *,
                                    StreamDataCallBack callback, void *user)
{
    CarrowClientInfo info{};
    info.channel = channel;
    info.streamType = streamType;
    info.window = nullptr;
    const int32_t stream = Carrow_RealPlay(login, &info);
    if (stream <= 0) {
        qCDebug(lcKvDevices, "Start RealPlay Error,loginhandle=%d, channel=%d,stream = %d, error = %d", login, channel,
                streamType, Carrow_GetLastError());
        return 0;
    }
    addStream(stream, callback, user);
    Carrow_SetRealDataCallBack(stream, &CTernConnect::onRealData, this);
    return stream;
}

bool CTernConnect::DisconnectChanel(int32_t stream, int32_t, int32_t)
{
    std::lock_guard<std::mutex> lock(m_closeMutex);
    Carrow_SetRealDataCallBack(stream, nullptr, nullptr);
    const bool closed = Carrow_StopRealPlay(stream, 0) != 0;
    removeStream(stream);
    return closed;
}

int32_t CTernConnect::GetDevConfig(int32_t login, int32_t, int32_t command, int32_t channel, void *buffer, int32_t size,
                                   int32_t *returned, bool raw)
{
    if (!buffer || size < 0)
        return raw ? CARROW_ERR_INVALID_PARAM : translateSdkError(CARROW_ERR_INVALID_PARAM, SdkKindMaker);
    int32_t special = 0;
    int32_t specialWait = 0;
    switch (command) {
    case 65534:
        special = CARROW_SPECIAL_SYSTEM_INFO;
        specialWait = 10000;
        break;
    case 65535:
        special = CARROW_SPECIAL_STORAGE;
        specialWait = 30000;
        break;
    case 65536:
        special = CARROW_SPECIAL_ABILITY;
        specialWait = 30000;
        break;
    default:
        break;
    }
    int32_t result;
    if (special) {
        // The special records answer with a truth value, raw or not: a failure stays 0.
        result = Carrow_GetSpecialConfig(login, buffer, uint32_t(size), special, specialWait) != 0 ? 1 : 0;
        if (returned)
            *returned = 0;
        qCDebug(lcKvConfig, "Get Dev Config Type = %d lRet= %d", command, result);
        return result;
    } else {
        uint32_t length = 0;
        result = Carrow_GetDevConfig(login, command, channel, buffer, uint32_t(size), &length,
                                     configReadTimeout(command));
        if (returned)
            *returned = int32_t(std::min<uint32_t>(length, uint32_t(size)));
    }
    qCDebug(lcKvConfig, "Get Dev Config Type = %d lRet= %d", command, result);
    return raw ? result : translateSdkError(result, SdkKindMaker);
}

int32_t CTernConnect::SetDevConfig(int32_t login, int32_t, int32_t command, int32_t channel, const void *buffer,
                                   int32_t size, bool raw)
{
    if (!buffer || size < 0)
        return raw ? CARROW_ERR_INVALID_PARAM : translateSdkError(CARROW_ERR_INVALID_PARAM, SdkKindMaker);
    const int32_t result = Carrow_SetDevConfig(login, command, channel, buffer, uint32_t(size),
                                               configWriteTimeout(command));
    qCDebug(lcKvConfig, "Set Dev Config Type = %d lRet= %d", command, result);
    return raw ? result : translateSdkError(result, SdkKindMaker);
}

int32_t CTernConnect::MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType)
{
    return Carrow_MakeKeyFrame(login, channel, streamType);
}

bool CTernConnect::PTZControl(int32_t login, int32_t command, int32_t channel, const PTZParam *param)
{
    const PTZParam p = param ? *param : PTZParam{};
    if (command >= 0 && command <= 13)
        return Carrow_PTZControl(login, channel, command, p.stop, p.value1) != 0;
    if (command == 31) {
        CarrowPtzRecord record{p.value1, p.value2, p.value3, int32_t(p.stop)};
        return Carrow_PTZControlRecord(login, channel, &record) != 0;
    }
    return Carrow_PTZControlEx(login, channel, command, p.value1, p.value2, p.value3, p.stop) != 0;
}

int32_t CTernConnect::StartTalk(int32_t login, const void *, TalkDataCallBack callback, void *user)
{
    const int32_t talk = Carrow_StartTalk(login, callback, user);
    return talk > 0 ? talk : 0;
}

int32_t CTernConnect::StopTalk(int32_t talk, int32_t)
{
    return Carrow_StopTalk(talk);
}

int32_t CTernConnect::SendTalkData(int32_t talk, const char *data, uint32_t length)
{
    return Carrow_SendTalkData(talk, data, length) != 0 ? 1 : 0;
}

int32_t CTernConnect::QueryRecordFile(RecordSearchQuery query, RecordFileCallBack callback, void *user)
{
    if (!callback)
        return 0;
    std::lock_guard<std::mutex> lock(m_recordSearchMutex);
    SearchSlot &slot = m_recordSearches[m_nextRecordSearch];
    m_nextRecordSearch = (m_nextRecordSearch + 1) % kRecordSearchThreads;
    if (slot.running.load()) {
        // Every search thread is busy: the search fails at once instead of never answering.
        DeviceRecordFile empty{};
        empty.channel = query.channel;
        callback(query.login, &empty, -1, user);
        return 0;
    }
    if (slot.thread.joinable())
        slot.thread.join(); // finished: its thread only has to be collected
    slot.running = true;
    // Each search keeps its own callback and user value.
    auto call = std::make_shared<SearchCall>();
    call->callback = callback;
    call->user = user;
    slot.call = call;
    slot.thread = std::thread([&slot, query, call] {
        runRecordSearch(query, *call);
        slot.running = false;
    });
    return 0;
}

void CTernConnect::forgetRecordSearches(void *user)
{
    std::vector<std::shared_ptr<SearchCall>> calls;
    {
        std::lock_guard<std::mutex> lock(m_recordSearchMutex);
        for (SearchSlot &slot : m_recordSearches)
            if (slot.call && slot.call->user == user)
                calls.push_back(slot.call);
    }
    // Outside the slots' lock: a callback running now may start another search.
    for (const std::shared_ptr<SearchCall> &call : calls) {
        std::lock_guard<std::mutex> lock(call->lock);
        call->cut = true;
    }
}

bool CTernConnect::SearchCall::answer(int32_t login, const DeviceRecordFile *records, int32_t count)
{
    std::lock_guard<std::mutex> guard(lock);
    if (cut)
        return false;
    callback(login, records, count, user);
    return true;
}

void CTernConnect::runRecordSearch(RecordSearchQuery query, SearchCall &call)
{
    CarrowFindCondition condition{};
    condition.channel = query.channel;
    condition.fileType = query.recordType;
    toSix(query.begin, condition.begin);
    toSix(query.end, condition.end);
    const int perPass = std::max(1, query.perPass);
    std::vector<CarrowFileRecord> files(static_cast<std::size_t>(perPass));
    for (;;) {
        std::memset(files.data(), 0, files.size() * sizeof(CarrowFileRecord));
        int32_t found = 0;
        const int32_t result = Carrow_FindFile(query.login, &condition, files.data(),
                                               uint32_t(files.size() * sizeof(CarrowFileRecord)), &found, 5000);
        DeviceRecordFile empty{};
        empty.channel = query.channel;
        if (result <= 0) {
            call.answer(query.login, &empty, -1);
            return;
        }
        found = std::clamp(found, 0, perPass); // never more than the buffer holds
        if (found == 0) {
            call.answer(query.login, &empty, 0);
            return;
        }
        std::vector<DeviceRecordFile> records(static_cast<std::size_t>(found));
        for (int i = 0; i < found; ++i) {
            const CarrowFileRecord &f = files[std::size_t(i)];
            DeviceRecordFile &r = records[std::size_t(i)];
            r.channel = f.channel;
            r.fileSize = int32_t(f.size);
            std::memcpy(r.fileName, f.fileName, sizeof r.fileName);
            r.fileName[sizeof r.fileName - 1] = '\0';
            r.begin = toDeviceTime(f.begin);
            r.end = toDeviceTime(f.end);
            r.extra = int32_t(f.diskNo);
            r.recordType = recordTypeOfName(f.fileName, sizeof f.fileName);
        }
        if (!call.answer(query.login, records.data(), found))
            return; // its caller has gone: the rest is not asked for
        // Devices hand out at most 64 files a pass; a pass that filled the whole buffer may
        // have left files behind too, so it is followed by another as well.
        if (found != 64 && found != perPass)
            return;
        const CarrowTime &last = files[std::size_t(found - 1)].end;
        const int32_t next[6] = {last.year, last.month, last.day, last.hour, last.minute, last.second};
        std::memcpy(condition.begin, next, sizeof next);
    }
}

int32_t CTernConnect::PlaybackByRecordFile(int32_t login, int32_t channel, const RecordFileEntry *entry,
                                           PlayPosCallBack pos, PlayDataCallBack data, void *user)
{
    if (!entry)
        return 0;
    const CarrowFileRecord file = fileRecordOf(*entry);
    const int32_t play = Carrow_PlayBackByName(login, &file, pos, data, user);
    qCDebug(lcKvPlayback) << "CTernConnect::PlaybackByRecordFile" << play << login << channel << file.fileName;
    return play > 0 ? play : 0;
}

int32_t CTernConnect::DownLoadByRecordFile(int32_t login, int32_t, const RecordFileEntry *entry, const char *savePath,
                                           PlayPosCallBack pos, void *user)
{
    if (!entry)
        return 0;
    const CarrowFileRecord file = fileRecordOf(*entry);
    const int32_t play = Carrow_DownloadByName(login, &file, savePath, pos, user, 0);
    return play > 0 ? play : 0;
}

int32_t CTernConnect::PlaybackByTime(int32_t login, int32_t channel, int64_t begin, int64_t end, PlayPosCallBack pos,
                                     PlayDataCallBack data, void *user)
{
    const CarrowFindCondition condition = spanCondition(channel, begin, end);
    const int32_t play = Carrow_PlayBackByTime(login, &condition, data, user, pos, user);
    qCDebug(lcKvPlayback) << "CTernConnect::PlaybackByTime" << play << login << channel;
    return play > 0 ? play : 0;
}

int32_t CTernConnect::DownLoadByTime(int32_t login, int32_t channel, int64_t begin, int64_t end, char *outName,
                                     const char *savePath, PlayPosCallBack pos, void *user)
{
    CarrowFindCondition condition = spanCondition(channel, begin, end);
    const int32_t play = Carrow_DownloadByTime(login, &condition, savePath, 1, pos, user, 0);
    if (outName) {
        // The caller's 256-byte buffer is cleared; the name goes in without a terminator.
        const std::size_t length = std::min<std::size_t>(strnlen(condition.fileName, sizeof condition.fileName), 255);
        std::memcpy(outName, condition.fileName, length);
    }
    return play > 0 ? play : 0;
}

bool CTernConnect::PausePlayback(int32_t play, bool pause)
{
    return Carrow_PlayBackControl(play, pause ? CARROW_PLAY_PAUSE : CARROW_PLAY_RESUME, 0, 0) != 0;
}

bool CTernConnect::StepPlayback(int32_t play)
{
    return Carrow_PlayBackControl(play, CARROW_PLAY_STEP, 1, 0) != 0;
}

bool CTernConnect::SeekPlayback(int32_t play, int32_t seconds, int32_t)
{
    return Carrow_PlayBackControl(play, CARROW_PLAY_SEEK, seconds, 0) != 0;
}

int32_t CTernConnect::FastPlayback(int32_t play, int32_t, int32_t level)
{
    return Carrow_PlayBackControl(play, CARROW_PLAY_FAST, level, 0);
}

int32_t CTernConnect::SlowPlayback(int32_t play, int32_t, int32_t level)
{
    return Carrow_PlayBackControl(play, CARROW_PLAY_SLOW, level, 0);
}

bool CTernConnect::StopPlayback(int32_t play)
{
    return play != 0 && Carrow_StopPlayBack(play) != 0;
}

bool CTernConnect::StopDownload(int32_t play)
{
    return play != 0 && Carrow_StopDownload(play) != 0;
}

bool CTernConnect::SearchDevice(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs)
{
    if (!results || capacity <= 0)
        return false;
    applySearchTarget();
    std::vector<char> buffer(kSearchBufferSize);
    uint32_t bytes = 0;
    if (!Carrow_SearchDevice(buffer.data(), uint32_t(buffer.size()), &bytes, timeoutMs) || bytes == 0)
        return false;
    bytes = std::min<uint32_t>(bytes, uint32_t(buffer.size()));
    const int32_t n = std::min<int32_t>(int32_t(bytes / CARROW_SEARCH_ENTRY_SIZE), capacity);
    for (int32_t i = 0; i < n; ++i) {
        CarrowSearchEntry entry;
        std::memcpy(&entry, buffer.data() + std::size_t(i) * CARROW_SEARCH_ENTRY_SIZE, sizeof entry);
        TernSearchEntry::toLanDeviceInfo(entry, &results[i], 0, false);
    }
    if (count)
        *count = n;
    return n > 0;
}

bool CTernConnect::SearchDevice_V2(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs,
                                   int32_t filter)
{
    std::lock_guard<std::mutex> lock(m_searchMutex);
    {
        std::lock_guard<std::mutex> results_(m_callbackMutex);
        m_searchResults = results;
        m_searchCapacity = results ? std::max(0, capacity) : 0;
        m_searchCount = 0;
        m_searchFilter = filter;
    }
    applySearchTarget();
    const bool ok = Carrow_SearchDeviceEx(&CTernConnect::onSearchEntry, this, timeoutMs) != 0;
    std::lock_guard<std::mutex> results_(m_callbackMutex);
    if (ok && count)
        *count = m_searchCount;
    m_searchResults = nullptr; // late answers find no array to write into
    m_searchCapacity = 0;
    return ok;
}

void CTernConnect::onSearchEntry(const CarrowSearchEntry *entry, void *user)
{
    auto *self = static_cast<CTernConnect *>(user);
    if (!entry || !self)
        return;
    self->storeSearchEntry(entry);
}

void CTernConnect::storeSearchEntry(const CarrowSearchEntry *entry)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    if (!m_searchResults || m_searchCount >= m_searchCapacity)
        return;
    if (m_searchFilter == 1 && entry->cloudName[0] == '\0')
        return;
    const QByteArray name(entry->deviceName, int(strnlen(entry->deviceName, sizeof entry->deviceName)));
    const int32_t brand = name == "Marlo" ? TernSearchEntry::kBrandMarlo : 0;
    TernSearchEntry::toLanDeviceInfo(*entry, &m_searchResults[m_searchCount], brand, m_searchFilter == 1);
    ++m_searchCount;
}

bool CTernConnect::SycDeviceTime(int32_t login)
{
    const time_t now = time(nullptr);
    tm utc{};
    gmtime_r(&now, &utc);
    CarrowTime t{};
    t.year = utc.tm_year + 1900;
    t.month = utc.tm_mon + 1;
    t.day = utc.tm_mday;
    t.weekday = 0;
    t.hour = utc.tm_hour;
    t.minute = utc.tm_min;
    t.second = utc.tm_sec;
    t.isDst = utc.tm_isdst;
    // The whole eight-value record goes: a shorter one would carry the date but not the time.
    return SetDevConfig(login, -1, CARROW_CMD_DEVICE_TIME, -1, &t, int32_t(sizeof t), false) == 1;
}

int32_t CTernConnect::ModifyIPWithoutLogin(const IpChangeRequest *request)
{
    if (!request)
        return translateSdkError(CARROW_ERR_INVALID_PARAM, SdkKindMaker);
    const Zabrel_LanDeviceInfo &lan = request->device;
    CarrowModifyIpRecord change;
    std::memset(&change, 0, sizeof change);
    std::memcpy(change.deviceName, lan.Name, std::min(sizeof change.deviceName, sizeof lan.Name));
    change.deviceName[sizeof change.deviceName - 1] = '\0';
    parseIpv4(lan.IP, sizeof lan.IP, change.address);
    parseIpv4(lan.Mask, sizeof lan.Mask, change.mask);
    parseIpv4(lan.Gateway, sizeof lan.Gateway, change.gateway);
    const int32_t *further = reinterpret_cast<const int32_t *>(lan.Values);
    change.httpPort = further[1];
    change.tcpPort = int32_t(lan.TcpPort);
    change.sslPort = further[2];
    change.udpPort = further[0];
    change.channelCount = further[3];
    change.reserved96 = further[4];
    change.deviceType = further[5];
    change.dhcp = lan.Flag240;
    copyToField(change.mac, sizeof change.mac, fieldText(lan.MAC));
    copyToDeviceField(change.userName, sizeof change.userName,
                      fromLocalField(request->userName, sizeof request->userName));
    copyToDeviceField(change.password, sizeof change.password,
                      fromLocalField(request->password, sizeof request->password));
    copyToField(change.hostMac, sizeof change.hostMac, fieldText(request->hostMac));
    change.flags = int32_t(request->last);
    applySearchTarget();
    int32_t result = Carrow_ConfigWithoutLogin(CARROW_CMD_MODIFY_IP, -1, &change, sizeof change, 7000);
    if (result <= 0 && Carrow_GetLastError() == CARROW_ERR_MODIFY_PASSWORD)
        result = CARROW_ERR_MODIFY_PASSWORD;
    if (result == CARROW_ERR_MODIFY_PASSWORD)
        result = kModifyWrongPassword;
    std::memset(change.password, 0, sizeof change.password);
    return translateSdkError(result, SdkKindMaker);
}

int32_t CTernConnect::SetAlarmListen(int32_t login, bool on)
{
    if (on)
        return Carrow_StartAlarmListen(login) != 0 ? 1 : 0;
    return Carrow_StopAlarmListen(login);
}

int32_t CTernConnect::QueryDeviceLog(int32_t login, const void *condition, void *buffer, int32_t size)
{
    // The device log fills a whole log buffer; a smaller one is refused rather than overrun.
    if (!buffer || size < CARROW_DEVICE_LOG_SIZE)
        return translateSdkError(CARROW_ERR_INVALID_PARAM, SdkKindMaker);
    int32_t value = 1;
    if (!Carrow_QueryDeviceLog(login, static_cast<const CarrowLogCondition *>(condition), buffer,
                               CARROW_DEVICE_LOG_SIZE, 4000)) {
        value = Carrow_GetLastError();
        if (value == 0)
            value = 1;
    }
    return translateSdkError(value, SdkKindMaker);
}

int32_t CTernConnect::RebootDevice(int32_t login)
{
    return Carrow_Reboot(login, 0, 4000);
}

int32_t CTernConnect::SetCallBack(int32_t kind, void *callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    if (kind == CallbackMessage) {
        m_messageCallback = reinterpret_cast<MessageCallBack>(callback);
        m_messageUser = user;
        Carrow_SetMessageCallBack(&CTernConnect::onMessage, this);
        return 1;
    }
    if (kind == CallbackDisconnect) {
        m_disconnectCallback = reinterpret_cast<DisconnectCallBack>(callback);
        m_disconnectUser = user;
        return 1;
    }
    return kind;
}

void CTernConnect::onDisconnect(int32_t login, int32_t, int32_t, void *user)
{
    auto *self = static_cast<CTernConnect *>(user);
    if (!self)
        return;
    DisconnectCallBack cb;
    void *cbUser;
    {
        std::lock_guard<std::mutex> lock(self->m_callbackMutex);
        cb = self->m_disconnectCallback;
        cbUser = self->m_disconnectUser;
    }
    if (cb)
        cb(0, login, cbUser);
}

int32_t CTernConnect::onMessage(int32_t login, const char *data, uint32_t length, void *user, int32_t type)
{
    auto *self = static_cast<CTernConnect *>(user);
    if (!self)
        return 1;
    MessageCallBack cb;
    void *cbUser;
    {
        std::lock_guard<std::mutex> lock(self->m_callbackMutex);
        cb = self->m_messageCallback;
        cbUser = self->m_messageUser;
    }
    if (!cb)
        return 1;
    const auto *bytes = reinterpret_cast<const uint8_t *>(data);
    if (type == CARROW_MSG_ALARM) {
        if (!data || length < sizeof(CarrowAlarmRecord))
            return 1; // a short alarm record is dropped, never read past its end
        CarrowAlarmRecord alarm;
        std::memcpy(&alarm, data, sizeof alarm);
        cb(login, alarmTypeOfEvent(alarm.eventCode), bytes, int32_t(length), cbUser);
    } else if (type == CARROW_MSG_OTHER) {
        cb(login, AlarmOtherMessage, bytes, int32_t(length), cbUser);
    }
    return 1;
}

int32_t CTernConnect::onMessageEx(int32_t, const char *, uint32_t, void *, int32_t)
{
    return 1;
}

void CTernConnect::onRealData(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length, void *user)
{
    if (auto *self = static_cast<CTernConnect *>(user))
        self->dispatchStream(stream, dataType, data, length);
}
