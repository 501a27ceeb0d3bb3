#pragma once
// One tab of the alarm linkage panel: enable, alarm sound and its file, automatic watching
// with an ignore time, and the alarm-port and video-channel lists. Which parts show depends on
// the tab's alarm type; the form loads and stores nothing ("Apply" does nothing).

#include <QList>
#include <QWidget>

class QLineEdit;

class CAlarmLinkWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmLinkWidget(QWidget *parent = nullptr);

    void setAlarmType(int type) { m_alarmType = type; }
    int alarmType() const { return m_alarmType; }
    // The form names of the parts a tab of this alarm type hides.
    static QStringList hiddenParts(int type);

    QLineEdit *soundPath() const { return m_soundPath; }

public slots:
    void onBtnBrowse();
    void onBtnApply() {}

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_soundPath;
    int m_alarmType = 1;
};
