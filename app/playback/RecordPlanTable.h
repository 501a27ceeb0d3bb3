#pragma once
// The rules of the record settings page, without widgets: the window plans the page has loaded
// (the "All" template under key -1, windows 0-63), what one Apply edits, and the checks Apply
// runs before anything is stored. Apply stores only the plans that this Apply changed, so a
// window whose plan the live page switched meanwhile is not overwritten with an old copy.

#include <QList>
#include <QMap>
#include <QString>

#include "zabrel_records.h"

class RecordPlanTable
{
public:
    static constexpr int kAll = -1;
    static constexpr int kWindows = 64;

    // The fresh plan of a window: disabled, the whole day, every day.
    static Zabrel_ThessorInfo defaultPlan(int window);

    // What the library holds for the key (window 0's plan for the template).
    void load(int key, const Zabrel_ThessorInfo &stored);
    bool contains(int key) const { return m_loaded.contains(key); }
    Zabrel_ThessorInfo plan(int key) const { return m_loaded.value(key, defaultPlan(qMax(0, key))); }

    // The form's values applied to the key: the template copies them into all 64 windows.
    // Returns the plans that differ from what was loaded, in window order; each is then what
    // the library holds (load is not needed again after storing them).
    QList<Zabrel_ThessorInfo> apply(int key, bool enable, int beginSeconds, int endSeconds);

private:
    static bool samePlan(const Zabrel_ThessorInfo &a, const Zabrel_ThessorInfo &b);

    QMap<int, Zabrel_ThessorInfo> m_loaded;
};

namespace RecordPlanRules {

// A plan that is switched on must begin before it ends; a plan switched off is not checked.
QString checkSpan(bool enable, int beginSeconds, int endSeconds);
// Each chosen disk needs at least 1 GB free above the reserve (MB); -1 GB is unreadable.
struct DiskFree
{
    QString path;
    qint64 freeGB = -1;
};
QString checkDisks(const QList<DiskFree> &chosen, int leaveSpaceMB);

} // namespace RecordPlanRules
