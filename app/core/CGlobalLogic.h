#pragma once
// The one door from the programs into the core library. Every page calls the library through a
// method of this object, and every event of the library comes back as one of its Qt signals.
//
// Calls (CGlobalLogic.cpp and CGlobalLogicCalls.cpp) convert Qt values into the records of the
// exported interface and return the export's result unchanged. Events (CGlobalLogicEvents.cpp)
// arrive on library threads through onClientEvent; what an event points at in library memory is
// copied before the callback returns, and the signal carries the copy. The object lives in the
// GUI thread and every connection is automatic, so receivers in the GUI thread get the signals
// queued. See docs/app-core.md.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include "DamageNotice.h"
#include "zabrel_client.h"
#include "zabrel_eventfields.h"
#include "zabrel_face_records.h"

class CDeviceListFill;
class QWidget;

class CGlobalLogic : public QObject
{
    Q_OBJECT

public:
    // Which call a -100 came from: a settings save (the change takes effect after a reboot) or
    // adding a device (the client holds 1,000 devices already).
    enum class ResultSource { General, AddDevice };

    // Client type given to Zabrel_Client_Init: 0 the main program, 1 the record-plan program.
    // Set before the first Instance(); the record-plan program writes no log entries, plays no
    // sounds and records on alarms.
    static void setClientType(int clientType);
    static int clientType();

    static CGlobalLogic *Instance();
    static void UnInstance();
    static bool exists();

    // Result texts of the library's results, translated in the context "CGlobalLogic".
    static QString errorText(int code, ResultSource source = ResultSource::General);
    static QString upgradeErrorText(int code);

    // The library's callbacks.
    static void onClientEvent(int32_t eventClass, int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t data,
                              int32_t p4, int32_t p5, void *user);
    static void onPlaybackProgress(int32_t window, int32_t position, int64_t time, void *user);

    // ---- Users and log-in ----
    int userLogin(const QString &name, const QString &password, int loginType, const char *server);
    int getLoginedUser(Zabrel_UserInfo *user);
    int loadUsers();
    int addUser(const QString &name, const QString &password, int rights);
    int editUser(const QString &user, const QString &newName, const QString &newPassword, int rights);
    bool removeUser(const QString &name);
    bool getUserPower(int right);
    // The logged-in user's folder: program folder + "/data/users/" (or "/data/cloudusers/") +
    // name; empty before a log-in.
    QString loginedUserFolder();

    // ---- Groups and devices ----
    // Reloads the user's groups and devices: clearAddedDevice at once, then groupAdded and
    // deviceAdded a slice per event-loop turn, then localDevicesLoaded.
    int loadLocalDevices();
    bool localDevicesLoading() const;
    // Runs the event loop until the reload has ended (tests, benchmarks, screenshot programs).
    bool waitForLocalDevices(int timeoutMs);
    // The longest slice of the reload (tests: 0 hands out one device per event-loop turn).
    void setLocalDeviceSliceMs(int ms);
    int getGroupList(Zabrel_DeviceGroupInfo *groups, int *count);
    int getGroupInfo(int id, Zabrel_DeviceGroupInfo *group);
    int getLocalDeviceList(int group, Zabrel_DeviceInfo *devices, int *count);
    int getDeviceInfo(long id, Zabrel_DeviceInfo *device);
    int getDeviceByID(const char *key, Zabrel_DeviceInfo *device);
    int getFirstDevice(Zabrel_DeviceInfo *device, int unused = 1);
    int getNextDevice(Zabrel_DeviceInfo *device, int unused = 1);
    int addGroup(const QString &name);
    int removeGroup(long id);
    int addDevice(int group, int addressType, const QString &address, int port, const QString &serial,
                  const QString &user, const QString &password, const QString &name, int protocol, int channelCount,
                  int deviceKind);
    // addDevice without a wait on the cloud on the caller's (GUI) thread: for a cloud account a
    // device added by its serial is bound to the account on a worker thread first, then stored
    // on this thread and deviceAdded emitted, as addDevice does (so the device's own events never
    // come before it). done gets addDevice's result on this thread; at once when the cloud has
    // no part in the add.
    void addDeviceLater(int group, int addressType, const QString &address, int port, const QString &serial,
                        const QString &user, const QString &password, const QString &name, int protocol,
                        int channelCount, int deviceKind, std::function<void(int)> done);
    int editDevice(long id, Zabrel_DeviceInfo *device);
    int removeDevice(long id);
    // The removal on a worker thread: logging a device out waits for it (seconds when it does
    // not answer), a cloud account also asks the cloud. The answer comes back on the GUI thread:
    // deviceRemoved first when the library removed it, then removeDeviceFinished in every case.
    void removeDeviceLater(long id);
    // Blocks for the search time: call it on a worker thread (the search thread of the device
    // manager); its signals are emitted on that thread.
    void searchDevice(int timeoutMs, bool includeAdded, int ipv6);
    int getLanDeviceInfo(const QString &key, Zabrel_LanDeviceInfo *record);
    int searchWifiDevices(long device, int channel, char *buffer);
    int modifyIPWithoutLogin(const char *key, const char *address, int port, const char *mask, const char *gateway,
                             const char *user, const char *password);
    int getAutoGetAddress(long device, Zabrel_LanDeviceInfo *record);
    int modifyDeviceIP(long device, IpChangeRequest *request);
    int writeModifyIPLog(long device);
    int enableAutoModifyIP(bool enable);
    int getVendorCap();
    int getPlatformCap();
    int getOemDeviceStatusInfo(long device);
    // A copy of the status block the library stored for the device (232 bytes, empty when
    // none): the number of bytes copied.
    int getOemDeviceStatusBlock(long device, QByteArray *block);

    // ---- Live view, windows, sound, talk, PTZ and snapshots ----
    int createPlayWindow(int window, uintptr_t nativeHandle, int kind);
    int getWndChannelInfo(int window, long *device, int *channel);
    int startPreview(long device, int channel, int window, int stream);
    int stopPreviewByWnd(int window);
    int stopPreview(long device, int channel);
    int startDevicePreview(long device, int firstWindow, int rangeStart, int stream, int rangeCount);
    int stopDevicePreview(long device);
    int isWindowPlaying(int window);
    int displayRegion(int window, int left, int top, int right, int bottom, int width, int height, bool enable);
    int setPlayRenderStatus(int firstWindow, int endWindow, int enable);
    int setFishEyeMode(int window, int mode);
    int isSupportOpenGL();
    int setFluencyLevel(int level);
    int registerAllCallback(int kind, void *callback, void *user);
    int startTalk(long device);
    int stopTalk(long device);
    int openSound(int window);
    int closeSound(int window);
    int switchSound(int window);
    int setColorInfo(int window, void *values);
    int getColorInfo(int window, void *values);
    int sendPTZCommand(int window, int command, int speed, int value);
    int captureByWnd(int window, int unused, const char *path);
    int captureByChannel(long device, int channel, int unused, int origin);
    int setCapturePath(const QString &folder);
    QString getCapturePath();
    // Hands a batch of face-detection results on to the face lists (emitSetAiFaceInfo); any
    // thread may call it. The pointers are passed, not the data: the caller keeps both alive
    // until the receivers in the GUI thread have run.
    int emitAiFaceInfo(int count, Zabrel_AIFaceInfo_CV_Face *faces, unsigned char *picture, int width, int height);

    // ---- Recording and record plans ----
    int startRecord(int window);
    int stopRecord(int window);
    int switchRecord(int window);
    bool isRecording(int window);
    int getRecordSettings(RecordSettings *settings);
    int stopAllRecord();
    int addThessorDevice(ThessorDeviceInfo device);
    int getAllThessorDevices(ThessorDeviceInfo *devices, int unused = 0);
    int addThessorTime(ThessorTimeInfo *times);
    int removeThessorTime(long device, int channel);
    int getThessorTimeByIDandChannel(ThessorTimeInfo *times, long device, int channel);

    // ---- Playback and download ----
    int queryLocalRecordByChannel(long device, int channel, const QDateTime &from, const QDateTime &to, int type);
    int queryDeviceRecord(long device, int channel, const QDateTime &from, const QDateTime &to, int type, int tag);
    int playbackByFile(int window, const QList<Zabrel_RecordInfo> &files, const QDateTime &start);
    int stopPlayback(int window);
    int pausePlayback(int window);
    int fastPlayback(int window);
    int slowPlayback(int window);
    int playbackNextFrame(int window);
    int playbackPreFrame(int window);
    int getPlaybackStatus(int window);
    int seekPlayback(int window, int position);
    int getPlayStatus(int window, int *kind);
    int getPlaySpeed(int window);
    int startDownloadRecordFile(Zabrel_RecordInfo *record);
    int downloadByTime(Zabrel_RecordInfo *request);
    int stopDownloadRecordFile(int handle);
    int setDownloadPath(const QString &folder);
    QString getDownloadPath();
    int changedRecordFormatFromH264ToAVI(const QString &source, const QString &target);

    // ---- Tours and views ----
    int getTourProjectsCount();
    int loadTourProjects();
    // 1 when a stored tour other than exceptId (-1: none) is named `name`, else 0.
    int findTourProject(const QString &name, int exceptId = -1);
    int appendTourProject(Zabrel_ProjectInfo *tour);
    int removeTourProject(int id);
    int getTourProject(int id, Zabrel_ProjectInfo *tour);
    int editTourProject(int id, Zabrel_ProjectInfo *tour);
    int startTour(int firstWindow);
    int stopTour();
    bool isTouring();
    int loadViewProjects();
    int createViewProject(const char *name, int firstWindow, int windowCount);
    int getViewProject(int id, Zabrel_ProjectInfo *view);
    int removeViewProject(int id);

    // The live page that receives tourChangeWindowMode while a camera tour runs; null when none.
    QObject *tourPage() const { return m_tourPage.load(); }
    void setTourPage(QObject *page) { m_tourPage.store(page); }

    // ---- Device configuration and control ----
    // A read fills buffer on the library's thread until deviceConfigUpdated names it: the buffer
    // must live until then. A save copies the record before it returns.
    int getDeviceConfig(long device, int channel, int command, void *buffer, int length, int flag);
    int setDeviceConfig(long device, int channel, int command, const void *buffer, int length);
    // Synchronous exchanges with the device: call them on a worker thread.
    int getDeviceConfigV2(long device, int channel, int command, void *buffer, int length, int flag);
    int setDeviceConfigV2(long device, int channel, int command, void *buffer, int length);
    // Sets the live view's fluency level of a layout of windowCount windows
    // (ZabrelStreamPolicy::fluencyLevelForWindows).
    int setDeviceConfigLevel(long device, int windowCount, int value);
    int getDeviceEncodeConfigBitRateValue(long device, int channel, char *record, int recordChannel, int stream,
                                          int *table);
    int getDeviceEncodeConfigBitRateValueByFrameChanged(long device, int channel, char *record, int recordChannel,
                                                        char *streamBlock, int stream, int *unused);
    int getDeviceConfigByFunction(long device, int channel, int function, void *record, int subCode, int size,
                                  const char *text);
    int setDeviceConfigByFunction(long device, int channel, int function, void *record, int subCode, int size,
                                  const char *text);
    int queryDeviceLogInfo(const QString &deviceName, int value, int type, const QDateTime &from, const QDateTime &to,
                           int direction);
    int syncDeviceTime(long device);
    int startDeviceUpgrade(long device, const char *file, int length, int type);
    int startDeviceBatchUpgrade(const char *file, int length, int *devices, int count);
    // Synchronous query of the update service: call it on a worker thread (the version check).
    static bool checkBrimvale(UpdateQuery *query);

    // ---- Alarm recording (record-plan program) ----
    int startAlarmRecord(long device, int channel, int type, int64_t begin, int64_t end);
    int stopAlarmRecord(long device, int channel, int type);

    // ---- Calls that wait on a device or a service, kept off the GUI thread ----
    // Runs call on a worker thread and hands its result to done on the facade's (GUI) thread,
    // e.g. callAsync([=] { return logic->getDeviceConfigV2(...); }, [=](int r) { ... }).
    // done is dropped if the facade is gone by then.
    void callAsync(std::function<int()> call, std::function<void(int)> done);
    // For a caller that needs the answer before it goes on (the log-in dialog, the device
    // dialog): call runs on a worker thread while the GUI goes on in a local event loop with
    // busy disabled (the caller shows that it waits); returns call's result.
    int callWaiting(std::function<int()> call, QWidget *busy);
    // editDevice with the library's part (for a cloud account also the cloud's) on a worker
    // thread, answering done later.
    void editDeviceLater(long id, const Zabrel_DeviceInfo &device, std::function<void(int)> done);
    // The local-network search on a worker thread; its signals reach GUI receivers queued.
    void startSearchDevice(int timeoutMs, bool includeAdded, int ipv6);

    // ---- IPv6 texts of the network pages ----
    static int ipv6ToHex(char *out, const char *text);
    static int parseIpv6(const char *text, unsigned char out[16]);
    static int commonPrefixLength(const char *a, const char *b);

    // ---- The reconnection: reopens the live windows of a device that came online ----
    void startRealPlay(long device);
    // The saved layout read at start-up: reopens at once the windows of devices that came
    // online before it was read (the others open when their device comes online).
    void resumeOnlineDevices();

public slots:
    // Tells the operator that a damaged store file was kept as `copy` and a new one started,
    // in the one damage notice with every other damage found (any thread).
    void sayStoreDamaged(const QString &file, const QString &copy);
    // Tells the operator that log entries are being lost (said once by the log store).
    void sayLogWriteFailed(const QString &error);
    void onGetChannelName(long device, char *buffer);
    void onGetDecoderStatus(long device, char *buffer);
    int rebootDevice(long device);

    void onUpdateDeviceStatus(long device, int status);
    void onUpdateRealPlayStatus(long device, int channel, int state);
    void onCloseVideoByDeviceDisConnect(long device, int channel, int window, int stream);
    void onAlarmInfo(Zabrel_LogInfo record);
    void onNotifyRebootResult(long device, int result);
    void onUpdateTalkStatus(long device, int status);

signals:
    // Devices, groups, users, views and tours (emitted by the calls on the calling thread).
    void clearAddedDevice();
    void localDevicesLoaded();
    void deviceAdded(Zabrel_DeviceInfo device);
    void deviceRemoved(Zabrel_DeviceInfo device);
    // The answer of removeDeviceLater: the removal's result (negative: the device stays).
    void removeDeviceFinished(long id, int result);
    void groupAdded(Zabrel_DeviceGroupInfo group);
    void groupRemoved(long group);
    void userAdded(Zabrel_UserInfo user);
    void searchDeviceStarted();
    void searchedOneDevice(Zabrel_LanDeviceInfo device, int ipv6);
    void searchDeviceEnded();
    void clearViewProjects();
    void viewProjectAdded(int id, const QString &name);
    void projectAdded(Zabrel_ProjectInfo project);
    void projectRemoved(int id);
    void config(long device);
    void showFullScreenSig(bool fullScreen);

    // Class 1, device.
    void updateDeviceInfo(Zabrel_DeviceInfo device);
    void updateDeviceStatus(long device, int status);
    void updateDeviceDisconnectStatus(long device, int status);
    void deviceConnected(long device);
    void deviceDisconected(long device);
    void notifyRebootResult(long device, int result);
    void deviceLogInfoSearch(Zabrel_LogInfo entry, int result);
    void emitLoginfoDeviceBtnState(long device, int previous, int next);
    void recordSearched(long device, long channel, Zabrel_RecordInfo record, int result);
    void updateGetAutoGetAddressInfo(long device, int value);
    void updateModifyDeviceIPResult(long device, int result);
    void updateModifyDeviceIPResultOnTableView(long device, int result);

    // Class 2, live play.
    void updateRealPlayStatus(long device, int channel, int state);
    void realPlayStarted(long device, int channel, int stream);
    void realPlayStoped(long device, int channel);
    void closeVideoByDeviceDisConnect(long device, int channel, int window, int stream);

    // Class 3, media, playback and download.
    void showVideoRsp(int window, long key);
    void closeVideoRsp(int window);
    void showFishEyeEnable(int window, long device, int channel);
    void capturePicture(long device, int channel, int window, const QString &path);
    void capturePictureByDeviceConfig(long device, int channel, int window, const QString &path);
    void capturePictureByPlateFunction(long device, int channel, int window, const QString &path);
    void updateRecordStatus(long device, int channel, int window, bool recording);
    void resolutionChanged(int window, int width, int height);
    void openPlaybackRsp(int window, long key);
    void closePlayBackRsp(int window);
    void updateDownloadFilesPos(long device, int channel, int downloadId, const QString &fileName,
                                const QString &localPath, long progress);
    void downloadByTimePosChanged(long device, int channel, int downloadId, const QString &writtenFile,
                                  const QString &recordingFile, long progress);
    void updateDownloadFileState(long device, int channel, const QString &fileName, int state);
    void downloadByTimeState(long device, int channel, const QString &recordingFile, int state);
    void playbackStoped(bool stopped, long device = 0, int channel = 0, int value = 0);
    void emitChangedPausedStyle(bool paused);
    void emitChangedStopedStyle(bool stopped);
    void playbackFastedSpeed(int speed);
    void playbackSlowedSpeed(int speed);
    void playbackTimePos(long handle, long position, long value);
    // Class 7, code 2: a playback (mode 0) or download (2 by file, 3 by time) the library could
    // not start, with the library's result and its reason.
    void playbackStartFailed(int handle, int mode, int result, const QString &text);
    void tourChangeWindowMode(int windowMode);
    void showVideoPicture(int device, const QByteArray &picture, ulong length, int a, int b, int c);
    void showPlatePicture(long device, int channel, int window, const QString &path, intptr_t value,
                          const QString &text);

    // Class 4, configuration. The buffers are the requester's own.
    void deviceConfigUpdated(long device, int channel, int command, const char *buffer, int length, int result);
    void deviceConfigSaved(long device, int channel, int command, int result);
    void outputModeConfigChanged(long device, int channel);
    void getQualifiedRate(long device, int channel, int stream, char *buffer);
    void deviceConfigGetEncodeBitRateValue(long device, int channel, int stream, char *buffer, int reference);
    void updateChannelNames(long device, char *buffer, int count);
    void updateDecoderStatus(long device, char *buffer, int count);
    void updateFishEyeEnable(long device, bool enabled, int channel, int window);
    void updateOemDeviceStatusInfo(long device);
    void updateDeviceUpgradeProgress(long device, long a, int b, int progress, int step, int error);
    void updateDeviceBatchUpgradeProgress(long device, long a, int b, int progress, int step, int error);
    void updateGetDeviceConfigByFunction_LPRLightControl(long device, int channel, int function, int result);
    void updateGetDeviceConfigByFunction_LPRLedSetConfig(long device, int channel, int function, int result);
    void updateGetDeviceConfigByFunction_LPRRecognizeMode(long device, int channel, int function, int result);
    void updateGetDeviceConfigByFunction_LPRBlackWhiteListMode(long device, int channel, int function, int result);
    void updateGetDeviceConfigByFunction_LPRAutoControlGateConfig(long device, int channel, int function, int result);
    void updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(long device, int channel, int function,
                                                                         int result);
    void updateGetDeviceConfigByFunction_LPRLedShowConfig(long device, int channel, int function, int result);
    void updateGetDeviceConfigByFunction_LPREntryExitSetConfig(long device, int channel, int function, int result);
    void updateGetDeviceConfigByFunction_LPRAreaSetConfig(long device, int channel, int function, int result);
    void updateSetDeviceConfigByFunction_LPRLightControl(long device, int channel, int function, int result);
    void updateSetDeviceConfigByFunction_LPRLedSetConfig(long device, int channel, int function, int result);
    void updateSetDeviceConfigByFunction_LPRRecognizeMode(long device, int channel, int function, int result);
    void updateSetDeviceConfigByFunction_LPRBlackWhiteListMode(long device, int channel, int function, int result);
    void updateSetDeviceConfigByFunction_LPRAutoControlGateConfig(long device, int channel, int function, int result);
    void updateSetDeviceConfigByFunction_LPRLedShowConfig(long device, int channel, int function, int result);
    void updateSetDeviceConfigByFunction_LPREntryExitSetConfig(long device, int channel, int function, int result);
    void updateSetDeviceConfigByFunction_LPROpenGateConfig(long device, int channel, int function, int result);
    void updateSetDeviceConfigByFunction_LPRAreaSetConfig(long device, int channel, int function, int result);

    // Class 8, alarm.
    void alarmInfo(Zabrel_LogInfo record);

    // A batch of face-detection results (emitAiFaceInfo).
    void emitSetAiFaceInfo(int count, Zabrel_AIFaceInfo_CV_Face *faces, unsigned char *picture, int width, int height);

private:
    explicit CGlobalLogic(int clientType);
    ~CGlobalLogic() override;

    void dispatch(int32_t eventClass, int32_t code, const ClientEventValues &v);
    void dispatchDevice(int32_t code, const ClientEventValues &v);
    void dispatchLivePlay(int32_t code, const ClientEventValues &v);
    void dispatchMedia(int32_t code, const ClientEventValues &v);
    void dispatchConfigure(int32_t code, const ClientEventValues &v);
    void dispatchFunction(bool get, const DeviceConfigFields &f);
    void dispatchMessageText(int32_t code, const ClientEventValues &v);
    void dispatchAlarm(int32_t code, const ClientEventValues &v);
    void onDataLoaded();
    void updatePendingPlaybackKind(int32_t fromDevice);
    // Adds to the damage notice on the GUI thread (from any thread); the notice is shown once a
    // burst of reports is over, so the damage of one loading is said in one toast.
    void noteDamage(std::function<void(DamageNotice &)> add);

    // Operation-log entries (main program only).
    bool writesLogs() const { return m_clientType == 0; }
    void writeOperationLog(int subType, long device, int channel, int wordAfterName, const QString &info,
                           int infoBytes = 64);
    void logPlayback(long device, int channel, int kind, int textIndex);

    void applyThessorPlan(int window, uint8_t enable);
    static void storeThessorPlan(int window, uint8_t enable);
    int readDevice(long id, Zabrel_DeviceInfo *device);
    // After an add that gave `result`: the new device's record read and deviceAdded emitted;
    // the result, or the read's failure.
    int announceAddedDevice(int result);

    const int m_clientType;
    // Workers of callAsync; the destructor waits for them before the library goes.
    QThreadPool m_workers;
    // One thread: the record switch's plan writes, in the order asked.
    QThreadPool m_planWriter;
    CDeviceListFill *m_fill;
    std::atomic<QObject *> m_tourPage{nullptr};
    // Shared between the event callback and the progress callback (two library threads).
    std::mutex m_playbackLock;
    int m_playbackDevice = 0;
    int m_playbackChannel = 0;
    int m_pendingPlaybackKind = 0;

    // The damage the stores found since the start (GUI thread), and the wait for the end of a
    // burst of reports before it is shown.
    DamageNotice m_damage;
    QTimer *m_damageSay;

    static std::atomic<CGlobalLogic *> s_instance;
    static int s_clientType;
};

Q_DECLARE_METATYPE(Zabrel_DeviceInfo)
Q_DECLARE_METATYPE(Zabrel_DeviceGroupInfo)
Q_DECLARE_METATYPE(Zabrel_UserInfo)
Q_DECLARE_METATYPE(Zabrel_LanDeviceInfo)
Q_DECLARE_METATYPE(Zabrel_RecordInfo)
Q_DECLARE_METATYPE(Zabrel_LogInfo)
Q_DECLARE_METATYPE(Zabrel_ProjectInfo)
