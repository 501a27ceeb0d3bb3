#pragma once
// The program's modal message box: a frameless box in the skin's colours with rounded corners,
// an icon, a text and up to three buttons, over a half-transparent veil on its parent window.
// The static prompts run it modally and return the position of the button pressed among the
// buttons added (0 for the first). The text is shown as plain text unless a caller sets rich
// text on purpose, so device names and other outside texts are never interpreted.

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QPointer>

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;
class CVeilWidget;

class CMessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };

    CMessageBox(int icon, const QString &title, const QString &text,
                QDialogButtonBox::StandardButtons standardButtons = QDialogButtonBox::NoButton,
                QWidget *parent = nullptr, bool centreOnParent = false);
    ~CMessageBox() override;

    void setText(const QString &text);
    // Rich text for callers that build their own markup (every outside text escaped).
    void setTextFormat(Qt::TextFormat format);
    void setIcon(int icon);
    void setIconPixmap(const QPixmap &pixmap);
    void addButton(QAbstractButton *button, QDialogButtonBox::ButtonRole role);
    QPushButton *addButton(const QString &text, QDialogButtonBox::ButtonRole role);
    void removeButton(QAbstractButton *button);
    QList<QAbstractButton *> buttons() const { return m_customButtons; }
    QLabel *textLabel() const { return m_textLabel; }

    static int showMessage(QWidget *parent, int icon, const QString &title, const QString &text,
                           const QString &button0Text, const QString &button1Text = QString(),
                           const QString &button2Text = QString(), bool centreOnParent = false);
    static int information(QWidget *parent, const QString &title, const QString &text,
                           const QString &button0Text = QString(), const QString &button1Text = QString(),
                           const QString &button2Text = QString(), bool centreOnParent = false);
    static int warning(QWidget *parent, const QString &title, const QString &text,
                       const QString &button0Text = QString(), const QString &button1Text = QString(),
                       const QString &button2Text = QString(), bool centreOnParent = false);
    static int question(QWidget *parent, const QString &title, const QString &text,
                        const QString &button0Text = QString(), const QString &button1Text = QString(),
                        const QString &button2Text = QString(), bool centreOnParent = false);

    // Tests and screenshots answer prompts through this hook: it is called with each box once
    // the box is up and its local event loop runs; it may press a button or leave the box open.
    using PromptHook = void (*)(CMessageBox *box);
    static void setPromptHook(PromptHook hook);

public slots:
    void _q_buttonClicked(QAbstractButton *button);
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();

    QLabel *m_textLabel;
    QLabel *m_iconLabel;
    QDialogButtonBox *m_buttonBox;
    QList<QAbstractButton *> m_customButtons;
    QPointer<QWidget> m_veilTarget;
    QPointer<CVeilWidget> m_veil;
    bool m_centreOnParent;
};
