#pragma once
// The alarm linkage of the logged-in user, read from "alarmlink.xml" in the user folder at each
// log-in. For a device channel and an alarm type a linkage names what the alarm sets off
// (recording with its time before and after, the electronic map, capture, sound) and an ordered
// list of policies (a camera channel, a window, a preset, a stay time, a decoder output). A
// second table holds the global settings of each alarm type. The values are kept as read; the
// library never writes the file.
//
// Only the loader thread loads and reads the tables; the object takes no lock of its own.

#include <cstdint>
#include <map>
#include <vector>

#include <QString>

// Alarm types as the tables number them; each has its element name in the file.
enum AlarmLinkType : uint16_t {
    AlarmLink_Sensor = 0,       // "AlarmSensor"
    AlarmLink_MotionDetect = 1, // "MotionDetecet"
    AlarmLink_VideoShelter = 2, // "VideoShelter"
    AlarmLink_VideoLost = 3,    // "VideoLost"
};

struct AlarmLinkPolicy
{
    int32_t DevID = 0;
    uint16_t Channel = 0;
    uint16_t Prepoint = 0;
    uint16_t window = 0;
    int32_t stayTime = 0;
    int32_t Decoder = 0;
    uint16_t DecoderChanner = 0;
};

struct AlarmTypeLink
{
    uint16_t type = 0;
    uint16_t Emap = 0;
    uint16_t Capture = 0;
    uint16_t Sound = 0;
    uint16_t AlarmRecord = 0;
    uint16_t TimeBefore = 10;
    uint16_t TimeAfter = 60;
    std::vector<AlarmLinkPolicy> policies; // file order
};

struct AlarmLinkEntry
{
    uint32_t DevID = 0;
    uint16_t Channel = 0;
    uint16_t ChannelType = 0;
    std::map<uint16_t, AlarmTypeLink> typeLinks; // at most one per alarm type
};

struct AlarmSetEntry
{
    uint16_t type = 0;
    uint16_t Enable = 0;
    uint16_t Sound = 0;
    char SoundPath[256] = {}; // longer texts are cut on a character boundary
    uint16_t Capture = 0;
};

class CAlarmLinkConfig
{
public:
    // Reads the file at `path` (local 8-bit): 0, or -101 no path, -102 the file cannot be
    // loaded or parsed (both tables kept), -201 no "AlarmLink" element, -401 a required
    // attribute is missing (what was read before it stays filed). A parsed file replaces the
    // link table; the alarm-set table only has the types that the file names replaced.
    int load(const char *path);

    // Empties both tables (a change of user).
    void clear();

    // "device:channel:channelType", the device id unsigned, channel and channel type signed,
    // from the full numbers read (a 16-bit field keeps only their low 16 bits).
    static QString linkKey(uint32_t deviceId, int32_t channel, int32_t channelType);

    const std::map<QString, AlarmLinkEntry> &links() const { return m_links; }
    const std::map<uint16_t, AlarmSetEntry> &alarmSets() const { return m_alarmSets; }
    const AlarmLinkEntry *findLink(const QString &key) const;

private:
    std::map<QString, AlarmLinkEntry> m_links;
    std::map<uint16_t, AlarmSetEntry> m_alarmSets;
};
