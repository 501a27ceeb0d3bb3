#pragma once
// The live-view request handle: turns the live-view exports into requests for the live-view
// model, keeps the window records in step with what was asked, and turns the model's replies
// and notifications into client events (on the pump thread).

#include <QMutex>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>

#include "IPumpHandle.h"

class CMonitorHandle : public IPumpHandle
{
public:
    static CMonitorHandle *instance();

    // Opens live video of a device channel in a preview window (one-way request 166). A window
    // without a record is refused at once: a warning, and the pump raises the failed open's
    // events (2, 0) and (3, 1) with ZabrelClient_WindowNotExist in their order.
    void StartPreview(int32_t deviceId, int32_t channel, int32_t window, int32_t stream, int32_t keepPlaying,
                      int32_t reserved, bool tour, bool stopFirst);
    void StopPreviewByWnd(int32_t window, int32_t keep);
    void StopPreview(int32_t deviceId, int32_t channel);
    void CloseDeviceVideo(int32_t deviceId, int32_t relogin);
    // A device is being removed: closes the video of every window that shows it (request 154,
    // whose worker raises (2, 1) and (3, 1) for each closed channel and finishes its record
    // files) and stops its talk (353). Waits up to waitMs for both answers, so
    // that the device is logged out only once its streams and its talk are closed; false on a
    // time-out.
    bool OnDeviceRemoved(int32_t deviceId, int waitMs = 5000);
    bool CaptureByWnd(int32_t window, const char *fileName);
    bool CaptureByChannel(int32_t deviceId, int32_t channel, const char *fileName, int32_t tag);
    bool OpenSound(int32_t window);
    bool CloseSound(int32_t window);
    bool GetVideoSize(int32_t window, int32_t *width, int32_t *height);
    // Closes the live video of every preview window.
    void StopAllPreview();

    // ---- picture (CMonitorHandlePicture.cpp) ----
    // Colour of a window that shows video (request 171); false when it shows none.
    bool SetColorInfo(int32_t window, int32_t brightness, int32_t contrast, int32_t saturation, int32_t hue);
    // The colour of the window's decode channel, each value 64 where the channel tells none.
    // True with the outputs untouched for a missing window, false when it shows no video.
    bool GetColorInfo(int32_t window, int32_t *brightness, int32_t *contrast, int32_t *saturation, int32_t *hue);
    // Digital zoom of a preview window (request 175); false when the window does not exist.
    bool DisplayRegion(int32_t window, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ref1,
                       int32_t ref2, bool enable);
    // Rendering of the preview windows first..end-1 (or first alone for end -1) on or off (176).
    int32_t SetPlayRenderStatus(int32_t first, int32_t end, bool render);
    // Fluency level of every live session and of later opens (177).
    int32_t SetFluencyLevel(int32_t level);
    // Asks the live-view model to run the OpenGL test (178); 0 when preview window 0 is missing.
    int32_t IsSupportOpenGL();

    // Alarm-linked video from the alarm centre in the preview windows from firstWindow on:
    // closes every live preview, announces the alarm window count (3, 17), starts the link and
    // sets view mode 2. Returns 1.
    int32_t StartAlarmLink(int32_t firstWindow);
    // Stops the link (waiting for its thread), closes every live preview, sets view mode 0 and
    // announces the link's window count (3, 17). Returns true.
    bool StopAlarmLink();
    // Sends an alarm of the device channel that the preview window shows to the upload server
    // of Upload/IP and Upload/Port. False, with nothing sent, when the window shows no device or
    // the address or port is not set.
    bool UploadAlarm(int32_t window, int32_t alarm);

    // ---- local recording (CMonitorHandleRecording.cpp) ----
    // Raw saving of a preview window's stream (requests 157 and 158); false when the window
    // shows no live video.
    bool StartSaveData(int32_t window, const QString &folder);
    bool StopSaveData(int32_t window);
    // Plan-driven recording of a device channel shown in a window (159, 160).
    void StartRecord(int32_t deviceId, int32_t channel, int32_t window, const QByteArray &folder);
    void StopRecord(int32_t deviceId, int32_t channel);
    void StopAllRecord();
    // An alarm of a channel began or ended (162, 163); kind 1 alarm input, 2 motion.
    // Requests 162 and 163: kind, begin and end (seconds since 1970) travel in words 5, 11, 12.
    void AlarmStart(int32_t deviceId, int32_t channel, int32_t kind, int64_t begin, int64_t end);
    void AlarmEnd(int32_t deviceId, int32_t channel, int32_t kind, int64_t begin, int64_t end);

    // The folder of snapshots whose name the library chooses (kept by the data facade).
    void setCaptureFolder(const QString &folder);
    QString captureFolder() const;

    void onReply(const LogicMessage &request, const LogicMessage &reply) override;
    void onNotify(const LogicMessage &msg) override;

private:
    CMonitorHandle() = default;
    void postSound(int32_t window, int32_t code, bool *posted);
    void onVideoState(const LogicMessage &msg);
    // Hands the pump the failed open of a window that has no record.
    void refuseOpen(int32_t deviceId, int32_t channel, int32_t window, int32_t stream);
    void onDeviceLink(const LogicMessage &msg);
    // Record-plan program: opens every planned channel of a device that came online in the
    // window of its plan slot (slot n, window n - 1), so that the plan thread can record it.
    void openPlannedChannels(int32_t deviceId);
    void onClosed(const LogicMessage &request, bool byCamera);
    QString defaultCaptureName() const;
    // Notification 10: indexes the closed record file, or deletes it when it holds nothing.
    void onRecordFileClosed(const LogicMessage &msg);
    void onSaveDataReply(const LogicMessage &request, const LogicMessage &reply);

    // Requests of a removal (154 and 353, by code and device) not answered yet.
    void removalAnswered(int32_t code, int32_t deviceId);
    std::mutex m_removalLock;
    std::condition_variable m_removalAnswered;
    std::multiset<std::pair<int32_t, int32_t>> m_removalsPending;

    // Windows that showed a channel when its close by camera was asked, with their open counts
    // then, by device and channel: the answer resets those windows only, so a window that
    // shows the channel again since the request keeps it, and the old ones never stay playing.
    struct ShownWindow
    {
        int32_t window;
        uint32_t openCount;
    };
    std::mutex m_cameraCloseLock;
    std::multimap<std::pair<int32_t, int32_t>, ShownWindow> m_cameraClosesPending;
};
