#pragma once
// The client's per-channel alarm settings, kept in alarmSetting.db of the user folder: one row
// of table Alarm per device channel and alarm-type slot. The store keeps nothing in memory of
// its own; its read fills the alarm-settings cache. Every statement runs on its caller's
// thread.

#include <QMutex>

#include "AlarmSettingRow.h"
#include "CSqliteStore.h"
#include "zabrel_api_alarmsettings.h"

class CAlarmManager : public CSqliteStore
{
    Q_OBJECT
public:
    // The store of the logged-in user's folder, created on first use; before a log-in it opens
    // no file and its statements fail.
    static CAlarmManager *instance();
    static void UnInstance();

    // A store on `folder` + "/alarmSetting.db" (no file for an empty folder); for instance()
    // and tests.
    explicit CAlarmManager(const QString &folder);

    // Adds the eight rows of a record; false when any of them failed (the others are tried).
    bool insertAlarm(const AlarmSettingRecord &record);
    // Rewrites Enable, Sound, SoundFile and MaxWnd of the record's eight rows, making a row that
    // is missing. False when a statement failed.
    bool updateAlarm(const AlarmSettingRecord &record);
    // Files every row into `cache`; false (cache untouched) when the query fails.
    bool readAllAlarms(IAlarmRowSink &cache);

private:
    static QMutex s_instanceLock;
    static CAlarmManager *s_instance;
};
