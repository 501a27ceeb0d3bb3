#pragma once
// The DDNS record (DeviceConfig_Ddns, and command 10 to register; 2,048 bytes): up to five service
// types by name, one server entry each, and the registration status area that DeviceConfig_DdnsStatus
// fills (its last 44 bytes).

#include <QList>
#include <QString>
#include <cstdint>

struct DDNS_SERVER_ENTRY
{
    uint8_t enable; // keep the host name registered (register command: 1 add, 0 remove)
    uint8_t reserved1[65];
    char domain[64];
    uint8_t reserved130[74];
    char userName[64];
    char password[64];
    uint8_t reserved332[4];
};
static_assert(sizeof(DDNS_SERVER_ENTRY) == 336, "DDNS_SERVER_ENTRY is 336 bytes");

struct NET_DDNS_STATUS_INFO
{
    char statusText[32];
    int32_t connected;
    uint8_t reserved36[8];
};
static_assert(sizeof(NET_DDNS_STATUS_INFO) == 44, "NET_DDNS_STATUS_INFO is 44 bytes");

struct NET_DDNS_CONFIG_INFO
{
    int32_t typeCount;
    char typeNames[5][64];
    DDNS_SERVER_ENTRY servers[5];
    NET_DDNS_STATUS_INFO status;
};
static_assert(sizeof(NET_DDNS_CONFIG_INFO) == 2048, "NET_DDNS_CONFIG_INFO is 2,048 bytes");

namespace NetDdns {

struct Type
{
    QString name;
    int entry;
};
// The offered types in entry order: at most five, without empty names.
QList<Type> types(const NET_DDNS_CONFIG_INFO &r);

// The entry a registration works on: the first whose domain is the text, else entry 0.
int registerEntry(const NET_DDNS_CONFIG_INFO &r, const QString &typeText);
// A domain the registration service takes: 3 to 16 digits or lower-case letters.
bool validDomain(const QString &domain);
// The message of a registration result (translated in the context "CNetDDNSConfig").
QString registerResultText(int result);
// The status line of the status area.
QString statusText(const NET_DDNS_STATUS_INFO &status);

} // namespace NetDdns
