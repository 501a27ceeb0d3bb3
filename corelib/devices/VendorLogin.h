#pragma once
// What the connections of the other vendors share around a log-in: the dialled address, the
// user and password as the device takes them, and the copy's fields after a log-in.

#include <QByteArray>
#include <cstdint>

struct Zabrel_DeviceInfo;

struct VendorLoginTarget
{
    QByteArray address; // dotted IPv4
    uint16_t port = 0;
    QByteArray user; // device text (GBK)
    QByteArray password;
    ~VendorLoginTarget() { password.fill('\0'); }
};

// The target of a record; false when its host name does not resolve.
bool vendorLoginTarget(const Zabrel_DeviceInfo &record, VendorLoginTarget *target);
// A log-in answered: login result 1, the counts, device type 2 for a one-channel device.
void storeVendorLogin(Zabrel_DeviceInfo *copy, int32_t channels, int32_t digitalChannels, int32_t alarmInputs);
