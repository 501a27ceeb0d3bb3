// Screenshots of the device users page with its five dialogs and of the record and snapshot
// schedule pages, against the real library and the emulator.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <cstring>
#include <memory>

#include "EmulatorProcess.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/users/CRecordConfig.h"
#include "config/users/CSnapConfig.h"
#include "config/users/CUserManagerAddGroup.h"
#include "config/users/CUserManagerAddUser.h"
#include "config/users/CUserManagerConfig.h"
#include "config/users/CUserManagerDeleteGroup.h"
#include "config/users/CUserManagerModifyPassword.h"
#include "config/users/CUserManagerModifyUser.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "shell/CFuncWidgetManager.h"

namespace {
// Seeds one emulated device with known users and weekly schedules, then opens its configuration
// pages and dialogs and saves their pictures. put, putList, userRecord and schedule build the
// records in memory; put zeroes a field and copies at most one byte less than its size, so the
// text stays terminated. main sends the user record to the emulator as hex text and the schedules
// through CGlobalLogic, and this has to happen before openPage makes a page fetch them. The
// dialogs work on the record of the users page, so that page must be loaded first.
void put(char (&field)[kUserTextRoom], const char *text)
{
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text, sizeof field - 1);
}

// The count doubles as the write index, so it is reset first and ends equal to the number of ids.
// The list must fit into the entry's authorities array. The temporary from toUtf8 lives until put
// has copied it.
template <class T> void putList(T &entry, const QStringList &ids)
{
    entry.authorityCount = 0;
    for (const QString &id : ids)
        put(entry.authorities[entry.authorityCount++], id.toUtf8().constData());
}

// make_unique value-initialises the record, so counts and names not set here start at zero. Users
// refer to their group by name, so the second column of the users table must match a group name
// above it.
std::unique_ptr<_USER_MANAGE_INFO> userRecord()
{
    auto r = std::make_unique<_USER_MANAGE_INFO>();
    const QStringList all = AuthorityNameLists::standard().keys.mid(0, 30);
    putList(*r, all);
    r->groupCount = 2;
    put(r->groups[0].name, "admin");
    put(r->groups[0].memo, "administrator group");
    putList(r->groups[0], all);
    put(r->groups[1].name, "user");
    put(r->groups[1].memo, "operators");
    // Entries 14 to 25 of the list, twelve rights for the "user" group.
    putList(r->groups[1], all.mid(14, 12));
    const char *users[][2] = {{"admin", "admin"}, {"default", "user"}, {"guard", "user"}, {"night", "user"}};
    r->userCount = 4;
    for (int i = 0; i < 4; ++i) {
        put(r->users[i].name, users[i][0]);
        put(r->users[i].groupName, users[i][1]);
    }
    putList(r->users[0], all);
    // Entries 14 to 19, so "guard" holds six of the twelve rights of its group. Users 1 and 3 get
    // no list of their own and keep a count of zero.
    putList(r->users[2], all.mid(14, 6));
    return r;
}

// Works for record types that have week, masks and mode and may be cleared with memset. Sections
// not filled in stay zero.
template <class R> R schedule()
{
    R r;
    std::memset(&r, 0, sizeof r);
    for (int d = 0; d < 7; ++d) {
        // Each section is a 1 followed by start and end as hour, minute and second. The three join
        // without a gap, 00:00 to 08:00, 08:00 to 18:30 and 18:30 to 24:00, with the end of the
        // day written as hour 24.
        r.week.sections[d][0] = {1, 0, 0, 0, 8, 0, 0};
        r.week.sections[d][1] = {1, 8, 0, 0, 18, 30, 0};
        r.week.sections[d][2] = {1, 18, 30, 0, 24, 0, 0};
        // masks[d][n] belongs to sections[d][n]; the flags are combined with OR, so a section can
        // record for two reasons.
        r.masks[d][0] = ScheduleGeneral;
        r.masks[d][1] = ScheduleGeneral | ScheduleDetect;
        r.masks[d][2] = ScheduleAlarm | ScheduleDetect;
    }
    r.mode = ScheduleAuto;
    return r;
}

// Goes back to the main panel first, so it also works while another page is open. The page being
// enabled is taken as the sign that its record has arrived; false means that it did not within 30
// seconds.
bool openPage(CDeviceConfigWidget *frame, int id)
{
    frame->onReturnMainPanel();
    frame->onFunctionSelected(id);
    return ShotSession::waitFor([&] { return frame->page(DeviceConfigFunctionId(id))->isEnabled(); }, 30000);
}

// show() does not block, so the script goes on to the grab. No button is pressed, and hiding the
// dialog clears the way for the next one.
void shoot(QWidget *w, const char *name)
{
    w->show();
    ShotKit::settle();
    ShotKit::save(w->grab(), QLatin1String(name));
    w->hide();
}
} // namespace

// A page without its record clears ShotKit::ok but is still photographed, so one run yields the
// remaining pictures and ends with status 1.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CModelManager *models = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(), QStringLiteral("admin"),
                                        QString(), QStringLiteral("Front door"), 0, 0, 2);
    if (!ShotSession::waitFor(
            [&] {
                Zabrel_DeviceInfo info;
                Zabrel_DeviceInfo::init(&info);
                return logic->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
            },
            30000))
        qWarning("the emulated device did not come online");

    const auto users = userRecord();
    // The struct goes out byte for byte as hex, two characters per byte, so its layout here must
    // be the one that the users page reads.
    emulator.command(
        QStringLiteral("record 0 1018 -1 ")
        + QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(users.get()), int(sizeof *users)).toHex()));
    auto record = schedule<RECORDSETTING_CONFIG>();
    record.alarmOffered = record.sdOffered = 1;
    record.recordLength = 60;
    record.preRecord = 5;
    record.redundancy = 1;
    // Stored for channel 0, the channel that the frame is bound to before the schedule pages are
    // opened.
    logic->setDeviceConfig(device, 0, DeviceConfig_RecordSetting, &record, int(sizeof record));
    auto snap = schedule<SDK_SnapshotConfig>();
    snap.preSnap = 2;
    // Replaces general plus detect with alarm for 08:00 to 18:30 on day index 3, so one day stands
    // out from the other six.
    snap.masks[3][1] = ScheduleAlarm; // Wednesday differs
    logic->setDeviceConfig(device, 0, DeviceConfig_Snapshot, &snap, int(sizeof snap));
    ShotKit::settle(1000);

    // 13 must be the function that yields a CDeviceConfigWidget; for another type the cast gives
    // null, and the frame is used below without a check.
    auto *frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
    QStackedWidget host;
    host.addWidget(frame);
    host.setGeometry(20, 20, 1100, 720);
    host.show();
    // Channel -1, the same as in the record command above; the schedules need a second binding to
    // channel 0 later.
    emit frame->bindDeviceChannel(device, -1);
    ShotSession::waitFor([&] { return frame->panel()->isEnabled(); }, 30000);

    if (!openPage(frame, 33)) {
        qWarning("the users page got no record");
        ShotKit::ok = false;
    }
    // The page opened as 33 is fetched by its enumerator here, so both must mean the same
    // function.
    auto *page = qobject_cast<CUserManagerConfig *>(frame->page(ConfigFunction_DeviceUsers));
    page->table()->selectRow(2);
    ShotKit::settle();
    ShotKit::save(host.grab(), QStringLiteral("devusers-users.png"));

    // The page returns its name lists as const, while the dialogs take a plain pointer. This is
    // the page's own object and not a copy, so a change made through it would reach the page and
    // the other dialogs.
    auto *names = const_cast<AuthorityNameLists *>(&page->authorityNames());
    CUserManagerAddUser *addUser = page->addUserDialog();
    addUser->setWindowTitle(QStringLiteral("Add User Dlg"));
    // Called before the fields are filled in, so that its setup cannot overwrite the text and the
    // selection for the picture.
    addUser->initDialog(page->loginId(), page->channel(), 55, page->record(), names);
    addUser->nameEdit()->setText(QStringLiteral("operator"));
    addUser->passwordEdit()->setText(QStringLiteral("secret"));
    addUser->groupBox()->setCurrentIndex(1);
    shoot(addUser, "devusers-adduser.png");

    CUserManagerModifyPassword *password = page->passwordDialog();
    password->setWindowTitle(QStringLiteral("Modify Password Dlg"));
    password->initDialog(page->loginId(), page->channel(), 59, page->record());
    password->oldPasswordEdit()->setText(QStringLiteral("old"));
    shoot(password, "devusers-password.png");

    CUserManagerAddGroup *group = page->groupDialog();
    group->setWindowTitle(QStringLiteral("Modify Group Dlg"));
    group->initDialog(page->loginId(), page->channel(), 58, page->record(), names);
    group->groupBox()->setCurrentIndex(1);
    shoot(group, "devusers-group.png");

    CUserManagerDeleteGroup *deleteGroup = page->deleteGroupDialog();
    deleteGroup->setWindowTitle(QStringLiteral("Delete Group Dlg"));
    deleteGroup->initDialog(page->loginId(), page->channel(), 61, page->record());
    shoot(deleteGroup, "devusers-deletegroup.png");

    CUserManagerModifyUser *modifyUser = page->modifyUserDialog();
    modifyUser->setWindowTitle(QStringLiteral("Modify User Dlg"));
    modifyUser->initDialog(page->loginId(), page->channel(), 57, page->record(), names);
    modifyUser->userBox()->setCurrentIndex(2);
    shoot(modifyUser, "devusers-modifyuser.png");

    emit frame->bindDeviceChannel(device, 0);
    // The panel was already enabled for the previous binding, so that test alone could pass at
    // once; no pending requests shows that the new channel has been dealt with.
    ShotSession::waitFor([&] { return frame->panel()->isEnabled() && frame->pendingRequests() == 0; }, 30000);
    const struct
    {
        int id;
        const char *name;
    } schedules[] = {{28, "devusers-record.png"}, {29, "devusers-snapshot.png"}};
    for (const auto &s : schedules) {
        if (!openPage(frame, s.id)) {
            qWarning("a schedule page got no record");
            ShotKit::ok = false;
        }
        ShotKit::settle();
        ShotKit::save(host.grab(), QLatin1String(s.name));
    }

    // removeWidget takes the frame out of the stack without deleting it. The frame came from
    // CFuncWidgetManager, which is released next, before the thread is stopped and the logic and
    // models go.
    host.removeWidget(frame);
    CFuncWidgetManager::UnInstance();
    models->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
