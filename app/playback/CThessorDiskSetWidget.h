#pragma once
// The "Disk Set" tab of the record-plan page: the record disks of the record-plan program and
// its storage options (reserve, file length, overwrite, alarm recording length), read from the
// user's settings on every show and stored by OK.

#include <functional>

#include <QList>
#include <QWidget>

#include "playback/ThessorDiskEntry.h"

class CRecordDiskProbe;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CThessorDiskSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CThessorDiskSetWidget(QWidget *parent = nullptr);

    // The folders offered (tests and screenshots give their own; mounted volumes otherwise).
    void setCandidateSource(std::function<QStringList()> source)
    {
        m_candidates = std::move(source);
        m_candidatesSet = true;
    }
    const QList<ThessorDiskEntry> &entries() const { return m_entries; }
    QStandardItemModel *model() const { return m_model; }
    QLineEdit *packetEdit() const { return m_packet; }
    QLineEdit *alarmEdit() const { return m_alarm; }
    QLineEdit *reserveEdit() const { return m_reserve; }

    // Finds the disks off the GUI thread; the table is filled when they have answered.
    void scanDisks();
    bool scanning() const;
    void loadSettings();

public slots:
    void onBtnSave();

private slots:
    void onDisksFound(const QList<ThessorDiskEntry> &entries);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_reserve = nullptr;
    QLineEdit *m_packet = nullptr;
    QCheckBox *m_overwrite = nullptr;
    QLineEdit *m_alarm = nullptr;
    QTableView *m_table = nullptr;
    QStandardItemModel *m_model = nullptr;
    QToolButton *m_ok = nullptr;
    QList<ThessorDiskEntry> m_entries;
    std::function<QStringList()> m_candidates;
    bool m_candidatesSet = false;
    bool m_disksKnown = false;
    CRecordDiskProbe *m_probe = nullptr;
    QLabel *m_state = nullptr;
};
