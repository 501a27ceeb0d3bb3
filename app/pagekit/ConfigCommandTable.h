#pragma once
// What the configuration frame knows of each settings command: the size a reply must have
// before any page sees it, and the page name its result toasts carry. The sizes are those of
// the one table of record sizes (zabrel_configsizes.h).

#include <QString>

#include "zabrel_configcommands.h"

// -100 on a save: the device took the record and applies it after a restart.
constexpr int kConfigSavedNeedsRestart = -100;

// A command arrives as the library's number; any number passes (one that no command names has
// no size and no page name).

// The size a reply of this command must have, or -1 where any length passes.
int configReplySize(DeviceConfigCommand command);
// True when a reply of that length may reach the pages.
bool configReplyLengthAccepted(DeviceConfigCommand command, int length);
// True when a get's result counts as a delivered record (above 0; -1 too for the alarm inputs).
bool configGetSucceeded(DeviceConfigCommand command, int result);
// The page name at the start of a get or save toast; empty where the command has none.
QString configPageName(DeviceConfigCommand command, bool save);
