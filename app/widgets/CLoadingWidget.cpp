/*
 * Lays an overlay over a page for two purposes: a loading animation while the page is disabled,
 * and a text with a progress bar while a device is upgraded. Changes of the enabled state emit
 * showLoading or hideLoading, which drive the overlay and the movie. Upgrade reports enter through
 * updateUpgradeProgress, which shows or hides the upgrade view by stage. Both uses share the one
 * overlay, so the upgrade signals swap the animation out and back in.
 */
#include "CLoadingWidget.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QVBoxLayout>

#include "CSkin.h"
#include "FancyMessageBox.h"
#include "core/CGlobalLogic.h"

CLoadingWidget::CLoadingWidget(QWidget *parent)
    : QWidget(parent)
{
    m_overlay = new QWidget(this);
    m_overlay->setObjectName(QStringLiteral("LoadingOverlay"));
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(m_overlay);
    layout->setAlignment(Qt::AlignCenter);
    m_animation = new QLabel(m_overlay);
    m_animation->setObjectName(QStringLiteral("PageDisabledForwordPic"));
    m_animation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_animation->setFixedSize(124, 124);
    m_animation->setBaseSize(124, 124);
    m_animation->setAlignment(Qt::AlignCenter);
    m_movie = new QMovie(CSkin::picture(QStringLiteral("/image/loading_124_124.gif")), QByteArray(), this);
    if (m_movie->isValid()) {
        m_animation->setMovie(m_movie);
        m_movie->start();
    }
    m_upgradeText = new QLabel(tr("Upgrade"), m_overlay);
    m_upgradeText->setTextFormat(Qt::PlainText);
    m_upgradeText->setAlignment(Qt::AlignCenter);
    // Hidden explicitly, as is the bar below, because showing the overlay for loading would
    // otherwise show them too.
    m_upgradeText->hide();
    m_progress = new QProgressBar(m_overlay);
    m_progress->setFixedSize(300, 30);
    m_progress->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_progress->setValue(100);
    m_progress->hide();
    layout->addWidget(m_animation, 0, Qt::AlignCenter);
    layout->addWidget(m_upgradeText, 0, Qt::AlignCenter);
    layout->addWidget(m_progress, 0, Qt::AlignCenter);
    m_overlay->raise();

    connect(this, &CLoadingWidget::showLoading, m_overlay, &QWidget::show);
    connect(this, &CLoadingWidget::hideLoading, m_overlay, &QWidget::hide);
    connect(this, &CLoadingWidget::showLoading, m_movie, &QMovie::start);
    connect(this, &CLoadingWidget::hideLoading, m_movie, &QMovie::stop);
    connect(this, &CLoadingWidget::showUpgrading, m_animation, &QWidget::hide);
    connect(this, &CLoadingWidget::hideUpgrading, m_animation, &QWidget::show);
}

// Runs again with every report of stages 3 to 5; showing what is already visible changes nothing.
void CLoadingWidget::onShowUpgrading()
{
    m_overlay->show();
    m_upgradeText->show();
    m_progress->show();
    emit showUpgrading();
}

void CLoadingWidget::onHideUpgrading()
{
    // Brings the animation back inside the overlay. A later showLoading shows only the overlay, so
    // without this it would appear without its animation.
    emit hideUpgrading();
    m_overlay->hide();
    m_upgradeText->hide();
    m_progress->hide();
}

void CLoadingWidget::updateUpgradeProgress(long device, int progress, int stage)
{
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    CGlobalLogic::Instance()->getDeviceInfo(device, &info);
    const QString address = QString::fromLocal8Bit(info.Address);
    // Stages 0 and 1 end the upgrade with a message and take the view away, 3 to 5 update it, and
    // any other number, 2 included, changes nothing.
    switch (stage) {
    case 0:
    case 1:
        FancyMessageBox::showToast(tr("Device:") + address + QLatin1Char(' ')
                                   + (stage == 0 ? tr("Upgrade Failed") : tr("Upgrade Success")));
        onHideUpgrading();
        break;
    case 3:
    case 4:
    case 5:
        m_upgradeText->setText(stage == 3 ? tr("Downloading") : stage == 4 ? tr("SendData") : tr("Upgrading"));
        // The range has to be set before the value, since QProgressBar ignores a value outside its
        // range. In stage 5 a progress of 1 reads as 0 % and 99 as 100 %, while 0 and 100 are not
        // taken.
        if (stage == 5)
            m_progress->setRange(1, 99);
        else
            m_progress->setRange(0, 100);
        m_progress->setValue(progress);
        onShowUpgrading();
        break;
    default:
        break;
    }
}

void CLoadingWidget::resizeEvent(QResizeEvent *event)
{
    m_overlay->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void CLoadingWidget::showEvent(QShowEvent *event)
{
    m_overlay->raise();
    QWidget::showEvent(event);
}

void CLoadingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // isEnabled() is also false while a parent is disabled, so disabling the parent shows the
        // loading overlay here as well.
        if (isEnabled())
            emit hideLoading();
        else
            emit showLoading();
    }
    QWidget::changeEvent(event);
}
