// The live-view handle's local recording requests and the indexing of closed record files.

#include "CMonitorHandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CStorageManager.h"
#include "CWndInfo.h"
#include "LiveViewMessages.h"
#include "RecordFileRow.h"

namespace {

// Byte offsets of the two text areas. Requests carry their folder in the first; the notification
// of a closed file has the file name in the first and the folder in the second. The first is
// limited to 312 - 56 = 256 bytes.
constexpr int kFirstText = 56;
constexpr int kSecondText = 312;
// A closed file of at most this many bytes holds no picture and is deleted.
constexpr qint64 kEmptyFileBytes = 2048;

// Common start of the requests that concern one channel. The caller picks the kind: saving and
// plan requests expect a reply, alarm requests are one-way.
LogicMessage channelRequest(int32_t code, int32_t kind, int32_t deviceId, int32_t channel)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(kind);
    LiveChannelRequest{channel, deviceId}.packInto(msg);
    return msg;
}

// The live device channel of a preview window, read under the window lock.
bool liveChannelOf(int32_t window, int32_t &deviceId, int32_t &channel)
{
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    CWndInfo *wnd = center->wndByIndex(window);
    // Demands live video that is actually playing: a playback window or one in any other play
    // state is refused, and the caller's variables stay as they were.
    if (!wnd || wnd->PlayKind() != WndKind_Live || wnd->PlayState() != WndPlay_Playing)
        return false;
    deviceId = wnd->DeviceID();
    channel = wnd->Channel();
    return true;
}

} // namespace

// True means that the request was posted. The window is marked as recording only when
// onSaveDataReply sees a successful answer.
bool CMonitorHandle::StartSaveData(int32_t window, const QString &folder)
{
    int32_t deviceId = 0, channel = 0;
    if (!liveChannelOf(window, deviceId, channel))
        return false;
    LogicMessage msg = channelRequest(LOT_Request_StartManualRecord, LogicKind_Request, deviceId, channel);
    msg.w[LogicMessage::W_Session] = window; // raw saving names its window in the last word
    // The limit counts UTF-8 bytes, not characters, so a folder name with accented or Chinese
    // letters reaches it sooner.
    msg.setText(kFirstText, folder.toUtf8().constData(), kSecondText - kFirstText);
    CAppThread::post(msg);
    return true;
}

bool CMonitorHandle::StopSaveData(int32_t window)
{
    int32_t deviceId = 0, channel = 0;
    if (!liveChannelOf(window, deviceId, channel))
        return false;
    LogicMessage msg = channelRequest(LOT_Request_StopManualRecord, LogicKind_Request, deviceId, channel);
    // The reply handler finds the window through this word of the request, so stopping must fill
    // it just as starting does.
    msg.w[LogicMessage::W_Session] = window;
    CAppThread::post(msg);
    return true;
}

void CMonitorHandle::StartRecord(int32_t deviceId, int32_t channel, int32_t window, const QByteArray &folder)
{
    LogicMessage msg = channelRequest(LOT_Request_StartPlanRecord, LogicKind_Request, deviceId, channel);
    // The second value is the window here, whereas the alarm requests put the alarm kind in that
    // place. The two zeros stand where those requests carry begin and end, as a plan recording
    // sends no times.
    RecordRequest{channel, window, deviceId, 0, 0}.packInto(msg);
    msg.setText(kFirstText, folder.constData(), kSecondText - kFirstText);
    CAppThread::post(msg);
}

void CMonitorHandle::StopRecord(int32_t deviceId, int32_t channel)
{
    LogicMessage msg = channelRequest(LOT_Request_StopPlanRecord, LogicKind_Request, deviceId, channel);
    CAppThread::post(msg);
}

// Names no device or channel, so the message is built directly instead of through channelRequest.
void CMonitorHandle::StopAllRecord()
{
    LogicMessage msg;
    msg.setCode(LOT_Request_StopAllRecord);
    msg.setKind(LogicKind_Request);
    CAppThread::post(msg);
}

void CMonitorHandle::AlarmStart(int32_t deviceId, int32_t channel, int32_t kind, int64_t begin, int64_t end)
{
    LogicMessage msg = channelRequest(LOT_Request_StartAlarmRecord, LogicKind_OneWay, deviceId, channel);
    // The record carries the alarm kind in its second place, and the times are narrowed to 32-bit
    // seconds to fit the message words.
    RecordRequest{channel, kind, deviceId, int32_t(begin), int32_t(end)}.packInto(msg);
    CAppThread::post(msg);
}

void CMonitorHandle::AlarmEnd(int32_t deviceId, int32_t channel, int32_t kind, int64_t begin, int64_t end)
{
    LogicMessage msg = channelRequest(LOT_Request_StopAlarmRecord, LogicKind_OneWay, deviceId, channel);
    RecordRequest{channel, kind, deviceId, int32_t(begin), int32_t(end)}.packInto(msg);
    CAppThread::post(msg);
}

void CMonitorHandle::onSaveDataReply(const LogicMessage &req, const LogicMessage &reply)
{
    // After a failed start or stop the window keeps the recording mark it had.
    if (reply.result() != 0)
        return;
    CClientCenter *center = CClientCenter::instance();
    QMutexLocker lock(&center->windowLock());
    CWndInfo *wnd = center->wndByIndex(req.w[LogicMessage::W_Session]);
    const LiveChannelRequest asked = LiveChannelRequest::from(req);
    // The window may have been given another channel while the request was under way, so the mark
    // changes only if it still shows the channel asked for. A start reply sets the mark, a stop
    // reply clears it.
    if (wnd && wnd->DeviceID() == asked.deviceId && wnd->Channel() == asked.channel)
        wnd->setManualRecording(req.code() == LOT_Request_StartManualRecord);
}

void CMonitorHandle::onRecordFileClosed(const LogicMessage &msg)
{
    const RecordFileNote closed = RecordFileNote::from(msg);
    const int32_t channel = closed.channel;
    const int32_t window = closed.window;
    const int32_t deviceId = closed.deviceId;
    CClientCenter *center = CClientCenter::instance();
    {
        // The lock covers the window record alone and is released before the file system and the
        // storage manager are used, so slow disk work does not hold up other users of the windows.
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        // A file can close while recording goes on, so the mark follows the note's flag instead of
        // simply being cleared. A window that now shows another channel is left alone, but its
        // file is still indexed below.
        if (wnd && wnd->DeviceID() == deviceId && wnd->Channel() == channel)
            wnd->setManualRecording(closed.stillRecording != 0);
    }
    const QString name = QString::fromUtf8(msg.text(kFirstText, kSecondText - kFirstText).c_str());
    const QString folder = QString::fromUtf8(msg.text(kSecondText, LogicMessage::ByteSize - kSecondText).c_str());
    // Without a name or a folder no file path can be formed; the window's mark has been updated by
    // then all the same.
    if (name.isEmpty() || folder.isEmpty())
        return;
    // The subfolder counts windows from one: window 0, folder D:/rec and name a.mp4 give
    // D:/rec/1/a.mp4. cleanPath removes the doubled slash when the folder already ends in one.
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + QString::number(window + 1) + QLatin1Char('/')
                                         + name);
    const QFileInfo file(path);
    if (!file.exists())
        return;
    // The bound is inclusive: a file of 2048 bytes is deleted without a row, one of 2049 bytes is
    // kept.
    if (file.size() <= kEmptyFileBytes) {
        QFile::remove(path);
        return;
    }
    RecordFileRow row;
    row.deviceId = uint32_t(deviceId);
    row.type = uint8_t(closed.type);
    row.channel = uint32_t(channel);
    row.window = uint32_t(window);
    row.startTime = uint32_t(closed.start);
    row.endTime = uint32_t(closed.stop);
    row.path = path.toUtf8();
    // Whole KiB, rounded down: 5000 bytes are stored as 4.
    row.fileSizeKiB = uint32_t(file.size() / 1024);
    // A device that is no longer known does not stop the indexing; the row is then inserted
    // without its provider being set here.
    if (const Zabrel_DeviceInfo *device = CDataCenter::instance()->getDeviceById(uint32_t(deviceId)))
        row.provider = device->Vendor;
    CStorageManager::instance()->insertRecordFile(row);
}
