/*
 * Rebuilds the tab row at each showing and relays snapshots for the motion page. showEvent empties
 * the row, then creates or reuses a page for each tab from offeredTabs. Clearing a QTabWidget
 * doesn't delete its pages, so the page pointers stay valid between showings. A snapshot request
 * leaves through this class's catchPicture, and the path comes back through updateCapturePic.
 */
#include "CVideoDetectConfig.h"

#include <QShowEvent>
#include <QTabWidget>

#include "CVDBlindDetect.h"
#include "CVDMotionDetect.h"
#include "CVDVideoLoss.h"
#include "pagekit/CapabilityTabs.h"
#include "pagekit/CurrentConfigTarget.h"

namespace {
// Capability bytes of the three detections.
constexpr int kMotionByte = 10;
constexpr int kMaskingByte = 11;
constexpr int kVideoLossByte = 12;
} // namespace

CVideoDetectConfig::CVideoDetectConfig(QWidget *parent)
    : CConfigTabContainer(parent, "DeviceConfigWidget_CVideoDetectConfig")
{
}

QList<CVideoDetectConfig::Tab> CVideoDetectConfig::offeredTabs(const uint8_t *capability)
{
    return CapabilityTabs::offered<Tab>(capability, {{kMotionByte, MotionTab},
                                                     {kMaskingByte, MaskingTab},
                                                     {kVideoLossByte, VideoLossTab}});
}

void CVideoDetectConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // Removing a tab hides its page, and adding it back shows the one in front, which asks
    // for its record; pages of other tabs ask when they are chosen.
    tabs()->clear();
    for (Tab tab : offeredTabs(CurrentConfigTarget::instance().capability)) {
        switch (tab) {
        case MotionTab:
            if (!m_motion) {
                m_motion = new CVDMotionDetect(this);
                // Connected only when the page is created. Doing it at every showing would add
                // connections, and one click on the region button would then request several
                // snapshots.
                connect(m_motion, &CVDMotionDetect::catchPicture, this, &CVideoDetectConfig::catchPicture);
                connect(this, &CVideoDetectConfig::updateCapturePic, m_motion, &CVDMotionDetect::onUpdateCapturePic);
            }
            tabs()->addTab(m_motion, tr("Motion Detect"));
            break;
        case MaskingTab:
            if (!m_blind)
                m_blind = new CVDBlindDetect(this);
            tabs()->addTab(m_blind, tr("Camera Masking"));
            break;
        case VideoLossTab:
            if (!m_videoLoss)
                m_videoLoss = new CVDVideoLoss(this);
            tabs()->addTab(m_videoLoss, tr("Video Loss"));
            break;
        }
    }
    // A device that offers none of the three leaves the row empty, with no tab to bring to the
    // front.
    if (tabs()->count() > 0)
        tabs()->setCurrentIndex(0);
}
