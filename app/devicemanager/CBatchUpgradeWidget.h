#pragma once
// The batch upgrade page (function page 44): one firmware file sent to the ticked devices one
// after another, with the step, progress and result of each device in its row. Offline devices
// are left out, and the operator confirms the number of devices before the upgrade starts.

#include <QList>

#include "widgets/CDropWidget.h"

class QCheckBox;
class QLineEdit;
class QTableView;
class QToolButton;

class CBatchUpgradeWidget : public CDropWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxDevices = 1024;
    static constexpr int kMaxPathLength = 256;

    explicit CBatchUpgradeWidget(QWidget *parent = nullptr);

    // The ids of the ticked rows whose devices are online, in row order, at most kMaxDevices;
    // skipped counts the ticked offline ones.
    static QList<int> upgradeTargets(int *skipped);
    // The text of a reported upgrade step (0 failed, 1 success, 2 start, 3-5 under way).
    static QString stepText(int step);

    QLineEdit *pathEdit() const { return m_path; }
    QToolButton *upgradeButton() const { return m_upgrade; }
    QTableView *table() const { return m_table; }
    QList<int> selectedIds() const { return m_selected; }
    // Tests and screenshots answer the file dialog through this hook.
    using FilePicker = QString (*)(QWidget *parent);
    static void setFilePicker(FilePicker picker);

public slots:
    void onBtnUpgradeFileBroswe();
    void onBtnUpgrade();
    void onSelectAllChanged(int state);
    void onSelectAllIPCChanged(int state);
    void onSelectAllDVRChanged(int state);
    void onSelectAllNVRChanged(int state);
    void onUpdateDeviceBatchUpgradeProgress(long device, long, int, int progress, int step, int error);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void uncheckOthers(QCheckBox *keep);

    QLineEdit *m_path;
    QToolButton *m_browse;
    QToolButton *m_upgrade;
    QCheckBox *m_all, *m_allIpc, *m_allDvr, *m_allNvr;
    QTableView *m_table;
    bool m_guard = true;
    QList<int> m_selected;
    int m_ids[kMaxDevices] = {};
    static FilePicker s_picker;
};
