#pragma once
// The form of one remote channel of a decoder: name, device type, remote channel, stream,
// address, port, user and password. A form only: Ok changes nothing, Cancel hides it.

#include <QDialog>

class CDialogTitle;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class CRemoteChannelCfgPanel : public QDialog
{
    Q_OBJECT

public:
    explicit CRemoteChannelCfgPanel(QWidget *parent = nullptr);
    ~CRemoteChannelCfgPanel() override;

    void setConfigName(const QString &name) { m_configName = name; }
    QLineEdit *channelEdit() const { return m_leChannel; }
    QLineEdit *portEdit() const { return m_lePort; }
    QLineEdit *passwordEdit() const { return m_lePassword; }
    QComboBox *protocolBox() const { return m_cmbProtocol; }
    QToolButton *okButton() const { return m_btnOk; }

public slots:
    void onOk();
    void onCancel();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    CDialogTitle *m_titlebar;
    QLineEdit *m_leCfgName, *m_leChannel, *m_leIp, *m_lePort, *m_leUserName, *m_lePassword;
    QComboBox *m_cmbDevType, *m_cmbProtocol, *m_cmbStreamType;
    QLabel *m_lbProtocal;
    QToolButton *m_btnOk, *m_btnCancel;
    QString m_configName;
};
