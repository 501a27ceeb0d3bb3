#pragma once
// What the record plans start and stop, carried out as live-view requests: a window plan
// records the device channel the window shows; a channel's week records it in every preview
// window (0 to 35) that shows it.

#include "IRecordControl.h"

class CPlanRecordControl : public IRecordControl
{
public:
    static CPlanRecordControl *instance();
    // The first preview windows that a channel's week records in.
    static constexpr int32_t PlanWindowCount = 36;

    void startWindowRecord(uint32_t window, const QByteArray &folder) override;
    void stopWindowRecord(uint32_t window) override;
    void startChannelRecord(int32_t deviceId, int32_t channel, const QByteArray &folder) override;
    void stopChannelRecord(int32_t deviceId, int32_t channel) override;
};
