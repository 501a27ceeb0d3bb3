#include "AbnormalAlarmRecord.h"

#include <QtGlobal>
#include <algorithm>

namespace ExceptionEvents {
namespace {
struct Info
{
    const char *key;
    int head;
};
const Info kConditions[ConditionCount] = {
    {QT_TRANSLATE_NOOP("CExceptionHandling", "Storage Device Not Exist"), 9},
    {QT_TRANSLATE_NOOP("CExceptionHandling", "Storage Space Lack Alarm"), 8},
    {QT_TRANSLATE_NOOP("CExceptionHandling", "Storage Failure"), 7},
    {QT_TRANSLATE_NOOP("CExceptionHandling", "IP Conflict"), 5},
    {QT_TRANSLATE_NOOP("CExceptionHandling", "Network Abort"), 6},
};
const AlarmLinkageBlock::Flag kActionFlags[ActionCount] = {AlarmLinkageBlock::FlagMessage, AlarmLinkageBlock::FlagEmail,
                                                           AlarmLinkageBlock::FlagPhone, AlarmLinkageBlock::FlagBuzzer,
                                                           AlarmLinkageBlock::FlagLog};

bool recordRowOffered(const ABNORMAL_ALARM_CONFIG_INFO &r)
{
    return r.head[10] != 0 && r.head[11] != 0;
}
} // namespace

const char *conditionKey(int condition)
{
    return condition >= 0 && condition < ConditionCount ? kConditions[condition].key : "";
}

AlarmLinkageBlock::Flag actionFlag(int action)
{
    return kActionFlags[action];
}

QList<int> listed(const ABNORMAL_ALARM_CONFIG_INFO &r)
{
    QList<int> out;
    for (int c = 0; c < ConditionCount; ++c)
        if (r.head[kConditions[c].head] != 0)
            out.append(c);
    return out;
}

uint8_t &enableByte(ABNORMAL_ALARM_CONFIG_INFO &r, int condition)
{
    switch (condition) {
    case NoDisk:
        return r.noDiskEnable;
    case LowSpace:
        return r.lowSpaceEnable;
    case DiskError:
        return r.diskErrorEnable;
    case IpConflict:
        return r.ipConflictEnable;
    default:
        return r.netAbortEnable;
    }
}

AlarmLinkageBlock &block(ABNORMAL_ALARM_CONFIG_INFO &r, int condition)
{
    switch (condition) {
    case NoDisk:
        return r.noDisk;
    case LowSpace:
        return r.lowSpace;
    case DiskError:
        return r.diskError;
    case IpConflict:
        return r.ipConflict;
    default:
        return r.netAbort;
    }
}

Visibility visibility(const ABNORMAL_ALARM_CONFIG_INFO &r, int condition)
{
    Visibility v;
    v.lowerLimit = condition == LowSpace;
    v.record = condition == NetAbort && recordRowOffered(r);
    const bool network = condition == NetAbort || condition == IpConflict;
    v.action[ScreenTip] = r.head[11] == 0;
    v.action[Buzzer] = r.head[2] != 0;
    v.action[Email] = !network && r.head[1] != 0;
    v.action[Phone] = !network && r.head[0] != 0;
    v.action[WriteLog] = false;
    return v;
}

std::vector<bool> recordChannels(const ABNORMAL_ALARM_CONFIG_INFO &r, int analogChannels)
{
    const int n = std::clamp(analogChannels, 0, 128);
    std::vector<bool> out(size_t(n), false);
    for (int i = 0; i < n; ++i)
        out[size_t(i)] = r.netAbort.recordChannels[i] != 0;
    return out;
}

void write(ABNORMAL_ALARM_CONFIG_INFO &r, int condition, const Form &form)
{
    if (condition < 0 || condition >= ConditionCount)
        return;
    enableByte(r, condition) = form.enable ? 1 : 0;
    AlarmLinkageBlock &b = block(r, condition);
    const Visibility v = visibility(r, condition);
    for (int a = 0; a < ActionCount; ++a)
        if (v.action[a])
            b.flag(kActionFlags[a]) = form.action[a] ? 1 : 0;
    if (v.lowerLimit)
        r.lowSpaceLimit = form.lowerLimit;
    if (v.record) {
        std::fill(std::begin(b.recordChannels), std::end(b.recordChannels), 0);
        for (size_t i = 0; i < form.recording.size() && i < 128; ++i)
            b.recordChannels[i] = form.recording[i] ? 1 : 0;
    }
}

} // namespace ExceptionEvents
