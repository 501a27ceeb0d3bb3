#pragma once
// The general settings of the user's backup plan, the disks it uses and the channels it backs
// up, read from "backup.xml" in the user folder at each log-in. The library keeps the values
// as read and never writes the file. Only the loader thread touches the object.

#include <cstdint>
#include <vector>

struct CXmlBackupDisk
{
    int32_t Diskid = 0;
};

struct CXmlBackupChannel
{
    int32_t channeltype = 0;
    int32_t DevID = 0;
    int32_t ChannelNo = 0;
    char Name[36] = {}; // longer names are cut on a character boundary
};

class CXmlBackUpManager
{
public:
    // Reads the file at `path` (local 8-bit): 0, or -101 no path, -102 the file cannot be
    // loaded or parsed, -201 no "BackupManager" element, -202 a "Channel" without "Name" (the
    // channels before it stay). Channels and disks are emptied first, whatever the result; the
    // settings change only when the file has "Maininfo".
    int loadFile(const char *path);

    // Back to the constructed values (a change of user).
    void reset();

    const std::vector<CXmlBackupChannel> &channels() const { return m_channels; }
    const std::vector<CXmlBackupDisk> &disks() const { return m_disks; }
    int32_t PacketTime() const { return m_packetTime; }
    bool Cover() const { return m_cover; }
    int32_t Linkpackettime() const { return m_linkPacketTime; }
    int32_t Reservetime() const { return m_reserveTime; }
    const char *Name() const { return m_name; }

private:
    std::vector<CXmlBackupChannel> m_channels;
    int32_t m_packetTime = 15;
    bool m_cover = false;
    int32_t m_linkPacketTime = 1;
    int32_t m_reserveTime = 5;
    char m_name[256] = {}; // longer names are cut on a character boundary
    std::vector<CXmlBackupDisk> m_disks;
};
