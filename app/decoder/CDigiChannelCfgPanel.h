#pragma once
// The form of a decoder's digital input channels: output channel, enable, link mode, stay time
// and the list of remote channel configurations. A form only: it reads nothing from the decoder
// and sends nothing; the output box writes the decoder's digital channels itself.

#include <QDialog>

class CDialogTitle;
class QCheckBox;
class QComboBox;
class QDropEvent;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class CDigiChannelCfgPanel : public QDialog
{
    Q_OBJECT

public:
    explicit CDigiChannelCfgPanel(QWidget *parent = nullptr);
    ~CDigiChannelCfgPanel() override;

    void setDecoder(long deviceId);
    QTreeWidget *channelList() const { return m_channelList; }
    QComboBox *channelBox() const { return m_cmbChannel; }
    QSpinBox *stayTime() const { return m_sbTourTime; }
    QCheckBox *timeSync() const { return m_ckbTimeSyn; }

public slots:
    void onUpdateConfig() {}
    void onBtnUpdate() {}
    void onBtnSave() { onStayTimeChanged(); }
    void onBtnDelete() {}
    void onBtnInsert() {}
    void onBtnCancel() { reject(); }
    void onEnableChanged(bool) {}
    void onTimeCheckChanged(bool) {}
    void onSingleCfgNumChanged(QString) {}
    void onStayTimeChanged(QString) {}
    void onStayTimeChanged() {}
    void onCurrentChannelChanged(int) {}
    void onDropEvent(QDropEvent *event);
    void onLinkModeChanged(int) {}
    void onTreeItemClicked(QTreeWidgetItem *, int) {}
    void onTreeItemDoubleClicked(QTreeWidgetItem *, int) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CDialogTitle *m_titlebar;
    QComboBox *m_cmbChannel, *m_cmbLinkMode;
    QCheckBox *m_ckbEnable, *m_ckbTimeSyn;
    QSpinBox *m_sbTourTime;
    QTreeWidget *m_channelList;
};
