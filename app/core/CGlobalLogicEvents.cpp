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
constexpr int kWindowSearch = 320;

QString eventText(intptr_t data, size_t room = kMaxEventText)
{
    return data == 0 ? QString() : fromLocalField(reinterpret_cast<const char *>(data), room);
}

constexpr size_t kDownloadTextRoom = 256;

QString secondText(intptr_t data)
{
    return data == 0 ? QString()
                     : fromLocalField(reinterpret_cast<const char *>(data) + kDownloadTextRoom, kDownloadTextRoom);
}

// Shows a toast on the GUI thread, from whichever thread the event came.
void queueToast(const QString &text)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr)
        return;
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
        if (part.size() < 3)
            continue;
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

void CGlobalLogic::onClientEvent(int32_t eventClass, int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t data,
                                 int32_t p4, int32_t p5, void *user)
{
    auto *logic = static_cast<CGlobalLogic *>(user);
    if (logic != nullptr)
        logic->dispatch(eventClass, code, p1, p2, p3, data, p4, p5);
}

void CGlobalLogic::sayStoreDamaged(const QString &file, const QString &copy)
{
    noteDamage([file, copy](DamageNotice &notice) { notice.keptAside(file, copy); });
}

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

void CGlobalLogic::sayLogWriteFailed(const QString &error)
{
    queueToast(tr("Log entries could not be written (%1); the log misses them.").arg(error));
}

void CGlobalLogic::dispatch(int32_t eventClass, int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t data,
                            int32_t p4, int32_t p5)
{
    switch (eventClass) {
    case ClientEvent_Device:
        dispatchDevice(code, p1, p2, p3, data, p4, p5);
        break;
    case ClientEvent_LivePlay:
        dispatchLivePlay(code, p1, p2, p3, data, p4, p5);
        break;
    case ClientEvent_Media:
        dispatchMedia(code, p1, p2, p3, data, p4, p5);
        break;
    case ClientEvent_Configure:
        dispatchConfigure(code, p1, p2, p3, data, p4, p5);
        break;
    case ClientEvent_MessageText:
        dispatchMessageText(code, p1, p2, p3, data);
        break;
    case ClientEvent_Alarm:
        dispatchAlarm(code, p1, p2, p3, data);
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchMessageText(int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t data)
{
    switch (code) {
    case MessageTextEvent_DatabaseOpenFailed:
        // Texts are in the local 8-bit code page.
        if (data != 0)
            queueToast(eventText(data));
        break;
    case MessageTextEvent_PlaybackError:
        emit playbackStartFailed(p1, p2, p3, data != 0 ? eventText(data) : QString());
        break;
    case MessageTextEvent_DeviceListMended:
        if (data != 0)
            sayDeviceListMended(QString::fromUtf8(reinterpret_cast<const char *>(data)));
        break;
    case MessageTextEvent_StoreDamaged:
        if (data != 0) {
            // The damaged file and its kept copy, a line apart.
            const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data));
            sayStoreDamaged(text.section(QLatin1Char('\n'), 0, 0), text.section(QLatin1Char('\n'), 1));
        }
        break;
    case MessageTextEvent_RowsDamaged:
        if (data != 0) {
            // The file, then the rows' names a line each.
            QStringList lines = QString::fromUtf8(reinterpret_cast<const char *>(data)).split(QLatin1Char('\n'));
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

void CGlobalLogic::dispatchDevice(int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t data, int32_t, int32_t)
{
    switch (code) {
    case DeviceEvent_LoginResult:
        emit updateDeviceStatus(p1, p3 > 0 ? 1 : p3);
        [[fallthrough]];
    case DeviceEvent_DataChanged: {
        Zabrel_DeviceInfo device;
        if (readDevice(p1, &device) >= 1)
            emit updateDeviceInfo(device);
        break;
    }
    case DeviceEvent_LinkLost:
        emit updateDeviceStatus(p1, 0);
        break;
    case DeviceEvent_TalkStarted:
        onUpdateTalkStatus(p1, 1);
        break;
    case DeviceEvent_TalkStopped:
        onUpdateTalkStatus(p1, 0);
        break;
    case DeviceEvent_Rebooted:
        emit notifyRebootResult(p1, p3);
        break;
    case DeviceEvent_LogEntry: {
        Zabrel_LogInfo entry{};
        if (data != 0)
            std::memcpy(&entry, reinterpret_cast<const void *>(data), sizeof(entry));
        emit deviceLogInfoSearch(entry, p3);
        break;
    }
    case DeviceEvent_LogPageEnd:
        emit emitLoginfoDeviceBtnState(p1, p2, p3);
        break;
    case DeviceEvent_RecordFound: {
        Zabrel_RecordInfo record{};
        if (data != 0)
            std::memcpy(&record, reinterpret_cast<const void *>(data), sizeof(record));
        emit recordSearched(p1, p2, record, p3);
        break;
    }
    case DeviceEvent_ManualRecordStarted:
        writeOperationLog(7, p1, p2, -1, QString());
        break;
    case DeviceEvent_ManualRecordStopped:
        writeOperationLog(8, p1, p2, -1, QString());
        break;
    case DeviceEvent_AutoAddress:
        emit updateGetAutoGetAddressInfo(p1, p3);
        break;
    case DeviceEvent_AddressChanged:
        emit updateModifyDeviceIPResult(p1, p3);
        emit updateModifyDeviceIPResultOnTableView(p1, p3);
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchLivePlay(int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t, int32_t, int32_t p5)
{
    switch (code) {
    case LivePlayEvent_Opened:
        emit updateRealPlayStatus(p1, p2, p5 >= 0 ? p3 : -1);
        break;
    case LivePlayEvent_Closed:
        emit updateRealPlayStatus(p1, p2, 2);
        break;
    case LivePlayEvent_LostWithDevice:
        emit closeVideoByDeviceDisConnect(p1, p2, p3, p5);
        break;
    default:
        break;
    }
}

void CGlobalLogic::updatePendingPlaybackKind(int32_t p5)
{
    std::lock_guard<std::mutex> guard(m_playbackLock);
    if (m_pendingPlaybackKind == 0)
        m_pendingPlaybackKind = 1;
    if (p5 == 0)
        m_pendingPlaybackKind = 2;
}

void CGlobalLogic::dispatchMedia(int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t data, int32_t p4,
                                 int32_t p5)
{
    const long key = long((uint32_t(p2) << 24) | (uint32_t(p1) & 0xffffffu));
    switch (code) {
    case MediaEvent_LiveOpened:
        emit showVideoRsp(p3, key);
        emit showFishEyeEnable(p3, p1, p2);
        break;
    case MediaEvent_LiveClosed:
        emit closeVideoRsp(p3);
        emit showFishEyeEnable(p3, p1, p2);
        break;
    case MediaEvent_Captured: {
        if (data == 0) {
            queueToast(tr("Capture Failed!"));
            break;
        }
        const QString path = eventText(data);
        if (p3 >= 0)
            emit capturePicture(p1, p2, p3, path);
        else if (p5 == 0)
            emit capturePictureByDeviceConfig(p1, p2, p3, path);
        else
            emit capturePictureByPlateFunction(p1, p2, p3, path);
        break;
    }
    case MediaEvent_RecordStarted:
        emit updateRecordStatus(p1, p2, p3, data != 0);
        break;
    case MediaEvent_RecordStopped:
        emit updateRecordStatus(p1, p2, p3, data == 0);
        break;
    case MediaEvent_Resolution:
        emit resolutionChanged(p1, p2, p3);
        break;
    case MediaEvent_PlaybackOpened:
        emit openPlaybackRsp(p3, key);
        break;
    case MediaEvent_PlaybackClosed:
        emit closePlayBackRsp(p3);
        break;
    // Download progress: data holds the file name and, 256 bytes further, the local path.
    case MediaEvent_DownloadFilePos:
        emit updateDownloadFilesPos(p1, p2, p3, eventText(data, kDownloadTextRoom), secondText(data), p5);
        break;
    case MediaEvent_DownloadTimePos:
        emit downloadByTimePosChanged(p1, p2, p3, secondText(data), eventText(data, kDownloadTextRoom), p5);
        break;
    case MediaEvent_DownloadFileState:
        emit updateDownloadFileState(p1, p2, eventText(data), p3);
        break;
    case MediaEvent_DownloadTimeState:
        emit downloadByTimeState(p1, p2, eventText(data), p3);
        break;
    case MediaEvent_PlaybackPaused:
        updatePendingPlaybackKind(p5);
        break;
    case MediaEvent_PlaybackStarted:
        emit playbackStoped(p3 != 0, p1, p2, p4);
        emit emitChangedPausedStyle(p3 == 0);
        if (p3 == 0 || p3 == 1)
            logPlayback(p1, p2, p3, p5 == 0 ? 0 : 1);
        updatePendingPlaybackKind(p5);
        break;
    case MediaEvent_PlaybackSpeed:
        emit playbackFastedSpeed(p3);
        emit playbackSlowedSpeed(p3);
        break;
    case MediaEvent_ViewMode:
        if (tourPage() != nullptr)
            emit tourChangeWindowMode(p3);
        break;
    case MediaEvent_PtzStarted:
        writeOperationLog(16, p1, p2, p1, QString());
        break;
    case MediaEvent_SoundSwitched:
        if (p3 == 1)
            writeOperationLog(12, p1, p2, p1, QString());
        else if (p3 == 0)
            writeOperationLog(13, p1, p2, p1, QString());
        break;
    case MediaEvent_ColorChanged:
        writeOperationLog(17, p1, p2, p1, QString());
        break;
    case MediaEvent_UserDataLoaded:
        onDataLoaded();
        break;
    case MediaEvent_ViewRemoved:
        if (data != 0) {
            const auto *view = reinterpret_cast<const Zabrel_ProjectInfo *>(data);
            writeOperationLog(19, -1, -1, -1,
                              QStringLiteral("%1 : %2").arg(tr("View Name"),
                                                            fromLocalField(view->View.Name, sizeof(view->View.Name))));
        }
        break;
    case MediaEvent_VideoPicture: {
        const QByteArray picture = data != 0 && p5 > 0 ? QByteArray(reinterpret_cast<const char *>(data), qsizetype(p5))
                                                       : QByteArray();
        emit showVideoPicture(p1, picture, ulong(picture.size()), p2, p4, p3);
        break;
    }
    case MediaEvent_PlatePicture: {
        int window = 0;
        for (int w = 0; w < kWindowSearch; ++w) {
            int32_t device = 0;
            int32_t channel = 0;
            if (Zabrel_Client_GetWndChannelInfo(w, &device, &channel) > 0 && device == p1 && channel == p2) {
                window = w;
                break;
            }
        }
        emit showPlatePicture(p1, p2, window, eventText(data), intptr_t(p4), eventText(intptr_t(p5)));
        break;
    }
    default:
        break;
    }
}

void CGlobalLogic::dispatchConfigure(int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t data, int32_t p4,
                                     int32_t p5)
{
    switch (code) {
    case ConfigureEvent_Read:
        emit deviceConfigUpdated(p1, p2, p3, reinterpret_cast<const char *>(data), p4, p5);
        break;
    case ConfigureEvent_Saved:
        if (p3 == DeviceConfig_OutputMode)
            emit outputModeConfigChanged(p1, p2);
        emit deviceConfigSaved(p1, p2, p3, int(data));
        break;
    case ConfigureEvent_EncodeBitRates:
        emit getQualifiedRate(p1, p2, p5, reinterpret_cast<char *>(data));
        break;
    case ConfigureEvent_BitRateTable:
        emit deviceConfigGetEncodeBitRateValue(p1, p2, p3, reinterpret_cast<char *>(data), p5);
        break;
    case ConfigureEvent_ChannelNames:
        emit updateChannelNames(p1, reinterpret_cast<char *>(data), p3);
        break;
    case ConfigureEvent_DecoderStatus:
        emit updateDecoderStatus(p1, reinterpret_cast<char *>(data), p3);
        break;
    case ConfigureEvent_FishEye:
        emit updateFishEyeEnable(p1, p5 != 0, p2, p3);
        break;
    case ConfigureEvent_StatusRecord:
        emit updateOemDeviceStatusInfo(p1);
        break;
    case ConfigureEvent_FunctionRead:
        dispatchFunction(true, p1, p2, p3, p5);
        break;
    case ConfigureEvent_FunctionSaved:
        dispatchFunction(false, p1, p2, p3, p5);
        break;
    case ConfigureEvent_Upgrade:
        if (p2 == 2)
            emit updateDeviceBatchUpgradeProgress(p1, p5, p2, p3, int(data), p4);
        else
            emit updateDeviceUpgradeProgress(p1, p5, p2, p3, int(data), p4);
        break;
    case ConfigureEvent_FishEyeModeUnread:
        queueToast(tr("The fish-eye mode could not be read from the device; nothing was changed."));
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchFunction(bool get, int32_t p1, int32_t p2, int32_t f, int32_t p5)
{
    // The plate-camera function codes 0..12 and their answer signals; null: no signal.
    using FunctionSignal = void (CGlobalLogic::*)(long, int, int, int);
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
    if (f < 0 || f > 12)
        return;
    const FunctionSignal signal = get ? kGet[f] : kSet[f];
    if (signal != nullptr)
        (this->*signal)(p1, p2, f, p5);
}

void CGlobalLogic::dispatchAlarm(int32_t code, int32_t p1, int32_t p2, int32_t p3, intptr_t data)
{
    if (code < AlarmLog_VideoLoss || code > AlarmLog_DiskError)
        return;
    Zabrel_LogInfo record{};
    record.LogType = 1;
    record.SubLogType = uint32_t(code);
    CSqlLogManager::setRecordTime(&record, QDateTime::fromSecsSinceEpoch(qint64(uint32_t(p3)))); // local time
    record.DeviceID = uint32_t(p1);
    record.ChannelID = uint32_t(p2);
    record.Unused112 = uint32_t(-1);
    record.Status = uint32_t(data);
    // The per-type switches are settings of the GUI thread: they are read there, in event
    // order. The record-plan program takes every alarm type in.
    QMetaObject::invokeMethod(
        this,
        [this, record] {
            if (m_clientType == 0 && !alarmTypeEnabled(int(record.SubLogType)))
                return;
            emit alarmInfo(record);
        },
        Qt::QueuedConnection);
}

void CGlobalLogic::onAlarmInfo(Zabrel_LogInfo record)
{
    const int type = int(record.SubLogType);
    if (m_clientType != 0) {
        qCDebug(lcLvCore).noquote() << "CGlobalLogic::onAlarmInfo device" << record.DeviceID << "channel"
                                    << record.ChannelID << "type" << type << "status" << record.Status;
        const int64_t now = QDateTime::currentSecsSinceEpoch();
        IAlarmRecorder &recorder = IAlarmRecorder::instance();
        if (AlarmState::begins(record))
            recorder.start(record.DeviceID, int(record.ChannelID), type, now - CMainIni::getPreRecordTime(), now + 15);
        else
            recorder.stop(record.DeviceID, int(record.ChannelID), type);
        return;
    }
    if (type != 2 && CSqlLogManager::exists())
        CSqlLogManager::Instance()->addLog(record);
    // An alarm sounds when it starts; its end is listed and logged but stays silent.
    if (!AlarmState::begins(record))
        return;
    const QString file = alarmSoundFile(type);
    if (!file.isEmpty())
        IAlarmSound::instance().play(CGlobalData::Instance()->soundDir() + file);
}

void CGlobalLogic::onDataLoaded()
{
    writeOperationLog(1, -1, -1, -1, QString());
    const QString folder = loginedUserFolder();
    if (folder.isEmpty() || !writesLogs())
        return;
    const int days =
        CMainIni::readIniKey(folder + QStringLiteral("/config.ini"), QStringLiteral("System/LogSavingdays"), 0).toInt();
    CSqlLogManager::Instance()->setLogSavingDays(days >= 30 ? days : 30);
}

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
        std::lock_guard<std::mutex> guard(logic->m_playbackLock);
        kind = logic->m_pendingPlaybackKind;
        device = logic->m_playbackDevice;
        channel = logic->m_playbackChannel;
        if (kind == 1)
            logic->m_pendingPlaybackKind = 0;
    }
    if (kind == 2)
        logic->logPlayback(device, channel, 1, 0);
    else if (kind == 1)
        logic->logPlayback(device, channel, 1, 1);
}

void CGlobalLogic::onUpdateTalkStatus(long device, int status)
{
    if (status == 1)
        writeOperationLog(14, device, 0, -1, QString());
    else if (status == 0)
        writeOperationLog(15, device, 0, -1, QString());
}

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

void CGlobalLogic::onUpdateDeviceStatus(long device, int status)
{
    if (status == 1) {
        emit deviceConnected(device);
        startRealPlay(device);
    } else {
        emit deviceDisconected(device);
    }
    emit updateDeviceDisconnectStatus(device, status);
}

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
        if (data->resumePreview() && data->takeReconnectEntry(int(device), c, &window, &stream)) {
            if (Zabrel_Client_IsWindowPlaying(window) <= 0)
                startPreview(device, c, window, stream);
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

void CGlobalLogic::resumeOnlineDevices()
{
    QList<long> devices;
    for (const WindowEntry &e : CGlobalData::Instance()->reconnectEntries())
        if (!devices.contains(long(e.device)))
            devices.append(long(e.device));
    for (long device : devices) {
        Zabrel_DeviceInfo record;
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

void CGlobalLogic::onNotifyRebootResult(long, int result)
{
    if (result >= 1)
        startupWindows().showToast(tr("Reboot device success"));
    else
        startupWindows().showToast(tr("Reboot error") + QLatin1Char(',') + errorText(result));
}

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
    case ZabrelClient_StoreDamaged:
        return QCoreApplication::translate("CGlobalLogic", "Damaged store");
    case ZabrelClient_GroupFull:
        return QCoreApplication::translate(
            "CGlobalLogic", "This group holds 512 devices, the most it can show. Make another group for more devices.");
    case ZabrelClient_DeviceLimit: // a settings save's ZabrelClient_SavedAfterReboot too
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

QString CGlobalLogic::upgradeErrorText(int code)
{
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
