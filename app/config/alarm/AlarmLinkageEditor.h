#pragma once
// The editor of one alarm linkage block: the page that holds the record owns the widgets and
// hands them over; the editor connects them, loads a block into them and saves them back.
// Channel lists are checkable lists (item data true = chosen) with a check box beside each
// that shows and changes the current item; the PTZ list packs each channel's link into its
// item data. Texts are translated in the context of the page.

#include <QObject>

#include "AlarmLinkageBlock.h"
#include "AlarmLinkageRules.h"

class CConfigPageBase;
class QCheckBox;
class QComboBox;
class QLineEdit;

class AlarmLinkageEditor : public QObject
{
    Q_OBJECT
public:
    enum List : int { Record, AlarmOut, Snapshot, Tour, ListCount };

    struct Widgets
    {
        QComboBox *lists[ListCount] = {};
        QCheckBox *listBoxes[ListCount] = {};
        QLineEdit *recordDelay = nullptr;
        QLineEdit *alarmOutDelay = nullptr;
        QLineEdit *interval = nullptr; // may be null: the page keeps no interval
        QComboBox *ptzList = nullptr;
        QComboBox *ptzType = nullptr;
        QLineEdit *ptzValue = nullptr;
        QComboBox *switches[AlarmLinkage::SwitchCount] = {}; // null: the page has no such switch
    };

    // Connects the widgets, fills the switches and the type box and sets the validators.
    AlarmLinkageEditor(CConfigPageBase *page, const char *context, const Widgets &widgets);

    // Fills every widget from the block: lists of `channels` channels (the PTZ list at most 64)
    // and `alarmOutputs` outputs, at most 128 each. ptzShown: the PTZ row is shown, so its number
    // field may be.
    void load(const AlarmLinkageBlock &block, int channels, int alarmOutputs, bool ptzShown);
    // Writes the widgets into the block. A delay out of range is toasted and refused before
    // anything is written; the block then stays as it was. The schedule is not touched.
    // withAlarmOut false: the alarm outputs, their flag and delay are neither checked nor
    // written (they stay as the device sent them).
    bool save(AlarmLinkageBlock &block, bool withAlarmOut = true);

    QString channelText(int index, bool chosen) const;
    QString ptzText(int index, int data) const;

private:
    QString text(const char *key) const; // translated in the page's context
    // The PTZ type names and delay messages, translated in the context the rules mark them in.
    static QString linkageText(const char *key);
    void onListSelected(int list, int index);
    void onListBoxChanged(int list, int state);
    void onPtzChannelSelected(int index);
    void onPtzTypeSelected(int type);
    void onPtzValueEdited(const QString &text);
    void fillList(int list, const uint8_t *bytes, int count);

    CConfigPageBase *m_page;
    const char *m_context;
    Widgets m_w;
    bool m_ptzShown = true;
};
