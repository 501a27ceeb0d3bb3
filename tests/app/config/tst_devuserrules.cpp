// The rules of the device users page and the schedule pages' week editor, without widgets.

#include <QtTest>
#include <cstring>

#include "config/users/UserManageRules.h"
#include "config/users/WeekScheduleRules.h"

namespace {
// Clears the whole field before copying, so a shorter name leaves nothing of a longer one, and the
// last byte stays zero as the terminator.
void setName(char (&field)[kUserTextRoom], const char *text)
{
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text, sizeof field - 1);
}

// A section of day d that starts at bh:bm and ends at eh:em.
void setSection(AlarmWeekPeriod &w, int d, int s, int bh, int bm, int eh, int em)
{
    AlarmPeriodSection &x = w.sections[d][s];
    x.startHour = bh, x.startMinute = bm, x.endHour = eh, x.endMinute = em;
}
} // namespace

// The tests call the rules directly on records built in memory, so no device, page or event loop
// takes part.
class TestUserRules : public QObject
{
    Q_OBJECT
private slots:
    void nameCheck_data();
    void nameCheck();
    void listedUsers_data();
    void listedUsers();
    void authorityLists();
    void resultTexts_data();
    void resultTexts();
    void removedGroupKeepsEveryEntryItsOwn();
    void textFieldsStayInside();
    void endOfDay();
    void weekEquality();
    void timeCheck_data();
    void timeCheck();
};

void TestUserRules::nameCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "operator" << true;
    QTest::newRow("ampersand later") << "a&b" << true;
    QTest::newRow("spaces around") << "  op  " << true;
    QTest::newRow("ampersand first") << "&op" << false;
    // Outer spaces are trimmed before the first character is looked at, so they cannot hide an
    // ampersand. The same trimming turns the spaces-only name into an empty one. Inside a name an
    // ampersand is allowed.
    QTest::newRow("ampersand after trimmed spaces") << "  &op" << false;
    QTest::newRow("full stop") << "a.b" << false;
    QTest::newRow("opening bracket") << "a[b" << false;
    QTest::newRow("closing bracket") << "ab]" << false;
    QTest::newRow("percent") << "50%" << false;
    QTest::newRow("double quote") << "a\"b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces only") << "   " << false;
    QTest::newRow("non-Latin") << QString::fromUtf8("用户") << true;
}

void TestUserRules::nameCheck()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(UserRules::nameAccepted(name), accepted);
}

void TestUserRules::listedUsers_data()
{
    QTest::addColumn<bool>("hideDefault");
    // The expected values are record positions, not names. Position 1 drops out when the exact
    // spelling "default" is hidden, while "Default" at position 2 remains.
    QTest::addColumn<QList<int>>("listed");
    QTest::newRow("device") << false << QList<int>{0, 1, 2, 3};
    QTest::newRow("channel") << true << QList<int>{0, 2, 3};
}

void TestUserRules::listedUsers()
{
    QFETCH(bool, hideDefault);
    QFETCH(QList<int>, listed);
    auto r = std::make_unique<_USER_MANAGE_INFO>();
    r->userCount = 4;
    setName(r->users[0].name, "admin");
    setName(r->users[1].name, "default");
    setName(r->users[2].name, "Default");
    setName(r->users[3].name, "guest");
    QCOMPARE(UserRules::listedUsers(*r, hideDefault), listed);
    QCOMPARE(UserRules::findUser(*r, QStringLiteral("guest")), 3);
    QCOMPARE(UserRules::findUser(*r, QStringLiteral("nobody")), -1);
    // A device that reports more users than the record holds is read within it.
    r->userCount = 1000;
    QCOMPARE(UserRules::userCount(*r), kMaxUsers);
}

void TestUserRules::authorityLists()
{
    const AuthorityNameLists lists = AuthorityNameLists::standard();
    QCOMPARE(lists.keys.size(), 100);
    QCOMPARE(lists.names.size(), lists.keys.size());
    QCOMPARE(lists.keys.first(), QStringLiteral("Account"));
    QCOMPARE(lists.keys.last(), QStringLiteral("ImExport"));
    // Adding 1 to a position and comparing it with the next one tests that two rights are direct
    // neighbours, without fixing where in the list they are.
    QCOMPARE(lists.indexOf(QStringLiteral("Monitor_32")) + 1, lists.indexOf(QStringLiteral("NetConfig")));
    // The device's order of the replay rights: 17 to 20 come before 16.
    QCOMPARE(lists.indexOf(QStringLiteral("Replay_15")) + 1, lists.indexOf(QStringLiteral("Replay_17")));
    QCOMPARE(lists.indexOf(QStringLiteral("Replay_20")) + 1, lists.indexOf(QStringLiteral("Replay_16")));
    QCOMPARE(lists.indexOf(QStringLiteral("Replay_16")) + 1, lists.indexOf(QStringLiteral("Replay_21")));
    QCOMPARE(lists.displayText(QStringLiteral("SysUpgrade")), QStringLiteral("SysUpgrade"));
    // An identifier that is not in the list is shown as it is instead of as an empty text.
    QCOMPARE(lists.displayText(QStringLiteral("Unheard")), QStringLiteral("Unheard"));
}

void TestUserRules::resultTexts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("success") << 1 << "Done!";
    QTest::newRow("unknown") << -1 << "Unknown Error!";
    QTest::newRow("user exists") << -1006 << "The User is Existing!";
    QTest::newRow("group exists") << -1007 << "This Group is Existing!";
    QTest::newRow("no such user") << -1008 << "The User is not Existing!";
    QTest::newRow("password") << -1009 << "The Password is Error!";
    QTest::newRow("reserved") << -1011 << "The User is Reserved!";
    QTest::newRow("zero") << 0 << "Failed!";
    // -1013 has no text in the shared rule, so the caller's own failure text is used, as it is for
    // zero. The success text likewise comes from the caller.
    QTest::newRow("other") << -1013 << "Failed!";
}

void TestUserRules::resultTexts()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    QCOMPARE(UserRules::resultText("TestUserRules", result, "Done!", "Failed!"), text);
}

void TestUserRules::removedGroupKeepsEveryEntryItsOwn()
{
    // A, B without authorities, C, D: after A and then C go, the entries left still name their
    // own groups.
    auto r = std::make_unique<_USER_MANAGE_INFO>();
    const char *names[] = {"A", "B", "C", "D"};
    r->groupCount = 4;
    for (int i = 0; i < 4; ++i) {
        setName(r->groups[i].name, names[i]);
        // B alone has no authorities, which makes it the odd entry if names and rights were
        // matched up by anything other than the group's own position.
        r->groups[i].authorityCount = i == 1 ? 0 : 2;
    }
    UserRules::removeGroup(*r, 0);
    QCOMPARE(UserRules::text(r->groups[0].name), QStringLiteral("B"));
    QCOMPARE(UserRules::text(r->groups[1].name), QStringLiteral("C"));
    // Positions refer to the list as it is now: after A has gone it reads B, C, D, so 1 removes C.
    // The slots freed at the end must be blank afterwards, up to the last one.
    UserRules::removeGroup(*r, 1);
    QCOMPARE(UserRules::text(r->groups[0].name), QStringLiteral("B"));
    QCOMPARE(UserRules::text(r->groups[1].name), QStringLiteral("D"));
    QCOMPARE(UserRules::text(r->groups[2].name), QString());
    QCOMPARE(UserRules::text(r->groups[kMaxGroups - 1].name), QString());
}

void TestUserRules::textFieldsStayInside()
{
    // Both members are char arrays, so the guard begins right behind the field, and a write past
    // the end would change it.
    struct
    {
        char field[kUserTextRoom];
        char guard[4];
    } f;
    // Filling with a non-zero byte makes sure that a zero found later was really written by
    // setText().
    std::memset(&f, 0x7F, sizeof f);
    // 16 characters of two bytes each: cut on a character boundary, terminated, nothing past.
    const QString wide = QString(16, QChar(0x00E9));
    // The 16 characters need 32 bytes, but byte 31 is kept for the terminator. That leaves 31,
    // enough for 15 whole characters in 30 bytes, and the sixteenth is dropped rather than split.
    UserRules::setText(f.field, wide);
    QCOMPARE(UserRules::text(f.field), QString(15, QChar(0x00E9)));
    QCOMPARE(f.field[31], '\0');
    QCOMPARE(std::memcmp(f.guard, "\x7F\x7F\x7F\x7F", 4), 0);

    AuthorityId source[2];
    setName(source[0], "Monitor_01");
    setName(source[1], "SysUpgrade");
    AuthorityId out[kMaxAuthorities] = {};
    setName(out[1], "Left");
    // Of the positions asked for, 5 lies outside the two source entries and is skipped. Position 1
    // goes to the first free slot, so the count returned is 1.
    QCOMPARE(UserRules::copyAuthorities(out, source, 2, {1, 5}), 1);
    QCOMPARE(UserRules::text(out[0]), QStringLiteral("SysUpgrade"));
    QCOMPARE(UserRules::text(out[1]), QStringLiteral("Left")); // slots past the count keep their bytes
    QVERIFY(UserRules::holds(source, 2, "SysUpgrade"));
    // Only the first count entries are searched, so a right stored in slot 1 is not found with a
    // count of 1.
    QVERIFY(!UserRules::holds(source, 1, "SysUpgrade"));
}

void TestUserRules::endOfDay()
{
    AlarmWeekPeriod week{};
    ScheduleMasks masks{};
    setSection(week, 2, 0, 8, 0, 24, 30);
    week.sections[2][0].enable = 1;
    week.sections[2][0].endSecond = 9;
    // 0x40 is a bit outside the three schedule kinds, put in to see what saving does with it.
    masks[2][0] = ScheduleGeneral | ScheduleAlarm | 0x40;
    const WeekSchedule::Rows rows = WeekSchedule::showDay(week, masks, 2);
    // The record itself now says 23:59; the other words stay.
    QCOMPARE(week.sections[2][0].endHour, 23);
    QCOMPARE(week.sections[2][0].endMinute, 59);
    QCOMPARE(week.sections[2][0].endSecond, 9);
    QCOMPARE(rows[0].endHour, 23);
    QVERIFY(rows[0].general && rows[0].alarm && !rows[0].detect);

    WeekSchedule::save(week, masks, 2, rows);
    QCOMPARE(week.sections[2][0].endHour, 23);
    QCOMPARE(masks[2][0], ScheduleGeneral | ScheduleAlarm); // unknown bits are cleared
    // Saving for all days writes an end of 23:59 as 24:00 on each of the seven days, day 2
    // included, whereas saving that single day left 23:59 as it was.
    WeekSchedule::save(week, masks, WeekSchedule::kAllDays, rows);
    for (int d = 0; d < 7; ++d) {
        QCOMPARE(week.sections[d][0].endHour, 24);
        QCOMPARE(week.sections[d][0].endMinute, 0);
        QCOMPARE(week.sections[d][0].startHour, 8);
    }
    // The enable word is not copied along with the times: day 2 keeps its 1 and day 5 its 0.
    QCOMPARE(week.sections[2][0].enable, 1);
    QCOMPARE(week.sections[5][0].enable, 0);
}

void TestUserRules::weekEquality()
{
    AlarmWeekPeriod week{};
    ScheduleMasks masks{};
    for (int d = 0; d < 7; ++d)
        setSection(week, d, 1, 9, 0, 17, 0);
    QVERIFY(WeekSchedule::allDaysEqual(week, masks));
    week.sections[6][5].startSecond = 1; // a word the page never shows
    QVERIFY(!WeekSchedule::allDaysEqual(week, masks));
    // Put back so that the mask alone makes the days differ in the last check.
    week.sections[6][5].startSecond = 0;
    masks[3][2] = ScheduleDetect;
    QVERIFY(!WeekSchedule::allDaysEqual(week, masks));
}

void TestUserRules::timeCheck_data()
{
    QTest::addColumn<bool>("autoMode");
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("inOrder");
    QTest::newRow("equal times, ticked") << true << 0 << true << false;
    // Section 5 is a hidden row, yet it is checked like the others. Equal times are let through
    // only when the row has no box ticked or the mode is manual.
    QTest::newRow("equal times in a hidden row") << true << 5 << true << false;
    QTest::newRow("equal times, no box") << true << 0 << false << true;
    QTest::newRow("manual mode") << false << 0 << true << true;
}

void TestUserRules::timeCheck()
{
    QFETCH(bool, autoMode);
    QFETCH(int, section);
    QFETCH(bool, ticked);
    QFETCH(bool, inOrder);
    WeekSchedule::Rows rows;
    // Gives each row a late end and a tick, so that the one row changed below decides the result.
    for (WeekSchedule::Row &r : rows)
        r.endHour = 23, r.endMinute = 59, r.general = true;
    WeekSchedule::Row &r = rows[size_t(section)];
    // Begin and end are both 10:30, the border case: a ticked section must end later than it
    // begins, and equal is not enough.
    r.beginHour = r.endHour = 10;
    r.beginMinute = r.endMinute = 30;
    r.general = ticked;
    QCOMPARE(WeekSchedule::sectionsInOrder(rows, autoMode), inOrder);
}

// No widgets are used, so a QCoreApplication without a display is enough here.
QTEST_GUILESS_MAIN(TestUserRules)
#include "tst_devuserrules.moc"
