#pragma once
// The program's single fading toast: a small frameless tool window with one line of text that
// fades in over 1.2 s, stays, and fades out by 3 s. A new text replaces the one on show and
// restarts the fade. It stands in front of the window it speaks for, on the screen: a text
// wider than the screen wraps. Any thread may ask for a toast; only the GUI thread touches the
// window.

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
    // The toast's size for a text: one line as wide as the text plus 20 and 50 high while that
    // fits in `maxWidth`, else `maxWidth` wide with the text wrapped (at word boundaries, else
    // anywhere) and as high as the lines need.
    static QSize sizeFor(const QFont &font, const QString &text, int maxWidth);
    // Kept from the screen's edges.
    static constexpr int kScreenMargin = 20;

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
    QFont toastFont() const;
    // The window the toast speaks for: the active window, else the largest one on show.
    QWidget *windowSpokenFor() const;
    static QRect screenArea(QWidget *over);
    void placeOver(QWidget *over);

    QGraphicsOpacityEffect *m_effect;
    QPropertyAnimation *m_fade;
};
