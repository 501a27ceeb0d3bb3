#pragma once
// The configuration session of one device: the device's registration with the configuration
// library (Obrin), and one read and one save per settings group (DeviceConfigCommands.h).
//
// Made by the configuration model on the first request that needs it and used only on the
// model's thread. Its construction registers the device with the library together with the two
// bridge functions (DeviceConfigBridge.h), its destruction unregisters it; the library calls
// the bridge with the session's context, so a session outlives every call made for its device.
//
// Results are the library's error values (1 success, 0 or below failure) unless said otherwise.

#include <QByteArray>
#include <QString>

#include <cstdint>

#include "CSessionBase.h"
#include "DeviceConfigBridge.h"
#include "Obrin.h"

class CDeviceConfigSession : public CSessionBase
{
public:
    CDeviceConfigSession(const QString &key, uint32_t deviceId);
    ~CDeviceConfigSession();
    CDeviceConfigSession(const CDeviceConfigSession &) = delete;
    CDeviceConfigSession &operator=(const CDeviceConfigSession &) = delete;

    static QString keyOf(uint32_t deviceId) { return QString::number(deviceId); }

    // Reads the command's group into record, which holds the group's size. kConfigGetSkipped
    // when the group's condition was not met; 0 for a command without a read.
    int32_t getConfig(int32_t command, uint8_t *record, int32_t channel, int32_t extra);
    // Saves the group's record (its whole size); -25 for a command without a save.
    int32_t saveConfig(int32_t command, const uint8_t *record, int32_t channel);

    // The capability record (185 bytes) straight into the caller's record.
    int32_t GetSystemFunction(void *record);
    // The channel names (4,096 bytes), the record zeroed first.
    int32_t GetChannelName(void *record);
    int32_t GetDecorderChannelState(void *record);
    int32_t GetPlateCheckAlarmConfigInfo(void *record, int32_t channel);
    int32_t SavePlateCheckAlarmConfigInfo(void *record, int32_t channel);
    // The bit-rate table of a stream; the library's raw result.
    int32_t GetCodeStreamValue(void *encode, int32_t channel, int32_t stream, int32_t *table);
    int32_t FrameChange(void *encode, int32_t channel, const SDK_VIDEO_FORMAT &format, int32_t stream, int32_t *table);

    // The raw commands that go to the device's connection instead of the library.
    // DDNS status (9) into buffer: 1 when the connection answered above 0, else 0; 0 without
    // a device or connection.
    int32_t getDdnsStatus(void *buffer, int32_t length);
    // DDNS apply (10) from a 2,048-byte record; rawOut gets the connection's raw result.
    // 1 on success, 0 on failure, -25 without a device or connection.
    int32_t applyDdns(const uint8_t *record, int32_t *rawOut);
    // A raw write (93) of length bytes on channel; the connection's result, -25 without one.
    int32_t rawWrite(const void *buffer, int32_t length, int32_t channel);

    // The device's status block (232 bytes, its version text at byte 168): the SystemInfo block
    // of its record in the device store, which outlives the sessions. oemStatus is a copy taken
    // under the device lock; empty when the device has no record or no block.
    static constexpr int kOemStatusBytes = 232;
    static void storeOemStatus(uint32_t deviceId, const uint8_t *block, int length);
    static QByteArray oemStatus(uint32_t deviceId);

private:
    DeviceConfigContext m_context;
};
