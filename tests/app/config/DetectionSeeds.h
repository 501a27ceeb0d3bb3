#pragma once
// Records of the detection pages for the page tests: a head and linkage the pages accept (four
// channels, one alarm output, valid delays), with the bytes no page writes marked, so that a
// save shows whether they went back unchanged.

#include <QByteArray>
#include <cstring>

#include "config/alarm/DetectionAlarmRecords.h"

template <class T> QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

template <class R> R detectionSeed()
{
    R r;
    std::memset(&r, 0, sizeof r);
    r.head.recordSupported = 1;
    r.head.channelCountA = 3;
    r.head.channelCountB = 1;
    r.head.alarmOutCount = 1;
    r.enable = 2;
    std::memset(&r.enable + 1, 0xA5, 3); // the bytes after the enable byte
    r.linkage.recordDelay = 30;
    r.linkage.alarmOutDelay = 20;
    r.linkage.interval = 0x1234;
    r.linkage.recordChannels[1] = 1;
    r.linkage.flag(AlarmLinkageBlock::FlagRecord) = 1;
    r.linkage.flag(AlarmLinkageBlock::FlagPtz) = 1;
    std::memset(r.linkage.reserved516, 0x3C, sizeof r.linkage.reserved516);
    return r;
}
