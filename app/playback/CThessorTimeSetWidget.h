#pragma once
// The "Time Set" tab of the record-plan page: the week of one record-plan channel as seven
// painted day rows, edited a day at a time in the period editor and stored, also for the
// channels ticked in the copy list.

#include <QList>
#include <QWidget>

#include "zabrel_api_recording.h"

class CCheckCombox;
class CThessorTimWeekDayWidget;
class QComboBox;
class QToolButton;

class CThessorTimeSetWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 36;

    explicit CThessorTimeSetWidget(QWidget *parent = nullptr);

    // Reloads the channel list and shows the first channel (what a show does).
    void reload();
    const ThessorTimeInfo &editedWeek() const { return m_edited; }
    const ThessorTimeInfo &savedWeek() const { return m_saved; }
    void setEditedWeek(const ThessorTimeInfo &week);
    QComboBox *channelBox() const { return m_channels; }
    CCheckCombox *copyList() const { return m_copy; }
    const QList<CThessorTimWeekDayWidget *> &dayRows() const { return m_rows; }
    // Tests put the store's answers through this function (null: the library's store).
    using StoreHook = int (*)(ThessorTimeInfo *week);
    static void setStoreHook(StoreHook hook);

public slots:
    void onPeriodSetSignalMapper(int day);
    void onRecordChannelChanged(int index);
    void onBtnDefault();
    void onBtnSave();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillChannels();
    void showWeek();
    // Stores the edited week for the channel and then for every ticked copy target; true only
    // when every store succeeded (one failed copy fails Save and Default, whatever the others
    // answer). A failed store of the channel's own week stores no copy.
    bool storeAll();

    QComboBox *m_channels = nullptr;
    CCheckCombox *m_copy = nullptr;
    QToolButton *m_default = nullptr;
    QToolButton *m_save = nullptr;
    QList<CThessorTimWeekDayWidget *> m_rows;
    ThessorTimeInfo m_saved;
    ThessorTimeInfo m_edited;
    QList<ThessorDeviceInfo> m_devices;
    int m_current = -1;
    bool m_loaded = false;
};
