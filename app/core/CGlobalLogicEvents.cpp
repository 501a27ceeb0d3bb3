// CGlobalLogic: the receiving half. The library calls onClientEvent on its own threads (and, for
// a few exports, on the caller's thread); each (class, code) becomes its signals, with library
// memory copied into owned values before the callback returns.
#include "CGlobalLogic.h"

#include <cstring>

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>

#include "AlarmState.h"
#include "CGlobalData.h"
#include "CMainIni.h"
#include "CSqlLogManager.h"
#include "GroupNameText.h"
#include "IAlarmRecorder.h"
#include "IAlarmSound.h"
#include "IStartupWindows.h"
#include "TextCodec.h"
#include "ZabrelClientError.h"
#include "core/LunvikLog.h"
#include "zabrel_configcommands.h"

namespace {

// The longest text an event points at (file names and messages of the library).
constexpr size_t kMaxEventText = 4096;
// Number of windows, from 0 up, that dispatchMedia asks about when a plate picture comes with a
// device and a channel but no window.
constexpr int kWindowSearch = 320;

// Copies the text into an owned string, since the library's memory is only lent for the length of
// the callback. Null gives an empty string. The room limits how far the conversion may read.
QString eventText(intptr_t data, size_t room = kMaxEventText)
{
    return data == 0 ? QString() : fromLocalField(reinterpret_cast<const char *>(data), room);
}

// Room of each of the two texts that lie one behind the other in a download progress event. It is
// both the offset of the second text and the limit for reading either.
constexpr size_t kDownloadTextRoom = 256;

// Reads the second text of such a pair. It may be used only on events that carry both, as it reads
// 256 bytes beyond the pointer it is given.
QString secondText(intptr_t data)
{
    return data == 0 ? QString()
                     : fromLocalField(reinterpret_cast<const char *>(data) + kDownloadTextRoom, kDownloadTextRoom);
}

// Shows a toast on the GUI thread, from whichever thread the event came.
void queueToast(const QString &text)
{
    // A library thread can report while no application object exists, at start-up or shutdown.
    // There is no event loop to show a toast then, so the text is dropped.
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr)
        return;
    // The application object is the context, so the toast is shown in the thread that object lives
    // in. The text is captured by value because the caller returns before it is shown.
    QMetaObject::invokeMethod(
        app, [text] { startupWindows().showToast(text); }, Qt::QueuedConnection);
}

// Tells the operator which devices the library moved into listed groups, or left out, when it
// loaded the device list (the lines of event (7, 6)).
void sayDeviceListMended(const QString &lines)
{
    // One line per change, tab-separated: "moved", a count and a group's name; "refused", a
    // count and the IDs of the rows left out; "flagged", a count and the IDs of listed rows that
    // break the rules.
    QStringList moves;
    QString refused;
    QString flagged;
    for (const QString &line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList part = line.split(QLatin1Char('\t'));
        // A line needs all three fields. Shorter ones are skipped, as part.at(2) would be out of
        // range.
        if (part.size() < 3)
            continue;
        // There can be several moves, so they are collected: a line with "moved", 3 and Lobby
        // becomes 3 into "Lobby". The refused and flagged texts hold one line each, and a later
        // line of the same kind replaces the earlier. Both values go into one arg() call, so a
        // percent sign with a digit in a group's name is not taken for a placeholder.
        if (part.at(0) == QLatin1String("moved"))
            moves.append(QCoreApplication::translate("CGlobalLogic", "%1 into \"%2\"")
                             .arg(part.at(1), GroupNameText::shown(part.at(2))));
        else if (part.at(0) == QLatin1String("refused"))
            refused = QCoreApplication::translate(
                          "CGlobalLogic",
                          "%1 devices of the device list are not listed: their rows break the rules of a device "
                          "(IDs %2).")
                          .arg(part.at(1), part.at(2));
        else if (part.at(0) == QLatin1String("flagged"))
            flagged = QCoreApplication::translate("CGlobalLogic",
                                                  "%1 devices of the device list break the rules of a device (IDs "
                                                  "%2): edit or remove them in the Device Manager.")
                          .arg(part.at(1), part.at(2));
    }
    // All sentences are joined into a single toast. When no line was understood the list is empty
    // and nothing is shown.
    QStringList said;
    if (!moves.isEmpty())
        said.append(QCoreApplication::translate(
                        "CGlobalLogic",
                        "Devices that were in no group list (their group was removed, or held more than 512 "
                        "devices) were moved: %1.")
                        .arg(moves.join(QStringLiteral(", "))));
    if (!refused.isEmpty())
        said.append(refused);
    if (!flagged.isEmpty())
        said.append(flagged);
    if (!said.isEmpty())
        queueToast(said.join(QLatin1Char(' ')));
}

// Whether the operator wants alarms of this type. dispatchAlarm calls it from its queued part, in
// the GUI thread, because the settings belong to that thread. A type without a case counts as
// switched off.
bool alarmTypeEnabled(int type)
{
    switch (type) {
    case AlarmLog_VideoLoss:
        return CMainIni::getVideoLoss();
    case AlarmLog_IOAlarm:
        return CMainIni::getIOAlarm();
    case AlarmLog_MotionDetect:
        return CMainIni::getMotionDetect();
    case AlarmLog_VideoAnalyse:
        return CMainIni::getVAalarm();
    case AlarmLog_CameraMasking:
        return CMainIni::getBlindDetect();
    case AlarmLog_DiskFull:
        return CMainIni::getDiskFull();
    case AlarmLog_DiskError:
        return CMainIni::getDiskError();
    default:
        return false;
    }
}

// The sound file of an alarm type when its sound switch is on, else empty.
QString alarmSoundFile(int type)
{
    switch (type) {
    case AlarmLog_VideoLoss:
        return CMainIni::getSoundVL() ? QStringLiteral("lost.wav") : QString();
    case AlarmLog_IOAlarm:
        return CMainIni::getSoundIOAlarm() ? QStringLiteral("outAlarm.wav") : QString();
    case AlarmLog_MotionDetect:
        return CMainIni::getSoundMD() ? QStringLiteral("motion.wav") : QString();
    case AlarmLog_VideoAnalyse:
        return CMainIni::getSoundVA() ? QStringLiteral("analyze.wav") : QString();
    case AlarmLog_CameraMasking:
        return CMainIni::getSoundBD() ? QStringLiteral("cover.wav") : QString();
    case AlarmLog_DiskFull:
        return CMainIni::getSoundDF() ? QStringLiteral("diskfull.wav") : QString();
    case AlarmLog_DiskError:
        return CMainIni::getSoundDE() ? QStringLiteral("diskerror.wav") : QString();
    default:
        return QString();
    }
}

} // namespace

// The callback given to the library, which knows no objects: the user pointer carries the
// CGlobalLogic and a null one drops the event. It runs on the library's thread, so the dispatch
// methods emit signals, copy data or queue work and don't touch widgets themselves.
void CGlobalLogic::onClientEvent(int32_t eventClass, int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t data,
                                 int32_t p4, int32_t p5, void *user)
{
    auto *logic = static_cast<CGlobalLogic *>(user);
    if (logic != nullptr)
        logic->dispatch(eventClass, code, ClientEventValues{p1, p2, p3, data, p4, p5});
}

// Both names are captured by value, because the notice is filled later in this object's thread.
void CGlobalLogic::sayStoreDamaged(const QString &file, const QString &copy)
{
    noteDamage([file, copy](DamageNotice &notice) { notice.keptAside(file, copy); });
}

// Adds one report to the shared damage notice. The work is queued to this object, so m_damage and
// m_damageSay are touched in one thread only, whichever thread reported, and need no lock.
void CGlobalLogic::noteDamage(std::function<void(DamageNotice &)> add)
{
    QMetaObject::invokeMethod(
        this,
        [this, add] {
            add(m_damage);
            m_damageSay->start(); // again from the latest report
        },
        Qt::QueuedConnection);
}

// May be called from any thread, as queueToast does the change to the GUI thread.
void CGlobalLogic::sayLogWriteFailed(const QString &error)
{
    queueToast(tr("Log entries could not be written (%1); the log misses them.").arg(error));
}

// Routes by event class; each class then has its own switch by code. Unknown classes and codes are
// ignored, so a library that reports more than is handled here does no harm.
void CGlobalLogic::dispatch(int32_t eventClass, int32_t code, const ClientEventValues &v)
{
    switch (eventClass) {
    case ClientEvent_Device:
        dispatchDevice(code, v);
        break;
    case ClientEvent_LivePlay:
        dispatchLivePlay(code, v);
        break;
    case ClientEvent_Media:
        dispatchMedia(code, v);
        break;
    case ClientEvent_Configure:
        dispatchConfigure(code, v);
        break;
    case ClientEvent_MessageText:
        dispatchMessageText(code, v);
        break;
    case ClientEvent_Alarm:
        dispatchAlarm(code, v);
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchMessageText(int32_t code, const ClientEventValues &v)
{
    // The texts come in two encodings. The failure to open the database and the playback error are
    // in the local code page and go through eventText; the device list and damage reports are
    // UTF-8. Reading one as the other would garble names with letters outside ASCII.
    const intptr_t data = v.data;
    switch (code) {
    case MessageTextEvent_DatabaseOpenFailed:
        // Texts are in the local 8-bit code page.
        if (data != 0)
            queueToast(eventText(data));
        break;
    case MessageTextEvent_PlaybackError:
        // The window, the mode, the library's result.
        emit playbackStartFailed(v.p1, v.p2, v.p3, data != 0 ? eventText(data) : QString());
        break;
    // The lines of this text are machine-readable, so they go to sayDeviceListMended, which builds
    // the translated sentences.
    case MessageTextEvent_DeviceListMended:
        if (data != 0)
            sayDeviceListMended(QString::fromUtf8(reinterpret_cast<const char *>(data)));
        break;
    case MessageTextEvent_StoreDamaged:
        if (data != 0) {
            // The damaged file and its kept copy, a line apart.
            const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data));
            // The first line is the file and everything after the first line break is the copy.
            // Without a line break the copy is empty.
            sayStoreDamaged(text.section(QLatin1Char('\n'), 0, 0), text.section(QLatin1Char('\n'), 1));
        }
        break;
    case MessageTextEvent_RowsDamaged:
        if (data != 0) {
            // The file, then the rows' names a line each.
            QStringList lines = QString::fromUtf8(reinterpret_cast<const char *>(data)).split(QLatin1Char('\n'));
            // Taking the first element needs no check: split() returns at least one part, even for
            // an empty text. What remains are the row names, possibly none.
            const QString file = lines.takeFirst();
            noteDamage([file, lines](DamageNotice &notice) { notice.rowsDamaged(file, lines); });
        }
        break;
    case MessageTextEvent_StoreEmpty:
        if (data != 0) {
            const QString file = QString::fromUtf8(reinterpret_cast<const char *>(data));
            noteDamage([file](DamageNotice &notice) { notice.holdsNoUser(file); });
        }
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchDevice(int32_t code, const ClientEventValues &v)
{
    const DeviceEventFields f = DeviceEventFields::of(v);
    switch (code) {
    // A positive result is reduced to 1, since receivers test for exactly 1 as online: a result of
    // 57 is sent as 1. Zero and negative results pass unchanged, so the reason for a failed login
    // survives. The case then falls through on purpose, because a login also changes the record.
    case DeviceEvent_LoginResult:
        emit updateDeviceStatus(f.device, f.result > 0 ? 1 : f.result);
        [[fallthrough]];
    case DeviceEvent_DataChanged: {
        Zabrel_DeviceInfo device;
        // The structure is not initialised here, so it is sent only after a successful read. A
        // device deleted in the meantime simply causes no update.
        if (readDevice(f.device, &device) >= 1)
            emit updateDeviceInfo(device);
        break;
    }
    case DeviceEvent_LinkLost:
        emit updateDeviceStatus(f.device, 0);
        break;
    // Calls the handler directly instead of emitting a signal, so the log entry for talk is
    // written on the event's thread.
    case DeviceEvent_TalkStarted:
        onUpdateTalkStatus(f.device, 1);
        break;
    case DeviceEvent_TalkStopped:
        onUpdateTalkStatus(f.device, 0);
        break;
    case DeviceEvent_Rebooted:
        emit notifyRebootResult(f.device, f.result);
        break;
    case DeviceEvent_LogEntry: {
        // Zeroed first, so an event without data still sends a defined, empty entry along with its
        // result. The record is copied because the library's memory must not be used after the
        // callback. The same holds for the record search below.
        Zabrel_LogInfo entry{};
        if (f.data != 0)
            std::memcpy(&entry, reinterpret_cast<const void *>(f.data), sizeof(entry));
        emit deviceLogInfoSearch(entry, f.result);
        break;
    }
    case DeviceEvent_LogPageEnd:
        // The states of the previous and the next page buttons.
        emit emitLoginfoDeviceBtnState(f.device, v.p2, v.p3);
        break;
    case DeviceEvent_RecordFound: {
        Zabrel_RecordInfo record{};
        if (f.data != 0)
            std::memcpy(&record, reinterpret_cast<const void *>(f.data), sizeof(record));
        // The same signal that queryLocalRecordByChannel emits, so one receiver serves both
        // searches. Here the last value is the library's result, there it is 0 for a record and -1
        // for a failed search.
        emit recordSearched(f.device, f.channel, record, f.result);
        break;
    }
    // The manual record on the device is logged when the library reports it, not when it is asked
    // for, so the log holds what happened. Operations 7 and 8 are the start and the stop.
    case DeviceEvent_ManualRecordStarted:
        writeOperationLog(7, f.device, f.channel, -1, QString());
        break;
    case DeviceEvent_ManualRecordStopped:
        writeOperationLog(8, f.device, f.channel, -1, QString());
        break;
    case DeviceEvent_AutoAddress:
        emit updateGetAutoGetAddressInfo(f.device, f.result);
        break;
    // The same result goes out as two signals, so that each of the two kinds of receiver can
    // connect to its own.
    case DeviceEvent_AddressChanged:
        emit updateModifyDeviceIPResult(f.device, f.result);
        emit updateModifyDeviceIPResultOnTableView(f.device, f.result);
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchLivePlay(int32_t code, const ClientEventValues &v)
{
    const LivePlayEventFields f = LivePlayEventFields::of(code, v);
    switch (code) {
    case LivePlayEvent_Opened:
        // The state is the stream that plays (0 main, 1 sub), -1 a failed open, 2 a close.
        emit updateRealPlayStatus(f.device, f.channel, f.result >= 0 ? f.stream : -1);
        break;
    case LivePlayEvent_Closed:
        emit updateRealPlayStatus(f.device, f.channel, 2);
        break;
    // Carries the window along with the channel, because the receiving slot stops the preview by
    // window and leaves the window's entry for the reconnect.
    case LivePlayEvent_LostWithDevice:
        emit closeVideoByDeviceDisConnect(f.device, f.channel, f.window, f.stream);
        break;
    default:
        break;
    }
}

// Notes which playback the end report in onPlaybackProgress has to log: 0 for none, 1 for one from
// a device, 2 for local files. Starting at 0, an event with fromDevice 1 gives 1, while fromDevice
// 0 passes through 1 and ends at 2. Events and progress reports can come on different threads,
// hence the lock.
void CGlobalLogic::updatePendingPlaybackKind(int32_t fromDevice)
{
    std::lock_guard<std::mutex> guard(m_playbackLock);
    if (m_pendingPlaybackKind == 0)
        m_pendingPlaybackKind = 1;
    if (fromDevice == 0)
        m_pendingPlaybackKind = 2;
}

void CGlobalLogic::dispatchMedia(int32_t code, const ClientEventValues &v)
{
    switch (code) {
    case MediaEvent_LiveOpened: {
        const MediaWindowFields f = MediaWindowFields::of(v);
        emit showVideoRsp(f.window, f.key());
        emit showFishEyeEnable(f.window, f.device, f.channel);
        break;
    }
    case MediaEvent_LiveClosed: {
        const MediaWindowFields f = MediaWindowFields::of(v);
        emit closeVideoRsp(f.window);
        emit showFishEyeEnable(f.window, f.device, f.channel);
        break;
    }
    case MediaEvent_Captured: {
        const MediaWindowFields f = MediaWindowFields::of(v);
        // Without a path the capture failed. The operator is told, and no capture signal is sent
        // that would carry an empty path.
        if (f.data == 0) {
            queueToast(tr("Capture Failed!"));
            break;
        }
        const QString path = eventText(f.data);
        // A window number from 0 up means a capture from a shown window. Captures taken by channel
        // have a negative window, and the tag tells the configuration pages (0) from the plate
        // functions (any other value).
        if (f.window >= 0)
            emit capturePicture(f.device, f.channel, f.window, path);
        else if (f.tag == 0)
            emit capturePictureByDeviceConfig(f.device, f.channel, f.window, path);
        else
            emit capturePictureByPlateFunction(f.device, f.channel, f.window, path);
        break;
    }
    // The data value is a flag here, not a pointer. The signal's last argument tells whether the
    // window records now: a start with a nonzero flag gives true and one with zero gives false.
    case MediaEvent_RecordStarted: {
        const MediaWindowFields f = MediaWindowFields::of(v);
        emit updateRecordStatus(f.device, f.channel, f.window, f.data != 0);
        break;
    }
    // The same flag read the other way round: a stop with a nonzero flag gives false, one with
    // zero gives true. The page thus keeps showing a recording that did not end.
    case MediaEvent_RecordStopped: {
        const MediaWindowFields f = MediaWindowFields::of(v);
        emit updateRecordStatus(f.device, f.channel, f.window, f.data == 0);
        break;
    }
    case MediaEvent_Resolution:
        emit resolutionChanged(v.p1, v.p2, v.p3); // the window, the width, the height
        break;
    case MediaEvent_PlaybackOpened: {
        const MediaWindowFields f = MediaWindowFields::of(v);
        emit openPlaybackRsp(f.window, f.key());
        break;
    }
    case MediaEvent_PlaybackClosed:
        emit closePlayBackRsp(MediaWindowFields::of(v).window);
        break;
    // Download progress: data holds the file name and, 256 bytes further, the local path.
    case MediaEvent_DownloadFilePos: {
        const DownloadEventFields f = DownloadEventFields::of(code, v);
        // The name comes first and the path second. The room of 256 keeps a first text that fills
        // its field from running on into the second.
        emit updateDownloadFilesPos(f.device, f.channel, f.download, eventText(f.data, kDownloadTextRoom),
                                    secondText(f.data), f.progress);
        break;
    }
    case MediaEvent_DownloadTimePos: {
        const DownloadEventFields f = DownloadEventFields::of(code, v);
        // The two texts are sent in the opposite order from the signal above, path first and name
        // second. Both are strings, so the compiler would not notice a mix-up in a slot.
        emit downloadByTimePosChanged(f.device, f.channel, f.download, secondText(f.data),
                                      eventText(f.data, kDownloadTextRoom), f.progress);
        break;
    }
    case MediaEvent_DownloadFileState: {
        // The state events carry one text only, so secondText must not be used on them.
        const DownloadEventFields f = DownloadEventFields::of(code, v);
        emit updateDownloadFileState(f.device, f.channel, eventText(f.data), f.state);
        break;
    }
    case MediaEvent_DownloadTimeState: {
        const DownloadEventFields f = DownloadEventFields::of(code, v);
        emit downloadByTimeState(f.device, f.channel, eventText(f.data), f.state);
        break;
    }
    case MediaEvent_PlaybackPaused:
        updatePendingPlaybackKind(PlaybackStateFields::of(v).fromDevice);
        break;
    // State 0 means that playback runs and any other that it does not: the first signal is sent
    // with the negated test, the second with the plain one. Only states 0 and 1 are logged, with 0
    // for local files or 1 for a device as the source.
    case MediaEvent_PlaybackStarted: {
        const PlaybackStateFields f = PlaybackStateFields::of(v);
        emit playbackStoped(f.state != 0, f.device, f.channel, f.window);
        emit emitChangedPausedStyle(f.state == 0);
        if (f.state == 0 || f.state == 1)
            logPlayback(f.device, f.channel, f.state, f.fromDevice == 0 ? 0 : 1);
        updatePendingPlaybackKind(f.fromDevice);
        break;
    }
    // The event does not say whether the speed went up or down, so both signals carry the new
    // value.
    case MediaEvent_PlaybackSpeed: {
        const int speed = ChannelValueFields::of(v).value;
        emit playbackFastedSpeed(speed);
        emit playbackSlowedSpeed(speed);
        break;
    }
    case MediaEvent_ViewMode:
        // The window layout follows the tour only while a tour page exists. Without one the event
        // is ignored.
        if (tourPage() != nullptr)
            emit tourChangeWindowMode(ChannelValueFields::of(v).value);
        break;
    case MediaEvent_PtzStarted: {
        const ChannelValueFields f = ChannelValueFields::of(v);
        writeOperationLog(16, f.device, f.channel, f.device, QString());
        break;
    }
    // Value 1 is logged as operation 12 and value 0 as 13. Other values leave no entry.
    case MediaEvent_SoundSwitched: {
        const ChannelValueFields f = ChannelValueFields::of(v);
        if (f.value == 1)
            writeOperationLog(12, f.device, f.channel, f.device, QString());
        else if (f.value == 0)
            writeOperationLog(13, f.device, f.channel, f.device, QString());
        break;
    }
    case MediaEvent_ColorChanged: {
        const ChannelValueFields f = ChannelValueFields::of(v);
        writeOperationLog(17, f.device, f.channel, f.device, QString());
        break;
    }
    case MediaEvent_UserDataLoaded:
        onDataLoaded();
        break;
    case MediaEvent_ViewRemoved:
        if (v.data != 0) {
            // The view is read straight from the library's memory, which is allowed only because
            // the log text is built before the callback returns. Anything queued from here would
            // have to copy the name first.
            const auto *view = reinterpret_cast<const Zabrel_ProjectInfo *>(v.data);
            writeOperationLog(19, -1, -1, -1,
                              QStringLiteral("%1 : %2").arg(tr("View Name"),
                                                            fromLocalField(view->View.Name, sizeof(view->View.Name))));
        }
        break;
    case MediaEvent_VideoPicture: {
        // The device, two values, the picture (data) and its length (p5), a third value.
        const QByteArray picture = v.data != 0 && v.p5 > 0
                                       ? QByteArray(reinterpret_cast<const char *>(v.data), qsizetype(v.p5))
                                       : QByteArray();
        emit showVideoPicture(v.p1, picture, ulong(picture.size()), v.p2, v.p4, v.p3);
        break;
    }
    case MediaEvent_PlatePicture: {
        // The device, the channel, the picture's path (data), a value (p4) and a second text (p5).
        int window = 0;
        // Finds the window showing this channel by asking the library for each one in turn. The
        // first match wins if the channel is open in several windows.
        for (int w = 0; w < kWindowSearch; ++w) {
            int32_t device = 0;
            int32_t channel = 0;
            // The result is tested before the numbers: an unused window leaves device and channel
            // at their zeros, which could otherwise pass for a real pair.
            if (Zabrel_Client_GetWndChannelInfo(w, &device, &channel) > 0 && device == v.p1 && channel == v.p2) {
                window = w;
                break;
            }
        }
        emit showPlatePicture(v.p1, v.p2, window, eventText(v.data), intptr_t(v.p4), eventText(intptr_t(v.p5)));
        break;
    }
    default:
        break;
    }
}

void CGlobalLogic::dispatchConfigure(int32_t code, const ClientEventValues &v)
{
    const DeviceConfigFields f = DeviceConfigFields::of(code, v);
    switch (code) {
    case ConfigureEvent_Read:
        emit deviceConfigUpdated(f.device, f.channel, f.command, reinterpret_cast<const char *>(f.buffer), f.length,
                                 f.result);
        break;
    case ConfigureEvent_Saved:
        // An output mode save is announced twice, the special signal first. The result is not
        // looked at here; it travels only with deviceConfigSaved.
        if (f.command == DeviceConfig_OutputMode)
            emit outputModeConfigChanged(f.device, f.channel);
        emit deviceConfigSaved(f.device, f.channel, f.command, f.result);
        break;
    case ConfigureEvent_EncodeBitRates:
        emit getQualifiedRate(f.device, f.channel, f.stream, reinterpret_cast<char *>(f.buffer));
        break;
    case ConfigureEvent_BitRateTable:
        emit deviceConfigGetEncodeBitRateValue(f.device, f.channel, f.stream, reinterpret_cast<char *>(f.buffer),
                                               f.result);
        break;
    case ConfigureEvent_ChannelNames:
        emit updateChannelNames(f.device, reinterpret_cast<char *>(f.buffer), f.result);
        break;
    case ConfigureEvent_DecoderStatus:
        emit updateDecoderStatus(f.device, reinterpret_cast<char *>(f.buffer), f.result);
        break;
    case ConfigureEvent_FishEye:
        // The device, the mode, the capability's result, the fish-eye flag.
        emit updateFishEyeEnable(v.p1, v.p5 != 0, v.p2, v.p3);
        break;
    case ConfigureEvent_StatusRecord:
        emit updateOemDeviceStatusInfo(f.device);
        break;
    case ConfigureEvent_FunctionRead:
        dispatchFunction(true, f);
        break;
    case ConfigureEvent_FunctionSaved:
        dispatchFunction(false, f);
        break;
    case ConfigureEvent_Upgrade: {
        const UpgradeEventFields u = UpgradeEventFields::of(v);
        // Kind 2 is a batch upgrade and has its own signal, so progress of several devices does
        // not reach the receivers of a single upgrade.
        if (u.kind == 2)
            emit updateDeviceBatchUpgradeProgress(u.device, u.channel, u.kind, u.percent, u.stage, u.error);
        else
            emit updateDeviceUpgradeProgress(u.device, u.channel, u.kind, u.percent, u.stage, u.error);
        break;
    }
    case ConfigureEvent_FishEyeModeUnread:
        queueToast(tr("The fish-eye mode could not be read from the device; nothing was changed."));
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchFunction(bool get, const DeviceConfigFields &f)
{
    // The plate-camera function codes 0..12 and their answer signals; null: no signal.
    using FunctionSignal = void (CGlobalLogic::*)(long, int, int, int);
    // Indexed by the function code, so the position of each entry is what counts: a new code goes
    // at its own index, and the array size and the range check below must grow with it. Code 7
    // answers only a read and code 11 only a save; codes 1, 2 and 9 answer neither.
    static const FunctionSignal kGet[13] = {
        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLightControl,
        nullptr,
        nullptr,
        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedSetConfig,
        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRRecognizeMode,
        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteListMode,
        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig,
        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig,
        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedShowConfig,
        nullptr,
        &CGlobalLogic::updateGetDeviceConfigByFunction_LPREntryExitSetConfig,
        nullptr,
        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig};
    static const FunctionSignal kSet[13] = {&CGlobalLogic::updateSetDeviceConfigByFunction_LPRLightControl,
                                            nullptr,
                                            nullptr,
                                            &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedSetConfig,
                                            &CGlobalLogic::updateSetDeviceConfigByFunction_LPRRecognizeMode,
                                            &CGlobalLogic::updateSetDeviceConfigByFunction_LPRBlackWhiteListMode,
                                            &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAutoControlGateConfig,
                                            nullptr,
                                            &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig,
                                            nullptr,
                                            &CGlobalLogic::updateSetDeviceConfigByFunction_LPREntryExitSetConfig,
                                            &CGlobalLogic::updateSetDeviceConfigByFunction_LPROpenGateConfig,
                                            &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAreaSetConfig};
    const int32_t function = f.command;
    // Must come before the tables are indexed, since the code arrives from outside and is not
    // limited to 0..12.
    if (function < 0 || function > 12)
        return;
    const FunctionSignal signal = get ? kGet[function] : kSet[function];
    if (signal != nullptr)
        (this->*signal)(f.device, f.channel, function, f.result);
}

void CGlobalLogic::dispatchAlarm(int32_t code, const ClientEventValues &v)
{
    // Tests the code as a range, which relies on the alarm types having consecutive values from
    // VideoLoss to DiskError. A type added outside that range would be dropped here.
    if (code < AlarmLog_VideoLoss || code > AlarmLog_DiskError)
        return;
    const AlarmEventFields f = AlarmEventFields::of(v);
    // Zeroed first, so fields that this method does not fill hold 0 when the record is shown or
    // logged.
    Zabrel_LogInfo record{};
    record.LogType = 1;
    record.SubLogType = uint32_t(code);
    CSqlLogManager::setRecordTime(&record, QDateTime::fromSecsSinceEpoch(qint64(f.time))); // local time
    record.DeviceID = uint32_t(f.device);
    record.ChannelID = uint32_t(f.channel);
    record.Unused112 = uint32_t(-1);
    record.Status = f.status;
    // The per-type switches are settings of the GUI thread: they are read there, in event
    // order. The record-plan program takes every alarm type in.
    QMetaObject::invokeMethod(
        this,
        [this, record] {
            // Client type 0 drops alarms the operator switched off, and it does so before
            // alarmInfo: a disabled type is neither listed nor logged nor heard. The lambda owns a
            // copy of the record, so nothing of the event is needed any more.
            if (m_clientType == 0 && !alarmTypeEnabled(int(record.SubLogType)))
                return;
            emit alarmInfo(record);
        },
        Qt::QueuedConnection);
}

// Handles an alarm that passed the switches. With a client type other than 0 it starts or stops a
// recording and is done. With type 0 it writes the log and plays the sound.
void CGlobalLogic::onAlarmInfo(Zabrel_LogInfo record)
{
    const int type = int(record.SubLogType);
    if (m_clientType != 0) {
        qCDebug(lcLvCore).noquote() << "CGlobalLogic::onAlarmInfo device" << record.DeviceID << "channel"
                                    << record.ChannelID << "type" << type << "status" << record.Status;
        // The period is taken from this computer's clock, not from the alarm's own time, so a
        // device with a wrong clock still gets its recording. With a pre-record time of 10 seconds
        // and now at 1000, it runs from 990 to 1015.
        const int64_t now = QDateTime::currentSecsSinceEpoch();
        IAlarmRecorder &recorder = IAlarmRecorder::instance();
        if (AlarmState::begins(record))
            recorder.start(record.DeviceID, int(record.ChannelID), type, now - CMainIni::getPreRecordTime(), now + 15);
        else
            recorder.stop(record.DeviceID, int(record.ChannelID), type);
        return;
    }
    // Alarms of type 2 get no log entry from here but still go on to the sound. exists() is asked
    // first so that Instance() is used only when there is a log manager.
    if (type != 2 && CSqlLogManager::exists())
        CSqlLogManager::Instance()->addLog(record);
    // An alarm sounds when it starts; its end is listed and logged but stays silent.
    if (!AlarmState::begins(record))
        return;
    // Empty when the sound switch of this type is off. It has to be tested before the folder is
    // put in front, as the joined path would never be empty.
    const QString file = alarmSoundFile(type);
    if (!file.isEmpty())
        IAlarmSound::instance().play(CGlobalData::Instance()->soundDir() + file);
}

// Runs when the library reports that the user's data is loaded. Only then is there a user folder
// whose settings can be read. The login is logged in any case; the rest is skipped without a
// folder or in a program that writes no logs.
void CGlobalLogic::onDataLoaded()
{
    writeOperationLog(1, -1, -1, -1, QString());
    const QString folder = loginedUserFolder();
    if (folder.isEmpty() || !writesLogs())
        return;
    const int days =
        CMainIni::readIniKey(folder + QStringLiteral("/config.ini"), QStringLiteral("System/LogSavingdays"), 0).toInt();
    // Entries are kept for at least 30 days: a setting of 7 becomes 30 and 90 stays 90. A missing
    // or unreadable setting reads as 0 and so becomes 30 too.
    CSqlLogManager::Instance()->setLogSavingDays(days >= 30 ? days : 30);
}

// Progress callback for playback and for both kinds of download, on the library's thread. Every
// report is passed on as a signal. Position -1 marks the end, and only then is a log entry
// considered.
void CGlobalLogic::onPlaybackProgress(int32_t window, int32_t position, int64_t time, void *user)
{
    auto *logic = static_cast<CGlobalLogic *>(user);
    if (logic == nullptr)
        return;
    emit logic->playbackTimePos(window, position, long(time));
    if (position != -1)
        return;
    int kind;
    int device;
    int channel;
    {
        // The shared values are copied under the lock and the log entry is written after it is
        // released, so writing the log never holds up a thread that reports another playback. Kind
        // 1 is cleared in the same step, so two end reports can't both log it.
        std::lock_guard<std::mutex> guard(logic->m_playbackLock);
        kind = logic->m_pendingPlaybackKind;
        device = logic->m_playbackDevice;
        channel = logic->m_playbackChannel;
        if (kind == 1)
            logic->m_pendingPlaybackKind = 0;
    }
    // The last argument names the source as in dispatchMedia: 0 for local files, 1 for a device.
    // Kind 0 means that nothing is pending and no entry is written.
    if (kind == 2)
        logic->logPlayback(device, channel, 1, 0);
    else if (kind == 1)
        logic->logPlayback(device, channel, 1, 1);
}

// Logs talk as operation 14 when it starts and 15 when it ends; other states are ignored. Talk
// belongs to the whole device, so channel 0 is written.
void CGlobalLogic::onUpdateTalkStatus(long device, int status)
{
    if (status == 1)
        writeOperationLog(14, device, 0, -1, QString());
    else if (status == 0)
        writeOperationLog(15, device, 0, -1, QString());
}

// Takes the states that dispatchLivePlay sends: 0 and 1 are the main and the sub stream and are
// logged as operation 5, 2 is a close and is logged as 6. A failed open, -1, matches neither
// branch and leaves no entry.
void CGlobalLogic::onUpdateRealPlayStatus(long device, int channel, int state)
{
    if (state == 0 || state == 1) {
        emit realPlayStarted(device, channel, state);
        writeOperationLog(5, device, channel, -1,
                          tr("Stream Type:") + (state == 0 ? tr("Main Stream") : tr("Sub Stream")));
    } else if (state == 2) {
        emit realPlayStoped(device, channel);
        writeOperationLog(6, device, channel, -1, QString());
    }
}

// Only status 1 counts as connected. Everything else, failed logins with negative codes included,
// is announced as a disconnect.
void CGlobalLogic::onUpdateDeviceStatus(long device, int status)
{
    if (status == 1) {
        // Sent before startRealPlay, so that pages connected directly can reopen their own windows
        // first. startRealPlay then finds those playing and leaves them alone.
        emit deviceConnected(device);
        startRealPlay(device);
    } else {
        emit deviceDisconected(device);
    }
    emit updateDeviceDisconnectStatus(device, status);
}

// Reopens a device's live windows after it has come online. Per channel it looks first in the list
// kept for reconnecting, if resuming is switched on, and then in the list of open windows. A
// window that already plays is not started again, so the method can be called more than once.
void CGlobalLogic::startRealPlay(long device)
{
    Zabrel_DeviceInfo record;
    if (readDevice(device, &record) < 1)
        return;
    CGlobalData *data = CGlobalData::Instance();
    const int channels = int(record.AnalogChan + record.DigitalChan);
    for (int c = 0; c < channels; ++c) {
        int window = 0;
        int stream = 0;
        // The setting is tested first; when it is off, the && keeps the reconnect entry from being
        // taken at all, and the channel goes on to the open-window list.
        if (data->resumePreview() && data->takeReconnectEntry(int(device), c, &window, &stream)) {
            if (Zabrel_Client_IsWindowPlaying(window) <= 0)
                startPreview(device, c, window, stream);
            // A channel served from the reconnect list is finished, even when its window was
            // playing. Going on to the second list could start the same channel once more.
            continue;
        }
        if (data->findWindowEntry(int(device), c, &window, &stream)) {
            // A window that plays already (reopened by its page when the device came back)
            // keeps its entry: it is what the saved live layout holds for the next start.
            const bool playing = Zabrel_Client_IsWindowPlaying(window) > 0;
            qCDebug(lcLvCore) << "CGlobalLogic::startRealPlay device" << device << "channel" << c << "window" << window
                              << "reconnect" << !playing;
            if (!playing)
                startPreview(device, c, window, stream); // records the window's entry anew
        }
    }
}

// Does for devices that are online already what onUpdateDeviceStatus does at a login, since no new
// login event will come for them. Devices still offline are left for that event.
void CGlobalLogic::resumeOnlineDevices()
{
    QList<long> devices;
    // The IDs are gathered before any window is started, because startRealPlay takes entries from
    // this very list. Each device is listed once: entries of devices 4, 4 and 9 give 4 and 9, as
    // one startRealPlay covers all channels.
    for (const WindowEntry &e : CGlobalData::Instance()->reconnectEntries())
        if (!devices.contains(long(e.device)))
            devices.append(long(e.device));
    for (long device : devices) {
        Zabrel_DeviceInfo record;
        // A positive login ID means that the device is online. Starting previews on an offline one
        // would only fail.
        if (readDevice(device, &record) >= 1 && record.LoginID > 0)
            startRealPlay(device);
    }
}

void CGlobalLogic::onCloseVideoByDeviceDisConnect(long, int, int window, int)
{
    // The window's entry stays in the open-window list: it is what startRealPlay reopens when
    // the device comes back (and what the saved layout keeps meanwhile).
    Zabrel_Client_StopPreviewByWnd(window);
}

// Shows the toast directly and not through queueToast, so it has to run in the GUI thread.
void CGlobalLogic::onNotifyRebootResult(long, int result)
{
    if (result >= 1)
        startupWindows().showToast(tr("Reboot device success"));
    else
        startupWindows().showToast(tr("Reboot error") + QLatin1Char(',') + errorText(result));
}

// Turns a result code into a translated text. Most cases only pick the English text:
// QT_TRANSLATE_NOOP marks it for the translation tools and yields it unchanged, and translate() at
// the end does the lookup. The English text is the key, so changing even one letter loses its
// translation. Codes without a case give the general error.
QString CGlobalLogic::errorText(int code, ResultSource source)
{
    const char *text = nullptr;
    switch (code) {
    case ZabrelClient_Success:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Success");
        break;
    case ZabrelClient_InvalidParam:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Param");
        break;
    case ZabrelClient_DeviceNotExist:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Device Not Exist");
        break;
    case ZabrelClient_Offline:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Offline");
        break;
    case ZabrelClient_Timeout:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Timeout");
        break;
    case ZabrelClient_ConnectServerError:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Connect Server Error!");
        break;
    case ZabrelClient_GroupNotExist:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Group Not Exist");
        break;
    case ZabrelClient_InvalidPassword:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Password");
        break;
    case ZabrelClient_UserNotExist:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "User Not Exist");
        break;
    // The device connections' transport failure (refused, unreachable, link lost).
    case ZabrelClient_ConnectDeviceFailed:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Connect Device Failed");
        break;
    case ZabrelClient_DeviceNameExist:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Device Name Is Exist");
        break;
    case ZabrelClient_DeviceIpExist:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Device IP Is Exist");
        break;
    case ZabrelClient_GroupExist:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Group Is Exist");
        break;
    case ZabrelClient_NoPower:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "No power");
        break;
    case ZabrelClient_NotSupported:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Function is not supported");
        break;
    case ZabrelClient_UserLocked:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "User is Locked");
        break;
    case ZabrelClient_InBlackList:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "In BlackList");
        break;
    // This case and the group limit return at once, as they translate their text on the spot and
    // don't need the common lookup at the end.
    case ZabrelClient_StoreDamaged:
        return QCoreApplication::translate("CGlobalLogic", "Damaged store");
    case ZabrelClient_GroupFull:
        return QCoreApplication::translate(
            "CGlobalLogic", "This group holds 512 devices, the most it can show. Make another group for more devices.");
    case ZabrelClient_DeviceLimit: // a settings save's ZabrelClient_SavedAfterReboot too
        // The two meanings share one number, so they can't have case labels of their own and only
        // the caller knows which applies. When adding a device it is the limit, an error; from any
        // other source it is a save that succeeded and needs a reboot.
        if (source == ResultSource::AddDevice)
            return QCoreApplication::translate("CGlobalLogic", "Device limit of 1,000 reached");
        return QCoreApplication::translate("CGlobalLogic", "Success") + QLatin1Char(',')
               + QCoreApplication::translate("CGlobalLogic", "Take effect affter reboot device");
    default:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Unknow Error");
        break;
    }
    return QCoreApplication::translate("CGlobalLogic", text);
}

// The upgrade's counterpart of errorText, with its own wording for shared codes and further codes
// that only an upgrade reports. ZabrelClient_Failure, which has no case in errorText, means here
// that the device is not connected. Passing an upgrade error to errorText would therefore give a
// wrong or general text.
QString CGlobalLogic::upgradeErrorText(int code)
{
    // Needs no initial value, because every case and the default assign it before the lookup. A
    // new case has to do the same.
    const char *text;
    switch (code) {
    case ZabrelClient_Success:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Success");
        break;
    case ZabrelClient_Failure:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Device is not connected");
        break;
    case ZabrelClient_DeviceNotExist:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Device is not existing");
        break;
    case ZabrelUpgrade_OpenFileError:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Open file error");
        break;
    case ZabrelUpgrade_NoMemory:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "No enough Memory");
        break;
    case ZabrelUpgrade_InvalidFormat:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Format");
        break;
    case ZabrelUpgrade_PartFailed:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Update part fail");
        break;
    case ZabrelUpgrade_InvalidHardware:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid hardware");
        break;
    case ZabrelUpgrade_InvalidVendor:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid vendor");
        break;
    case ZabrelUpgrade_InvalidCompatible:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid compalible");
        break;
    case ZabrelUpgrade_InvalidVersion:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid version");
        break;
    case ZabrelUpgrade_InvalidWifiDriver:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid wifi drive");
        break;
    default:
        text = QT_TRANSLATE_NOOP("CGlobalLogic", "Unkown error");
        break;
    }
    return QCoreApplication::translate("CGlobalLogic", text);
}
