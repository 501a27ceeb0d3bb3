#include "AlarmLinkProject.h"

#include <QCoreApplication>

#include "CIniFile.h"
#include "ProgramFolder.h"

namespace AlarmLinkProject {
namespace {
QString iniPath()
{
    return programFolder() + QStringLiteral("/config.ini");
}

struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CLinkProjectConfig)
};
} // namespace

AlarmLinkSetInfo load()
{
    CIniFile ini(iniPath());
    AlarmLinkSetInfo project;
    project.infoValid = 1;
    project.alarmSet = ini.value(QStringLiteral("AlarmGlobal/AlarmSet")).toString();
    project.projectName = ini.value(QStringLiteral("AlarmGlobal/AlarmName")).toString();
    project.wndNum = qBound(0, ini.value(QStringLiteral("AlarmGlobal/AlarmWndNum")).toString().toInt(), kMaxWindows);
    return project;
}

void save(const AlarmLinkSetInfo &project)
{
    CIniFile ini(iniPath());
    ini.setValue(QStringLiteral("AlarmGlobal/AlarmSet"), project.alarmSet);
    ini.setValue(QStringLiteral("AlarmGlobal/AlarmName"), project.projectName);
    ini.setValue(QStringLiteral("AlarmGlobal/AlarmWndNum"), QStringLiteral("%1").arg(project.wndNum));
    ini.sync();
}

QStringList splitBindings(const QString &alarmSet)
{
    QStringList windows = alarmSet.isEmpty() ? QStringList() : alarmSet.split(QLatin1Char('-'));
    windows = windows.mid(0, kMaxWindows);
    while (windows.size() < kMaxWindows)
        windows << QString();
    return windows;
}

QString joinBindings(const QStringList &videoNums, int count, bool *anyBound)
{
    QStringList shown = videoNums.mid(0, qBound(0, count, kMaxWindows));
    // Unbound windows after the last bound one load back unbound without a place of their own.
    while (!shown.isEmpty() && shown.last().isEmpty())
        shown.removeLast();
    *anyBound = !shown.isEmpty();
    return shown.join(QLatin1Char('-'));
}

QString windowMessage(int index, const QString &videoNum)
{
    if (videoNum.isEmpty())
        return TrContext::tr("Unbinding Channel");
    return QStringLiteral("%1:%2 - %3:%4")
        .arg(TrContext::tr("WndNum"))
        .arg(index + 1)
        .arg(TrContext::tr("VideoNum"), videoNum);
}

QString channelLabel(const QString &deviceName, bool ipCamera, int channel, int stream)
{
    const QString head = ipCamera ? deviceName + QStringLiteral(" - ")
                                  : QStringLiteral("%1 - %2 - ").arg(deviceName).arg(channel + 1);
    return head + (stream == 0 ? TrContext::tr("Main Stream") : TrContext::tr("Sub Stream"));
}

} // namespace AlarmLinkProject
