#pragma once
// Flat records of the servers and platforms the device itself contacts: DAS
// (NET_DAS_CONFIG_INFO, DeviceConfig_AutoRegistration, 264 bytes), the domain server
// (NET_DOMAIN_SERVER_CONFIG_INFO, DeviceConfig_DomainServer, 228 bytes), the Vossek platform
// (NET_VOSSEK_CONFIG_INFO, DeviceConfig_SurveillancePlatform, 140 bytes) and platform access
// (NET_LOCAL_SDK_PLATFORM_CONFIG_INFO, DeviceConfig_PlatformAccess, 144 bytes). Bytes a form does not own go back
// as the device sent them; numbers that are no number are stored as 0.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

struct NET_DAS_CONFIG_INFO
{
    uint8_t enable;
    char serverAddress[64];
    uint8_t reserved65[3];
    uint32_t serverPort;
    char userName[64];
    char password[64];
    char serialNumber[64];
};
static_assert(sizeof(NET_DAS_CONFIG_INFO) == 264 && offsetof(NET_DAS_CONFIG_INFO, serverPort) == 68
                  && offsetof(NET_DAS_CONFIG_INFO, serialNumber) == 200,
              "NET_DAS_CONFIG_INFO layout");

struct NET_DOMAIN_SERVER_CONFIG_INFO
{
    uint8_t enable;
    uint8_t reserved1[7];
    char serverName[64];
    int32_t serverPort;
    char userName[64];
    char password[64];
    uint8_t reserved204[24];
};
static_assert(sizeof(NET_DOMAIN_SERVER_CONFIG_INFO) == 228 && offsetof(NET_DOMAIN_SERVER_CONFIG_INFO, serverPort) == 72
                  && offsetof(NET_DOMAIN_SERVER_CONFIG_INFO, password) == 140,
              "NET_DOMAIN_SERVER_CONFIG_INFO layout");

struct NET_VOSSEK_CONFIG_INFO
{
    uint8_t enable;
    char mainAddress[67];
    int32_t mainPort;
    char extraAddress[64];
    int32_t extraPort;
};
static_assert(sizeof(NET_VOSSEK_CONFIG_INFO) == 140 && offsetof(NET_VOSSEK_CONFIG_INFO, extraAddress) == 72
                  && offsetof(NET_VOSSEK_CONFIG_INFO, extraPort) == 136,
              "NET_VOSSEK_CONFIG_INFO layout");

struct NET_LOCAL_SDK_PLATFORM_CONFIG_INFO
{
    int32_t enable;
    int32_t isp; // position in the operator list
    char netService[32];
    char id[32];
    char userName[32];
    char password[32];
    uint8_t address[4]; // network order
    int32_t port;
};
static_assert(sizeof(NET_LOCAL_SDK_PLATFORM_CONFIG_INFO) == 144
                  && offsetof(NET_LOCAL_SDK_PLATFORM_CONFIG_INFO, address) == 136,
              "NET_LOCAL_SDK_PLATFORM_CONFIG_INFO layout");

// The four pages' forms: an enable box, texts and numbers as the editors hold them.
namespace Das {
struct Form
{
    bool enabled = false;
    QString serialNumber;
    QString address;
    QString port;
    QString userName;
    QString password;
};
Form read(const NET_DAS_CONFIG_INFO &r);
// Texts fill their 64-byte fields (no terminator when full, zeros behind a shorter one).
void write(NET_DAS_CONFIG_INFO &r, const Form &f);
} // namespace Das

namespace DomainServer {
struct Form
{
    bool enabled = false;
    QString serverName;
    QString port;
    QString userName;
    QString password;
};
Form read(const NET_DOMAIN_SERVER_CONFIG_INFO &r);
void write(NET_DOMAIN_SERVER_CONFIG_INFO &r, const Form &f);
} // namespace DomainServer

namespace Vossek {
struct Form
{
    bool enabled = false;
    QString mainAddress;
    QString mainPort;
    QString extraAddress;
    QString extraPort;
};
Form read(const NET_VOSSEK_CONFIG_INFO &r);
void write(NET_VOSSEK_CONFIG_INFO &r, const Form &f);
} // namespace Vossek

namespace LocalPlatform {
// The network operators by their stored value (context "CNetLocalSDKPlatformConfig").
QStringList operatorTexts();
struct Form
{
    bool enabled = false;
    int isp = -1; // list position; -1 shows no item
    QString netService;
    QString id;
    QString userName;
    QString password;
    QString address;
    QString port;
};
Form read(const NET_LOCAL_SDK_PLATFORM_CONFIG_INFO &r);
// An operator without a selection keeps the device's value; an address that is no IPv4
// address is stored as 0.0.0.0.
void write(NET_LOCAL_SDK_PLATFORM_CONFIG_INFO &r, const Form &f);
} // namespace LocalPlatform
