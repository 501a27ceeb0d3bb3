// Local files of a live-video session: raw saving and the three recording kinds. The session
// chooses folder and name and keeps the kind's block; the decode channel of the display window
// writes the file.

#include "CRealSession.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "NewFile.h"
#include "PathUtils.h"
#include "RecordClock.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"
#include "zabrel_records.h"
#include "zabrel_vendor.h"

namespace {

constexpr const char *kTimeFormat = "yyyyMMddhhmmsszzz";

// Protocol values whose recordings the player library writes as AVI files.
QString kindFolder(SessionRecordKind kind, const QString &base)
{
    switch (kind) {
    case SessionRecord_Motion:
        return base + QStringLiteral("/Motion");
    case SessionRecord_Alarm:
        return base + QStringLiteral("/Alarm");
    default:
        return base;
    }
}

} // namespace

QString CRealSession::recordFileFolder(SessionRecordKind kind, const QString &base, int32_t window)
{
    QString folder = kindFolder(kind, base) + QLatin1Char('/') + QString::number(window + 1);
    if (kind != SessionRecord_RawSave)
        folder.replace(QStringLiteral("//"), QStringLiteral("/"));
    return folder;
}

QString CRealSession::recordFileName(SessionRecordKind kind, int32_t protocol, const QDateTime &start)
{
    const QString time = start.toString(QLatin1String(kTimeFormat));
    const bool avi = kind == SessionRecord_RawSave || vendorServesVispel(protocol);
    return time + (avi ? QStringLiteral(".avi") : QStringLiteral(".h264"));
}

bool CRealSession::StartSaveData(int32_t saveType, const QString &base)
{
    SessionRecordBlock &b = m_blocks[SessionRecord_RawSave];
    b.base = base;
    b.folder = base;
    const QString folder = recordFileFolder(SessionRecord_RawSave, base, m_window);
    makePath(folder);
    CDataCenter *data = CDataCenter::instance();
    if (!data || !data->getDeviceById(m_deviceId))
        return false;
    const QDateTime now = RecordClock::now();
    const QString name = recordFileName(SessionRecord_RawSave, 0, now);
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (!channel)
        return false;
    const QString made = b.flag ? folder + QLatin1Char('/') + name : createNewFile(folder, name);
    if (made.isEmpty())
        return false;
    const bool result = channel->StartSaveData(0, made.toUtf8().constData(), saveType);
    if (!result && !b.flag)
        QFile::remove(made); // the empty file made for it
    b.flag = result;
    if (result) {
        b.fileName = QFileInfo(made).fileName();
        b.start = uint32_t(now.toSecsSinceEpoch());
    }
    return result;
}

void CRealSession::StopSaveData()
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (!channel)
        return;
    SessionRecordBlock &b = m_blocks[SessionRecord_RawSave];
    b.flag = false;
    b.stop = RecordClock::seconds();
    channel->StopSaveData(0);
}

bool CRealSession::startRecording(SessionRecordKind kind, const QString &base)
{
    SessionRecordBlock &b = m_blocks[kind];
    b.base = base;
    b.folder = kindFolder(kind, base);
    const QString folder = recordFileFolder(kind, base, m_window);
    makePath(folder);
    CDataCenter *data = CDataCenter::instance();
    Zabrel_DeviceInfo device;
    if (!data || !data->copyDeviceById(m_deviceId, &device))
        return false;
    const QDateTime now = RecordClock::now();
    const QString name = recordFileName(kind, int32_t(device.Vendor), now);
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (!channel)
        return false;
    bool writing = false;
    switch (kind) {
    case SessionRecord_Manual:
        writing = channel->isRecording();
        break;
    case SessionRecord_Motion:
        writing = channel->isMotionRecording();
        break;
    default:
        writing = channel->isAlarmRecording();
        break;
    }
    bool result = true;
    if (!writing) {
        // The writers append to the file they are given: it is made new, so a recording of
        // another kind or one started again in the same millisecond gets a name of its own.
        const QString made = createNewFile(folder, name);
        const QByteArray path = made.toUtf8();
        if (made.isEmpty())
            result = false;
        else if (kind == SessionRecord_Manual)
            result = channel->StartRecord(0, path.constData());
        else if (kind == SessionRecord_Motion)
            result = channel->StartMotionRecord(0, path.constData());
        else
            result = channel->StartAlarmRecord(0, path.constData());
        if (!result && !made.isEmpty())
            QFile::remove(made); // the empty file made for it
        if (result) {
            b.fileName = QFileInfo(made).fileName();
            b.start = uint32_t(now.toSecsSinceEpoch());
            // An event recording begins with the channel's held video: its record begins
            // where that video does.
            if (kind != SessionRecord_Manual) {
                const uint32_t held = (channel->preRecordedMs(kind == SessionRecord_Motion) + 500) / 1000;
                b.start -= std::min(held, b.start);
            }
        }
    }
    if (result != b.flag)
        CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_RecordStarted, int32_t(m_deviceId),
                                                m_channel, m_window, result ? 1 : 0, 0, 0);
    b.flag = result;
    return result;
}

bool CRealSession::stopRecording(SessionRecordKind kind)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (!channel)
        return false;
    SessionRecordBlock &b = m_blocks[kind];
    b.flag = false;
    b.stop = RecordClock::seconds();
    int32_t h265 = 0;
    bool closed = false;
    switch (kind) {
    case SessionRecord_Manual:
        closed = channel->StopRecord(0, &h265);
        break;
    case SessionRecord_Motion:
        closed = channel->StopMotionRecord(0, &h265);
        break;
    default:
        closed = channel->StopAlarmRecord(0, &h265);
        break;
    }
    if (closed && h265 && b.fileName.endsWith(QLatin1String("avi"))) {
        // The channel went on in a raw file when the stream turned out to be H.265.
        b.fileName.chop(3);
        b.fileName += QStringLiteral("h265");
    }
    if (closed)
        CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_RecordStopped, int32_t(m_deviceId),
                                                m_channel, m_window, 1, 0, 0);
    return closed;
}

bool CRealSession::queryRecording(SessionRecordKind kind)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    bool writing = false;
    if (channel) {
        switch (kind) {
        case SessionRecord_Manual:
            writing = channel->isRecording();
            break;
        case SessionRecord_Motion:
            writing = channel->isMotionRecording();
            break;
        default:
            writing = channel->isAlarmRecording();
            break;
        }
    }
    m_blocks[kind].flag = writing;
    return writing;
}

bool CRealSession::StartRecord(int32_t, const QString &base)
{
    return startRecording(SessionRecord_Manual, base);
}
bool CRealSession::StartMotionRecord(int32_t, const QString &base)
{
    return startRecording(SessionRecord_Motion, base);
}
bool CRealSession::StartAlarmRecord(int32_t, const QString &base)
{
    return startRecording(SessionRecord_Alarm, base);
}
bool CRealSession::StopRecord()
{
    return stopRecording(SessionRecord_Manual);
}
bool CRealSession::StopMotionRecord()
{
    return stopRecording(SessionRecord_Motion);
}
bool CRealSession::StopAlarmRecord()
{
    return stopRecording(SessionRecord_Alarm);
}
bool CRealSession::isRecording()
{
    return queryRecording(SessionRecord_Manual);
}
bool CRealSession::isMotionRecording()
{
    return queryRecording(SessionRecord_Motion);
}
bool CRealSession::isAlarmRecording()
{
    return queryRecording(SessionRecord_Alarm);
}
