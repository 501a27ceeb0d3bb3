#pragma once
// The record settings page: the storage settings of the main program's own recording (record
// disks, space kept free, file length, overwrite) and the record plan of each live window
// (switch, daily time span, days). The library records a window while its plan is on, today is
// one of its days and the time lies in its span. Apply stores only what it changed. The disks
// are found, and their space read, off the GUI thread (CRecordDiskProbe).

#include <functional>

#include <QMap>

#include <list>
#include <string>

#include "playback/CRecordDiskProbe.h"
#include "playback/RecordDiskRules.h"
#include "widgets/CDropWidget.h"
#include "zabrel_client.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;

class CRecordSettings : public CDropWidget
{
    Q_OBJECT

public:
    explicit CRecordSettings(QWidget *parent = nullptr);

    // The folders offered as record disks (tests give their own; the mounted volumes otherwise)
    // and where their free space comes from.
    void setDiskSource(std::function<QStringList()> source);
    // How long the page waits for the disks to answer (5 s; tests shorten it).
    void setDiskProbeTimeout(int ms) { m_probeTimeoutMs = ms; }
    void setSpaceSource(RecordDiskRules::SpaceSource source) { m_space = std::move(source); }

    QComboBox *windowCombo() const { return m_comboBoxWindow; }
    QCheckBox *enableBox() const { return m_ckbEnable; }
    QTimeEdit *startEdit() const { return m_teStart; }
    QTimeEdit *endEdit() const { return m_teEnd; }
    QSpinBox *leaveSpaceBox() const { return m_sbLeaveSpace; }
    QSpinBox *packageTimeBox() const { return m_sbPackageTime; }
    QRadioButton *overwriteButton() const { return m_rbRecover; }
    QToolButton *applyButton() const { return m_btnApply; }
    QToolButton *defaultButton() const { return m_btnDefault; }
    // The offered disks by the folder they record in (the stored disk text).
    QMap<QString, QCheckBox *> diskBoxes() const { return m_disks; }
    // True until the disks have answered (or failed to in time).
    bool probingDisks() const { return m_diskProbe->running(); }
    QLabel *diskStateLabel() const { return m_diskState; }
    QString leaveSpaceHint() const;
    QString packageTimeHint() const;
    int currentKey() const { return m_current; }

public slots:
    void onUpdateDevices();
    void onCurrentWindow(int index);
    void onApply();
    void onCopy();
    void onPaste();
    void onCopyAll() {}
    void onDefault();
    void onAddWeek();
    void onCheckEveryDay(int state);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void startDiskProbe();
    void fillDisks(const QList<ThessorDiskEntry> &entries);
    void clearDisks();
    void checkStoredDisks();
    void loadStorageSettings();
    void fillWindows();
    // Apply's second half, once the chosen disks' free space is known.
    void storeApplied(Zabrel_ThessorInfo edited, RecordSettings settings, const QList<ThessorDiskEntry> &space);
    Zabrel_ThessorInfo &entry(int key);
    void showEntry(const Zabrel_ThessorInfo &plan);
    // The form's switch, span and days into plan.
    void readForm(Zabrel_ThessorInfo &plan) const;

    QGroupBox *m_storage;
    QGroupBox *m_planning;
    QGroupBox *m_recordSetting;
    QGridLayout *m_diskGrid;
    QWidget *m_pathRow;
    QSpinBox *m_sbLeaveSpace;
    QLabel *m_labelReserve;
    QSpinBox *m_sbPackageTime;
    QLabel *m_labelPacket;
    QRadioButton *m_rbStopRec;
    QRadioButton *m_rbRecover;
    QCheckBox *m_ckbEveryDay;
    QFrame *m_weekFrame;
    QCheckBox *m_days[7];
    QCheckBox *m_ckbEnable;
    QTimeEdit *m_teStart;
    QTimeEdit *m_teEnd;
    QToolButton *m_btnCopy;
    QToolButton *m_btnPaste;
    QToolButton *m_btnCopyALL;
    QComboBox *m_comboBoxWindow;
    QToolButton *m_btnApply;
    QToolButton *m_btnDefault;

    QMap<int, Zabrel_ThessorInfo> m_plans;
    int m_current = 0;
    QMap<QString, QCheckBox *> m_disks;
    Zabrel_ThessorInfo m_clipboard;
    bool m_copied = false;
    std::function<QStringList()> m_diskSource;
    RecordDiskRules::SpaceSource m_space;
    CRecordDiskProbe *m_diskProbe;
    CRecordDiskProbe *m_spaceProbe;
    QLabel *m_diskState = nullptr;
    bool m_disksKnown = false;
    int m_probeTimeoutMs = 5000;
    std::list<std::string> m_storedDisks;
};
