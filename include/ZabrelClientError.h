#pragma once
// Results of the exports, shared with the results carried in replies and events. Each value
// has one name in the enum, so that a switch over a result names each value once; where an
// export gives a value another meaning, a second name below says so.

#include <cstdint>

enum ZabrelClientError : int32_t {
    ZabrelClient_Success = 1,         // most query and command exports
    ZabrelClient_SuccessZero = 0,     // initialisation, window registration, searches
    ZabrelClient_InvalidParam = -1,   // null pointer, count below 1, empty text
    ZabrelClient_DeviceNotExist = -2, // no device of that id
    ZabrelClient_Offline = -3,        // the device is not logged in
    ZabrelClient_Timeout = -4,
    ZabrelClient_ConnectServerError = -5,
    ZabrelClient_GroupNotExist = -6,
    ZabrelClient_InvalidPassword = -7,
    ZabrelClient_UserNotExist = -8,
    ZabrelClient_ConnectDeviceFailed = -10, // the device connections' transport failure (refused, unreachable, lost)
    ZabrelClient_DeviceNameExist = -12,
    ZabrelClient_DeviceIpExist = -13,
    ZabrelClient_GroupExist = -14,
    ZabrelClient_NoPower = -15,
    ZabrelClient_WindowNotPlaying = -23,
    ZabrelClient_NotSupported = -25,
    ZabrelClient_UserLocked = -27,
    ZabrelClient_InBlackList = -28,
    ZabrelClient_ViewNameExist = -33,
    ZabrelClient_WindowNotExist = -37,
    ZabrelClient_UserExist = -38,
    ZabrelClient_StoreDamaged = -45, // a store could not be opened or a row of it is damaged
    ZabrelClient_GroupFull = -46,    // the group holds 512 devices, as many as its list shows
    ZabrelClient_DeviceLimit = -100, // the add exports: the list holds 1,000 devices
};

// The same values under the meaning some exports give them.
// 0: the lookups that answer 1 or 0, nothing of that key.
constexpr ZabrelClientError ZabrelClient_NotFound = ZabrelClient_SuccessZero;
// 0: a failure without a reason, where an export says so.
constexpr ZabrelClientError ZabrelClient_NotDone = ZabrelClient_SuccessZero;
// -1: the plain failure; also the catch-all of mapSdkError and a call while the library shuts down.
constexpr ZabrelClientError ZabrelClient_Failure = ZabrelClient_InvalidParam;
// -1: editing a device, another device has the new name.
constexpr ZabrelClientError ZabrelClient_DeviceNameTaken = ZabrelClient_InvalidParam;
// -2: the walks over views and tours, no more.
constexpr ZabrelClientError ZabrelClient_EndOfList = ZabrelClient_DeviceNotExist;
// -2: editing a user, another user has the new name.
constexpr ZabrelClientError ZabrelClient_UserNameTaken = ZabrelClient_DeviceNotExist;
// -3: editing a device, the device store did not take the change.
constexpr ZabrelClientError ZabrelClient_StoreRefused = ZabrelClient_Offline;
// -100: a settings save, done; it takes effect after the device reboots.
constexpr ZabrelClientError ZabrelClient_SavedAfterReboot = ZabrelClient_DeviceLimit;

// Results of a device's firmware upgrade, as its upgrade events report them; 1, -1 and -2 are
// the client's own (ZabrelClient_Success, ZabrelClient_Failure, ZabrelClient_DeviceNotExist).
enum ZabrelUpgradeResult : int32_t {
    ZabrelUpgrade_OpenFileError = -10008,
    ZabrelUpgrade_NoMemory = -11804,
    ZabrelUpgrade_InvalidFormat = -11805,
    ZabrelUpgrade_PartFailed = -11806,
    ZabrelUpgrade_InvalidHardware = -11807,
    ZabrelUpgrade_InvalidVendor = -11808,
    ZabrelUpgrade_InvalidCompatible = -11809,
    ZabrelUpgrade_InvalidVersion = -11810,
    ZabrelUpgrade_InvalidWifiDriver = -11811,
};
