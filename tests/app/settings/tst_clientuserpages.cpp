// The users page against the real library with the built-in administrator logged in: the row
// of cards and the add button, generated names, removal, the name test while typing, saving a
// name or password, the rights dialog and the guarded password fields.

#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <optional>

#include "core/CGlobalLogic.h"
#include "core/FunctionPageId.h"
#include "devices/CModelManager.h"
#include "settings/CUserAuthorityWidget.h"
#include "settings/CUserInfoWidget.h"
#include "settings/CUserListWidget.h"
#include "settings/CUserManageWidget.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/FancyMessageBox.h"

namespace {
// The message box is one shared instance that keeps its last text, so a test that expects silence
// has to clear it beforehand.
QString toast()
{
    return FancyMessageBox::instance()->text();
}

// The length is bounded by the field size, so a name that fills the whole field without a
// terminator is still read correctly.
QString nameOf(const Zabrel_UserInfo &u)
{
    return QString::fromLocal8Bit(u.Name, qsizetype(strnlen(u.Name, sizeof u.Name)));
}

// The user's record as the store keeps it.
std::optional<Zabrel_UserInfo> stored(const QString &name)
{
    // Walks the store from the first user and stops when a call returns less than 1. The result is
    // a copy, so a record fetched before an edit does not show that edit; call stored() again
    // afterwards.
    Zabrel_UserInfo u{};
    for (int more = Zabrel_Client_GetFirstUser(&u); more >= 1; more = Zabrel_Client_GetNextUser(&u)) {
        if (nameOf(u) == name)
            return u;
    }
    return std::nullopt;
}
} // namespace

// The tests share one page and one user store and depend on their declaration order.
// addGeneratesNamesAndHidesTheButton() creates the "operator" user that the later tests work on
// and leaves "operator2" for the duplicate name case. A test that renames "operator" has to rename
// it back, or the lookups in the following tests fail.
class TestClientUserPages : public QObject
{
    Q_OBJECT

    CUserListWidget *list = nullptr;

    // Searches the records held by the cards, not the store. The two can differ after a direct
    // editUser() call, until initUserInfo() hands the card the new record.
    CUserInfoWidget *card(const QString &name) const
    {
        for (CUserInfoWidget *c : list->cards()) {
            if (nameOf(c->userInfo()) == name)
                return c;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        CModelManager::Instance();
        // The built-in administrator logs in with an empty password, and 1 means success. This
        // comes before the page is created, so the page is built with a user logged in.
        QCOMPARE(CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, ""), 1);
        auto *page = qobject_cast<CUserManageWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::UserManager));
        // If this fails, Qt Test skips the test functions, so none of them runs with list still
        // null.
        QVERIFY(page);
        list = page->list();
        page->resize(1200, 500);
        page->show();
    }

    void cleanupTestCase()
    {
        // Teardown runs in the reverse order of the setup: the page manager goes first, while the
        // logic and model objects are still there.
        CFuncWidgetManager::UnInstance();
        CGlobalLogic::UnInstance();
        CModelManager::UnInstance();
    }

    void administratorsCard()
    {
        QCOMPARE(list->cards().size(), 1);
        // isHidden() reports whether this widget itself was hidden, regardless of whether its
        // parents are on screen.
        QVERIFY(!list->addButton()->isHidden());
        CUserInfoWidget *admin = card(QStringLiteral("admin"));
        QVERIFY(admin);
        QVERIFY(admin->removeButton()->isHidden());
        QVERIFY(!admin->tagButton()->isHidden());
        QVERIFY(admin->userButton()->isEnabled());
        QCOMPARE(admin->passwordEdit()->echoMode(), QLineEdit::Password);

        CUserAuthorityWidget *rights = admin->authorityDialog();
        // Calls the slot directly to fill the dialog from the record; the later rights tests go
        // through the card's signal instead.
        rights->onShowUserAuthority(admin->userInfo());
        QCOMPARE(rights->model()->rowCount(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(rights->model()->item(i, 0)->checkState(), Qt::Checked);
        // The administrator's rights can be looked at but not changed: table, select-all box and
        // OK button are all disabled.
        QVERIFY(!rights->table()->isEnabled() && !rights->selectAll()->isEnabled() && !rights->okButton()->isEnabled());
    }

    void addGeneratesNamesAndHidesTheButton()
    {
        // Takes "operator2" through the logic layer first, so that the name generator has a used
        // number to step over. The two clicks must then give "operator" and "operator3".
        QVERIFY(CGlobalLogic::Instance()->addUser(QStringLiteral("operator2"), QStringLiteral("x"), 1) > 0);
        list->addButton()->click();
        list->addButton()->click();
        QVERIFY(card(QStringLiteral("operator")));
        QVERIFY(card(QStringLiteral("operator3")));
        const std::optional<Zabrel_UserInfo> added = stored(QStringLiteral("operator"));
        QVERIFY(added);
        // A new user starts with all 16 bits set, more than the ten rows the rights dialog shows;
        // rights_data() covers what a save makes of that.
        QCOMPARE(added->Right, 65535u);
        QCOMPARE(added->Type, 1u);
        QCOMPARE(added->Password[0], '\0');
        CUserInfoWidget *op = card(QStringLiteral("operator"));
        QVERIFY(op->tagButton()->isHidden());
        QVERIFY(!op->removeButton()->isHidden());
        // Four cards exist now: admin, operator, operator2 and operator3. The button goes away
        // only with the fifth.
        QVERIFY(!list->addButton()->isHidden());

        list->addButton()->click(); // the fifth card
        QCOMPARE(list->cards().size(), 5);
        QVERIFY(list->addButton()->isHidden());
        // Removing a card must delete the stored user too, and dropping back to four cards brings
        // the add button back.
        card(QStringLiteral("operator4"))->removeButton()->click();
        QCOMPARE(list->cards().size(), 4);
        QVERIFY(!stored(QStringLiteral("operator4")));
        QVERIFY(!list->addButton()->isHidden());
    }

    void nameTestWhileTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("User name can not contain <>.[ ] %\"\\ /|:*'?");
        QTest::newRow("spaces only") << "   "
                                     << "   "
                                     << "";
        QTest::newRow("ampersand inside") << "a&b c"
                                          << "a&b c"
                                          << "";
        // Only the first position is refused for an ampersand; the row above keeps one inside the
        // name.
        QTest::newRow("leading ampersand") << "&ab"
                                           << "operator"
                                           << "user name an not begin with &";
        QTest::newRow("dot in the middle") << "ope.rator"
                                           << "operator" << refused;
        // Shows that a refusal restores the earlier name: merely dropping the slash would leave
        // "ab", not "operator".
        QTest::newRow("slash") << "a/b"
                               << "operator" << refused;
    }

    void nameTestWhileTyping()
    {
        QFETCH(QString, typed);
        CUserInfoWidget *op = card(QStringLiteral("operator"));
        op->onEditPassword();
        // Clears the text of an earlier message, otherwise the rows that expect none would see the
        // previous row's refusal.
        FancyMessageBox::instance()->setText(QString());
        // setText() emits textChanged but not textEdited, so the name test has to be tied to the
        // former to run here.
        op->nameEdit()->setText(typed);
        QTEST(op->nameEdit()->text(), "shown");
        QTEST(toast(), "message");
        // Cancelling puts the user's name back in the field, so accepted text such as "a&b c" does
        // not carry over to the next row.
        op->onCancel();
        QCOMPARE(op->nameEdit()->text(), QStringLiteral("operator"));
    }

    void editMode()
    {
        CUserInfoWidget *op = card(QStringLiteral("operator"));
        QVERIFY(op->confirmEdit()->isHidden() && !op->nameEdit()->isEnabled());
        op->editButton()->click();
        QVERIFY(op->isEditMode());
        // Empty password and empty confirmation match at once.
        QVERIFY(!op->confirmMark()->isHidden());
        QVERIFY(op->okButton()->isEnabled());
        // Now "abc" stands against an empty confirmation, so the mark disappears and OK is blocked
        // until both fields are equal again.
        op->passwordEdit()->setText(QStringLiteral("abc"));
        QVERIFY(op->confirmMark()->isHidden());
        QVERIFY(!op->okButton()->isEnabled());
        op->confirmEdit()->setText(QStringLiteral("abc"));
        QVERIFY(op->okButton()->isEnabled());
        op->cancelButton()->click();
        QVERIFY(!op->isEditMode());
        // Cancelling also discards the typed password.
        QCOMPARE(op->passwordEdit()->text(), QString());
    }

    // storedName is a name that must exist in the store afterwards, and shownName is the text left
    // in the name field. A refused save stays in edit mode and leaves "operator" stored.
    void saving_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("empty name") << ""
                                    << "p"
                                    << "p"
                                    << "Input username please!" << true << "operator"
                                    << "";
        QTest::newRow("passwords differ") << "op"
                                          << "p"
                                          << "q"
                                          << "Two input password inconsistency!" << true << "operator"
                                          << "op";
        // Needs the "operator2" user from the earlier add test. Here the field returns to the old
        // name, while the refusals for differing passwords or a tab leave the typed "op" in place.
        QTest::newRow("name of another user") << "operator2"
                                              << "p"
                                              << "p"
                                              << "the user was exist" << true << "operator"
                                              << "operator";
        QTest::newRow("saved") << "op one"
                               << "secret"
                               << "secret"
                               << "" << false << "op one"
                               << "op one";
        // A password the user store could not read back after a restart (a pasted cell's tab).
        QTest::newRow("password with a tab")
            << "op"
            << "pass\tword"
            << "pass\tword"
            << "Password can't contain a tab, a line break or another control character!" << true << "operator"
            << "op";
    }

    void saving()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, storedName);
        CUserInfoWidget *op = card(QStringLiteral("operator"));
        QVERIFY(op);
        op->onEditPassword();
        op->nameEdit()->setText(name);
        op->passwordEdit()->setText(password);
        QFETCH(QString, confirm);
        op->confirmEdit()->setText(confirm);
        FancyMessageBox::instance()->setText(QString());
        // Calls the slot instead of clicking the button, because the button is disabled while the
        // passwords differ and a click would not reach the check in onOK().
        op->onOK();
        QTEST(toast(), "message");
        QTEST(op->isEditMode(), "editing");
        QVERIFY(stored(storedName));
        QTEST(op->nameEdit()->text(), "shownName");
        // Only the "saved" row changes the stored name, so only that row compares the new record
        // and has to undo the rename.
        if (storedName != QLatin1String("operator")) {
            QCOMPARE(nameOf(op->userInfo()), storedName);
            QCOMPARE(QByteArray(stored(storedName)->Password), password.toUtf8());
            // Back to the old name for the next rows and tests.
            QVERIFY(CGlobalLogic::Instance()->editUser(storedName, QStringLiteral("operator"), QString(), 65535) > 0);
            // The rename back went past the card, so it needs the fresh record; without it
            // card("operator") would find nothing in the next row.
            op->initUserInfo(*stored(QStringLiteral("operator")));
        }
        // Leaves edit mode after the refused rows, which are still editing at this point.
        op->onCancel();
    }

    void rights_data()
    {
        QTest::addColumn<uint>("before");
        QTest::addColumn<QList<int>>("toggle");
        QTest::addColumn<uint>("after");
        // Row i of the dialog stands for bit i, and saving writes just those ten bits: 65535
        // becomes 1023 even with nothing toggled.
        QTest::newRow("unchanged 65535 keeps ten bits") << 65535u << QList<int>{} << 1023u;
        // Row 2 is worth 4, so 1023 - 4 = 1019.
        QTest::newRow("one right off") << 1023u << QList<int>{2} << 1019u;
        // Row 9 is worth 512, so 3 + 512 = 515.
        QTest::newRow("one right on") << 3u << QList<int>{9} << 515u;
    }

    void rights()
    {
        QFETCH(uint, before);
        QFETCH(QList<int>, toggle);
        // Old and new name are the same, so this sets only the starting rights under an unchanged
        // name; a result above 0 means success.
        QVERIFY(CGlobalLogic::Instance()->editUser(QStringLiteral("operator"), QStringLiteral("operator"), QString(),
                                                   int(before))
                > 0);
        CUserInfoWidget *op = card(QStringLiteral("operator"));
        // The dialog is filled from the card's record, so the card must receive the new rights
        // before the signal is sent.
        op->initUserInfo(*stored(QStringLiteral("operator")));
        CUserAuthorityWidget *dialog = op->authorityDialog();
        // Has to return with the dialog still waiting for input, since the toggles and the OK
        // click come afterwards.
        emit op->showUserAuthority(op->userInfo());
        QVERIFY(dialog->okButton()->isEnabled());
        for (int row : toggle) {
            QStandardItem *item = dialog->model()->item(row, 0);
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
        dialog->okButton()->click();
        QFETCH(uint, after);
        QCOMPARE(uint(stored(QStringLiteral("operator"))->Right), after);
        // The card's copy has to follow the store, or reopening the dialog would show the old
        // rights.
        QCOMPARE(uint(op->userInfo().Right), after);
    }

    // A rights save the store refuses (the user was renamed meanwhile) leaves the card with
    // the rights it had, and says so.
    void refusedRightsSaveRestoresTheCard()
    {
        QVERIFY(CGlobalLogic::Instance()->editUser(QStringLiteral("operator"), QStringLiteral("operator"), QString(), 3)
                > 0);
        CUserInfoWidget *op = card(QStringLiteral("operator"));
        op->initUserInfo(*stored(QStringLiteral("operator")));
        // Renames the user behind the card's back. The card still says "operator", so its save
        // addresses a name the store no longer has.
        QVERIFY(CGlobalLogic::Instance()->editUser(QStringLiteral("operator"), QStringLiteral("elsewhere"), QString(),
                                                   3)
                > 0);
        CUserAuthorityWidget *dialog = op->authorityDialog();
        emit op->showUserAuthority(op->userInfo());
        // Would turn 3 into 515 if the save went through.
        dialog->model()->item(9, 0)->setCheckState(Qt::Checked);
        dialog->okButton()->click();
        QCOMPARE(uint(op->userInfo().Right), 3u);
        QCOMPARE(toast(), QStringLiteral("User edit error!-8"));
        QCOMPARE(stored(QStringLiteral("elsewhere"))->Right, 3u);
        // Reopening must refill the rows from the card's record; the tick on row 9 from the failed
        // attempt may not survive.
        emit op->showUserAuthority(op->userInfo());
        QCOMPARE(dialog->model()->item(9, 0)->checkState(), Qt::Unchecked);
        // Restores the name, because the tests below look for "operator" in the store.
        QVERIFY(CGlobalLogic::Instance()->editUser(QStringLiteral("elsewhere"), QStringLiteral("operator"), QString(),
                                                   3)
                > 0);
    }

    void selectAll()
    {
        CUserInfoWidget *op = card(QStringLiteral("operator"));
        CUserAuthorityWidget *dialog = op->authorityDialog();
        emit op->showUserAuthority(op->userInfo());
        // Ticking first makes sure that the untick is a real change; a box that is already clear
        // would emit no signal and leave the rows alone.
        dialog->selectAll()->setChecked(true);
        dialog->selectAll()->setChecked(false);
        dialog->okButton()->click();
        QCOMPARE(stored(QStringLiteral("operator"))->Right, 0u);
    }

    void passwordKeepsItsRightsWord()
    {
        CUserInfoWidget *op = card(QStringLiteral("operator"));
        // selectAll() left the rights at 0, so a nonzero value is set here; otherwise a save that
        // lost the rights would go unnoticed.
        QVERIFY(CGlobalLogic::Instance()->editUser(QStringLiteral("operator"), QStringLiteral("operator"), QString(), 3)
                > 0);
        op->initUserInfo(*stored(QStringLiteral("operator")));
        op->onEditPassword();
        op->passwordEdit()->setText(QStringLiteral("n"));
        op->confirmEdit()->setText(QStringLiteral("n"));
        op->onOK();
        // Changing only the password must send the existing rights along with it, neither clearing
        // them nor resetting them to 65535.
        QCOMPARE(stored(QStringLiteral("operator"))->Right, 3u);
    }

    void passwordCannotBePasted()
    {
        CUserInfoWidget *op = card(QStringLiteral("operator"));
        // Edit mode comes first, so that an empty field at the end is due to the paste being
        // refused and not to the field being disabled.
        op->onEditPassword();
        op->passwordEdit()->clear();
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        op->passwordEdit()->setFocus();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        // Delivers Ctrl+V straight to the field, so the result does not depend on the window
        // system granting it focus.
        QApplication::sendEvent(op->passwordEdit(), &paste);
        QCOMPARE(op->passwordEdit()->text(), QString());
        // The context menu is the other way to reach Paste, so it has to be off as well.
        QCOMPARE(op->passwordEdit()->contextMenuPolicy(), Qt::NoContextMenu);
        op->onCancel();
    }
};

// Creates a full QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestClientUserPages)
#include "tst_clientuserpages.moc"
