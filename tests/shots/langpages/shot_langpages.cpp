// Screenshots, in Russian and Portuguese, of the pages whose texts are longest there: the device
// manager's rows and the device configuration panel's tiles in both skins, the e-mail page in the
// dark skin, the batch upgrade page, each tab of the record plan page, the panel and the disk, user and digital channel
// pages of the device configuration in the main window at its default size, and the alarm period, re-address, motion
// area, remote channel, device editing and alarm link dialogs, the program's message box and Qt's own message box and
// file dialog at their own size. The device editing and alarm link dialogs and the message boxes are shown in both
// skins. Each language is taken in a process of its own.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "EmulatorProcess.h"
#include "ObrinRecords.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "alarm/CLinkProjectConfig.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/DeviceConfigFunctionId.h"
#include "config/alarm/CAlarmPeriod.h"
#include "config/alarm/CAreaSelect.h"
#include "config/media/CRemoteChannelDlg.h"
#include "config/network/CNetworkConfig.h"
#include "config/network/NetworkTabs.h"
#include "core/CLanguageTranslators.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devicemanager/CModifyDeviceIP.h"
#include "pagekit/CConfigPageBase.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CLunvikMainWidget.h"
#include "widgets/CFileDialog.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"

namespace {
using ShotKit::save;
using ShotKit::settle;
using ShotSession::applySkin;

QString shortName(const QString &language)
{
    return language == QLatin1String("Russian") ? QStringLiteral("ru") : QStringLiteral("pt");
}

// The window with each tab of the page's first tab widget turned to in turn.
void saveTabs(QWidget *window, QWidget *page, const QString &name)
{
    auto *tabs = page ? page->findChild<QTabWidget *>() : nullptr;
    if (!tabs) {
        settle(600);
        save(window->grab(), name + QStringLiteral(".png"));
        return;
    }
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        settle(600);
        save(window->grab(), name + QStringLiteral("-tab%1.png").arg(i + 1));
    }
}

// The program's message box, and Qt's own message box and folder dialog as the pages open them.
void saveQtDialogs(const QString &name)
{
    {
        CMessageBox box(CMessageBox::Question, QCoreApplication::translate("CUserManagerConfig", "Prompt"),
                        QCoreApplication::translate("CUserManagerConfig", "Are you sure to delete this User?"),
                        QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        box.show();
        settle(600);
        save(box.grab(), name + QStringLiteral("-messagebox.png"));
    }
    {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("CRecordSettings", "warning"),
                        QCoreApplication::translate(
                            "CRecordSettings",
                            "the start time is larger than or equal to the end time,please select the right time!"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.show();
        settle(600);
        save(box.grab(), name + QStringLiteral("-qtmessagebox.png"));
    }
    {
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(QStringLiteral("Recordings/2026-12-30"));
        CFileDialog files(nullptr, QCoreApplication::translate("CSysBaseConfig", "Browse"), folder.path());
        files.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
        files.setFileMode(QFileDialog::Directory);
        files.show();
        settle(600);
        save(files.grab(), name + QStringLiteral("-filedialog.png"));
    }
}

// In a skin, the window built in it (its pictures are the skin's): the device manager's rows,
// the device configuration panel's tiles and, in the dark skin, the e-mail page of the network
// services.
void saveSkinnedPages(const QString &theme, const QString &lang, int device, QSize windowSize)
{
    applySkin(theme);
    {
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        window.resize(windowSize);
        window.show();
        QApplication::setActiveWindow(&window);
        settle(600);
        window.onSelectedFuction(FunctionPage::DeviceManager);
        settle(600);
        save(window.grab(), QStringLiteral("langpages-%1-%2-devicemanager.png").arg(lang, theme));
        window.onConfig(device);
        auto *frame = qobject_cast<CDeviceConfigWidget *>(
            CFuncWidgetManager::Instance()->existingWidget(FunctionPage::DeviceConfig));
        if (frame && ShotSession::waitFor([&] { return frame->panel()->isEnabled(); }, 30000)) {
            settle(600);
            save(window.grab(), QStringLiteral("langpages-%1-%2-config-tiles.png").arg(lang, theme));
            frame->onFunctionSelected(ConfigFunction_Network);
            auto *network = qobject_cast<CNetworkConfig *>(frame->container(ConfigFunction_Network));
            CConfigPageBase *email = network ? network->page(NetworkTabs::Email) : nullptr;
            if (theme == QLatin1String("default") && email && network->tabs()->indexOf(email) >= 0) {
                network->tabs()->setCurrentWidget(email);
                ShotSession::waitFor([&] { return email->isEnabled(); }, 10000);
                settle(600);
                save(window.grab(), QStringLiteral("langpages-%1-%2-email.png").arg(lang, theme));
            } else if (theme == QLatin1String("default")) {
                qWarning("the e-mail page is not offered");
                ShotKit::ok = false;
            }
            frame->onReturnMainPanel();
        } else {
            qWarning("the device configuration did not open");
            ShotKit::ok = false;
        }
        for (int id = FunctionPage::Monitor1; id <= FunctionPage::Monitor4; ++id)
            CFuncWidgetManager::Instance()->releaseLivePage(id);
    }
    CFuncWidgetManager::UnInstance();
    applySkin(QStringLiteral("default"));
}

template <typename T> void saveDialog(const QString &name)
{
    std::unique_ptr<T> dialog(new T);
    dialog->show();
    settle(600);
    save(dialog->grab(), name);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ShotKit::begin();
    const QString language = ShotKit::languageArgument();
    if (language.isEmpty())
        return ShotKit::runEachLanguage({QStringLiteral("Russian"), QStringLiteral("Portugues(Br)")}) ? 0 : 1;
    EmulatorProcess emulator;
    if (!ShotSession::start(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.3")}))
        return 1;
    // The recorder offers the network services, the e-mail page among them.
    QByteArray capability(185, '\0');
    for (int b : {35, 37, 38, 40, 41, 46, 47, 48, 54, 80})
        capability[b] = 1;
    if (!emulator.ok(QStringLiteral("record 0 %1 -1 %2")
                         .arg(obrin::RecordBase + obrin::SystemFunction)
                         .arg(QString::fromLatin1(capability.toHex())))) {
        qWarning("the recorder did not take its capabilities");
        return 1;
    }
    applySkin(QStringLiteral("default"));
    const int device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Front door"));
    const QSize windowSize = CMainIni::getWindowSize();

    {
        CLanguageTranslators translators;
        translators.install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
        if (!translators.programLoaded() || !translators.qtLoaded()) {
            qWarning("no translation %s", qPrintable(language));
            return 1;
        }
        CMainIni::setLanguage(language);
        const QString lang = shortName(language);
        {
            CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
            window.resize(windowSize);
            window.show();
            QApplication::setActiveWindow(&window); // the configuration opens from the active window
            settle(600);
            for (const auto &[id, name] : {std::pair{FunctionPage::BatchUpgrade, "batchupgrade"},
                                           std::pair{FunctionPage::Thessor, "recordplan"}}) {
                window.onSelectedFuction(id);
                saveTabs(&window, window.currentPage(),
                         QStringLiteral("langpages-%1-%2").arg(lang, QLatin1String(name)));
            }
            window.onConfig(device);
            auto *frame = qobject_cast<CDeviceConfigWidget *>(
                CFuncWidgetManager::Instance()->existingWidget(FunctionPage::DeviceConfig));
            if (frame && ShotSession::waitFor([&] { return frame->panel()->isEnabled(); }, 30000)) {
                settle(600);
                save(window.grab(), QStringLiteral("langpages-%1-config-panel.png").arg(lang));
                for (const auto &[id, name] :
                     {std::pair{27, "disks"}, std::pair{28, "record"}, std::pair{29, "snapshot"},
                      std::pair{33, "users"}, std::pair{37, "digitalchannels"}, std::pair{40, "overlay"}}) {
                    frame->onReturnMainPanel();
                    frame->onFunctionSelected(id);
                    if (CConfigPageBase *page = frame->page(DeviceConfigFunctionId(id)))
                        ShotSession::waitFor([&] { return page->isEnabled(); }, 10000);
                    settle(600);
                    save(window.grab(), QStringLiteral("langpages-%1-config-%2.png").arg(lang, QLatin1String(name)));
                }
                // The overlay page of the first channel, with the channel's name.
                emit frame->bindDeviceChannel(device, 0);
                frame->onReturnMainPanel();
                frame->onFunctionSelected(40);
                if (CConfigPageBase *page = frame->page(ConfigFunction_VideoOverlay))
                    ShotSession::waitFor([&] { return page->isEnabled(); }, 10000);
                settle(600);
                save(window.grab(), QStringLiteral("langpages-%1-config-overlay-channel1.png").arg(lang));
                emit frame->bindDeviceChannel(device, -1);
                frame->onReturnMainPanel();
            } else {
                qWarning("the device configuration did not open");
                ShotKit::ok = false;
            }
            for (int id = FunctionPage::Monitor1; id <= FunctionPage::Monitor4; ++id)
                CFuncWidgetManager::Instance()->releaseLivePage(id);
        }
        CFuncWidgetManager::UnInstance();
        for (const QString &theme : {QStringLiteral("default"), QStringLiteral("light")})
            saveSkinnedPages(theme, lang, device, windowSize);
        saveDialog<CAlarmPeriod>(QStringLiteral("langpages-%1-alarmperiod.png").arg(lang));
        saveDialog<CModifyDeviceIP>(QStringLiteral("langpages-%1-modifyip.png").arg(lang));
        saveDialog<CAreaSelect>(QStringLiteral("langpages-%1-motionarea.png").arg(lang));
        saveDialog<CRemoteChannelDlg>(QStringLiteral("langpages-%1-remotechannel.png").arg(lang));
        for (const QString &theme : {QStringLiteral("default"), QStringLiteral("light")}) {
            applySkin(theme);
            saveDialog<CDeviceEditDlg>(QStringLiteral("langpages-%1-%2-editdevice.png").arg(lang, theme));
            saveDialog<CLinkProjectConfig>(QStringLiteral("langpages-%1-%2-linkproject.png").arg(lang, theme));
            saveQtDialogs(QStringLiteral("langpages-%1-%2").arg(lang, theme));
        }
        applySkin(QStringLiteral("default"));
    }
    CMainIni::setLanguage(QStringLiteral("English"));
    CFuncWidgetManager::UnInstance();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
