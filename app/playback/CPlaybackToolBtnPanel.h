#pragma once
// The strip of play controls under the playback page's grid: File/Time choice, "Sync Play",
// Open File, Slow, Play/Pause, Fast, Stop and the window count. It does no playback work: clicks
// become signals the page handles, and the page's reports set the play button, the stop
// button's enabled state and the speeds shown in the Slow and Fast tool tips.

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

class CPlaybackToolBtnPanel : public QWidget
{
    Q_OBJECT

public:
    enum Button { OpenFile = 0, Slow = 1, PlayPause = 2, Fast = 3, Stop = 4 };

    explicit CPlaybackToolBtnPanel(QWidget *parent = nullptr);

    QToolButton *button(int id) const;
    QComboBox *playModeCombo() const { return m_playMode; }
    QComboBox *windowModeCombo() const { return m_windowMode; }
    QCheckBox *syncCheckBox() const { return m_sync; }
    QLabel *balancingLabel() const { return m_balance; }
    int lastSplit() const { return m_lastSplit; }

signals:
    void playOrPause();
    void stop();
    void fast();
    void slow();
    void nextFrame();
    void preFrame();
    void emitChangeRecordPanelType(int mode);
    void changeSynPlayState(int state);
    void changeWindowMode(int windows);
    void emitMaximizeWindow(bool maximize);
    void setCurWndMode(int index);
    void emitChangedPausedStyle(bool playing);
    void emitChangedStopedStyle(bool enabled);
    void setCurrentIndex(int index);

public slots:
    void onWndModeChanged(int index);
    void onPlayModeChanged(int index);
    void onSlowedSpeed(int speed);
    void onFastedSpeed(int speed);
    void onSetWndModeNum();
    void onPlayOrPauseState(bool playing);

private:
    QToolButton *makeButton(int id, const QString &tip, const QIcon &icon);

    QComboBox *m_playMode;
    QCheckBox *m_sync;
    QLabel *m_balance;
    QButtonGroup *m_buttons;
    QComboBox *m_windowMode;
    int m_lastSplit = 1;
};
