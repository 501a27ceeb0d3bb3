#pragma once
// What a live-video session knows of one of its four local file kinds: raw saving of the
// received stream, manual (plan-driven) recording, motion recording and alarm recording.

#include <cstdint>

#include <QString>

enum SessionRecordKind : int32_t {
    SessionRecord_RawSave = 0,
    SessionRecord_Manual = 1,
    SessionRecord_Motion = 2,
    SessionRecord_Alarm = 3,
    SessionRecord_KindCount = 4,
};

struct SessionRecordBlock
{
    bool flag = false;        // the file is being written, as far as the session knows
    uint32_t start = 0;       // seconds since 1970 when the current file was opened
    uint32_t stop = 0;        // when it was last closed; motion/alarm: also when their last alarm ended
    QString fileName;         // current or last file, without folder
    QString folder;           // raw/manual: the base folder; motion: base + "/Motion"; alarm: base + "/Alarm"
    QString base;             // the base folder the last start was given
    int32_t activeAlarms = 0; // motion and alarm: alarms that started and have not ended
};
