#pragma once
// The "SPVMN" tab (DeviceConfig_VideoNetworkPlatform): the form of the device's registration with a video-network
// platform. No field of the record is bound to the form: a save sends the record exactly as
// the device sent it, and what the operator types stays in the form.

#include <cstdint>

#include "CNetServicePage.h"

struct NET_SPVMN_CONFIG_INFO
{
    uint8_t bytes[9064];
};
static_assert(sizeof(NET_SPVMN_CONFIG_INFO) == 9064, "NET_SPVMN_CONFIG_INFO is 9064 bytes");

class CNetSPVMNConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetSPVMNConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
};
