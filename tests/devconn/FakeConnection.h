/*
 * Touches no network and counts its living instances, so a test can see through liveObjects when a
 * connection's owner has deleted it.
 */
#pragma once
// A scripted device connection for tests of the registry and of the device log-in model.

#include "ISocketInterFace.h"

class FakeConnection : public ISocketInterFace
{
public:
    // Declared only: one source file of the test has to define it. The count is not atomic.
    static int liveObjects;
    FakeConnection() { ++liveObjects; }
    ~FakeConnection() override { --liveObjects; }

    int32_t ConnectDevice(const Zabrel_DeviceInfo &, Zabrel_DeviceInfo *) override { return 0; }
    bool DisconnectDevice(int32_t) override { return true; }
    int32_t ConnectChanel(int32_t, int32_t, int32_t, void *, StreamDataCallBack, void *) override { return 0; }
    bool DisconnectChanel(int32_t, int32_t, int32_t) override { return true; }
    int32_t MakeKeyFrame(int32_t, int32_t, int32_t) override { return 0; }
    int32_t RebootDevice(int32_t) override { return 0; }
    int32_t SetCallBack(int32_t kind, void *, void *) override { return kind; }
};
