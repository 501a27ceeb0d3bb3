#include "AmbreyDevice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>

namespace ambrey {

using tinyxml2::XMLElement;

namespace {

template <std::size_t N> void copyText(char (&field)[N], const std::string &text)
{
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// A UTC date and time as seconds since 1970, or -1 before 1970 or without a day.
int64_t utcSeconds(int year, int month, int day, int hour, int minute, int second)
{
    tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    if (t.tm_year < 70 || t.tm_mday < 1)
        return -1;
    return int64_t(timegm(&t));
}

// The clock of a GetSystemDateAndTime answer as seconds since 1970, or -1.
int64_t deviceClock(const XMLElement *answer)
{
    const XMLElement *utc = descendant(answer, "UTCDateTime");
    if (!utc)
        return -1;
    const auto value = [utc](const char *part, const char *name) {
        return std::atoi(textAt(utc, {part, name}).c_str());
    };
    return utcSeconds(value("Date", "Year"), value("Date", "Month"), value("Date", "Day"), value("Time", "Hour"),
                      value("Time", "Minute"), value("Time", "Second"));
}

std::string numberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string velocityText(double x, double y)
{
    return "x=\"" + numberText(x) + "\" y=\"" + numberText(y) + "\"";
}

std::string tzText(int32_t utcAheadMinutes)
{
    // POSIX offsets count west of Greenwich as positive: exactly the minutes UTC is ahead.
    const int32_t magnitude = std::abs(utcAheadMinutes);
    char text[32];
    std::snprintf(text, sizeof text, "UTC%c%02d:%02d", utcAheadMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

} // namespace

AmbreyDevice::AmbreyDevice(const std::string &address, uint16_t port, const std::string &user,
                           const std::string &password, const HttpLimits &limits)
    : m_limits(limits)
{
    m_credentials.user = user;
    m_credentials.password = password;
    m_deviceUrl = parseUrl("http://" + address + ":" + std::to_string(port) + "/onvif/device_service");
}

SoapAnswer AmbreyDevice::call(const Url &url, const std::string &body, const std::string &extraHeader)
{
    SoapAnswer answer = soapCall(url, body, &m_credentials, m_limits, extraHeader, &m_credentials);
    if (!answer.tokenRefused || readClock() != 0)
        return answer;
    return soapCall(url, body, &m_credentials, m_limits, extraHeader, &m_credentials);
}

int32_t AmbreyDevice::readClock()
{
    const SoapAnswer clock = soapCall(m_deviceUrl, "<tds:GetSystemDateAndTime/>", nullptr, m_limits, {},
                                      &m_credentials);
    if (clock.error)
        return clock.error;
    const int64_t device = deviceClock(clock.body);
    if (device <= 0)
        return AMBREY_ERR_PROTOCOL;
    m_credentials.clockOffset = device - int64_t(time(nullptr));
    return 0;
}

int32_t AmbreyDevice::login()
{
    if (!m_deviceUrl.valid)
        return AMBREY_ERR_INVALID_PARAM;
    // The clock is asked without credentials: the digest's time stamp follows the device's clock.
    // A device that will not tell its clock is stamped with ours.
    const int32_t clock = readClock();
    if (clock == AMBREY_ERR_CONNECT || clock == AMBREY_ERR_TIMEOUT)
        return clock;

    const int32_t services = readServices();
    if (services)
        return services;

    const SoapAnswer identity = call(m_deviceUrl, "<tds:GetDeviceInformation/>");
    if (identity.error)
        return identity.error;
    copyText(m_info.serial, textAt(identity.body, {"SerialNumber"}));
    copyText(m_info.manufacturer, textAt(identity.body, {"Manufacturer"}));
    copyText(m_info.model, textAt(identity.body, {"Model"}));
    copyText(m_info.firmware, textAt(identity.body, {"FirmwareVersion"}));
    copyText(m_info.hardwareId, textAt(identity.body, {"HardwareId"}));

    if (m_mediaUrl.valid) {
        const SoapAnswer profiles = call(m_mediaUrl, "<trt:GetProfiles/>");
        if (profiles.error)
            return profiles.error;
        for (const XMLElement *p = child(profiles.body, "Profiles"); p; p = nextSibling(p, "Profiles")) {
            Profile profile;
            profile.token = attributeOf(p, "token");
            profile.sourceToken = textAt(p, {"VideoSourceConfiguration", "SourceToken"});
            const XMLElement *encoder = child(p, "VideoEncoderConfiguration");
            profile.encoding = textAt(encoder, {"Encoding"});
            profile.width = std::atoi(textAt(encoder, {"Resolution", "Width"}).c_str());
            profile.height = std::atoi(textAt(encoder, {"Resolution", "Height"}).c_str());
            if (profile.token.empty() || profile.sourceToken.empty())
                continue;
            if (std::find(m_sources.begin(), m_sources.end(), profile.sourceToken) == m_sources.end())
                m_sources.push_back(profile.sourceToken);
            m_profiles.push_back(profile);
        }
    }
    m_info.videoSources = int32_t(m_sources.size());
    m_info.deviceKind = 0;
    return 0;
}

int32_t AmbreyDevice::readServices()
{
    const SoapAnswer caps = call(m_deviceUrl,
                                 "<tds:GetCapabilities><tds:Category>All</tds:Category></tds:GetCapabilities>");
    if (!caps.error) {
        const XMLElement *capabilities = child(caps.body, "Capabilities");
        m_mediaUrl = parseUrl(textAt(capabilities, {"Media", "XAddr"}));
        m_ptzUrl = parseUrl(textAt(capabilities, {"PTZ", "XAddr"}));
        m_eventsUrl = parseUrl(textAt(capabilities, {"Events", "XAddr"}));
        const XMLElement *io = child(child(capabilities, "Device"), "IO");
        m_alarms.alarmInputs = std::max(0, std::atoi(textAt(io, {"InputConnectors"}).c_str()));
        m_alarms.alarmOutputs = std::max(0, std::atoi(textAt(io, {"RelayOutputs"}).c_str()));
        return 0;
    }
    if (caps.error != AMBREY_ERR_NOT_SUPPORTED && caps.error != AMBREY_ERR_PROTOCOL)
        return caps.error;
    // Devices that dropped the older call list their services instead.
    const SoapAnswer list = call(
        m_deviceUrl, "<tds:GetServices><tds:IncludeCapability>false</tds:IncludeCapability></tds:GetServices>");
    if (list.error)
        return list.error;
    for (const XMLElement *service = child(list.body, "Service"); service; service = nextSibling(service, "Service")) {
        const std::string space = textAt(service, {"Namespace"});
        const Url url = parseUrl(textAt(service, {"XAddr"}));
        if (space == ns::kMedia)
            m_mediaUrl = url;
        else if (space == ns::kPtz)
            m_ptzUrl = url;
        else if (space == ns::kEvents)
            m_eventsUrl = url;
    }
    return 0;
}

AmbreyDeviceInfo AmbreyDevice::info() const
{
    return m_info;
}
AmbreyAlarmChannels AmbreyDevice::alarmChannels() const
{
    return m_alarms;
}
int AmbreyDevice::sourceCount() const
{
    return int(m_sources.size());
}

const AmbreyDevice::Profile *AmbreyDevice::profileOf(int channel, int streamType) const
{
    if (channel < 0 || channel >= int(m_sources.size()))
        return nullptr;
    const Profile *first = nullptr;
    int seen = 0;
    for (const Profile &p : m_profiles) {
        if (p.sourceToken != m_sources[std::size_t(channel)])
            continue;
        if (!first)
            first = &p;
        if (seen++ == streamType)
            return &p;
    }
    return first; // a source with one profile serves both stream types
}

std::string AmbreyDevice::profileToken(int channel) const
{
    const Profile *p = profileOf(channel, 0);
    return p ? p->token : std::string();
}

int32_t AmbreyDevice::streamUri(int channel, int streamType, std::string *uri)
{
    const Profile *p = profileOf(channel, streamType);
    if (!p || !m_mediaUrl.valid)
        return AMBREY_ERR_INVALID_PARAM;
    const SoapAnswer answer = call(m_mediaUrl,
                                   "<trt:GetStreamUri><trt:StreamSetup><tt:Stream>RTP-Unicast</tt:Stream><tt:Transport>"
                                   "<tt:Protocol>RTSP</tt:Protocol></tt:Transport></trt:StreamSetup><trt:ProfileToken>"
                                       + xmlEscape(p->token) + "</trt:ProfileToken></trt:GetStreamUri>");
    if (answer.error)
        return answer.error;
    *uri = textAt(answer.body, {"MediaUri", "Uri"});
    return uri->compare(0, 7, "rtsp://") == 0 ? 0 : AMBREY_ERR_PROTOCOL;
}

int32_t AmbreyDevice::synchronizationPoint(int channel, int streamType)
{
    const Profile *p = profileOf(channel, streamType);
    if (!p || !m_mediaUrl.valid)
        return AMBREY_ERR_INVALID_PARAM;
    return call(m_mediaUrl, "<trt:SetSynchronizationPoint><trt:ProfileToken>" + xmlEscape(p->token)
                                + "</trt:ProfileToken></trt:SetSynchronizationPoint>")
        .error;
}

int32_t AmbreyDevice::ptz(int channel, const AmbreyPtzRecord &record, bool stop)
{
    const std::string token = profileToken(channel);
    if (!m_ptzUrl.valid)
        return AMBREY_ERR_NOT_SUPPORTED;
    if (token.empty())
        return AMBREY_ERR_INVALID_PARAM;
    const std::string profile = "<tptz:ProfileToken>" + xmlEscape(token) + "</tptz:ProfileToken>";
    const int command = record.command;
    if (command >= AMBREY_PTZ_UP && command <= AMBREY_PTZ_ZOOM_IN) {
        if (stop)
            return call(m_ptzUrl, "<tptz:Stop>" + profile
                                      + "<tptz:PanTilt>true</tptz:PanTilt><tptz:Zoom>true</tptz:Zoom></tptz:Stop>")
                .error;
        // Speeds 1 to 8 become velocities of 1/8 to 1; anything else moves at half speed.
        const double s = (record.value1 >= 1 && record.value1 <= 8) ? record.value1 / 8.0 : 0.5;
        static const int dx[] = {0, 0, -1, 1, -1, 1, -1, 1};
        static const int dy[] = {1, -1, 0, 0, 1, 1, -1, -1};
        std::string velocity;
        if (command <= AMBREY_PTZ_RIGHT_DOWN)
            velocity = "<tt:PanTilt " + velocityText(dx[command] * s, dy[command] * s) + "/>";
        else
            velocity = "<tt:Zoom x=\"" + numberText(command == AMBREY_PTZ_ZOOM_IN ? s : -s) + "\"/>";
        return call(m_ptzUrl, "<tptz:ContinuousMove>" + profile + "<tptz:Velocity>" + velocity
                                  + "</tptz:Velocity></tptz:ContinuousMove>")
            .error;
    }
    if (command >= AMBREY_PTZ_SET_PRESET && command <= AMBREY_PTZ_GOTO_PRESET) {
        if (record.value1 < 1 || record.value1 > 255)
            return AMBREY_ERR_INVALID_PARAM;
        const std::string preset = std::to_string(record.value1);
        switch (command) {
        case AMBREY_PTZ_SET_PRESET:
            return call(m_ptzUrl, "<tptz:SetPreset>" + profile + "<tptz:PresetName>Preset " + preset
                                      + "</tptz:PresetName><tptz:PresetToken>" + preset
                                      + "</tptz:PresetToken></tptz:SetPreset>")
                .error;
        case AMBREY_PTZ_CLEAR_PRESET:
            return call(m_ptzUrl, "<tptz:RemovePreset>" + profile + "<tptz:PresetToken>" + preset
                                      + "</tptz:PresetToken></tptz:RemovePreset>")
                .error;
        default:
            return call(m_ptzUrl, "<tptz:GotoPreset>" + profile + "<tptz:PresetToken>" + preset
                                      + "</tptz:PresetToken></tptz:GotoPreset>")
                .error;
        }
    }
    return AMBREY_ERR_NOT_SUPPORTED;
}

int32_t AmbreyDevice::setTime(const AmbreyTimeRecord &t)
{
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 || t.minute < 0
        || t.minute > 59 || t.second < 0 || t.second > 60)
        return AMBREY_ERR_INVALID_PARAM;
    auto item = [](const char *name, int value) {
        return "<tt:" + std::string(name) + ">" + std::to_string(value) + "</tt:" + name + ">";
    };
    const int32_t error = call(m_deviceUrl,
                               "<tds:SetSystemDateAndTime><tds:DateTimeType>Manual</tds:DateTimeType>"
                               "<tds:DaylightSavings>false</tds:DaylightSavings><tds:TimeZone><tt:TZ>"
                                   + tzText(t.utcAheadMinutes) + "</tt:TZ></tds:TimeZone><tds:UTCDateTime><tt:Time>"
                                   + item("Hour", t.hour) + item("Minute", t.minute) + item("Second", t.second)
                                   + "</tt:Time><tt:Date>" + item("Year", t.year) + item("Month", t.month)
                                   + item("Day", t.day) + "</tt:Date></tds:UTCDateTime></tds:SetSystemDateAndTime>")
                              .error;
    if (error)
        return error;
    // The device now runs on the clock we gave it: later tokens are stamped with that clock.
    const int64_t set = utcSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
    if (set > 0)
        m_credentials.clockOffset = set - int64_t(time(nullptr));
    return 0;
}

int32_t AmbreyDevice::reboot()
{
    return call(m_deviceUrl, "<tds:SystemReboot/>").error;
}

int32_t AmbreyDevice::subscribe()
{
    if (!m_eventsUrl.valid)
        return AMBREY_ERR_NOT_SUPPORTED;
    const SoapAnswer answer = call(m_eventsUrl, "<tev:CreatePullPointSubscription><tev:InitialTerminationTime>PT600S"
                                                "</tev:InitialTerminationTime></tev:CreatePullPointSubscription>");
    if (answer.error)
        return answer.error;
    const std::string address = textAt(answer.body, {"SubscriptionReference", "Address"});
    const Url url = parseUrl(address);
    if (!url.valid)
        return AMBREY_ERR_PROTOCOL;
    std::lock_guard<std::mutex> lock(m_subscriptionMutex);
    m_pullUrl = url;
    m_pullAddress = address;
    return 0;
}

int32_t AmbreyDevice::pull(std::vector<AmbreyEvent> *events)
{
    Url url;
    std::string address;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionMutex);
        url = m_pullUrl;
        address = m_pullAddress;
    }
    if (!url.valid)
        return AMBREY_ERR_INVALID_HANDLE;
    const SoapAnswer answer = call(url,
                                   "<tev:PullMessages><tev:Timeout>PT1S</tev:Timeout><tev:MessageLimit>"
                                       + std::to_string(kPullMessageLimit) + "</tev:MessageLimit></tev:PullMessages>",
                                   "<wsa:To>" + xmlEscape(address) + "</wsa:To>");
    if (answer.error)
        return answer.error;
    // A device that sends more messages than asked for gets only the asked number read.
    int taken = 0;
    for (const XMLElement *n = child(answer.body, "NotificationMessage"); n && taken < kPullMessageLimit;
         n = nextSibling(n, "NotificationMessage"), ++taken) {
        AmbreyEvent event{};
        copyText(event.topic, textOf(child(n, "Topic")));
        const XMLElement *message = child(child(n, "Message"), "Message");
        copyText(event.source, attributeOf(child(child(message, "Source"), "SimpleItem"), "Value"));
        const std::string value = attributeOf(child(child(message, "Data"), "SimpleItem"), "Value");
        event.state = (value == "true" || value == "1") ? 1 : 0;
        events->push_back(event);
    }
    return 0;
}

void AmbreyDevice::unsubscribe()
{
    Url url;
    std::string address;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionMutex);
        url = m_pullUrl;
        address = m_pullAddress;
        m_pullUrl = Url();
        m_pullAddress.clear();
    }
    if (url.valid)
        call(url, "<wsnt:Unsubscribe/>", "<wsa:To>" + xmlEscape(address) + "</wsa:To>");
}

} // namespace ambrey
