#pragma once
// What a configuration page knows of the frame that hosts it: the frame takes the page's reads
// and saves and sends back every answer and result. CConfigPageBase finds the frame among its
// parents (else the program's device configuration page) and connects to it through this
// class alone, so the page kit never includes the page family that implements it.

#include "widgets/CDropWidget.h"

class CConfigFrame : public CDropWidget
{
    Q_OBJECT
public:
    explicit CConfigFrame(QWidget *parent = nullptr);
    ~CConfigFrame() override;

signals:
    // The answer of a read of command for device and channel; valid 0 is a failed fetch.
    void updateConfig(int command, long device, int channel, char *record, int valid);
    void notifySaveConfigResult(int command, int result);
    void notifyUpdateConfigResult(int command, int result);

public slots:
    // A page's read of command into record (length bytes) for the bound device and channel.
    virtual void onGetDeviceConfig(int command, char *record, int length) = 0;
    // A page's save of record (length bytes) as command for the bound device and channel.
    virtual void onSaveDeviceConfig(int command, char *record, int length) = 0;
};
