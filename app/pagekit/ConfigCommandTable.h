#pragma once
// What the configuration frame knows of each settings command: the size a reply must have
// before any page sees it, and the page name its result toasts carry. The sizes are those of
// the one table of record sizes (zabrel_configsizes.h).

#include <QString>

#include "zabrel_configcommands.h"

// -100 on a save: the device took the record and applies it after a restart.
constexpr int kConfigSavedNeedsRestart = -100;

// The size a reply of this command must have, or -1 where any length passes.
int configReplySize(int command);
// True when a reply of that length may reach the pages.
bool configReplyLengthAccepted(int command, int length);
// True when a get's result counts as a delivered record (above 0; -1 too for the alarm inputs).
bool configGetSucceeded(int command, int result);
// The page name at the start of a get or save toast; empty where the command has none.
QString configPageName(int command, bool save);
