// Screenshots of the device management against the real library and the device emulator: the
// device tree with groups, online and offline devices and their channels; the device manager
// with its search and added tables; the cloud-ID QR dialog (read back by zbarimg); the batch
// upgrade page in the middle of an upgrade.

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "EmulatorProcess.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devicemanager/CBatchUpgradeWidget.h"
#include "devicemanager/CDeviceManagerWidget.h"
#include "devicemanager/CShowDimenCode.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/CSearchDeviceThread.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CMyFilterTreeView.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"
#include "widgets/FilterWidget.h"
#include "widgets/FreezeTableWidget.h"
#include "widgets/HintLineEdit.h"

namespace {
// Walks the device widgets through one scripted session against three emulated devices and saves a
// picture at each stage. main adds groups and devices through CGlobalLogic, then waits until the
// CModelManager models show them. The tree, the manager page and the upgrade page all read those
// shared models, so a row added or changed for one picture is still there for the next unless it
// is undone. Waiting is done by pumping the event loop in settle and waitFor, which lets library
// events and repaints arrive between steps. g_ok gathers failed saves and a wrong QR reading for
// the exit status.
bool g_ok = true;

// Keeps processing events for the whole time instead of sleeping, so timers, queued signals and
// repaints take effect before a picture is taken.
void settle(int ms = 300)
{
    QDeadlineTimer t(ms);
    while (!t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Tests the condition before pumping, so one that already holds costs no time. The closing call
// asks again, which counts a condition met in the last pass; done must therefore bear being called
// repeatedly.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer t(ms);
    while (!done() && !t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Returns the path even when writing fails; the failure is kept in g_ok, so the run goes on and
// ends with status 1.
QString save(const QPixmap &picture, const QString &name)
{
    const QString path = ShotKit::out + QLatin1Char('/') + name;
    if (picture.isNull() || !picture.save(path)) {
        qWarning("cannot write %s", qPrintable(path));
        g_ok = false;
    }
    return path;
}

// Copies the rectangle from the screen, so the window frame and whatever lies over the window are
// in the picture. x() and y() are screen coordinates just for a top-level window, and it must
// already be shown and painted.
QPixmap screenOf(QWidget *w)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, w->x(), w->y(), w->frameGeometry().width(),
                                                        w->frameGeometry().height());
}

// A function page sits in the main window's page stack, which paints the page background.
QStackedWidget *host(QWidget *page, const QRect &geometry)
{
    // The stack has no parent, so the caller deletes it; addWidget makes the page its child, and
    // the page goes with it.
    auto *stack = new QStackedWidget;
    stack->addWidget(page);
    stack->setGeometry(geometry);
    stack->show();
    return stack;
}

// Answers a prompt by clicking the first entry of buttons(), so the result depends on the order of
// that list, which must not be empty.
void pressYes(CMessageBox *box)
{
    box->buttons().first()->click();
}
// Kept outside main because pickFirmware is a plain function and cannot capture a path. It has to
// be set before the browse step asks for the file.
QString g_firmware;
QString pickFirmware(QWidget *)
{
    return g_firmware;
}
} // namespace

// Returns 1 when the session cannot open or g_ok was cleared. A wait that runs out does not change
// the status: the script goes on and takes the picture of whatever is there.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 3, 4,
                           {QStringLiteral("--address-list"), QStringLiteral("127.0.0.2,127.0.0.3,127.0.0.4")}))
        return 1;
    CModelManager *models = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();

    // Two groups, two emulated devices online, one away, one left for the search to find.
    const int lobby = logic->addGroup(QStringLiteral("Lobby"));
    const int yard = logic->addGroup(QStringLiteral("Yard"));
    const QList<EmulatorProcess::Device> devices = emulator.devices();
    const int front = logic->addDevice(lobby, 0, devices[0].address, devices[0].port, QString(),
                                       QStringLiteral("admin"), QString(), QStringLiteral("Front door"), 0, 0, 2);
    const int gate = logic->addDevice(yard, 0, devices[1].address, devices[1].port, QString(), QStringLiteral("admin"),
                                      QString(), QStringLiteral("Yard gate"), 0, 0, 2);
    logic->addDevice(yard, 0, QStringLiteral("127.0.0.9"), 1, QString(), QStringLiteral("admin"), QString(),
                     QStringLiteral("Garage (away)"), 0, 0, 2);
    // Asks the tree model, not the library, because the pictures show the model. The child rows
    // are required too, so that the channels are in place.
    auto online = [&](int id) {
        QStandardItem *d = models->findDeviceItem(DeviceTree, id);
        return d && d->data(DeviceIdRole).toInt() > 0 && d->rowCount() > 0;
    };
    // The "Garage (away)" entry is left out of the condition, as it is meant to stay offline and
    // would use up the whole 30 seconds.
    if (!waitFor([&] { return online(front) && online(gate); }, 30000))
        qWarning("the emulated devices did not come online");

    CDeviceTreeWidget tree(nullptr, 0);
    tree.setWindowTitle(QStringLiteral("Devices"));
    tree.setGeometry(40, 40, 280, 520);
    tree.show();
    models->onRealPlayStarted(front, 1, 0); // one channel with live video open
    settle(800);
    save(screenOf(&tree), QStringLiteral("devices-tree.png"));
    // Takes back the live mark set for the picture, since the filtered tree below shows the same
    // DeviceTree model.
    models->onRealPlayStoped(front, 1);

    // The filter box over a filtered tree of the same devices, with "a" typed.
    QWidget filtered;
    filtered.setWindowTitle(QStringLiteral("Filtered devices"));
    filtered.setGeometry(360, 40, 280, 520);
    auto *column = new QVBoxLayout(&filtered);
    auto *filterBox = new FilterWidget(&filtered, 1);
    filterBox->setFixedHeight(20);
    auto *filterTree = new CMyFilterTreeView(&filtered);
    filterTree->setModel(models->model(DeviceTree));
    column->addWidget(filterBox);
    column->addWidget(filterTree);
    // Connected before the text is inserted; otherwise the tree would miss the filterChanged that
    // the typing causes.
    QObject::connect(filterBox, &FilterWidget::filterChanged, filterTree, &CMyFilterTreeView::searchActived);
    filtered.show();
    filterBox->editor()->setFocus();
    filterBox->editor()->insert(QStringLiteral("a")); // as typed: reported through textEdited
    // Expanded after filtering, so the rows that the filter leaves are open in the picture.
    filterTree->expandAll();
    settle(600);
    save(screenOf(&filtered), QStringLiteral("devices-filtered-tree.png"));
    // This window spans x 360 to 640, inside the 40 to 1320 of the manager opened next, and
    // screenOf copies whatever is on the screen there.
    filtered.hide();

    auto *managerPage = new CDeviceManagerWidget(nullptr);
    CDeviceManagerWidget &manager = *managerPage;
    QStackedWidget *managerHost = host(managerPage, QRect(40, 40, 1280, 720));
    manager.onSearchDevice();
    // Both halves are needed: a thread that has not started yet is also not running, and the first
    // row can appear while the search is still going on.
    waitFor([&] { return !manager.searchThread()->isRunning() && models->model(LanSearch)->rowCount() > 0; }, 30000);
    settle(800);
    save(screenOf(managerHost), QStringLiteral("devices-manager.png"));
    // The network-settings editor of a found device's address cell.
    if (models->model(LanSearch)->rowCount() > 0) {
        manager.searchTable()->edit(models->model(LanSearch)->index(0, 3));
        settle(400);
        save(screenOf(managerHost), QStringLiteral("devices-manager-address-editor.png"));
        manager.searchTable()->setFocus(); // closes the editor
        settle(200);
    }

    // The QR dialog of the device's cloud serial, and zbarimg reading the screenshot.
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    logic->getDeviceInfo(front, &info);
    // Shows the dialog and returns at once. A modal exec() would hold the script in its own event
    // loop, so this must be set before onShowDimenCode.
    CDeviceManagerWidget::setDialogRunner([](QDialog *d) {
        d->show();
        return 0;
    });
    manager.onShowDimenCode(front);
    CShowDimenCode *code = manager.codeDialog();
    code->move(400, 300);
    settle(600);
    const QString codePath = save(screenOf(code), QStringLiteral("devices-qr.png"));
    QProcess zbar;
    // With --raw zbarimg prints the decoded text without the symbol type in front, and -q drops
    // the status lines, so the output can be compared directly.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), codePath});
    zbar.waitForFinished(60000);
    // trimmed removes the line end that zbarimg adds. If the program is missing or finds no code,
    // nothing is read and a non-empty CloudID does not match.
    const QByteArray read = zbar.readAllStandardOutput().trimmed();
    if (read != QByteArray(info.CloudID)) {
        qWarning("zbarimg read \"%s\" from the QR screenshot, expected \"%s\"", read.constData(), info.CloudID);
        g_ok = false;
    } else {
        std::printf("zbarimg read the QR screenshot: %s\n", read.constData());
    }
    code->hide();

    // The batch upgrade page while the emulator takes a large file.
    g_firmware = ShotKit::out + QStringLiteral("/../shot-firmware.bin");
    QFile fw(g_firmware);
    if (fw.open(QIODevice::WriteOnly)) {
        // 24 * 1024 * 1024 + 4 = 25165828 bytes, enough to keep the transfer going while midway
        // looks for a row in progress.
        fw.write(QByteArray(24 * 1024 * 1024, 'F').prepend("ZVFW"));
        fw.close();
    }
    // Both hooks must be in place before the upgrade calls below, which would otherwise wait for a
    // person at a prompt or a file dialog.
    CMessageBox::setPromptHook(&pressYes);
    CBatchUpgradeWidget::setFilePicker(&pickFirmware);
    auto *upgradePage = new CBatchUpgradeWidget;
    CBatchUpgradeWidget &upgrade = *upgradePage;
    QStackedWidget *upgradeHost = host(upgradePage, QRect(40, 40, 1200, 560));
    upgrade.onBtnUpgradeFileBroswe();
    upgrade.onSelectAllChanged(Qt::Checked);
    upgrade.onBtnUpgrade();
    QStandardItemModel *rows = models->model(UpgradeList);
    // True once one row's value in column 5 lies from 100 to 900: 350 counts, while 0 and 1000 do
    // not, which leaves out rows just started or already finished. Cells without an item are
    // skipped.
    auto midway = [&] {
        for (int r = 0; r < rows->rowCount(); ++r) {
            QStandardItem *p = rows->item(r, 5);
            if (p && p->data(Qt::UserRole).toInt() >= 100 && p->data(Qt::UserRole).toInt() <= 900)
                return true;
        }
        return false;
    };
    if (!waitFor(midway, 60000))
        qWarning("no upgrade progress seen");
    save(upgradeHost->grab(), QStringLiteral("devices-upgrade.png")); // at once: the progress moves on
    // The button being enabled again is taken as the end of the upgrade; the firmware file is
    // removed after that, not while it may still be read.
    waitFor([&] { return upgrade.upgradeButton()->isEnabled(); }, 120000);
    QFile::remove(g_firmware);

    // The pages go first, while the models and the logic they use still exist; then the thread is
    // stopped before the singletons are released.
    delete upgradeHost;
    delete managerHost;
    models->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return g_ok ? 0 : 1;
}
