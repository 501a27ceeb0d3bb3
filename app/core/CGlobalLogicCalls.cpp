// CGlobalLogic: live view, recording, playback, tours and views, device configuration and
// control, and the IPv6 texts of the network pages.
#include "CGlobalLogic.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QDebug>
#include <QPointer>
#include <QThreadPool>

#include "CGlobalData.h"
#include "TextCodec.h"
#include "core/LunvikLog.h"
#include "zabrel_streampolicy.h"

namespace {

// Capacity of the array that one local record search fills. queryLocalRecordByChannel sizes its
// buffer by it, tells the library that size and stops its loop there, so the three uses must stay
// equal.
constexpr int kMaxLocalRecords = 1024;
// Size of the buffers for the capture and download folders. The same number is handed to the
// library as the room it may fill.
constexpr int kPathBytes = 512;

// Encodes a path for the library's char pointers. Callers take constData() of the returned
// temporary inside the call itself. The temporary lives until that full expression ends, so the
// pointer must not be stored and used on a later statement.
QByteArray local8(const QString &text)
{
    return text.toLocal8Bit();
}

// Seconds since the epoch, with 0 for an invalid date. A caller that leaves a bound of a search
// unset therefore sends 0 rather than whatever an invalid QDateTime would convert to.
int64_t timeOf(const QDateTime &t)
{
    return t.isValid() ? int64_t(t.toSecsSinceEpoch()) : 0;
}

// The library's texts come back in the local 8-bit code page.
QString fromBuffer(const char *buffer, size_t size)
{
    return fromLocalField(buffer, size);
}

} // namespace

// ---- Live view, windows, sound, talk, PTZ and snapshots ----

int CGlobalLogic::createPlayWindow(int window, uintptr_t nativeHandle, int kind)
{
    return Zabrel_Client_CreatePlayWindow(window, nativeHandle, kind);
}

// Returns the library's result and fills both outputs only when it is not negative, so a caller's
// values survive a failure. Null outputs give -1 before the library is asked.
int CGlobalLogic::getWndChannelInfo(int window, long *device, int *channel)
{
    if (device == nullptr || channel == nullptr)
        return -1;
    // The library writes 32-bit values, while long is 64 bits wide on some platforms. Passing the
    // caller's pointer straight through would fill only half of it there, hence the two locals.
    int32_t d = 0;
    int32_t c = 0;
    const int result = Zabrel_Client_GetWndChannelInfo(window, &d, &c);
    if (result >= 0) {
        *device = d;
        *channel = c;
    }
    return result;
}

// Notes which device, channel and stream the window shows, then asks the library to open it. The
// note is made before the result is known, so a start that fails keeps its entry, and
// startRealPlay can try the window again when the device comes back.
int CGlobalLogic::startPreview(long device, int channel, int window, int stream)
{
    CGlobalData *data = CGlobalData::Instance();
    // Old entries go first, so that a window moved to another channel has one entry and is not
    // reopened with the channel it showed before.
    data->removeWindowEntries(window);
    data->addWindowEntry(int(device), channel, window, stream);
    return Zabrel_Client_StartPreview(int32_t(device), window, channel, stream, 0);
}

// A stop that was asked for: the window's entry goes too, so startRealPlay finds nothing to
// reopen. onCloseVideoByDeviceDisConnect calls the library directly instead, because a lost link
// must keep the entry.
int CGlobalLogic::stopPreviewByWnd(int window)
{
    CGlobalData::Instance()->removeWindowEntries(window);
    return Zabrel_Client_StopPreviewByWnd(window);
}

// Same as stopPreviewByWnd, but found by device and channel: the entries of that channel are
// dropped whichever windows they name.
int CGlobalLogic::stopPreview(long device, int channel)
{
    CGlobalData::Instance()->removeDeviceChannelEntries(int(device), channel);
    return Zabrel_Client_StopPreview(int32_t(device), channel);
}

// Opens a device's channels in consecutive windows, channel 0 in firstWindow, up to the end of the
// window range. With rangeStart 0, rangeCount 4, firstWindow 2 and 8 channels, rangeEnd is 4, so
// channels 0 and 1 open in windows 2 and 3 and the others find no window. The return value is that
// of reading the device record; results of the single starts are not reported.
int CGlobalLogic::startDevicePreview(long device, int firstWindow, int rangeStart, int stream, int rangeCount)
{
    Zabrel_DeviceInfo record;
    const int read = readDevice(device, &record);
    if (read < 1)
        return read;
    const int channels = int(record.AnalogChan + record.DigitalChan);
    const int rangeEnd = rangeStart + rangeCount;
    // All stops come before the first start. A channel may be playing in a window that the second
    // loop fills with another channel, and stopping it after that start would close or unlist the
    // new picture.
    for (int c = 0; c < channels; ++c) {
        stopPreview(device, c);
        if (firstWindow + c >= rangeEnd)
            break;
        stopPreviewByWnd(firstWindow + c);
    }
    CGlobalData *data = CGlobalData::Instance();
    // The entries are written here rather than through startPreview because the library call
    // differs in its last argument. Both paths must keep one entry per window.
    for (int c = 0; c < channels && firstWindow + c < rangeEnd; ++c) {
        data->removeWindowEntries(firstWindow + c);
        data->addWindowEntry(int(device), c, firstWindow + c, stream);
        Zabrel_Client_StartPreview(int32_t(device), firstWindow + c, c, stream, 1);
    }
    return read;
}

// Stops each analog and digital channel of the device and drops their window entries. If the
// record can't be read, the channel count is unknown: nothing is stopped and the failed result
// goes back.
int CGlobalLogic::stopDevicePreview(long device)
{
    Zabrel_DeviceInfo record;
    const int read = readDevice(device, &record);
    if (read < 1)
        return read;
    const int channels = int(record.AnalogChan + record.DigitalChan);
    for (int c = 0; c < channels; ++c)
        stopPreview(device, c);
    return read;
}

int CGlobalLogic::isWindowPlaying(int window)
{
    return Zabrel_Client_IsWindowPlaying(window);
}

int CGlobalLogic::displayRegion(int window, int left, int top, int right, int bottom, int width, int height,
                                bool enable)
{
    return Zabrel_Client_DisplayRegion(window, left, top, right, bottom, width, height, uint8_t(enable ? 1 : 0));
}

int CGlobalLogic::setPlayRenderStatus(int firstWindow, int endWindow, int enable)
{
    return Zabrel_Client_SetPlayRenderStatus(firstWindow, endWindow, uint8_t(enable != 0 ? 1 : 0));
}

int CGlobalLogic::isSupportOpenGL()
{
    return Zabrel_Client_IsSupportOpenGL();
}

int CGlobalLogic::setFluencyLevel(int level)
{
    return Zabrel_Client_SetFluencylevel(level);
}

int CGlobalLogic::setColorInfo(int window, void *values)
{
    if (values == nullptr)
        return -1;
    return Zabrel_Client_SetColorInfo(window, static_cast<const ColorInfo *>(values));
}

int CGlobalLogic::getColorInfo(int window, void *values)
{
    if (values == nullptr)
        return -1;
    return Zabrel_Client_GetColorInfo(window, static_cast<ColorInfo *>(values));
}

// The library sets the mode by device and channel, not by window, so the window is first resolved
// to the pair it shows.
int CGlobalLogic::setFishEyeMode(int window, int mode)
{
    int32_t device = 0;
    int32_t channel = 0;
    Zabrel_Client_GetWndChannelInfo(window, &device, &channel);
    return Zabrel_Client_SetFishEyeMode(device, channel, mode);
}

int CGlobalLogic::registerAllCallback(int kind, void *callback, void *user)
{
    return Zabrel_Client_RegisterAllCallback(kind, callback, user);
}

int CGlobalLogic::startTalk(long device)
{
    return Zabrel_Client_StartTalk(int32_t(device));
}

int CGlobalLogic::stopTalk(long device)
{
    return Zabrel_Client_StopTalk(int32_t(device));
}

int CGlobalLogic::openSound(int window)
{
    return Zabrel_Client_OpenSound(window);
}

int CGlobalLogic::closeSound(int window)
{
    return Zabrel_Client_CloseSound(window);
}

// Toggles by asking the library whether the window sounds now. No state is held here that could
// drift from the library's.
int CGlobalLogic::switchSound(int window)
{
    return Zabrel_Client_isSounding(window) ? closeSound(window) : openSound(window);
}

int CGlobalLogic::sendPTZCommand(int window, int command, int speed, int value)
{
    return Zabrel_Client_SendPTZCommand(window, command, speed, value);
}

int CGlobalLogic::captureByWnd(int window, int unused, const char *path)
{
    return Zabrel_Client_CaptureByWnd(window, unused, path);
}

int CGlobalLogic::captureByChannel(long device, int channel, int unused, int origin)
{
    return Zabrel_Client_CaptureByChannel(int32_t(device), channel, unused, nullptr, origin);
}

int CGlobalLogic::setCapturePath(const QString &folder)
{
    return Zabrel_Client_SetCapturePath(local8(folder).constData());
}

QString CGlobalLogic::getCapturePath()
{
    char buffer[kPathBytes] = {};
    Zabrel_Client_GetCapturePath(buffer, kPathBytes);
    return fromBuffer(buffer, sizeof(buffer));
}

int CGlobalLogic::emitAiFaceInfo(int count, Zabrel_AIFaceInfo_CV_Face *faces, unsigned char *picture, int width,
                                 int height)
{
    emit emitSetAiFaceInfo(count, faces, picture, width, height);
    return 0;
}

// ---- Recording and record plans ----

void CGlobalLogic::applyThessorPlan(int window, uint8_t enable)
{
    // Storing the plan writes the storage database, which waits while recordings are indexed:
    // done on one writer thread, in the order asked, never on the GUI thread.
    m_planWriter.setMaxThreadCount(1);
    // With one thread the pool runs its tasks in the order they were started. A start followed at
    // once by a stop therefore ends with the plan disabled; with two threads the older write could
    // land last.
    m_planWriter.start([window, enable] { storeThessorPlan(window, enable); });
}

// Runs on the writer thread and changes only the enable flag of a stored plan. The order matters:
// defaults first, then the stored plan over them, then the window and the flag. Setting the flag
// before the read would let the stored value overwrite it.
void CGlobalLogic::storeThessorPlan(int window, uint8_t enable)
{
    Zabrel_ThessorInfo plan;
    Zabrel_ThessorInfo::init(&plan);
    Zabrel_Client_GetThessor(uint32_t(window), &plan); // a window without a plan keeps the defaults
    plan.Wnd = uint32_t(window);
    plan.Enable = enable;
    Zabrel_Client_SetThessor(plan);
}

// The 1 means that the change was queued, not that the plan is stored or that recording has begun.
// Whether a window records is told by isRecording.
int CGlobalLogic::startRecord(int window)
{
    applyThessorPlan(window, 1);
    return 1;
}

int CGlobalLogic::stopRecord(int window)
{
    applyThessorPlan(window, 0);
    return 1;
}

// Decides by what the library reports at this moment. A plan still waiting in the writer's queue
// is not counted yet.
int CGlobalLogic::switchRecord(int window)
{
    return isRecording(window) ? stopRecord(window) : startRecord(window);
}

bool CGlobalLogic::isRecording(int window)
{
    return Zabrel_Client_isRecording(window) > 0;
}

int CGlobalLogic::getRecordSettings(RecordSettings *settings)
{
    return Zabrel_Client_GetRecordSettings(settings);
}

int CGlobalLogic::stopAllRecord()
{
    return Zabrel_Client_StopAllRecord();
}

int CGlobalLogic::addThessorDevice(ThessorDeviceInfo device)
{
    return Zabrel_Client_AddThessorDevice(device);
}

int CGlobalLogic::getAllThessorDevices(ThessorDeviceInfo *devices, int unused)
{
    return Zabrel_Client_GetAllThessorDevices(devices, unused);
}

int CGlobalLogic::addThessorTime(ThessorTimeInfo *times)
{
    return Zabrel_Client_AddThessorTime(times);
}

int CGlobalLogic::removeThessorTime(long device, int channel)
{
    return Zabrel_Client_RemoveThessorTime(int32_t(device), channel);
}

int CGlobalLogic::getThessorTimeByIDandChannel(ThessorTimeInfo *times, long device, int channel)
{
    return Zabrel_Client_GetThessorTimeByIDandChannel(times, int32_t(device), channel);
}

int CGlobalLogic::startAlarmRecord(long device, int channel, int type, int64_t begin, int64_t end)
{
    return Zabrel_Client_StartAlarmRecord(int32_t(device), channel, type, begin, end);
}

int CGlobalLogic::stopAlarmRecord(long device, int channel, int type)
{
    return Zabrel_Client_StopAlarmRecord(int32_t(device), channel, type, 0, 0);
}

// ---- Playback and download ----

int CGlobalLogic::queryLocalRecordByChannel(long device, int channel, const QDateTime &from, const QDateTime &to,
                                            int type)
{
    // Allocated on the heap, as 1024 records would weigh on the stack of the calling thread.
    std::vector<Zabrel_RecordInfo> records(kMaxLocalRecords);
    // Goes in as the room in the array and is read afterwards as the number of records found.
    int32_t count = kMaxLocalRecords;
    const int result = Zabrel_Client_QureyLocalRecordByChannel(int32_t(device), channel, timeOf(from), timeOf(to), type,
                                                               records.data(), &count);
    // A failed search still emits one recordSearched, with an empty record and -1, so that
    // receivers waiting for the search learn its outcome. Records found carry 0 instead.
    if (result < 1) {
        emit recordSearched(device, channel, Zabrel_RecordInfo{}, -1);
        return result;
    }
    // The second bound keeps the loop inside the array should the count come back larger than the
    // room: a count of 1500 would give 1024 signals. A successful search with count 0 emits none.
    for (int i = 0; i < count && i < kMaxLocalRecords; ++i)
        emit recordSearched(device, channel, records[size_t(i)], 0);
    return result;
}

int CGlobalLogic::queryDeviceRecord(long device, int channel, const QDateTime &from, const QDateTime &to, int type,
                                    int tag)
{
    return Zabrel_Client_QueryDeviceRecord(int32_t(device), uint8_t(channel), timeOf(from), timeOf(to), uint8_t(type),
                                           tag);
}

// Plays the files in one window from the given time; a null or invalid time is sent as 0. An empty
// list gives -1, as there would be no array to pass. Progress comes back through
// onPlaybackProgress, which gets this object as its user pointer, so the object must exist for as
// long as reports can arrive.
int CGlobalLogic::playbackByFile(int window, const QList<Zabrel_RecordInfo> &files, const QDateTime &start)
{
    if (files.isEmpty())
        return -1;
    // The library takes a writable, contiguous array, so the list is copied. The copy is gone once
    // this method returns.
    std::vector<Zabrel_RecordInfo> array(files.begin(), files.end());
    const int64_t begin = start.isNull() || !start.isValid() ? 0 : int64_t(start.toSecsSinceEpoch());
    return Zabrel_Client_PlaybackByFile(window, array.data(), int32_t(array.size()), begin,
                                        &CGlobalLogic::onPlaybackProgress, this);
}

// The signal goes out only after the library has confirmed the stop, so a refused stop leaves the
// page's controls as they were.
int CGlobalLogic::stopPlayback(int window)
{
    const int result = Zabrel_Client_StopPlayback(window);
    if (result > 0)
        emit playbackStoped(true);
    return result;
}

// After a success the new state is read back from the library rather than assumed, so the button
// shows what the window really does. A failure shows the stopped style.
int CGlobalLogic::pausePlayback(int window)
{
    const int result = Zabrel_Client_PasuePlayback(window);
    if (result > 0)
        emit emitChangedPausedStyle(Zabrel_Client_GetPlaybackStatus(window) == 1);
    else
        emit emitChangedStopedStyle(true);
    return result;
}

int CGlobalLogic::fastPlayback(int window)
{
    return Zabrel_Client_FastPlayback(window);
}

int CGlobalLogic::slowPlayback(int window)
{
    return Zabrel_Client_SlowPlayback(window);
}

int CGlobalLogic::playbackNextFrame(int window)
{
    return Zabrel_Client_PlaybackNextFrame(window);
}

int CGlobalLogic::playbackPreFrame(int window)
{
    return Zabrel_Client_PlaybackPreFrame(window);
}

int CGlobalLogic::getPlaybackStatus(int window)
{
    return Zabrel_Client_GetPlaybackStatus(window);
}

int CGlobalLogic::seekPlayback(int window, int position)
{
    return Zabrel_Client_SeekPlayback(window, position);
}

int CGlobalLogic::getPlayStatus(int window, int *kind)
{
    return Zabrel_Client_GetPlayStatus(window, kind);
}

int CGlobalLogic::getPlaySpeed(int window)
{
    return Zabrel_Client_GetPlaySpeed(window);
}

// Starts the download and, only when the library accepts it, writes operation 11 with the period
// as text: the start with its date, the end by its time alone. Progress arrives at
// onPlaybackProgress, the same callback that playback uses.
int CGlobalLogic::startDownloadRecordFile(Zabrel_RecordInfo *record)
{
    if (record == nullptr)
        return -1;
    const int result = Zabrel_Client_StartDownloadRecordFile(record, &CGlobalLogic::onPlaybackProgress, this);
    if (result > 0) {
        const QDateTime begin = QDateTime::fromSecsSinceEpoch(record->StartTime);
        const QDateTime end = QDateTime::fromSecsSinceEpoch(record->EndTime);
        const QString text = begin.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char('-')
                             + end.toString(QStringLiteral("hh:mm:ss"));
        writeOperationLog(11, long(record->DeviceID), int(record->Channel), -1, text, 255);
    }
    return result;
}

int CGlobalLogic::downloadByTime(Zabrel_RecordInfo *request)
{
    // The library's own result, so that a refused request never leaves a download looking busy.
    return Zabrel_Client_DownloadByTime(request, &CGlobalLogic::onPlaybackProgress, this);
}

int CGlobalLogic::stopDownloadRecordFile(int handle)
{
    return Zabrel_Client_StopDownloadRecordFile(handle);
}

int CGlobalLogic::setDownloadPath(const QString &folder)
{
    return Zabrel_Client_SetDownloadPath(local8(folder).constData());
}

QString CGlobalLogic::getDownloadPath()
{
    // Zeroed first, so a call that writes nothing leaves no undefined bytes to convert.
    char buffer[kPathBytes] = {};
    Zabrel_Client_GetDownloadPath(buffer, kPathBytes);
    return fromBuffer(buffer, sizeof(buffer));
}

int CGlobalLogic::changedRecordFormatFromH264ToAVI(const QString &source, const QString &target)
{
    return Zabrel_Client_ChangedRecordFormatFromH264ToAVI(source, target);
}

// ---- Tours and views ----

int CGlobalLogic::getTourProjectsCount()
{
    return Zabrel_Client_GetTourProjectsCount();
}

// Walks the library's tours with its first/next pair and emits one projectAdded each. The result
// is 1 even when there are no tours. Unlike loadViewProjects it sends no clear signal first.
int CGlobalLogic::loadTourProjects()
{
    Zabrel_ProjectInfo tour{};
    for (int r = Zabrel_Client_GetFirstTourProject(&tour); r > 0; r = Zabrel_Client_GetNextTourProject(&tour)) {
        emit projectAdded(tour);
        // Emptied before each further read, so nothing of the previous tour can remain in fields
        // that the next read leaves alone.
        tour = Zabrel_ProjectInfo{};
    }
    return 1;
}

// Tells whether another tour already bears the name, compared exactly, case included. exceptId
// leaves out the tour being edited: if tour 3 is called Lobby, a search for Lobby gives 0 with
// exceptId 3 and 1 with exceptId 5.
int CGlobalLogic::findTourProject(const QString &name, int exceptId)
{
    Zabrel_ProjectInfo tour{};
    for (int r = Zabrel_Client_GetFirstTourProject(&tour); r > 0; r = Zabrel_Client_GetNextTourProject(&tour)) {
        if (int(tour.Tour.Index) != exceptId && fromLocalField(tour.Tour.Name, sizeof(tour.Tour.Name)) == name)
            return 1;
        tour = Zabrel_ProjectInfo{};
    }
    return 0;
}

// The signal follows the call, so receivers get the structure as the library left it, and only
// when the tour was accepted.
int CGlobalLogic::appendTourProject(Zabrel_ProjectInfo *tour)
{
    const int result = Zabrel_Client_AppendTourProject(tour);
    if (result > 0)
        emit projectAdded(*tour);
    return result;
}

int CGlobalLogic::removeTourProject(int id)
{
    const int result = Zabrel_Client_RemoveTourProject(id);
    if (result > 0)
        emit projectRemoved(id);
    return result;
}

int CGlobalLogic::getTourProject(int id, Zabrel_ProjectInfo *tour)
{
    if (tour == nullptr)
        return -1;
    return Zabrel_Client_GetTourProject(id, tour);
}

// Emits nothing, unlike append and remove, so a caller that shows the tour has to refresh its own
// view.
int CGlobalLogic::editTourProject(int id, Zabrel_ProjectInfo *tour)
{
    return Zabrel_Client_EditTourProject(id, tour);
}

int CGlobalLogic::startTour(int firstWindow)
{
    return Zabrel_Client_StartTour(firstWindow);
}

int CGlobalLogic::stopTour()
{
    return Zabrel_Client_StopTour();
}

bool CGlobalLogic::isTouring()
{
    return Zabrel_Client_IsTouring() != 0;
}

// The clear signal must come before the first viewProjectAdded. A reload then replaces the list
// instead of appending every view a second time.
int CGlobalLogic::loadViewProjects()
{
    emit clearViewProjects();
    Zabrel_ProjectInfo view{};
    for (int r = Zabrel_Client_GetFirstViewProject(&view); r > 0; r = Zabrel_Client_GetNextViewProject(&view)) {
        emit viewProjectAdded(int(view.View.ID), fromLocalField(view.View.Name, sizeof(view.View.Name)));
        view = Zabrel_ProjectInfo{};
    }
    return 1;
}

// A positive result is both the sign of success and the new view's ID, which is why it is passed
// on in viewProjectAdded. The name arrives in the local 8-bit encoding and is decoded for the
// signal and for operation log entry 18.
int CGlobalLogic::createViewProject(const char *name, int firstWindow, int windowCount)
{
    const int result = Zabrel_Client_CreateViewProject(name, firstWindow, windowCount);
    if (result > 0) {
        const QString text = QString::fromLocal8Bit(name);
        emit viewProjectAdded(result, text);
        writeOperationLog(18, -1, -1, -1, QStringLiteral("%1 : %2").arg(tr("View Name"), text));
    }
    return result;
}

// Reading a view also writes operation 20 with the view's name, so a call made only to look at a
// view leaves a log entry as well.
int CGlobalLogic::getViewProject(int id, Zabrel_ProjectInfo *view)
{
    if (view == nullptr)
        return -1;
    const int result = Zabrel_Client_GetViewProject(id, view);
    if (result > 0) {
        writeOperationLog(20, -1, -1, -1,
                          QStringLiteral("%1 : %2").arg(tr("View Name"),
                                                        fromLocalField(view->View.Name, sizeof(view->View.Name))));
    }
    return result;
}

// Writes no log entry here. The removal is logged as operation 19 when the library reports
// MediaEvent_ViewRemoved to dispatchMedia.
int CGlobalLogic::removeViewProject(int id)
{
    return Zabrel_Client_RemoveViewProject(id);
}

// ---- Device configuration and control ----

int CGlobalLogic::getDeviceConfig(long device, int channel, int command, void *buffer, int length, int flag)
{
    return Zabrel_Client_GetDeviceConfig(int32_t(device), channel, command, buffer, length, flag);
}

int CGlobalLogic::setDeviceConfig(long device, int channel, int command, const void *buffer, int length)
{
    // Raised before every save, whatever the device's state: a save may rename channels or
    // change a recorder's channels, and the receivers refresh what they show of the device
    // from its record (the device trees other than the main one rebuild its channel rows, the
    // TV wall shows the decoder online, the live page retries the windows it lost with it).
    emit deviceConnected(device);
    return Zabrel_Client_SetDeviceConfig(int32_t(device), channel, command, buffer, length);
}

int CGlobalLogic::getDeviceConfigV2(long device, int channel, int command, void *buffer, int length, int flag)
{
    return Zabrel_Client_GetDeviceConfig_V2(int32_t(device), channel, command, buffer, length, flag);
}

// Saves without raising deviceConnected, so the refresh that setDeviceConfig causes does not
// happen on this path.
int CGlobalLogic::setDeviceConfigV2(long device, int channel, int command, void *buffer, int length)
{
    return Zabrel_Client_SetDeviceConfig_V2(int32_t(device), channel, command, buffer, length);
}

// The device and the last argument are unnamed because they play no part: the level is worked out
// from the window count alone.
int CGlobalLogic::setDeviceConfigLevel(long, int windowCount, int)
{
    // The device's settings path has no record for the level (command 0 is the read-only
    // capability record, so a save there always fails): the level goes to the live view's
    // fluency setting, which the library accepts.
    return setFluencyLevel(ZabrelStreamPolicy::fluencyLevelForWindows(windowCount));
}

int CGlobalLogic::getDeviceEncodeConfigBitRateValue(long device, int channel, char *record, int recordChannel,
                                                    int stream, int *table)
{
    return Zabrel_Client_GetDeviceEncodeConfigBitRateValue(int32_t(device), channel, record, recordChannel, stream,
                                                           table);
}

int CGlobalLogic::getDeviceEncodeConfigBitRateValueByFrameChanged(long device, int channel, char *record,
                                                                  int recordChannel, char *streamBlock, int stream,
                                                                  int *unused)
{
    // The library takes this value as a plain int, so the pointer is read here and null becomes 0.
    return Zabrel_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(int32_t(device), channel, record,
                                                                         recordChannel, streamBlock, stream,
                                                                         unused != nullptr ? *unused : 0);
}

int CGlobalLogic::getDeviceConfigByFunction(long device, int channel, int function, void *record, int subCode, int size,
                                            const char *text)
{
    return Zabrel_Client_GetDeviceConfigByFunction(int32_t(device), channel, function, record, subCode, size, text);
}

int CGlobalLogic::setDeviceConfigByFunction(long device, int channel, int function, void *record, int subCode, int size,
                                            const char *text)
{
    return Zabrel_Client_SetDeviceConfigByFunction(int32_t(device), channel, function, record, subCode, size, text);
}

// The library expects the direction before the two times, whereas this method takes it last. Take
// care when adding arguments, since a swapped pair of integers would still compile.
int CGlobalLogic::queryDeviceLogInfo(const QString &deviceName, int value, int type, const QDateTime &from,
                                     const QDateTime &to, int direction)
{
    return Zabrel_Client_QueryDeviceLogInfo(deviceName, value, type, direction, timeOf(from), timeOf(to));
}

int CGlobalLogic::rebootDevice(long device)
{
    return Zabrel_Client_RebootDevice(int32_t(device));
}

int CGlobalLogic::syncDeviceTime(long device)
{
    return Zabrel_Client_SycDeviceTime(int32_t(device));
}

int CGlobalLogic::startDeviceUpgrade(long device, const char *file, int length, int type)
{
    return Zabrel_Client_StartDeviceUpgrade(int32_t(device), file, length, type);
}

int CGlobalLogic::startDeviceBatchUpgrade(const char *file, int length, int *devices, int count)
{
    return Zabrel_Client_StartDeviceBatchUpgrade(file, length, devices, count);
}

void CGlobalLogic::onGetChannelName(long device, char *buffer)
{
    Zabrel_Client_GetChannelName(int32_t(device), buffer);
}

void CGlobalLogic::onGetDecoderStatus(long device, char *buffer)
{
    Zabrel_Client_GetDecoderStatus(int32_t(device), buffer);
}

// Reduces the library's result to yes or no: zero and negative error codes both count as no.
bool CGlobalLogic::checkBrimvale(UpdateQuery *query)
{
    return Zabrel_Client_CheckBrimvale(query) > 0;
}

// ---- Calls kept off the GUI thread ----

void CGlobalLogic::callAsync(std::function<int()> call, std::function<void(int)> done)
{
    // The worker may outlive this object. The guarded pointer becomes null on destruction, so a
    // result that comes too late is dropped instead of being delivered to a dead object.
    QPointer<CGlobalLogic> self(this);
    // The call runs on a pool thread and must not touch widgets. Unlike m_planWriter, this pool is
    // not limited to one thread here, so callers can't count on two calls finishing in the order
    // they were started.
    m_workers.start([self, call = std::move(call), done = std::move(done)] {
        const int result = call();
        if (self.isNull() || !done)
            return;
        // Queued to this object, so done runs in this object's thread and may touch widgets. It
        // needs a running event loop there.
        QMetaObject::invokeMethod(
            self.data(), [done, result] { done(result); }, Qt::QueuedConnection);
    });
}

// Runs a call on a worker and returns its result, while a nested event loop keeps the window
// painting. It must be used from this object's thread, since the answer is delivered there by the
// loop it starts. Other events are handled during the wait as well, so a caller must expect its
// surroundings to change before it gets the result.
int CGlobalLogic::callWaiting(std::function<int()> call, QWidget *busy)
{
    // The widget can be closed and deleted while the nested loop runs, so it is watched through a
    // guarded pointer and touched afterwards only if it still exists.
    QPointer<QWidget> widget(busy);
    // Remembered so that a widget that was disabled before the call is not enabled by it.
    const bool wasEnabled = busy && busy->isEnabled();
    if (busy)
        busy->setEnabled(false);
    QEventLoop loop;
    // Holds whether the answer has come and the result. It is shared with the callback, so the
    // pair stays valid for whichever of the two ends last.
    auto answer = std::make_shared<std::pair<bool, int>>(false, 0);
    callAsync(std::move(call), [answer, &loop](int result) {
        *answer = {true, result};
        loop.quit();
    });
    // A quit() sent before exec() has no effect, and the loop would then wait for an answer
    // already given. The flag prevents that.
    if (!answer->first)
        loop.exec();
    if (widget && wasEnabled)
        widget->setEnabled(true);
    return answer->second;
}

// Stops the device's previews at once, on the calling thread, and leaves the slower edit to a
// worker. The stops also remove the window entries, so a reconnect after the edit finds none of
// these windows in the open-window list.
void CGlobalLogic::editDeviceLater(long id, const Zabrel_DeviceInfo &device, std::function<void(int)> done)
{
    stopDevicePreview(id);
    // The device is copied into the task because the caller's reference may be gone when the
    // worker runs. The lambda is mutable since the library takes a writable pointer.
    callAsync([id, device]() mutable { return Zabrel_Client_EditDevice(int32_t(id), &device); }, std::move(done));
}

// Starts a search and returns at once. No done function is given, so the 0 is dropped by
// callAsync. The task holds this object by plain pointer, so the object must outlive the search.
void CGlobalLogic::startSearchDevice(int timeoutMs, bool includeAdded, int ipv6)
{
    callAsync(
        [this, timeoutMs, includeAdded, ipv6] {
            searchDevice(timeoutMs, includeAdded, ipv6);
            return 0;
        },
        {});
}

// ---- IPv6 texts ----

int CGlobalLogic::parseIpv6(const char *text, unsigned char out[16])
{
    // Parses colon-separated hexadecimal groups into 16 bytes and returns 1, or returns 0 and
    // leaves out as it was. All checks run before the first byte is written, so callers may keep
    // their old value on a failure.
    if (text == nullptr)
        return 0;
    const size_t len = std::strlen(text);
    // A single colon at either end is refused, a double one is allowed there, as in "::1". The
    // length test comes first and makes the second and the last-but-one character exist before
    // they are read.
    if (len < 3 || (text[0] == ':' && text[1] != ':') || (text[len - 1] == ':' && text[len - 2] != ':')) {
        qCDebug(lcLvCore, "Invalid ipv6 addr[%s]!", text);
        return 0;
    }
    // Only hexadecimal digits and colons pass, so a dotted IPv4 tail or a zone suffix after a
    // percent sign is refused. The cast is needed because isxdigit is undefined for negative char
    // values.
    for (size_t i = 0; i < len; ++i) {
        const char c = text[i];
        if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == ':')) {
            qCDebug(lcLvCore, "Invalid ipv6 addr[%s]!", text);
            return 0;
        }
    }
    const char *dbl = std::strstr(text, "::");
    // The second search begins one character after the first match, not two, so three colons in a
    // row are caught as well.
    if (dbl != nullptr && std::strstr(dbl + 1, "::") != nullptr) {
        qCDebug(lcLvCore, "Invalid ipv6 addr[%s],:: appears once!", text);
        return 0;
    }
    // Counts the digits since the last colon. Without this check a last group of five digits would
    // slip through: the scan below takes four of them, ignores the rest and still counts eight
    // groups.
    int run = 0;
    for (size_t i = 0; i < len; ++i) {
        run = text[i] == ':' ? 0 : run + 1;
        if (run > 4) {
            qCDebug(lcLvCore, "Invalid ipv6 addr[%s], every 2Bytes not more than 4 chars!", text);
            return 0;
        }
    }
    // The text with "::" replaced by as many "0" groups as are missing from eight.
    QByteArray form;
    if (dbl == nullptr) {
        form = QByteArray(text);
    } else {
        const QByteArray before(text, qsizetype(dbl - text));
        const QByteArray after(dbl + 2);
        // An empty side has no groups, yet its colon count plus one would give 1, hence the
        // separate case. "1::2" has one group on each side, so zeros is 6 and the form becomes
        // "1:0:0:0:0:0:0:2". For "::1" the counts are 0 and 1, which leaves 7 zeros.
        const int groupsBefore = before.isEmpty() ? 0 : int(before.count(':')) + 1;
        const int groupsAfter = after.isEmpty() ? 0 : int(after.count(':')) + 1;
        const int zeros = 8 - groupsBefore - groupsAfter;
        // A "::" must stand for at least one group. Four groups on each side leave 0, so such a
        // text is refused.
        if (zeros < 1) {
            qCDebug(lcLvCore, "Invalid ipv6 addr [%s] format!", text);
            return 0;
        }
        QList<QByteArray> groups;
        if (!before.isEmpty())
            groups += before.split(':');
        for (int z = 0; z < zeros; ++z)
            groups += QByteArray("0");
        if (!after.isEmpty())
            groups += after.split(':');
        form = groups.join(':');
    }
    unsigned int g[8] = {};
    // The scan stops at the first group that is missing, so a text with too few groups and no "::"
    // gives fewer than 8 and is refused here.
    const int n = std::sscanf(form.constData(), "%4x:%4x:%4x:%4x:%4x:%4x:%4x:%4x", &g[0], &g[1], &g[2], &g[3], &g[4],
                              &g[5], &g[6], &g[7]);
    if (n != 8) {
        qCDebug(lcLvCore, "Invalid ipv6 addr [%s] format!", text);
        return 0;
    }
    // Each group is stored high byte first, which is network order: 0x12ab becomes 0x12 followed
    // by 0xab.
    for (int i = 0; i < 8; ++i) {
        out[2 * i] = static_cast<unsigned char>((g[i] >> 8) & 0xff);
        out[2 * i + 1] = static_cast<unsigned char>(g[i] & 0xff);
    }
    return 1;
}

// Writes 32 lowercase hexadecimal digits without colons, so out needs room for 33 characters with
// the closing null. An invalid text returns 0 and leaves out untouched.
int CGlobalLogic::ipv6ToHex(char *out, const char *text)
{
    unsigned char bytes[16];
    if (!parseIpv6(text, bytes))
        return 0;
    for (int i = 0; i < 16; ++i)
        std::snprintf(out + 2 * i, 3, "%02x", bytes[i]);
    return 1;
}

// Counts the leading bits that two hexadecimal texts share, as for a network prefix. Both must be
// plain digits without colons and in the same case, the form ipv6ToHex writes. Two equal texts of
// 32 digits give 128; if one is shorter, the count ends with it.
int CGlobalLogic::commonPrefixLength(const char *a, const char *b)
{
    const size_t n = std::min(std::strlen(a), std::strlen(b));
    auto nibble = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                           : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    };
    int bits = 0;
    for (size_t i = 0; i < n; ++i) {
        // An equal digit is worth four bits. The first different one is compared bit by bit from
        // the top and ends the count. For "fe" and "fd" the f gives 4; e is 1110 and d is 1101, so
        // two more bits agree and the result is 6.
        if (a[i] == b[i]) {
            bits += 4;
            continue;
        }
        const int x = nibble(a[i]);
        const int y = nibble(b[i]);
        for (int bit = 3; bit >= 0 && ((x >> bit) & 1) == ((y >> bit) & 1); --bit)
            ++bits;
        break;
    }
    return bits;
}
