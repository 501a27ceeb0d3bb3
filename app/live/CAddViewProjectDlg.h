#pragma once
// Asks for the name under which the live page saves its window layout as a view. It only
// collects and checks the name; the live page saves the view and reports how that went.

#include "widgets/CBoxDialog.h"

class QLineEdit;
class QToolButton;

class CAddViewProjectDlg : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CAddViewProjectDlg(QWidget *parent = nullptr);

    // The toast of the first check the name fails, or an empty text: not empty, at most 63
    // bytes of UTF-8 (the view record's field and its terminating zero), no single quote.
    static QString checkName(const QString &name);

    QLineEdit *nameEdit() const { return m_name; }
    QToolButton *saveButton() const { return m_save; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void viewSaved(QString name);

public slots:
    void onSave();
    void onCancel();

private:
    QLineEdit *m_name = nullptr;
    QToolButton *m_save = nullptr;
    QToolButton *m_cancel = nullptr;
};
