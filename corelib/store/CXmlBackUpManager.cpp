#include "CXmlBackUpManager.h"

#include <tinyxml2.h>

#include "XmlFileReading.h"

using tinyxml2::XMLElement;

void CXmlBackUpManager::reset()
{
    *this = CXmlBackUpManager();
}

int CXmlBackUpManager::loadFile(const char *path)
{
    if (!hasXmlPath(path))
        return XmlLoad_NoPath;
    m_channels.clear();
    m_disks.clear();
    tinyxml2::XMLDocument document;
    const XMLElement *root = nullptr;
    if (const int loaded = loadXmlRoot(document, path, "BackupManager", &root); loaded != XmlLoad_Ok)
        return loaded;

    if (const XMLElement *main = root->FirstChildElement("Maininfo")) {
        m_packetTime = numberAttributeOr0(*main, "PacketTime");
        m_cover = numberAttributeOr0(*main, "Cover") != 0;
        m_reserveTime = numberAttributeOr0(*main, "Reservetime");
        m_linkPacketTime = numberAttributeOr0(*main, "Linkpackettime");
        textAttributeToField(*main, "Name", m_name, sizeof m_name);
        for (const XMLElement *d = main->FirstChildElement("Disk"); d; d = d->NextSiblingElement("Disk"))
            m_disks.push_back({numberAttributeOr0(*d, "Diskid")});
    }

    const XMLElement *channels = root->FirstChildElement("ChannelS");
    if (!channels)
        return XmlLoad_Ok;
    for (const XMLElement *c = channels->FirstChildElement("Channel"); c; c = c->NextSiblingElement("Channel")) {
        CXmlBackupChannel channel;
        channel.DevID = numberAttributeOr0(*c, "DevID");
        channel.ChannelNo = numberAttributeOr0(*c, "ChannelNo");
        channel.channeltype = numberAttributeOr0(*c, "channeltype");
        if (!textAttributeToField(*c, "Name", channel.Name, sizeof channel.Name))
            return XmlLoad_ChannelWithoutName;
        m_channels.push_back(channel);
    }
    return XmlLoad_Ok;
}
