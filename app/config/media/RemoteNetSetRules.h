#pragma once
// The rules of the camera network settings dialog: how its address texts become address
// words, what "Auto" proposes from the recorder's own settings, and the SDK_IPSetCfg record
// that OK builds.

#include <QString>

#include "RemoteChannelRecords.h"

namespace RemoteNetSet {

// A typed address as four bytes: cut at its first three dots (a missing part repeats the last
// one), each part's number modulo 256, 0 for a part that is no number.
uint32_t parseAddress(const QString &text);
// The recorder's address with its last number raised by one (lowered by one for 255, which
// would leave the address range).
QString autoAddress(uint32_t recorder);

struct Inputs
{
    int32_t channel = 0;
    int32_t deviceType = 0;
    SDK_CONFIG_NET_COMMON net = {};
    QString userName;
    QString password;
    bool fromSearch = false; // a record not taken from a search gets the default port words
};
SDK_IPSetCfg build(const Inputs &in);
// The password field: base64 of the password cut or padded to 24 bytes for the cameras that
// expect it (by the record's name), else the password NUL-padded.
void writePassword(char (&field)[32], const char (&deviceName)[64], const QString &password);

} // namespace RemoteNetSet
