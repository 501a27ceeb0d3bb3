#pragma once
// The checks and texts of the tour project editor without widgets. Texts are in the context
// "CTourProjectConfig"; each check returns the toast of the first failure, or an empty text.

#include <cstdint>

#include <QString>

namespace TourProjectRules {

// Tour and view names are kept in 64-byte fields: 63 bytes of UTF-8 and the terminating zero.
constexpr int NameBytes = 63;
constexpr int MaxWindows = 64;

// The name as it will be stored: cut to NameBytes on a character boundary.
QString storedName(const QString &typed);

// "Project 3" for the third project.
QString newProjectName(int number);

// "Gate - 3 - Main Stream"; a device of type 2 (a single camera) leaves out the channel.
QString windowLabel(const QString &deviceName, uint32_t deviceType, int channel, int stream);

// The stay field's text as seconds: a decimal number, 0 when it is none.
int staySeconds(const QString &text);

// Checks before anything is stored, in this order: a bound window, a stay time of at least
// shownWindows x perWindowSeconds, a name no other stored tour has, a name without a single
// quote.
QString checkSave(bool anyBound, int shownWindows, int stay, int perWindowSeconds, const QString &name, bool nameTaken);

} // namespace TourProjectRules
