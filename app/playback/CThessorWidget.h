#pragma once
// The record-plan page: the tabs that prepare the record-plan program and, above them, its run
// state with an on/off button. The page starts the program detached (user name on the command
// line, password on its standard input) and asks it to stop by storing 7 under
// "Thessor/RunStatus"; everything else it knows of the program comes from that value, which a
// status thread reads every 50 ms.

#include <QWidget>

class CThessorDeviceSetWidget;
class CThessorDiskSetWidget;
class CThessorStatusThread;
class CThessorTimeSetWidget;
class CThessorVersionWidget;
class QLabel;
class QTabWidget;
class QToolButton;

class CThessorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CThessorWidget(QWidget *parent = nullptr);
    ~CThessorWidget() override;

    // The program the run button starts (the record-plan program beside the main program).
    void setProgramPath(const QString &path) { m_program = path; }
    bool isRunning() const { return m_running; }
    QString runText() const;
    QTabWidget *tabs() const { return m_tabs; }
    QToolButton *runButton() const { return m_runButton; }

signals:
    void setRecordText(const QString &text);
    void setRunText(const QString &text);

public slots:
    void onSetRunStatus();
    void onSetRunStatusStyle(bool on);
    void onSetWidgetEnableAndVisible(bool running);
    void onSetRecordStatus(int record, int run);

private:
    void onStatusRead(int status);

    QTabWidget *m_tabs = nullptr;
    CThessorDeviceSetWidget *m_deviceSet = nullptr;
    CThessorDiskSetWidget *m_diskSet = nullptr;
    CThessorTimeSetWidget *m_timeSet = nullptr;
    CThessorVersionWidget *m_version = nullptr;
    QLabel *m_recordLabel = nullptr;
    QLabel *m_runLabel = nullptr;
    QToolButton *m_runButton = nullptr;
    CThessorStatusThread *m_status = nullptr;
    QString m_program;
    bool m_running = false;
};
