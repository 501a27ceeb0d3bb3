#pragma once
// A small frameless box with a message, a count-down of seconds and Cancel. When the count
// reaches zero it hides itself and emits sig_timeout(); Cancel hides it without the signal.

#include <QDialog>

class QLabel;
class QToolButton;

class CWaitingWidget : public QDialog
{
    Q_OBJECT

public:
    CWaitingWidget(int seconds, const QString &message, QWidget *parent = nullptr);

    bool start();
    bool stop();
    int remaining() const { return m_remaining; }
    QString countText() const;
    int timerId() const { return m_timerId; }
    QLabel *timerLabel() const { return m_labelTimer; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void sig_timeout();

public slots:
    void onCancel();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QLabel *m_labelContent;
    QLabel *m_labelTimer;
    QToolButton *m_cancel;
    int m_seconds;
    int m_remaining;
    int m_timerId = 0;
};
