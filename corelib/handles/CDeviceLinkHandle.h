#pragma once
// The pump's handling of a device's link notices until the live-view handle takes them over:
// a device that lost its link is reported to the client as (1, 4) and handed back to the log-in
// model (204) and the workers (101). The live-view handle calls onDeviceLink() for the same.

#include "IPumpHandle.h"

class CDeviceLinkHandle : public IPumpHandle
{
public:
    static CDeviceLinkHandle *instance();

    // Notification 1: word 10 device id, word 11 the log-in handle of the lost link or 0.
    static void onDeviceLink(const LogicMessage &msg);

    void onReply(const LogicMessage &request, const LogicMessage &reply) override;
    void onNotify(const LogicMessage &msg) override;
};
