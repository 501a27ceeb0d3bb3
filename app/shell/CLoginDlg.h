#pragma once
// The login dialog: user name and password of a local user (or a cloud account), remembered in
// the application's config.ini (the password only enciphered and only when asked), logged in to
// the client library through CGlobalLogic.

#include "widgets/CBoxDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class CLoginDlg : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CLoginDlg(QWidget *parent = nullptr);

    void setAcceptText(const QString &text);
    void setTitle(const QString &title);

    QLineEdit *userNameEdit() const { return m_userName; }
    QLineEdit *passwordEdit() const { return m_password; }
    QCheckBox *rememberBox() const { return m_remember; }
    QComboBox *accountTypeBox() const { return m_accountType; }
    QToolButton *acceptButton() const { return m_accept; }
    QLabel *registerLink() const { return m_register; }

    // The rich text of the register link for a registration address (the address escaped).
    static QString registerLinkText(const QString &url);
    // The login windows' title band (also the record-plan program's dialog): the login colours
    // of the skin over 55 pixels, a 3-pixel strip, the title centred in black.
    static void paintLoginBand(QPainter &p, int width, const QString &title);

public slots:
    bool onAccept();
    void onCancel();
    void onAccountTypeChanged(int index);
    void onClickedShowPassword(bool shown);

protected:
    int cornerRadius() const override;
    void paintTitle(QPainter &p) override;

private:
    void buildForm();
    void fillAccountTypes(int capabilities, int rememberedType);
    void storeLogin(const QString &user, const QString &password, int type);

    QLabel *m_accountLabel;
    QComboBox *m_accountType;
    QLineEdit *m_userName;
    QLineEdit *m_password;
    QCheckBox *m_remember;
    QLabel *m_noAccount;
    QLabel *m_register;
    QToolButton *m_accept;
    QToolButton *m_cancel;
    QLabel *m_licence;
};
