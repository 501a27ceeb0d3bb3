#pragma once
// The ranges of the record settings that the main program's settings and the core library's
// record-settings cache both read from a user's config.ini: a stored value outside them reads as
// the key's default (CIniFile::inRange). Wide enough for any real disk or recording, narrow
// enough that the arithmetic on them (gigabytes to megabytes, minutes to seconds) stays in range.

namespace SettingRanges {

struct Range
{
    int lowest;
    int highest;
};

constexpr Range kDiskReserveGigabytes{0, 1 << 20};
constexpr Range kLeaveSpaceMegabytes{0, 1 << 30};
constexpr Range kPacketMinutes{0, 24 * 60};
constexpr Range kAlarmRecordDelaySeconds{0, 24 * 3600};

} // namespace SettingRanges
