/*
 * Keeps the settings of two ini files in one static Held record and hands them out through static
 * methods. The first cached getter runs loadData, which fills the record from the application
 * file; later cached getters answer from memory. Setters change the record where a field exists
 * and write the file straight away, while saveData writes a chosen group of held values back in
 * one go. Keys of the user file are read again at a call, through a path that follows the
 * logged-in user. The program kind has to be chosen before the first load, and a load has to come
 * before saveData.
 */
#include "CMainIni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "CIniFile.h"
#include "CInstallSettings.h"
#include "LocaleLanguage.h"
#include "ProgramFolder.h"
#include "SettingRanges.h"

namespace {

// Height of a window caption in pixels; the stored font sizes are scaled by 22 / this value.
constexpr int kCaptionHeight = 22;

// What the windows and pages can work with; a stored value outside reads as the key's default.
constexpr int kMaxFontSize = 200;
constexpr int kMaxMeasure = 1000;     // button, icon and title sizes, arc radii
constexpr int kMaxWindowSide = 65535; // window and minimum sizes
// One day, 86400 seconds. A larger stored value is not cut to this limit but replaced by the key's
// default: 90000 under GUI/AutoCaptureTime reads as 60.
constexpr int kMaxSeconds = 24 * 3600;
constexpr int kMaxListIndex = 100;

// Decides which keys loadData reads and which ones saveData leaves out. Changing it after a load
// does not alter what is already held.
bool g_recordPlan = false;

// The values a key has before a load, or when the load skips it. loadData passes its own default
// for each key it reads, so a changed default has to be changed in both places. Two differ on
// purpose of the load: the language comes from the system there, and the vendor depends on the
// program kind.
struct Held
{
    // Set at the end of loadData and cleared only by resetForTest, so the cached getters read the
    // file once in a run.
    bool loaded = false;
    int searchDeviceTime = 6;
    bool showTheme = true;
    QString theme = QStringLiteral("default");
    QString font = QStringLiteral("Microsoft YaHei");
    // Held after scaling by the caption height, not as stored; saveData does not write it back, so
    // the scaling cannot add up from run to run.
    int fontSize = 10;
    int tabButtonSize = 100;
    int tabButtonIconSize = 40;
    int mainArcR = 10;
    int boxArcR = 10;
    int boxTitleHeight = 35;
    int boxTitleFontSize = 11;
    int width = 1080;
    int height = 720;
    int minHeight = 720;
    int minWidth = 1080;
    bool hasFrame = false;
    int windowStatus = 0;
    bool showWizard = true;
    int wizardWaitTime = 10;
    QString mainLicence;
    QString loginLicence;
    bool autoCapture = false;
    int autoCaptureTime = 60;
    bool showHelp = true;
    // The user name in here also picks the folder of the user file as long as no logged-in folder
    // is set.
    CMainIni::LoginInfo login;
    bool autoLogin = false;
    bool savePassword = false;
    QString language = QStringLiteral("en_us");
    int logsNumType = 0;
    bool motionDetect = false, soundMD = false;
    bool videoLoss = false, soundVL = false;
    bool blindDetect = false, soundBD = false;
    bool ioAlarm = false, soundIO = false;
    QString soundFileMD;
    bool alarmRecord = false;
    int preRecordTime = 0;
    bool vaAlarm = false, soundVA = false;
    bool diskFull = false, soundDF = false;
    bool diskError = false, soundDE = false;
    QString cloudRegisterUrl;
    QString cloudUrl;
    QString soundFileVL, soundFileBD, soundFileIO, soundFileVA;
    QString cloudName;
    QString vendor = QStringLiteral("Dunmere");
    QString defaultPort = QStringLiteral("34567");
    QString defaultUser = QStringLiteral("admin");
    QString defaultPassword;
    QString tcpOnlySeries = QStringLiteral("N16,N32,R04,R08");
    // Has two sources: the load fills it from the application file, then getMaxAlarmInfoNum
    // replaces it with the number from the user's file.
    int maxAlarmInfoNum = 30000;
    int oneWndTourTime = 5;
    // Re-read keys keep their last value here.
    int fluencyLevel = 4;
    bool autoSyncTime = true;
    int diskReserveSpace = 5;
    int filePacketTime = 60;
    bool overWrite = true;
    int alarmRecordDelay = 10;
    // The user's automatic stream choice, held for the user file it was read from.
    QString autoStreamFile;
    bool autoStream = false;
};

// A local static is built at the first call, so the record is ready even if another static object
// asks for a setting during start-up. Callers get a reference and change the one shared record.
Held &held()
{
    static Held h;
    return h;
}

// Loads only when nothing has been loaded yet. A direct call of loadData reads the file again and
// overwrites what is held.
void ensureLoaded()
{
    if (!held().loaded)
        CMainIni::loadData();
}

QString defaultCloudUrl()
{
    return CInstallSettings::instance().cloudServer();
}

QString defaultRegisterUrl()
{
    // With no server configured there is no host to put into the pattern, so the default stays
    // empty instead of becoming a URL without a host.
    const QString server = CInstallSettings::instance().cloudServer();
    if (server.isEmpty())
        return QString();
    return QStringLiteral("http://%1/register").arg(server);
}

// A sound file that does not exist is forgotten at the load.
QString existingOrEmpty(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

// Each call opens, writes and syncs the file once, so keys that belong together should be passed
// in one list.
void writeApp(const QList<QPair<QString, QVariant>> &values)
{
    CMainIni::writeIniKeys(CMainIni::appIniPath(), values);
}

void writeUser(const QString &key, const QVariant &value)
{
    CMainIni::writeIniKeys(CMainIni::userIniPath(), {{key, value}});
}

QVariant readApp(const QString &key, const QVariant &defaultValue)
{
    return CMainIni::readIniKey(CMainIni::appIniPath(), key, defaultValue);
}

int inRange(const QVariant &stored, int fallback, SettingRanges::Range range)
{
    return CIniFile::inRange(stored, fallback, range.lowest, range.highest);
}

QVariant readUser(const QString &key, const QVariant &defaultValue)
{
    return CMainIni::readIniKey(CMainIni::userIniPath(), key, defaultValue);
}

} // namespace

QString CMainIni::appIniPath()
{
    return programFolder() + QStringLiteral("/config.ini");
}

namespace {
// Kept apart from Held, so neither a load nor resetForTest changes the logged-in folder.
QString &loginedFolder()
{
    static QString folder;
    return folder;
}
} // namespace

// From here on user keys are read from and written to the new folder. Values held from the
// previous user stay until their getter reads again: maxAlarmInfoNum() gives the old number until
// getMaxAlarmInfoNum has been called.
void CMainIni::setLoginedUserFolder(const QString &folder)
{
    loginedFolder() = folder;
}

QString CMainIni::userIniPath()
{
    // Read and written where the library keeps the user's data, so that a cloud user's keys
    // are found again at the next start.
    if (!loginedFolder().isEmpty())
        return loginedFolder() + QStringLiteral("/config.ini");
    // The name comes from the settings file: it is reduced to one folder name below data/users.
    const QString users = programFolder() + QStringLiteral("/data/users");
    // Uses the held login name as it is and does not trigger a load; before the first load that is
    // the built-in "admin".
    return users + QLatin1Char('/') + safePathComponent(held().login.userName) + QStringLiteral("/config.ini");
}

void CMainIni::writeIniKeys(const QString &path, const QList<QPair<QString, QVariant>> &values)
{
    // The resolved name is used for the existence test, the creation, the write and the mode
    // alike, so that all four steps act on the same file.
    const QString target = CIniFile::resolveFileName(path);
    if (!QFileInfo::exists(target) && QFileInfo(target).dir().exists()) {
        // Created owner-only before QSettings writes it; QSettings keeps the mode of the file.
        const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        // A failed open is passed over. O_EXCL refuses a file that appeared after the test above,
        // and in that case the write below still runs and the mode is set at the end.
        if (fd >= 0)
            ::close(fd);
    }
    {
        // One object takes all the pairs and syncs once. The block ends its life before the
        // permissions are set, so nothing it writes on destruction can come after that step.
        CIniFile ini(target);
        for (const auto &kv : values)
            ini.setValue(kv.first, kv.second);
        ini.sync();
    }
    // Also narrows a file that already existed with a wider mode. The test skips the step when the
    // write left no file behind.
    if (QFileInfo::exists(target))
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Opens the file anew on each call, which is why the getters built on it see changes made since
// the last call, at the price of a file access each time.
QVariant CMainIni::readIniKey(const QString &path, const QString &key, const QVariant &defaultValue)
{
    CIniFile ini(path);
    return ini.value(key, defaultValue);
}

bool CMainIni::isLoaded()
{
    return held().loaded;
}

// Reads the application file into the shared record, replacing held values key by key. Numbers
// outside their range turn into the default, and sound files that are gone turn into empty paths.
// It may be called again to pick up a changed file.
void CMainIni::loadData()
{
    Held &h = held();
    CIniFile ini(appIniPath());
    // For a value that arrives as text, QVariant takes an empty text, "0" and "false" as false and
    // anything else as true, so "no" would switch a setting on.
    auto b = [&ini](const char *key, bool def) { return ini.value(QLatin1String(key), def).toBool(); };
    // The default is used twice: for a missing key and for a number outside the bounds. With
    // bounds 0 to 4 and default 0, a stored windowstatus of 7 gives 0, not 4.
    auto i = [&ini](const char *key, int def, int lowest, int highest) {
        return CIniFile::inRange(ini.value(QLatin1String(key), def), def, lowest, highest);
    };
    auto s = [&ini](const char *key, const QString &def) { return ini.value(QLatin1String(key), def).toString(); };

    h.showTheme = b("Gui/showtheme", true);
    // A blank skin name, or one that is only the comment mark, names no skin folder: it reads
    // as a missing one.
    const QString theme = s("GUI/theme", QString()).trimmed();
    h.theme = theme.isEmpty() || theme == QLatin1String("#") ? QStringLiteral("default") : theme;
    // The limit of 255 counts bytes of the local encoding, not characters. In UTF-8 a name of 100
    // three-byte characters has 300 bytes and is cut to 85 characters.
    h.font = QString::fromLocal8Bit(s("GUI/Font", QStringLiteral("Microsoft YaHei")).toLocal8Bit().left(255));
    // The range is checked on the stored number, before scaling. Multiplying first keeps the
    // integer division from losing digits: 10 * 22 / 22 gives 10, while 10 / 22 * 22 would give 0.
    h.fontSize = i("GUI/FontSize", 10, 1, kMaxFontSize) * 22 / kCaptionHeight;
    h.tabButtonSize = i("GUI/MainTabBarFunctionButtonSize", 100, 1, kMaxMeasure);
    h.tabButtonIconSize = i("GUI/MainTabBarFunctionButtonIconSize", 40, 1, kMaxMeasure);
    h.mainArcR = i("GUI/LunvikMainWidgetArcR", 10, 0, kMaxMeasure);
    h.boxArcR = i("GUI/BoxDialogTitleArcR", 10, 0, kMaxMeasure);
    h.boxTitleHeight = i("GUI/BoxDialogTitleHeight", 35, 1, kMaxMeasure);
    h.boxTitleFontSize = i("GUI/BoxDialogTitleTextFontSize", 11, 1, kMaxFontSize) * 22 / kCaptionHeight;
    h.width = i("GUI/width", 1080, 1, kMaxWindowSide);
    h.height = i("GUI/height", 720, 1, kMaxWindowSide);
    h.minHeight = i("GUI/minimizeheight", 720, 1, kMaxWindowSide);
    h.minWidth = i("GUI/minimizewidth", 1080, 1, kMaxWindowSide);
    h.hasFrame = b("GUI/hasframe", false);
    h.windowStatus = i("GUI/windowstatus", 0, 0, 4);
    h.showWizard = b("GUI/showwizard", true);
    h.wizardWaitTime = i("GUI/wizardwaittime", 10, 0, kMaxSeconds);
    h.mainLicence = s("GUI/mainlicence", QString());
    h.loginLicence = s("GUI/loginlicence", QString());
    h.autoCapture = b("GUI/AutoCapture", false);
    h.autoCaptureTime = i("GUI/AutoCaptureTime", 60, 1, kMaxSeconds);
    h.showHelp = b("GUI/ShowLunvikHelp", true);
    h.login.userName = s("Login/username", QStringLiteral("admin"));
    h.login.password = s("Login/password", QString());
    h.login.type = i("Login/type", 0, 0, kMaxListIndex);
    h.autoLogin = b("Login/autologin", false);
    h.savePassword = b("Login/savepassword", false);
    // The system's language counts only while the key is missing. saveData writes the held
    // language, so after the first shut-down that saves, a later change of the system language is
    // no longer followed.
    h.language = s("Local/language", LocaleLanguage::systemDefault());
    h.logsNumType = i("AlarmGlobal/LogsNumType", 0, 0, kMaxListIndex);
    h.motionDetect = b("AlarmGlobal/MotionDetect", false);
    h.soundMD = b("AlarmGlobal/SoundMD", false);
    h.videoLoss = b("AlarmGlobal/VideoLoss", false);
    h.soundVL = b("AlarmGlobal/SoundVL", false);
    h.blindDetect = b("AlarmGlobal/BlindDetect", false);
    h.soundBD = b("AlarmGlobal/SoundBD", false);
    h.ioAlarm = b("AlarmGlobal/IOAlarm", false);
    h.soundIO = b("AlarmGlobal/SoundIOAlarm", false);
    h.soundFileMD = s("AlarmGlobal/SoundFileMD", QString());
    h.alarmRecord = b("AlarmGlobal/AlarmRecord", false);
    h.preRecordTime = i("AlarmGlobal/PreRecordTime", 0, 0, kMaxSeconds);
    // In the record-plan program these fields keep the values they had, false after a fresh start,
    // and saveData leaves their keys out to match. A key added here needs an entry in that list
    // too.
    if (!g_recordPlan) {
        h.vaAlarm = b("AlarmGlobal/VAalarm", false);
        h.soundVA = b("AlarmGlobal/SoundVA", false);
        h.diskFull = b("AlarmGlobal/DiskFull", false);
        h.soundDF = b("AlarmGlobal/SoundDF", false);
        h.diskError = b("AlarmGlobal/DiskError", false);
        h.soundDE = b("AlarmGlobal/SoundDE", false);
    }
    // Both cloud defaults are worked out at each load and saveData does not store them, so a
    // changed install setting takes effect at the next load as long as the keys are unset.
    h.cloudRegisterUrl = s("Cloud/RegisterUrl", defaultRegisterUrl());
    h.cloudUrl = s("Cloud/Url", defaultCloudUrl());
    // The path read above is replaced by its checked form. As saveData writes the sound paths
    // back, a path whose file has vanished is emptied in the ini file as well.
    h.soundFileMD = existingOrEmpty(h.soundFileMD);
    h.soundFileVL = existingOrEmpty(s("AlarmGlobal/SoundFileVL", QString()));
    h.soundFileBD = existingOrEmpty(s("AlarmGlobal/SoundFileBD", QString()));
    h.soundFileIO = existingOrEmpty(s("AlarmGlobal/SoundFileIOAlarm", QString()));
    if (!g_recordPlan)
        h.soundFileVA = existingOrEmpty(s("AlarmGlobal/SoundFileVAalarm", QString()));
    // Unset, the name is the translated "CloudID", looked up when asked: the store is loaded
    // before the language's translation is installed.
    h.cloudName = s("DefaultDeviceInfo/CloudName", QString());
    h.vendor = s("DefaultDeviceInfo/Vendor", g_recordPlan ? QStringLiteral("Tern") : QStringLiteral("Dunmere"));
    h.defaultPort = s("DefaultDeviceInfo/DefaultPort", QStringLiteral("34567"));
    h.defaultUser = s("DefaultDeviceInfo/DefaultUser", QStringLiteral("admin"));
    h.defaultPassword = s("DefaultDeviceInfo/DefaultPwd", QString());
    h.tcpOnlySeries = s("DefaultDeviceInfo/TcpOnlySeries", QStringLiteral("N16,N32,R04,R08"));
    // The bounds span the whole int range, so no int is turned away here. The number stands until
    // getMaxAlarmInfoNum puts the user's own in its place.
    h.maxAlarmInfoNum = i("System/MaxAlarmInfoNum", 30000, INT_MIN, INT_MAX);
    h.oneWndTourTime = i("Local/OneWndTourTime", 5, 1, kMaxSeconds);
    if (g_recordPlan) {
        h.searchDeviceTime = i("Local/SearchDeviceTime", 6, 3, 16);
    }
    // Set last, when every field has its value.
    h.loaded = true;
}

// Writes the held values as they are and does not load first; without an earlier load the defaults
// of Held would replace the stored settings. For the keys listed, a change made to the file by
// hand during the run is overwritten. Keys not listed, such as the login and the fonts, keep what
// the file has.
void CMainIni::saveData()
{
    const Held &h = held();
    QList<QPair<QString, QVariant>> values{{QStringLiteral("Gui/showtheme"), h.showTheme},
                                           {QStringLiteral("GUI/theme"), h.theme},
                                           {QStringLiteral("GUI/width"), h.width},
                                           {QStringLiteral("GUI/height"), h.height},
                                           {QStringLiteral("GUI/minimizeheight"), h.minHeight},
                                           {QStringLiteral("GUI/minimizewidth"), h.minWidth},
                                           {QStringLiteral("GUI/hasframe"), h.hasFrame},
                                           {QStringLiteral("GUI/windowstatus"), h.windowStatus},
                                           {QStringLiteral("Local/language"), h.language},
                                           {QStringLiteral("GUI/showwizard"), h.showWizard},
                                           {QStringLiteral("GUI/wizardwaittime"), h.wizardWaitTime},
                                           {QStringLiteral("GUI/AutoCapture"), h.autoCapture},
                                           {QStringLiteral("GUI/AutoCaptureTime"), h.autoCaptureTime},
                                           {QStringLiteral("AlarmGlobal/MotionDetect"), h.motionDetect},
                                           {QStringLiteral("AlarmGlobal/SoundMD"), h.soundMD},
                                           {QStringLiteral("AlarmGlobal/VideoLoss"), h.videoLoss},
                                           {QStringLiteral("AlarmGlobal/SoundVL"), h.soundVL},
                                           {QStringLiteral("AlarmGlobal/BlindDetect"), h.blindDetect},
                                           {QStringLiteral("AlarmGlobal/SoundBD"), h.soundBD},
                                           {QStringLiteral("AlarmGlobal/IOAlarm"), h.ioAlarm},
                                           {QStringLiteral("AlarmGlobal/SoundIOAlarm"), h.soundIO},
                                           {QStringLiteral("AlarmGlobal/VAalarm"), h.vaAlarm},
                                           {QStringLiteral("AlarmGlobal/SoundVA"), h.soundVA},
                                           {QStringLiteral("AlarmGlobal/DiskFull"), h.diskFull},
                                           {QStringLiteral("AlarmGlobal/SoundDF"), h.soundDF},
                                           {QStringLiteral("AlarmGlobal/SoundDE"), h.soundDE},
                                           {QStringLiteral("AlarmGlobal/DiskError"), h.diskError},
                                           {QStringLiteral("AlarmGlobal/SoundFileMD"), h.soundFileMD},
                                           {QStringLiteral("AlarmGlobal/SoundFileVL"), h.soundFileVL},
                                           {QStringLiteral("AlarmGlobal/SoundFileBD"), h.soundFileBD},
                                           {QStringLiteral("AlarmGlobal/SoundFileIOAlarm"), h.soundFileIO},
                                           {QStringLiteral("AlarmGlobal/SoundFileVAalarm"), h.soundFileVA},
                                           {QStringLiteral("AlarmGlobal/AlarmRecord"), h.alarmRecord},
                                           {QStringLiteral("AlarmGlobal/PreRecordTime"), h.preRecordTime}};
    if (g_recordPlan) {
        // The record-plan program does not hold these: the main program's values stay.
        static const QStringList notHeld{
            QStringLiteral("AlarmGlobal/VAalarm"),         QStringLiteral("AlarmGlobal/SoundVA"),
            QStringLiteral("AlarmGlobal/DiskFull"),        QStringLiteral("AlarmGlobal/SoundDF"),
            QStringLiteral("AlarmGlobal/DiskError"),       QStringLiteral("AlarmGlobal/SoundDE"),
            QStringLiteral("AlarmGlobal/SoundFileVAalarm")};
        // The comparison is exact and respects letter case, unlike the lookup in the file, so a
        // key must be spelled the same in both lists to be dropped.
        values.removeIf([](const QPair<QString, QVariant> &kv) { return notHeld.contains(kv.first); });
    }
    writeApp(values);
}

void CMainIni::setRecordPlanProgram(bool recordPlan)
{
    g_recordPlan = recordPlan;
}

// The main program's load skips this key, so there the answer is the built-in 6.
int CMainIni::getSearchDeviceTime()
{
    ensureLoaded();
    return held().searchDeviceTime;
}

void CMainIni::resetForTest()
{
    // A fresh record also has loaded set to false, and that is what makes the next cached getter
    // load again.
    held() = Held();
    g_recordPlan = false;
}

// Cached getters: load on first use, then return the held value.
#define KV_CACHED(Type, name, field)                                                                                   \
    Type CMainIni::name()                                                                                              \
    {                                                                                                                  \
        ensureLoaded();                                                                                                \
        return held().field;                                                                                           \
    }

// Each line becomes a whole getter that returns a copy, so a caller cannot change the store
// through it. A new one needs a field in Held and a line in loadData; without the latter it would
// return the built-in default forever.
KV_CACHED(bool, getShowTheme, showTheme)
KV_CACHED(QString, getTheme, theme)
KV_CACHED(QString, getFont, font)
KV_CACHED(int, getFontSize, fontSize)
KV_CACHED(int, getMainTabBarFunctionButtonSize, tabButtonSize)
KV_CACHED(int, getMainTabBarFunctionButtonIconSize, tabButtonIconSize)
KV_CACHED(int, getLunvikMainWidgetArcR, mainArcR)
KV_CACHED(int, getBoxDialogTitleArcR, boxArcR)
KV_CACHED(int, getBoxDialogTitleHeight, boxTitleHeight)
KV_CACHED(int, getBoxDialogTitleTextFontSize, boxTitleFontSize)
KV_CACHED(QString, getLanguage, language)
KV_CACHED(bool, getHasFrame, hasFrame)
KV_CACHED(int, getWindowStatus, windowStatus)
KV_CACHED(CMainIni::LoginInfo, getLoginInfo, login)
KV_CACHED(bool, getAutoLogin, autoLogin)
KV_CACHED(bool, getSavePassword, savePassword)
KV_CACHED(bool, getShowWizard, showWizard)
KV_CACHED(int, getWizardWaitTime, wizardWaitTime)
KV_CACHED(QString, getMainLicence, mainLicence)
KV_CACHED(QString, getLoginLicence, loginLicence)
KV_CACHED(bool, getAutoCapture, autoCapture)
KV_CACHED(int, getAutoCaptureTime, autoCaptureTime)
KV_CACHED(bool, getShowLunvikHelp, showHelp)
KV_CACHED(int, getLogsNumType, logsNumType)
KV_CACHED(bool, getMotionDetect, motionDetect)
KV_CACHED(bool, getVideoLoss, videoLoss)
KV_CACHED(bool, getBlindDetect, blindDetect)
KV_CACHED(bool, getIOAlarm, ioAlarm)
KV_CACHED(bool, getVAalarm, vaAlarm)
KV_CACHED(bool, getDiskError, diskError)
KV_CACHED(bool, getDiskFull, diskFull)
KV_CACHED(bool, getSoundVA, soundVA)
KV_CACHED(bool, getSoundMD, soundMD)
KV_CACHED(bool, getSoundVL, soundVL)
KV_CACHED(bool, getSoundDF, soundDF)
KV_CACHED(bool, getSoundDE, soundDE)
KV_CACHED(bool, getSoundBD, soundBD)
KV_CACHED(bool, getSoundIOAlarm, soundIO)
KV_CACHED(QString, getSoundFileMD, soundFileMD)
KV_CACHED(QString, getSoundFileVL, soundFileVL)
KV_CACHED(QString, getSoundFileBD, soundFileBD)
KV_CACHED(QString, getSoundFileIOAlarm, soundFileIO)
KV_CACHED(QString, getSoundFileVAalarm, soundFileVA)
KV_CACHED(bool, getAlarmRecord, alarmRecord)
KV_CACHED(int, getPreRecordTime, preRecordTime)
KV_CACHED(QString, getCloudRegisterUrl, cloudRegisterUrl)
KV_CACHED(QString, getCloudUrl, cloudUrl)
QString CMainIni::getCloudName()
{
    ensureLoaded();
    const QString &name = held().cloudName;
    // A name stored as empty text counts as unset too. The translation is fetched on each call and
    // never held, so it follows the language installed at that moment.
    return name.isEmpty() ? QCoreApplication::translate("CMainIni", "CloudID") : name;
}
KV_CACHED(QString, getDefaultVendor, vendor)
KV_CACHED(QString, getDefaultPort, defaultPort)
KV_CACHED(QString, getDefaultUser, defaultUser)
KV_CACHED(QString, getDefaultPassword, defaultPassword)
KV_CACHED(int, getOneWndTourTime, oneWndTourTime)
KV_CACHED(QString, getTcpOnlySeries, tcpOnlySeries)
#undef KV_CACHED

QSize CMainIni::getWindowSize()
{
    ensureLoaded();
    return QSize(held().width, held().height);
}

QSize CMainIni::getMinimizeSize()
{
    ensureLoaded();
    // QSize takes the width first, the reverse of the order of the two fields in Held.
    return QSize(held().minWidth, held().minHeight);
}

// Setters that write their key at once; they do not load the store first.
#define KV_SETTER(Type, name, field, key)                                                                              \
    void CMainIni::name(Type value)                                                                                    \
    {                                                                                                                  \
        held().field = value;                                                                                          \
        writeApp({{QStringLiteral(key), value}});                                                                      \
    }

// Works before the first load too: the value goes to the file, and the load then reads it back
// from there. No range is checked here, so callers must stay within the bounds of loadData:
// setAutoCaptureTime(0) would hold 0 for this run and read as 60 after the next load.
KV_SETTER(const QString &, setTheme, theme, "GUI/theme")
KV_SETTER(const QString &, setLanguage, language, "Local/language")
KV_SETTER(bool, setAutoLogin, autoLogin, "Login/autologin")
KV_SETTER(bool, setSavePassword, savePassword, "Login/savepassword")
KV_SETTER(bool, setShowWizard, showWizard, "GUI/showwizard")
KV_SETTER(bool, setAutoCapture, autoCapture, "GUI/AutoCapture")
KV_SETTER(int, setAutoCaptureTime, autoCaptureTime, "GUI/AutoCaptureTime")
KV_SETTER(int, setLogsNumType, logsNumType, "AlarmGlobal/LogsNumType")
KV_SETTER(bool, setMotionDetect, motionDetect, "AlarmGlobal/MotionDetect")
KV_SETTER(bool, setVideoLoss, videoLoss, "AlarmGlobal/VideoLoss")
KV_SETTER(bool, setBlindDetect, blindDetect, "AlarmGlobal/BlindDetect")
KV_SETTER(bool, setIOAlarm, ioAlarm, "AlarmGlobal/IOAlarm")
KV_SETTER(bool, setVAalarm, vaAlarm, "AlarmGlobal/VAalarm")
KV_SETTER(bool, setDiskError, diskError, "AlarmGlobal/DiskError")
KV_SETTER(bool, setDiskFull, diskFull, "AlarmGlobal/DiskFull")
KV_SETTER(bool, setSoundVA, soundVA, "AlarmGlobal/SoundVA")
KV_SETTER(bool, setSoundMD, soundMD, "AlarmGlobal/SoundMD")
KV_SETTER(bool, setSoundVL, soundVL, "AlarmGlobal/SoundVL")
KV_SETTER(bool, setSoundDF, soundDF, "AlarmGlobal/SoundDF")
KV_SETTER(bool, setSoundDE, soundDE, "AlarmGlobal/SoundDE")
KV_SETTER(bool, setSoundBD, soundBD, "AlarmGlobal/SoundBD")
KV_SETTER(bool, setSoundIOAlarm, soundIO, "AlarmGlobal/SoundIOAlarm")
KV_SETTER(bool, setAlarmRecord, alarmRecord, "AlarmGlobal/AlarmRecord")
KV_SETTER(int, setPreRecordTime, preRecordTime, "AlarmGlobal/PreRecordTime")
#undef KV_SETTER

void CMainIni::setWindowSize(const QSize &size)
{
    held().width = size.width();
    held().height = size.height();
    // Both sides go out in one call, so the file is opened and synced once for the pair.
    writeApp({{QStringLiteral("GUI/width"), size.width()}, {QStringLiteral("GUI/height"), size.height()}});
}

void CMainIni::setLoginInfo(const QString &userName, const QString &password, int type)
{
    // Nothing is enciphered here, so the password must arrive in its stored form. While no
    // logged-in folder is set, the new name also moves userIniPath to another folder.
    held().login = LoginInfo{userName, password, type};
    writeApp({{QStringLiteral("Login/username"), userName},
              {QStringLiteral("Login/password"), password},
              {QStringLiteral("Login/type"), type}});
}

int CMainIni::getFluencyLevel()
{
    // A missing key gives 4. The bounds let every int through because the lines below pull a stray
    // number to the nearest end instead of using the default: 0 and -3 become 1, 6 stays 6 and 9
    // becomes 7.
    int level = CIniFile::inRange(readApp(QStringLiteral("Local/FluencyLevel"), 4), 0, INT_MIN, INT_MAX);
    if (level < 1)
        level = 1;
    else if (level > 6)
        level = 7;
    held().fluencyLevel = level;
    return level;
}

void CMainIni::setFluencyLevel(int level)
{
    // Stored as given; the limits are applied on reading, so a written 9 comes back from
    // getFluencyLevel as 7.
    held().fluencyLevel = level;
    writeApp({{QStringLiteral("Local/FluencyLevel"), level}});
}

bool CMainIni::getAutoSyncSystemTime()
{
    held().autoSyncTime = readApp(QStringLiteral("Local/AutoSyncSystemTime"), true).toBool();
    return held().autoSyncTime;
}

void CMainIni::setAutoSyncSystemTime(bool on)
{
    held().autoSyncTime = on;
    writeApp({{QStringLiteral("Local/AutoSyncSystemTime"), on}});
}

int CMainIni::getMaxAlarmInfoNum()
{
    ensureLoaded(); // the load would put the application file's value back
    int rows = CIniFile::inRange(readUser(QStringLiteral("System/MaxAlarmInfoNum"), 30000), 0, INT_MIN, INT_MAX);
    // Unlike the fluency level, a number below 1 is not raised to 1 but replaced by the default: 0
    // and -5 both give 30000.
    if (rows < 1)
        rows = 30000;
    held().maxAlarmInfoNum = rows;
    return rows;
}

void CMainIni::setMaxAlarmInfoNum(int rows)
{
    // Meant to be called after the load, since a load that comes later puts the application file's
    // value back into the field.
    held().maxAlarmInfoNum = rows;
    writeUser(QStringLiteral("System/MaxAlarmInfoNum"), rows);
}

// Answers from memory without touching the user's file. Until getMaxAlarmInfoNum or the setter has
// run, this is the application file's number.
int CMainIni::maxAlarmInfoNum()
{
    ensureLoaded();
    return held().maxAlarmInfoNum;
}

bool CMainIni::getAutoStream(const QString &userFile)
{
    if (userFile.isEmpty())
        return false; // nobody logged in
    Held &h = held();
    // Only one file is remembered. Asking for user A twice reads once; asking for A, then B, then
    // A reads three times.
    if (h.autoStreamFile != userFile) {
        h.autoStream = readIniKey(userFile, QStringLiteral("Monitor/AutoStream"), false).toBool();
        h.autoStreamFile = userFile;
    }
    return h.autoStream;
}

void CMainIni::setAutoStream(const QString &userFile, bool on)
{
    writeIniKeys(userFile, {{QStringLiteral("Monitor/AutoStream"), on}});
    if (userFile.isEmpty())
        return;
    // File name and value are changed together, so the next getAutoStream for this file answers
    // with the new choice without reading it back.
    Held &h = held();
    h.autoStreamFile = userFile;
    h.autoStream = on;
}

int CMainIni::getDiskReserveSpace()
{
    // The first 5 answers for a missing key, the second for a number outside the allowed range.
    // The file is read on each call, so the answer follows a change of user.
    return held().diskReserveSpace = inRange(readUser(QStringLiteral("Thessor/DiskReserveSpace"), 5), 5,
                                             SettingRanges::kDiskReserveGigabytes);
}

void CMainIni::setDiskReserveSpace(int gigabytes)
{
    // Held and written unchecked. A number outside kDiskReserveGigabytes would come back as 5 from
    // the getter, so the caller has to keep to that range.
    held().diskReserveSpace = gigabytes;
    writeUser(QStringLiteral("Thessor/DiskReserveSpace"), gigabytes);
}

int CMainIni::getFilePacketTime()
{
    return held().filePacketTime = inRange(readUser(QStringLiteral("Thessor/FilePacketTime"), 60), 60,
                                           SettingRanges::kPacketMinutes);
}

void CMainIni::setFilePacketTime(int minutes)
{
    held().filePacketTime = minutes;
    writeUser(QStringLiteral("Thessor/FilePacketTime"), minutes);
}

bool CMainIni::getOverWrite()
{
    // Without a stored choice overwriting is on, also for a user whose file does not exist yet.
    return held().overWrite = readUser(QStringLiteral("Thessor/OverWrite"), true).toBool();
}

void CMainIni::setOverWrite(bool on)
{
    held().overWrite = on;
    writeUser(QStringLiteral("Thessor/OverWrite"), on);
}

int CMainIni::getAlarmRecordDelayTime()
{
    return held().alarmRecordDelay = inRange(readUser(QStringLiteral("Thessor/AlarmRecordDelayTime"), 10), 10,
                                             SettingRanges::kAlarmRecordDelaySeconds);
}

void CMainIni::setAlarmRecordDelayTime(int seconds)
{
    // The getter replaces a number outside kAlarmRecordDelaySeconds by 10, so only values within
    // that range survive being read back.
    held().alarmRecordDelay = seconds;
    writeUser(QStringLiteral("Thessor/AlarmRecordDelayTime"), seconds);
}

QString CMainIni::getDiskNo()
{
    // Read on the record page's disk probe thread too: it leaves the shared values alone.
    return readUser(QStringLiteral("Thessor/DiskNo"), QString()).toString();
}

// Goes to the file alone and keeps no copy in Held; getDiskNo reads the file each time, so it
// finds the new text at its next call.
void CMainIni::setDiskNo(const QString &disks)
{
    writeUser(QStringLiteral("Thessor/DiskNo"), disks);
}
