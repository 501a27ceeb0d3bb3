#pragma once
// One logged-in ONVIF device: its service addresses, media profiles and the SOAP operations
// that the library's entries need. Calls block the caller; the object has no thread of its own.

#include <mutex>
#include <string>
#include <vector>

#include "Ambrey.h"
#include "AmbreySoap.h"

namespace ambrey {

class AmbreyDevice
{
public:
    struct Profile
    {
        std::string token;
        std::string sourceToken;
        std::string encoding;
        int width = 0;
        int height = 0;
    };

    AmbreyDevice(const std::string &address, uint16_t port, const std::string &user, const std::string &password,
                 const HttpLimits &limits);

    // Reads the clock, capabilities, identity and profiles; 0 or an AMBREY_ERR_ value.
    int32_t login();

    AmbreyDeviceInfo info() const;
    AmbreyAlarmChannels alarmChannels() const;
    int sourceCount() const;
    const Profile *profileOf(int channel, int streamType) const;

    // The stream URI of a channel's main (0) or sub (1) profile.
    int32_t streamUri(int channel, int streamType, std::string *uri);
    int32_t synchronizationPoint(int channel, int streamType);
    int32_t ptz(int channel, const AmbreyPtzRecord &record, bool stop);
    int32_t setTime(const AmbreyTimeRecord &time);
    int32_t reboot();

    // PullPoint subscription; a pull takes at most kPullMessageLimit messages.
    static constexpr int kPullMessageLimit = 32;
    int32_t subscribe();
    int32_t pull(std::vector<AmbreyEvent> *events);
    void unsubscribe();

private:
    // Service addresses from GetCapabilities, or from GetServices where the former is gone.
    int32_t readServices();
    // A call with the token; a token the device refuses is made again once after the device
    // clock is read afresh (its clock may have moved since the offset was taken).
    SoapAnswer call(const Url &url, const std::string &body, const std::string &extraHeader = {});
    // Asks the device clock (without a token) and keeps its offset; 0 or an AMBREY_ERR_ value.
    int32_t readClock();
    std::string profileToken(int channel) const;

    HttpLimits m_limits;
    Credentials m_credentials;
    Url m_deviceUrl;
    Url m_mediaUrl;
    Url m_ptzUrl;
    Url m_eventsUrl;
    AmbreyDeviceInfo m_info{};
    AmbreyAlarmChannels m_alarms{};
    std::vector<std::string> m_sources;
    std::vector<Profile> m_profiles;

    std::mutex m_subscriptionMutex;
    Url m_pullUrl;
    std::string m_pullAddress;
};

} // namespace ambrey
