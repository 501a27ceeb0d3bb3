#pragma once
// The alarm-link project: which video number each window of the alarm window grid shows, and
// how many windows the grid has. It is stored as three keys of the program folder's
// config.ini, which the core library's alarm-centre link reads too:
//   AlarmGlobal/AlarmSet     the video numbers in window order, joined by "-"; an unbound
//                            window before a bound one keeps its empty place, unbound windows
//                            at the end are left out, so the text loads back exactly
//   AlarmGlobal/AlarmName    the project's name (at most 32 characters)
//   AlarmGlobal/AlarmWndNum  the number of windows, 0 to 64
// Only one project is stored.

#include <QMetaType>
#include <QString>
#include <QStringList>

struct AlarmLinkSetInfo
{
    int infoValid = 0;
    QString projectName;
    QString alarmSet;
    int wndNum = 4;
};

Q_DECLARE_METATYPE(AlarmLinkSetInfo)

namespace AlarmLinkProject {

constexpr int kMaxWindows = 64;

// The stored project (missing keys read as empty, a window count that is no number as 0, one
// above 64 as 64).
AlarmLinkSetInfo load();
void save(const AlarmLinkSetInfo &project);

// The 64 window bindings of an AlarmSet text: part k binds window k; windows from the part
// count on are unbound (empty); parts beyond 64 are dropped.
QStringList splitBindings(const QString &alarmSet);
// The AlarmSet text of the first count windows; anyBound tells whether one of them is bound.
QString joinBindings(const QStringList &videoNums, int count, bool *anyBound);

// The cell text of window index (from 0) bound to videoNum, or unbound when it is empty.
QString windowMessage(int index, const QString &videoNum);
// The cell text of a window showing a device channel (channel from 0, stream 0 main).
QString channelLabel(const QString &deviceName, bool ipCamera, int channel, int stream);

} // namespace AlarmLinkProject
