#pragma once
// The alarm prompt settings: a sound file for each alarm type with a button to hear it, the
// stream of the video linked to an alarm and loop play, kept in the logged-in user's
// config.ini under "AlarmSoundPath". No function page offers it: nothing else reads these keys.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

class CAlarmPromptConfig : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmPromptConfig(QWidget *parent = nullptr);

    static constexpr int kSoundRows = 6;
    QComboBox *streamBox() const { return m_stream; }
    QCheckBox *openVideoBox() const { return m_openVideo; }
    QCheckBox *loopBox() const { return m_loop; }
    QLineEdit *pathEdit(int row) const { return m_paths[row]; }

public slots:
    void onOpenCameraMaskingFilePath();
    void onOpenMotionDetectFilePath();
    void onOpenVideoLossFilePath();
    void onOpenDiskFullFilePath();
    void onOpenDiskErrorFilePath();
    void onOpenExternalFilePath();
    void onListenSoundCameraMasking();
    void onListenSoundMotionDetect();
    void onListenSoundVideoLoss();
    void onListenSoundDiskFull();
    void onListenSoundDiskError();
    void onListenSoundExternal();
    void onApply();
    void onsettingDefault();

private:
    void openFile(int row);
    void listen(int row);

    QComboBox *m_stream;
    QCheckBox *m_openVideo;
    QCheckBox *m_loop;
    QLineEdit *m_paths[kSoundRows];
};
