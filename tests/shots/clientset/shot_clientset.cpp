// Screenshots of the client's own pages against the real library and the emulator: the log
// page with the client's operation log and an emulated device's own log, the users page with
// its cards and a rights dialog, the local settings page, the alarm prompt settings and the
// backup page.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "EmulatorProcess.h"
#include "ProgramFolder.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "core/CGlobalLogic.h"
#include "core/CSqlLogManager.h"
#include "core/FunctionPageId.h"
#include "settings/CAlarmPromptConfig.h"
#include "settings/CBackupWidget.h"
#include "settings/CLogInfoClient.h"
#include "settings/CLogInfoDevice.h"
#include "settings/CLogInfoWidget.h"
#include "settings/CUserAuthorityWidget.h"
#include "settings/CUserInfoWidget.h"
#include "settings/CUserListWidget.h"
#include "settings/CUserManageWidget.h"
#include "shell/CFuncWidgetManager.h"

namespace {
// Adds one record to the client's own log. The numbers are stored unsigned, so channel -1 becomes
// 4294967295, and qstrncpy() cuts a text that is too long so that it still ends with a zero byte.
void addLog(int kind, long device, int channel, const QDateTime &time, const char *info)
{
    Zabrel_LogInfo r{};
    r.SubLogType = uint32_t(kind);
    CSqlLogManager::setRecordTime(&r, time);
    r.DeviceID = uint32_t(device);
    r.ChannelID = uint32_t(channel);
    qstrncpy(r.Info, info, sizeof r.Info);
    CSqlLogManager::Instance()->addLog(r);
}

// Gives a page a visible window of fixed size and returns that window for the picture. addWidget()
// makes the stack the parent of the page, so deleting the stack would delete the page as well. The
// callers hide it before they show the next one.
QWidget *host(QWidget *page)
{
    auto *frame = new QStackedWidget();
    frame->addWidget(page);
    frame->setGeometry(20, 20, 1100, 700);
    frame->show();
    return frame;
}
} // namespace

// Each page is put in a window of its own, filled, pictured and hidden again before the next. The
// log records, users and translations are prepared before the page that shows them.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Front door"));

    // The operator's day in the client's log.
    const QDateTime morning(QDate::currentDate(), QTime(8, 30, 0));
    const int kinds[] = {1, 5, 16, 17, 7, 8, 6, 11, 18, 2};
    // Kinds 1, 2 and 18 are logged without a device, kind 1 also without a channel, and kind 18 is
    // the one with a text. Records are 437 seconds apart: i = 3 is kind 17 on channel 3 at
    // 08:51:51, and i = 8 is kind 18 with "Lobby" on channel 0 at 09:28:16.
    for (int i = 0; i < 10; ++i)
        addLog(kinds[i], kinds[i] == 1 || kinds[i] == 2 || kinds[i] == 18 ? 0 : device, kinds[i] == 1 ? -1 : i % 4,
               morning.addSecs(i * 437), kinds[i] == 18 ? "Lobby" : "");
    // The search below has to find all ten records, so the log manager gets time to finish with
    // them first.
    CSqlLogManager::Instance()->waitIdle(10000);

    auto *logs = qobject_cast<CLogInfoWidget *>(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Log));
    QWidget *logHost = host(logs);
    logs->clientTab()->searchButton()->click();
    ShotKit::settle();
    ShotKit::save(logHost->grab(), QStringLiteral("log-client.png"));
    logs->tabs()->setCurrentWidget(logs->deviceTab());
    CLogInfoDevice *deviceTab = logs->deviceTab();
    // Starts the search at yesterday's midnight, which takes in all of yesterday as well as today.
    deviceTab->beginEdit()->setDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)));
    deviceTab->searchButton()->click();
    // The device's answer comes in later, while events run. If no row has arrived after 20 seconds
    // the picture is taken all the same, with an empty table.
    ShotSession::waitFor([&] { return deviceTab->model()->rowCount() > 0; }, 20000);
    ShotKit::settle();
    ShotKit::save(logHost->grab(), QStringLiteral("log-device.png"));
    logHost->hide();

    // 0x1f sets the five lowest bits and 0x3 the two lowest, so the two accounts differ in their
    // rights.
    logic->addUser(QStringLiteral("operator"), QStringLiteral("pw"), 0x1f);
    logic->addUser(QStringLiteral("night shift"), QString(), 0x3);
    auto *users = qobject_cast<CUserManageWidget *>(
        CFuncWidgetManager::Instance()->createWidget(FunctionPage::UserManager));
    QWidget *userHost = host(users);
    // Null when there is no second card; the page is then pictured without the password editor,
    // and the rights dialog is left out.
    CUserInfoWidget *second = users->list()->cards().value(1);
    if (second)
        second->onEditPassword();
    ShotKit::settle();
    ShotKit::save(userHost->grab(), QStringLiteral("users.png"));
    if (second) {
        // Leaves the password editor that was opened for the previous picture. The dialog is then
        // filled from the user of this card before it is shown.
        second->onCancel();
        CUserAuthorityWidget *rights = second->authorityDialog();
        rights->onShowUserAuthority(second->userInfo());
        rights->show();
        ShotKit::settle();
        ShotKit::save(rights->grab(), QStringLiteral("users-rights.png"));
        rights->hide();
    }
    userHost->hide();

    // The language list offers the built translations, by their names (in English here).
    const QString built = qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations");
    QDir().mkpath(programFolder() + QStringLiteral("/translations"));
    // Done before the settings page is created, so that the files are there when it fills its
    // list. QFile::link() does not replace an existing file, so links left from an earlier run
    // stay as they are.
    for (const QString &file : QDir(built).entryList({QStringLiteral("*.qm")}, QDir::Files))
        QFile::link(built + QLatin1Char('/') + file, programFolder() + QStringLiteral("/translations/") + file);
    QTranslator english;
    // The result is dropped on purpose: without the file the page simply shows its untranslated
    // texts. The translator has to stay alive while it is installed, hence a local of main().
    static_cast<void>(english.load(built + QStringLiteral("/English.qm")));
    QCoreApplication::installTranslator(&english);
    QWidget *settingsHost = host(CFuncWidgetManager::Instance()->createWidget(FunctionPage::SystemConfig));
    ShotKit::settle();
    ShotKit::save(settingsHost->grab(), QStringLiteral("settings-basic.png"));
    // Looked up by object name. If the box is renamed in the form, the list picture is skipped and
    // the run still succeeds.
    if (auto *languages = settingsHost->findChild<QComboBox *>(QStringLiteral("comboBoxLanguage"))) {
        languages->showPopup();
        ShotKit::settle();
        // The open list is a window of its own and would be missing from a picture of the settings
        // window.
        ShotKit::save(languages->view()->window()->grab(), QStringLiteral("settings-language-list.png"));
        languages->hidePopup();
    }
    settingsHost->hide();

    auto *prompt = new CAlarmPromptConfig();
    QWidget *promptHost = host(prompt);
    ShotKit::settle();
    ShotKit::save(promptHost->grab(), QStringLiteral("settings-alarm-prompt.png"));
    promptHost->hide();

    auto *backup = qobject_cast<CBackupWidget *>(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
    QWidget *backupHost = host(backup);
    // The paths are just texts for the picture; no button is pressed, so the folders and the
    // recording need not exist.
    backup->exportPathEdit()->setText(QStringLiteral("/media/backup/client"));
    backup->h264FileEdit()->setText(QStringLiteral("/var/records/Front door_01.h264"));
    backup->aviFolderEdit()->setText(QStringLiteral("/tmp"));
    ShotKit::settle();
    ShotKit::save(backupHost->grab(), QStringLiteral("backup.png"));
    backupHost->hide();

    CFuncWidgetManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
