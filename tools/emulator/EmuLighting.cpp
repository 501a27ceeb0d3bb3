/*
 * Produces the two lighting records as raw struct bytes. The settings record has fixed defaults
 * for four channels. The sensor record is computed afresh from whatever settings bytes and clock
 * are passed in, so a changed setting shows up in the next sensor record, while the measured
 * values stay constant.
 */
#include "EmuLighting.h"

#include <cstring>

#include "ObrinLightingRecords.h"

namespace zvemu {

std::vector<uint8_t> defaultLightingSettings()
{
    Zabrel_EBM_CfgAll r{};
    r.version[0] = '1', r.version[1] = '0', r.version[2] = '3';
    r.channelIndex = -1;
    const int32_t modes[4] = {1, 2 + 4, 1 + 8, 2 + 4 + 16};
    for (int n = 0; n < 4; ++n) {
        // Channels differ in mode (1, 6, 9 and 22), and channel 1 alone has zero power.
        Zabrel_EBM_Cfg &c = r.channels[n];
        c.bootHour = 18, c.bootMinute = 30, c.shutdownHour = 6, c.shutdownMinute = 0;
        c.mode = modes[n];
        c.tempThreshold = 55;
        c.illumThreshold = 1000;
        c.gearA = 100, c.gearB = 75, c.gearC = 50, c.gearD = 20;
        c.power = n == 1 ? 0 : 7500;
    }
    const uint8_t *b = reinterpret_cast<const uint8_t *>(&r);
    return std::vector<uint8_t>(b, b + sizeof r);
}

std::vector<uint8_t> lightingSensors(const std::vector<uint8_t> &settings, const CarrowTime &clock)
{
    Zabrel_EBM_CfgAll cfg{};
    // The copy is bounded by both sizes: a shorter settings record leaves the remaining fields
    // zero, and a longer one is cut.
    std::memcpy(&cfg, settings.data(), std::min(settings.size(), sizeof cfg));
    Zabrel_EBMSensorInfo s{};
    s.illumination1 = 320;
    s.illumination2 = Zabrel_EBMSensorInfo::kNotConnected;
    s.temperature1 = 31;
    s.temperature2 = 29;
    s.humidity = 58;
    s.busOk = 1;
    for (int n = 0; n < 4; ++n) {
        const Zabrel_EBM_Cfg &c = cfg.channels[n];
        s.mode[n] = c.mode;
        s.power[n] = c.power;
        s.status[n] = c.status;
        // Times are packed as hour * 100 + minute: 18:30 becomes 1830 and 6:00 becomes 600.
        s.bootTime[n] = c.bootHour * 100 + c.bootMinute;
        s.shutdownTime[n] = c.shutdownHour * 100 + c.shutdownMinute;
        s.tempThreshold[n] = c.tempThreshold;
        s.illumThreshold[n] = c.illumThreshold;
    }
    // The record counts years from 2000, so 2026 is sent as 26.
    s.clockYear = int32_t(clock.year) - 2000;
    s.clockMonth = int32_t(clock.month);
    s.clockDay = int32_t(clock.day);
    s.clockHour = int32_t(clock.hour);
    s.clockMinute = int32_t(clock.minute);
    const uint8_t *b = reinterpret_cast<const uint8_t *>(&s);
    return std::vector<uint8_t>(b, b + sizeof s);
}

} // namespace zvemu
