#pragma once
// The main panel of the device configuration page: four groups of function buttons. Binding a
// device or channel decides the buttons from the device record and the capability record
// (DeviceConfig_SystemFunction, this panel's own record), writes CurrentConfigTarget and asks for the capability
// record again; its answer decides once more.

#include "pagekit/CConfigPageBase.h"

class CButtonPanel;

class CDeviceConfigPanel : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CDeviceConfigPanel(QWidget *parent = nullptr);

    int addButton(int group, const QString &caption, const QString &whatsThis, const QIcon &icon, int id,
                  const QString &name);
    void setButtonHidden(int group, int id, bool hidden);
    // True when the button of id is visible in its group (not hidden).
    bool buttonShown(int id) const;
    bool groupsEnabled() const;
    CButtonPanel *group(int group) const;
    // Adds every function button in the panel's order, icons from the skin.
    void addFunctionButtons();

signals:
    void functionSelected(int id);
    // The capability record of the bound device or channel has come and the buttons follow it.
    void capabilityAnswered();

public slots:
    void onBindDeviceChannel(long device, int channel);
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onUpdateDeviceUpgradeProgress(long device, long a, int b, int progress, int stage, int error);

private:
    void setGroupsEnabled(bool enabled);
    void applyRules(bool answer, const struct ConfigButtonContext &context);

    CButtonPanel *m_groups[4] = {};
    long m_device = 0;
};
