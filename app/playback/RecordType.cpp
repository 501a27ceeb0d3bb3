/*
 * Maps a record type number to its source text, its bar colour index and its swatch colour.
 * comboColor goes through barColorIndex, so swatch and bar of a type share one colour.
 */
#include "playback/RecordType.h"

#include <QtGlobal>

#include "widgets/CSkin.h"
#include "widgets/SkinColorIndex.h"

namespace RecordTypes {

const char *sourceText(int type)
{
    static const char *const kTexts[kCount] = {
        QT_TRANSLATE_NOOP("RecordType", "All"),         QT_TRANSLATE_NOOP("RecordType", "IOAlarm"),
        QT_TRANSLATE_NOOP("RecordType", "MotionAlarm"), QT_TRANSLATE_NOOP("RecordType", "Regular"),
        QT_TRANSLATE_NOOP("RecordType", "Manual"),
    };
    return type >= 0 && type < kCount ? kTexts[type] : "";
}

int barColorIndex(int type)
{
    switch (type) {
    case RecordType_IOAlarm:
        return RecordIOAlarm;
    case RecordType_MotionAlarm:
        return RecordMotion;
    case RecordType_Regular:
        return RecordRegular;
    default:
        return RecordMannal;
    }
}

QColor comboColor(int type)
{
    // Without this case "All" would fall into the default of barColorIndex and look like Manual.
    if (type == RecordType_All)
        return QColor(0, 0, 0, 0);
    return CSkin::color(barColorIndex(type));
}

} // namespace RecordTypes
