#pragma once
// The protocol value: the `Vendor` of a device record (Zabrel_DeviceInfo), the provider of a
// record file and the kind a decode channel opens with. Each number has one name here, and
// each question the code asks of a value has one predicate; no code compares the value with
// a number of its own.

#include <cstdint>

// The numbers are stored in devices.db, record files and the record-plan program's slots.
enum ZabrelVendor {
    Vendor_Tern = 0,         // our own protocol
    Vendor_Onvif = 1,        // any ONVIF device
    Vendor_Hik = 2,          // the first of the vendor layers
    Vendor_Dahua = 3,        // the second of the vendor layers
    Vendor_VispelStream = 5, // a stream the maker's player takes whole, without the recording tap
    Vendor_VispelFile = 6,   // only its local files play, on the maker's player
    Vendor_Opaque = 7,       // neither configured, named nor decoded: the channel accepts it as it is
    Vendor_Marlo = 8,        // our own protocol, listed as "Marlo"
    Vendor_Talmora = 9,      // our own protocol, listed as "Talmora"
};

// Our own protocol: one connection (CTernConnect) serves the three values.
constexpr bool vendorIsTern(int64_t vendor)
{
    return vendor == Vendor_Tern || vendor == Vendor_Marlo || vendor == Vendor_Talmora;
}

constexpr bool vendorIsOnvif(int64_t vendor)
{
    return vendor == Vendor_Onvif;
}

// A value a device record may hold (the row checks of devices.db).
constexpr bool vendorIsKnown(int64_t vendor)
{
    return vendorIsTern(vendor) || vendorIsOnvif(vendor) || vendor == Vendor_Hik || vendor == Vendor_Dahua
           || vendor == Vendor_VispelStream || vendor == Vendor_VispelFile;
}

// The device takes configuration commands, and with them the read of its channel names.
constexpr bool vendorTakesConfig(int64_t vendor)
{
    return vendor != Vendor_Opaque;
}

// A recording on a device of this value downloads into a file that the record list can show.
constexpr bool vendorKeepsDownloads(int64_t vendor)
{
    return vendor != Vendor_Opaque;
}

// Reboot, time sync, talk and configuration from a channel's menu.
constexpr bool vendorControlsChannel(int64_t vendor)
{
    return vendorIsTern(vendor) || vendor == Vendor_Dahua;
}

// ---- the decode channel's player, per operation ------------------------------------------

// The maker's player decodes the stream and the recording tap sees it, so the window's local
// recordings are AVI files; the talk audio of these values plays on it too.
constexpr bool vendorServesVispel(int64_t vendor)
{
    return vendorIsTern(vendor) || vendorIsOnvif(vendor);
}

// The vendor layers' bare H.264 streams.
constexpr bool vendorServesBareH264(int64_t vendor)
{
    return vendor == Vendor_Hik || vendor == Vendor_Dahua;
}

// Sound, colour, play control, buffers and saving by the player.
constexpr bool vendorServesFullPlayer(int64_t vendor)
{
    return vendorServesVispel(vendor) || vendor == Vendor_Dahua;
}

// A live stream is opened on the player (open, close).
constexpr bool vendorOpensStream(int64_t vendor)
{
    return vendorServesVispel(vendor) || vendor == Vendor_VispelStream || vendorServesBareH264(vendor);
}

// A local file is opened on the player, and shown (openFile, closeFile, StartPreview, StopPreview).
constexpr bool vendorPlaysFile(int64_t vendor)
{
    return vendorOpensStream(vendor) || vendor == Vendor_VispelFile;
}

// The player writes snapshots.
constexpr bool vendorCaptures(int64_t vendor)
{
    return vendorServesVispel(vendor) || vendor == Vendor_VispelStream || vendor == Vendor_Dahua;
}

// The player takes a display region and tells the picture size.
constexpr bool vendorHasDisplayRegion(int64_t vendor)
{
    return vendorIsTern(vendor) || vendor == Vendor_Dahua;
}

// The player's render option.
constexpr bool vendorTakesRenderStatus(int64_t vendor)
{
    return vendorServesVispel(vendor) || vendor == Vendor_VispelStream || vendor == Vendor_VispelFile;
}

// The channel saves the stream into a file of its own rather than the player's.
constexpr bool vendorSavesOwnFile(int64_t vendor)
{
    return vendor == Vendor_VispelStream;
}

// Accepted with no player behind it: open, input and showing succeed and do nothing.
constexpr bool vendorNeedsNoPlayer(int64_t vendor)
{
    return vendor == Vendor_Opaque;
}
