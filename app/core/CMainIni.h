#pragma once
// The main program's settings store: the application's config.ini in the program folder and
// the logged-in user's config.ini in "data/users/<name>/". Most keys are loaded once and held;
// setters write their key at once; saveData writes the held appearance and alarm values back
// at shut-down. Group and key names are matched without regard to letter case (CIniFile).
// GUI thread only.

#include <QSize>
#include <QString>
#include <QVariant>

class CMainIni
{
public:
    // The remembered login. password is the enciphered stored form (CBlowFish::encrypt), never
    // the clear text.
    struct LoginInfo
    {
        QString userName = QStringLiteral("admin");
        QString password;
        int type = 0;
    };

    CMainIni() = delete;

    // The record-plan program's copy of the store: it leaves the intelligent, disk-full and
    // disk-error alarm keys alone, proposes the vendor "Tern" and loads Local/SearchDeviceTime.
    // Set before the first load.
    static void setRecordPlanProgram(bool recordPlan);
    // Local/SearchDeviceTime of the record-plan program: 6 by default and for values outside 3-16.
    static int getSearchDeviceTime();

    static void loadData();
    static void saveData();
    static bool isLoaded();

    // Files.
    static QString appIniPath();
    // The logged-in user's config.ini: in the folder the library keeps for him (a cloud user's
    // lies under data/cloudusers); before a log-in, the stored log-in name's below data/users.
    static QString userIniPath();
    // Set by the library facade at each log-in (empty: nobody logged in).
    static void setLoginedUserFolder(const QString &folder);

    // Cached keys of the application file.
    static bool getShowTheme();
    static QString getTheme();
    static QString getFont();
    static int getFontSize();
    static int getMainTabBarFunctionButtonSize();
    static int getMainTabBarFunctionButtonIconSize();
    static int getLunvikMainWidgetArcR();
    static int getBoxDialogTitleArcR();
    static int getBoxDialogTitleHeight();
    static int getBoxDialogTitleTextFontSize();
    static QString getLanguage();
    static QSize getWindowSize();
    static QSize getMinimizeSize();
    static bool getHasFrame();
    static int getWindowStatus();
    static LoginInfo getLoginInfo();
    static bool getAutoLogin();
    static bool getSavePassword();
    static bool getShowWizard();
    static int getWizardWaitTime();
    static QString getMainLicence();
    static QString getLoginLicence();
    static bool getAutoCapture();
    static int getAutoCaptureTime();
    static bool getShowLunvikHelp();
    static int getLogsNumType();
    static bool getMotionDetect();
    static bool getVideoLoss();
    static bool getBlindDetect();
    static bool getIOAlarm();
    static bool getVAalarm();
    static bool getDiskError();
    static bool getDiskFull();
    static bool getSoundVA();
    static bool getSoundMD();
    static bool getSoundVL();
    static bool getSoundDF();
    static bool getSoundDE();
    static bool getSoundBD();
    static bool getSoundIOAlarm();
    static QString getSoundFileMD();
    static QString getSoundFileVL();
    static QString getSoundFileBD();
    static QString getSoundFileIOAlarm();
    static QString getSoundFileVAalarm();
    static bool getAlarmRecord();
    static int getPreRecordTime();
    static QString getCloudRegisterUrl();
    static QString getCloudUrl();
    static QString getCloudName();
    static QString getDefaultVendor();
    static QString getDefaultPort();
    static QString getDefaultUser();
    static QString getDefaultPassword();
    // The series codes (comma-separated) of recorders whose remote channels speak only their
    // own protocol, found in the recorder's identification text.
    static QString getTcpOnlySeries();
    static int getOneWndTourTime();

    // Setters that write the application file at once.
    static void setTheme(const QString &theme);
    static void setLanguage(const QString &language);
    static void setWindowSize(const QSize &size);
    static void setLoginInfo(const QString &userName, const QString &password, int type);
    static void setAutoLogin(bool on);
    static void setSavePassword(bool on);
    static void setShowWizard(bool on);
    static void setAutoCapture(bool on);
    static void setAutoCaptureTime(int seconds);
    static void setLogsNumType(int index);
    static void setMotionDetect(bool on);
    static void setVideoLoss(bool on);
    static void setBlindDetect(bool on);
    static void setIOAlarm(bool on);
    static void setVAalarm(bool on);
    static void setDiskError(bool on);
    static void setDiskFull(bool on);
    static void setSoundVA(bool on);
    static void setSoundMD(bool on);
    static void setSoundVL(bool on);
    static void setSoundDF(bool on);
    static void setSoundDE(bool on);
    static void setSoundBD(bool on);
    static void setSoundIOAlarm(bool on);
    static void setAlarmRecord(bool on);
    static void setPreRecordTime(int seconds);

    // Re-read on every call: application file.
    static int getFluencyLevel();
    static void setFluencyLevel(int level);
    static bool getAutoSyncSystemTime();
    static void setAutoSyncSystemTime(bool on);

    // Re-read on every call: the user's file.
    static int getMaxAlarmInfoNum();
    static void setMaxAlarmInfoNum(int rows);
    // The held alarm-list limit, as the alarm list applies it.
    static int maxAlarmInfoNum();
    // The user's automatic stream choice (Monitor/AutoStream of the user file userFile): read
    // once for a file and held; setAutoStream writes the key and holds the new value.
    static bool getAutoStream(const QString &userFile);
    static void setAutoStream(const QString &userFile, bool on);
    static int getDiskReserveSpace();
    static void setDiskReserveSpace(int gigabytes);
    static int getFilePacketTime();
    static void setFilePacketTime(int minutes);
    static bool getOverWrite();
    static void setOverWrite(bool on);
    static int getAlarmRecordDelayTime();
    static void setAlarmRecordDelayTime(int seconds);
    static QString getDiskNo();
    static void setDiskNo(const QString &disks);

    // Forgets everything held (tests only): the next getter loads the files again.
    static void resetForTest();

    // Writes keys into an ini file with owner-only access (the file holds the remembered
    // password). Shared by every writer of config.ini in the program.
    static void writeIniKeys(const QString &path, const QList<QPair<QString, QVariant>> &values);
    // One key of an ini file, read through the case-folding helper.
    static QVariant readIniKey(const QString &path, const QString &key, const QVariant &defaultValue);
};
