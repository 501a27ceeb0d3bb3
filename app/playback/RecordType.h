#pragma once
// The record types of a record query and of a found record, their texts and the skin colours
// the type combo and the time bars show them in.

#include <QColor>
#include <QString>

enum RecordType : int {
    RecordType_All = 0, // queries only: every type
    RecordType_IOAlarm = 1,
    RecordType_MotionAlarm = 2,
    RecordType_Regular = 3,
    RecordType_Manual = 4,
};

namespace RecordTypes {

constexpr int kCount = 5;

// "All", "IOAlarm", "MotionAlarm", "Regular", "Manual" (untranslated source texts); empty for a
// value that is no type.
const char *sourceText(int type);
// The skin colour index of a record bar: 18, 17, 16, 15 for types 1 to 4, 15 for anything else.
int barColorIndex(int type);
// The colour of the type's swatch in the type combo: transparent for "All".
QColor comboColor(int type);

} // namespace RecordTypes
