#include "CNetMultiCast.h"

#include "DirectChildren.h"

CNetMultiCast::CNetMultiCast(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetMultiCast"));
    setWindowTitle(QStringLiteral("CNetMultiCast"));
    resize(400, 300);
}

void CNetMultiCast::setChildrenEnabled(bool enabled)
{
    DirectChildren::setEnabled(this, enabled);
}
