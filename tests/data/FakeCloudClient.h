/*
 * Stands in for the cloud service so that log-in tests run without a network. A test sets the
 * public fields, hands the object to the data centre and logs in; the device request then checks
 * reachability, name and password in that order before it copies the list.
 */
#pragma once
// Test double of the cloud account client: one account with a list of bound devices.

#include <cstring>

#include <QByteArray>
#include <QVector>

#include "ICloudClient.h"

class FakeCloudClient : public ICloudClient
{
public:
    int32_t initResult = 1;
    QByteArray account = "cloudy";
    QByteArray password = "pw";
    int32_t unreachableResult = 0; // a negative value: every request fails with it
    QVector<CloudDeviceEntry> devices;
    int32_t deviceRequests = 0;

    static CloudDeviceEntry entry(const char *id, const char *alias)
    {
        // Zeroed first, so the copies below stay terminated when a text is cut to fit.
        CloudDeviceEntry e{};
        std::strncpy(e.deviceId, id, sizeof e.deviceId - 1);
        std::strncpy(e.alias, alias, sizeof e.alias - 1);
        std::strncpy(e.userName, "admin", sizeof e.userName - 1);
        return e;
    }

    int32_t init(const char *server, int32_t, int32_t) override { return server ? initResult : -100; }
    int32_t getDeviceByUserName(CloudDeviceEntry *buffer, int32_t room, const char *name, const char *pw) override
    {
        // Counted before the checks, so refused requests count too.
        ++deviceRequests;
        if (unreachableResult < 0)
            return unreachableResult;
        if (account != name)
            return -21;
        if (password != pw)
            return -22;
        // A small buffer cuts the list; the answer is the number copied, not the number bound.
        const int n = std::min<int>(room, devices.size());
        for (int i = 0; i < n; ++i)
            buffer[i] = devices[i];
        return n;
    }
    int32_t addDevice(CloudAddDeviceRecord, const char *, const char *) override
    {
        return unreachableResult < 0 ? unreachableResult : 1;
    }
    int32_t changeDevInfo(const CloudDeviceEntry *, const char *, const char *) override
    {
        return unreachableResult < 0 ? unreachableResult : 1;
    }
    int32_t deleteDevice(const char *, const char *, const char *) override
    {
        return unreachableResult < 0 ? unreachableResult : 1;
    }
};
