/*
 * Reports the failed first log-in of devices handed to watch. Status signals from CGlobalLogic
 * arrive in onDeviceStatusChanged, which drops an id at its first non-zero status and shows a
 * toast if that status is negative.
 */
#include "CAddedDeviceWatch.h"

#include "ZabrelClientError.h"
#include "core/CGlobalLogic.h"
#include "devices/DeviceInputRules.h"
#include "widgets/FancyMessageBox.h"

CAddedDeviceWatch::CAddedDeviceWatch(QObject *parent)
    : QObject(parent)
{
    connect(CGlobalLogic::Instance(), &CGlobalLogic::updateDeviceStatus, this,
            &CAddedDeviceWatch::onDeviceStatusChanged);
}

void CAddedDeviceWatch::watch(long id)
{
    // Ids of 0 and below are ignored; a repeated id is held once.
    if (id > 0)
        m_ids.insert(id);
}

QString CAddedDeviceWatch::failureText(const QString &name, const QString &address, int port, int status)
{
    const QString where = QStringLiteral("%1:%2").arg(address).arg(port);
    switch (status) {
    case ZabrelClient_ConnectDeviceFailed: // refused, unreachable, link lost
    case ZabrelClient_Timeout:             // no answer in time
        // Both texts go into one arg call, so a "%1" or "%2" inside a device name is not replaced
        // in turn.
        return tr("Nothing answers at %1: %2 cannot be reached. Check the address, the port and that the device is on.")
            .arg(where, name);
    default:
        return tr("%1 at %2 cannot be connected: %3").arg(name, where, CGlobalLogic::errorText(status));
    }
}

// The order of the tests matters: 0 returns before the id is removed, while a positive status
// removes it silently. After 0, 1, -1 nothing is shown; after 0, -1 one toast is.
void CAddedDeviceWatch::onDeviceStatusChanged(long id, int status)
{
    // A drop (0) before the first log-in ended is no answer yet.
    if (status == 0 || !m_ids.remove(id) || status > 0)
        return;
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    // Without the device's data there is no name or address to show, so the failure passes without
    // a toast.
    if (CGlobalLogic::Instance()->getDeviceInfo(id, &info) != 1)
        return;
    FancyMessageBox::showToast(failureText(DeviceInputRules::fieldText(info.Name),
                                           DeviceInputRules::fieldText(info.Address), int(info.Port), status));
}
