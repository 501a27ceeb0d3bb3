#pragma once
// The device users page (function 33, command 54, 721,972 bytes). Only its frame is here: the
// record, the result and list slots and the way back. The user list and its dialogs come with
// the users pages.

#include "config/frame/CConfigPageBase.h"

class CUserManagerConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    static constexpr int kRecordSize = 721972;

    explicit CUserManagerConfig(QWidget *parent = nullptr);

signals:
    void returnToMainPanel();

public slots:
    void onApply();
    // The result of a user or group operation; shown as the page's save result.
    void onUpdateUserManagerResult(long device, int channel, int command, int result);
    // A refreshed user list, taken into the record when it is the bound device's.
    void onUpdateUserManagerInfo(long device, int channel, int command, char *record, int length);
};
