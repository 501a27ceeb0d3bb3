#pragma once
// The device tool page (ConfigFunction_MaintenanceTools): firmware upgrade from a chosen file or to the device's
// online version, the automatic maintenance settings (DeviceConfig_AutoMaintain) and export and import of the
// device's configuration file (DeviceConfig_ImportExport). An upgrade is handed to the frame, which starts it
// in the library and shows its progress on the panel; a transfer goes through the frame like
// every request, and the other transfer waits until its answer.

#include "AutoMaintainRecord.h"
#include "ObrinTransferRecord.h"
#include "pagekit/CConfigPageBase.h"
#include "pagekit/FormParts.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

class COtherToolFunctionConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit COtherToolFunctionConfig(QWidget *parent = nullptr);
    ~COtherToolFunctionConfig() override;

    template <class T> T *part(const char *formName) const { return FormParts::find<T>(this, formName); }
    QString exportFolder() const { return m_exportFolder; }
    bool transferPending() const { return m_transferPending; }

signals:
    void returnToMainPanel();
    void startUpgrade(char *data, int length, int type);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onNotifyUpdateResult(int command, int result) override;
    void onAutoRebootDayChanged(int index);
    void onAutoDeleteChanged(int index);
    void onDaysAgoChanged(const QString &text);
    void onBtnImportConfig();
    void onBtnExportConfig();
    void onUpdateExportDeviceConfig(long device, int channel, int command, char *record, int result);
    void onUpdateDeviceImportConfigResult(long device, int channel, int command, int result);
    void onBtnLocalUpgradeBrowse();
    void onBtnLocalUpgradeUpgrade();
    void onBtnOnlineUpgradeUpgrade();
    void onOK();
    void onApply();

private:
    void buildForm();
    void setTransferPending(bool pending);
    bool isCurrent(long device, int channel) const;

    AUTOMAINTAIN_CONFIG *m_record = nullptr;
    std::unique_ptr<DEVICEIMPORTANDEXPORT_CONFIG> m_transfer;
    char m_online[AutoMaintain::kOnlineBlockSize] = {};
    QString m_exportFolder;
    bool m_transferPending = false;
    bool m_valid = false; // the last read delivered the record

    QGroupBox *m_upgradeGroup = nullptr;
    QList<QWidget *> m_localRow;
    QList<QWidget *> m_onlineRow;
    QLabel *m_onlineVersion = nullptr;
    QToolButton *m_onlineUpgrade = nullptr;
    QLineEdit *m_filePath = nullptr;
    QComboBox *m_rebootDay = nullptr;
    QComboBox *m_rebootHour = nullptr;
    QLabel *m_at = nullptr;
    QComboBox *m_delete = nullptr;
    QLineEdit *m_days = nullptr;
    QLabel *m_daysAgo = nullptr;
    QLabel *m_autoUpgradeLabel = nullptr;
    QCheckBox *m_autoUpgrade = nullptr;
    QToolButton *m_import = nullptr;
    QToolButton *m_export = nullptr;
    QToolButton *m_cancel = nullptr;
};
