#pragma once
// Which function buttons the device configuration panel shows, from the binding (device kind,
// bound channel, channel and alarm counts) and the device's capability record. Pure functions,
// so the rules are tested as a table without widgets.

#include <cstdint>
#include <optional>

#include "DeviceConfigFunctionId.h"

struct ConfigButtonContext
{
    int kind = 0;     // device kind; 2 is a camera
    int channel = -1; // bound channel, -1 the device as a whole
    int analog = 0, digital = 0, alarmInputs = 0, alarmOutputs = 0;
    const uint8_t *capability = nullptr; // 185 bytes
    bool unavailable = false;            // a digital channel the tree reports as not connected
    bool digitalConnected = false;       // the bound channel's digital state is not 0

    bool cap(int byte) const { return capability && byte >= 0 && byte < 185 && capability[byte] != 0; }
    bool bound() const { return channel >= 0; }
    bool camera() const { return kind == 2; }
    bool encodeAvailable() const;
};

// The function ids (DeviceConfigFunctionId) in the order of the panel's buttons, and each one's
// group (3-6).
extern const int kConfigButtonIds[22];
int configButtonGroup(int index);

// Shown or hidden at binding (before the capability answer); nullopt: keeps its state.
std::optional<bool> configButtonShownAtBinding(int id, const ConfigButtonContext &c);
// Shown or hidden once the capability record has arrived; nullopt: keeps its state.
std::optional<bool> configButtonShownOnAnswer(int id, const ConfigButtonContext &c);
