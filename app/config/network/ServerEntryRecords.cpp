#include "ServerEntryRecords.h"

#include "NetRecordText.h"

using namespace NetRecordText;
using ServerEntries::Item;

namespace AlarmCenter {

QList<Item> items(const NET_ALARM_CENTER_CONFIG_INFO &r)
{
    QList<Item> list;
    for (int i = 0; i < ServerEntries::kEntryCount; ++i) {
        const QString name = text(r.entries[i].protocol);
        if (name != QLatin1String("NONE"))
            list.append({name, i});
    }
    return list;
}

Form read(const NET_ALARM_CENTER_ENTRY &e)
{
    return {e.enable != 0, text(e.serverAddress), QString::number(e.serverPort), e.alarmReport != 0, e.logReport != 0};
}

void write(NET_ALARM_CENTER_ENTRY &e, const Form &f)
{
    e.enable = f.enabled ? 1 : 0;
    setTerminated(e.serverAddress, f.address);
    e.serverPort = number(f.port);
    e.alarmReport = f.alarmReport ? 1 : 0;
    e.logReport = f.logReport ? 1 : 0;
}

} // namespace AlarmCenter

namespace Yelt {

QList<Item> items(const NET_YELT_CONFIG_INFO &r)
{
    QList<Item> list;
    for (int i = 0; i < ServerEntries::kEntryCount; ++i) {
        const QString name = text(r.entries[i].kind);
        if (name == QLatin1String("None"))
            continue;
        list.append({name == QLatin1String("NanRui") ? QStringLiteral("IPServer") : name, i});
    }
    return list;
}

Form read(const NET_YELT_ENTRY &e)
{
    return {e.enable != 0,    text(e.serverAddress), QString::number(e.serverPort), QString::number(e.updateInterval),
            text(e.userName), text(e.password)};
}

void write(NET_YELT_ENTRY &e, const Form &f)
{
    e.enable = f.enabled ? 1 : 0;
    setTerminated(e.serverAddress, f.address);
    e.serverPort = number(f.port);
    e.updateInterval = number(f.updateInterval);
    setTerminated(e.userName, f.userName);
    setTerminated(e.password, f.password);
}

} // namespace Yelt
