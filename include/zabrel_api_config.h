#pragma once
// Device configuration, PTZ and firmware upgrade. Most exports post a request and return 1 at
// once; the answer is an event of class 4 (settings), 3 (PTZ) or 1 (device log).
//
// What an export keeps of its arguments, and for how long, is said at each export. In short:
// values, texts, tables and video formats are copied into the request at the call; the record
// of a settings save is copied at the call too; a buffer that a read fills is written on the
// library's thread until its event has been raised, so it must stay valid and untouched until
// then, and the library never touches it afterwards.
//
// Events: (4, 0) read: device, channel, command, data = the caller's buffer, length, result;
// (4, 1) save: device, channel, command, data = the result (-100: takes effect after a restart);
// (4, 2) bit-rate table of an encode read that succeeded, one per stream after the read's (4, 0):
//       device, channel, command, data = 32 words, 0, stream;
// (4, 3) bit-rate table: device, channel, stream, data = 32 words, 0, result;
// (4, 4) channel names and (4, 5) decoder state: device, 0, result, data = the caller's buffer;
// (4, 6) fish-eye: device, mode, capability result, 0, 0, fish-eye flag;
// (4, 7) status record: device, -1, result; (4, 8) and (4, 9) by function: device, channel,
// function, 0, 0, result; (4, 10) upgrade: device, kind, percent, data = stage (0 failed,
// 1 done, 2 started, 3 and 5 device phases, 4 sending, 6 installing), error, upgrade channel;
// device -1 ends a batch; (4, 11) a fish-eye mode was not set because the device's fish-eye
// record could not be read whole: device, channel.
// (1, 10) one device log entry: device, 0, count, data = Zabrel_LogInfo;
// (1, 11) end of a log page: device, previous page available, next page available.
// (3, 18) a PTZ movement has started: device, channel, PTZ command.
// Data pointers of events are valid while the event is delivered.

#include <QString>

#include <cstdint>

#include "KovalinExport.h"
#include "zabrel_configcommands.h"

extern "C" {
// The commands: DeviceConfigCommand (zabrel_configcommands.h); their record sizes: see
// DeviceConfigCommands.h. A read whose command fills the whole record fails (result -1, buffer
// untouched) when length is shorter; a save of fewer bytes than the record fails the same way.
// Read: the library reads the device's record into a buffer of its own and copies it into
// buffer (at most length bytes) on its thread just before event (4, 0), whose data is buffer:
// buffer must stay valid until that event; the library keeps no hold of it after.
KOVALIN_API int32_t Zabrel_Client_GetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command, void *buffer,
                                                  int32_t length, int32_t flag);
// Save: the first length bytes of buffer are copied before the call returns; the request
// carries the copy, so the caller may change or free buffer at once. Event (4, 1) follows.
KOVALIN_API int32_t Zabrel_Client_SetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command,
                                                  const void *buffer, int32_t length);
// Synchronous digital-channel settings (DeviceConfig_DigitalChannels only; -1 for any other or
// a null buffer); the buffer is used only during the call.
KOVALIN_API int32_t Zabrel_Client_GetDeviceConfig_V2(int32_t deviceId, int32_t channel, int32_t command, void *buffer,
                                                     int32_t length, int32_t flag);
KOVALIN_API int32_t Zabrel_Client_SetDeviceConfig_V2(int32_t deviceId, int32_t channel, int32_t command, void *buffer,
                                                     int32_t length);
// Bit-rate table of a stream from the caller's encode record; table: the caller's current
// table (its word 7 asks for the main stream's rates on the sub-stream), may be null, copied at
// the call. The encode record is read on the library's thread until event (4, 3): it must stay
// valid and unchanged until then (the configuration frame hands over a copy of its own).
KOVALIN_API int32_t Zabrel_Client_GetDeviceEncodeConfigBitRateValue(int32_t deviceId, int32_t unused, void *encode,
                                                                    int32_t channel, int32_t stream,
                                                                    const int32_t *table);
// The same after a change of the video format (28 bytes: frame rate, width, height, 4 words,
// copied at the call); the encode record as above, until event (4, 3) and the (4, 0) after it.
KOVALIN_API int32_t Zabrel_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(int32_t deviceId, int32_t unused,
                                                                                  void *encode, int32_t channel,
                                                                                  const void *videoFormat,
                                                                                  int32_t stream, int32_t unused2);
// Wi-Fi access points the device sees, into a 4,484-byte buffer written like a read's, until
// event (4, 0) with DeviceConfig_WifiSearch.
KOVALIN_API int32_t Zabrel_Client_SearchWifiDevices(int32_t deviceId, int32_t channel, void *buffer);
// Channel names into a 4,096-byte buffer, written on the library's thread until event (4, 4);
// also the fish-eye event.
KOVALIN_API int32_t Zabrel_Client_GetChannelName(int32_t deviceId, void *buffer);
// Decoder channel state into a 13,696-byte buffer, written until event (4, 5).
KOVALIN_API int32_t Zabrel_Client_GetDecoderStatus(int32_t deviceId, void *buffer);
// Reads the device's status block (devices of the maker's protocol whose capability record
// offers it) into the SystemInfo block of the device's record; event (4, 7) with the result
// (1 read, 0 not) follows. Returns 1.
KOVALIN_API int32_t Zabrel_Client_GetOemDeviceStatusInfo(int32_t deviceId);
// A copy of the device's status block: the SystemInfo block of its record (232 bytes, zeros
// until an answer of GetOemDeviceStatusInfo filled it), taken under the device lock. The number
// of bytes copied (at most length), 0 for an unknown device, -1 for a null buffer or a length
// below 1.
KOVALIN_API int32_t Zabrel_Client_GetOemDeviceStatusBlock(int32_t deviceId, void *buffer, int32_t length);
// Plate-camera settings by function code (12: the plate detection record of the channel, read
// into or saved from the caller's buffer; 7: reports the sub-code in place of the channel). The
// arguments come in the order the main program passes them: device, channel, function, the
// caller's record, sub-code, size, text (copied into the request when not null). The answer is
// event (4, 8) or (4, 9) with device, channel, function and result; the record is read or
// written on the library's thread until that event, so it must stay valid until then. Returns 1.
KOVALIN_API int32_t Zabrel_Client_GetDeviceConfigByFunction(int32_t deviceId, int32_t channel, int32_t function,
                                                            void *buffer, int32_t subCode, int32_t size,
                                                            const char *text);
KOVALIN_API int32_t Zabrel_Client_SetDeviceConfigByFunction(int32_t deviceId, int32_t channel, int32_t function,
                                                            void *buffer, int32_t subCode, int32_t size,
                                                            const char *text);
// The fish-eye mode (0-4) of a device of our protocol (request 273); 1 when asked, -1 for a
// mode outside 0-4 (nothing is sent). The device's record is read first and written back with
// the mode; when it cannot be read whole nothing is written and (4, 11) is raised.
KOVALIN_API int32_t Zabrel_Client_SetFishEyeMode(int32_t deviceId, int32_t channel, int32_t mode);
// PTZ of the device channel that a preview window shows live. The arguments are (window,
// command, speed, value), the form the main program calls; the older table form (device id,
// channel, command, value) is not offered, as a window names its device and channel already.
// Commands 0-7 pan and tilt, 8-13 zoom, focus and iris (the speed as given; value 0 starts,
// non-zero stops), 17-19 set, delete and go to preset
// (value: the preset), 26 and 27 add and remove a tour point (value: tour in bits 0-7, preset
// in 8-15, stay time from bit 16), 28 and 29 start and stop a tour, 30 delete a tour.
// Anything else, or a window without live video, sends nothing. Returns 1.
KOVALIN_API int32_t Zabrel_Client_SendPTZCommand(int32_t window, int32_t command, int32_t speed, int32_t value);
// Firmware upgrade of a device; the file path in UTF-8, copied at the call. 0 when the path is
// too long.
KOVALIN_API int32_t Zabrel_Client_StartDeviceUpgrade(int32_t deviceId, const char *path, int32_t option, int32_t mode);
// Upgrades the devices one after the other; the end of the batch is (4, 10) with device -1.
// The path and the list of device ids are copied at the call.
KOVALIN_API int32_t Zabrel_Client_StartDeviceBatchUpgrade(const char *path, int32_t option, const int32_t *deviceIds,
                                                          int32_t count);
KOVALIN_API int32_t Zabrel_Client_GetAlarmArmConfig(int32_t, int32_t, int32_t, int32_t);
KOVALIN_API int32_t Zabrel_Client_SetAlarmArmConfig(int32_t, int32_t, int32_t, int32_t);
// The device log of the device of that name: subCode 0 a new search (log type, time span in
// seconds since 1970), 1 the previous page, 2 the next page. Returns 0; nothing is sent for a
// name no device has.
KOVALIN_API int32_t Zabrel_Client_QueryDeviceLogInfo(QString deviceName, int32_t logType, int32_t subCode, int32_t last,
                                                     int64_t begin, int64_t end);
}
