#pragma once
// Results of the exports, shared with the results carried in replies and events. A value may
// have more than one name where the exports give it more than one meaning.

#include <cstdint>

enum ZabrelClientError : int32_t {
    ZabrelClient_Success = 1,          // most query and command exports
    ZabrelClient_SuccessZero = 0,      // initialisation, window registration, searches
    ZabrelClient_NotFound = 0,         // the lookups that answer 1 or 0: nothing of that key
    ZabrelClient_NotDone = 0,          // a failure without a reason, where an export says so
    ZabrelClient_InvalidParam = -1,    // null pointer, count below 1, empty text
    ZabrelClient_Failure = -1,         // the plain failure; also the catch-all of mapSdkError and a call while the
                                       // library shuts down
    ZabrelClient_DeviceNameTaken = -1, // editing a device: another device has the new name
    ZabrelClient_DeviceNotExist = -2,
    ZabrelClient_EndOfList = -2,     // the walks over views and tours: no more
    ZabrelClient_UserNameTaken = -2, // editing a user: another user has the new name
    ZabrelClient_Offline = -3,
    ZabrelClient_StoreRefused = -3, // editing a device: the device store did not take the change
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
    ZabrelClient_StoreDamaged = -45,      // a store could not be opened or a row of it is damaged
    ZabrelClient_GroupFull = -46,         // the group holds 512 devices, as many as its list shows
    ZabrelClient_DeviceLimit = -100,      // the add exports: the list holds 1,000 devices
    ZabrelClient_SavedAfterReboot = -100, // a settings save: done, takes effect after the device reboots
};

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
