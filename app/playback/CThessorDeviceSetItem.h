#pragma once
// One channel of the record-plan list: a picture, "device:channel" under it and a close button
// that asks the tab to remove the channel.

#include <QWidget>

#include "zabrel_client.h"

class QLabel;
class QToolButton;

class CThessorDeviceSetItem : public QWidget
{
    Q_OBJECT

public:
    explicit CThessorDeviceSetItem(QWidget *parent = nullptr);

    void setDeviceInfo(const ThessorDeviceInfo &info);
    ThessorDeviceInfo deviceInfo() const { return m_info; }
    QString labelText() const;
    QToolButton *closeButton() const { return m_close; }

signals:
    void setText(const QString &text);
    void removeDevice(long device, int channel, long entry);

public slots:
    void onBtnDelete();
    void onBtnMainShow() {}

private:
    ThessorDeviceInfo m_info;
    QToolButton *m_picture;
    QLabel *m_label;
    QToolButton *m_close;
};
