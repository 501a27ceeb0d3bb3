#pragma once
// Three small records of the device's outside services: its connection to the maker's cloud
// (NET_TERNCLOUD_CONFIG_INFO, DeviceConfig_CloudService, 84 bytes), its peer-to-peer identifier
// (NET_TUTK_CONFIG_INFO, DeviceConfig_PeerToPeer, 392 bytes) and its push-message service
// (NET_PMS_CONFIG_INFO, DeviceConfig_PushMessageServer, 232 bytes, with the clear request of
// DeviceConfig_PushMessageClear). Bytes a form does not own go back as the device sent them.

#include <QString>
#include <cstddef>
#include <cstdint>

struct NET_TERNCLOUD_CONFIG_INFO
{
    uint8_t enable;
    uint8_t reserved1[3];
    uint32_t mtu; // bytes
    uint8_t reserved8[76];
};
static_assert(sizeof(NET_TERNCLOUD_CONFIG_INFO) == 84, "NET_TERNCLOUD_CONFIG_INFO is 84 bytes");

struct NET_TUTK_CONFIG_INFO
{
    int32_t enable; // any value but 0 reads as enabled
    uint8_t reserved4[68];
    char uid[320];
};
static_assert(sizeof(NET_TUTK_CONFIG_INFO) == 392 && offsetof(NET_TUTK_CONFIG_INFO, uid) == 72,
              "NET_TUTK_CONFIG_INFO layout");

struct NET_PMS_CONFIG_INFO
{
    uint8_t reserved0[4];
    uint8_t enable;
    char serverAddress[67];
    int32_t serverPort;
    char boxId[152];
    int32_t subscribers;
};
static_assert(sizeof(NET_PMS_CONFIG_INFO) == 232 && offsetof(NET_PMS_CONFIG_INFO, serverPort) == 72
                  && offsetof(NET_PMS_CONFIG_INFO, subscribers) == 228,
              "NET_PMS_CONFIG_INFO layout");

// The push-message clear (DeviceConfig_PushMessageClear): one word, always 0.
struct NET_PMS_CLEAR_PHONE_INFO
{
    int32_t value;
};
static_assert(sizeof(NET_PMS_CLEAR_PHONE_INFO) == 4, "NET_PMS_CLEAR_PHONE_INFO is 4 bytes");

namespace TernCloud {

struct Form
{
    bool enabled = false;
    QString mtu;
};
// The MTU shows as a signed number and is written as the unsigned value of its text (0 when
// it is no number).
Form read(const NET_TERNCLOUD_CONFIG_INFO &r);
void write(NET_TERNCLOUD_CONFIG_INFO &r, const Form &f);

} // namespace TernCloud

namespace Tutk {

struct Form
{
    bool enabled = false;
    QString uid;
};
Form read(const NET_TUTK_CONFIG_INFO &r);
void write(NET_TUTK_CONFIG_INFO &r, const Form &f);

} // namespace Tutk
