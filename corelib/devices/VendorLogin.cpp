/*
 * Prepares what a vendor connection needs to dial and log in, and writes a successful log-in's
 * counts back into the device record.
 */
#include "VendorLogin.h"

#include <cstring>

#include "DeviceHostLookup.h"
#include "TextCodec.h"
#include "zabrel_records.h"

bool vendorLoginTarget(const Zabrel_DeviceInfo &record, VendorLoginTarget *target)
{
    // The address is resolved first; when that fails the function leaves before it sets port, user
    // and password.
    target->address = dialAddress(QByteArray(record.Address, int(strnlen(record.Address, sizeof record.Address))));
    if (target->address.isEmpty())
        return false;
    target->port = uint16_t(record.Port & 0xffff);
    target->user = toDeviceText(fromLocalField(record.UserName, sizeof record.UserName));
    target->password = toDeviceText(fromLocalField(record.Password, sizeof record.Password));
    return true;
}

void storeVendorLogin(Zabrel_DeviceInfo *copy, int32_t channels, int32_t digitalChannels, int32_t alarmInputs)
{
    // Null is accepted: without a record there is nothing to fill.
    if (!copy)
        return;
    copy->LoginStatus = 1;
    copy->AnalogChan = uint32_t(channels);
    copy->DigitalChan = uint32_t(digitalChannels);
    copy->AlarmChan = uint32_t(alarmInputs);
    copy->DeviceType = channels == 1 ? 2 : 0;
}
