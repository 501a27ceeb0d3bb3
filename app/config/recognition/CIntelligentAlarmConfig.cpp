#include "CIntelligentAlarmConfig.h"

#include <QShowEvent>
#include <QTabWidget>

#include "CBlurCheckAlarmConfig.h"
#include "CFaceDetectConfig.h"
#include "CLPRDetectConfig.h"
#include "pagekit/CapabilityTabs.h"
#include "pagekit/CurrentConfigTarget.h"

namespace {
constexpr int kBlurByte = 28;
constexpr int kPlateByte = 168;
constexpr int kFaceByte = 171;
} // namespace

CIntelligentAlarmConfig::CIntelligentAlarmConfig(QWidget *parent)
    : CConfigTabContainer(parent, "DeviceConfigWidget_CIntelligentAlarmConfig")
{
    connect(this, &CIntelligentAlarmConfig::updateCapturePic, this, &CIntelligentAlarmConfig::onPicture);
}

QList<CIntelligentAlarmConfig::Tab> CIntelligentAlarmConfig::offeredTabs(const uint8_t *capability)
{
    return CapabilityTabs::offered<Tab>(capability,
                                        {{kBlurByte, BlurTab}, {kPlateByte, PlateTab}, {kFaceByte, FaceTab}});
}

void CIntelligentAlarmConfig::relayPictures(CPictureDetectionPage *page)
{
    connect(page, &CPictureDetectionPage::catchPicture, this, [this, page] {
        m_asking = page;
        emit catchPicture();
    });
}

void CIntelligentAlarmConfig::onPicture(const QString &path)
{
    CPictureDetectionPage *page = m_asking;
    m_asking = nullptr;
    if (page)
        page->onUpdateCapturePic(path);
}

void CIntelligentAlarmConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // Removing a tab hides its page, and adding it back shows the one in front, which asks
    // for its record; pages of other tabs ask when they are chosen.
    tabs()->clear();
    for (Tab tab : offeredTabs(CurrentConfigTarget::instance().capability)) {
        switch (tab) {
        case BlurTab:
            if (!m_blur)
                m_blur = new CBlurCheckAlarmConfig(this);
            tabs()->addTab(m_blur, tr("Blur Detect"));
            break;
        case PlateTab:
            if (!m_plate) {
                m_plate = new CLPRDetectConfig(this);
                relayPictures(m_plate);
            }
            tabs()->addTab(m_plate, tr("Plate Detect"));
            break;
        case FaceTab:
            if (!m_face) {
                m_face = new CFaceDetectConfig(this);
                relayPictures(m_face);
            }
            tabs()->addTab(m_face, tr("Face Detect"));
            break;
        }
    }
    if (tabs()->count() > 0)
        tabs()->setCurrentIndex(0);
}
