// The data facade's record plans, local folders and user settings file.

#include <algorithm>
#include <climits>

#include <QDir>
#include <QMutexLocker>

#include "CDataCenter.h"
#include "CIniFile.h"
#include "CRecordSettingCache.h"
#include "CStorageManager.h"
#include "CThessorManager.h"
#include "LocalRecordConfig.h"
#include "OwnerOnly.h"
#include "ProgramFolder.h"
#include "SettingRanges.h"

namespace {
constexpr int kDefaultFluency = 4;
constexpr int kMaxFluency = 7;
constexpr int kDefaultPackageTime = 30;

// A configured folder as it is; an empty one becomes `base` + `name`, made when missing.
QString folderOrDefault(const QString &configured, const QString &base, const QString &name)
{
    if (!configured.isEmpty())
        return configured;
    const QString folder = base + name;
    if (!QDir(folder).exists())
        makeOwnerOnlyFolder(folder);
    return folder;
}
} // namespace

void CDataCenter::addRecordingSteps()
{
    m_loaderPass.replaceStep(
        QStringLiteral("record plans"),
        [this] {
            readThessorDevices();
            readThessorTimes();
        },
        [] { CThessorManager::releaseForUserSwitch(); });
    m_loaderPass.replaceStep(QStringLiteral("user settings"), [this] {
        loadUserConfig();
        CRecordSettingCache::instance().load();
    });
    m_loaderPass.replaceStep(
        QStringLiteral("window plans"), [] { CStorageManager::instance()->readAllPlans(); },
        [] {
            CRecordSettingCache::instance().clearWindowPlans();
            CStorageManager::releaseForUserSwitch();
        });
}

void CDataCenter::destroyRecordingStores()
{
    CStorageManager::UnInstance();
    CThessorManager::UnInstance();
}

// ---------------------------------------------------------------------------------------------
// Record-plan store

bool CDataCenter::readThessorDevices()
{
    return CThessorManager::instance()->readAllDevices();
}

bool CDataCenter::readThessorTimes()
{
    return CThessorManager::instance()->readAllTimes();
}

bool CDataCenter::findThessorDevice(int32_t deviceId) const
{
    return CThessorManager::instance()->findDevice(deviceId);
}

int32_t CDataCenter::isInThessor(int32_t deviceId, int32_t channel) const
{
    return CThessorManager::instance()->findDeviceChannel(deviceId, channel);
}

int32_t CDataCenter::thessorStreamType(int32_t deviceId, int32_t channel) const
{
    return CThessorManager::instance()->streamType(deviceId, channel);
}

bool CDataCenter::GetThessorTimeByIDandChannel(ThessorTimeInfo *out, int32_t deviceId, int32_t channel,
                                               int32_t source) const
{
    return CThessorManager::instance()->getTime(out, deviceId, channel,
                                                source == ThessorFromMemory ? CThessorManager::Source::Cache
                                                                            : CThessorManager::Source::Database);
}

// ---------------------------------------------------------------------------------------------
// The user's settings file and local folders

QString CDataCenter::userConfigFile() const
{
    const QString folder = userFolder();
    return (folder.isEmpty() ? programFolder() : folder) + QStringLiteral("/config.ini");
}

void CDataCenter::loadUserConfig()
{
    const QString folder = userFolder();
    const QString base = folder.isEmpty() ? programFolder() : folder;
    const CIniFile ini(userConfigFile());
    const QString capture = folderOrDefault(ini.value(QStringLiteral("Path/CapturePath")).toString(), base,
                                            QStringLiteral("/pictures"));
    const QString download = folderOrDefault(ini.value(QStringLiteral("Path/DownloadPath")).toString(), base,
                                             QStringLiteral("/downloads"));
    setLocalFolder(CaptureFolder, capture);
    setLocalFolder(DownloadFolder, download);
    const int fluency = CIniFile::inRange(ini.value(QStringLiteral("Local/FluencyLevel"), kDefaultFluency), 0, INT_MIN,
                                          INT_MAX);
    m_fluencyLevel.store(std::clamp(fluency, 1, kMaxFluency));

    MainRecordSettings record;
    record.overwrite = ini.value(QStringLiteral("Record/IsCover"), false).toBool();
    record.leaveSpace = CIniFile::inRange(ini.value(QStringLiteral("Record/LeaveSpace"), 0), 0,
                                          SettingRanges::kLeaveSpaceMegabytes.lowest,
                                          SettingRanges::kLeaveSpaceMegabytes.highest);
    record.packageTime = CIniFile::inRange(ini.value(QStringLiteral("Record/PackageTime"), kDefaultPackageTime),
                                           kDefaultPackageTime, SettingRanges::kPacketMinutes.lowest,
                                           SettingRanges::kPacketMinutes.highest);
    record.disks = ini.value(QStringLiteral("Record/Disks")).toStringList();
    CRecordSettingCache::instance().setMainSettings(record);
    m_userConfigLoaded.store(true);
}

bool CDataCenter::saveUserConfig()
{
    CIniFile ini(userConfigFile());
    ini.setValue(QStringLiteral("Path/CapturePath"), localFolder(CaptureFolder));
    ini.setValue(QStringLiteral("Path/RecordPath"), localFolder(RecordFolder));
    ini.setValue(QStringLiteral("Path/DownloadPath"), localFolder(DownloadFolder));
    ini.sync();
    return true;
}

bool CDataCenter::autoSyncSystemTime() const
{
    const CIniFile ini(programFolder() + QStringLiteral("/config.ini"));
    return ini.value(QStringLiteral("Local/AutoSyncSystemTime"), true).toBool();
}

void CDataCenter::getLocalRecordConfig(LocalRecordConfig *) const
{
}

QString CDataCenter::localFolder(LocalFolder which) const
{
    QMutexLocker lock(&m_folderLock);
    return m_localFolders[which];
}

void CDataCenter::setLocalFolder(LocalFolder which, const QString &folder)
{
    QMutexLocker lock(&m_folderLock);
    m_localFolders[which] = folder;
}
