/*
 * Drives the device configuration page by mouse clicks and checks the wording of the toast that
 * follows. Control runs from the recorder coming online through the home tile, device tree and
 * function panel to the page's own button. The outcome is read from the shared toast instance, so
 * its old text has to go before the last click.
 */
#include "DayRunChecks.h"
#include "DayRunScenarios.h"

#include <QToolButton>
#include <QtTest>

#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/DeviceConfigFunctionId.h"
#include "core/CMainIni.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CDeviceTreeWidget.h"
#include "pagekit/CConfigPageBase.h"
#include "shell/CLunvikMainWidget.h"
#include "widgets/CButtonPanel.h"
#include "widgets/CFunToolButton.h"
#include "widgets/FancyMessageBox.h"

using namespace DayRunChecks;

// Apply on a recorder's system page (the recorder picked in the tree): the save toast names
// the page in the language shown, then says the save and its result.
void DayRunScenarios::configSaveToastNamesPage()
{
    constexpr long kRecorder = 1;
    QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(kRecorder), kOnlineMs);
    pressHomeTile(QStringLiteral("DeviceConfig"));
    auto *frame = mainWindow()->findChild<CDeviceConfigWidget *>();
    QVERIFY(frame);
    QTRY_VERIFY(frame->isVisible());
    CDeviceTreeView *view = frame->tree()->tree()->view();
    // Channel -1 matches the recorder's own row, not one of its channels; the click is retried
    // until that row exists in the tree.
    QTRY_VERIFY_WITH_TIMEOUT(clickTreeChannel(view, kRecorder, -1), kOnlineMs);
    CFunToolButton *system = nullptr;
    // The lambda runs anew on each try, so a button that becomes visible and enabled late is still
    // found.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (CButtonPanel *group : frame->panel()->findChildren<CButtonPanel *>())
                if (CFunToolButton *b = group->button(ConfigFunction_System); b && b->isVisible() && b->isEnabled())
                    system = b;
            return system != nullptr;
        }(),
        30000);
    QTest::mouseClick(system, Qt::LeftButton);
    CConfigPageBase *page = frame->page(ConfigFunction_System);
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && page->isEnabled(), 30000);
    QToolButton *apply = nullptr;
    for (QToolButton *b : page->findChildren<QToolButton *>())
        if (b->isVisible() && b->text() == QCoreApplication::translate("CSystemConfig", "Apply"))
            apply = b;
    QVERIFY(apply);
    FancyMessageBox *toast = FancyMessageBox::instance();
    // Without this, text left by an earlier toast could satisfy the wait below.
    toast->setText(QString());
    QTest::mouseClick(apply, Qt::LeftButton);
    const QString saved = QCoreApplication::translate("CConfigPageBase", "Save Config");
    QTRY_VERIFY2_WITH_TIMEOUT(toast->isVisible() && toast->text().contains(saved), qPrintable(toast->text()), 30000);
    // Takes what precedes the first "Save Config": "System Save Config ..." gives "System", and a
    // toast that starts with those words gives an empty name.
    const QString name = toast->text().section(saved, 0, 0).trimmed();
    QVERIFY2(!name.isEmpty(), qPrintable(toast->text()));
    // In English "System" is the expected name, so only other languages can reveal an untranslated
    // one.
    if (CMainIni::getLanguage() != QLatin1String("English"))
        QVERIFY2(name != QLatin1String("System"), qPrintable(toast->text()));
    saveShot(QStringLiteral("dayrun_config_save_toast_") + CMainIni::getLanguage());
}
