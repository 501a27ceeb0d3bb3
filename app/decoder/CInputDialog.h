#pragma once
// The name dialog of a new TV-wall scheme: refuses an empty name and a name a scheme of its owner
// already has (the owner answers isSchemeNameExist), and keeps characters out of the name that
// file names cannot hold.

#include <QLineEdit>

#include "widgets/CBoxDialog.h"

class QLabel;
class QPushButton;

class CInputDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CInputDialog(QWidget *parent = nullptr);
    ~CInputDialog() override;

    // Runs the dialog modally with parent as its owner; *ok tells whether it was accepted.
    static QString getText(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                           const QString &text, bool *ok, Qt::WindowFlags flags = {});
    // The characters a key press may not add to the name.
    static bool refusedCharacter(QChar c);

    QLineEdit *lineEdit() const { return m_text; }
    QPushButton *okButton() const { return m_ok; }
    void setOwner(QObject *owner) { m_owner = owner; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_prompt;
    QLineEdit *m_text;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QObject *m_owner = nullptr;
};
