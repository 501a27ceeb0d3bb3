#pragma once
// The program's single fading toast: a small frameless tool window with one line of text that
// fades in over 1.2 s, stays, and fades out by 3 s. A new text replaces the one on show and
// restarts the fade. Any thread may ask for a toast; only the GUI thread touches the window.

#include <QLabel>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

class FancyMessageBox : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)

public:
    static FancyMessageBox *instance();
    static void showToast(const QString &text);
    static void showToastQueued(const QString &text);

    void startFade();
    double opacity() const;
    void setOpacity(double value);
    QPropertyAnimation *fadeAnimation() const { return m_fade; }

signals:
    void signal_message(const QString &text);

public slots:
    void slot_message(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    FancyMessageBox();
    void showText(const QString &text);
    void placeOverActiveWindow();

    QGraphicsOpacityEffect *m_effect;
    QPropertyAnimation *m_fade;
};
