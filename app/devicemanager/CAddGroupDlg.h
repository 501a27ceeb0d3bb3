#pragma once
// Creates device groups by name, one after the other. The new group reaches the models through
// the facade's groupAdded signal.

#include "widgets/CBoxDialog.h"

class QLineEdit;
class QToolButton;

class CAddGroupDlg : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CAddGroupDlg(QWidget *parent = nullptr);
    QLineEdit *nameEdit() const { return m_name; }

public slots:
    void onSave();
    void onSaveAndContinue();
    void onCancel();

private:
    bool checkName();
    QLineEdit *m_name;
};
