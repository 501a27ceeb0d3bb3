#pragma once
// The input rules of the device dialogs, as small functions without widgets: ports, IPv4
// octets, masks and gateways, name characters and the byte limits of the fixed text fields of
// the library's records (63 bytes of UTF-8 and a terminating zero). The dialogs call them before
// anything is sent to a device or stored; each check returns the toast text of the first
// failure, or an empty text.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

namespace DeviceInputRules {

// The characters a device name may not hold, in the order the message lists them.
QString forbiddenNameCharacters();
bool hasForbiddenNameCharacter(const QString &name);
// "Device name can't contains " followed by the characters (context of the caller's dialog).
QString forbiddenNameMessage(const char *context);

// The UTF-8 form of text cut to at most maxBytes bytes, never inside a character.
QByteArray cutUtf8(const QString &text, int maxBytes);
// Writes text into a fixed field: at most size - 1 bytes on a character boundary, the rest of
// the field zero, so the field is always terminated.
void copyToField(char *field, size_t size, const QString &text);
template <size_t N> void copyToField(char (&field)[N], const QString &text)
{
    copyToField(field, N, text);
}
// The text of a zero-terminated field that may lack its terminator.
QString fieldText(const char *field, size_t size);
template <size_t N> QString fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}

// A port is a decimal number from 1 to 65535 (no sign, no blanks).
bool parsePort(const QString &text, int *port);
// Four decimal octets 0-255 separated by dots; blanks around an octet (as an input mask leaves
// them) are allowed.
bool parseIPv4(const QString &text, uint32_t *address);
// Ones followed only by zeros (255.255.255.255 passes, 0.0.0.0 does not).
bool isContiguousMask(uint32_t mask);
bool sameSubnet(uint32_t address, uint32_t mask, uint32_t gateway);

// The new network settings of a device: the message of the first failure, or empty. Texts in
// the context "CModifyDeviceIP".
QString checkAddressChange(const QString &address, const QString &mask, const QString &gateway);
// The same with a port (1-65535), for the search table's network-settings editor.
QString checkLanSettings(const QString &address, const QString &port, const QString &mask, const QString &gateway);

// What the add and edit device dialog checks before it stores a device.
struct DeviceInput
{
    int loginType = 0; // 0 address, 2 cloud serial, 4 UID, 5 IPv6
    QString name;
    QString address;
    QString port;
    QString cloudId;
    QString uid;
    QString ipv6;
    QString userName;
    QString password;
};

// The checked values handed to the library.
struct DeviceRequest
{
    QString address;
    int port = 0;
    QString serial; // the serial argument of the add
};

// Texts in the context "CDeviceEditDlg".
QString checkDeviceInput(const DeviceInput &in, DeviceRequest *out);

// The add group dialog's checks (context "CAddGroupDlg").
QString checkGroupName(const QString &name);

} // namespace DeviceInputRules
