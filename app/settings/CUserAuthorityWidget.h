#pragma once
// The rights dialog of a client user's card: the ten client rights, one check box each. OK
// hands the record back with the rights word of the checked rows; the built-in
// administrator's rights are shown and cannot be changed.

#include "widgets/CBoxDialog.h"
#include "zabrel_client.h"

class QCheckBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CUserAuthorityWidget : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CUserAuthorityWidget(QWidget *parent = nullptr);
    ~CUserAuthorityWidget() override;

    QCheckBox *selectAll() const { return m_selectAll; }
    QTableView *table() const { return m_table; }
    QStandardItemModel *model() const { return m_model; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void setUserInfo(Zabrel_UserInfo user);

public slots:
    void onBtnOk();
    void onBtnCancel();
    void onStateChangded(int state);
    void onShowUserAuthority(Zabrel_UserInfo user);

private:
    Zabrel_UserInfo m_user{};
    QCheckBox *m_selectAll;
    QTableView *m_table;
    QStandardItemModel *m_model;
    QToolButton *m_ok;
    QToolButton *m_cancel;
};
