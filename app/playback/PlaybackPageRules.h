#pragma once
// The playback page's rules without widgets: where a slider click seeks to, which local files
// the page plays and the record it sends for one, and what Play or Pause does in a window's
// playback state.

#include <QString>

#include "zabrel_records.h"

namespace PlaybackPageRules {

// The slider value under x on a slider of width pixels (min + x / width * (max - min), cut
// toward zero), kept within min and max; a slider without width gives min.
int sliderValueAt(int x, int width, int minimum, int maximum);

// The file dialog's pattern (untranslated): our own record formats only.
QString recordFilePattern();

// Checks a path chosen for local playback and fills the record the library plays it from.
// Returns the toast of a refusal (the source text, translated in the playback page's context)
// or an empty text: a path of 109 characters or more, or one whose 8-bit form does not fit the
// record's file name with its terminating zero, is too long; anything but an existing local
// file of our own formats (no address, no playlist) is refused.
QString localFileRecord(const QString &path, Zabrel_RecordInfo *record);

// Whether Play or Pause pauses or resumes (a playback runs or is paused or steps), rather
// than starting the current row (nothing plays: states 0 and 3).
inline bool pausesInState(int playbackStatus)
{
    return playbackStatus != 0 && playbackStatus != 3;
}

} // namespace PlaybackPageRules
