#pragma once
// One client user's card on the users page: the kind by its icon, the name and the masked
// password, a tag on the logged-in user's card, editing of name and password (for the built-in
// administrator), the rights dialog, and the remove button. Changes go straight to the library;
// the card keeps a copy of the user's record.

#include <QWidget>

#include "zabrel_client.h"

class CUserAuthorityWidget;
class QLabel;
class QLineEdit;
class QToolButton;

class CUserInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CUserInfoWidget(QWidget *parent = nullptr);
    ~CUserInfoWidget() override;

    void initUserInfo(const Zabrel_UserInfo &user);
    Zabrel_UserInfo userInfo() const;
    void setEditMode(bool on);
    bool isEditMode() const { return m_editMode; }
    bool checkUserName(const QString &name);

    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *passwordEdit() const { return m_password; }
    QLineEdit *confirmEdit() const { return m_confirm; }
    QLabel *confirmMark() const { return m_confirmRight; }
    QToolButton *userButton() const { return m_userButton; }
    QToolButton *editButton() const { return m_edit; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }
    QToolButton *removeButton() const { return m_remove; }
    QToolButton *tagButton() const { return m_tag; }
    CUserAuthorityWidget *authorityDialog() const { return m_authority; }

signals:
    void showUserAuthority(Zabrel_UserInfo user);
    void removeUser(long id);

public slots:
    void onEditPassword();
    void onOK();
    void onCancel();
    void onEditUserAuthority();
    void onConfirmPasswordChanged(const QString &text);
    void onPasswordChanged(const QString &text);
    void onRemove();
    void onSetUserInfo(Zabrel_UserInfo user);
    void onEditUserName(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void comparePasswords();
    void restoreFields();

    Zabrel_UserInfo m_user{};
    QString m_acceptedName;
    bool m_editMode = false;
    CUserAuthorityWidget *m_authority;
    QToolButton *m_userButton;
    QLineEdit *m_name;
    QLineEdit *m_password;
    QToolButton *m_edit;
    QLabel *m_confirmLabel;
    QLineEdit *m_confirm;
    QLabel *m_confirmRight;
    QToolButton *m_ok;
    QToolButton *m_cancel;
    QToolButton *m_remove;
    QToolButton *m_tag;
};
