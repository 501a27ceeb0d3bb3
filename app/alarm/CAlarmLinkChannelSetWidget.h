#pragma once
// The side panel of the alarm-link project editor: the number of the current window and the
// video number typed for it, reported on Return.

#include <QWidget>

class QLabel;
class QLineEdit;

class CAlarmLinkChannelSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmLinkChannelSetWidget(QWidget *parent = nullptr);

    QLabel *windowLabel() const { return m_window; }
    QLineEdit *numberEdit() const { return m_number; }
    int windowIndex() const { return m_index; }

signals:
    void updateVideoNum(const QString &vNum, int wNum);

public slots:
    void setWndNum(const QString &vNum, int num);
    void getVideoNum();

private:
    int m_index = 0;
    QLabel *m_window;
    QLineEdit *m_number;
};
