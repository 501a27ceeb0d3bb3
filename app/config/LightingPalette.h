#pragma once
// The colours of the lighting controller's forms (its page, its channels and a channel's
// dialog). The forms keep a dark teal ground of their own in every skin, as the controller's
// panel does; each status colour reads on that ground at 4.5:1 or more.

namespace LightingPalette {
// The forms' ground: rgb(50, 68, 65).
constexpr int kGroundRed = 50, kGroundGreen = 68, kGroundBlue = 65;
// A value read from the controller, or a state that is as it should be.
constexpr const char *kGood = "color:rgb(90,220,90);";
// A fault: no answer on the bus or the channel, a light that is off.
constexpr const char *kFault = "color:rgb(255,160,150);";
// A value set by the clock or the sensor instead of the remote control.
constexpr const char *kAutomatic = "color:yellow;";
// A unit after a value.
constexpr const char *kUnit = "color:rgb(20,220,220);";
// A sensor that is not connected.
constexpr const char *kAbsent = "color:rgb(190,190,190);";
} // namespace LightingPalette
