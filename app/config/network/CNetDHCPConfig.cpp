#include "CNetDHCPConfig.h"

#include "DirectChildren.h"

CNetDHCPConfig::CNetDHCPConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDHCPConfig"));
    setWindowTitle(QStringLiteral("CNetDHCPConfig"));
    resize(400, 300);
}

void CNetDHCPConfig::setChildrenEnabled(bool enabled)
{
    DirectChildren::setEnabled(this, enabled);
}
