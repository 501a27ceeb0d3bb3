#include "CAlarmLinkConfig.h"

#include <initializer_list>
#include <optional>

#include <tinyxml2.h>

#include "XmlFileReading.h"

using tinyxml2::XMLElement;

namespace {
// The type elements in the order they are read.
struct TypeElement
{
    const char *name;
    AlarmLinkType type;
};
constexpr TypeElement kTypeElements[] = {
    {"MotionDetecet", AlarmLink_MotionDetect},
    {"VideoLost", AlarmLink_VideoLost},
    {"AlarmSensor", AlarmLink_Sensor},
    {"VideoShelter", AlarmLink_VideoShelter},
};

// Reads required numbers in order into their fields; false at the first one missing (the
// fields before it are set).
template <typename Field> struct RequiredNumber
{
    const char *name;
    Field *field;
};

template <typename Field>
bool readRequired(const XMLElement &element, std::initializer_list<RequiredNumber<Field>> numbers)
{
    for (const RequiredNumber<Field> &n : numbers) {
        const std::optional<int32_t> value = numberAttribute(element, n.name);
        if (!value)
            return false;
        *n.field = static_cast<Field>(*value);
    }
    return true;
}

// Reads one type element under "AlarmDevice" into a link filed in `entry`.
bool readTypeLink(const XMLElement &element, AlarmLinkType type, AlarmLinkEntry &entry)
{
    AlarmTypeLink &link = entry.typeLinks[type];
    link = AlarmTypeLink();
    link.type = type;
    if (!readRequired<uint16_t>(element, {{"AlarmRecord", &link.AlarmRecord},
                                          {"TimeBefore", &link.TimeBefore},
                                          {"TimeAfter", &link.TimeAfter},
                                          {"Emap", &link.Emap},
                                          {"Capture", &link.Capture},
                                          {"Sound", &link.Sound}}))
        return false;
    for (const XMLElement *p = element.FirstChildElement("Policy"); p; p = p->NextSiblingElement("Policy")) {
        // Read in this order; a policy is appended only when it is complete.
        int32_t devId, channel, window, stayTime, prepoint, decoder, decoderChannel;
        if (!readRequired<int32_t>(*p, {{"DevID", &devId},
                                        {"Channel", &channel},
                                        {"window", &window},
                                        {"stayTime", &stayTime},
                                        {"Prepoint", &prepoint},
                                        {"Decoder", &decoder},
                                        {"DecoderChanner", &decoderChannel}}))
            return false;
        AlarmLinkPolicy policy;
        policy.DevID = devId;
        policy.Channel = static_cast<uint16_t>(channel);
        policy.window = static_cast<uint16_t>(window);
        policy.stayTime = stayTime;
        policy.Prepoint = static_cast<uint16_t>(prepoint);
        policy.Decoder = decoder;
        policy.DecoderChanner = static_cast<uint16_t>(decoderChannel);
        link.policies.push_back(policy);
    }
    return true;
}
} // namespace

QString CAlarmLinkConfig::linkKey(uint32_t deviceId, int32_t channel, int32_t channelType)
{
    return QStringLiteral("%1:%2:%3").arg(deviceId).arg(channel).arg(channelType);
}

const AlarmLinkEntry *CAlarmLinkConfig::findLink(const QString &key) const
{
    const auto it = m_links.find(key);
    return it == m_links.end() ? nullptr : &it->second;
}

void CAlarmLinkConfig::clear()
{
    m_links.clear();
    m_alarmSets.clear();
}

int CAlarmLinkConfig::load(const char *path)
{
    tinyxml2::XMLDocument document;
    const XMLElement *root = nullptr;
    const int loaded = loadXmlRoot(document, path, "AlarmLink", &root);
    if (loaded == XmlLoad_NoPath || loaded == XmlLoad_Unreadable)
        return loaded; // both tables stay as they were
    m_links.clear();
    if (!root)
        return loaded;

    for (const XMLElement *device = root->FirstChildElement("AlarmDevice"); device;
         device = device->NextSiblingElement("AlarmDevice")) {
        const std::optional<int32_t> devId = numberAttribute(*device, "DevID");
        const std::optional<int32_t> channel = numberAttribute(*device, "Channel");
        const std::optional<int32_t> channelType = numberAttribute(*device, "ChannelType");
        if (!devId || !channel || !channelType)
            return XmlLoad_MissingAttribute;
        AlarmLinkEntry &entry = m_links[linkKey(static_cast<uint32_t>(*devId), *channel, *channelType)];
        entry = AlarmLinkEntry(); // a later element of the same device channel wins
        entry.DevID = static_cast<uint32_t>(*devId);
        entry.Channel = static_cast<uint16_t>(*channel);
        entry.ChannelType = static_cast<uint16_t>(*channelType);
        for (const TypeElement &t : kTypeElements) {
            if (const XMLElement *element = device->FirstChildElement(t.name);
                element && !readTypeLink(*element, t.type, entry))
                return XmlLoad_MissingAttribute;
        }
    }

    const XMLElement *alarmSet = root->FirstChildElement("AlarmSet");
    if (!alarmSet)
        return XmlLoad_Ok;
    for (const TypeElement &t : kTypeElements) {
        const XMLElement *element = alarmSet->FirstChildElement(t.name);
        if (!element)
            continue;
        AlarmSetEntry &set = m_alarmSets[t.type];
        set = AlarmSetEntry();
        set.type = t.type;
        if (!readRequired<uint16_t>(*element,
                                    {{"Enable", &set.Enable}, {"Sound", &set.Sound}, {"Capture", &set.Capture}}))
            return XmlLoad_MissingAttribute;
        textAttributeToField(*element, "SoundPath", set.SoundPath, sizeof set.SoundPath);
    }
    return XmlLoad_Ok;
}
