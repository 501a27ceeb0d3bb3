#include "AlarmTypeRows.h"

#include <QCoreApplication>

#include "core/CMainIni.h"

namespace AlarmTypeRows {
namespace {
// The order of the page's rows; the order the switches are written in is onApply's.
const Row kRows[kCount] = {
    {2, QT_TRANSLATE_NOOP("CAlarmGlobalConfigWidget", "Motion Detect"), "checkBoxEnableMotionDetect",
     "checkBoxEnableMDSound", "lineEditSoundFileMD", "toolButtonBrowseMotion", "toolButtonPlayMDSound", "motion.wav",
     &CMainIni::getMotionDetect, &CMainIni::setMotionDetect, &CMainIni::getSoundMD, &CMainIni::setSoundMD},
    {4, QT_TRANSLATE_NOOP("CAlarmGlobalConfigWidget", "Camera Masking"), "checkBoxBlindDetect", "checkBoxBDSound",
     "lineEditSoundFileBD", "toolButtonBrowseMasking", "toolButtonPlayBDSound", "cover.wav", &CMainIni::getBlindDetect,
     &CMainIni::setBlindDetect, &CMainIni::getSoundBD, &CMainIni::setSoundBD},
    {0, QT_TRANSLATE_NOOP("CAlarmGlobalConfigWidget", "Video Loss"), "checkBoxEnableVideoLoss", "checkBoxEnableVLSound",
     "lineEditSoundFileVL", "toolButtonBrowseVideoLoss", "toolButtonPlayVLSound", "lost.wav", &CMainIni::getVideoLoss,
     &CMainIni::setVideoLoss, &CMainIni::getSoundVL, &CMainIni::setSoundVL},
    {1, QT_TRANSLATE_NOOP("CAlarmGlobalConfigWidget", "IO Alarm"), "checkBoxEnableIOAlarm", "checkBoxEnableIOASound",
     "lineEditSoundFileIOA", "toolButtonBrowseIOAlarm", "toolButtonPlayIOASound", "outAlarm.wav", &CMainIni::getIOAlarm,
     &CMainIni::setIOAlarm, &CMainIni::getSoundIOAlarm, &CMainIni::setSoundIOAlarm},
    {3, QT_TRANSLATE_NOOP("CAlarmGlobalConfigWidget", "Video Analyse"), "checkBoxEnableVideoAnalyse",
     "checkBoxEnableVASound", "lineEditSoundFileVA", "toolButtonBrowseVAAlarm", "toolButtonPlayVASound", "analyze.wav",
     &CMainIni::getVAalarm, &CMainIni::setVAalarm, &CMainIni::getSoundVA, &CMainIni::setSoundVA},
    {5, QT_TRANSLATE_NOOP("CAlarmGlobalConfigWidget", "Disk Full"), "checkBoxEnableDiskFull", "checkBoxEnableDFSound",
     "lineEditSoundFileDF", "toolButtonBrowseDFAlarm", "toolButtonPlayDFSound", "diskfull.wav", &CMainIni::getDiskFull,
     &CMainIni::setDiskFull, &CMainIni::getSoundDF, &CMainIni::setSoundDF},
    {6, QT_TRANSLATE_NOOP("CAlarmGlobalConfigWidget", "Disk Error"), "checkBoxEnableDiskError", "checkBoxEnableDESound",
     "lineEditSoundFileDE", "toolButtonBrowseDEAlarm", "toolButtonPlayDESound", "diskerror.wav",
     &CMainIni::getDiskError, &CMainIni::setDiskError, &CMainIni::getSoundDE, &CMainIni::setSoundDE},
};
} // namespace

const Row &row(int index)
{
    return kRows[index];
}

QString soundPath(const QString &soundFolder, const Row &row)
{
    return soundFolder + QLatin1String(row.soundFile);
}

} // namespace AlarmTypeRows
