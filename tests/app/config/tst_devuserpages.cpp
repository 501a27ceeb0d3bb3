// The device users page and its five dialogs through the real configuration frame against an
// emulated device: the table a seeded user record shows, the limits and the delete question,
// where the device's results go, and the bytes each dialog's request carries.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "ConfigPageHarness.h"
#include "config/users/CUserManagerAddGroup.h"
#include "config/users/CUserManagerAddUser.h"
#include "config/users/CUserManagerConfig.h"
#include "config/users/CUserManagerDeleteGroup.h"
#include "config/users/CUserManagerModifyPassword.h"
#include "config/users/CUserManagerModifyUser.h"
#include "config/users/UserAuthorityTable.h"
#include "widgets/FancyMessageBox.h"

namespace {
constexpr int kUserRecord = 1018; // the emulator's raw record of the user list

// The array reference keeps the real size, so sizeof covers the whole field. Zeroing it first
// leaves no old bytes behind, which matters because some tests compare whole structs byte by byte.
// At most kUserTextRoom - 1 characters are copied, so the last byte stays zero and a longer text
// is cut. The text must not be null.
void put(char (&field)[kUserTextRoom], const char *text)
{
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text, sizeof field - 1);
}

// Starts again at slot 0 and counts up while filling, so the count matches the list given. Slots
// past a shorter new list keep their earlier bytes, and nothing checks the capacity, so the caller
// must pass a list that fits.
template <class T> void putList(T &entry, std::initializer_list<const char *> ids)
{
    entry.authorityCount = 0;
    for (const char *id : ids)
        put(entry.authorities[entry.authorityCount++], id);
}

// Four device rights; groups "admin", "user" (with a right the device does not list) and
// "empty"; users admin, default, guest and Default.
std::unique_ptr<_USER_MANAGE_INFO> seedRecord()
{
    // make_unique value-initialises the record, so what is not set below starts out as zero: group
    // "empty" holds no rights, and neither do the users at positions 1 and 3.
    auto r = std::make_unique<_USER_MANAGE_INFO>();
    putList(*r, {"Monitor_01", "Replay_01", "SysUpgrade", "Account"});
    r->groupCount = 3;
    put(r->groups[0].name, "admin");
    put(r->groups[0].memo, "all");
    putList(r->groups[0], {"Monitor_01", "SysUpgrade", "Account"});
    put(r->groups[1].name, "user");
    put(r->groups[1].memo, "some");
    putList(r->groups[1], {"Monitor_01", "Replay_01", "Foreign"});
    put(r->groups[2].name, "empty");
    const char *users[][2] = {{"admin", "admin"}, {"default", "user"}, {"guest", "user"}, {"Default", "user"}};
    r->userCount = 4;
    for (int i = 0; i < 4; ++i) {
        // Row i of the table supplies the name and then the group. Positions matter to the tests:
        // guest is user 2, and hiding "default" at position 1 makes list rows and record positions
        // differ.
        put(r->users[i].name, users[i][0]);
        put(r->users[i].groupName, users[i][1]);
        put(r->users[i].password, "secret");
        put(r->users[i].memo, "memo");
    }
    putList(r->users[0], {"Monitor_01", "SysUpgrade", "Account"});
    putList(r->users[2], {"Monitor_01", "SysUpgrade"});
    // Both values differ from what a fresh request would carry. modifyUser expects the 7 to come
    // back unchanged, while the 0 has to turn into 1 because that dialog starts with its box
    // ticked.
    r->users[2].reserved = 7;
    r->users[2].sharable = 0;
    return r;
}

// QByteArray copies the bytes here, so the result outlives the record, and a caller may pass the
// temporary from *seedRecord().
QByteArray bytesOf(const _USER_MANAGE_INFO &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof r));
}

// The message box is one shared instance whose text stays until it is replaced, so this reads the
// latest message. init() blanks it before each run, which keeps a message from an earlier test
// from passing a check.
QString toast()
{
    return FancyMessageBox::instance()->text();
}

// Needs an item in column c of each row: item() gives null for an unset cell, and the result is
// used unchecked.
QStringList column(const QStandardItemModel *m, int c)
{
    QStringList texts;
    for (int row = 0; row < m->rowCount(); ++row)
        texts << m->item(row, c)->text();
    return texts;
}

QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Entry i belongs to table row i, so the expected lists in the tests follow the order of the
// rights shown, not that of the device's list.
QList<bool> ticks(const UserAuthorityTable *t)
{
    QList<bool> list;
    for (int i = 0; i < t->rowCount(); ++i)
        list << t->ticked(i);
    return list;
}

// The requests a dialog or the page hands to the frame, copied when they are handed over.
struct Sent
{
    QList<QPair<int, QByteArray>> requests;
    QMetaObject::Connection c;
    // The lambda holds this object's address and the connection has no context object, so it would
    // outlive a local Sent and write into dead memory. The destructor therefore cuts it. For the
    // same reason a Sent must stay where it was built.
    explicit Sent(CUserManagerConfig *page)
    {
        c = QObject::connect(page, &CUserManagerConfig::sendUserRequest,
                             [this](long, int, int command, char *data, int length) {
                                 requests.append({command, QByteArray(data, length)});
                             });
    }
    ~Sent() { QObject::disconnect(c); }
    // Gives null when nothing was sent or when the last request is not exactly the size of R, so a
    // QVERIFY on the result also checks which struct was sent. The pointer leads into bytes this
    // object holds and must not be used after it is gone.
    template <class R> const R *last() const
    {
        return requests.isEmpty() || requests.last().second.size() != int(sizeof(R))
                   ? nullptr
                   : reinterpret_cast<const R *>(requests.last().second.constData());
    }
};
} // namespace

// One harness serves the whole class, and each test builds its own state by calling open() with a
// fresh record. A dialog is then taken from the page, prepared with initDialog() and the command
// number it is to send, and driven through its widgets. Results either come back from the emulated
// device or are passed straight to a result slot.
class TestDeviceUserPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void userTable_data();
    void userTable();
    void failedReadKeepsCancel();
    void limits_data();
    void limits();
    void deleteUser();
    void resultsReachTheirDialogs_data();
    void resultsReachTheirDialogs();
    void addUser();
    void addUserThroughTheDevice();
    void modifyPassword();
    void groupDialogAddMode();
    void groupDialogModifyMode();
    void deleteGroups();
    void modifyUser();

private:
    ConfigPageHarness h;
    CUserManagerConfig *m_page = nullptr;

    // Leaves any open page first, then has the frame bind the channel and runs the event loop
    // until the target has changed and the panel is enabled again. Channel -1 is the device
    // itself, 0 its first channel. After 30 seconds without both conditions it returns false.
    bool bind(int channel)
    {
        h.frame->onReturnMainPanel();
        emit h.frame->bindDeviceChannel(h.device, channel);
        return QTest::qWaitFor(
            [&] { return CurrentConfigTarget::instance().channel == channel && h.frame->panel()->isEnabled(); }, 30000);
    }
    // The record has to be in the emulator before the page opens, or the page would show the list
    // of an earlier test. Failure is reported as null because QVERIFY would return without a value
    // from a function that has to return a pointer; the callers check it.
    CUserManagerConfig *open(const _USER_MANAGE_INFO &r, int channel)
    {
        if (!h.seedRaw(kUserRecord, -1, bytesOf(r)) || !bind(channel))
            return nullptr;
        return m_page = h.open<CUserManagerConfig>(ConfigFunction_DeviceUsers);
    }
    // Runs a button that opens a modal dialog; the dialog that opened (or null) is closed again.
    QWidget *modalOf(QToolButton *button)
    {
        QWidget *shown = nullptr;
        // A modal dialog keeps click() from returning, so the work is queued beforehand. The zero
        // timer fires inside the dialog's own event loop, notes the active window and rejects it,
        // which lets click() finish.
        QTimer::singleShot(0, [&] {
            shown = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<QDialog *>(shown))
                d->reject();
        });
        button->click();
        // When no dialog opened, the timer is still pending here. It has to run now, while the
        // local variable it refers to exists, and it then leaves null as the answer.
        QCoreApplication::processEvents();
        return shown;
    }
};

void TestDeviceUserPages::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so they can rely on a running harness.
    QVERIFY(h.start());
}

void TestDeviceUserPages::cleanupTestCase()
{
    // A failed check returns from its test at once, so deleteUser() can end before it removes its
    // own hook. Clearing it here covers that case.
    CMessageBox::setPromptHook(nullptr);
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

void TestDeviceUserPages::init()
{
    // Qt Test calls this before each test function and again before each data row, so the message
    // text starts empty every time.
    FancyMessageBox::instance()->setText(QString());
}

void TestDeviceUserPages::userTable_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("device") << -1 << QStringList{"admin", "default", "guest", "Default"};
    // Hiding goes by exact case: "default" disappears on a channel, while "Default" stays in the
    // list.
    QTest::newRow("channel hides default") << 0 << QStringList{"admin", "guest", "Default"};
}

void TestDeviceUserPages::userTable()
{
    QFETCH(int, channel);
    QFETCH(QStringList, names);
    CUserManagerConfig *page = open(*seedRecord(), channel);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("DeviceConfigWidget_CUserManagerConfig"));
    QCOMPARE(page->channel(), channel);
    QCOMPARE(column(page->model(), 1), names);
    QStringList numbers;
    for (int i = 1; i <= names.size(); ++i)
        numbers << QString::number(i);
    QCOMPARE(column(page->model(), 0), numbers); // consecutive, also where a user is skipped
    // Row 1 holds "default" on the device but "guest" on the channel. Both belong to group "user",
    // so one expected status tip serves both data rows.
    QCOMPARE(page->model()->item(1, 0)->data(Qt::ToolTipRole).toString(), names.at(1));
    QCOMPARE(page->model()->item(1, 0)->data(Qt::StatusTipRole).toString(), QStringLiteral("user"));
    QCOMPARE(page->model()->item(0, 2)->text(), QStringLiteral("admin"));
}

void TestDeviceUserPages::failedReadKeepsCancel()
{
    CUserManagerConfig *page = open(*seedRecord(), -1);
    QVERIFY(page);
    // A data length of 0 plays the failed read. The slot is called directly after a good read, so
    // the page already has a record to keep.
    page->onUpdateConfig(54, h.device, -1, const_cast<char *>(""), 0);
    QVERIFY(page->button("toolButtonCancel")->isEnabled());
    // QVERIFY2 prints the button's name, which tells which pass of the loop failed.
    for (const char *name : {"toolButtonAddUser", "toolButtonDeleteUser", "toolButtonRefrush"})
        QVERIFY2(!page->button(name)->isEnabled(), name);
    QVERIFY(!page->table()->isEnabled());
    // The table still shows the record as it was.
    QCOMPARE(page->model()->rowCount(), 4);
}

void TestDeviceUserPages::limits_data()
{
    QTest::addColumn<int>("users");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("refusal");
    // The first column is a plain user count, and the row names give the two enum values as 59 and
    // 58. Refusal starts one below the number in the message: 59 users are refused and 58 are let
    // through, just as 49 groups are refused and 48 are not.
    QTest::newRow("59 users") << int(DeviceConfig_ModifyPassword) << 3 << "toolButtonAddUser"
                              << "The number of users isn't more than 60 !";
    QTest::newRow("58 users") << int(DeviceConfig_ModifyGroup) << 3 << "toolButtonAddUser"
                              << "";
    QTest::newRow("49 groups") << 4 << 49 << "toolButtonAddGroup"
                               << "The number of groups isn't more than 50 !";
    QTest::newRow("48 groups") << 4 << 48 << "toolButtonAddGroup"
                               << "";
}

void TestDeviceUserPages::limits()
{
    QFETCH(int, users);
    QFETCH(int, groups);
    QFETCH(QString, button);
    QFETCH(QString, refusal);
    auto r = seedRecord();
    // Only the counts are raised. Entries past the four seeded users and three seeded groups stay
    // blank, which is enough because the refusal depends on the count.
    r->userCount = users;
    r->groupCount = groups;
    CUserManagerConfig *page = open(*r, -1);
    QVERIFY(page);
    // The temporary from toLatin1() lives until the end of this full expression, so the name is
    // valid while button() looks it up.
    QWidget *dialog = modalOf(page->button(button.toLatin1().constData()));
    // An empty refusal text marks the rows in which a dialog must open. In the others no dialog
    // may appear, and the message has to match exactly.
    if (refusal.isEmpty()) {
        QVERIFY(dialog);
        QVERIFY(dialog == page->addUserDialog() || dialog == page->groupDialog());
    } else {
        QVERIFY(!dialog);
        QCOMPARE(toast(), refusal);
    }
}

// Goes through the three outcomes in turn: no row selected, the question answered with no, and the
// question answered with yes. Only the last may produce a request, and that one travels to the
// emulated device and back.
void TestDeviceUserPages::deleteUser()
{
    CUserManagerConfig *page = open(*seedRecord(), -1);
    QVERIFY(page);
    Sent sent(page);
    page->button("toolButtonDeleteUser")->click();
    QCOMPARE(toast(), QStringLiteral("Please Select One User!"));

    page->table()->selectRow(2); // guest
    ConfigPageHarness::answerPrompts(false);
    page->button("toolButtonDeleteUser")->click();
    QVERIFY(sent.requests.isEmpty());

    // Created before the click so that a refresh cannot slip by between the request and the wait
    // further down.
    QSignalSpy refreshed(h.frame, &CDeviceConfigWidget::updateUserManagerInfo);
    ConfigPageHarness::answerPrompts(true);
    page->button("toolButtonDeleteUser")->click();
    // The hook is shared by the whole program, so it is taken out as soon as the click has
    // returned. Left in place, it would answer the prompts of later tests too.
    CMessageBox::setPromptHook(nullptr);
    const _USER_INFO *request = sent.last<_USER_INFO>();
    QVERIFY(request);
    QCOMPARE(sent.requests.last().first, 60);
    // The user goes out exactly as the record holds it, stored password and reserved word
    // included. Comparing with a newly built seed works because both start from the same
    // initialised memory.
    QCOMPARE(std::memcmp(request, &seedRecord()->users[2], sizeof *request), 0);
    QVERIFY(QTest::qWaitFor([&] { return toast() == QStringLiteral("Delete User Success!"); }, 30000));
    // A success reads the list again.
    QVERIFY(QTest::qWaitFor([&] { return !refreshed.isEmpty(); }, 30000));
    QCOMPARE(column(page->model(), 1), (QStringList{"admin", "default", "Default"}));
    QVERIFY(h.settled());
}

void TestDeviceUserPages::resultsReachTheirDialogs_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("add user refused") << int(DeviceConfig_AddUser) << -1006 << "The User is Existing!";
    QTest::newRow("add group") << int(DeviceConfig_AddGroup) << 1 << "Add Group Success!";
    QTest::newRow("add group zero") << int(DeviceConfig_AddGroup) << 0 << "Add Group Failed!";
    QTest::newRow("modify user") << int(DeviceConfig_ModifyUser) << -1008 << "The User is not Existing!";
    QTest::newRow("modify group") << int(DeviceConfig_ModifyGroup) << -1007 << "This Group is Existing!";
    QTest::newRow("password") << int(DeviceConfig_ModifyPassword) << -1009 << "The Password is Error!";
    QTest::newRow("delete user failed") << int(DeviceConfig_DeleteUser) << -1 << "Delete User Failed!";
    QTest::newRow("delete group with users")
        << int(DeviceConfig_DeleteGroup) << -1013 << "It exists Users in this Group!";
    QTest::newRow("delete group missing") << int(DeviceConfig_DeleteGroup) << -1010 << "This Group is not existing!";
    // The result 2 shows that success means any positive number, not just 1. The "add group zero"
    // row marks the other side of that border.
    QTest::newRow("delete group") << int(DeviceConfig_DeleteGroup) << 2 << "Delete Group Success!";
}

void TestDeviceUserPages::resultsReachTheirDialogs()
{
    QFETCH(int, command);
    QFETCH(int, result);
    QFETCH(QString, text);
    CUserManagerConfig *page = open(*seedRecord(), -1);
    QVERIFY(page);
    // Created after open(), so the reads made while the page was opening are not counted.
    QSignalSpy gets(page, &CConfigPageBase::getConfig);
    // Handing the result straight to the page tests the routing alone: no request goes out first,
    // and the command number decides which dialog words the message.
    page->onUpdateUserManagerResult(h.device, -1, command, result);
    QCOMPARE(toast(), text);
    const bool refreshed = !gets.isEmpty() && gets.last().at(0).toInt() == 62;
    // Checked in both directions: a positive result must ask for 62 again, while zero or a
    // negative one must not.
    QCOMPARE(refreshed, result > 0);
    QVERIFY(h.settled());
}

void TestDeviceUserPages::addUser()
{
    CUserManagerConfig *page = open(*seedRecord(), -1);
    QVERIFY(page);
    CUserManagerAddUser *d = page->addUserDialog();
    // Without a record and name lists the dialog declines with 0; with both it answers 1. The
    // password dialog reports the same lack of a record as -1.
    QCOMPARE(d->initDialog(page->loginId(), page->channel(), 55, nullptr, nullptr), 0);
    QCOMPARE(d->initDialog(page->loginId(), page->channel(), 55, page->record(),
                           const_cast<AuthorityNameLists *>(&page->authorityNames())),
             1);
    QCOMPARE(d->objectName(), QStringLiteral("BoxDialog_CUserManagerAddUser"));
    QCOMPARE(d->passwordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(d->confirmEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(items(d->groupBox()), (QStringList{"admin", "user", "empty"}));
    // The table offers the rights of the selected group, here the three of "admin", not the four
    // the device lists. They start out ticked.
    QCOMPARE(ticks(d->table()), (QList<bool>{true, true, true}));
    QVERIFY(d->sharableBox()->isChecked());

    // A right the device does not list is offered unticked, under its own identifier.
    d->groupBox()->setCurrentIndex(1);
    QCOMPARE(column(d->table()->model(), 1), (QStringList{"Monitor_01", "Replay_01", "Foreign"}));
    QCOMPARE(ticks(d->table()), (QList<bool>{true, true, false}));
    // setChecked() signals only when the state changes. Going through true first makes sure the
    // step to false is a change and clears the rows.
    d->selectAllBox()->setChecked(true);
    d->selectAllBox()->setChecked(false);
    QCOMPARE(ticks(d->table()), (QList<bool>{false, false, false}));

    Sent sent(page);
    d->nameEdit()->setText(QStringLiteral(" op&1 "));
    d->passwordEdit()->setText(QStringLiteral("pass1"));
    d->confirmEdit()->setText(QStringLiteral("pass2"));
    // No right is ticked at this point either, yet the message is about the passwords, so that
    // check comes before the one for an empty list of rights.
    d->okButton()->click();
    QCOMPARE(toast(), QStringLiteral("The Password is not the same with the Confirm Password !"));
    d->confirmEdit()->setText(QStringLiteral("pass1"));
    d->okButton()->click();
    QCOMPARE(toast(), QStringLiteral("Empty Authority"));
    // The rights are still all unticked, so getting the name message shows that the name is
    // checked before the rights.
    d->nameEdit()->setText(QStringLiteral("a.b"));
    d->okButton()->click();
    QCOMPARE(toast(), QStringLiteral("User name can not contain .[ ] %\\ can not begin with &, also can not be empty"));
    QVERIFY(sent.requests.isEmpty());

    d->nameEdit()->setText(QStringLiteral(" op&1 "));
    d->memoEdit()->setText(QStringLiteral("night shift"));
    // Rows 1 and 2 are "Replay_01" and "Foreign". The request packs the ticked rights without
    // gaps, so they land in slots 0 and 1 with a count of 2.
    d->table()->setTicked(1, true);
    d->table()->setTicked(2, true);
    d->sharableBox()->setChecked(false);
    d->okButton()->click();
    const _USER_INFO *u = sent.last<_USER_INFO>();
    QVERIFY(u);
    QCOMPARE(sent.requests.last().first, 55);
    QCOMPARE(UserRules::text(u->name), QStringLiteral(" op&1 ")); // sent as typed
    QCOMPARE(UserRules::text(u->password), QStringLiteral("pass1"));
    QCOMPARE(UserRules::text(u->groupName), QStringLiteral("user"));
    QCOMPARE(UserRules::text(u->memo), QStringLiteral("night shift"));
    QCOMPARE(u->sharable, 0);
    QCOMPARE(u->reserved, 0);
    QCOMPARE(u->authorityCount, 2);
    QCOMPARE(UserRules::text(u->authorities[0]), QStringLiteral("Replay_01"));
    QCOMPARE(UserRules::text(u->authorities[1]), QStringLiteral("Foreign"));
    // Both empty passwords agree.
    d->passwordEdit()->clear();
    d->confirmEdit()->clear();
    d->okButton()->click();
    // Asks for the last request again, because u still points at the one sent before the passwords
    // were cleared.
    QCOMPARE(UserRules::text(sent.last<_USER_INFO>()->password), QString());
    QVERIFY(h.settled());
}

void TestDeviceUserPages::addUserThroughTheDevice()
{
    CUserManagerConfig *page = open(*seedRecord(), -1);
    QVERIFY(page);
    CUserManagerAddUser *d = page->addUserDialog();
    d->initDialog(page->loginId(), page->channel(), 55, page->record(),
                  const_cast<AuthorityNameLists *>(&page->authorityNames()));
    d->setWindowTitle(QStringLiteral("Add User Dlg"));
    // show() does not block as exec() would, so the test can go on typing while the dialog is
    // open. Only a name is needed: both passwords are empty and therefore equal, and the first
    // group's rights are already ticked.
    d->show();
    // The device refuses a name it holds; the dialog stays open for another.
    d->nameEdit()->setText(QStringLiteral("admin"));
    d->okButton()->click();
    // The emulated device's refusal comes out as the general text for -1, not as the "existing"
    // text that belongs to -1006.
    QVERIFY(QTest::qWaitFor([&] { return toast() == QStringLiteral("Unknown Error!"); }, 30000));
    QVERIFY(d->isVisible());
    d->nameEdit()->setText(QStringLiteral("night"));
    // Starts after the refusal, so what it records belongs to the second attempt.
    QSignalSpy refreshed(h.frame, &CDeviceConfigWidget::updateUserManagerInfo);
    d->okButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return toast() == QStringLiteral("Add User Success!"); }, 30000));
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY(QTest::qWaitFor([&] { return !refreshed.isEmpty(); }, 30000));
    QCOMPARE(column(page->model(), 1), (QStringList{"admin", "default", "guest", "Default", "night"}));
    QVERIFY(h.settled());
}

void TestDeviceUserPages::modifyPassword()
{
    CUserManagerConfig *page = open(*seedRecord(), 0);
    QVERIFY(page);
    CUserManagerModifyPassword *d = page->passwordDialog();
    QCOMPARE(d->initDialog(page->loginId(), page->channel(), 59, nullptr), -1);
    QCOMPARE(d->initDialog(page->loginId(), page->channel(), 59, page->record()), 1);
    // On a channel "default" is left out, so box index 1 is guest although guest is at record
    // position 2. Selecting that index below tests the mapping.
    QCOMPARE(items(d->userBox()), (QStringList{"admin", "guest", "Default"}));
    for (QLineEdit *e : {d->oldPasswordEdit(), d->newPasswordEdit(), d->confirmEdit()})
        QCOMPARE(e->echoMode(), QLineEdit::Password);
    Sent sent(page);
    d->userBox()->setCurrentIndex(1);
    d->oldPasswordEdit()->setText(QStringLiteral("old"));
    d->newPasswordEdit()->setText(QStringLiteral("new1"));
    d->confirmEdit()->setText(QStringLiteral("new2"));
    d->okButton()->click();
    QCOMPARE(toast(), QStringLiteral("The New Password is not the same with the Confirm Password !"));
    QVERIFY(sent.requests.isEmpty());
    d->confirmEdit()->setText(QStringLiteral("new1"));
    d->okButton()->click();
    const _CONF_MODIFY_PSW *p = sent.last<_CONF_MODIFY_PSW>();
    QVERIFY(p);
    QCOMPARE(sent.requests.last().first, 59);
    QCOMPARE(UserRules::text(p->userName), QStringLiteral("guest")); // the user shown, not record position 1
    QCOMPARE(UserRules::text(p->oldPassword), QStringLiteral("old"));
    QCOMPARE(UserRules::text(p->newPassword), QStringLiteral("new1"));
    d->show();
    // The slot is called directly, so its effect can be checked at once without running the event
    // loop. A refusal leaves the dialog open with the typed text still in it.
    d->onUpdateModifyPasswordResult(-1009);
    QCOMPARE(toast(), QStringLiteral("The Password is Error!"));
    QVERIFY(d->isVisible());
    QCOMPARE(d->oldPasswordEdit()->text(), QStringLiteral("old"));
    d->onbtnCancel();
    QVERIFY(!d->isVisible());
    QVERIFY(h.settled());
}

void TestDeviceUserPages::groupDialogAddMode()
{
    CUserManagerConfig *page = open(*seedRecord(), -1);
    QVERIFY(page);
    CUserManagerAddGroup *d = page->groupDialog();
    // The command number also sets the mode of this shared dialog: 56 adds a group, 58 modifies
    // one.
    QCOMPARE(d->initDialog(page->loginId(), page->channel(), 56, page->record(),
                           const_cast<AuthorityNameLists *>(&page->authorityNames())),
             1);
    // A child of a hidden window counts as not visible, so the two checks that follow mean
    // something only once the dialog is shown.
    d->show();
    QVERIFY(!d->groupBox()->isVisible());
    QVERIFY(!d->groupLabel()->isVisible());
    QVERIFY(d->nameEdit()->text().isEmpty());
    QVERIFY(!d->selectAllBox()->isChecked());
    QCOMPARE(column(d->table()->model(), 1), (QStringList{"Monitor_01", "Replay_01", "SysUpgrade", "Account"}));
    QCOMPARE(ticks(d->table()), (QList<bool>{true, true, true, true}));
    // The box starts unticked although all rows are ticked, so it does not mirror them. Ticking it
    // changes nothing here; it is the following change back to false that clears the rows.
    d->selectAllBox()->setChecked(true);
    QCOMPARE(ticks(d->table()), (QList<bool>{true, true, true, true}));
    d->selectAllBox()->setChecked(false);
    QCOMPARE(ticks(d->table()), (QList<bool>{false, false, false, false}));

    Sent sent(page);
    d->nameEdit()->setText(QStringLiteral(" night "));
    d->okButton()->click();
    QCOMPARE(toast(), QStringLiteral("Empty Authority"));
    QVERIFY(sent.requests.isEmpty());
    d->nameEdit()->setText(QStringLiteral("[x]"));
    // With one right ticked, the empty list no longer stands in the way and the bad name is the
    // reason for the refusal. Row 2 is "SysUpgrade", which later arrives in slot 0.
    d->table()->setTicked(2, true);
    d->okButton()->click();
    QCOMPARE(toast(),
             QStringLiteral("Group name can not contain .[ ] %\\ can not begin with &, also can not be empty"));
    d->nameEdit()->setText(QStringLiteral(" night "));
    d->memoEdit()->setText(QStringLiteral("memo"));
    d->okButton()->click();
    const _USER_GROUP_INFO *g = sent.last<_USER_GROUP_INFO>();
    QVERIFY(g);
    QCOMPARE(sent.requests.last().first, 56);
    QCOMPARE(UserRules::text(g->name), QStringLiteral(" night "));
    QCOMPARE(UserRules::text(g->memo), QStringLiteral("memo"));
    QCOMPARE(g->authorityCount, 1);
    QCOMPARE(UserRules::text(g->authorities[0]), QStringLiteral("SysUpgrade"));
    d->onUpdateAddGroupResult(0);
    QVERIFY(d->isVisible());
    d->onUpdateAddGroupResult(1);
    QVERIFY(!d->isVisible());
    QVERIFY(h.settled());
}

void TestDeviceUserPages::groupDialogModifyMode()
{
    CUserManagerConfig *page = open(*seedRecord(), -1);
    QVERIFY(page);
    CUserManagerAddGroup *d = page->groupDialog();
    d->initDialog(page->loginId(), page->channel(), 58, page->record(),
                  const_cast<AuthorityNameLists *>(&page->authorityNames()));
    d->show();
    QVERIFY(d->groupBox()->isVisible());
    QCOMPARE(items(d->groupBox()), (QStringList{"admin", "user", "empty"}));
    QCOMPARE(d->nameEdit()->text(), QStringLiteral("admin"));
    QCOMPARE(d->memoEdit()->text(), QStringLiteral("all"));
    // The rows are the device's four rights, and each is ticked if the group has it. "admin" lacks
    // only "Replay_01", hence the single false.
    QCOMPARE(ticks(d->table()), (QList<bool>{true, false, true, true}));
    d->groupBox()->setCurrentIndex(1);
    QCOMPARE(d->nameEdit()->text(), QStringLiteral("user"));
    // "user" also holds "Foreign", but the device does not list that right and it gets no row. The
    // request sent further down therefore carries two rights, not the three in the record.
    QCOMPARE(ticks(d->table()), (QList<bool>{true, true, false, false}));

    Sent sent(page);
    d->nameEdit()->setText(QStringLiteral("users"));
    d->okButton()->click();
    const _CONF_MODIFYGROUP *m = sent.last<_CONF_MODIFYGROUP>();
    QVERIFY(m);
    QCOMPARE(sent.requests.last().first, 58);
    // The old name comes from the selected group and the new one from the edit field, which lets
    // the device find the entry being renamed.
    QCOMPARE(UserRules::text(m->oldName), QStringLiteral("user"));
    QCOMPARE(UserRules::text(m->group.name), QStringLiteral("users"));
    QCOMPARE(UserRules::text(m->group.memo), QStringLiteral("some"));
    QCOMPARE(m->group.authorityCount, 2);
    QCOMPARE(UserRules::text(m->group.authorities[1]), QStringLiteral("Replay_01"));
    d->onUpdateModifyGroupResult(-1);
    QCOMPARE(toast(), QStringLiteral("Unknown Error!"));
    d->close();
    QVERIFY(h.settled());
}

void TestDeviceUserPages::deleteGroups()
{
    // Kept for the whole test: the page works on its own copy of the bytes, so r still holds the
    // original groups to compare with after the dialog has removed some.
    auto r = seedRecord();
    put(r->groups[2].name, "third");
    putList(r->groups[2], {"Account"});
    CUserManagerConfig *page = open(*r, -1);
    QVERIFY(page);
    CUserManagerDeleteGroup *d = page->deleteGroupDialog();
    QCOMPARE(d->initDialog(page->loginId(), page->channel(), 61, page->record()), 1);
    QCOMPARE(d->nameEdit()->text(), QStringLiteral("admin"));
    Sent sent(page);
    d->groupBox()->setCurrentIndex(1);
    d->nameEdit()->setText(QStringLiteral("typed")); // never read back
    d->okButton()->click();
    const _USER_GROUP_INFO *g = sent.last<_USER_GROUP_INFO>();
    QVERIFY(g);
    QCOMPARE(sent.requests.last().first, 61);
    QCOMPARE(std::memcmp(g, &r->groups[1], sizeof *g), 0);
    // A refused deletion must leave the choices alone; only a success takes the group out.
    d->onUpdateDeleteGroupResult(-1013);
    QCOMPARE(items(d->groupBox()), (QStringList{"admin", "user", "third"}));
    d->onUpdateDeleteGroupResult(1);
    QCOMPARE(toast(), QStringLiteral("Delete Group Success!"));
    QCOMPARE(items(d->groupBox()), (QStringList{"admin", "third"}));
    QCOMPARE(d->groupBox()->currentIndex(), 0);
    QCOMPARE(d->nameEdit()->text(), QStringLiteral("admin"));
    // With "user" gone, index 1 means "third", which was at position 2. The comparison below shows
    // that the request carries that group's own bytes and not those of its old neighbour.
    d->groupBox()->setCurrentIndex(1);
    QCOMPARE(d->nameEdit()->text(), QStringLiteral("third"));
    d->okButton()->click();
    QCOMPARE(std::memcmp(sent.last<_USER_GROUP_INFO>(), &r->groups[2], sizeof(_USER_GROUP_INFO)), 0);
    d->onUpdateDeleteGroupResult(1);
    // After the second success the box is back on "admin", the last group left, so this click
    // deletes it and empties the box.
    d->okButton()->click();
    d->onUpdateDeleteGroupResult(1);
    QVERIFY(items(d->groupBox()).isEmpty());
    // Earlier clicks have already sent requests, so the count is compared instead of testing for
    // an empty list.
    const int before = int(sent.requests.size());
    d->okButton()->click();
    QCOMPARE(int(sent.requests.size()), before); // nothing left to delete
    QVERIFY(h.settled());
}

void TestDeviceUserPages::modifyUser()
{
    auto r = seedRecord();
    put(r->users[3].groupName, "nowhere");
    CUserManagerConfig *page = open(*r, 0);
    QVERIFY(page);
    CUserManagerModifyUser *d = page->modifyUserDialog();
    QCOMPARE(d->initDialog(page->loginId(), page->channel(), 57, page->record(),
                           const_cast<AuthorityNameLists *>(&page->authorityNames())),
             1);
    QCOMPARE(items(d->userBox()), (QStringList{"admin", "guest", "Default"}));
    QCOMPARE(d->userBox()->itemData(1).toInt(), 2); // its own record position
    QCOMPARE(d->nameEdit()->text(), QStringLiteral("admin"));

    // A group that matches no group picks the first.
    d->userBox()->setCurrentIndex(2);
    QCOMPARE(d->groupBox()->currentText(), QStringLiteral("admin"));

    d->userBox()->setCurrentIndex(1);
    QCOMPARE(d->nameEdit()->text(), QStringLiteral("guest"));
    QCOMPARE(d->groupBox()->currentText(), QStringLiteral("user"));
    // A row is ticked when the group offers the right and the user also has it. Guest holds
    // "Monitor_01" and "SysUpgrade"; group "user" offers only the first of these.
    QCOMPARE(ticks(d->table()), (QList<bool>{true, false, false}));
    QVERIFY(d->sharableBox()->isChecked()); // whatever the record says
    d->groupBox()->setCurrentIndex(0);
    QCOMPARE(column(d->table()->model(), 1), (QStringList{"Monitor_01", "SysUpgrade", "Account"}));
    // Changing the group keeps guest's own rights as the measure: "admin" offers both of them, and
    // "Account", which guest lacks, stays unticked.
    QCOMPARE(ticks(d->table()), (QList<bool>{true, true, false}));

    Sent sent(page);
    d->nameEdit()->setText(QStringLiteral("visitor"));
    d->okButton()->click();
    const _CONF_MODIFYUSER *m = sent.last<_CONF_MODIFYUSER>();
    QVERIFY(m);
    QCOMPARE(sent.requests.last().first, 57);
    QCOMPARE(UserRules::text(m->oldName), QStringLiteral("guest"));
    QCOMPARE(UserRules::text(m->user.name), QStringLiteral("visitor"));
    QCOMPARE(UserRules::text(m->user.groupName), QStringLiteral("admin"));
    QCOMPARE(UserRules::text(m->user.password), QString()); // never a password
    // The dialog shows no field for this word, so it has to be carried over from the record,
    // unlike the sharable value, which follows the box.
    QCOMPARE(m->user.reserved, 7);
    QCOMPARE(m->user.sharable, 1);
    QCOMPARE(m->user.authorityCount, 2);
    QCOMPARE(UserRules::text(m->user.authorities[1]), QStringLiteral("SysUpgrade"));
    d->table()->setAllTicked(false);
    d->okButton()->click();
    QCOMPARE(toast(), QStringLiteral("Empty Authority"));
    QVERIFY(h.settled());
}

// Creates a QApplication, which widgets need. The .moc include must follow the class because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestDeviceUserPages)
#include "tst_devuserpages.moc"
