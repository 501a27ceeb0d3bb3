#include "CRebootDevcie.h"

#include <QTimer>

#include "CRebootDialog.h"
#include "pagekit/CurrentConfigTarget.h"

CRebootDevcie::CRebootDevcie(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CRebootDevcie"));
}

void CRebootDevcie::showEvent(QShowEvent *event)
{
    // The base's fetch does not run: the page has no record. The question comes once the
    // showing is done, not from inside it.
    CLoadingWidget::showEvent(event);
    QTimer::singleShot(0, this, &CRebootDevcie::askReboot);
}

void CRebootDevcie::askReboot()
{
    const long device = CurrentConfigTarget::instance().device;
    CRebootDialog dialog;
    if (dialog.exec() == QDialog::Accepted && device > 0 && device == CurrentConfigTarget::instance().device)
        emit rebootDevice(device);
}
