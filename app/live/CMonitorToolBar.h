#pragma once
// A 25-pixel tool bar under a video area: Stop, Capture, Record and Audio for the active window,
// a narrow button with a small pop-up (CVoiceControl), and window-count buttons for 1, 4, 6, 8,
// 9 and 16 windows with a "More" menu for 25 and 36. It reports the operator's picks as
// signals and shows the record and audio state of the active window.

#include <QFrame>
#include <QMenu>

#include "live/LiveTypes.h"

class QAction;
class QActionGroup;
class QToolButton;

// The pop-up of the tool bar's narrow button: an empty menu of fixed size.
class CVoiceControl : public QMenu
{
    Q_OBJECT

public:
    CVoiceControl();
};

class CMonitorToolBar : public QFrame
{
    Q_OBJECT

public:
    explicit CMonitorToolBar(QWidget *parent = nullptr);
    ~CMonitorToolBar() override;

    void setButtonsEnabled(bool enabled);

    QToolButton *stopButton() const { return m_stop; }
    QToolButton *captureButton() const { return m_capture; }
    QToolButton *recordButton() const { return m_record; }
    QToolButton *audioButton() const { return m_audio; }
    QToolButton *popupButton() const { return m_popup; }
    QToolButton *moreButton() const { return m_more; }
    // The count button or action of a window count; null when the bar has none for it.
    QToolButton *countButton(int count) const;
    QAction *countAction(int count) const;
    QToolButton *checkedCountButton() const { return m_checked; }

signals:
    void changePageNum(int count);
    void stopPlay();
    void capture();
    void record(bool on);
    void wndBtnClicked(Btn_Type_EX button);

public slots:
    void SetShowWndNo(int count);
    void onFrameButtonClick(QAction *action);
    void OnWndBtnClicked();
    void setWndBtnState(Btn_Type_EX button, int state);

private:
    QToolButton *m_stop = nullptr;
    QToolButton *m_capture = nullptr;
    QToolButton *m_record = nullptr;
    QToolButton *m_audio = nullptr;
    QToolButton *m_popup = nullptr;
    QToolButton *m_more = nullptr;
    CVoiceControl *m_voice = nullptr;
    QMenu *m_moreMenu = nullptr;
    QList<QToolButton *> m_countButtons;
    QList<QAction *> m_actions;
    QActionGroup *m_group = nullptr;
    QToolButton *m_checked = nullptr;
};
