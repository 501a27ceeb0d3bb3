#pragma once
// The video detection pages of a channel as tabs (motion, camera masking, video loss) above one row of
// Apply, OK and Cancel. The tabs follow the bound device's capability record at every showing;
// each page is created the first time it is offered and kept, so a read into its record is
// never answered into a page that is gone. Apply and OK save the page in front only.

#include "pagekit/CConfigTabContainer.h"

class CVDBlindDetect;
class CVDMotionDetect;
class CVDVideoLoss;

class CVideoDetectConfig : public CConfigTabContainer
{
    Q_OBJECT
public:
    explicit CVideoDetectConfig(QWidget *parent = nullptr);

    CVDMotionDetect *motionPage() const { return m_motion; }
    CVDBlindDetect *blindPage() const { return m_blind; }
    CVDVideoLoss *videoLossPage() const { return m_videoLoss; }

    // The tabs a capability record offers, in their order (motion, masking, video loss bytes).
    enum Tab { MotionTab, MaskingTab, VideoLossTab };
    static QList<Tab> offeredTabs(const uint8_t *capability);

signals:
    void catchPicture();
    void updateCapturePic(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    CVDMotionDetect *m_motion = nullptr;
    CVDBlindDetect *m_blind = nullptr;
    CVDVideoLoss *m_videoLoss = nullptr;
};
