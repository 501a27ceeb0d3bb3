#pragma once
// The intelligent alarms of a channel as tabs above one row of Apply, OK and Cancel. The tabs
// follow the bound device's capability record at every showing: blur (byte 28), plate (168) and
// face detection (171), in that order; a page is created the first time it is offered and kept.
// Apply and OK save the page in front only.
//
// The plate and face pages ask for snapshots through the container; the picture the frame hands
// back goes to the page that asked for it, and to no other (a snapshot that another function
// page asked for opens nothing here).

#include <QList>
#include <QPointer>

#include "pagekit/CConfigTabContainer.h"

class CBlurCheckAlarmConfig;
class CFaceDetectConfig;
class CLPRDetectConfig;
class CPictureDetectionPage;

class CIntelligentAlarmConfig : public CConfigTabContainer
{
    Q_OBJECT
public:
    explicit CIntelligentAlarmConfig(QWidget *parent = nullptr);

    enum Tab { BlurTab, PlateTab, FaceTab };
    static QList<Tab> offeredTabs(const uint8_t *capability);

    CBlurCheckAlarmConfig *blurPage() const { return m_blur; }
    CLPRDetectConfig *platePage() const { return m_plate; }
    CFaceDetectConfig *facePage() const { return m_face; }

signals:
    void catchPicture();
    void updateCapturePic(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void relayPictures(CPictureDetectionPage *page);
    void onPicture(const QString &path);

    CBlurCheckAlarmConfig *m_blur = nullptr;
    CLPRDetectConfig *m_plate = nullptr;
    CFaceDetectConfig *m_face = nullptr;
    QPointer<CPictureDetectionPage> m_asking; // the page whose snapshot is on its way
};
