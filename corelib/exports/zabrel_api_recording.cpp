#include "zabrel_api_recording.h"

#include "CApiGate.h"

#include <cstring>

#include <QList>

#include "CDataCenter.h"
#include "CIniFile.h"
#include "CRecordSettingCache.h"
#include "CStorageManager.h"
#include "CThessorManager.h"
#include "TextCodec.h"

namespace {
// Copies a folder into a caller's buffer of `room` bytes, cut on a character boundary.
int32_t copyFolder(const QString &folder, char *buffer, int32_t room)
{
    if (!buffer || room < 1)
        return ZabrelClient_InvalidParam;
    copyToField(buffer, static_cast<size_t>(room), folder);
    return ZabrelClient_Success;
}

// The folder becomes `folder` and the user's settings are saved: 1; -1 for null.
int32_t setSavedFolder(CDataCenter::LocalFolder which, const char *folder)
{
    if (!folder)
        return ZabrelClient_InvalidParam;
    CDataCenter *facade = CDataCenter::instance();
    facade->setLocalFolder(which, QString::fromUtf8(folder));
    facade->saveUserConfig();
    return ZabrelClient_Success;
}

void fillRecordInfo(Zabrel_RecordInfo &info, const RecordFileRow &row)
{
    std::memset(&info, 0, sizeof info);
    info.DeviceID = row.deviceId;
    info.Channel = row.channel;
    info.Window = row.window;
    info.OnDevice = 0;
    info.RecordType = row.type;
    info.FileSizeKiB = row.fileSizeKiB;
    info.Provider = row.provider;
    std::memcpy(info.FileName, row.path.constData(), static_cast<size_t>(row.path.size()));
    info.StartTime = static_cast<int64_t>(row.startTime);
    info.EndTime = static_cast<int64_t>(row.endTime);
}
} // namespace

extern "C" KOVALIN_API int32_t Zabrel_Client_SetRecordSettings(const RecordSettings *settings)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!settings)
        return ZabrelClient_NotDone;
    MainRecordSettings record;
    record.leaveSpace = static_cast<int32_t>(settings->LeaveSpace);
    record.packageTime = static_cast<int32_t>(settings->PackageTime);
    record.overwrite = settings->IsCover;
    for (const std::string &disk : settings->Disks)
        record.disks.append(QString::fromUtf8(disk.data(), static_cast<qsizetype>(disk.size())));
    CRecordSettingCache::instance().setMainSettings(record);

    CIniFile ini(CDataCenter::instance()->userConfigFile());
    ini.setValue(QStringLiteral("Record/IsCover"), record.overwrite);
    ini.setValue(QStringLiteral("Record/LeaveSpace"), record.leaveSpace);
    ini.setValue(QStringLiteral("Record/PackageTime"), record.packageTime);
    ini.setValue(QStringLiteral("Record/Disks"), record.disks);
    ini.sync();
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetRecordSettings(RecordSettings *settings)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!settings)
        return ZabrelClient_NotDone;
    const MainRecordSettings record = CRecordSettingCache::instance().mainSettings();
    settings->LeaveSpace = static_cast<uint32_t>(record.leaveSpace);
    settings->PackageTime = static_cast<uint32_t>(record.packageTime);
    settings->IsCover = record.overwrite;
    settings->Disks.clear();
    for (const QString &disk : record.disks)
        settings->Disks.push_back(disk.toStdString());
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_SetThessor(Zabrel_ThessorInfo plan)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CRecordSettingCache::instance().storePlan(plan);
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetThessor(uint32_t window, Zabrel_ThessorInfo *plan)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!plan)
        return ZabrelClient_InvalidParam;
    const std::shared_ptr<WindowPlanRecord> entry = CRecordSettingCache::instance().findPlan(window);
    if (!entry)
        return ZabrelClient_Failure; // the window has no plan
    QMutexLocker lock(&entry->lock);
    *plan = entry->plan;
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AddThessorDevice(ThessorDeviceInfo device)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CThessorManager::instance()->saveDevice(device) ? ZabrelClient_Success : ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetAllThessorDevices(ThessorDeviceInfo *devices, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!devices)
        return ZabrelClient_InvalidParam;
    return CThessorManager::instance()->getAllDevices(devices);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AddThessorTime(const ThessorTimeInfo *times)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!times)
        return ZabrelClient_InvalidParam;
    return CThessorManager::instance()->saveTime(times) ? ZabrelClient_Success : ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveThessorTime(int32_t deviceId, int32_t channel)
{
    KV_API_ENTER(ZabrelClient_Failure);
    ThessorTimeInfo times;
    std::memset(&times, 0, sizeof times);
    times.DeviceID = deviceId;
    times.Channel = channel;
    return CThessorManager::instance()->removeTime(&times) ? ZabrelClient_Success : ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetThessorTimeByIDandChannel(ThessorTimeInfo *times, int32_t deviceId,
                                                                          int32_t channel)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!times)
        return ZabrelClient_NotFound;
    return CDataCenter::instance()->GetThessorTimeByIDandChannel(times, deviceId, channel,
                                                                 CDataCenter::ThessorFromDatabase)
               ? ZabrelClient_Success
               : ZabrelClient_NotFound;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_QureyLocalRecordByChannel(int32_t deviceId, int32_t channel, int64_t begin,
                                                                       int64_t end, int32_t type,
                                                                       Zabrel_RecordInfo *records, int32_t *count)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!records || !count)
        return ZabrelClient_InvalidParam;
    QList<RecordFileRow> rows;
    CStorageManager::instance()->queryRecordFiles(deviceId, channel, begin, end, rows, type);
    // A path that does not fit the record's field is never cut: such a file is not returned.
    rows.removeIf([](const RecordFileRow &row) {
        return size_t(row.path.size()) >= sizeof(Zabrel_RecordInfo::FileName);
    });
    const int32_t found = int32_t(rows.size());
    if (found == 0)
        return ZabrelClient_NotFound;
    const int32_t copied = std::min(found, std::max(*count, 0));
    for (int32_t i = 0; i < copied; ++i)
        fillRecordInfo(records[i], rows.at(i));
    *count = copied;
    return found;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_SetDownloadPath(const char *folder)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return setSavedFolder(CDataCenter::DownloadFolder, folder);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetDownloadPath(char *buffer, int32_t length)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return copyFolder(CDataCenter::instance()->localFolder(CDataCenter::DownloadFolder), buffer, length);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RecordPath(char *buffer, uint8_t set)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!buffer)
        return ZabrelClient_NotDone;
    CDataCenter *facade = CDataCenter::instance();
    if (set) {
        const QString folder = QString::fromUtf8(buffer);
        if (folder.isEmpty())
            return ZabrelClient_NotDone;
        facade->setLocalFolder(CDataCenter::RecordFolder, folder);
        return ZabrelClient_Success;
    }
    copyFolder(facade->localFolder(CDataCenter::RecordFolder), buffer, int32_t(ZabrelPathBufferBytes));
    return ZabrelClient_Success;
}
