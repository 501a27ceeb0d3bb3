#pragma once
// The records of a recorder's remote sources: one remote configuration of a digital channel
// (RemoteChannelEntry, inside DeviceConfig_DigitalChannels), what the recorder offers for them
// (DeviceConfig_RemoteChannel), the cameras its own network search finds (DeviceConfig_RemoteSearch) and the change of
// a found camera's address (DeviceConfig_CameraAddress). Texts are zero-terminated UTF-8; an IPv4 word holds the dotted
// numbers in memory order, the first number in the lowest byte.

#include <cstddef>
#include <cstdint>

struct RemoteChannelEntry
{
    uint8_t enabled; // the digital channel page's row check box
    char userName[64];
    char password[64];
    char address[131]; // dotted IPv4 text; empty: a free slot
    int32_t protocol;  // 0 the recorders' own, 1 ONVIF, 2 MAC, 3 NAT
    int32_t port;
    int32_t remoteChannel; // counted from 0
    uint8_t reserved272[4];
    char configName[64];
    int32_t deviceType; // 0 IPC, 1 DVR, 2 HVR; 3 an entry whose source is locked
    int32_t stream;     // 0 main, 1 extra
    uint8_t reserved348[256];
};
static_assert(sizeof(RemoteChannelEntry) == 604, "RemoteChannelEntry is 604 bytes");
static_assert(offsetof(RemoteChannelEntry, protocol) == 260 && offsetof(RemoteChannelEntry, configName) == 276
                  && offsetof(RemoteChannelEntry, deviceType) == 340 && offsetof(RemoteChannelEntry, stream) == 344,
              "RemoteChannelEntry offsets");

// DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO (DeviceConfig_RemoteChannel, channel -1).
struct DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO
{
    char identification[64];
    uint8_t protocolChoice; // the protocol lists are enabled
    uint8_t mac;            // "MAC" is offered
    uint8_t nat;            // "NAT" is offered; a found camera then selects NAT
    uint8_t listSearch;     // the search reads SDK_NetDevList; 0: the legacy search
    uint8_t addressChange;  // "NetConfig" is shown
    uint8_t streamHidden;   // the stream row is hidden while an entry is edited
    uint8_t reserved70[66];
    uint32_t address; // the recorder's own
    uint32_t mask;
    uint32_t gateway;
    uint8_t reserved148[68];
};
static_assert(sizeof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO) == 216, "DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO is 216 bytes");
static_assert(offsetof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO, address) == 136, "capability offsets");

// SDK_CONFIG_NET_COMMON (144 bytes): the network settings of one device; also one record of
// the legacy search reply.
struct SDK_CONFIG_NET_COMMON
{
    char name[64];
    uint32_t address;
    uint32_t mask;
    uint32_t gateway;
    int32_t portWord76;
    int32_t tcpPort;
    int32_t portWord84;
    int32_t portWord88;
    int32_t countWord92;
    int32_t protocolKind; // 0 the maker's protocol, 1 ONVIF, 2 MAC
    int32_t word100;
    int32_t word104;
    uint8_t byte108;
    char mac[35];
};
static_assert(sizeof(SDK_CONFIG_NET_COMMON) == 144, "SDK_CONFIG_NET_COMMON is 144 bytes");
static_assert(offsetof(SDK_CONFIG_NET_COMMON, protocolKind) == 96 && offsetof(SDK_CONFIG_NET_COMMON, mac) == 109,
              "SDK_CONFIG_NET_COMMON offsets");

// One camera of the list search (400 bytes).
struct NetDevListEntry
{
    char name[64];
    uint32_t address;
    uint32_t mask;
    uint32_t gateway;
    uint8_t reserved76[160];
    int32_t portWord;
    int32_t tcpPort;
    int32_t words244[3];
    int32_t protocolKind; // 0 the maker's protocol, 1 and 128 ONVIF, 2 MAC
    int32_t words260[2];
    uint8_t byte268;
    char mac[131];
};
static_assert(sizeof(NetDevListEntry) == 400, "NetDevListEntry is 400 bytes");
static_assert(offsetof(NetDevListEntry, portWord) == 236 && offsetof(NetDevListEntry, protocolKind) == 256
                  && offsetof(NetDevListEntry, mac) == 269,
              "NetDevListEntry offsets");

// SDK_NetDevList (DeviceConfig_RemoteSearch list search, 102,404 bytes).
struct SDK_NetDevList
{
    int32_t count;
    NetDevListEntry entries[256];
};
static_assert(sizeof(SDK_NetDevList) == 102404, "SDK_NetDevList is 102,404 bytes");

// The legacy search reply: 500 network records, no count.
constexpr int kLegacySearchRecords = 500;
constexpr int kLegacySearchBytes = kLegacySearchRecords * int(sizeof(SDK_CONFIG_NET_COMMON));
static_assert(kLegacySearchBytes == 72000, "the legacy search reply is 72,000 bytes");

// SDK_IPSetCfg (DeviceConfig_CameraAddress, 220 bytes): a new address, mask and gateway for a found camera.
struct SDK_IPSetCfg
{
    int32_t channel;
    int32_t deviceType;
    SDK_CONFIG_NET_COMMON net;
    char userName[32]; // NUL-padded; 32 bytes have no terminator
    char password[32];
    int32_t one;
};
static_assert(sizeof(SDK_IPSetCfg) == 220, "SDK_IPSetCfg is 220 bytes");
static_assert(offsetof(SDK_IPSetCfg, userName) == 152 && offsetof(SDK_IPSetCfg, one) == 216, "SDK_IPSetCfg offsets");
