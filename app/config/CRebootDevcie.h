#pragma once
// The reboot page: a page without a record. Each showing asks CRebootDialog's question; only
// "Yes" asks for the reboot of the bound device (rebootDevice), and nothing is read or sent
// otherwise. Whoever holds the page connects rebootDevice to the library.

#include "pagekit/CConfigPageBase.h"

class CRebootDevcie : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CRebootDevcie(QWidget *parent = nullptr);

signals:
    void rebootDevice(long device);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void askReboot();
};
