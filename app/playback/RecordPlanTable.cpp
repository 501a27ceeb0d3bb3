/*
 * Keeps the loaded window plans and works out which of them an edit really changes, so that the
 * caller stores only those. apply() compares each window's plan before and after the edit and
 * updates the map at once, so the map runs ahead of the library until the returned plans are
 * stored. The rules below it check the time span and the disk space.
 */
#include "playback/RecordPlanTable.h"

#include <cstring>

#include <QCoreApplication>

Zabrel_ThessorInfo RecordPlanTable::defaultPlan(int window)
{
    Zabrel_ThessorInfo plan;
    // Zeroing leaves Enable and Begin at 0, so the plan starts switched off and at midnight.
    std::memset(&plan, 0, sizeof plan);
    plan.Wnd = uint32_t(window);
    plan.DaysOfWeek = 1;
    // The last second of a day, 24 * 3600 - 1.
    plan.End = 86399;
    plan.bDaysWeek = plan.bMon = plan.bTue = plan.bWedn = plan.bThur = plan.bFri = plan.bSat = plan.bSun = 1;
    return plan;
}

void RecordPlanTable::load(int key, const Zabrel_ThessorInfo &stored)
{
    m_loaded.insert(key, stored);
}

bool RecordPlanTable::samePlan(const Zabrel_ThessorInfo &a, const Zabrel_ThessorInfo &b)
{
    // A field added to the plan must be compared here too, or apply() won't notice a change in it.
    return a.Wnd == b.Wnd && a.Enable == b.Enable && a.DaysOfWeek == b.DaysOfWeek && a.Begin == b.Begin
           && a.End == b.End && a.bDaysWeek == b.bDaysWeek && a.bMon == b.bMon && a.bTue == b.bTue
           && a.bWedn == b.bWedn && a.bThur == b.bThur && a.bFri == b.bFri && a.bSat == b.bSat && a.bSun == b.bSun;
}

QList<Zabrel_ThessorInfo> RecordPlanTable::apply(int key, bool enable, int beginSeconds, int endSeconds)
{
    QList<int> windows;
    if (key == kAll) {
        for (int w = 0; w < kWindows; ++w)
            windows.append(w);
    } else if (key >= 0 && key < kWindows) {
        windows.append(key);
    }
    QList<Zabrel_ThessorInfo> changed;
    for (int w : windows) {
        const Zabrel_ThessorInfo before = plan(w);
        Zabrel_ThessorInfo after = before;
        after.Wnd = uint32_t(w);
        after.Enable = enable ? 1 : 0;
        // Negative seconds become 0 before the cast, which would otherwise turn them into huge
        // times.
        after.Begin = uint32_t(qMax(0, beginSeconds));
        after.End = uint32_t(qMax(0, endSeconds));
        // A window that was never loaded counts as changed even if the result equals the default
        // plan.
        if (!contains(w) || !samePlan(before, after)) {
            m_loaded.insert(w, after);
            changed.append(after);
        }
    }
    // The template mirrors window 0, so it is refreshed only after the loop has updated that
    // window.
    if (key == kAll && !changed.isEmpty())
        m_loaded.insert(kAll, m_loaded.value(0));
    return changed;
}

namespace RecordPlanRules {

QString checkSpan(bool enable, int beginSeconds, int endSeconds)
{
    if (enable && beginSeconds >= endSeconds)
        return QCoreApplication::translate(
            "CRecordSettings", "the start time is larger than or equal to the end time,please select the right time!");
    return QString();
}

QString checkDisks(const QList<DiskFree> &chosen, int leaveSpaceMB)
{
    for (const DiskFree &disk : chosen) {
        // The reserve is cut to whole GB: with 5120 MB, 5 GB free leaves 0 and is refused, while 6
        // GB passes. Only the first failing disk is named.
        if (disk.freeGB < 0 || disk.freeGB - leaveSpaceMB / 1024 < 1)
            return QCoreApplication::translate(
                       "CRecordSettings", "disk %1 was not enough free space, the free space must be more than 5GB")
                .arg(disk.path);
    }
    return QString();
}

} // namespace RecordPlanRules
