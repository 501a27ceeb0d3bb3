/*
 * Shows the tabs that the capability bytes of the current target allow. Each show event rebuilds
 * them through offeredTabs, so a changed target takes effect at the next show.
 */
#include "CIntelligentAlarmConfig.h"

#include <QShowEvent>
#include <QTabWidget>

#include "CBlurCheckAlarmConfig.h"
#include "config/frame/CurrentConfigTarget.h"

namespace {
constexpr int kBlurByte = 28;
} // namespace

CIntelligentAlarmConfig::CIntelligentAlarmConfig(QWidget *parent)
    : CConfigTabContainer(parent, "DeviceConfigWidget_CIntelligentAlarmConfig")
{
}

QList<CIntelligentAlarmConfig::Tab> CIntelligentAlarmConfig::offeredTabs(const uint8_t *capability)
{
    QList<Tab> tabs;
    // Null gives no tabs; otherwise the array must reach index 28.
    if (capability && capability[kBlurByte])
        tabs << BlurTab;
    return tabs;
}

void CIntelligentAlarmConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // QTabWidget::clear removes pages without deleting them, so m_blur is created once and added
    // again.
    tabs()->clear();
    for (Tab tab : offeredTabs(CurrentConfigTarget::instance().capability)) {
        if (tab == BlurTab) {
            if (!m_blur)
                m_blur = new CBlurCheckAlarmConfig(this);
            tabs()->addTab(m_blur, tr("Blur Detect"));
        }
    }
    if (tabs()->count() > 0)
        tabs()->setCurrentIndex(0);
}
