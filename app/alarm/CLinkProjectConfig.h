#pragma once
// The alarm-link project editor: a frameless dialog with a grid of up to 64 windows, the side
// panel where the video number of the current window is typed, and split buttons. Saving
// writes the project's three keys (AlarmLinkProject) and reports it with projectEdited.
// A window's number is changed by unbinding it first (the cell's stop button).

#include <QStringList>

#include "AlarmLinkProject.h"
#include "live/LiveTypes.h"
#include "widgets/CBoxDialog.h"

class CAlarmLinkChannelSetWidget;
class CVToolBtnPanel;
class CVideoWnd;
class QLineEdit;
class QToolButton;

class CLinkProjectConfig : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CLinkProjectConfig(QWidget *parent = nullptr);

    // Fills the dialog from the stored project (index 0 or more) or as a new one (below 0).
    void loadProject(int index);

    int shownWindowCount() const { return m_shownCount; }
    const QStringList &videoNums() const { return m_videoNums; }
    CVideoWnd *grid() const { return m_grid; }
    CAlarmLinkChannelSetWidget *sidePanel() const { return m_side; }
    CVToolBtnPanel *splitPanel() const { return m_split; }
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *stayTimeEdit() const { return m_stayTime; }
    QToolButton *saveButton() const { return m_save; }
    // The message shown on window index (from 0).
    QString windowMessage(int index) const;

signals:
    void updateWndNum(const QString &vNum, int wNum);
    void projectEdited(AlarmLinkSetInfo project);

public slots:
    void setWndNum(int nwNum);
    void onUpdateVideoNum(const QString &strvNum, int nvNum);
    void onSave();
    void onBtnClose() { close(); }
    void onBindChannel(long device, int channel, int stream, int unused);
    void onUnBindWindow(int index);
    void onBindView(int viewId);
    void onVideoOpration(void *cell, Btn_Type_EX button);
    void onSetShowWndNum(int count);

private:
    bool setVideoNum(int index, const QString &number);
    bool bindChannelToWnd(int index, long device, int channel, int stream);
    void setMessage(int index, const QString &text);

    QStringList m_videoNums;
    int m_shownCount = 4;
    int m_projectIndex = -1;
    AlarmLinkSetInfo m_info;
    QLineEdit *m_name;
    QLineEdit *m_stayTime;
    CVideoWnd *m_grid;
    CAlarmLinkChannelSetWidget *m_side;
    CVToolBtnPanel *m_split;
    QToolButton *m_save;
    QToolButton *m_cancel;
};
