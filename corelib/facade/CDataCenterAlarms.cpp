// The data facade's alarm settings and the XML files of the user folder: the load steps that
// fill them at each log-in and release them at a change of user or at shut-down.

#include "CDataCenter.h"

#include "CAlarmLinkConfig.h"
#include "CAlarmManager.h"
#include "CAlarmSettingCache.h"
#include "CXmlBackUpManager.h"
#include "CXmlBackupPeriodTimeManager.h"

namespace {
// The user folder plus a file name, local 8-bit; empty before a log-in.
QByteArray userFilePath(const QString &folder, const char *name)
{
    return folder.isEmpty() ? QByteArray() : (folder + QLatin1Char('/') + QLatin1String(name)).toUtf8();
}

const char *pathOrNull(const QByteArray &path)
{
    return path.isEmpty() ? nullptr : path.constData();
}
} // namespace

void CDataCenter::plugAlarmSteps()
{
    m_alarmLink = std::make_shared<CAlarmLinkConfig>();
    m_backupPlan = std::make_shared<CXmlBackUpManager>();
    m_backupPeriods = std::make_shared<CXmlBackupPeriodTimeManager>();

    // The loaders' results are not needed: a missing or broken file leaves its part empty.
    m_loaderPass.replaceStep(
        QStringLiteral("alarm link"),
        [this] { m_alarmLink->load(pathOrNull(userFilePath(userFolder(), "alarmlink.xml"))); },
        [this] { m_alarmLink->clear(); });
    m_loaderPass.replaceStep(
        QStringLiteral("backup plans"),
        [this] {
            const QString folder = userFolder();
            m_backupPlan->loadFile(pathOrNull(userFilePath(folder, "backup.xml")));
            m_backupPeriods->loadFile(pathOrNull(userFilePath(folder, "backupPeriod.xml")));
        },
        [this] {
            m_backupPlan->reset();
            m_backupPeriods->clear();
        });
    m_loaderPass.replaceStep(
        QStringLiteral("alarm settings"),
        [] { CAlarmManager::instance()->readAllAlarms(CAlarmSettingCache::instance()); },
        [] {
            CAlarmSettingCache::instance().clear();
            CAlarmManager::UnInstance();
        });
}

void CDataCenter::storeAlarmSettings(const AlarmSettingRecord &record)
{
    CAlarmManager *store = CAlarmManager::instance(); // before the cache's lock: it may raise (7, 1)
    CAlarmSettingCache::instance().store(record, [store, &record](const AlarmSettingRecord *created) {
        if (created)
            store->insertAlarm(*created);
        store->updateAlarm(record);
    });
}

bool CDataCenter::copyAlarmSettings(AlarmSettingRecord *out) const
{
    return CAlarmSettingCache::instance().copyTo(out);
}
