#pragma once
// The network keyboard (NET_KEYBOARD_CONFIG_INFO, DeviceConfig_NetworkKeyboard, 2104 bytes), whose protocols are
// chosen from lists the device sends in the record, and the device's messages to phones:
// alarm phone (NET_PHONE_CONFIG_INFO, DeviceConfig_AlarmPhone, 56 bytes) and MMS
// (NET_PHONE_MMS_CONFIG_INFO, DeviceConfig_MultimediaMessage, 140 bytes). Bytes a form does not own go back as the
// device sent them; numbers that are no number are stored as 0.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

struct NET_KEYBOARD_CONFIG_INFO
{
    uint8_t enable;
    char transferProtocol[7];
    int32_t port;
    char keyboardProtocol[32];
    int32_t keyboardAddress;
    int32_t transferCount;
    char transferNames[32][32];
    int32_t keyboardCount;
    char keyboardNames[32][32];
};
static_assert(sizeof(NET_KEYBOARD_CONFIG_INFO) == 2104 && offsetof(NET_KEYBOARD_CONFIG_INFO, keyboardAddress) == 44
                  && offsetof(NET_KEYBOARD_CONFIG_INFO, transferNames) == 52
                  && offsetof(NET_KEYBOARD_CONFIG_INFO, keyboardNames) == 1080,
              "NET_KEYBOARD_CONFIG_INFO layout");

struct NET_PHONE_CONFIG_INFO
{
    uint8_t enable;
    char phoneNumbers[3][16];
    uint8_t reserved49[3];
    int32_t sendTimes;
};
static_assert(sizeof(NET_PHONE_CONFIG_INFO) == 56 && offsetof(NET_PHONE_CONFIG_INFO, sendTimes) == 52,
              "NET_PHONE_CONFIG_INFO layout");

struct NET_PHONE_MMS_CONFIG_INFO
{
    uint8_t enable;
    char phoneNumbers[3][16];
    char gatewayDomain[43];
    int32_t gatewayPort;
    char mmscDomain[40];
    int32_t mmscPort;
};
static_assert(sizeof(NET_PHONE_MMS_CONFIG_INFO) == 140 && offsetof(NET_PHONE_MMS_CONFIG_INFO, gatewayPort) == 92
                  && offsetof(NET_PHONE_MMS_CONFIG_INFO, mmscPort) == 136,
              "NET_PHONE_MMS_CONFIG_INFO layout");

namespace Keyboard {
struct Form
{
    bool enabled = false;
    QString port;
    QString address;
    QStringList transferNames; // offered, in slot order
    int transfer = -1;         // position of the protocol in use, -1 when it is not offered
    QStringList keyboardNames;
    int keyboard = -1;
};
// At most 32 names of each list are read, whatever the count says.
Form read(const NET_KEYBOARD_CONFIG_INFO &r);
// Writes bytes 0 to 47 only; the offered lists stay. A chosen name that does not fit its
// field with its terminator keeps the field as the device sent it; no choice writes an empty
// name.
void write(NET_KEYBOARD_CONFIG_INFO &r, const Form &f);
} // namespace Keyboard

namespace Phone {
// The phone page's form and the MMS page's, which adds the gateway and the MMS centre.
struct Form
{
    bool enabled = false;
    QString numbers[3];
    QString sendTimes;
    QString gatewayDomain;
    QString gatewayPort;
    QString mmscDomain;
    QString mmscPort;
};
Form read(const NET_PHONE_CONFIG_INFO &r);
Form read(const NET_PHONE_MMS_CONFIG_INFO &r);
// Texts fill their fields (no terminator when full, zeros behind a shorter one).
void write(NET_PHONE_CONFIG_INFO &r, const Form &f);
void write(NET_PHONE_MMS_CONFIG_INFO &r, const Form &f);
} // namespace Phone
