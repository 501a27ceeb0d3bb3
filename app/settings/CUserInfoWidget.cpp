/*
 * Ties the fields of a user's card to the record kept in m_user. The fields are working copies: OK
 * sends them to the library and copies them into the record only when that succeeds, while Cancel,
 * a refused change and opening the rights dialog fill them from the record again. Edit mode
 * decides which fields can be used and which controls are visible. Text changes are checked as
 * they happen, also those made by the code itself, so the last accepted name must be set before
 * the name field is filled.
 */
#include "CUserInfoWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QToolButton>
#include <cstring>

#include "CUserAuthorityWidget.h"
#include "UserCardRules.h"
#include "ZabrelClientError.h"
#include "core/CGlobalLogic.h"
#include "core/PasswordInput.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
constexpr uint32_t kAdministratorType = 0;

// The length is bounded by the field's size, so a field filled to its last byte without a
// terminating zero is not read past its end.
QString fieldText(const char *field, size_t size)
{
    return QString::fromLocal8Bit(field, qsizetype(strnlen(field, size)));
}

// Local 8-bit text into a zero-terminated field, cut on a character boundary.
void setField(char *field, size_t size, const QString &text)
{
    // Zeroing the whole field first supplies the terminator and leaves nothing of a longer earlier
    // value behind the new text.
    std::memset(field, 0, size);
    const QByteArray bytes = text.toLocal8Bit();
    qsizetype n = std::min<qsizetype>(bytes.size(), qsizetype(size) - 1);
    // If the first byte left out is a UTF-8 continuation byte, the cut would split a character, so
    // it moves back to that character's start. With a field of 4 bytes and the bytes 61 62 C3 A9,
    // n starts at 3, byte 3 is A9, n becomes 2 and "ab" is stored.
    while (n > 0 && n < bytes.size() && (uchar(bytes.at(n)) & 0xC0) == 0x80)
        --n;
    std::memcpy(field, bytes.constData(), size_t(n));
}

// Both password fields come from here, so they share the length limit, which is the one used for
// names, and have no context menu with its clipboard actions.
QLineEdit *passwordField(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedWidth(85);
    edit->setMaxLength(UserCardRules::kMaxNameCharacters);
    edit->setEchoMode(QLineEdit::Password);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

QToolButton *cardButton(QWidget *parent, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    b->setText(text);
    b->setMinimumSize(60, 25);
    return b;
}

// Callers need only the ID, type and name of the logged-in user, so the password is cleared from
// the copy before it is returned.
Zabrel_UserInfo loggedInUser()
{
    Zabrel_UserInfo user{};
    CGlobalLogic::Instance()->getLoginedUser(&user);
    std::memset(user.Password, 0, sizeof user.Password);
    return user;
}
} // namespace

CUserInfoWidget::CUserInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(210, 220);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    m_userButton = new QToolButton(this);
    m_userButton->setObjectName(QStringLiteral("UserButton"));
    m_userButton->setFixedSize(80, 80);
    m_userButton->setIconSize(QSize(80, 80));
    m_userButton->setToolTip(tr("Click to Setup the User Rights."));
    grid->addWidget(m_userButton, 2, 0, 1, 3, Qt::AlignHCenter);

    grid->addWidget(new QLabel(tr("Name:"), this), 3, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditName"));
    m_name->setMaxLength(UserCardRules::kMaxNameCharacters);
    m_name->setMinimumWidth(85);
    grid->addWidget(m_name, 3, 1);

    grid->addWidget(new QLabel(tr("Password:"), this), 4, 0);
    m_password = passwordField(this, QStringLiteral("lineEditPassword"));
    grid->addWidget(m_password, 4, 1);
    m_edit = new QToolButton(this);
    m_edit->setObjectName(QStringLiteral("EditDeviceButton"));
    m_edit->setIcon(QIcon(CSkin::picture(QStringLiteral("/icons/edit.png"))));
    m_edit->setToolTip(tr("Edit"));
    grid->addWidget(m_edit, 4, 2);

    m_confirmLabel = new QLabel(tr("Confirm:"), this);
    m_confirmLabel->setObjectName(QStringLiteral("labelConfirm"));
    grid->addWidget(m_confirmLabel, 5, 0);
    m_confirm = passwordField(this, QStringLiteral("lineEditConfirmPsw"));
    grid->addWidget(m_confirm, 5, 1);
    m_confirmRight = new QLabel(QStringLiteral("\u221A"), this);
    m_confirmRight->setObjectName(QStringLiteral("labelConfirmRight"));
    m_confirmRight->setMaximumSize(23, 23);
    grid->addWidget(m_confirmRight, 5, 2);

    auto *buttons = new QHBoxLayout();
    m_ok = cardButton(this, tr("OK"));
    m_cancel = cardButton(this, tr("Cancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 6, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);

    m_remove = new QToolButton(this);
    m_remove->setObjectName(QStringLiteral("TabCloseButton"));
    m_remove->setFixedSize(20, 20);
    m_remove->setAutoRaise(true);
    m_tag = new QToolButton(this);
    m_tag->setObjectName(QStringLiteral("ButtonUserTag"));
    m_tag->setFixedSize(30, 25);
    m_tag->setIcon(QIcon(CSkin::picture(QStringLiteral("/buttons/checked.png"))));
    m_tag->setIconSize(QSize(30, 25));

    m_authority = new CUserAuthorityWidget(this);
    m_authority->hide();
    // The filter compares the watched object with both password fields, so it is installed once
    // both exist.
    m_password->installEventFilter(this);
    m_confirm->installEventFilter(this);

    connect(m_edit, &QToolButton::clicked, this, &CUserInfoWidget::onEditPassword);
    connect(m_ok, &QToolButton::clicked, this, &CUserInfoWidget::onOK);
    connect(m_cancel, &QToolButton::clicked, this, &CUserInfoWidget::onCancel);
    connect(m_userButton, &QToolButton::clicked, this, &CUserInfoWidget::onEditUserAuthority);
    connect(m_name, &QLineEdit::textChanged, this, &CUserInfoWidget::onEditUserName);
    connect(m_confirm, &QLineEdit::textChanged, this, &CUserInfoWidget::onConfirmPasswordChanged);
    connect(m_password, &QLineEdit::textChanged, this, &CUserInfoWidget::onPasswordChanged);
    connect(m_remove, &QToolButton::clicked, this, &CUserInfoWidget::onRemove);
    connect(this, &CUserInfoWidget::showUserAuthority, m_authority, &CUserAuthorityWidget::onShowUserAuthority);
    connect(m_authority, &CUserAuthorityWidget::setUserInfo, this, &CUserInfoWidget::onSetUserInfo);
    // setEditMode() returns early when the mode does not change. The member starts as false, so it
    // is set to true here to make the next call really put the controls into their read-only
    // state.
    m_editMode = true;
    setEditMode(false);
}

CUserInfoWidget::~CUserInfoWidget()
{
    std::memset(m_user.Password, 0, sizeof m_user.Password);
}

// Fills the card from a record and decides what the logged-in user may do with it. The icon and
// the remove button depend on the type of the card's user, the tag on whether the two IDs match,
// and the edit and rights buttons on the type of the logged-in user.
void CUserInfoWidget::initUserInfo(const Zabrel_UserInfo &user)
{
    // Set before the name field is filled: setText() runs the name check, which falls back to this
    // value when it refuses a text.
    m_acceptedName = fieldText(user.Name, sizeof user.Name);
    m_name->setText(m_acceptedName);
    m_password->setText(fieldText(user.Password, sizeof user.Password));
    if (user.Type == kAdministratorType) {
        m_userButton->setIcon(QIcon(CSkin::picture(QStringLiteral("/buttons/user_admin.png"))));
        m_remove->hide();
    } else {
        m_userButton->setIcon(QIcon(CSkin::picture(QStringLiteral("/buttons/user_operator.png"))));
    }
    const Zabrel_UserInfo current = loggedInUser();
    m_tag->setVisible(current.ID == user.ID);
    m_user = user;
    // Only the built-in administrator changes users.
    const bool administrator = current.Type == kAdministratorType && current.Name[0] != '\0';
    // The non-empty name is required as well because a record left all zero has type 0, the same
    // number as the administrator type.
    m_userButton->setEnabled(administrator);
    m_edit->setEnabled(administrator);
}

Zabrel_UserInfo CUserInfoWidget::userInfo() const
{
    return m_user;
}

// Switches all controls that depend on the mode together. Calling it with the current mode does
// nothing, so the confirmation typed so far is not cleared by a second call.
void CUserInfoWidget::setEditMode(bool on)
{
    if (on == m_editMode)
        return;
    m_editMode = on;
    m_edit->setVisible(!on);
    m_name->setReadOnly(!on);
    m_name->setEnabled(on);
    m_password->setReadOnly(!on);
    m_password->setEnabled(on);
    m_confirmLabel->setVisible(on);
    m_confirm->setVisible(on);
    m_ok->setVisible(on);
    m_cancel->setVisible(on);
    if (on)
        m_confirm->clear();
    // Called explicitly because clearing an already empty confirm field sends no change signal.
    // After it, OK is disabled until the password has been repeated, unless the password itself is
    // empty and thus equals the empty confirmation.
    comparePasswords();
    // comparePasswords() returns at once outside edit mode, so the mark has to be hidden here.
    if (!on)
        m_confirmRight->hide();
}

// Keeps the mark and the OK button in step with the two password fields; it runs after each change
// to either of them.
void CUserInfoWidget::comparePasswords()
{
    if (!m_editMode)
        return;
    const bool same = m_password->text() == m_confirm->text();
    m_confirmRight->setVisible(same);
    m_ok->setEnabled(same);
}

// A refused text is replaced by the last accepted one, so a bad character disappears as it is
// typed.
bool CUserInfoWidget::checkUserName(const QString &name)
{
    const UserCardRules::NameCheck check = UserCardRules::checkUserName(name);
    if (check == UserCardRules::NameCheck::Accepted) {
        m_acceptedName = name;
        return true;
    }
    FancyMessageBox::showToast(UserCardRules::nameCheckText(check));
    // This setText() sends textChanged and enters this method again with the accepted name. Should
    // that name be refused too, setting the same text sends no further signal, so the nesting ends
    // there.
    m_name->setText(m_acceptedName);
    return false;
}

void CUserInfoWidget::onEditUserName(const QString &text)
{
    checkUserName(text);
}

void CUserInfoWidget::onEditPassword()
{
    setEditMode(true);
}

void CUserInfoWidget::onPasswordChanged(const QString &)
{
    comparePasswords();
}

void CUserInfoWidget::onConfirmPasswordChanged(const QString &)
{
    comparePasswords();
}

// Drops what was typed and shows the stored record again. It leaves the edit mode alone; callers
// decide whether editing goes on.
void CUserInfoWidget::restoreFields()
{
    m_acceptedName = fieldText(m_user.Name, sizeof m_user.Name);
    m_name->setText(m_acceptedName);
    m_password->setText(fieldText(m_user.Password, sizeof m_user.Password));
    m_confirm->clear();
}

// Checks the input first, then asks the library to store it, and touches the record only after a
// positive result. The record's name identifies the user to the library, so it must stay the old
// one until the change is accepted.
void CUserInfoWidget::onOK()
{
    if (m_name->text().isEmpty()) {
        FancyMessageBox::showToast(tr("Input username please!"));
        return;
    }
    if (m_password->text() != m_confirm->text()) {
        FancyMessageBox::showToast(tr("Two input password inconsistency!"));
        return;
    }
    const QString refused = passwordInputProblem(m_password->text());
    if (!refused.isEmpty()) {
        FancyMessageBox::showToast(refused);
        return;
    }
    const QString oldName = fieldText(m_user.Name, sizeof m_user.Name);
    const int result = CGlobalLogic::Instance()->editUser(oldName, m_name->text(), m_password->text(),
                                                          int(m_user.Right));
    if (result > 0) {
        setField(m_user.Name, sizeof m_user.Name, m_name->text());
        setField(m_user.Password, sizeof m_user.Password, m_password->text());
        setEditMode(false);
        return;
    }
    restoreFields();
    FancyMessageBox::showToast(UserCardRules::editErrorText(result));
    // A name that is already taken can be corrected at once, so the card stays in edit mode; after
    // other errors it leaves it.
    if (result != ZabrelClient_UserNameTaken)
        setEditMode(false);
}

void CUserInfoWidget::onCancel()
{
    restoreFields();
    setEditMode(false);
}

void CUserInfoWidget::onEditUserAuthority()
{
    // Leaving edit mode drops what was typed: the dialog works on the stored record.
    restoreFields();
    setEditMode(false);
    // The signal is connected directly to the dialog, so its rows are filled before exec() shows
    // it.
    emit showUserAuthority(m_user);
    m_authority->exec();
}

// Receives the record from the rights dialog and stores it. The record is replaced first and put
// back if the library refuses, so the card and the library agree in both cases.
void CUserInfoWidget::onSetUserInfo(Zabrel_UserInfo user)
{
    const Zabrel_UserInfo before = m_user;
    m_user = user;
    std::memset(user.Password, 0, sizeof user.Password);
    const QString name = fieldText(m_user.Name, sizeof m_user.Name);
    // The same name is passed as old and new, and the password comes from the record, so only the
    // rights change.
    const int result = CGlobalLogic::Instance()->editUser(name, name,
                                                          fieldText(m_user.Password, sizeof m_user.Password),
                                                          int(m_user.Right));
    if (result > 0)
        return;
    // The store kept the old rights: so does the card, and the operator is told.
    m_user = before;
    FancyMessageBox::showToast(UserCardRules::editErrorText(result));
}

// The card does not delete itself: it reports its ID, and the list that owns the row removes it.
void CUserInfoWidget::onRemove()
{
    emit removeUser(long(m_user.ID));
}

bool CUserInfoWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A password can only be typed: no selecting, copying or pasting it.
    if (watched == m_password || watched == m_confirm) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // Returning true swallows the event: a double click would select text, and a move with
            // the button held would extend a selection.
            return true;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy)
                || key->matches(QKeySequence::Paste))
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The remove button and the tag are not in the grid, so they are placed by hand. At the fixed
// width of 210 the button goes to x = 180 and the 30 wide tag to x = 90.
void CUserInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_remove->move(width() - 30, 0);
    m_tag->move((width() - m_tag->width()) / 2, 0);
}
