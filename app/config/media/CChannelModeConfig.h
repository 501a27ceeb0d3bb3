#pragma once
// The channel mode page (ConfigFunction_ChannelMode, DeviceConfig_ChannelMode): the recorder's channel modes as rows of
// channel counts per resolution under "VirtualChannel" and "NetChannel"; the operator checks
// one row, and OK saves it as the mode in use. The playback counts of the checked mode are
// shown below the table.

#include "ChannelModeRecord.h"
#include "pagekit/CConfigPageBase.h"

class QLabel;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CChannelModeConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CChannelModeConfig(QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    QStandardItemModel *model() const { return m_model; }
    QLabel *virtualLabel() const { return m_virtualLabel; }
    QLabel *netLabel() const { return m_netLabel; }
    QLabel *playbackMaxLabel() const { return m_playbackMax; }
    QLabel *playbackDefaultLabel() const { return m_playbackDefault; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }
    // The row whose check box is set, or -1.
    int checkedRow() const;

signals:
    void returnToMainPanel();

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onClickedDevicesTable(const QModelIndex &index);
    void onOK();
    void onApply();

private:
    void fillModeTable();
    void showPlaybackCounts(int mode);
    void setChildrenEnabled(bool enabled);

    CHANNEL_MODE_CONFIG *m_record = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_virtualLabel = nullptr;
    QWidget *m_space = nullptr;
    QLabel *m_netLabel = nullptr;
    QLabel *m_playbackMaxTitle = nullptr;
    QLabel *m_playbackMax = nullptr;
    QLabel *m_playbackDefaultTitle = nullptr;
    QLabel *m_playbackDefault = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
