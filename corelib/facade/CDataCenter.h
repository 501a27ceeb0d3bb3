#pragma once
// The data facade: the one object through which the exports, the request handles and the
// worker models reach the library's data. It owns no database: users, devices and groups live
// in their stores, which it alone calls. It adds the rules that decide whether a user or a
// device may be added, changed or removed, fixes the logged-in user and the user folder, and
// runs the loader pass on its own thread after each log-in.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QMutex>
#include <QString>

#include "CLoaderPass.h"
#include "CPtzPresetBook.h"
#include "zabrel_records.h"

class ICloudClient;
class IDeviceLoginService;
struct DeviceImportReport;
struct LocalRecordConfig;
struct ThessorTimeInfo;
class CAlarmLinkConfig;
class CXmlBackUpManager;
class CXmlBackupPeriodTimeManager;
struct AlarmSettingRecord;

class CDataCenter
{
public:
    static CDataCenter *instance();
    // The facade when one exists, without creating it.
    static CDataCenter *existing();
    // Ends the loader (see endLoader) and deletes the facade; a facade whose loader did not end
    // is left alive (and no longer handed out), since its thread still uses it.
    static void UnInstance();
    // Ends the loader of the current facade, if any, before the models it calls go away.
    static bool endLoaderOfInstance();

    // Holds the facade for a call from a thread that does not own its lifetime (the stores ask
    // through it from any thread): UnInstance stops handing the facade to new holds, then waits
    // for the running ones to end before it deletes the facade. A hold never makes a facade and
    // is empty when there is none (or while one is being made or deleted). What is called
    // through a hold must be short and must not wait for instance().
    class Held
    {
    public:
        Held();
        ~Held();
        Held(const Held &) = delete;
        Held &operator=(const Held &) = delete;
        explicit operator bool() const { return m_facade != nullptr; }
        CDataCenter *operator->() const { return m_facade; }

    private:
        CDataCenter *m_facade;
    };

    // ---- services the facade calls (registered by their owners; not owned) ----
    void setDeviceLoginService(IDeviceLoginService *service);
    IDeviceLoginService *deviceLoginService() const { return m_loginService.load(); }
    void setCloudClient(ICloudClient *client);
    ICloudClient *cloudClient() const { return m_cloudClient.load(); }
    // How long a removal waits for the log-in model to log the device out.
    void setRemovalWaitMs(int ms) { m_removalWaitMs = ms; }

    // ---- client type, small words ----
    void setClientType(int32_t type) { m_clientType = type; }
    int32_t clientType() const { return m_clientType; }
    void setAutoModifyIp(uint8_t on) { m_autoModifyIp = on; }
    uint8_t autoModifyIp() const { return m_autoModifyIp; }

    // ---- users and log-in ----
    int32_t userLogin(const char *name, const char *password, int32_t kind, const char *server);
    void getLoginedUser(Zabrel_UserInfo *out) const;
    void setLoginedUser(const Zabrel_UserInfo &user);
    QString userFolder() const;
    // The logged-in user's account type: 0 local (devices.db), 1 cloud (memory only).
    uint32_t accountType() const { return m_accountType.load(); }
    std::optional<Zabrel_UserInfo> firstUser();
    std::optional<Zabrel_UserInfo> nextUser();
    std::optional<Zabrel_UserInfo> findUser(const QByteArray &name) const;
    // The new user's id, 0 when storing failed, -1 an unacceptable name.
    int32_t addUser(const QByteArray &name, const QByteArray &password, uint32_t rights);
    int32_t removeUser(const QByteArray &name);
    // -8 unknown name, -1 null record or unacceptable new name, else the store's result.
    int32_t editUser(const QByteArray &name, const Zabrel_UserInfo *changed);
    int32_t getUserPower(int32_t bit) const;
    bool loadUsers();

    // ---- the loader pass ----
    CLoaderPass &loaderPass() { return m_loaderPass; }
    // Starts a pass on the loader thread; a log-in during a running pass gets one more pass
    // after it, so the last user's data is always the one loaded.
    void startLoader();
    // Waits up to `ms` for the loader thread to end; true when it has ended.
    bool stopLoader(int ms);
    // Shut-down: refuses further passes, asks a running pass to stop at its next step and waits
    // for the loader thread (1 s, then up to 30 s); false when it still runs.
    bool endLoader();
    bool loaderStopRequested() const { return m_stopPass.load(); }
    void loadAll();
    QMutex &loaderMutex() { return m_loaderMutex; }

    // ---- devices and groups ----
    Zabrel_DeviceInfo *getDeviceById(uint32_t id) const;
    // The record copied under the device lock: what sessions read (false: no such device).
    bool copyDeviceById(uint32_t id, Zabrel_DeviceInfo *out) const;
    Zabrel_DeviceInfo *findDeviceByName(const QByteArray &name) const;
    Zabrel_DeviceInfo *findDeviceByCloudSerial(const QByteArray &text) const;
    Zabrel_DeviceInfo *findDeviceByCloudId(const QByteArray &cloudId) const;
    Zabrel_DeviceInfo *deviceByLoginHandle(int32_t handle) const;
    Zabrel_DeviceInfo *deviceByUpgradeHandle(uint32_t handle) const;
    Zabrel_DeviceInfo *deviceAt(int index) const;
    int deviceCount() const;
    // Every device's id, in deviceAt's order: a loop over the fleet, where deviceAt(i) for each
    // i would walk the list again from the first every time.
    std::vector<uint32_t> deviceIds() const;
    Zabrel_DeviceInfo *firstDevice();
    Zabrel_DeviceInfo *nextDevice();
    Zabrel_DeviceGroupInfo *getGroup(uint32_t id) const;
    Zabrel_DeviceGroupInfo *firstGroup();
    Zabrel_DeviceGroupInfo *nextGroup();

    // Copies under the loader mutex; the number copied (also written to *count), -1 for a null
    // buffer or a room below 1.
    int32_t copyGroupList(Zabrel_DeviceGroupInfo *buffer, int32_t *count);
    int32_t copyDeviceList(uint32_t groupId, Zabrel_DeviceInfo *buffer, int32_t *count);

    // New group id (also in the record), -14 and ID -1 when a group of that name exists, 0
    // when storing failed.
    int32_t addGroup(Zabrel_DeviceGroupInfo *group);
    int32_t removeGroup(uint32_t id);
    // New device id, or -12 (name), -13 (address), -6 (group), 0 (storing failed).
    int32_t addDevice(Zabrel_DeviceInfo *device, int32_t flag = 1);
    // 0 done; -1 another device has the name; -2 no such device; -3 storing failed. Raises
    // (1, 1) on the calling thread.
    int32_t editDevice(uint32_t id, const Zabrel_DeviceInfo *device);
    // 0 or the log-in model's removal result; -2 no such device; -4 the log-out did not end
    // within the removal wait.
    int32_t removeDevice(uint32_t id);
    int32_t removeDeviceBySerial(const QByteArray &text);
    bool removeAllDevices();
    void purgeDevice(uint32_t id);
    void saveDeviceRecord(uint32_t id);
    int32_t exportDevices(const QString &folder);
    int32_t importDevices(const QString &folder, DeviceImportReport *report = nullptr);

    // ---- record plans, local folders and the user's settings file (CDataCenterRecording.cpp) ----
    // Where GetThessorTimeByIDandChannel reads a week from.
    enum ThessorSource : int32_t { ThessorFromDatabase = 0, ThessorFromMemory = 1 };
    bool readThessorDevices();
    bool readThessorTimes();
    bool findThessorDevice(int32_t deviceId) const;
    // The record-plan slot of the channel, 0 when it is in none.
    int32_t isInThessor(int32_t deviceId, int32_t channel) const;
    int32_t thessorStreamType(int32_t deviceId, int32_t channel) const;
    bool GetThessorTimeByIDandChannel(ThessorTimeInfo *out, int32_t deviceId, int32_t channel, int32_t source) const;
    // The user's config.ini: in the user folder, in the program folder before any log-in.
    QString userConfigFile() const;
    // Reads the folders, the fluency level and the record settings from the user's config.ini.
    void loadUserConfig();
    // Writes the three folder keys; true.
    bool saveUserConfig();
    // Local/AutoSyncSystemTime of the application's config.ini (default true), read at each call.
    bool autoSyncSystemTime() const;
    void getLocalRecordConfig(LocalRecordConfig *config) const;
    // The folders for snapshots, local recordings (when the caller gives none) and downloads.
    enum LocalFolder : int { CaptureFolder = 0, RecordFolder = 1, DownloadFolder = 2 };
    QString localFolder(LocalFolder which) const;
    void setLocalFolder(LocalFolder which, const QString &folder);
    int32_t fluencyLevel() const { return m_fluencyLevel.load(); }
    void setFluencyLevel(int32_t level) { m_fluencyLevel.store(level); }
    // Whether fish-eye views can be drawn through OpenGL: -1 not tested yet, 0 no, 1 yes.
    int32_t openGLSupport() const { return m_openGLSupport.load(); }
    void setOpenGLSupport(int32_t support) { m_openGLSupport.store(support); }
    // ---- views and tours (copies out of their stores) ----
    std::optional<Zabrel_ProjectInfo> findViewProject(const QByteArray &name) const;
    // The new view's id, or -1 when storing failed.
    int32_t addViewProject(const Zabrel_ProjectInfo &view);
    std::optional<Zabrel_ProjectInfo> firstViewProject();
    std::optional<Zabrel_ProjectInfo> nextViewProject();
    std::optional<Zabrel_ProjectInfo> getViewProject(uint32_t id) const;
    // 1 removed (event (3, 22) on this thread when the view was loaded), 0 storing failed.
    int32_t removeViewProject(uint32_t id);
    bool readViewProjects();
    int32_t tourCount() const;
    std::optional<Zabrel_ProjectInfo> firstTour();
    std::optional<Zabrel_ProjectInfo> nextTour();
    std::optional<Zabrel_ProjectInfo> getTour(uint32_t index) const;
    // 1 stored (the new index is in the record), 0 not.
    int32_t appendTour(Zabrel_ProjectInfo *tour);
    // 1 changed, 0 not (unknown index or storing failed).
    int32_t editTour(uint32_t index, const Zabrel_ProjectInfo &tour);
    int32_t removeTour(uint32_t index);
    bool readTours();

    // ---- PTZ presets and preset tours of the device channels (memory only) ----
    PtzPresetRecord *findPtzPreset(const QString &key, uint8_t presetNo) { return m_ptz.findPreset(key, presetNo); }
    void setPtzPreset(const QString &key, const PtzPresetRecord &preset) { m_ptz.setPreset(key, preset); }
    void removePtzPreset(const QString &key, const PtzPresetRecord &preset) { m_ptz.removePreset(key, preset); }
    void removePresetFromTours(const QString &key, const PtzPresetRecord &preset)
    {
        m_ptz.removePresetFromTours(key, preset);
    }
    void ptzTourAddPoint(const QString &key, const PtzPresetTourItem &item) { m_ptz.tourAddPoint(key, item); }
    void ptzTourRemovePoint(const QString &key, const PtzPresetTourItem &item) { m_ptz.tourRemovePoint(key, item); }
    void ptzTourClear(const QString &key, int32_t tourNo) { m_ptz.tourClear(key, tourNo); }
    int32_t ptzTourRunState(const QString &key, CPtzPresetBook::RunState *out) const
    {
        return m_ptz.tourRunState(key, out);
    }
    int32_t setPtzTourRunState(const QString &key, const CPtzPresetBook::RunState &state)
    {
        m_ptz.setTourRunState(key, state);
        return 0;
    }
    CPtzPresetBook &ptzPresets() { return m_ptz; }

    // Words the decode channels keep here.
    std::atomic<int32_t> decodeCapability{-1};
    std::atomic<int32_t> decodeValue1{0};
    std::atomic<int32_t> decodeValue2{0};

    // ---- alarm settings and the user's XML files (CDataCenterAlarms.cpp) ----
    // Keeps the settings of the record's device channel (DevID, Channel), making its rows in
    // alarmSetting.db when the channel has none yet.
    void storeAlarmSettings(const AlarmSettingRecord &record);
    // Copies the settings of out's device channel into *out; false when it has none.
    bool copyAlarmSettings(AlarmSettingRecord *out) const;
    // Filled by the loader pass from the user folder; read them only after event (3, 21).
    const CAlarmLinkConfig &alarmLinkConfig() const { return *m_alarmLink; }
    const CXmlBackUpManager &backupPlan() const { return *m_backupPlan; }
    const CXmlBackupPeriodTimeManager &backupPeriods() const { return *m_backupPeriods; }

private:
    CDataCenter();
    ~CDataCenter();
    void addBuiltInSteps();
    void addRecordingSteps();
    // Deletes the record-plan and record-index stores, retired ones included (shut-down).
    void destroyRecordingStores();
    // Makes `user` the logged-in user; the stores of a previous user are released first.
    void switchUser(const Zabrel_UserInfo &user);
    // Logs the device out through the log-in model and waits; the model's result, or -4.
    int32_t logoutAndWait(uint32_t id, int waitMs);
    void loaderThreadBody();

    std::atomic<IDeviceLoginService *> m_loginService{nullptr};
    std::atomic<ICloudClient *> m_cloudClient{nullptr};
    std::atomic<int> m_removalWaitMs{10000};

    std::atomic<int32_t> m_clientType{0};
    std::atomic<uint8_t> m_autoModifyIp{0};

    mutable QMutex m_userLock;
    Zabrel_UserInfo m_loginedUser{};
    QString m_userFolder;
    std::atomic<uint32_t> m_accountType{0};

    CPtzPresetBook m_ptz;

    CLoaderPass m_loaderPass;
    QMutex m_loaderMutex;
    std::mutex m_threadLock;
    std::condition_variable m_threadEnded;
    std::thread m_loaderThread;
    bool m_loaderRunning = false;
    bool m_passPending = false;
    bool m_shuttingDown = false;
    bool m_loaderAbandoned = false;
    std::atomic<bool> m_stopPass{false};

    mutable QMutex m_folderLock;
    QString m_localFolders[3];
    std::atomic<int32_t> m_fluencyLevel{0};
    std::atomic<int32_t> m_openGLSupport{-1};
    std::atomic<bool> m_userConfigLoaded{false};

    // Gives the alarm-link, backup-plan and alarm-settings steps of the pass their work.
    void plugAlarmSteps();
    std::shared_ptr<CAlarmLinkConfig> m_alarmLink;
    std::shared_ptr<CXmlBackUpManager> m_backupPlan;
    std::shared_ptr<CXmlBackupPeriodTimeManager> m_backupPeriods;

    static CDataCenter *s_instance;
};
