// The local settings, alarm prompt and backup pages against the real library with the
// administrator logged in: what the basic settings read and store (the application's and the
// user's config.ini, the library's folders, the autostart entry), their check-box rules,
// "Default", the language restart; the alarm prompt's keys; the backup copy, the restore
// start and the record conversion, both off the GUI thread.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BackupFolder.h"
#include "OwnerOnly.h"
#include "PrivateClip.h"
#include "ProgramFolder.h"
#include "core/CAutoStart.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/CSqlLogManager.h"
#include "core/FunctionPageId.h"
#include "core/IAlarmSound.h"
#include "devices/CModelManager.h"
#include "pagekit/ConfigFileDialogs.h"
#include "settings/CAlarmPromptConfig.h"
#include "settings/CBackupWidget.h"
#include "settings/CSysBaseConfig.h"
#include "settings/CSystemConfigWidget.h"
#include "settings/UserDataBackup.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Index of the button answer() clicks in a prompt: 0 is Yes, 1 is No. The value stays from test to
// test, so a test that may raise a prompt sets it beforehand.
int g_answer = 1;
// Number of prompts since a test last set it to zero. It lets a test prove that no question was
// asked at all.
int g_prompts = 0;
// Exit codes the pages asked for. Both exit hooks append here instead of ending the process.
QList<int> g_exits;
// The path both file dialog hooks return in place of a real dialog. An empty string stands for a
// cancelled dialog.
QString g_folder;

// Installed as the prompt hook, so that a prompt is answered at once by a click and does not wait
// for an operator. at() needs g_answer to be a valid index among the box's buttons.
void answer(CMessageBox *box)
{
    ++g_prompts;
    QTest::mouseClick(box->buttons().at(g_answer), Qt::LeftButton);
}

// Notes the files that would be played, so the tests need no sound device and can compare the
// exact paths.
struct SoundRecorder : IAlarmSound
{
    QStringList played;
    void play(const QString &file) override { played.append(file); }
};

// The first button of the backup page with that text (the first "Browse" is the backup's).
QToolButton *backupButton(QWidget *page, const char *text)
{
    for (QToolButton *b : page->findChildren<QToolButton *>())
        if (b->text() == QLatin1String(text))
            return b;
    return nullptr;
}

// The operator presses Browse, picks target, and presses Backup, agreeing to replace an earlier
// backup; *failed is the count of failed files the finished backup gives.
void pressBackupInto(QWidget *backup, const QString &target, int *failed)
{
    QToolButton *browse = backupButton(backup, "Browse");
    QToolButton *start = backupButton(backup, "Backup");
    // A failed check in this helper ends the helper and not the calling test. Callers start
    // *failed at -1, so their own comparison fails as well when the backup never got to its end.
    QVERIFY(browse && start);
    g_folder = target;
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(qobject_cast<CBackupWidget *>(backup)->exportPathEdit()->text(), target);
    // The page comes in as a plain QWidget, so the signal is named by its signature string, which
    // is looked up at run time.
    QSignalSpy done(backup, SIGNAL(backupFinished(int, int)));
    g_answer = 0;
    QTest::mouseClick(start, Qt::LeftButton);
    // A refusal can emit the signal while the click is still being handled. wait() looks only for
    // a further emission and returns false then, so the number already recorded decides.
    QVERIFY(done.wait(30000) || done.size() == 1);
    *failed = done.first().at(1).toInt();
}

QString toast()
{
    return FancyMessageBox::instance()->text();
}

// Reads the user's config.ini directly and not through the page, so a check sees what was really
// stored. The default is an invalid QVariant, which reads as 0, false or an empty string.
QVariant userKey(const QString &key)
{
    return CMainIni::readIniKey(CSysBaseConfig::userFile(), key, QVariant());
}

// Creates the missing parent folders and replaces the whole content of an existing file. The bytes
// reach the disk when f is closed at the end of the function, so the file can be read as soon as
// the call returns.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The "(missing)" marker keeps an absent file apart from an empty one. Comparing before and after
// therefore also notices a file that was created or deleted in between.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}
} // namespace

// The slots run in declaration order over one logged-in administrator, one settings page and one
// temporary folder, and values stored by one test are still there for the next. defaults() expects
// the automatic stream that applyStoresTheForm() stored, and recovery() uses the folder backup()
// filled. Tests of the basic settings usually start with reload(), which drops whatever an earlier
// test left in the form.
class TestSettingsPages : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Registered by address as the sound instance. cleanupTestCase() takes it out again, before
    // this object is destroyed.
    SoundRecorder sound;
    CSystemConfigWidget *page = nullptr;
    // Belongs to the settings page and lives no longer than it.
    CSysBaseConfig *basic = nullptr;

    // Shows the tab again, which reads every value from its store.
    void reload()
    {
        page->hide();
        page->show();
    }

private slots:
    // The hooks are set before any page exists, so that no prompt, dialog or exit can get past
    // them. The log-in comes before the page, because the page shows settings of the logged-in
    // user.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Desktop autostart entries belong under the XDG configuration folder, so this process
        // gets one inside the temporary folder.
        qputenv("XDG_CONFIG_HOME", dir.filePath("xdg").toUtf8());
        for (const char *name : {"Russian.qm", "SimpChinese.qm", "SimpChinese_Qt.qm"})
            writeFile(programFolder() + "/translations/" + name, "qm");
        CMessageBox::setPromptHook(answer);
        CSysBaseConfig::setExitHook([](int code) { g_exits.append(code); });
        CBackupWidget::setExitHook([](int code) { g_exits.append(code); });
        ConfigFileDialogs::setHooks([](const QString &, const QString &) { return g_folder; },
                                    [](const QString &) { return g_folder; });
        IAlarmSound::setInstance(&sound);
        CModelManager::Instance();
        QCOMPARE(CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, ""), 1);
        // The tests compare English texts, and the language tests need English as the stored
        // starting value.
        CMainIni::setLanguage(QStringLiteral("English"));
        page = qobject_cast<CSystemConfigWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::SystemConfig));
        QVERIFY(page);
        basic = page->basicConfig();
        page->resize(1000, 700);
        page->show();
    }

    // The hooks go first, then the objects in the reverse of the order they were set up in: pages,
    // logic, model manager. That way the pages are gone before the logic they use.
    void cleanupTestCase()
    {
        ConfigFileDialogs::setHooks(nullptr, nullptr);
        CMessageBox::setPromptHook(nullptr);
        IAlarmSound::setInstance(nullptr);
        CFuncWidgetManager::UnInstance();
        CGlobalLogic::UnInstance();
        CModelManager::UnInstance();
    }

    void oneTabAndOnePage()
    {
        QCOMPARE(page->tabs()->count(), 1);
        QCOMPARE(page->tabs()->tabText(0), QStringLiteral("Basic Config"));
        QCOMPARE(CFuncWidgetManager::Instance()->createWidget(FunctionPage::SystemConfig), page);
        QStringList languages;
        for (int i = 0; i < basic->languageBox()->count(); ++i)
            languages << basic->languageBox()->itemData(i).toString();
        // Sorted because the test is about which languages are offered and not about their order
        // in the box.
        languages.sort();
        QCOMPARE(languages, (QStringList{"English", "Russian", "SimpChinese"}));
    }

    // 45 days and 50000 rows are not among the choices, so both boxes fall back to their first
    // item. Merely showing the page changes nothing in the file; "Apply" then stores the shown
    // choices, 30 and 30000, and the log manager takes the 30 days over at once.
    void storedValuesOutsideTheChoices()
    {
        CMainIni::writeIniKeys(CSysBaseConfig::userFile(),
                               {{"System/LogSavingdays", 45}, {"System/MaxAlarmInfoNum", 50000}});
        reload();
        QCOMPARE(basic->retentionBox()->currentIndex(), 0);
        QCOMPARE(basic->alarmRowsBox()->currentIndex(), 0);
        QCOMPARE(basic->languageBox()->currentData().toString(), QStringLiteral("English"));
        basic->applyButton()->click();
        QCOMPARE(toast(), QStringLiteral("Success!"));
        QCOMPARE(userKey("System/LogSavingdays").toInt(), 30);
        QCOMPARE(userKey("System/MaxAlarmInfoNum").toInt(), 30000);
        QCOMPARE(CSqlLogManager::Instance()->logSavingDays(), 30);
    }

    // Checks the way from the form to the stores, and back into the form after a reload. The third
    // retention choice stands for 90 days and the second row limit for 60000.
    void applyStoresTheForm()
    {
        reload();
        basic->retentionBox()->setCurrentIndex(2);
        basic->alarmRowsBox()->setCurrentIndex(1);
        basic->fluencyBox()->setCurrentIndex(basic->fluencyBox()->findData(6));
        basic->autoStreamBox()->setChecked(true);
        basic->resumePreviewBox()->setChecked(true);
        basic->syncTimeBox()->setChecked(false);
        // The backslash is deliberate: the capture path must come back with forward slashes, as
        // "pics/shots".
        basic->pictureEdit()->setText(dir.filePath("pics") + "\\shots");
        basic->applyButton()->click();
        QCOMPARE(userKey("System/LogSavingdays").toInt(), 90);
        QCOMPARE(userKey("System/MaxAlarmInfoNum").toInt(), 60000);
        QCOMPARE(userKey("Monitor/AutoStream").toBool(), true);
        QCOMPARE(userKey("Monitor/ResumePreview").toBool(), true);
        QCOMPARE(CMainIni::getFluencyLevel(), 6);
        QCOMPARE(CMainIni::getAutoSyncSystemTime(), false);
        QCOMPARE(CGlobalLogic::Instance()->getCapturePath(), dir.filePath("pics") + "/shots");
        reload();
        QCOMPARE(basic->retentionBox()->currentIndex(), 2);
        QCOMPARE(basic->fluencyBox()->currentData().toInt(), 6);
        QVERIFY(basic->autoStreamBox()->isChecked() && !basic->syncTimeBox()->isChecked());
    }

    // The three boxes depend on each other: auto start needs auto login, and auto login needs the
    // remembered password. Checking the first therefore checks the others, and unchecking one
    // unchecks those that need it. Turning off auto login leaves "remember" alone.
    void checkBoxRules_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<bool>("remember");
        QTest::newRow("auto start checks both") << "check start" << true << true << true;
        QTest::newRow("remember off unchecks both") << "uncheck remember" << false << false << false;
        QTest::newRow("auto login off unchecks start only") << "uncheck login" << false << false << true;
    }

    // Starts from auto start checked, which pulls the other two along. The "check start" row
    // enters neither branch, because that first line is already its action.
    void checkBoxRules()
    {
        QFETCH(QString, action);
        basic->autoStartBox()->setChecked(true);
        if (action == "uncheck remember")
            basic->rememberBox()->setChecked(false);
        else if (action == "uncheck login")
            basic->autoLoginBox()->setChecked(false);
        QTEST(basic->autoStartBox()->isChecked(), "autoStart");
        QTEST(basic->autoLoginBox()->isChecked(), "autoLogin");
        QTEST(basic->rememberBox()->isChecked(), "remember");
    }

    void autoStartEntry()
    {
        // A second handle on the entry, so the test can ask for its state without going through
        // the page.
        const CAutoStart entry(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath());
        reload();
        basic->autoStartBox()->setChecked(true);
        basic->applyButton()->click();
        QVERIFY(entry.isEnabled());
        // Only the auto start box was checked by the test. Auto login and the saved password are
        // stored as true because the box rules checked those two as well.
        QVERIFY(CMainIni::getAutoLogin() && CMainIni::getSavePassword());
        // The remembered login holds the enciphered password, never the clear text.
        QCOMPARE(CMainIni::getLoginInfo().userName, QStringLiteral("admin"));
        QVERIFY(!CMainIni::getLoginInfo().password.isEmpty());
        reload();
        QVERIFY(basic->autoStartBox()->isChecked());
        // Without a stored automatic log-in the box shows unchecked.
        CMainIni::setAutoLogin(false);
        reload();
        QVERIFY(!basic->autoStartBox()->isChecked());
        // Applying the unchecked box must also remove the entry the first "Apply" created.
        basic->applyButton()->click();
        QVERIFY(!entry.isEnabled());
    }

    // 30 is the lowest interval accepted, although the message says "more than 30". 29 is refused
    // even when automatic capture is off, so the field is checked whatever the box says.
    void captureInterval_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("stored");
        QTest::newRow("29 with capture off") << "29" << false << false;
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("30") << "30" << true << true;
    }

    // "Apply" either takes the interval and the box together and emits the signal once, or keeps
    // both stored values and emits nothing. The stores are set to 60 and false beforehand, so a
    // refusal can be told from a write.
    void captureInterval()
    {
        QFETCH(QString, text);
        QFETCH(bool, checked);
        QFETCH(bool, stored);
        reload();
        CMainIni::setAutoCaptureTime(60);
        CMainIni::setAutoCapture(false);
        QSignalSpy spy(basic, &CSysBaseConfig::sig_autoCapture);
        basic->autoCaptureBox()->setChecked(checked);
        QCOMPARE(basic->captureEdit()->isEnabled(), checked);
        basic->captureEdit()->setText(text);
        basic->applyButton()->click();
        QCOMPARE(spy.size(), stored ? 1 : 0);
        QCOMPARE(CMainIni::getAutoCaptureTime(), stored ? text.toInt() : 60);
        QCOMPARE(CMainIni::getAutoCapture(), stored && checked);
        if (!stored)
            QCOMPARE(toast(), QStringLiteral("Auto capture time interval must be more than 30 seconds"));
        // Puts a valid interval back into the form. With 29 or an empty field left there, the next
        // "Apply" without a reload would be refused again.
        basic->autoCaptureBox()->setChecked(false);
        basic->captureEdit()->setText("60");
    }

    // The limit is 170 characters including the leading slash. The first path has 1 + 169 = 170
    // and is taken, the second has 171, so the toast appears and the edit keeps the first.
    void downloadFolderLimit()
    {
        const QString before = basic->downloadEdit()->text();
        g_folder = "/" + QString(169, 'd');
        basic->onOpenDownloadFilePath();
        QCOMPARE(basic->downloadEdit()->text(), g_folder);
        g_folder = "/" + QString(170, 'd');
        basic->onOpenDownloadFilePath();
        QCOMPARE(toast(), QStringLiteral("Download path is too long, please reset the download path"));
        QCOMPARE(basic->downloadEdit()->text(), "/" + QString(169, 'd'));
        // Only the edit was changed, and "Apply" was never pressed, so putting the text back is
        // all the cleaning up needed.
        basic->downloadEdit()->setText(before);
    }

    // "Default" treats its values in two ways: some are written to the stores at once, the others
    // only change the form and wait for "Apply". The checks are grouped accordingly.
    void defaults()
    {
        reload();
        basic->autoStreamBox()->setChecked(true);
        basic->onSettingDefault();
        // Stored at once.
        QCOMPARE(userKey("System/LogSavingdays").toInt(), 30);
        QCOMPARE(userKey("System/MaxAlarmInfoNum").toInt(), 30000);
        QCOMPARE(CMainIni::getFluencyLevel(), 4);
        QCOMPARE(CMainIni::getAutoSyncSystemTime(), true);
        // Shown, stored only by "Apply".
        const QString folder = CGlobalLogic::Instance()->loginedUserFolder();
        QCOMPARE(basic->pictureEdit()->text(), folder + "/pictures");
        QCOMPARE(basic->downloadEdit()->text(), folder + "/downloads");
        QCOMPARE(basic->languageBox()->currentData().toString(), QStringLiteral("SimpChinese"));
        QVERIFY(!basic->autoStreamBox()->isChecked());
        QCOMPARE(basic->captureEdit()->text(), QStringLiteral("60"));
        // The box is now unchecked, but the store still holds the true that applyStoresTheForm()
        // wrote. The same goes for the language, which shows as SimpChinese and is stored as
        // English.
        QCOMPARE(userKey("Monitor/AutoStream").toBool(), true);
        QCOMPARE(CMainIni::getLanguage(), QStringLiteral("English"));
    }

    // Button 1 answers No and must lead to no exit, button 0 answers Yes and must pass 799 to the
    // exit hook once.
    void languageRestart_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("exits");
        QTest::newRow("no keeps running") << 1 << QList<int>{};
        QTest::newRow("yes restarts") << 0 << QList<int>{799};
    }

    // The new language is stored whichever answer is given; the answer only decides whether the
    // program exits now.
    void languageRestart()
    {
        QFETCH(int, button);
        reload();
        g_exits.clear();
        g_answer = button;
        basic->languageBox()->setCurrentIndex(basic->languageBox()->findData("Russian"));
        basic->applyButton()->click();
        QCOMPARE(CMainIni::getLanguage(), QStringLiteral("Russian"));
        QTEST(g_exits, "exits");
        // Without this the second row would choose the language already stored, so there would be
        // no change to ask about.
        CMainIni::setLanguage(QStringLiteral("English"));
    }

    // The inner block destroys the first page before the second is made, so the second can take
    // its values only from the user's config.ini.
    void alarmPrompt()
    {
        {
            CAlarmPromptConfig fresh;
            QCOMPARE(fresh.streamBox()->currentIndex(), 0);
            QVERIFY(!fresh.loopBox()->isChecked());
            for (int i = 0; i < CAlarmPromptConfig::kSoundRows; ++i)
                QVERIFY(fresh.pathEdit(i)->text().isEmpty());
            // With no file chosen the listen button plays nothing, so the recorder stays empty.
            fresh.onListenSoundMotionDetect();
            QVERIFY(sound.played.isEmpty());
            fresh.streamBox()->setCurrentIndex(1);
            fresh.loopBox()->setChecked(true);
            fresh.openVideoBox()->setChecked(true);
            g_folder = dir.filePath("motion.wav");
            fresh.onOpenMotionDetectFilePath();
            fresh.onListenSoundMotionDetect();
            QCOMPARE(sound.played, QStringList{g_folder});
            // "Default" here clears less than one might expect. The open video box is reset, while
            // the stream choice, the loop box and the chosen sound file survive and are stored by
            // the next onApply().
            fresh.onsettingDefault();
            QCOMPARE(fresh.streamBox()->currentIndex(), 1);
            fresh.onApply();
        }
        QCOMPARE(userKey("AlarmSoundPath/AlarmLinkVideoType").toInt(), 1);
        QCOMPARE(userKey("AlarmSoundPath/isLoop").toInt(), 1);
        QCOMPARE(userKey("AlarmSoundPath/ExternalPath").toString(), QString());
        CAlarmPromptConfig again;
        QCOMPARE(again.streamBox()->currentIndex(), 1);
        QVERIFY(again.loopBox()->isChecked());
        QVERIFY(!again.openVideoBox()->isChecked());
        // Row 1 of the sound paths is the motion row, the one filled by the motion dialog above.
        QCOMPARE(again.pathEdit(1)->text(), dir.filePath("motion.wav"));
    }

    // One backup from start to end: no folder chosen, a folder with older content, then two dialog
    // results that must not become the target. It leaves the "backup" folder filled for
    // recovery().
    void backup()
    {
        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        QVERIFY(backup);
        backup->onDevicesExportClicked();
        QCOMPARE(toast(), QStringLiteral("please select file path"));

        const QString user = CGlobalLogic::Instance()->loginedUserFolder();
        writeFile(user + "/maps/floor.png", "new picture");
        // Only pictures are copied from "maps". The text file must be missing in the target
        // afterwards, and missing without counting as a failure.
        writeFile(user + "/maps/notes.txt", "not a picture");
        const QString target = dir.filePath("backup");
        writeFile(target + "/maps/floor.png", "old picture");
        // A file the backup has no counterpart for must survive, since a backup replaces single
        // files and does not empty the folder.
        writeFile(target + "/earlier.txt", "kept");
        g_folder = target;
        backup->onDevicesExportPathBtnClicked();
        QCOMPARE(backup->exportPathEdit()->text(), target);
        QSignalSpy done(backup, &CBackupWidget::backupFinished);
        // The folder holds a file the backup replaces: the operator agrees to replacing it.
        g_answer = 0;
        backup->onDevicesExportClicked();
        // The copy runs off the GUI thread, so the event loop has to run until the signal arrives.
        QVERIFY(done.wait(30000) || done.size() == 1);
        QCOMPARE(done.first().at(1).toInt(), 0);
        QCOMPARE(toast(), QStringLiteral("Backup data succeed"));
        QCOMPARE(readFile(target + "/maps/floor.png"), QByteArray("new picture"));
        QCOMPARE(readFile(target + "/config.ini"), readFile(user + "/config.ini"));
        QVERIFY(QFile::exists(target + "/earlier.txt"));
        QVERIFY(!QFile::exists(target + "/maps/notes.txt"));
        QVERIFY(!backup->isBusy());

        // A folder with an apostrophe is refused and the edit keeps its path.
        g_folder = dir.filePath("it's");
        backup->onDevicesExportPathBtnClicked();
        QCOMPARE(toast(), QStringLiteral("path name can't contains American single quotes!"));
        QCOMPARE(backup->exportPathEdit()->text(), target);
        // A cancelled dialog empties the edit.
        g_folder.clear();
        backup->onDevicesExportPathBtnClicked();
        QVERIFY(backup->exportPathEdit()->text().isEmpty());
    }

    // A target whose "maps" is a link into another folder: the pictures go nowhere, and the
    // operator, pressing Browse and Backup, is told which entry was left out.
    void backupSaysWhichLinkWasLeftOut()
    {
        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        QVERIFY(backup);
        // Shown because pressBackupInto() sends real mouse clicks to the page's buttons.
        backup->show();
        const QString user = CGlobalLogic::Instance()->loginedUserFolder();
        writeFile(user + "/maps/floor.png", "new picture");
        const QString target = dir.filePath("linked-backup");
        const QString elsewhere = dir.filePath("linked-elsewhere");
        QVERIFY(QDir().mkpath(target) && QDir().mkpath(elsewhere));
        QVERIFY(QFile::link(elsewhere, target + "/maps"));
        int failed = -1;
        pressBackupInto(backup, target, &failed);
        // An entry that was left out is reported in the toast but does not count as failed.
        QCOMPARE(failed, 0);
        QCOMPARE(toast(), QStringLiteral(
                              "Backup data succeed; these entries are no plain files and were left out: maps (link)"));
        // The link's own folder has to stay empty. A copy that followed the link would have put
        // floor.png here.
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files), QStringList());
        backup->hide();
    }

    // A database of the user's that is a FIFO fails the backup the operator starts over an
    // earlier one: the toast names it and what it is, and the earlier backup stays whole.
    void backupSaysWhichStoreIsNoFile()
    {
        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        QVERIFY(backup);
        backup->show();
        const QString user = CGlobalLogic::Instance()->loginedUserFolder();
        const QString target = dir.filePath("fifo-backup");
        QVERIFY(QDir().mkpath(target));
        // Makes the earlier backup directly, without the page, so that there is something the
        // failing one could damage.
        QVERIFY(UserDataBackup::copy(user, target, {}, "Lunvik").failed.isEmpty());
        const QByteArray earlier = readFile(target + "/config.ini");
        const QString spare = user + "/spare.db";
        // Opening a FIFO for reading normally blocks until someone writes to it, so the backup has
        // to recognise it by its type and not try to copy it.
        QVERIFY(::mkfifo(QFile::encodeName(spare).constData(), 0600) == 0);
        // Removes the FIFO even when a check below fails and ends the test early. Left in the
        // user's folder, it would make the later backups fail as well.
        const auto removeFifo = qScopeGuard([&] { QFile::remove(spare); });
        // Makes the user's config.ini differ from the one already backed up. Without the change, a
        // backup that replaced it before failing would go unnoticed.
        writeFile(user + "/config.ini", readFile(user + "/config.ini") + "\n[Changed]\nafter=1\n");
        int failed = -1;
        pressBackupInto(backup, target, &failed);
        QCOMPARE(failed, 1);
        QCOMPARE(toast(), QStringLiteral("Backup data failed at spare.db (FIFO); the backup folder holds what it "
                                         "held before"));
        QCOMPARE(readFile(target + "/config.ini"), earlier);
        QVERIFY(BackupFolder::holdsBackup(target));
        QVERIFY(!entryExists(target + "/spare.db"));
        backup->hide();
    }

    // What the folder the operator backs up into cannot keep safe is said on the toast once, and
    // a second backup into a folder while one is under way there is told the cause.
    void backupSaysWhatTheFolderCannotKeep_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("locked"); // another backup holds the folder
        QTest::addColumn<QString>("said");
        QTest::newRow("a private folder") << 0700 << false << "Backup data succeed";
        QTest::newRow("a folder others may write, sticky") << 01777 << false << "Backup data succeed";
        QTest::newRow("a folder others may write") << 0777 << false
                                                   << "Backup data succeed; other accounts may write into the folder "
                                                      "(it has no sticky bit) and move what a backup leaves there";
        QTest::newRow("another backup under way")
            << 0700 << true << "Another backup into this folder is under way; start this one when it has ended";
    }
    void backupSaysWhatTheFolderCannotKeep()
    {
        QFETCH(int, mode);
        QFETCH(bool, locked);
        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        QVERIFY(backup);
        backup->show();
        // Every row gets its own folder. The mode is written in octal, so the first row uses
        // "modes-700-0" and the last "modes-700-1"; without the second number these two would
        // share one folder.
        const QString target = dir.filePath(QStringLiteral("modes-%1-%2").arg(mode, 0, 8).arg(locked));
        QVERIFY(QDir().mkpath(target));
        // Set with chmod() because the mode of a newly made folder is narrowed by the process's
        // umask.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(mode)) == 0);
        // The test plays the other backup by holding the lock on the folder itself. A flock() lock
        // belongs to the open file and not to the process, so the page meets it although both run
        // in the same process.
        const int held = locked ? ::open(QFile::encodeName(target).constData(), O_RDONLY | O_DIRECTORY) : -1;
        QVERIFY(!locked || ::flock(held, LOCK_EX) == 0);
        // Closing the descriptor releases the lock, also when a check ends the test early. The
        // value is -1 in the rows without a lock, and then there is nothing to close.
        const auto release = qScopeGuard([held] {
            if (held >= 0)
                ::close(held);
        });
        int failed = -1;
        pressBackupInto(backup, target, &failed);
        QCOMPARE(failed, locked ? 1 : 0);
        QTEST(toast(), "said");
        // The refused backup must not have left its stamp or files in the folder.
        QCOMPARE(BackupFolder::holdsBackup(target), !locked);
        backup->hide();
    }

    // The toast of a backup says once that the disk holds no private modes, and a failure on a
    // full disk says that the disk is full.
    void backupToastSaysTheCause_data()
    {
        QTest::addColumn<bool>("notPrivate");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("said");
        using Cause = UserDataBackup::Result::Cause;
        QTest::newRow("a disk without modes")
            << true << int(Cause::None)
            << "Backup data succeed; the folder's disk holds no private modes, so other accounts may read the backup";
        QTest::newRow("a full disk") << false << int(Cause::DiskFull)
                                     << "Backup data failed at devices.db: the disk is full; the backup folder holds "
                                        "what it held before";
    }
    // Builds the result by hand, because a full disk or one without modes is hard to arrange in a
    // test. outcomeText() is static, so the wording can be checked without a page and without
    // copying anything.
    void backupToastSaysTheCause()
    {
        QFETCH(bool, notPrivate);
        QFETCH(int, cause);
        UserDataBackup::Result result;
        result.notPrivate = notPrivate;
        result.cause = UserDataBackup::Result::Cause(cause);
        // A result with a cause also names the entry it failed at, because describeFailed() is to
        // turn that name into the "at devices.db" part of the text.
        if (result.cause != UserDataBackup::Result::Cause::None) {
            result.failed = QStringList{"devices.db"};
            result.copied = 0;
        }
        QTEST(CBackupWidget::outcomeText(result, UserDataBackup::describeFailed(result), QString()), "said");
    }

    // A backup into the user's own folder, or a folder inside it, is refused and loses nothing.
    void backupIntoItselfLosesNothing_data()
    {
        QTest::addColumn<QString>("relative"); // the target, relative to the user folder
        QTest::addColumn<bool>("viaLink");
        QTest::newRow("the user folder") << "" << false;
        QTest::newRow("with a trailing slash") << "/" << false;
        QTest::newRow("its maps folder") << "/maps" << false;
        QTest::newRow("a link to it") << "" << true;
    }
    // Tries the refusal twice, first through the page and then by calling UserDataBackup::copy()
    // directly, so the copy has to protect the user's folder by itself and not rely on the page.
    // After each attempt the files are compared byte for byte.
    void backupIntoItselfLosesNothing()
    {
        QFETCH(QString, relative);
        QFETCH(bool, viaLink);
        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        const QString user = CGlobalLogic::Instance()->loginedUserFolder();
        writeFile(user + "/DecoderXml.xml", "<wall/>");
        writeFile(user + "/maps/floor.png", "picture");
        // Holds the content of every file a backup would copy, as it was before the attempt. The
        // check below makes sure that the list is not empty, or the comparisons would prove
        // nothing.
        QHash<QString, QByteArray> before;
        for (const QString &name : UserDataBackup::filesToCopy(user))
            before.insert(name, readFile(user + '/' + name));
        QVERIFY(before.contains("config.ini") && before.contains("maps/floor.png"));
        QString target = user + relative;
        if (viaLink) {
            target = dir.filePath("link-to-user");
            // Clears a link left from before, because QFile::link() fails when the name exists.
            // Removing a link does not touch the folder it points to.
            QFile::remove(target);
            QVERIFY(QFile::link(user, target));
        }
        g_folder = target;
        backup->onDevicesExportPathBtnClicked();
        QSignalSpy done(backup, &CBackupWidget::backupFinished);
        backup->onDevicesExportClicked();
        // The refusal is reported during the click, before any copying starts, so there is no need
        // to wait.
        QCOMPARE(done.size(), 1);
        QCOMPARE(toast(), QStringLiteral("The backup folder must not be the user's data folder or lie inside it"));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(readFile(user + '/' + it.key()), it.value());
        QCOMPARE(UserDataBackup::copy(user, target).refused, true);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(readFile(user + '/' + it.key()), it.value());
    }

    // A backup never writes over the program's files or another user's: the program folder and
    // everything in it are refused on the resolved path, and nothing there changes.
    void backupNeverWritesOverProgramOrUsers_data()
    {
        QTest::addColumn<QString>("target"); // "@" stands for the program folder, "~" for dir
        QTest::newRow("the program folder") << "@";
        QTest::newRow("with trailing slashes") << "@//";
        QTest::newRow("a folder of the program") << "@/skin";
        QTest::newRow("another user's folder") << "@/data/users/operator";
        QTest::newRow("the users' folder by way of '..'") << "@/data/users/operator/../";
        QTest::newRow("a link to the program folder") << "~/link-to-program";
        // Textually this is dir itself; the link's ".." is the users' folder of the program.
        QTest::newRow("'..' after a link into the program") << "~/link-to-operator/..";
    }
    // Sets up a second user and a skin folder inside the program folder, then points the backup at
    // them in several spellings. Each target must be refused however it is written.
    void backupNeverWritesOverProgramOrUsers()
    {
        QFETCH(QString, target);
        const QString program = programFolder();
        const QString other = program + "/data/users/operator";
        writeFile(other + "/config.ini", "[Local]\nlanguage=Russian\n");
        writeFile(program + "/skin/config.ini", "skin settings");
        // Both links survive from the row before and would make QFile::link() fail.
        QFile::remove(dir.filePath("link-to-program"));
        QFile::remove(dir.filePath("link-to-operator"));
        QVERIFY(QFile::link(program, dir.filePath("link-to-program")));
        QVERIFY(QFile::link(other, dir.filePath("link-to-operator")));
        // For example, "@/data/users/operator/../" becomes the program folder followed by
        // "/data/users/operator/../", which resolves to the folder of all users.
        target.replace('@', program).replace('~', dir.path());
        // One config.ini for each folder the targets resolve to. Some of them need not exist;
        // readFile() then gives "(missing)", so a file newly created by the backup would be
        // noticed too.
        const QStringList watched = {program + "/config.ini", other + "/config.ini", program + "/skin/config.ini",
                                     program + "/data/users/config.ini"};
        QHash<QString, QByteArray> before;
        for (const QString &file : watched)
            before.insert(file, readFile(file));

        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        g_folder = target;
        backup->onDevicesExportPathBtnClicked();
        // Browse accepts the path as it is. The refusal comes only when the backup is started.
        QCOMPARE(backup->exportPathEdit()->text(), target);
        QSignalSpy done(backup, &CBackupWidget::backupFinished);
        g_answer = 0;
        g_prompts = 0;
        backup->onDevicesExportClicked();
        QCOMPARE(done.size(), 1);
        // The target is refused before the question about replacing an earlier backup, even though
        // answer() would have said Yes.
        QCOMPARE(g_prompts, 0);
        QCOMPARE(toast(), QStringLiteral("The backup folder must not be the program's folder or lie inside it"));
        QVERIFY(!backup->isBusy());
        for (const QString &file : watched)
            QCOMPARE(readFile(file), before.value(file));
        QVERIFY(!BackupFolder::holdsBackup(target));
    }

    // A folder that holds an earlier backup is replaced only when the operator says so; a new
    // backup is stamped as one of this program, which the restore program asks for.
    void earlierBackupReplacedOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("an empty folder: no question") << false << 1 << 0 << true;
        QTest::newRow("an earlier backup, answered No") << true << 1 << 1 << false;
        QTest::newRow("an earlier backup, answered Yes") << true << 0 << 1 << true;
    }
    // Covers the question about replacing and the stamp together. An empty folder raises no prompt
    // even with No as the prepared answer. With an earlier backup there, exactly one prompt
    // appears, and its answer decides whether config.ini is replaced.
    void earlierBackupReplacedOnlyWhenConfirmed()
    {
        QFETCH(bool, earlier);
        QFETCH(int, button);
        // A new folder for each row, so that the stamp of one row cannot count as an earlier
        // backup in the next.
        QTemporaryDir target;
        QVERIFY(target.isValid());
        // The name in this file is the one the new stamp must carry; stampedProgram() is compared
        // with it below.
        writeFile(programFolder() + "/version.txt", "[info]\nappname=Lunvik\n");
        if (earlier) {
            writeFile(target.filePath("config.ini"), "earlier backup");
            // The stamp, together with config.ini, makes the folder look like a backup this
            // program made three days ago.
            QVERIFY(BackupFolder::writeStamp(target.path(), "Lunvik", QDateTime::currentDateTime().addDays(-3)));
        }
        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        g_folder = target.path();
        backup->onDevicesExportPathBtnClicked();
        QSignalSpy done(backup, &CBackupWidget::backupFinished);
        g_answer = button;
        g_prompts = 0;
        backup->onDevicesExportClicked();
        QVERIFY(done.size() == 1 || done.wait(30000));
        QTEST(g_prompts, "prompts");
        const QString user = CGlobalLogic::Instance()->loginedUserFolder();
        QFETCH(bool, replaced);
        if (replaced) {
            QCOMPARE(readFile(target.filePath("config.ini")), readFile(user + "/config.ini"));
            QCOMPARE(toast(), QStringLiteral("Backup data succeed"));
            QCOMPARE(BackupFolder::stampedProgram(target.path()), QStringLiteral("Lunvik"));
        } else {
            QCOMPARE(readFile(target.filePath("config.ini")), QByteArray("earlier backup"));
            // Answering No still ends with the finished signal, with 0 files copied, so a listener
            // never waits in vain.
            QCOMPARE(done.first().at(0).toInt(), 0);
        }
        QFile::remove(programFolder() + "/version.txt");
    }

    // "/bin/true" takes the place of the restore program: it starts, does nothing and ends with
    // success. The page asks for exit code 0 only after a Yes and only if the program could be
    // started; the missing one leaves the page running.
    void recovery_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QList<int>>("exits");
        QTest::newRow("no") << 1 << "/bin/true" << QList<int>{};
        QTest::newRow("program missing") << 0 << "/nonexistent/Pelgrim" << QList<int>{};
        QTest::newRow("yes") << 0 << "/bin/true" << QList<int>{0};
    }

    void recovery()
    {
        QFETCH(int, button);
        QFETCH(QString, program);
        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        CBackupWidget::setRestoreProgram(program);
        // The folder that backup() filled earlier, so there is a real backup to restore from.
        g_folder = dir.filePath("backup");
        backup->onDevicesImportPathBtnClicked();
        g_answer = button;
        g_exits.clear();
        backup->onDevicesImportClicked();
        QTEST(g_exits, "exits");
    }

    // The extension is compared with its case, so "H264" is refused. The record files named here
    // do not exist, and the messages show that the extension and the folder are judged before the
    // file is opened.
    void conversionRefusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("capital extension") << "/r/a.H264"
                                           << "/tmp"
                                           << "Please select record file format in h264";
        QTest::newRow("no folder") << "/r/a.h264"
                                   << ""
                                   << "please select file path";
        QTest::newRow("missing folder") << "/r/a.h264"
                                        << "/nonexistent/x"
                                        << "Directory does not exist";
    }

    // Fills the two edits directly and not through the dialogs. Each refusal comes during the
    // call, and the page must not be left busy, or no later conversion could start.
    void conversionRefusals()
    {
        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        QFETCH(QString, file);
        QFETCH(QString, folder);
        backup->h264FileEdit()->setText(file);
        backup->aviFolderEdit()->setText(folder);
        backup->onbtnConvertClicked();
        QTEST(toast(), "message");
        QVERIFY(!backup->isBusy());
    }

    // Converts a generated clip over an AVI that already exists, then a file without any record.
    // The first must replace the old AVI, the second must leave it alone.
    void conversion()
    {
        PrivateClip clip;
        QString error;
        // On failure the clip's own error text is printed, since without a clip the rest of the
        // test has nothing to work on.
        QVERIFY2(clip.make(dir.path(), 176, 144, 25, 25, false, &error), qPrintable(error));
        const QString source = dir.filePath("front.h264");
        writeFile(source, clip.privateStream());
        auto *backup = qobject_cast<CBackupWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
        QDir().mkpath(dir.filePath("avi"));
        writeFile(dir.filePath("avi/front.avi"), "an earlier conversion");
        backup->h264FileEdit()->setText(source);
        backup->aviFolderEdit()->setText(dir.filePath("avi"));
        QCOMPARE(CBackupWidget::aviTarget(source, dir.filePath("avi")), dir.filePath("avi/front.avi"));
        QSignalSpy done(backup, &CBackupWidget::conversionFinished);
        backup->onbtnConvertClicked();
        // The click only starts the conversion, so the page has to be busy as soon as the call
        // returns.
        QVERIFY(backup->isBusy());
        QVERIFY(done.wait(60000) || done.size() == 1);
        QCOMPARE(done.first().at(0).toBool(), true);
        QCOMPARE(toast(), QStringLiteral("Convert succeed"));
        // An AVI file begins with the bytes "RIFF". The old text at the same path did not, so this
        // also shows that it was replaced.
        QVERIFY(readFile(dir.filePath("avi/front.avi")).startsWith("RIFF"));

        QVERIFY(CBackupWidget::aviComplete(dir.filePath("avi/front.avi")));
        // The ".part" file beside the target must be gone after a success, and the check at the
        // end asks the same after a failure.
        QVERIFY(!QFile::exists(dir.filePath("avi/front.avi.part")));

        // A file that holds no record converts to nothing, and the page says so; the AVI
        // already at the target is kept.
        writeFile(dir.filePath("broken.h264"), QByteArray(64, 'x'));
        writeFile(dir.filePath("avi/broken.avi"), "kept");
        backup->h264FileEdit()->setText(dir.filePath("broken.h264"));
        // Forgets the first conversion, because both the size and first() below have to speak of
        // the second.
        done.clear();
        backup->onbtnConvertClicked();
        QVERIFY(done.wait(60000) || done.size() == 1);
        QCOMPARE(done.first().at(0).toBool(), false);
        QCOMPARE(toast(), QStringLiteral("Convert failed"));
        QCOMPARE(readFile(dir.filePath("avi/broken.avi")), QByteArray("kept"));
        QVERIFY(!QFile::exists(dir.filePath("avi/broken.avi.part")));
    }
};

// Supplies main() with a QApplication for the widgets. The moc output is included after it, as the
// test class is declared in this .cpp and not in a header.
QTEST_MAIN(TestSettingsPages)
#include "tst_settingspages.moc"
