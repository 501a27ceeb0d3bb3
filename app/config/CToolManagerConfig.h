#pragma once
// The tool page container: the restore-defaults, device users and maintenance pages as tabs
// under one Apply, OK and Cancel, relaying the users' and the maintenance page's results. Each
// tab page connects itself to the frame when it is shown. No panel button offers it.

#include <QWidget>

class COtherToolFunctionConfig;
class CResumeDefaultConfig;
class CUserManagerConfig;
class QTabWidget;
class QToolButton;

class CToolManagerConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CToolManagerConfig(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    CResumeDefaultConfig *defaultsPage() const { return m_defaults; }
    CUserManagerConfig *usersPage() const { return m_users; }
    COtherToolFunctionConfig *toolsPage() const { return m_tools; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void returnToMainPanel();
    void getConfig(int command, char *record, int length);
    void saveConfig(int command, char *record, int length);
    void getCurrentDeviceID(long &device);
    void updateUserManagerResult(long device, int channel, int command, int result);
    void updateUserManagerInfo(long device, int channel, int command, char *record, int length);
    void updateDeviceExportConfig(long device, int channel, int command, char *record, int result);
    void updateDeviceImportConfigResult(long device, int channel, int command, int result);
    void startUpgrade(char *data, int length, int type);

public slots:
    void onOk();
    void onApply();
    void onCancel();
    void onTabChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_tabs = nullptr;
    CResumeDefaultConfig *m_defaults = nullptr;
    CUserManagerConfig *m_users = nullptr;
    COtherToolFunctionConfig *m_tools = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
