#include "COnvifConnect.h"

#include <cstring>
#include <memory>
#include <vector>

#include <QDebug>

#include "Ambrey.h"
#include "CIniFile.h"
#include "CWriteLogThread.h"
#include "DeviceHostLookup.h"
#include "ProgramFolder.h"
#include "SdkErrorTranslation.h"
#include "TernSearchEntry.h"
#include "TextCodec.h"
#include "zabrel_records.h"

namespace {

constexpr int32_t kSearchPort = 3702;
constexpr const char *kSearchGroup = "239.255.255.250";

template <std::size_t N> QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N)));
}

// Where probes go: "Search/OnvifTargetAddress" and "Search/OnvifTargetPort" of the application's
// settings; without an address of its own the probe follows "Search/TargetAddress" (tests point it
// at 127.0.0.1), and without either it goes to the discovery multicast group.
void applySearchTarget()
{
    const CIniFile settings(programFolder() + QStringLiteral("/config.ini"));
    QString address = settings.value(QStringLiteral("Search/OnvifTargetAddress")).toString();
    if (address.isEmpty())
        address = settings.value(QStringLiteral("Search/TargetAddress")).toString();
    if (address.isEmpty() || address == QStringLiteral("255.255.255.255"))
        address = QString::fromLatin1(kSearchGroup);
    const int port = settings.value(QStringLiteral("Search/OnvifTargetPort"), kSearchPort).toInt();
    Ambrey_SetSearchTarget(address.toLatin1().constData(), uint16_t(port > 0 && port < 65536 ? port : kSearchPort));
}

} // namespace

ISocketInterFace *makeOnvifConnect()
{
    return new COnvifConnect;
}

COnvifConnect::COnvifConnect()
{
    Ambrey_Init();
    Ambrey_SetDisconnectCallBack(&COnvifConnect::onDisconnect, this);
}

COnvifConnect::~COnvifConnect()
{
    Ambrey_Cleanup();
}

int32_t COnvifConnect::ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy)
{
    Ambrey_SetConnectTime(5000, 1);
    QByteArray address = fieldText(record.Address);
    const int32_t loginType = int32_t(record.LoginType);
    if (loginType == 0 || loginType == -1) {
        address = dialAddress(address);
        if (address.isEmpty())
            return 0; // an unknown host name: the copy stays as it was
    }
    // ONVIF speaks UTF-8, the local code page: the texts go as they are.
    const QByteArray user = fieldText(record.UserName);
    QByteArray password = fieldText(record.Password);
    int32_t error = 0;
    const int32_t login = Ambrey_Login(address.constData(), uint16_t(record.Port & 0xffff), user.constData(),
                                       password.constData(), 0, 0, 0, &error);
    password.fill('\0');

    // The device is asked with the handle obtained, whatever it is; only what the answers fill
    // changes the copy.
    if (copy) {
        AmbreyDeviceInfo info;
        std::memset(&info, 0, sizeof info);
        int32_t length = 0;
        const bool known = Ambrey_GetDeviceInfo(login, 0, -1, &info, int32_t(sizeof info), &length) != 0;
        if (known)
            copyToField(copy->CloudID, sizeof copy->CloudID, QByteArray(info.serial, int(strnlen(info.serial, 63))));
        AmbreyAlarmChannels alarms;
        std::memset(&alarms, 0, sizeof alarms);
        if (Ambrey_GetConfig(login, AMBREY_CFG_ALARM_CHANNELS, -1, &alarms, int32_t(sizeof alarms), &length))
            copy->AlarmChan = uint32_t(std::max(0, alarms.alarmOutputs));
        if (known && (info.deviceKind == 0 || info.deviceKind == 2)) {
            copy->DigitalChan = 0;
            copy->AnalogChan = uint32_t(std::max(0, info.videoSources));
        } else if (known && info.deviceKind == 3) {
            int32_t group = 0;
            auto layout = std::make_unique<AmbreyChannelLayout>();
            std::memset(layout.get(), 0, 160);
            if (Ambrey_GetConfigValue(login, AMBREY_CFG_CHANNEL_GROUP, -1, &group, 4, &length) && group >= 0
                && group < 32
                && Ambrey_GetConfig(login, AMBREY_CFG_CHANNEL_LAYOUT, -1, layout.get(), int32_t(sizeof *layout),
                                    &length)) {
                uint32_t analog = 0;
                uint32_t digital = 0;
                for (int i = 0; i < 6; ++i) {
                    analog += uint32_t(std::max(0, layout->groups[group].analog[i]));
                    digital += uint32_t(std::max(0, layout->groups[group].digital[i]));
                }
                copy->AnalogChan = analog;
                copy->DigitalChan = digital;
            }
        }
    }

    if (login > 0) {
        if (copy)
            copy->LoginStatus = 1;
        return login;
    }
    const int32_t cause = login < 0 ? login : error;
    int32_t result = translateSdkError(cause, SdkKindOnvif);
    if (result > 0)
        result = 0; // a failed log-in never reads as a success
    CWriteLogThread::note(
        QStringLiteral("onvif login failed %1 %2 %3").arg(QString::fromUtf8(address)).arg(record.Port).arg(cause));
    if (copy)
        copy->LoginStatus = result;
    return result;
}

bool COnvifConnect::DisconnectDevice(int32_t login)
{
    return Ambrey_Logout(login) != 0;
}

int32_t COnvifConnect::ConnectChanel(int32_t login, int32_t channel, int32_t streamType, void *,
                                     StreamDataCallBack callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    AmbreyStreamRequest request;
    std::memset(&request, 0, sizeof request);
    request.channel = channel;
    request.streamType = streamType;
    const int32_t stream = Ambrey_RealPlay(login, request, &COnvifConnect::onRealData, this);
    if (stream > 0)
        addStream(stream, callback, user);
    return stream;
}

bool COnvifConnect::DisconnectChanel(int32_t stream, int32_t, int32_t)
{
    const bool stopped = Ambrey_StopRealPlay(stream) != 0;
    // Ambrey never hands a stream handle out twice: the stopped stream's entry would only keep a
    // pointer to its closed session.
    removeStream(stream);
    return stopped;
}

int32_t COnvifConnect::MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType)
{
    return Ambrey_MakeKeyFrame(login, channel, streamType) != 0 ? 1 : 0;
}

int32_t COnvifConnect::ambreyPtzCommand(int32_t command)
{
    switch (command) {
    case 8:
        return 9;
    case 9:
        return 8;
    case 15:
        return 14;
    case 16:
        return 15;
    case 17:
        return 16;
    case 18:
        return 17;
    case 19:
        return 18;
    case 26:
        return 25;
    case 27:
        return 26;
    case 30:
        return 27;
    case 35:
        return 34;
    default:
        return command;
    }
}

bool COnvifConnect::PTZControl(int32_t login, int32_t command, int32_t channel, const PTZParam *param)
{
    const PTZParam p = param ? *param : PTZParam{};
    AmbreyPtzRecord record;
    std::memset(&record, 0, sizeof record);
    record.command = ambreyPtzCommand(command);
    record.value1 = p.value1;
    record.value2 = p.value2;
    return Ambrey_PTZControl(login, channel, record, p.stop) > 0;
}

void COnvifConnect::toLanDeviceInfo(const AmbreySearchEntry &entry, Zabrel_LanDeviceInfo *out)
{
    out->AnswerKind = 1;
    std::memcpy(out->Extra, &entry.kind, 4); // the word after the kind
    copyToField(out->IP, sizeof out->IP, fieldText(entry.address));
    copyToField(out->Mask, sizeof out->Mask, fieldText(entry.mask));
    copyToField(out->Gateway, sizeof out->Gateway, fieldText(entry.gateway));
    copyToField(out->MAC, sizeof out->MAC, fieldText(entry.mac));
    out->TcpPort = uint32_t(entry.port);
    int32_t further[7];
    std::memcpy(further, out->Values, sizeof further);
    further[0] = entry.value1;
    further[1] = entry.value2;
    std::memcpy(out->Values, further, sizeof further);
    copyToField(out->Name, sizeof out->Name, fieldText(entry.name));
    QByteArray serial = fieldText(entry.serial);
    if (serial.isEmpty())
        serial = TernSearchEntry::serialFromMac(entry.mac, sizeof entry.mac);
    copyToField(out->SerialNo, sizeof out->SerialNo, serial);
}

bool COnvifConnect::SearchDevice(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs)
{
    if (!results || !count)
        return false;
    // As many answers as asked for, never more than the results hold.
    const int32_t wanted = std::min(*count, capacity);
    *count = 0;
    if (wanted <= 0)
        return false;
    applySearchTarget();
    std::vector<AmbreySearchEntry> entries(static_cast<std::size_t>(wanted));
    std::memset(entries.data(), 0, entries.size() * sizeof(AmbreySearchEntry));
    int32_t found = 0;
    const bool ok = Ambrey_SearchDevice(entries.data(), wanted, &found, timeoutMs) != 0;
    found = std::clamp(found, 0, wanted);
    if (ok)
        for (int32_t i = 0; i < found; ++i)
            toLanDeviceInfo(entries[std::size_t(i)], &results[i]);
    *count = ok ? found : 0;
    return ok;
}

AmbreyTimeRecord COnvifConnect::timeRecordAt(time_t now)
{
    tm utc{};
    tm local{};
    gmtime_r(&now, &utc);
    localtime_r(&now, &local);
    AmbreyTimeRecord t;
    std::memset(&t, 0, sizeof t);
    t.year = utc.tm_year + 1900;
    t.month = utc.tm_mon + 1;
    t.day = utc.tm_mday;
    t.hour = utc.tm_hour;
    t.minute = utc.tm_min;
    t.second = utc.tm_sec;
    // Over the whole date and time, so that a local date a day ahead of UTC counts right.
    tm localAsUtc = local;
    t.utcAheadMinutes = int32_t((int64_t(timegm(&utc)) - int64_t(timegm(&localAsUtc))) / 60);
    return t;
}

bool COnvifConnect::SycDeviceTime(int32_t login)
{
    const AmbreyTimeRecord t = timeRecordAt(time(nullptr));
    return Ambrey_DeviceCommand(login, AMBREY_CMD_SET_TIME, &t, int32_t(sizeof t)) >= 0;
}

int32_t COnvifConnect::ModifyIPWithoutLogin(const IpChangeRequest *)
{
    return 0;
}

int32_t COnvifConnect::SetAlarmListen(int32_t login, bool on)
{
    return (on ? Ambrey_StartAlarmListen(login) : Ambrey_StopAlarmListen(login)) != 0 ? 1 : 0;
}

int32_t COnvifConnect::RebootDevice(int32_t login)
{
    return Ambrey_DeviceCommand(login, AMBREY_CMD_REBOOT, nullptr, 0) >= 0 ? 1 : 0;
}

int32_t COnvifConnect::SetCallBack(int32_t kind, void *callback, void *user)
{
    if (kind == CallbackMessage)
        return -25; // no message callback: this connection raises no alarms
    return m_callbacks.set(kind, callback, user);
}

int32_t COnvifConnect::onDisconnect(int32_t login, int32_t, int32_t, void *user)
{
    auto *self = static_cast<COnvifConnect *>(user);
    if (!self)
        return 1;
    void *callbackUser = nullptr;
    if (const DisconnectCallBack callback = self->m_callbacks.disconnect(&callbackUser))
        callback(0, login, callbackUser);
    return 1;
}

int32_t COnvifConnect::dataTypeOf(const AmbreyFrameInfo &info)
{
    if (info.mediaKind != 1 || info.rateDenominator == 0)
        return 0;
    const int64_t value = int64_t(info.rateNumerator) * 10000 / info.rateDenominator;
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void COnvifConnect::onRealData(int32_t stream, const AmbreyFrameInfo *info, const uint8_t *data, uint32_t length,
                               void *user)
{
    auto *self = static_cast<COnvifConnect *>(user);
    if (!self || !info)
        return;
    self->dispatchStream(stream, dataTypeOf(*info), data, length);
}
