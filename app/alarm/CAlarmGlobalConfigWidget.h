#pragma once
// The one tab of the alarm settings page: for each of the client's seven alarm types whether
// alarms of that type are handled at all and whether they play their sound. The switches live
// in AlarmGlobal of the program folder's config.ini; every showing reloads them, "Apply"
// writes them. The alarm-record and alarm-centre controls of the form stay hidden, and apply
// writes the two alarm-record values back as they were loaded.

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QAbstractButton;

class CAlarmGlobalConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmGlobalConfigWidget(QWidget *parent = nullptr);

    QCheckBox *typeBox(int row) const { return m_rows[row].type; }
    QCheckBox *soundBox(int row) const { return m_rows[row].sound; }
    QLineEdit *fileEdit(int row) const { return m_rows[row].file; }
    QAbstractButton *browseButton(int row) const { return m_rows[row].browse; }
    QAbstractButton *playButton(int row) const { return m_rows[row].play; }
    QAbstractButton *applyButton() const { return m_apply; }

public slots:
    void onApply();
    void onPlaySoundMD() { play(0); }
    void onPlaySoundVL() { play(2); }
    void onPlaySoundBD() { play(1); }
    void onPlaySoundIOAlarm() { play(3); }
    void onPlaySoundVA() { play(4); }
    void onPlaySoundDE() { play(6); }
    void onPlaySoundDF() { play(5); }
    void onBrowseSoundMD() { browse(0); }
    void onBrowseSoundVL() { browse(2); }
    void onBrowseSoundBD() { browse(1); }
    void onBrowseSoundIOAlarm() { browse(3); }
    void onBrowseSoundVA() { browse(4); }
    void onBrowseSoundDE() { browse(6); }
    void onBrowseSoundDF() { browse(5); }
    void onAlarmRecordStateChanged(int state);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Row
    {
        QCheckBox *type = nullptr;
        QCheckBox *sound = nullptr;
        QLineEdit *file = nullptr;
        QAbstractButton *browse = nullptr;
        QAbstractButton *play = nullptr;
    };

    void buildRow(class QGridLayout *grid, int index);
    void buildLowerBlocks(class QVBoxLayout *outer);
    void play(int row);
    void browse(int row);

    Row m_rows[7];
    QCheckBox *m_alarmRecord = nullptr;
    QLineEdit *m_preRecord = nullptr;
    QLabel *m_preRecordLabel = nullptr;
    QLabel *m_secondsLabel = nullptr;
    QLabel *m_alarmAddressLabel = nullptr;
    QLineEdit *m_alarmAddress = nullptr;
    QLabel *m_alarmIdLabel = nullptr;
    QLineEdit *m_alarmId = nullptr;
    QFrame *m_linkFrame = nullptr;
    QAbstractButton *m_apply = nullptr;
};
