#pragma once
// The intelligent alarms of a channel as tabs above one row of Apply, OK and Cancel. The tabs
// follow the bound device's capability record at every showing; a page is created the first
// time it is offered and kept. Apply and OK save the page in front only.
//
// Offered so far: blur detection (capability byte 28).

#include <QList>

#include "config/frame/CConfigTabContainer.h"

class CBlurCheckAlarmConfig;

class CIntelligentAlarmConfig : public CConfigTabContainer
{
    Q_OBJECT
public:
    explicit CIntelligentAlarmConfig(QWidget *parent = nullptr);

    enum Tab { BlurTab };
    static QList<Tab> offeredTabs(const uint8_t *capability);

    CBlurCheckAlarmConfig *blurPage() const { return m_blur; }

signals:
    void catchPicture();
    void updateCapturePic(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    CBlurCheckAlarmConfig *m_blur = nullptr;
};
