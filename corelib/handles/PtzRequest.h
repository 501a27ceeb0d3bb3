#pragma once
// The configuration model's PTZ request for a PTZ command of the client (the PTZ panel's
// numbers): presets, preset tours, pan and tilt, zoom, focus and iris.

#include <cstdint>
#include <optional>

#include "LogicMessage.h"

// The request for command on the device channel; none for commands that send nothing
// (14-16, 20-25, 31 and above, negative numbers). speed: word 6, value: the command's value.
std::optional<LogicMessage> ptzRequest(int32_t deviceId, int32_t channel, int32_t command, int32_t speed,
                                       int32_t value);
