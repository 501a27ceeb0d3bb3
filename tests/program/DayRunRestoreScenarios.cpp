// The scenarios of a restore into another installation (the scenario class is declared in
// DayRunScenarios.h): one program folder backs its user's data up into the folder that
// KV_DAYRUN_BACKUP names; a fresh program folder, with an installation file of its own, restores
// it, and the program started again by the restore program finds every device Connected.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "DayRunChecks.h"
#include "DayRunScenarios.h"
#include "ProgramFolder.h"
#include "core/FunctionPageId.h"
#include "pagekit/ConfigFileDialogs.h"
#include "settings/CBackupWidget.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/FancyMessageBox.h"

using namespace DayRunChecks;

namespace {
QString g_backupFolder;

// The n-th tool button of the backup page that reads `text`.
QToolButton *backupPageButton(QWidget *page, const char *text, int n = 0)
{
    const QString wanted = QCoreApplication::translate("CBackupWidget", text);
    for (QToolButton *b : page->findChildren<QToolButton *>())
        if (b->text() == wanted && n-- == 0)
            return b;
    return nullptr;
}

CBackupWidget *openBackupPage()
{
    g_backupFolder = qEnvironmentVariable("KV_DAYRUN_BACKUP");
    ConfigFileDialogs::setHooks([](const QString &, const QString &) { return g_backupFolder; },
                                [](const QString &) { return g_backupFolder; });
    return qobject_cast<CBackupWidget *>(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
}
} // namespace

// The seeded devices online, the backup page backs the user's data up.
void DayRunScenarios::backupForAnotherInstallation()
{
    for (long id = 1; id <= 4; ++id)
        QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(id), kOnlineMs);
    pressHomeTile(QStringLiteral("Backup"));
    CBackupWidget *page = openBackupPage();
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QVERIFY(QDir().mkpath(g_backupFolder));
    QToolButton *browse = backupPageButton(page, "Browse", 0);
    QToolButton *backup = backupPageButton(page, "Backup");
    QVERIFY(browse && backup);
    QTest::mouseClick(browse, Qt::LeftButton);
    QSignalSpy done(page, &CBackupWidget::backupFinished);
    QTest::mouseClick(backup, Qt::LeftButton);
    QVERIFY(done.wait(30000));
    QCOMPARE(done.first().at(1).toInt(), 0);
    QCOMPARE(FancyMessageBox::instance()->text(), QCoreApplication::translate("CBackupWidget", "Backup data succeed"));
    ConfigFileDialogs::setHooks(nullptr, nullptr);
    closeMainWindowToEnd();
}

// A fresh installation without devices restores that backup; the program started again runs
// seededDevicesShowConnected and leaves its outcome in KV_DAYRUN_RESULT.
void DayRunScenarios::recoverIntoFreshInstallation()
{
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    QVERIFY2(CGlobalLogic::Instance()->getDeviceInfo(1, &info) != 1, "the fresh installation has devices");
    pressHomeTile(QStringLiteral("Backup"));
    CBackupWidget *page = openBackupPage();
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QToolButton *browse = backupPageButton(page, "Browse", 1);
    QToolButton *recovery = backupPageButton(page, "Recovery");
    QVERIFY(browse && recovery);
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(page->importPathEdit()->text(), g_backupFolder);
    qputenv("KV_DAYRUN_SCENARIO", "seededDevicesShowConnected");
    qputenv("KV_DAYRUN_RESULT", QFile::encodeName(programFolder() + QStringLiteral("/restarted.result")));
    CMessageBox::setPromptHook(pressYes);
    m_endsByItself = true;
    QTest::mouseClick(recovery, Qt::LeftButton);
    ConfigFileDialogs::setHooks(nullptr, nullptr);
}
