#include "CVideoDetectConfig.h"

#include <QFrame>
#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

#include "CVDBlindDetect.h"
#include "CVDMotionDetect.h"
#include "CVDVideoLoss.h"
#include "config/frame/CurrentConfigTarget.h"
#include "config/frame/FormParts.h"

namespace {
// Capability bytes of the three detections.
constexpr int kMotionByte = 10;
constexpr int kMaskingByte = 11;
constexpr int kVideoLossByte = 12;
} // namespace

CVideoDetectConfig::CVideoDetectConfig(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVideoDetectConfig"));
    auto *grid = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_tabs, 0, 0, 1, 4);
    auto *filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);
    auto button = [this](const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setText(text);
        b->setFixedSize(80, 35);
        return b;
    };
    m_apply = button(tr("Apply"));
    m_ok = button(tr("OK"));
    m_cancel = button(tr("Cancel"));
    grid->addWidget(m_apply, 1, 1);
    grid->addWidget(m_ok, 1, 2);
    grid->addWidget(m_cancel, 1, 3);
    connect(m_apply, &QToolButton::clicked, this, &CVideoDetectConfig::onApply);
    connect(m_ok, &QToolButton::clicked, this, &CVideoDetectConfig::onOk);
    connect(m_cancel, &QToolButton::clicked, this, &CVideoDetectConfig::returnToMainPanel);
    for (QToolButton *b : {m_apply, m_ok, m_cancel})
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
}

QList<CVideoDetectConfig::Tab> CVideoDetectConfig::offeredTabs(const uint8_t *capability)
{
    QList<Tab> tabs;
    if (!capability)
        return tabs;
    if (capability[kMotionByte])
        tabs << MotionTab;
    if (capability[kMaskingByte])
        tabs << MaskingTab;
    if (capability[kVideoLossByte])
        tabs << VideoLossTab;
    return tabs;
}

void CVideoDetectConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // Removing a tab hides its page, and adding it back shows the one in front, which asks
    // for its record; pages of other tabs ask when they are chosen.
    m_tabs->clear();
    for (Tab tab : offeredTabs(CurrentConfigTarget::instance().capability)) {
        switch (tab) {
        case MotionTab:
            if (!m_motion) {
                m_motion = new CVDMotionDetect(this);
                connect(m_motion, &CVDMotionDetect::catchPicture, this, &CVideoDetectConfig::catchPicture);
                connect(this, &CVideoDetectConfig::updateCapturePic, m_motion, &CVDMotionDetect::onUpdateCapturePic);
            }
            m_tabs->addTab(m_motion, tr("Motion Detect"));
            break;
        case MaskingTab:
            if (!m_blind)
                m_blind = new CVDBlindDetect(this);
            m_tabs->addTab(m_blind, tr("Camera Masking"));
            break;
        case VideoLossTab:
            if (!m_videoLoss)
                m_videoLoss = new CVDVideoLoss(this);
            m_tabs->addTab(m_videoLoss, tr("Video Loss"));
            break;
        }
    }
    if (m_tabs->count() > 0)
        m_tabs->setCurrentIndex(0);
}

void CVideoDetectConfig::onApply()
{
    if (auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CVideoDetectConfig::onOk()
{
    onApply();
    emit returnToMainPanel();
}
