/*
 * Reads the configured limits and converts between times of day and seconds, and holds the small
 * tests for disk room, window choice and plan span.
 */
#include "playback/RecordSettingsRules.h"

#include "core/CMainIni.h"

namespace RecordSettingsRules {

Bounds readBounds(const QString &userIni)
{
    Bounds b;
    // toUInt gives 0 for text that is no number, so such an entry makes the limit 0.
    b.minLeave = CMainIni::readIniKey(userIni, QStringLiteral("Record/MinLeaveSpace"), b.minLeave).toUInt();
    b.maxLeave = CMainIni::readIniKey(userIni, QStringLiteral("Record/MaxLeaveSpace"), b.maxLeave).toUInt();
    b.minPackage = CMainIni::readIniKey(userIni, QStringLiteral("Record/MinPackageTime"), b.minPackage).toUInt();
    b.maxPackage = CMainIni::readIniKey(userIni, QStringLiteral("Record/MaxPackageTime"), b.maxPackage).toUInt();
    return b;
}

uint32_t secondsOf(const QTime &time)
{
    return uint32_t(time.hour() * 3600 + time.minute() * 60 + time.second());
}

QTime timeOf(uint32_t seconds)
{
    // The hour wraps at 24, because QTime is invalid from 24:00 on; 86400 gives 00:00:00.
    return QTime(int(seconds / 3600) % 24, int(seconds % 3600 / 60), int(seconds % 60));
}

bool hasRoom(qint64 freeGB, uint32_t leaveSpaceMB)
{
    // Testing for a negative figure first keeps an unreadable disk from counting as having room.
    return freeGB >= 0 && freeGB - qint64(leaveSpaceMB / 1024) >= 1;
}

QList<int> windowsToStore(int key)
{
    QList<int> out;
    if (key < 0) {
        for (int w = 0; w < 64; ++w)
            out << w;
    } else if (key < 64) {
        out << key;
    }
    return out;
}

bool isRefused(const Zabrel_ThessorInfo &plan)
{
    return plan.Enable != 0 && plan.Begin >= plan.End;
}

} // namespace RecordSettingsRules
