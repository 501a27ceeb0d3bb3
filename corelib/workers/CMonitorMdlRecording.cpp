// The live-view model's local recording, colour and display requests, and its schedule thread
// that closes, indexes and reopens record files once a second.

#include "CMonitorMdl.h"

#include <QDebug>

#include <algorithm>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "COpenGLThread.h"
#include "CRealSession.h"
#include "CRecordMdl.h"
#include "CRecordSettingCache.h"
#include "ChannelNote.h"
#include "LiveViewMessages.h"
#include "RecordClock.h"
#include "RecordFileRow.h"
#include "zabrel_api_init.h"
#include "zabrel_api_recording.h"
#include "zabrel_events.h"

namespace {

constexpr int kFirstText = 56;
constexpr int kSecondText = 312;
constexpr uint32_t kRawPacketSeconds = 3 * 60;
constexpr int kScheduleMs = 1000;

// Every request of this route names its device and channel in the same words.
int32_t deviceOf(const RoutedMessage &m)
{
    return LiveChannelRequest::from(m.msg).deviceId;
}
int32_t channelOf(const RoutedMessage &m)
{
    return LiveChannelRequest::from(m.msg).channel;
}

QString firstText(const RoutedMessage &m)
{
    return QString::fromUtf8(m.msg.text(kFirstText, kSecondText - kFirstText).c_str());
}

bool recordPlanProgram()
{
    return CDataCenter::instance()->clientType() == ZabrelClientType_Thessor;
}

// Packet time in seconds; a packet of less than a minute would cut a file on every pass.
uint32_t packetSeconds(int32_t minutes)
{
    return uint32_t(std::max(minutes, 1)) * 60u;
}

uint32_t ageOf(const SessionRecordBlock &b, uint32_t now)
{
    return now >= b.start ? now - b.start : 0;
}

} // namespace

// ---- routing ------------------------------------------------------------------------------

bool CMonitorMdl::handleRecordingRequest(const RoutedMessage &msg, int32_t &result)
{
    switch (msg.msg.code()) {
    case LOT_Request_StartManualRecord:
        result = HandleStartSaveData(msg);
        return true;
    case LOT_Request_StopManualRecord:
        result = HandleStopSaveData(msg);
        return true;
    case LOT_Request_StartPlanRecord:
        result = HandleStartRecord(msg);
        return true;
    case LOT_Request_StopPlanRecord:
        result = HandleStopRecord(msg);
        return true;
    case LOT_Request_StopAllRecord:
        result = HandleStopAllRecord(msg);
        return true;
    default:
        result = 0;
        return handleRecordingNotify(msg); // never answered, however they were sent
    }
}

bool CMonitorMdl::handleRecordingNotify(const RoutedMessage &msg)
{
    switch (msg.msg.code()) {
    case LOT_Request_StartAlarmRecord:
        HandleAlarmStart(msg);
        return true;
    case LOT_Request_StopAlarmRecord:
        HandleAlarmEnd(msg);
        return true;
    case LOT_Request_SetColor:
        HandleSetColor(msg);
        return true;
    case LOT_Request_DisplayRegion:
        HandleDisplayRegion(msg);
        return true;
    case LOT_Request_EnableRender:
        HandleSetRenderStatus(msg);
        return true;
    case LOT_Request_SetFluency:
        HandleSetFluencyLevel(msg);
        return true;
    case LOT_Request_QueryOpenGL:
        HandleOpenGLTest(msg);
        return true;
    default:
        return false;
    }
}

bool CMonitorMdl::isRecording(int32_t deviceId, int32_t channel) const
{
    // Asked on the caller's thread (the GUI's record button): answered from the kept state,
    // which every use of the session refreshes, so a session busy with its device is not
    // waited for.
    std::lock_guard<std::mutex> lock(m_keptMutex);
    const auto it = m_kept.find(sessionKey(uint32_t(deviceId), channel));
    return it != m_kept.end() && it->second.recording;
}

// ---- record file closed --------------------------------------------------------------------

void CMonitorMdl::notifyRecordFile(const CRealSession &session, int32_t kind, int32_t stillRecording, int32_t type)
{
    const SessionRecordBlock &b = session.block(SessionRecordKind(kind));
    RoutedMessage note;
    RecordFileNote{session.channel(),           stillRecording,   session.windowNumber(), type,
                   int32_t(session.deviceId()), int32_t(b.start), int32_t(b.stop)}
        .packInto(note.msg);
    note.msg.setText(kFirstText, b.fileName.toUtf8().constData(), kSecondText - kFirstText);
    note.msg.setText(kSecondText, b.folder.toUtf8().constData(), LogicMessage::ByteSize - kSecondText);
    sendToApplication(note, LOT_Notify_RecordFileClosed);
}

void CMonitorMdl::sendToApplication(RoutedMessage &note, int32_t code)
{
    note.msg.setCode(code);
    note.msg.setKind(LogicKind_OneWay);
    note.source = Route_Monitor;
    note.target = Route_Application;
    sendMessage(note);
}

void CMonitorMdl::postChannelNote(int32_t code, int32_t deviceId, int32_t channel, int32_t value2, int32_t value3)
{
    RoutedMessage note;
    note.msg.w[LogicMessage::W_DeviceId] = deviceId;
    ChannelNote{channel, value2, value3, 0}.packInto(note.msg);
    sendToApplication(note, code);
}

// ---- raw saving and recording requests -----------------------------------------------------

int32_t CMonitorMdl::HandleStartSaveData(const RoutedMessage &msg)
{
    SessionUse session = useSession(msg);
    if (!session || session->block(SessionRecord_RawSave).flag)
        return -1;
    if (!session->StartSaveData(0, firstText(msg)))
        return -1;
    startScheduleThread();
    reply(msg, 0);
    return 0;
}

int32_t CMonitorMdl::HandleStopSaveData(const RoutedMessage &msg)
{
    SessionUse session = useSession(msg);
    if (!session || !session->block(SessionRecord_RawSave).flag)
        return -1;
    session->StopSaveData();
    reply(msg, 0);
    notifyRecordFile(*session, SessionRecord_RawSave, 0, RecordFile_Other);
    return 0;
}

bool CMonitorMdl::recordDiskHasRoom()
{
    CRecordSettingCache &cache = CRecordSettingCache::instance();
    QStringList disks;
    int32_t reserveMB = 0;
    if (recordPlanProgram()) {
        cache.load();
        const PlanProgramSettings settings = cache.planSettings();
        disks = settings.disks;
        reserveMB = settings.diskReserve; // the stored number itself, unlike the disk guard
    } else {
        const MainRecordSettings settings = cache.mainSettings();
        disks = settings.disks;
        reserveMB = settings.leaveSpace;
    }
    for (const QString &disk : disks)
        if (CRecordMdl::freeAboveReserve(disk, reserveMB) > 0)
            return true;
    return false;
}

int32_t CMonitorMdl::HandleStartRecord(const RoutedMessage &msg)
{
    if (!recordDiskHasRoom())
        return -1;
    const int32_t window = RecordRequest::from(msg.msg).windowOrKind;
    SessionUse session = useSession(msg);
    if (!session)
        return -1;
    if (session->isRecording()) {
        if (session->windowNumber() == window)
            return -1;
        // The recording moves to the other window's folder; the file so far is indexed like
        // any other closed file, not left on the disk unknown to playback.
        if (session->StopRecord())
            notifyRecordFile(*session, SessionRecord_Manual, 0, RecordFile_Other);
        session->setWindowNumber(window);
    }
    CClientCenter::instance()->notifyClient(ClientEvent_Device, DeviceEvent_ManualRecordStarted, deviceOf(msg),
                                            channelOf(msg), session->windowNumber(), 0, 0, 0);
    if (!session->StartRecord(0, firstText(msg)))
        return -1;
    startScheduleThread();
    reply(msg, 0);
    return 0;
}

int32_t CMonitorMdl::HandleStopRecord(const RoutedMessage &msg)
{
    SessionUse session = useSession(msg);
    if (!session || !session->isRecording())
        return -1;
    session->StopRecord();
    CClientCenter::instance()->notifyClient(ClientEvent_Device, DeviceEvent_ManualRecordStopped, deviceOf(msg),
                                            channelOf(msg), -1, 0, 0, 0);
    reply(msg, 0);
    notifyRecordFile(*session, SessionRecord_Manual, 0, RecordFile_Other);
    return 0;
}

int32_t CMonitorMdl::HandleStopAllRecord(const RoutedMessage &)
{
    stopAllRecord();
    return 1;
}

void CMonitorMdl::stopAllRecord()
{
    const bool planProgram = recordPlanProgram();
    for (const auto &entry : allSlots()) {
        SessionUse use(this, entry.first, entry.second);
        if (entry.second->retired || !use)
            continue;
        CRealSession &session = *use;
        if (session.isRecording() && session.StopRecord())
            notifyRecordFile(session, SessionRecord_Manual, 0, planProgram ? RecordFile_Timed : RecordFile_Other);
        if (!planProgram)
            continue;
        if (session.isMotionRecording() && session.StopMotionRecord())
            notifyRecordFile(session, SessionRecord_Motion, 1, RecordFile_Motion);
        if (session.isAlarmRecording() && session.StopAlarmRecord())
            notifyRecordFile(session, SessionRecord_Alarm, 1, RecordFile_Alarm);
    }
}

void CMonitorMdl::finishSessionFiles(CRealSession &session)
{
    // Raw saving stops whenever it runs, whatever the window record says: a file left behind
    // by the closing session would never be finished.
    if (session.block(SessionRecord_RawSave).flag) {
        session.StopSaveData();
        notifyRecordFile(session, SessionRecord_RawSave, 0, RecordFile_Other);
    }
    if (session.isRecording() && session.StopRecord())
        notifyRecordFile(session, SessionRecord_Manual, 0, RecordFile_Other);
    // The record-plan program's event recordings end with the video too.
    if (session.isMotionRecording() && session.StopMotionRecord())
        notifyRecordFile(session, SessionRecord_Motion, 0, RecordFile_Motion);
    if (session.isAlarmRecording() && session.StopAlarmRecord())
        notifyRecordFile(session, SessionRecord_Alarm, 0, RecordFile_Alarm);
}

// ---- alarm-driven recording ------------------------------------------------------------------

bool CMonitorMdl::isOutsidePlan(const ThessorTimeInfo &plan, const QDateTime &now, int32_t kind)
{
    const uint32_t bit = kind == 2   ? ThessorRecordType_Motion
                         : kind == 1 ? ThessorRecordType_Alarm
                                     : ThessorRecordType_Normal;
    return CRecordSettingCache::coveringPeriod(plan, now, bit) < 0;
}

void CMonitorMdl::HandleAlarmStart(const RoutedMessage &msg)
{
    const int32_t kind = RecordRequest::from(msg.msg).windowOrKind;
    if (kind != 1 && kind != 2)
        return;
    SessionUse session = useSession(msg);
    if (!session)
        return;
    // The record-plan program records inside the channel's plan periods of the kind; the main
    // program records whenever it asks (its own switch decides), for the time it asks.
    const bool planProgram = recordPlanProgram();
    ThessorTimeInfo plan{};
    if (planProgram
        && !CDataCenter::instance()->GetThessorTimeByIDandChannel(&plan, deviceOf(msg), channelOf(msg),
                                                                  CDataCenter::ThessorFromMemory))
        return;
    if (planProgram && isOutsidePlan(plan, RecordClock::now(), kind))
        return;
    const bool motion = kind == 2;
    SessionRecordBlock &b = session->block(motion ? SessionRecord_Motion : SessionRecord_Alarm);
    const bool running = motion ? session->isMotionRecording() : session->isAlarmRecording();
    if (running) {
        ++b.activeAlarms;
        return;
    }
    b.activeAlarms = 1;
    const QString folder = CRecordSettingCache::instance().recordFolder();
    if (folder.isEmpty())
        return; // counted; no disk is chosen yet
    // The file begins with the pre-alarm video the channel holds (Zabrel_Client_SetPreRecordTime),
    // and its record with that video: a begin asked for before it is not claimed.
    const bool started = motion ? session->StartMotionRecord(2, folder) : session->StartAlarmRecord(1, folder);
    if (started && !planProgram)
        startScheduleThread(); // it ends the recording once the alarm has ended
}

void CMonitorMdl::HandleAlarmEnd(const RoutedMessage &msg)
{
    const int32_t kind = RecordRequest::from(msg.msg).windowOrKind;
    if (kind != 1 && kind != 2)
        return;
    SessionUse session = useSession(msg);
    if (!session)
        return;
    const bool motion = kind == 2;
    SessionRecordBlock &b = session->block(motion ? SessionRecord_Motion : SessionRecord_Alarm);
    // An end without a start never leaves a negative count behind.
    b.activeAlarms = std::max(b.activeAlarms - 1, 0);
    // An end without a time (the record-plan program's stop passes 0) ends the alarm now: the
    // post-alarm delay runs from here, not from 1970.
    const uint32_t end = uint32_t(RecordRequest::from(msg.msg).end);
    b.stop = end > 0 ? end : RecordClock::seconds();
    motion ? session->isMotionRecording() : session->isAlarmRecording();
}

// ---- colour, display, rendering, fluency ----------------------------------------------------

void CMonitorMdl::HandleSetColor(const RoutedMessage &msg)
{
    SessionUse session = useSession(msg);
    if (!session)
        return;
    const ColorRequest colour = ColorRequest::from(msg.msg);
    session->SetColor(colour.brightness, colour.contrast, colour.saturation, colour.hue);
    postChannelNote(LOT_Notify_ColorChanged, deviceOf(msg), channelOf(msg), -1, 0);
}

void CMonitorMdl::HandleDisplayRegion(const RoutedMessage &msg)
{
    SessionUse session = useSession(msg);
    if (!session)
        return;
    const int32_t *w = msg.msg.w;
    const QPoint topLeft(w[kFirstText / 4], w[kFirstText / 4 + 1]);
    const QPoint bottomRight(w[kSecondText / 4], w[kSecondText / 4 + 1]);
    const DisplayRegionRequest region = DisplayRegionRequest::from(msg.msg);
    session->DisplayRegion(msg.msg.windowHandle, topLeft, bottomRight, region.reference1, region.reference2,
                           region.enable != 0);
}

void CMonitorMdl::HandleSetRenderStatus(const RoutedMessage &msg)
{
    const RenderRequest asked = RenderRequest::from(msg.msg);
    const int32_t first = asked.first;
    const int32_t end = asked.end;
    const bool render = asked.render != 0;
    const int32_t last = end == -1 ? first + 1 : end;
    const auto entries = allSlots();
    for (int32_t window = first; window < last; ++window) {
        for (const auto &entry : entries) {
            SessionUse use(this, entry.first, entry.second);
            if (!entry.second->retired && use && use->displayWindow() == window)
                use->SetRenderStatus(render);
        }
    }
}

void CMonitorMdl::HandleSetFluencyLevel(const RoutedMessage &msg)
{
    const int32_t level = std::clamp(LiveSettingRequest::from(msg.msg).value, 1, 7);
    CDataCenter::instance()->setFluencyLevel(level);
    for (const auto &entry : allSlots()) {
        SessionUse use(this, entry.first, entry.second);
        if (!entry.second->retired && use)
            use->SetFluencyLevel(level);
    }
}

void CMonitorMdl::HandleOpenGLTest(const RoutedMessage &)
{
    // Only while the flag is not set; an answer that the GUI thread gives late still counts.
    COpenGLThread::testIntoFlag();
}

// ---- schedule thread ---------------------------------------------------------------------------

void CMonitorMdl::startScheduleThread()
{
    std::lock_guard<std::mutex> lock(m_scheduleMutex);
    if (m_scheduleThread.joinable())
        return;
    m_scheduleStop = false;
    m_scheduleThread = std::thread([this] {
        std::unique_lock<std::mutex> wait(m_scheduleMutex);
        while (!m_scheduleStop) {
            wait.unlock();
            scheduleCheck(RecordClock::now());
            wait.lock();
            m_scheduleWake.wait_for(wait, std::chrono::milliseconds(kScheduleMs), [this] { return m_scheduleStop; });
        }
    });
}

void CMonitorMdl::stopScheduleThread()
{
    {
        std::lock_guard<std::mutex> lock(m_scheduleMutex);
        m_scheduleStop = true;
    }
    m_scheduleWake.notify_all();
    if (m_scheduleThread.joinable())
        m_scheduleThread.join();
}

bool CMonitorMdl::scheduleThreadRunning() const
{
    return m_scheduleThread.joinable();
}

void CMonitorMdl::scheduleCheck(const QDateTime &now)
{
    for (const auto &entry : allSlots()) {
        // A session busy with its device (an open waiting for an answer) is checked on the next
        // pass rather than waited for.
        SessionUse use(this, entry.first, entry.second, std::try_to_lock);
        if (use && !entry.second->retired)
            checkSessionFiles(*use, now);
    }
}

void CMonitorMdl::checkSessionFiles(CRealSession &session, const QDateTime &now)
{
    const uint32_t second = uint32_t(now.toSecsSinceEpoch());
    const bool planProgram = recordPlanProgram();
    const PlanProgramSettings plan = CRecordSettingCache::instance().planSettings();

    SessionRecordBlock &raw = session.block(SessionRecord_RawSave);
    if (raw.flag && ageOf(raw, second) >= kRawPacketSeconds) {
        const QString base = raw.base;
        session.StopSaveData();
        notifyRecordFile(session, SessionRecord_RawSave, 1, RecordFile_Other);
        session.StartSaveData(0, base);
    }

    const int32_t manualMinutes = planProgram ? plan.filePacketTime
                                              : CRecordSettingCache::instance().mainSettings().packageTime;
    SessionRecordBlock &manual = session.block(SessionRecord_Manual);
    if (manual.flag && ageOf(manual, second) >= packetSeconds(manualMinutes) && session.StopRecord())
        notifyRecordFile(session, SessionRecord_Manual, 1, planProgram ? RecordFile_Timed : RecordFile_Other);

    if (!planProgram) {
        // The main program's event recordings end as soon as their alarms have ended.
        for (const SessionRecordKind kind : {SessionRecord_Motion, SessionRecord_Alarm}) {
            SessionRecordBlock &b = session.block(kind);
            if (!b.flag || b.activeAlarms > 0 || second < b.stop)
                continue;
            const bool motion = kind == SessionRecord_Motion;
            if (motion ? session.StopMotionRecord() : session.StopAlarmRecord())
                notifyRecordFile(session, kind, 0, motion ? RecordFile_Motion : RecordFile_Alarm);
        }
        return;
    }
    ThessorTimeInfo week{};
    const bool hasWeek = CDataCenter::instance()->GetThessorTimeByIDandChannel(&week, int32_t(session.deviceId()),
                                                                               session.channel(),
                                                                               CDataCenter::ThessorFromMemory);
    for (const SessionRecordKind kind : {SessionRecord_Motion, SessionRecord_Alarm}) {
        SessionRecordBlock &b = session.block(kind);
        if (!b.flag)
            continue;
        const bool motion = kind == SessionRecord_Motion;
        const int32_t type = motion ? RecordFile_Motion : RecordFile_Alarm;
        const bool inside = hasWeek && !isOutsidePlan(week, now, motion ? 2 : 1);
        const auto stop = [&] {
            if (motion ? session.StopMotionRecord() : session.StopAlarmRecord())
                notifyRecordFile(session, kind, 1, type);
        };
        if (!inside) {
            stop(); // its period is over, or the channel lost its plan: the recording ends
        } else if (ageOf(b, second) >= packetSeconds(plan.filePacketTime)) {
            const QString base = b.base;
            stop();
            motion ? session.StartMotionRecord(2, base) : session.StartAlarmRecord(1, base);
        } else if (b.activeAlarms <= 0 && second >= b.stop + uint32_t(std::max(plan.alarmRecordDelay, 0))) {
            stop();
        }
    }
}
