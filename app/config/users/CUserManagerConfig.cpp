#include "CUserManagerConfig.h"

#include <cstring>

#include "config/frame/CurrentConfigTarget.h"

CUserManagerConfig::CUserManagerConfig(QWidget *parent) : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CUserManagerConfig"));
    void *record = nullptr;
    initConfigBuffer(54, &record, kRecordSize);
}

void CUserManagerConfig::onApply()
{
    // User changes are sent by the page's dialogs one operation at a time, not as a record.
}

void CUserManagerConfig::onUpdateUserManagerResult(long device, int, int command, int result)
{
    if (device == CurrentConfigTarget::instance().device)
        onNotifySavedResult(command, result);
}

void CUserManagerConfig::onUpdateUserManagerInfo(long device, int, int, char *data, int length)
{
    if (device != CurrentConfigTarget::instance().device || !data || length != kRecordSize)
        return;
    std::memcpy(record(), data, size_t(length));
}
