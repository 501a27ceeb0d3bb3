/*
 * Supplies the linkage editor's lookups and its delay check. The texts come back untranslated,
 * marked for the "AlarmLinkage" context, in which the editor translates them when it shows them.
 */
#include "AlarmLinkageRules.h"

#include <QtGlobal>

namespace AlarmLinkage {

const char *ptzTypeKey(int type)
{
    switch (type) {
    case 1:
        return QT_TRANSLATE_NOOP("AlarmLinkage", "Preset");
    case 2:
        return QT_TRANSLATE_NOOP("AlarmLinkage", "Cruise");
    case 3:
        return QT_TRANSLATE_NOOP("AlarmLinkage", "Pattern");
    default:
        return QT_TRANSLATE_NOOP("AlarmLinkage", "None");
    }
}

AlarmLinkageBlock::Flag switchFlag(int sw)
{
    using F = AlarmLinkageBlock;
    // Indexed by the Switch enum, so the order must match it. sw is not checked and has to lie in
    // 0 to SwitchCount - 1.
    static const AlarmLinkageBlock::Flag flags[SwitchCount] = {F::FlagMessage,       F::FlagEmail,     F::FlagLog,
                                                               F::FlagPhone,         F::FlagFtp,       F::FlagBuzzer,
                                                               F::FlagMobileMessage, F::FlagMultimedia};
    return flags[sw];
}

// The limits themselves are accepted: 10 and 3000 pass for the alarm output, 10 and 300 for
// recording. With 5 and 400 only the first message is returned, so the user meets one error at a
// time.
const char *delayError(int alarmOutDelay, int recordDelay, bool checkAlarmOut)
{
    if (checkAlarmOut && alarmOutDelay < 10)
        return QT_TRANSLATE_NOOP("AlarmLinkage", "The time of alarmout delay must be more than the 10!");
    if (checkAlarmOut && alarmOutDelay > 3000)
        return QT_TRANSLATE_NOOP("AlarmLinkage", "The time of alarmout delay must be less than the 3000!");
    if (recordDelay < 10)
        return QT_TRANSLATE_NOOP("AlarmLinkage", "The time of record delay must be more than the 10!");
    if (recordDelay > 300)
        return QT_TRANSLATE_NOOP("AlarmLinkage", "The time of record delay must be less than the 300!");
    return nullptr;
}

} // namespace AlarmLinkage
