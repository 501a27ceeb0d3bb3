#pragma once
// The digital channel page (ConfigFunction_DigitalChannels, DeviceConfig_DigitalChannels): each digital channel of a
// recorder switched on or off, its link mode ("SingleLink" one remote configuration, "MulLink" several in
// turn with a tour time), time synchronisation, decode priority and its remote configurations,
// added, edited and deleted through the remote channel dialog. "All" edits channel 0 and a save
// copies it over every channel when the operator changed it.
//
// List actions (Add, Edit, Delete, a SingleLink check mark) change the record at once; the
// widget values of a channel are written when another channel is chosen, when the link mode
// changes (check marks and tour time) and on saving.

#include <memory>

#include "DigitalChannelRecord.h"
#include "pagekit/CConfigPageBase.h"

class CRemoteChannelDlg;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CDigitalChannelConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CDigitalChannelConfig(QWidget *parent = nullptr);

    CRemoteChannelDlg *remoteDialog() const { return m_dialog; }
    QStandardItemModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    QComboBox *channelList() const { return m_channelList; }
    QCheckBox *enableBox() const { return m_enable; }
    QCheckBox *syncBox() const { return m_sync; }
    QComboBox *timeList() const { return m_time; }
    QComboBox *decodeList() const { return m_decode; }
    QComboBox *modeList() const { return m_mode; }
    QLineEdit *tourTimeEdit() const { return m_tourTime; }
    QToolButton *addButton() const { return m_add; }
    QToolButton *deleteButton() const { return m_delete; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }
    const DIGIT_CHANNEL_CONFIG_INFO *config() const { return m_record; }

signals:
    void returnToMainPanel();
    // Relays of the frame to the remote channel dialog.
    void updateDigRemoteChannelConfig(long device, int channel, int command, char *buffer, int result);
    void updateDigRemoteChannelSearchDevice(long device, int channel, int command, char *buffer, int result, int value);
    void updateDigitalChannelModifyDeviceIP(long device, int channel, int command, int result);
    // The dialog's requests, handed to the frame.
    void getRemoteConfig(int command, int channel, char *buffer, int length, int flag);
    void saveRemoteConfig(int command, int channel, char *record, int length);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onChangedChannel(int index);
    void onChangedMode(int mode);
    void onBtnAdd();
    void onBtnDelete();
    void onSetBtnEnable(int state);
    void onDoubleClickedRow(const QModelIndex &index);
    void onClickedRow(const QModelIndex &index);
    void onTourTimeChanged(const QString &text);
    void onTourTimeEditingFinished();
    void onOK();
    void onApply();

private:
    void buildForm();
    void showChannel(int channel);
    void storeChannel(int channel);
    void storeConfigList(int linkMode);
    void updateTimeWidgets();
    void setChildrenEnabled(bool enabled);
    void setRow(int row, const RemoteChannelEntry &e);
    void lockTimeList(bool locked);
    void rememberCheck(int channel);
    bool editInDialog(RemoteChannelEntry *entry, int index, int t, RemoteChannelEntry &out);
    // The digital channel the list and its actions work on ("All" works on channel 0).
    int chosenChannel() const;
    int shownCount() const;
    bool allChosen() const;

    DIGIT_CHANNEL_CONFIG_INFO *m_record = nullptr;
    std::unique_ptr<DigitalChannels::FirstChannel> m_firstAsSent; // channel 0 as the device sent it
    CRemoteChannelDlg *m_dialog = nullptr;
    QStandardItemModel *m_model = nullptr;
    bool m_loaded = false;
    int m_displayed = -1;
    int m_displayedMode = -1;
    int m_selectedRow = -1;
    long m_replyDevice = 0;
    int m_replyChannel = 0;
    bool m_syncLock = false;
    bool m_timeModeSupported = false;
    bool m_timeListLocked = false;
    bool m_checkMemory[64][64] = {};

    QComboBox *m_channelList = nullptr;
    QCheckBox *m_enable = nullptr;
    QCheckBox *m_sync = nullptr;
    QComboBox *m_time = nullptr;
    QLabel *m_decodeLabel = nullptr;
    QComboBox *m_decode = nullptr;
    QComboBox *m_mode = nullptr;
    QLabel *m_tourTimeLabel = nullptr;
    QLineEdit *m_tourTime = nullptr;
    QLabel *m_secLabel = nullptr;
    QTableView *m_table = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_delete = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
