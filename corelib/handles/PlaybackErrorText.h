#pragma once
// The text to show for a failed playback or download: a progress notification 7 that reports an
// error, or a reply to a start request (403) by its result. Empty for every other message.

#include <QString>

#include "LogicMessage.h"

QString playbackErrorText(const LogicMessage &msg);
